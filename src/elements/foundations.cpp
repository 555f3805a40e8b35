// Foundations: their edit function and their bands on the plan view.
#include <numbers>

#include "editor/plan_coords.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dkiso.h"
#include "elements/area_shapes.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "elements/segment_band.h"
#include "model/palette.h"
#include "platform/core/dialogs.h"

namespace {

// Indexed by a foundation's type, so the order must follow FoundationI to FoundationIII.
constexpr const char16_t* kFoundationLabels[] = {u"基礎Ⅰ", u"基礎Ⅱ", u"基礎Ⅲ"};

}  // namespace

// A segment that is already there is removed, any other is added with the tool window's type.
// Returns 1 when the table changed and 0 when nothing was done.
int EditFoundationSegment(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    InvalidatePlanView();
    return 0;
  }
  // This comes before the search, so removing a foundation also needs the lowest storey to be
  // current.
  if (gCurrentFloor != 0) {
    plat::ShowMessage(u"基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。",
                      u"基礎入力エラー", plat::kMbOk | plat::kMbIconError);
    InvalidatePlanView();
    return 0;
  }
  const auto storey = CurrentStorey(gFoundations, gFoundationCount);
  const int same = FindRecord(storey, [&](const FoundationRecord& f) {
    return SameSegment({f.x1, f.y1}, {f.x2, f.y2}, {x1, y1}, {x2, y2});
  });
  // A full table refuses additions only; a matching foundation can still be removed.
  if (same < 0 && storey.Full()) return RefuseFullTable();
  // Taken after every refusal, so a refused edit leaves no undo step, and before the table
  // changes, so the step holds the old state.
  PushUndo();
  if (same >= 0) {
    storey.Remove(same);
  } else {
    FoundationRecord added{};
    added.x1 = x1, added.y1 = y1, added.x2 = x2, added.y2 = y2, added.type = gNewFoundationType;
    storey.Append(added);
  }
  InvalidatePlanView();
  return 1;
}

// 基礎Ⅲ first and 基礎Ⅰ last, so that the strongest class lies on top.
void DrawFoundations(plat::Canvas& canvas) {
  const auto storey = CurrentStorey(gFoundations, gFoundationCount);
  // One pass over the table per type; a record whose type is none of the three is not drawn.
  for (int type = FoundationIII; type >= FoundationI; --type) {
    for (int i = 0; i < storey.Used(); ++i) {
      const FoundationRecord& f = storey.records[i];
      if (f.type != type) continue;
      const SegmentBand band =
          MakeSegmentBand(GridToPixel(f.x1, f.y1), GridToPixel(f.x2, f.y2), -std::numbers::pi / 2);
      canvas.pen = {.color = gFoundationColours[type], .width = 1};
      canvas.brush.SetColor(gFoundationColours[type]);
      canvas.brush.SetStyle(plat::BrushStyle::Solid);
      DrawBand(canvas, band, 2.0);
      if (gElementMode == ModeFoundations) DrawBandLabel(canvas, band, kFoundationLabels[type]);
    }
  }
}
