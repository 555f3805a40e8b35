// The roof and floor areas with the four-division lines, and the floor diaphragms.
#include <algorithm>

#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/figure/plan_figure_layers.h"

namespace {

// DrawFigureAreas leaves rectangles of this type out of its filling pass and outlines them in a
// later pass, so that no fill covers them.
constexpr int kLargestRectangle = 6;
constexpr plat::Color kRed = 0x0000FF;

// Both ends of the range count, so 10, 11, 12 and 13 pass. DrawFigureAreas draws these types only
// while gRequiredStrengthMethod is ReqBuildingLaw.
bool IsEaves(int type) { return type >= 10 && type <= 13; }

// The corners of a rectangle record, sorted, the upper left moved in by one unit.
struct Box {
  int x1, y1, x2, y2;
};
template <typename Record>
Box BoxOf(const PlanFigure& f, const Record& r) {
  // A record may name any two opposite corners. Page points (30,20) and (10,40) give x1 = 11, y1 =
  // 21, x2 = 30, y2 = 40. Two corners on the same x leave x1 one greater than x2.
  const plat::Point a = f.GridPoint(r.x1, r.y1), b = f.GridPoint(r.x2, r.y2);
  return {std::min(a.x, b.x) + 1, std::min(a.y, b.y) + 1, std::max(a.x, b.x), std::max(a.y, b.y)};
}

template <typename Record>
void TriangleOf(const PlanFigure& f, const Record& r, plat::Point (&corners)[3]) {
  corners[0] = f.GridPoint(r.x1, r.y1);
  corners[1] = f.GridPoint(r.x2, r.y2);
  corners[2] = f.GridPoint(r.x3, r.y3);
}

plat::Point Centroid(const plat::Point (&c)[3]) {
  // Integer division drops the fraction: x values 0, 0 and 10 give 3.
  return {(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3};
}

// Sets the pen and the brush colour for one area, but not the brush style: that stays as
// DrawFigureAreas set it before its loops. `type` indexes the colour tables directly, so callers
// pass a value already bounded.
void AreaPen(PlanFigure& f, int type) {
  plat::Canvas& canvas = f.canvas;
  if (f.type == FigurePlan) {
    canvas.pen.width = 1;
    // On the plan figure the outline takes the colour of the fill and so does not show as a frame;
    // the other figures get a frame colour of their own.
    canvas.pen.color = gRoofFloorFillColours[type];
  } else {
    canvas.pen.width = Units(f.u);
    canvas.pen.color = gRoofFloorFrameColours[type];
  }
  canvas.pen.style = plat::PenStyle::Solid;
  canvas.pen.mode = plat::PenMode::Mask;
  canvas.brush.SetColor(gRoofFloorFillColours[type]);
}

// The record number and type at the centre, and the additional load below it.
void AreaLabel(PlanFigure& f, plat::Point centre, int number, int type, double extraLoad) {
  // The font is 6 u high, so starting 3 u above the centre puts the middle of the line on it.
  f.TextCentred(centre.x, Units(centre.y - 3 * f.u), plat::FormatW(u"%i(%i)", number, type));
  if (extraLoad > 0) {
    f.SetFont(Units(3 * f.u), Units(1.5 * f.u), 0);
    f.TextCentred(centre.x, Units(centre.y + 5 * f.u), plat::FormatW(u"+%4.0fN/㎡", extraLoad));
    // The callers set the large font once before their loops, so it must be put back here or the
    // next area's number would come out small.
    f.SetFont(Units(6 * f.u), Units(3 * f.u), 0);
  }
}

void Diagonals(PlanFigure& f, const Box& b) {
  f.Line({b.x1, b.y1}, {b.x2, b.y2});
  f.Line({b.x1, b.y2}, {b.x2, b.y1});
}

void FourDivisionLines(PlanFigure& f) {
  const int p = f.plan, s = f.storey;
  // The wall quantity figure shows the lines under any method; the other figures need both one of
  // the two diagnosis methods and the four-division balance check.
  const bool condition =
      f.type == FigureWallQuantity ||
      ((gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) &&
       gBalanceMethod == BalanceFourDivision);
  const bool hasArea = gRoofFloorRectCount[p][s] > 0 || gRoofFloorTriCount[p][s] > 0;
  if (!condition || !hasArea) return;
  plat::Canvas& canvas = f.canvas;
  canvas.pen.color = kRed;
  canvas.pen.width = Units(f.u);
  canvas.pen.style = plat::PenStyle::Solid;
  // Xor inverts against the colours already on the page, so the areas must be finished before
  // these lines. The mode stays set on return, and later drawing has to choose its own.
  canvas.pen.mode = plat::PenMode::Xor;
  // These values are in plan coordinates, and PointAt turns them into page points. The horizontal
  // lines run from left to right at two y values, the vertical ones from top to bottom at two x
  // values.
  const double left = gStoreyLoad74[p][s], right = gStoreyLoad77[p][s];
  const double top = gStoreyLoad70[p][s], bottom = gStoreyLoad73[p][s];
  f.Line(f.PointAt(left, gStoreyLoad71[p][s]), f.PointAt(right, gStoreyLoad71[p][s]));
  f.Line(f.PointAt(left, gStoreyLoad72[p][s]), f.PointAt(right, gStoreyLoad72[p][s]));
  f.Line(f.PointAt(gStoreyLoad75[p][s], top), f.PointAt(gStoreyLoad75[p][s], bottom));
  f.Line(f.PointAt(gStoreyLoad76[p][s], top), f.PointAt(gStoreyLoad76[p][s], bottom));
}

}  // namespace

// Works in layers: filled rectangles, filled triangles, the outline of the largest rectangle, then
// the division lines. A later layer lies over an earlier one, so the order decides what stays
// readable.
void DrawFigureAreas(PlanFigure& f) {
  const int p = f.plan, s = f.storey;
  const bool labelled = f.type != FigurePlan;
  const bool eaves = gRequiredStrengthMethod == ReqBuildingLaw;
  f.SetFont(Units(6 * f.u), Units(3 * f.u), 0);
  f.canvas.font.color = 0x000000;
  f.canvas.brush.SetColor(gPaperColour);
  f.canvas.brush.SetStyle(plat::BrushStyle::Solid);

  const int rects = CountOf(gRoofFloorRectCount[p][s], kMaxRoofFloorRects);
  for (int i = 0; i < rects; ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][s][i];
    const int type = TableIndex(r.type, kRoofFloorTypes);
    if (type == kLargestRectangle || (IsEaves(type) && !eaves)) continue;
    AreaPen(f, type);
    const Box b = BoxOf(f, r);
    f.canvas.Rectangle(b.x1, b.y1, b.x2, b.y2);
    if (!labelled) continue;
    Diagonals(f, b);
    // The number is the record's place in its table, so skipped records leave gaps: if record 2 is
    // skipped, the next label starts with 3. The label shows the type as stored, not the bounded
    // one used for the colours.
    AreaLabel(f, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, i + 1, r.type, r.extraLoad);
  }

