// The plan figure's geometry and font, shared by its layers, and the layers themselves. Each
// layer sets the pen, brush and font it needs and leaves the rest as it found them.
#pragma once

#include <cmath>
#include <string_view>

#include "model/element_records.h"
#include "platform/core/canvas.h"
#include "platform/core/number.h"
#include "report/page/report_page.h"

struct FigureVec {
  double x = 0;
  double y = 0;
  friend FigureVec operator+(FigureVec a, FigureVec b) { return {a.x + b.x, a.y + b.y}; }
  friend FigureVec operator-(FigureVec a, FigureVec b) { return {a.x - b.x, a.y - b.y}; }
  friend FigureVec operator*(double s, FigureVec a) { return {s * a.x, s * a.y}; }
  double Length() const { return std::hypot(x, y); }
};

struct PlanFigure {
  plat::Canvas& canvas;
  int type;    // PlanFigureType
  int plan;    // gCurrentPlan, bounded
  int storey;  // bounded
  double sigma;  // output units per page millimetre
  double frame;  // F
  double u;      // the figure millimetre, F / 150
  double edge;   // E, the frame's corner
  double k;      // output units per metre of the plan
  double originX, originY;  // X0, Y0 in metres
  plat::LogFont font;

  // Page point of plan metres, unrounded and truncated.
  FigureVec At(double metresX, double metresY) const {
    return {(metresX - originX) * k, (metresY - originY) * k};
  }
  plat::Point PointAt(double metresX, double metresY) const {
    const FigureVec v = At(metresX, metresY);
    return {Units(v.x), Units(v.y)};
  }
  // Page point of a record's grid indices, unrounded and truncated.
  FigureVec GridAt(int x, int y) const;
  plat::Point GridPoint(int x, int y) const;

  // Edits the figure's font record and gives the canvas a font made from it.
  void SetFont(int height, int width, int escapement, std::u16string_view face = u"ＭＳ ゴシック");
  // Text centred on x: its left edge at x − half its width in whole units.
  void TextCentred(int x, int y, std::u16string_view text);
  int HalfWidth(std::u16string_view text) { return canvas.TextWidth(text) / 2; }
  void Line(plat::Point a, plat::Point b);
};

// The roof and floor areas with the four-division lines, and the floor diaphragms.
void DrawFigureAreas(PlanFigure& f);
void DrawFigureFloorSpecs(PlanFigure& f);
// The foundation bands under the walls of the ground storey, and the foundation figure.
void DrawWallFoundationBands(PlanFigure& f);
void DrawFoundationFigure(PlanFigure& f);
// Every wall with its band, symbol, element marks and labels.
void DrawFigureWalls(PlanFigure& f);
// The columns; their numbers on the plan figure.
void DrawFigureColumns(PlanFigure& f);
// The texts and the north arrow, free lines, centre markers.
void DrawFigureTexts(PlanFigure& f);
void DrawFigureFreeLines(PlanFigure& f);
void DrawFigureCentreMarkers(PlanFigure& f);

// The angle in tenths of a degree of a font whose text runs along an angle θ of the page.
inline int EscapementOf(double theta) { return Units(theta * -180 / M_PI * 10); }
