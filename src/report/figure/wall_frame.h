// A wall in its own frame on the plan figure: its ends, its opening, its facing side and hinge
// side, in unrounded output units. The band, the opening symbols and the element marks are built
// on it, so they follow walls of any direction.
#pragma once

#include "model/element_records.h"
#include "report/figure/plan_figure_layers.h"

struct WallFrame {
  FigureVec p1, p2;  // the ends
  double d;          // the band's half thickness, 0.06 m
  FigureVec along;   // û, from p1 towards p2
  FigureVec normal;  // n̂, û turned a quarter clockwise on the page
  FigureVec g, i, m;  // the opening's ends and middle
  double theta;       // the opening's angle
  FigureVec a, mm;    // â = (cos θ, sin θ), m̂ = (−sin θ, cos θ)
  double facing;      // P: −1 when the inner and outer faces are flipped
  FigureVec s, v;     // the opening's start and end after the left-right flip
  FigureVec sHat;     // ŝ, from S to V

  // q⊕(a, b): a steps of d along ŝ and b steps of d to the facing side.
  FigureVec Step(FigureVec q, double alongSteps, double sideSteps) const {
    return q + (alongSteps * d) * sHat + (sideSteps * facing * d) * normal;
  }
};

WallFrame WallFrameOf(const PlanFigure& f, const WallRecord& w);

// A vertex of the wall drawings: one unit to the right and down, then truncated.
inline plat::Point Shifted(FigureVec v) { return {Units(v.x + 1), Units(v.y + 1)}; }

// The element marks, then the labels, of one wall.
void DrawWallMarks(PlanFigure& f, const WallRecord& w, const WallFrame& frame);
void DrawWallLabels(PlanFigure& f, const WallRecord& w, int index, const WallFrame& frame);
