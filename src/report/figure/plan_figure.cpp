/*
 * Draws one storey of the current plan as a framed, scaled figure with its grid and the layers its
 * type calls for. DrawReportPlan reads the drawing's extents, derives the scale and origin from
 * them and stores both in a PlanFigure, which the grid and layer functions use to turn metres into
 * page units. Frame and grid go down first, so the layers paint over them. The canvas is shared
 * state: pen, brush and font carry over from one step to the next, so a step has to set what it
 * depends on.
 */
#include "report/figure/plan_figure.h"

#include "calc/strength/calc_support.h"
#include "calc/strength/plan_regions.h"
#include "model/grid.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure_layers.h"
#include "report/page/print_header.h"

namespace {

constexpr plat::Color kGridGrey = 0xC0C0C0;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kWhite = 0xFFFFFF;

void SetPen(plat::Canvas& canvas, plat::Color color, plat::PenStyle style) {
  canvas.pen.color = color;
  canvas.pen.width = 1;
  canvas.pen.style = style;
  canvas.pen.mode = plat::PenMode::Copy;
}

// The grid line of `kind` from a to b: auxiliary lines dotted, main lines dash-dot.
void GridLine(PlanFigure& f, int kind, plat::Point a, plat::Point b) {
  SetPen(f.canvas, kGridGrey, kind == GridLineMain ? plat::PenStyle::DashDot : plat::PenStyle::Dot);
  f.canvas.brush.SetColor(kWhite);
  f.Line(a, b);
}

void Tick(PlanFigure& f, plat::Point a, plat::Point b) {
  SetPen(f.canvas, kBlack, plat::PenStyle::Solid);
  f.canvas.brush.SetColor(kWhite);
  f.Line(a, b);
}

// The numbered circle of a main line, its label centred at labelX.
void GridLabel(PlanFigure& f, int x1, int y1, int x2, int y2, int labelX, int labelY,
               std::u16string_view label) {
  f.canvas.brush.SetColor(kWhite);
  f.canvas.Ellipse(x1, y1, x2, y2);
  // The font must be set before the label is measured, since HalfWidth uses the canvas's current
  // font.
  f.SetFont(Units(4 * f.u), Units(1.5 * f.u), 0);
  f.canvas.TextOut(labelX - f.HalfWidth(label), labelY, label);
}

void Dot(PlanFigure& f, double x, double y) {
  f.canvas.brush.SetColor(kBlack);
  f.canvas.pen.width = 1;
  f.canvas.Ellipse(Units(x - 0.5 * f.u), Units(y - 0.5 * f.u), Units(x + 0.5 * f.u + 1),
                   Units(y + 0.5 * f.u + 1));
}

// The X lines with their ticks, numbered circles and, on the plan figure, the dimension chain
// under the plan.
void DrawGridX(PlanFigure& f, int minX, int maxX, int minY, int number) {
  const double u = f.u, e = f.edge, bottom = e + 160 * u;
  const int top = Units(f.At(0, gGridY[minY]).y);
  // No previous line yet, so the first one gets no dimension. Lines of the no-tick kind are
  // skipped before this is updated, and the next interval spans across them.
  int previous = -1;
  for (int i = minX; i <= maxX; ++i) {
    const int kind = gGridKindX[i];
    if (kind == GridLineAuxNoTick) continue;
    const int x = Units(f.At(gGridX[i], 0).x);
    GridLine(f, kind, {x, top}, {x, Units(bottom)});
    Tick(f, {x, Units(bottom)}, {x, Units(e + 172 * u)});
    if (kind == GridLineMain) {
      // Only main lines use up a number; auxiliary lines between them leave no gap in the
      // numbering.
      GridLabel(f, Units(x - 3.5 * u), Units(e + 172 * u), Units(x + 3.5 * u), Units(e + 178 * u),
                x, Units(e + 173 * u), plat::FormatW(u"X%i", number++));
    }
    if (f.type != FigurePlan) continue;
    Dot(f, x, e + 168 * u);
    if (previous >= 0) {
      const int y = Units(e + 168 * u);
      f.Line({Units(f.At(gGridX[previous], 0).x), y}, {x, y});
      const double interval = gGridX[i] - gGridX[previous];
      const std::u16string text = plat::FormatW(u"%5.3f", interval);
      const double middle = f.At((gGridX[i] + gGridX[previous]) / 2, 0).x;
      f.canvas.brush.SetColor(kWhite);
      // Text lies flat only where the interval has room for it, and is otherwise turned by 90°
      // (900 tenths of a degree). On the plan figure at its largest scale k is 20u, so 0.91 m is
      // 18.2u wide and stays flat, while 0.40 m is 8u and is turned.
      if (interval * f.k > 8.9 * u) {
        f.SetFont(Units(3 * u), Units(1.5 * u), 0);
        f.canvas.TextOut(Units(middle - f.HalfWidth(text)), Units(e + 164.9 * u), text);
      } else {
        f.SetFont(Units(3 * u), Units(1.5 * u), 900);
        f.canvas.TextOut(Units(middle - 1.5 * u), Units(e + 167.5 * u), text);
      }
    }
    previous = i;
  }
}

// The Y lines from the lowest of the figure up, with the dimension chain left of the plan.
void DrawGridY(PlanFigure& f, int minY, int maxY, int maxX, int number) {
  const double u = f.u, e = f.edge, left = e + 20 * u;
  const int right = Units(f.At(gGridX[maxX], 0).x);
  int previous = -1;
  // Page y grows with grid y, so starting from maxY begins at the bottom of the figure and the
  // numbers rise upwards. The previous line is therefore the one with the larger coordinate, which
  // keeps the interval positive.
  for (int j = maxY; j >= minY; --j) {
    const int kind = gGridKindY[j];
    if (kind == GridLineAuxNoTick) continue;
    const int y = Units(f.At(0, gGridY[j]).y);
    GridLine(f, kind, {right, y}, {Units(left), y});
    Tick(f, {Units(e + 8 * u), y}, {Units(left), y});
    if (kind == GridLineMain) {
      GridLabel(f, Units(e + u), Units(y - 3 * u), Units(e + 8 * u), Units(y + 3 * u),
                Units(e + 4.5 * u), Units(y - 2 * u), plat::FormatW(u"Y%i", number++));
    }
    if (f.type != FigurePlan) continue;
    f.canvas.brush.SetColor(kBlack);
    f.canvas.Ellipse(Units(e + 11.5 * u), Units(y - 0.5 * u), Units(e + 12.5 * u + 1),
                     Units(y + 0.5 * u + 1));
    if (previous >= 0) {
      const int x = Units(e + 12 * u);
      f.Line({x, Units(f.At(0, gGridY[previous]).y)}, {x, y});
      const double interval = gGridY[previous] - gGridY[j];
      const std::u16string text = plat::FormatW(u"%5.3f", interval);
      const double middle = f.At(0, (gGridY[previous] + gGridY[j]) / 2).y;
      f.canvas.brush.SetColor(kWhite);
      // The reverse of the X chain: text with enough room runs along the vertical dimension line,
      // and tight text is set level to the right of it.
      if (interval * f.k > 8.9 * u) {
        f.SetFont(Units(3 * u), Units(1.5 * u), 900);
        // Turned text runs upwards from its starting point, so half its width is added to y to
        // centre it.
        f.canvas.TextOut(Units(e + 8.5 * u), Units(middle + f.HalfWidth(text)), text);
      } else {
        f.SetFont(Units(3 * u), Units(1.5 * u), 0);
        f.canvas.TextOut(Units(e + 12.5 * u), Units(middle - 1.5 * u), text);
      }
    }
    previous = j;
  }
}

void DrawScaleNote(PlanFigure& f) {
  const double fit = gPrintFitFactor > 0 ? gPrintFitFactor : 1;
  // sigma / k is metres of plan per page millimetre, and 1000 turns it into the scale's
  // denominator: k = 10 sigma gives 1/100. A print fit factor of 0.5 makes that 1/200; a factor of
  // zero or less counts as 1, which avoids dividing by it.
  const std::u16string note = plat::FormatW(u"SCALE = 1/%5.0f", f.sigma / f.k * 1000 / fit);
  // Subtracting the measured width sets the note flush with the frame's right edge, since frame +
  // 30u is 180u, or 1.2 frames.
  f.canvas.TextOut(Units(f.edge + f.frame + 30 * f.u - f.canvas.TextWidth(note)),
                   Units(f.edge - 3.5 * f.sigma), note);
}

// The order is the stacking order: areas lie under foundation bands, walls over those and columns
// over walls. A type without a case gets just the frame and grid.
void DrawLayers(PlanFigure& f) {
  switch (f.type) {
    case FigurePlan:
      DrawFigureAreas(f);
      DrawWallFoundationBands(f);
      DrawFigureWalls(f);
      DrawFigureColumns(f);
      DrawFigureTexts(f);
      DrawFigureFreeLines(f);
      DrawFigureCentreMarkers(f);
      break;
    case FigureGravity:
      DrawFigureAreas(f);
      DrawFigureCentreMarkers(f);
      break;
    case FigureRequiredStrength:
    case FigureWallQuantity:
      DrawFigureAreas(f);
      break;
    case FigureFloorRating:
      DrawFigureFloorSpecs(f);
      break;
    case FigureFoundation:
      DrawFoundationFigure(f);
      break;
    case FigureRigidity:
      DrawWallFoundationBands(f);
      DrawFigureWalls(f);
      DrawFigureColumns(f);
      DrawFigureCentreMarkers(f);
      break;
    default:
      break;
  }
}

}  // namespace

