// Gables: their edit function and their bands on the plan view.
#include "editor/plan_coords.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dyagiri.h"
#include "elements/area_shapes.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "elements/segment_band.h"
#include "elements/typed_number.h"
#include "model/palette.h"
#include "model/vocabulary.h"
#include "projectfile/project_layout.h"

namespace {

// The angle a vertical gable's label turns by, to ten digits.
constexpr double kVerticalAngle = -1.570796327;

// Shapes outside the range from GableMonopitch to GableParapet become 0, so the result can index
// the colour and name tables. The stored record keeps its own value.
int ShapeIndex(int shape) { return shape >= GableMonopitch && shape <= GableParapet ? shape : 0; }

}  // namespace

// Works as a toggle: a gable found at these ends is removed, otherwise one is added from the tool
// window's current values. Returns 1 when the table changed, else 0.
int EditGable(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    InvalidatePlanView();
    return 0;
  }
  const auto storey = CurrentStorey(gGables, gGableCount);
  const int same = FindRecord(storey, [&](const GableRecord& g) {
    return SameSegment({g.x1, g.y1}, {g.x2, g.y2}, {x1, y1}, {x2, y2});
  });
  if (same < 0 && storey.Full()) return RefuseFullTable();
  // The tool window is asked only for an addition, so an entry it refuses does not stop a removal.
  if (same < 0 && ToolWindowRefuses(DyagiriDlg)) return 0;
  // All refusals lie above, so each undo step belongs to a real change and holds the table before
  // it.
  PushUndo();
  if (same >= 0) {
    storey.Remove(same);
  } else {
    // Value-initialised, so a member not set below is zero.
    GableRecord added{};
    added.x1 = x1, added.y1 = y1, added.x2 = x2, added.y2 = y2;
    added.shape = gNewGableShape;
    added.weightClass = gNewGableWeight;
    added.unitWeight = gNewGableUnitWeight;
    added.slope = gNewGableSlope;
    added.height = gNewGableHeight;
    // The gable holds what its file read again holds: its numbers to the hundredth.
    storey.Append(projectfile::RecordAsKept(added));
  }
  InvalidatePlanView();
  return 1;
}

// Gables are drawn in table order, so where two overlap the later one lies on top. The bands show
// in other modes too, but their names appear only while gables are being edited.
void DrawGables(plat::Canvas& canvas) {
  const auto storey = CurrentStorey(gGables, gGableCount);
  for (int i = 0; i < storey.Used(); ++i) {
    const GableRecord& g = storey.records[i];
    const int shape = ShapeIndex(g.shape);
    const SegmentBand band =
        MakeSegmentBand(GridToPixel(g.x1, g.y1), GridToPixel(g.x2, g.y2), kVerticalAngle);
    canvas.pen = {.color = gGableShapeColours[shape], .width = 1};
    canvas.brush.SetColor(gGableShapeColours[shape]);
    canvas.brush.SetStyle(plat::BrushStyle::Solid);
    DrawBand(canvas, band, 1.0);
    if (gElementMode == ModeGables) DrawBandLabel(canvas, band, gGableShapeNames[shape]);
  }
}
