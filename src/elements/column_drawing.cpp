// DrawColumns: the columns of the current plan and storey with their hardware, corner,
// deterioration, section and joint-demand marks, the joint class labels and, in the column mode,
// their numbers; DrawOtherFloorColumns: crosses where the other storeys' columns stand.
#include <algorithm>
#include <cstdlib>

#include "calc/evaluation/joint_hardware.h"
#include "editor/element_tables.h"
#include "elements/element_drawing.h"
#include "model/grid.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"

namespace {

// Indexed by LabelClass, whose result must therefore stay within 0 to 10.
constexpr std::u16string_view kJointHardwareLabels[11] = {
    u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)", u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(×)"};

// The bit that the corner column pass sets on nodes under an upper floor. The column part of a
// code is kind + 4 × hardware, at most 3 + 8 = 11 for kinds up to 3 and hardware up to 2, so it
// stays below this bit.
constexpr int kUnderFloor = 16;

// The square of a column: its centre ± r, in pixels.
struct ColumnBox {
  int left, top, right, bottom, r;
};

ColumnBox BoxAt(int x, int y) {
  const double ppm = gPixelsPerMetre;
  // The half side is a ninth of a metre, cut to whole pixels: 100 pixels per metre give 11, and a
  // column at 2 m spans 189 to 211.
  const int r = static_cast<int>(ppm / 9);
  const double cx = gGridX[ClampGridIndex(x)] * ppm, cy = gGridY[ClampGridIndex(y)] * ppm;
  return {static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r),
          static_cast<int>(cy + r), r};
}

void Disc(plat::Canvas& canvas, plat::Color colour, int x1, int y1, int x2, int y2) {
  canvas.pen = plat::Pen{.color = colour, .width = 1};
  canvas.brush.SetColor(colour);
  canvas.brush.SetStyle(plat::BrushStyle::Solid);
  canvas.Ellipse(x1, y1, x2, y2);
}

void LabelFont(plat::Canvas& canvas) {
  canvas.font.log = plat::LogFont{.height = 8, .width = 4};
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
}

// The pull-out force and the N value that classify a column: the larger of the two directions,
// those of the snow case where it applies.
struct JointValues {
  double pullOut, nValue;
};

// The result tables run parallel to gColumns, so index is the record's place in its storey, not
// the number drawn beside the column.
JointValues JointValuesOf(int index) {
  const int plan = gCurrentPlan, floor = gCurrentFloor;
  if (gSnowFactor != 0 && gSnowCase != 0) {
    const ColumnAxialResult& a = gColumnAxialResults[plan][floor][index];
    return {std::max(a.ToXSnow, a.ToYSnow), std::max(a.NXSnow, a.NYSnow)};
  }
  const ColumnResult& c = gColumnResults[plan][floor][index];
  return {std::max(c.ToX, c.ToY), std::max(c.NX, c.NY)};
}

// The fill class: the number of thresholds the value passes.
int FillClass(const JointValues& v) {
  // Method 2 has no class to show: the squares take the first ratio colour, and DrawColumn leaves
  // out the label.
  if (gColumnHardwareMethod == 2) return 0;
  const bool byForce = gColumnHardwareMethod == 1;
  return JointClassOf(byForce ? v.pullOut : v.nValue, byForce);
}

// The label's class: the pull-out force counts up to and including each threshold, the N value
// strictly below it.
int LabelClass(const JointValues& v) {
  const bool byForce = gColumnHardwareMethod == 1;
  return JointHardwareOf(byForce ? v.pullOut : v.nValue, byForce);
}