FigureVec PlanFigure::GridAt(int x, int y) const { return At(GridXAt(x), GridYAt(y)); }

plat::Point PlanFigure::GridPoint(int x, int y) const { return PointAt(GridXAt(x), GridYAt(y)); }

// Weight, character set and italics persist from the figure's record. Escapement and orientation
// are kept equal so the letters turn with their line.
void PlanFigure::SetFont(int height, int width, int escapement, std::u16string_view face) {
  font.height = height;
  font.width = width;
  font.escapement = escapement;
  font.orientation = escapement;
  font.faceName = face;
  canvas.font.log = font;
}

void PlanFigure::TextCentred(int x, int y, std::u16string_view text) {
  canvas.TextOut(x - HalfWidth(text), y, text);
}

void PlanFigure::Line(plat::Point a, plat::Point b) {
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

double FigureUnitsPerMetre(double frame, double span, double scale) {
  const double cap = 20 * scale;
  const double fit = frame / span;
  // Written so that odd spans fall through to the cap: a zero span gives infinity or NaN and a
  // negative one a negative fit, and all fail the test. With scale 10 and frame 1500, 10 m gives
  // 150 units per metre, while 5 m would give 300 and is held to 200.
  return fit >= 0 && fit <= cap ? fit : cap;
}

double ExtentSpan(int first) {
  // The block is read as min X, max X, min Y, max Y in that order, and the indices are clamped
  // before they reach the grid tables.
  const int minX = ClampGridIndex(gAllExtents[first]);
  const int maxX = ClampGridIndex(gAllExtents[first + 1]);
  const int minY = ClampGridIndex(gAllExtents[first + 2]);
  const int maxY = ClampGridIndex(gAllExtents[first + 3]);
  return MaxDouble(gGridX[maxX] - gGridX[minX], gGridY[maxY] - gGridY[minY]);
}

void DrawReportPlan(plat::Canvas& canvas, int figureType, int storey, double scale,
                    int pageNumber) {
  const int minX = ClampGridIndex(gAllExtents[kExtentMinX]);
  const int maxX = ClampGridIndex(gAllExtents[kExtentMaxX]);
  const int minY = ClampGridIndex(gAllExtents[kExtentMinY]);
  const int maxY = ClampGridIndex(gAllExtents[kExtentMaxY]);
  const double frame = (figureType == FigurePlan ? 150 : 100) * scale;
  // u shrinks with the frame, so the grid labels keep their proportions: the 100 mm figures use
  // two thirds of a page millimetre.
  const double u = frame / 150, edge = 20 * scale;
  const double k = FigureUnitsPerMetre(frame, ExtentSpan(kExtentMinX), scale);
  PlanFigure f{.canvas = canvas,
               .type = figureType,
               .plan = CurrentPlan(),
               .storey = TableIndex(storey, kFloors),
               .sigma = scale,
               .frame = frame,
               .u = u,
               .edge = edge,
               .k = k,
               .originX = gGridX[minX] - (edge + 25 * u) / k,
               .originY = gGridY[maxY] - (edge + 155 * u) / k,
               .font = {}};
  f.font.weight = 400;
  f.font.charSet = 128;
  f.font.italic = false;

  SetPen(canvas, kGridGrey, plat::PenStyle::Solid);
  canvas.brush.SetColor(kWhite);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  f.SetFont(Units(3 * scale), Units(1.5 * scale), 0);
  canvas.font.color = kBlack;
  if (pageNumber == 0) DrawScaleNote(f);

  SetPen(canvas, kGridGrey, plat::PenStyle::Solid);
  canvas.brush.SetColor(kWhite);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  canvas.Rectangle(Units(edge), Units(edge), Units(edge + 1.2 * frame), Units(edge + 1.2 * frame));

  // Bit 1 of the naming setting starts the X numbers at 1 instead of 0, and bit 2 does the same
  // for Y.
  DrawGridX(f, minX, maxX, minY, (gGridNaming & 1) ? 1 : 0);
  DrawGridY(f, minY, maxY, maxX, (gGridNaming & 2) ? 1 : 0);
  DrawLayers(f);

  // Only the brush is put back; the pen and font stay as the last drawing step left them.
  canvas.brush.SetColor(kWhite);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
}
