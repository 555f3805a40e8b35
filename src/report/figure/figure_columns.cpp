// The columns of the plan figure: a square filled by the class of its joint, inside rings for a
// risk of breakage, deterioration, a manual corner setting and its hardware; marks for corner,
// area and through columns; the hardware mark beside it and, on the plan figure, its number.
#include <algorithm>

#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/figure/figure_symbols.h"
#include "report/figure/plan_figure.h"
#include "report/figure/plan_figure_layers.h"

namespace {

constexpr plat::Color kBlack = 0x000000;

// Outline and fill share one colour, so the disc has no rim of its own.
void Disc(PlanFigure& f, plat::Color colour, int x1, int y1, int x2, int y2) {
  f.canvas.pen = {colour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
  f.canvas.brush.SetColor(colour);
  f.canvas.Ellipse(x1, y1, x2, y2);
}

// Paints from the outside inwards. Each disc is smaller than the one before and leaves a ring of
// it visible; the square comes last. Changing the order would hide the smaller marks under the
// larger ones.
void DrawColumn(PlanFigure& f, int index) {
  const ColumnRecord& c = gColumns[f.plan][f.storey][index];
  const ColumnResult& result = gColumnResults[f.plan][f.storey][index];
  const FigureVec at = f.GridAt(c.x, c.y);
  // r is half the side of the square. With r = 6, h is 3, and the discs reach beyond the square by
  // about 12 for breakage, 8 for deterioration, 6 for the corner setting and 3 for the hardware.
  const int r = Units(0.06 * f.k), h = r / 2;
  const int left = Units(at.x - r), right = Units(at.x + r);
  const int top = Units(at.y - r), bottom = Units(at.y + r);

  if (result.BreakageRisk != 0) {
    Disc(f, gColumnBreakageColour, left - 2 * r - 1, top - 2 * r - 1, right + 2 * r + 2,
         bottom + 2 * r + 2);
  }
  if (c.deterioration != DeteriorationNone) {
    const int d = TableIndex(c.deterioration, 2);
    Disc(f, gDeteriorationColours[d], Units(left - 1.3 * r - 1), Units(top - 1.3 * r - 1),
         Units(right + 1.3 * r + 2), Units(bottom + 1.3 * r + 2));
  }
  if (c.cornerMode != CornerAuto) {
    Disc(f, gColumnCornerModeColour, left - r - 1, top - r - 1, right + r + 2, bottom + r + 2);
  }
  // Adding 4 before the second remainder folds negative values into 0..3: −1 becomes 3. Values 2
  // and 3 then share the last colour.
  const int hardware = ((c.hardware % 4) + 4) % 4;
  Disc(f, gColumnHardwareColours[std::min(hardware, 2)], left - h - 1, top - h - 1,
       right + h + 2, bottom + h + 2);

  // The Y section counts one step lower than the X section: X = 2 and Y = 4 give max(2, 3) = 3.
  // Section 0 gets a thin black frame, the others a thick coloured one.
  const int section = TableIndex(std::max(c.sectionX, c.sectionY - 1), 6);
  f.canvas.pen = section != 0
                     ? plat::Pen{gColumnSectionColours[section], 9, plat::PenStyle::Solid,
                                 plat::PenMode::Copy}
                     : plat::Pen{kBlack, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
  const ColumnJointValues joint = ColumnJointValuesOf(f.plan, f.storey, index);
  // The same flag picks the value and tells JointClassOf which scale to judge it by, so the two
  // must stay together.
  const bool byForce = gColumnHardwareMethod == 1;
  f.canvas.brush.SetColor(
      gRatioClassColours[JointClassOf(byForce ? joint.pullOutForce : joint.nValue, byForce)]);
  f.canvas.Rectangle(left, top, right + 2, bottom + 2);

  const int node = gGridNodeCodes[f.plan][f.storey][ClampGridIndex(c.x)][ClampGridIndex(c.y)];
  // The sign and the size of the node code are tested separately, so one column can get both
  // marks: −20 gets the inner square and the cross, 7 gets neither.
  if (node < 0) {
    f.canvas.pen = {kBlack, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    f.canvas.Rectangle(left + h, top + h, right - h + 2, bottom - h + 2);
  }
  if (node > 15 || node < -15) {
    f.canvas.pen = {gColumnAreaCrossColour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    f.Line({left, top}, {right, bottom});
    f.Line({left, bottom}, {right, top});
  }
  if (c.kind == ColumnThrough12 || c.kind == ColumnThrough23) {
    f.canvas.pen = {gColumnThroughColour, 1,
                    c.kind == ColumnThrough12 ? plat::PenStyle::Solid : plat::PenStyle::Dot,
                    plat::PenMode::Copy};
    // Start and end are the same point, which makes the arc a full circle. Being an outline, it
    // leaves the square inside visible.
    f.canvas.Arc(left - r, top - r, right + r + 1, bottom + r + 1, left - r, top - r, left - r,
                 top - r);
  }
  if (f.type == FigurePlan || gShowColumnNValue == 1) {
    const int mark = HardwareMarkOf(joint.pullOutForce, joint.nValue, gColumnHardwareMethod);
    // This leaves the whole function, so marks that do not depend on the hardware method belong
    // above this block.
    if (mark < 0) return;
    f.SetFont(Units(1.5 * f.u), Units(0.75 * f.u), 0);
    f.canvas.font.color = kBlack;
    f.canvas.brush.SetColor(gPaperColour);
    f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
    f.canvas.TextOut(right + 4, bottom + 4, gHardwareMarkTexts[mark]);
  }
}

// The numbers 1, 2, … in the order of the column tables of the report.
void DrawColumnNumbers(PlanFigure& f, int count) {
  f.SetFont(Units(1.5 * f.u), Units(0.75 * f.u), 0);
  f.canvas.font.color = kBlack;
  f.canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const double offset = 0.06 * f.k;
  for (int t = 0; t < count; ++t) {
    // Entry t holds the index of the column to be numbered t + 1. With the order 2, 0, 1, column 2
    // gets the number 1. An index out of range is skipped, and its number is left out.
    const int index = gColumnOrder[f.plan][f.storey][t];
    if (index < 0 || index >= count) continue;
    const ColumnRecord& c = gColumns[f.plan][f.storey][index];
    const FigureVec at = f.GridAt(c.x, c.y);
    f.canvas.TextOut(Units(at.x - offset - 3 * f.u), Units(at.y - offset - 2 * f.u),
                     plat::FormatW(u"%3i", t + 1));
  }
}

}  // namespace

void DrawFigureColumns(PlanFigure& f) {
  const int count = CountOf(gColumnCount[f.plan][f.storey], kMaxColumns);
  // Numbers follow in a second pass, so that no neighbouring column is painted over them.
  for (int i = 0; i < count; ++i) DrawColumn(f, i);
  if (f.type == FigurePlan) DrawColumnNumbers(f, count);
}
