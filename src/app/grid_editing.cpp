#include "app/grid_editing.h"

#include <string_view>

#include "app/axis.h"
#include "editor/grid_renumbering.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "platform/core/dialogs.h"

namespace {

constexpr std::u16string_view kCheckCaption = u"入力値確認";
constexpr std::u16string_view kTooBig =
    u"入力値が大きすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
constexpr std::u16string_view kTooSmall =
    u"入力値が小さすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
// A cell wider than this is questioned, a line nearer than this to its neighbour too.
constexpr double kLargestCell = 4.0;
constexpr double kSmallestCell = 0.1;
// A distance typed as the width shown for the cell is that width, whatever the last bits of the
// positions it was computed from.
constexpr double kSameDistance = 1e-9;
// How far the drawing's centre may lie from the grid's before the move is offered (m).
constexpr double kOffCentre = 2.0;

void Notify(std::u16string_view text, std::u16string_view caption = kCheckCaption) {
  plat::ShowMessage(text, caption, plat::kMbOk | plat::kMbIconInformation);
}

bool WantsToCorrect(std::u16string_view question) {
  return plat::ShowMessage(question, kCheckCaption,
                           plat::kMbYesNo | plat::kMbIconInformation) == plat::kIdYes;
}

// Takes the entered distance through the checks of its sub-mode; a negative insertion distance
// counts from the other line of the cell. False when the entry is refused or to be corrected.
bool AcceptDistance(bool inserting, double oldWidth, double& v) {
  if (v == 0) {
    Notify(u"入力値（＝０ or 空白）は無効です。");
    return false;
  }
  if (v < 0 && inserting) v = oldWidth + v;
  if (v > kLargestCell && !inserting && WantsToCorrect(kTooBig)) return false;
  if (inserting && !(v < oldWidth - kSameDistance)) {
    Notify(u"軸間距離より大きい入力値は無効です。");
    return false;
  }
  if (inserting && v > oldWidth - kSmallestCell && WantsToCorrect(kTooBig)) return false;
  if (v < 0 && !inserting) {
    Notify(u"マイナス値は入力出来ません。");
    return false;
  }
  return !(v < kSmallestCell && WantsToCorrect(kTooSmall));
}

int KindOfAxisResult(int result) { return result == 1 ? GridLineMain : result - 1; }

int EditGridCell(GridAxis axis, int cell, bool inserting) {
  // A click on a line, or beside the grid, has no cell.
  if (cell < 1 || cell > kLastGridLine) return 0;
  // Every line above the new one moves up an index: an element on the last line would leave
  // the grid.
  if (inserting && IsGridLineUsed(axis, kLastGridLine)) {
    Notify(u"最後の通り芯にデータが在るため、通り芯を追加出来ません。", u"データ確認");
    return 0;
  }
  const GridLines lines = LinesOf(axis);
  gAxisOldInterval = lines.position[cell] - lines.position[cell - 1];
  gAxisNewValue = inserting ? gModule / 2 : gModule;
  axisDlg->ShowModal();
  if (gAxisResult == 0) return 0;
  double v = gAxisNewValue;
  if (!AcceptDistance(inserting, gAxisOldInterval, v)) return 0;
  if (!inserting) {
    ResizeGridCell(axis, cell, v);
  } else {
    // X distances count from the left-hand line, Y distances from the lower one on the screen.
    const double position =
        axis == GridAxis::X ? lines.position[cell - 1] + v : lines.position[cell] - v;
    InsertGridLine(axis, cell, position, KindOfAxisResult(gAxisResult));
  }
  return 1;
}

bool DeleteUnusedLine(GridAxis axis, int line) {
  if (line < 0 || line >= kGridLines) return true;
  if (DeleteGridLine(axis, line)) return true;
  plat::ShowMessage(u"データの在る軸は消去出来ません。", u"データ確認", plat::kMbIconQuestion);
  return false;
}

double CentreOf(const double (&lines)[kGridLines], int low, int high) {
  return (lines[ClampGridIndex(high)] + lines[ClampGridIndex(low)]) / 2;
}

// The scroll box shows the middle of the sheet.
void CentreView() {
  TmokuzaikiForm& form = *mokuzaikiForm;
  form.Gamen.SetVertPosition((form.Sheet.Height() - form.Gamen.Height()) / 2);
  form.Gamen.SetHorzPosition((form.Sheet.Width() - form.Gamen.Width()) / 2);
  gSheetScrollY = form.Gamen.VertPosition();
  gSheetScrollX = form.Gamen.HorzPosition();
}

}  // namespace

int EditGridLine(int p, int q) {
  gAxisResult = 0;
  switch (gGridEditMode) {
    case GridAddX: return EditGridCell(GridAxis::X, p, true);
    case GridChangeX: return EditGridCell(GridAxis::X, p, false);
    case GridAddY: return EditGridCell(GridAxis::Y, q, true);
    case GridChangeY: return EditGridCell(GridAxis::Y, q, false);
    case GridDeleteOrKind:
      // Near an intersection both lines go; a refused X line keeps the Y line too.
      return DeleteUnusedLine(GridAxis::X, p) && DeleteUnusedLine(GridAxis::Y, q) ? 1 : 0;
    default: return 1;
  }
}

void OfferRecentreData() {
  CentreView();
  const int* e = gAllExtents;
  const double a = CentreOf(gGridX, e[kExtentMinX], e[kExtentMaxX]);
  const double b = CentreOf(gGridY, e[kExtentMinY], e[kExtentMaxY]);
  const double c = CentreOf(gGridX, 0, kLastGridLine);
  const double d = CentreOf(gGridY, 0, kLastGridLine);
  if (c - kOffCentre < a && a < c + kOffCentre && d - kOffCentre < b && b < d + kOffCentre) return;
  mokuzaikiForm->Sheet.Invalidate();
  if (plat::ShowMessage(u"データ位置が偏っています。中央付近に移動しますか？\n\n移動する --- はい"
                        u"\n\nそのまま続ける --- いいえ\n\n注）'はい'で表示位置がずれる場合は、"
                        u"\n\n   読み直して'いいえ'を押して下さい。",
                        u"データ位置の問い合わせ",
                        plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdNo) {
    return;
  }
  const int shiftX = RecentringShift(GridAxis::X, c - a);
  const int shiftY = RecentringShift(GridAxis::Y, d - b);
  // Every kind counts here, the texts and lines outside the extents too.
  if (!ShiftKeepsElementsOnGrid(shiftX, shiftY)) {
    plat::ShowMessage(
        u"データの範囲が大き過ぎて位置の移動が出来ません。\n\n移動しないで続けます。",
        u"データ移動不可", plat::kMbIconError);
    return;
  }
  ShiftGridAndElements(shiftX, shiftY);
  gModified = 1;
}
