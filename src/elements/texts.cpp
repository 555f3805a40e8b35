#include "elements/texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "editor/element_tables.h"
#include "editor/plan_coords.h"
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dmoji.h"
#include "elements/Dmojichange.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "platform/core/dialogs.h"
#include "platform/core/format.h"
#include "platform/core/number.h"

namespace {

constexpr char16_t kNorthArrowMark = u'*';
constexpr char16_t kVerticalMark = u'@';
constexpr plat::Color kGuideColour = 0xC000FF;
constexpr std::u16string_view kArrowCaption = u"方位入力エラー";

bool IsNorthArrow(std::u16string_view text) {
  return !text.empty() && text.front() == kNorthArrowMark;
}

// Up to the terminator, never past the record, whatever a file put there.
std::u16string_view TextOf(const TextRecord& r) {
  return std::u16string_view(r.text, std::find(r.text, r.text + kTextLength, u'\0') - r.text);
}

bool SamePair(int a1, int a2, int b1, int b2) {
  return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

int TextsInUse(int plan, int floor) { return RecordsInUse<kMaxTexts>(gTextCount[plan][floor]); }

// The first text of the storey whose box has these corners, by either diagonal; -1 for none.
int FindText(int x1, int y1, int x2, int y2) {
  const int used = TextsInUse(gCurrentPlan, gCurrentFloor);
  for (int i = 0; i < used; ++i) {
    const TextRecord& r = gTexts[gCurrentPlan][gCurrentFloor][i];
    if (SamePair(r.x1, r.x2, x1, x2) && SamePair(r.y1, r.y2, y1, y2)) return i;
  }
  return -1;
}

// The north arrow of a storey of the current plan, or nullptr.
const TextRecord* NorthArrowOf(int floor) {
  const int used = TextsInUse(gCurrentPlan, floor);
  for (int i = 0; i < used; ++i) {
    const TextRecord& r = gTexts[gCurrentPlan][floor][i];
    if (IsNorthArrow(TextOf(r))) return &r;
  }
  return nullptr;
}

// The storey whose north arrow a new one must agree with: the ground and first floors pair
// with each other, and the second floor looks at the first, within the plan's own storeys.
int ArrowPartnerFloor(int floor) { return floor == 1 ? 0 : 1; }

// The rules of the north arrow: one per storey, and the same as on the partner storey.
bool NorthArrowAccepted(std::u16string_view arrow) {
  if (NorthArrowOf(gCurrentFloor)) {
    plat::ShowMessage(u"方位は一つのみ入力出来ます。\n\n入力済みの方位を消去して下さい。",
                      kArrowCaption, plat::kMbIconError);
    return false;
  }
  const TextRecord* other = NorthArrowOf(ArrowPartnerFloor(gCurrentFloor));
  if (other && TextOf(*other) != arrow) {
    plat::ShowMessage(u"他階の方位が異なります。\n\n確認して下さい。", kArrowCaption,
                      plat::kMbIconError);
    return false;
  }
  return true;
}

// --- Drawing ---

struct TextBoxPixels {
  int x1, y1, x2, y2;
  int cx, cy;  // centre, halved toward zero
};

TextBoxPixels BoxOf(const TextRecord& r) {
  const plat::Point p1 = GridToPixel(r.x1, r.y1);
  const plat::Point p2 = GridToPixel(r.x2, r.y2);
  return {p1.x, p1.y, p2.x, p2.y, (p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
}

// The dotted box with its diagonals that shows, in the text mode, where a text is anchored;
// a circle for a one-point text.
void DrawGuide(plat::Canvas& canvas, const TextBoxPixels& b) {
  canvas.pen = {kGuideColour, 1, plat::PenStyle::Dot, plat::PenMode::Copy};
  canvas.MoveTo(b.x1, b.y1);
  canvas.LineTo(b.x1, b.y2);
  canvas.LineTo(b.x2, b.y2);
  canvas.LineTo(b.x2, b.y1);
  canvas.LineTo(b.x1, b.y1);
  canvas.MoveTo(b.x1, b.y1);
  canvas.LineTo(b.x2, b.y2);
  canvas.MoveTo(b.x1, b.y2);
  canvas.LineTo(b.x2, b.y1);
  if (b.x1 == b.x2 && b.y1 == b.y2) {
    const int r = plat::TruncToInt(gPixelsPerMetre / 4);
    canvas.Arc(b.x1 - r, b.y1 - r, b.x1 + r, b.y1 + r, b.x1 + r, b.y1, b.x1 + r, b.y1);
  }
}

void SetTextFont(plat::Canvas& canvas, std::u16string_view face, int escapement) {
  plat::LogFont log;
  log.height = 12;
  log.width = 6;
  log.escapement = escapement;
  log.orientation = escapement;
  log.weight = 400;
  log.charSet = 128;
  log.faceName = face;
  canvas.font = {log, 0x000000};
}

int Trunc(double v) { return plat::TruncToInt(v); }

// A circle with a narrow arrow inscribed, pointing at the angle, and 北 just beyond its tip.
void DrawNorthArrow(plat::Canvas& canvas, const TextBoxPixels& b, std::u16string_view text) {
  const double theta = NorthArrowAngle(text) * std::numbers::pi / 180.0;
  const double r = gPixelsPerMetre / 2;
  const double cx = b.cx, cy = b.cy;
  canvas.pen = {0x000000, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
  canvas.Ellipse(Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r));
  const double wing = 160.0 * std::numbers::pi / 180.0;
  const auto rim = [&](double angle) {
    return plat::Point{Trunc(cx - r * std::sin(angle)), Trunc(cy - r * std::cos(angle))};
  };
  const plat::Point tip = rim(theta), left = rim(theta - wing), right = rim(theta + wing);
  canvas.MoveTo(tip.x, tip.y);
  canvas.LineTo(left.x, left.y);
  canvas.LineTo(right.x, right.y);
  canvas.LineTo(tip.x, tip.y);
  SetTextFont(canvas, u"ＭＳ ゴシック", 0);
  const int w = canvas.TextWidth(u"北");
  canvas.TextOut(Trunc(cx - w / 2.0 - 1.4 * r * std::sin(theta)),
                 Trunc(cy - 6 - 1.4 * r * std::cos(theta)), u"北");
}

void DrawText(plat::Canvas& canvas, const TextRecord& r) {
  const TextBoxPixels b = BoxOf(r);
  if (gElementMode == ModeText) DrawGuide(canvas, b);
  // No background: the drawing under a text stays visible.
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  const std::u16string_view text = TextOf(r);
  if (IsNorthArrow(text)) {
    DrawNorthArrow(canvas, b, text);
  } else if (!text.empty() && text.front() == kVerticalMark) {
    SetTextFont(canvas, u"@ＭＳ ゴシック", -900);
    const std::u16string_view upright = text.substr(1);
    const int w = canvas.TextWidth(upright);
    canvas.TextOut(b.cx + 7, b.cy - w / 2, upright);
  } else {
    SetTextFont(canvas, u"ＭＳ ゴシック", 0);
    const int w = canvas.TextWidth(text);
    canvas.TextOut(b.cx - w / 2, b.cy - 5, text);
  }
}

}  // namespace

int NorthArrowAngle(std::u16string_view text) {
  if (IsNorthArrow(text)) text.remove_prefix(1);
  return plat::ParseLeadingInt(text);
}

// A text at the same box is taken off and its string offered for entering again; a new one is
// confirmed in the change dialog first.
int EditTextAt(int x1, int y1, int x2, int y2) {
  int& count = gTextCount[gCurrentPlan][gCurrentFloor];
  auto& texts = gTexts[gCurrentPlan][gCurrentFloor];
  if (const int found = FindText(x1, y1, x2, y2); found >= 0) {
    PushUndo();
    DmojiDlg->name.SetText(TextOf(texts[found]));
    RemoveRecord(texts, count, found);
    InvalidatePlanView();
    return 1;
  }
  if (TextsInUse(gCurrentPlan, gCurrentFloor) >= kMaxTexts) return RefuseFullTable();
  DmojiChangeDlg->name.SetText(DmojiDlg->name.Text());
  if (DmojiChangeDlg->ShowModal() != plat::kMrOk) {
    InvalidatePlanView();
    return 1;
  }
  const std::u16string text = DmojiDlg->name.Text();
  if (IsNorthArrow(text) && !NorthArrowAccepted(text)) {
    InvalidatePlanView();
    return 0;
  }
  TextRecord record{};
  record.x1 = x1;
  record.y1 = y1;
  record.x2 = x2;
  record.y2 = y2;
  plat::CopyTerminated(record.text, kTextLength, text);
  PushUndo();
  AppendRecord(texts, count, record);
  InvalidatePlanView();
  return 1;
}

void DrawTexts(plat::Canvas& canvas) {
  const int used = TextsInUse(gCurrentPlan, gCurrentFloor);
  for (int i = 0; i < used; ++i) DrawText(canvas, gTexts[gCurrentPlan][gCurrentFloor][i]);
}