// Paints from the outside in, because the discs are filled and a later, larger one would hide
// those before it. With r = 12 the discs reach about 25, 17, 13 and 7 pixels past the box on the
// left, so each leaves a ring visible around the next.
void DrawColumn(plat::Canvas& canvas, const ColumnRecord& c, int index) {
  const ColumnBox b = BoxAt(c.x, c.y);
  const int r = b.r, h = r / 2;
  const ColumnResult& result = gColumnResults[gCurrentPlan][gCurrentFloor][index];
  if (result.BreakageRisk != 0)
    Disc(canvas, gColumnBreakageColour, b.left - 2 * r - 1, b.top - 2 * r - 1,
         b.right + 2 * r + 2, b.bottom + 2 * r + 2);
  // Only these two values may index the colour table here; other values draw no disc.
  if (c.deterioration == DeteriorationFull || c.deterioration == DeteriorationPartial)
    Disc(canvas, gDeteriorationColours[c.deterioration], static_cast<int>(b.left - 1.3 * r - 1),
         static_cast<int>(b.top - 1.3 * r - 1), static_cast<int>(b.right + 1.3 * r + 2),
         static_cast<int>(b.bottom + 1.3 * r + 2));
  if (c.cornerMode != CornerAuto)
    Disc(canvas, gColumnCornerModeColour, b.left - r - 1, b.top - r - 1, b.right + r + 2,
         b.bottom + r + 2);
  Disc(canvas, gColumnHardwareColours[std::clamp(c.hardware, 0, 2)], b.left - h - 1, b.top - h - 1,
       b.right + h + 2, b.bottom + h + 2);

  // Y rows are one above X rows, and row 0 means same as X, so it becomes -1 and X wins. X row 1
  // with Y row 3 gives max(1, 2) = 2, the ≧135mm colour with the wide pen.
  const int section = std::clamp(std::max(c.sectionX, c.sectionY - 1), 0, 5);
  canvas.pen = plat::Pen{.color = gColumnSectionColours[section], .width = section > 0 ? 3 : 2};
  const JointValues values = JointValuesOf(index);
  canvas.brush.SetColor(gRatioClassColours[FillClass(values)]);
  canvas.Rectangle(b.left, b.top, b.right + 2, b.bottom + 2);
  const int code = gGridNodeCodes[gCurrentPlan][gCurrentFloor][ClampGridIndex(c.x)][ClampGridIndex(c.y)];
  // A negative code marks a corner column, so DetermineCornerColumns must have run for the current
  // elements before this is drawn. The brush still holds the ratio colour, which fills the inner
  // square too.
  if (code < 0) {
    canvas.pen = plat::Pen{.color = 0x000000, .width = 1};
    canvas.Rectangle(b.left + h, b.top + h, b.right + 2 - h, b.bottom + 2 - h);
  }
  // The absolute value is needed because corner marking negates the whole code, including the
  // under-floor bit: 5 + 16 becomes -21.
  if (std::abs(code) >= kUnderFloor) {
    canvas.pen = plat::Pen{.color = gColumnAreaCrossColour, .width = 1};
    canvas.MoveTo(b.left, b.top);
    canvas.LineTo(b.right, b.bottom);
    canvas.MoveTo(b.left, b.bottom);
    canvas.LineTo(b.right, b.top);
  }
  if (c.kind == ColumnThrough12 || c.kind == ColumnThrough23) {
    const plat::PenStyle style = c.kind == ColumnThrough12 ? plat::PenStyle::Solid : plat::PenStyle::Dot;
    canvas.pen = plat::Pen{.color = gColumnThroughColour, .width = 1, .style = style};
    const int l = b.left - r, t = b.top - r;
    // Start and end are the same point, which in the GDI convention gives the full ellipse. Unlike
    // Disc it has no filling, so the marks beneath stay visible.
    canvas.Arc(l, t, b.right + r + 1, b.bottom + r + 1, l, t, l, t);
  }
  // The wall mode shows the labels only when its N value option is on; the column mode shows them
  // regardless of it.
  const bool labelled = gElementMode == ModeColumns || (gElementMode == ModeWalls && gShowColumnNValue == 1);
  if (labelled && gColumnHardwareMethod != 2) {
    LabelFont(canvas);
    canvas.TextOut(b.right + 4, b.bottom + 4, kJointHardwareLabels[LabelClass(values)]);
  }
}

}  // namespace

void DrawColumns(plat::Canvas& canvas) {
  const int plan = gCurrentPlan, floor = gCurrentFloor;
  const int count = RecordsInUse<kMaxColumns>(gColumnCount[plan][floor]);
  // The columns are finished before the numbers are drawn in a second pass, so a neighbour's discs
  // cannot cover a number.
  for (int k = 0; k < count; ++k) DrawColumn(canvas, gColumns[plan][floor][k], k);
  if (gElementMode != ModeColumns) return;
  const double ppm = gPixelsPerMetre;
  for (int j = 0; j < count; ++j) {
    const int c = gColumnOrder[plan][floor][j];
    // Entries that point outside the records in use are skipped, but j still advances, so the
    // later columns keep their numbers and a gap remains.
    if (c < 0 || c >= count) continue;
    const ColumnRecord& column = gColumns[plan][floor][c];
    LabelFont(canvas);
    canvas.TextOut(static_cast<int>(gGridX[ClampGridIndex(column.x)] * ppm - ppm / 9 - 16),
                   static_cast<int>(gGridY[ClampGridIndex(column.y)] * ppm - ppm / 9 - 12),
                   plat::FormatW(u"%3i", j + 1));
  }
}

void DrawOtherFloorColumns(plat::Canvas& canvas) {
  const bool foundations = gElementMode == ModeFoundations;
  for (int floor = 0; floor < kFloors; ++floor) {
    // In the foundation mode only the current storey passes this test; in the other modes the
    // current storey is the one left out.
    if (foundations != (floor == gCurrentFloor)) continue;
    canvas.pen = plat::Pen{.color = foundations ? plat::Color{0x000000} : gOtherFloorMarkColour,
                           .width = 2};
    const int count = RecordsInUse<kMaxColumns>(gColumnCount[gCurrentPlan][floor]);
    for (int i = 0; i < count; ++i) {
      const ColumnRecord& c = gColumns[gCurrentPlan][floor][i];
      const ColumnBox b = BoxAt(c.x, c.y);
      canvas.MoveTo(b.left, b.top);
      canvas.LineTo(b.right, b.bottom);
      canvas.MoveTo(b.left, b.bottom);
      canvas.LineTo(b.right, b.top);
    }
  }
}
