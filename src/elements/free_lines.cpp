// Free lines (自由線): drawing lines between two grid points, each end shifted by its offset.
#include <algorithm>

#include "editor/element_tables.h"
#include "editor/plan_coords.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dsen.h"
#include "elements/Dsenoff.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "model/plan_tables.h"
#include "platform/core/dialogs.h"
#include "platform/core/number.h"
#include "projectfile/project_layout.h"

namespace {

constexpr plat::Color kGuideColour = 0xC000FF;
// Offsets beyond a metre take the line visibly away from its grid points: asked first.
constexpr double kOffsetAskedBeyond = 1.0;

int FreeLinesInUse() {
  return RecordsInUse<kMaxFreeLines>(gFreeLineCount[gCurrentPlan][gCurrentFloor]);
}

// The first line of the storey between these ends, in either order; -1 for none.
int FindFreeLine(int x1, int y1, int x2, int y2) {
  const int used = FreeLinesInUse();
  for (int i = 0; i < used; ++i) {
    const FreeLineRecord& r = gFreeLines[gCurrentPlan][gCurrentFloor][i];
    const bool same = r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2;
    const bool reversed = r.x1 == x2 && r.y1 == y2 && r.x2 == x1 && r.y2 == y1;
    if (same || reversed) return i;
  }
  return -1;
}

bool OffsetsFarOff() {
  return std::any_of(std::begin(gNewLineOffsets), std::end(gNewLineOffsets), [](double v) {
    return v < -kOffsetAskedBeyond || v > kOffsetAskedBeyond;
  });
}

plat::PenStyle PenStyleOf(int style) {
  switch (style) {
    case LineDotted: return plat::PenStyle::Dot;
    case LineChain: return plat::PenStyle::Dash;
    case LineDashDot: return plat::PenStyle::DashDot;
    case LineDashDotDot: return plat::PenStyle::DashDotDot;
    default: return plat::PenStyle::Solid;
  }
}

// An end's pixel shifted by its offset.
int Shifted(int pixel, double offset) { return plat::TruncToInt(pixel + offset * gPixelsPerMetre); }

void DrawFreeLine(plat::Canvas& canvas, const FreeLineRecord& r) {
  const plat::Point p1 = GridToPixel(r.x1, r.y1);
  const plat::Point p2 = GridToPixel(r.x2, r.y2);
  if (gElementMode == ModeFreeLines) {
    canvas.pen = {kGuideColour, 1, plat::PenStyle::Dot, plat::PenMode::Copy};
    canvas.MoveTo(p1.x, p1.y);
    canvas.LineTo(p2.x, p2.y);
  }
  canvas.pen = {static_cast<plat::Color>(r.color) & 0xFFFFFF, r.style == LineThick ? 3 : 1,
                PenStyleOf(r.style), plat::PenMode::Copy};
  canvas.MoveTo(Shifted(p1.x, r.offsetX1), Shifted(p1.y, r.offsetY1));
  canvas.LineTo(Shifted(p2.x, r.offsetX2), Shifted(p2.y, r.offsetY2));
}

}  // namespace

// A line between the ends of an existing one takes it off, whatever its offsets; any other is
// added with the tool window's style, colour and offsets.
int EditFreeLine(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    InvalidatePlanView();
    return 0;
  }
  int& count = gFreeLineCount[gCurrentPlan][gCurrentFloor];
  auto& lines = gFreeLines[gCurrentPlan][gCurrentFloor];
  if (const int found = FindFreeLine(x1, y1, x2, y2); found >= 0) {
    PushUndo();
    RemoveRecord(lines, count, found);
    InvalidatePlanView();
    return 1;
  }
  if (FreeLinesInUse() >= kMaxFreeLines) return RefuseFullTable();
  if (gFreeLineOffsetOn == 1 && DsenoffDlg->ShowModal() != plat::kMrOk) {
    InvalidatePlanView();
    return 1;
  }
  if (OffsetsFarOff()) {
    const int answer = plat::ShowMessage(
        u"元の位置と離れますが。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
        u"オフセット入力問い合わせ", plat::kMbYesNo | plat::kMbIconQuestion);
    InvalidatePlanView();
    if (answer != plat::kIdYes) return 0;
  }
  const FreeLineRecord record{0,
                              x1,
                              y1,
                              x2,
                              y2,
                              gNewLineOffsets[0],
                              gNewLineOffsets[1],
                              gNewLineOffsets[2],
                              gNewLineOffsets[3],
                              gNewLineStyle,
                              gNewLineColor};
  PushUndo();
  // The line holds what its file read again holds: offsets to the millimetre.
  AppendRecord(lines, count, projectfile::RecordAsKept(record));
  // The offsets belong to one line, unless the user asked to keep them.
  if (!DsenoffDlg->Coffflag.Checked()) std::fill(std::begin(gNewLineOffsets), std::end(gNewLineOffsets), 0.0);
  InvalidatePlanView();
  return 1;
}

void DrawFreeLines(plat::Canvas& canvas) {
  const int used = FreeLinesInUse();
  for (int i = 0; i < used; ++i) DrawFreeLine(canvas, gFreeLines[gCurrentPlan][gCurrentFloor][i]);
}