  const int tris = CountOf(gRoofFloorTriCount[p][s], kMaxRoofFloorTris);
  // Numbering starts again at 1, so a rectangle and a triangle can carry the same number.
  // Triangles get no diagonals.
  for (int i = 0; i < tris; ++i) {
    const RoofFloorTriRecord& r = gRoofFloorTris[p][s][i];
    const int type = TableIndex(r.type, kRoofFloorTypes);
    if (IsEaves(type) && !eaves) continue;
    AreaPen(f, type);
    plat::Point corners[3];
    TriangleOf(f, r, corners);
    f.canvas.Polygon(corners, 3);
    if (labelled) AreaLabel(f, Centroid(corners), i + 1, r.type, r.extraLoad);
  }

  // The largest rectangle fills nothing: its outline and diagonals on the small figures only.
  for (int i = 0; i < rects && labelled; ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][s][i];
    if (r.type != kLargestRectangle) continue;
    AreaPen(f, kLargestRectangle);
    const Box b = BoxOf(f, r);
    // Four separate lines are used because Rectangle would also fill the inside with the brush and
    // cover the areas drawn before.
    f.Line({b.x1, b.y1}, {b.x2, b.y1});
    f.Line({b.x2, b.y1}, {b.x2, b.y2});
    f.Line({b.x2, b.y2}, {b.x1, b.y2});
    f.Line({b.x1, b.y2}, {b.x1, b.y1});
    Diagonals(f, b);
    AreaLabel(f, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, i + 1, r.type, r.extraLoad);
  }

  FourDivisionLines(f);
}

void DrawFigureFloorSpecs(PlanFigure& f) {
  const int p = f.plan, s = f.storey;
  f.SetFont(Units(6 * f.u), Units(3 * f.u), 0);
  f.canvas.font.color = 0x000000;
  f.canvas.brush.SetColor(gPaperColour);
  f.canvas.brush.SetStyle(plat::BrushStyle::Solid);
  // Pen and brush of a code; the user's rows 17..21 keep the hatching the previous one left.
  const auto specPen = [&f](int code) {
    // One code holds two rows: the remainder by 32 is the floor, the quotient the brace. Code 70
    // gives floor row 6 and brace row 2, labelled (6-2).
    const int floorRow = TableIndex(code % 32, kFloorSpecRows);
    const int brace = TableIndex(code / 32, kHiuchiSpecRows);
    f.canvas.pen.color = gHiuchiSpecColours[brace];
    f.canvas.pen.style = plat::PenStyle::Solid;
    f.canvas.pen.mode = plat::PenMode::Copy;
    f.canvas.brush.SetColor(gFloorSpecColours[floorRow]);
    // Row 0 leaves the inside unfilled, so just the outline and diagonals show.
    if (floorRow == 0) f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
    else if (floorRow <= 12) f.canvas.brush.SetStyle(plat::BrushStyle::DiagCross);
    else if (floorRow <= 16) f.canvas.brush.SetStyle(plat::BrushStyle::Cross);
  };
  const auto label = [](int number, int code) {
    return plat::FormatW(u"%i(%i-%i)", number, code % 32, code / 32);
  };
  const int rects = CountOf(gFloorSpecRectCount[p][s], kMaxFloorSpecRects);
  for (int i = 0; i < rects; ++i) {
    const FloorSpecRectRecord& r = gFloorSpecRects[p][s][i];
    specPen(r.code);
    const Box b = BoxOf(f, r);
    f.canvas.Rectangle(b.x1, b.y1, b.x2, b.y2);
    Diagonals(f, b);
    f.TextCentred((b.x1 + b.x2) / 2, Units((b.y1 + b.y2) / 2 - 3 * f.u), label(i + 1, r.code));
  }
  const int tris = CountOf(gFloorSpecTriCount[p][s], kMaxFloorSpecTris);
  for (int i = 0; i < tris; ++i) {
    const FloorSpecTriRecord& r = gFloorSpecTris[p][s][i];
    specPen(r.code);
    plat::Point corners[3];
    TriangleOf(f, r, corners);
    f.canvas.Polygon(corners, 3);
    const plat::Point c = Centroid(corners);
    f.TextCentred(c.x, Units(c.y - 3 * f.u), label(i + 1, r.code));
  }
}
