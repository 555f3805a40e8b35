// The roof and floor diaphragms on the plan view with their codes, and beside the drawing the
// bars of the floor-strength check and of the horizontal members' pull-out forces.
#include <algorithm>

#include "editor/plan_coords.h"
#include "calc/strength/calc_support.h"
#include "elements/area_drawing.h"
#include "elements/area_shapes.h"
#include "elements/element_drawing.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "platform/core/number.h"

namespace {

// Takes the fill from the diaphragm part of the area's code and the outline colour from its brace
// part. It reads nothing but the code, so it serves rectangles and triangles alike.
template <typename Area>
void SetSpecPenAndBrush(plat::Canvas& canvas, const Area& a) {
  // Negative results are raised to 0, because both values index the colour tables below.
  const int floorRow = std::max(FloorSpecOf(a.code), 0);
  const int brace = std::max(HiuchiSpecOf(a.code), 0);
  // Assigning the whole pen puts the members not named here back to their defaults, so a style or
  // mode left by an earlier drawing does not carry over.
  canvas.pen = {.color = gHiuchiSpecColours[brace], .width = 2};
  canvas.brush.SetColor(gFloorSpecColours[floorRow]);
  // Row 0 stays unfilled, rows 1 to 12 are hatched diagonally and higher rows get an upright
  // cross.
  canvas.brush.SetStyle(floorRow == 0    ? plat::BrushStyle::Clear
                        : floorRow <= 12 ? plat::BrushStyle::DiagCross
                                     : plat::BrushStyle::Cross);
}

template <typename Area>
void DrawCode(plat::Canvas& canvas, plat::Point centre, const Area& a) {
  // The remainder by 32 is printed before the quotient, each padded to two places: code 67 = 2 ×
  // 32 + 3 appears as " 3- 2".
  DrawAreaLabel(canvas, centre, 18, 9, plat::FormatW(u"%2i-%2i", a.code % 32, a.code / 32));
}

// Rectangles come before triangles, so a triangle lies over a rectangle it overlaps. Each code is
// written after its own shape, so that the shape's fill does not cover it.
void DrawSpecAreas(plat::Canvas& canvas) {
  const auto rects = CurrentStorey(gFloorSpecRects, gFloorSpecRectCount);
  for (int i = 0; i < rects.Used(); ++i) {
    const FloorSpecRectRecord& r = rects.records[i];
    SetSpecPenAndBrush(canvas, r);
    const PixelRect box = SortedPixelRect(r.x1, r.y1, r.x2, r.y2);
    DrawAreaRect(canvas, box, true);
    DrawCode(canvas, LabelCentre(box), r);
  }
  const auto tris = CurrentStorey(gFloorSpecTris, gFloorSpecTriCount);
  for (int i = 0; i < tris.Used(); ++i) {
    const FloorSpecTriRecord& t = tris.records[i];
    SetSpecPenAndBrush(canvas, t);
    DrawAreaTriangle(canvas, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
    DrawCode(canvas, LabelCentre(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3), t);
  }
}

// The metres of the drawing's extents over all plans and storeys.
struct Extents {
  double xMin, xMax, yMin, yMax;
};

// The extents are held as grid indices and turned into metres here. The values are matched to the
// members by position, so the order must follow Extents.
Extents AllExtents() {
  return {GridXAt(gAllExtents[kExtentMinX]), GridXAt(gAllExtents[kExtentMaxX]),
          GridYAt(gAllExtents[kExtentMinY]), GridYAt(gAllExtents[kExtentMaxY])};
}

void SetCaptionFont(plat::Canvas& canvas, bool vertical) {
  // Starting from a fresh LogFont clears the vertical face and escapement, so that horizontal
  // captions are not turned after vertical ones.
  canvas.font.log = plat::LogFont{};
  canvas.font.log.height = 12;
  canvas.font.log.width = 6;
  if (vertical) {
    // On Windows a leading @ selects the face whose full-width glyphs lie on their side. The
    // escapement, in tenths of a degree, turns the line a quarter clockwise, so the characters
    // stand upright and read downwards.
    canvas.font.log.faceName = u"@ＭＳ ゴシック";
    canvas.font.log.escapement = -900;
  }
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
}

struct Caption {
  std::u16string_view text;
  // Metres outwards from the extents: right and down for the captions below, left and up for those
  // on the left.
  double dx, dy;
  int e;            // pixels above, vertical captions only
  bool beamStress;  // shown with the pull-out bars only
};

void DrawCaptions(plat::Canvas& canvas, const Extents& x) {
  const bool beams = gShowBeamStress == 1;
  // Headings sit on the border between their two rows and arrows on the rows' middles: strength
  // rows at 1.0 to 1.3 and 1.3 to 1.6 give 1.3, 1.15 and 1.45. These distances must move together
  // with the rows set in DrawFloorSpecs.
  static constexpr Caption kBelow[] = {
      {u"床耐力", 1.2, 1.3, 0, false}, {u"横架材", 1.2, 2.6, 0, true},
      {u"→ 左", 0.4, 1.15, 0, false},  {u"→ 左", 0.4, 2.45, 0, true},
      {u"← 右", 0.4, 1.45, 0, false},  {u"← 右", 0.4, 2.75, 0, true},
  };
  static constexpr Caption kLeft[] = {
      {u"床耐力", 1.3, 1.2, 30, false}, {u"横架材", 2.6, 1.2, 30, true},
      {u"上 →", 1.15, 0.4, 24, false},  {u"上 →", 2.45, 0.4, 24, true},
      {u"下 ←", 1.45, 0.4, 24, false},  {u"下 ←", 2.75, 0.4, 24, true},
  };
  SetCaptionFont(canvas, false);
  for (const Caption& c : kBelow) {
    if (c.beamStress && !beams) continue;
    // Six pixels are half the font height of 12, which centres the text on its row.
    canvas.TextOut(MetresToPixels(x.xMax + c.dx, -6), MetresToPixels(x.yMax + c.dy, -6), c.text);
  }
  SetCaptionFont(canvas, true);
  for (const Caption& c : kLeft) {
    if (c.beamStress && !beams) continue;
    canvas.TextOut(MetresToPixels(x.xMin - c.dx, 6), MetresToPixels(x.yMin - c.dy, -c.e), c.text);
  }
}

// A bar of the check results: from a to b along the drawing's side, within a row (below) or a
// column (left) of the given span across.
void Bar(plat::Canvas& canvas, plat::Color colour, bool alongX, double a, double b, double across0,
         double across1) {
  canvas.pen.color = colour;
  canvas.pen.style = plat::PenStyle::Solid;
  // Mask mixes the bar with the pixels already there instead of replacing them.
  canvas.pen.mode = plat::PenMode::Mask;
  canvas.brush.SetColor(colour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  if (alongX) {
    canvas.Rectangle(MetresToPixels(a), MetresToPixels(across0), MetresToPixels(b),
                     MetresToPixels(across1));
  } else {
    canvas.Rectangle(MetresToPixels(across0), MetresToPixels(a), MetresToPixels(across1),
                     MetresToPixels(b));
  }
}

// Returns a colour index from 0 to 5. The upper limits are inclusive, so 7.5 gives 1 and 7.6 gives
// 2, and a negative force gives 0.
int PullOutClass(double v) {
  if (v <= 3.0) return 0;
  if (v <= 7.5) return 1;
  if (v <= 8.5) return 2;
  if (v <= 10.1) return 3;
  if (v <= 15.9) return 4;
  return 5;
}

int RatioClass(double r) {
  int h = plat::TruncToInt(10 * r);
  // Both signs end up negative, so -0.35 lands on 7 as well.
  if (h > 0) h = -h;
  // Larger ratios stay within the table: 1.2 gives -2, which is raised to 0.
  return std::clamp(h + 10, 0, 10);
}

// The index range of the current storey's extents in one direction, within the grid.
struct Range {
  int first, last;
};

// The clamped indices can be used directly on the grid lines and on the result tables.
Range PlanRange(ExtentEntry min, ExtentEntry max) {
  return {ClampGridIndex(gPlanExtents[min][gCurrentPlan][gCurrentFloor]),
          ClampGridIndex(gPlanExtents[max][gCurrentPlan][gCurrentFloor])};
}

// The pull-out bars of one direction: a quarter of the neighbouring spans at each grid line, the
// middle half of each span; rows (or columns) A and B at `a0`..`a1` and `b0`..`b1`.
void PullOutBars(plat::Canvas& canvas, bool alongX, const double (&lines)[kGridLines], Range k,
                 const LineStateValues& lineA, const LineStateValues& lineB,
                 const LineStateValues& spanA, const LineStateValues& spanB, double a0, double a1,
                 double b0, double b1) {
  const int p = gCurrentPlan, f = gCurrentFloor;
  for (int i = k.first; i <= k.last; ++i) {
    const plat::Color ca = gBeamPullOutColours[PullOutClass(lineA[p][f][i][0])];
    // Row B is classed by its negated value: -8.0 falls in class 2 and +8.0 in class 0, the
    // reverse of row A.
    const plat::Color cb = gBeamPullOutColours[PullOutClass(-lineB[p][f][i][0])];
    // The first line has no span before it and the last none after it, so each of these gets a
    // single quarter.
    if (i > k.first) {
      // With neighbouring lines at 0 and 4 m, the line at 4 m colours 3 to 4, the line at 0 m
      // colours 0 to 1, and the loop over the spans fills 1 to 3.
      const double from = (3 * lines[i] + lines[i - 1]) / 4;
      Bar(canvas, ca, alongX, from, lines[i], a0, a1);
      Bar(canvas, cb, alongX, from, lines[i], b0, b1);
    }
    if (i < k.last) {
      // The quarter point now lies beyond the line, so Bar receives its larger end first.
      const double from = (3 * lines[i] + lines[i + 1]) / 4;
      Bar(canvas, ca, alongX, from, lines[i], a0, a1);
      Bar(canvas, cb, alongX, from, lines[i], b0, b1);
    }
  }
  // Span i runs from line i to line i + 1, hence the stop before the last line.
  for (int i = k.first; i < k.last; ++i) {
    const double from = (3 * lines[i] + lines[i + 1]) / 4;
    const double to = (3 * lines[i + 1] + lines[i]) / 4;
    Bar(canvas, gBeamPullOutColours[PullOutClass(spanA[p][f][i][0])], alongX, from, to, a0, a1);
    Bar(canvas, gBeamPullOutColours[PullOutClass(-spanB[p][f][i][0])], alongX, from, to, b0, b1);
  }
}

// The floor-strength bars of one row (or column): the first and the second half of each span,
// where the check failed.
void StrengthBars(plat::Canvas& canvas, bool alongX, const double (&lines)[kGridLines], Range k,
                  const LineInts& flag1, const LineValues& ratio1, const LineInts& flag2,
                  const LineValues& ratio2, double across0, double across1) {
  const int p = gCurrentPlan, f = gCurrentFloor;
  for (int i = k.first; i < k.last; ++i) {
    const double middle = (lines[i] + lines[i + 1]) / 2;
    // A flag of 0 marks a failed half; a half with any other flag stays blank.
    if (flag1[p][f][i] == 0)
      Bar(canvas, gRatioClassColours[RatioClass(ratio1[p][f][i])], alongX, lines[i], middle,
          across0, across1);
    if (flag2[p][f][i] == 0)
      Bar(canvas, gRatioClassColours[RatioClass(ratio2[p][f][i])], alongX, middle, lines[i + 1],
          across0, across1);
  }
}

}  // namespace

// The areas appear in the floor mode alone, the result bars in the wall mode too.
void DrawFloorSpecs(plat::Canvas& canvas) {
  if (gElementMode == ModeFloorSpec) DrawSpecAreas(canvas);
  if (gElementMode != ModeWalls && gElementMode != ModeFloorSpec) return;
  // Rows and captions are placed by the extents over all storeys, so they keep their place when
  // the storey changes, while the bars' length follows the current storey's range.
  const Extents x = AllExtents();
  DrawCaptions(canvas, x);
  const Range kx = PlanRange(kExtentMinX, kExtentMaxX);
  const Range ky = PlanRange(kExtentMinY, kExtentMaxY);
  if (gShowBeamStress == 1) {
    PullOutBars(canvas, true, gGridX, kx, gFloorStrip19, gFloorStrip23, gFloorStrip20,
                gFloorStrip24, x.yMax + 2.3, x.yMax + 2.6, x.yMax + 2.6, x.yMax + 2.9);
    PullOutBars(canvas, false, gGridY, ky, gFloorStrip17, gFloorStrip21, gFloorStrip18,
                gFloorStrip22, x.xMin - 2.6, x.xMin - 2.3, x.xMin - 2.9, x.xMin - 2.6);
  }
  StrengthBars(canvas, true, gGridX, kx, gFloorCheck05, gFloorCheck13, gFloorCheck06, gFloorCheck14,
               x.yMax + 1.0, x.yMax + 1.3);
  StrengthBars(canvas, true, gGridX, kx, gFloorCheck07, gFloorCheck15, gFloorCheck08, gFloorCheck16,
               x.yMax + 1.3, x.yMax + 1.6);
  // The left columns count outwards from the drawing, so the second pair lies further left than
  // the first.
  StrengthBars(canvas, false, gGridY, ky, gFloorCheck01, gFloorCheck09, gFloorCheck02,
               gFloorCheck10, x.xMin - 1.3, x.xMin - 1.0);
  StrengthBars(canvas, false, gGridY, ky, gFloorCheck03, gFloorCheck11, gFloorCheck04,
               gFloorCheck12, x.xMin - 1.6, x.xMin - 1.3);
}
