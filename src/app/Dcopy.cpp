#include "app/Dcopy.h"

#include <algorithm>
#include <string_view>

#include "editor/undo_ring.h"
#include "platform/core/form_layout.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/dialogs.h"

TDcopyDlg* DcopyDlg = nullptr;

namespace {

constexpr plat::Color kRed = 0x0000FF;

int CheckedPlan(TDcopyDlg& dialog, plat::RadioButton& (TDcopyDlg::*radio)(int)) {
  for (int plan = 0; plan < kPlans; ++plan)
    if ((dialog.*radio)(plan).Checked()) return plan;
  return 0;
}

// Asks before a deletion of the current storey; a Yes keeps a snapshot and then clears.
void ConfirmAndClear(std::u16string_view question, void (*clear)()) {
  if (plat::ShowMessage(question, u"データ消去の確認", plat::kMbYesNo | plat::kMbIconQuestion) ==
      plat::kIdNo) {
    return;
  }
  PushUndo();
  clear();
  gModified = 1;
}

}  // namespace

TDcopyDlg::TDcopyDlg() : Form("DcopyDlg") {
  FrameDialog(*this, u"データの一括編集（先に診断対象を指示します）", 472, 316);
  Put(Label1, 12, 10, 450, 16, u"データのコピー・入替・一括削除を行います。");
  Put(Label2, 12, 28, 450, 16, u"コピーの場合は、編集先のデータは上書きされます。");
  Put(Label3, 12, 46, 450, 16,
      u"入替の場合は、データが入れ替わります。（取止める場合は再度入替します。）");
  Put(GroupBox3, 12, 70, 100, 92, u"編集先");
  Put(Rd0, 10, 20, 84, 18, u"現況");
  Put(Rd1, 10, 42, 84, 18, u"改修案１");
  Put(Rd2, 10, 64, 84, 18, u"改修案２");
  Put(GroupBox1, 120, 70, 132, 92, u"編集方法");
  Put(Rmc, 10, 28, 116, 18, u"コピー　（ ←  ）");
  Put(Rmp, 10, 56, 116, 18, u"入替　（←→）");
  Put(GroupBox2, 260, 70, 100, 92, u"編集元");
  Put(Rs0, 10, 20, 84, 18, u"現況");
  Put(Rs1, 10, 42, 84, 18, u"改修案１");
  Put(Rs2, 10, 64, 84, 18, u"改修案２");
  Put(GroupBox4, 368, 70, 92, 92, u"対象階");
  Put(Ck3, 12, 20, 70, 18, u"3階");
  Put(Ck2, 12, 42, 70, 18, u"２階");
  Put(Ck1, 12, 64, 70, 18, u"１階");
  for (plat::CheckBox* storey : {&Ck3, &Ck2, &Ck1}) storey->SetChecked(true);
  Put(Label4, 268, 166, 196, 16, u"チェックされた階のみ編集する↑");
  Label4.SetFontColor(kRed);
  Put(CheckBox1, 12, 172, 240, 18, u"階数・重さ・面積も編集する");
  CheckBox1.SetFontColor(kRed);
  CheckBox1.SetChecked(true);
  PutDefaultButton(OKBtn, 276, 196, 88, 26, u"OK");
  PutCancelButton(CancelBtn, 372, 196, 88, 26);
  Put(Bdelete, 12, 240, 120, 26, u"データ削除");
  Bdelete.modalResult = plat::kMrYes;
  Put(Label5, 144, 245, 320, 16, u"編集階のデータを全て削除します。");
  Put(Byousodelete, 12, 276, 120, 26, u"壁耐力要素削除");
  Byousodelete.modalResult = plat::kMrYes;
  Put(Label6, 144, 281, 320, 16, u"編集階の壁耐力要素を全て削除します。");
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Bdelete.OnClick = [this] { BdeleteClick(); };
  Byousodelete.OnClick = [this] { ByousodeleteClick(); };
}

plat::RadioButton& TDcopyDlg::DestinationRadio(int plan) {
  plat::RadioButton* radios[] = {&Rd0, &Rd1, &Rd2};
  return *radios[std::clamp(plan, 0, kPlans - 1)];
}

plat::RadioButton& TDcopyDlg::SourceRadio(int plan) {
  plat::RadioButton* radios[] = {&Rs0, &Rs1, &Rs2};
  return *radios[std::clamp(plan, 0, kPlans - 1)];
}

// The destination is always the current plan; the source is another, the existing state unless
// that is the current plan. The storeys and the settings switch stay as the user left them.
void TDcopyDlg::FormShow() {
  const int current = std::clamp(gCurrentPlan, 0, kPlans - 1);
  for (int plan = 0; plan < kPlans; ++plan) {
    DestinationRadio(plan).SetEnabled(plan == current);
    SourceRadio(plan).SetEnabled(plan != current);
  }
  DestinationRadio(current).SetChecked(true);
  SourceRadio(current == 0 ? 1 : 0).SetChecked(true);
  Rmc.SetChecked(true);
}

void TDcopyDlg::OKBtnClick() {
  const bool copying = Rmc.Checked();
  // An exchange keeps no snapshot: exchanging again takes it back.
  if (copying) PushUndo();
  const int floorMask = (Ck1.Checked() ? 1 : 0) + (Ck2.Checked() ? 2 : 0) + (Ck3.Checked() ? 4 : 0);
  const int dst = CheckedPlan(*this, &TDcopyDlg::DestinationRadio);
  const int src = CheckedPlan(*this, &TDcopyDlg::SourceRadio);
  const int flags = (copying ? 0 : CopySwap) + (CheckBox1.Checked() ? 0 : CopyKeepPlanSettings);
  CopyPlanSlot(src, dst, flags, floorMask);
  // The snapshots held the drawing that has just gone to the other plan: restoring one now would
  // put it back beside itself and, at the next edit, lose the drawing exchanged in.
  if (!copying) ClearUndoRing();
  // The storeys the current plan has now may be fewer than before a copy of its settings.
  if (CheckBox1.Checked()) EnableFloorControls();
  gModified = 1;
}

void TDcopyDlg::BdeleteClick() {
  ConfirmAndClear(u"この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ",
                  ClearCurrentFloor);
}

void TDcopyDlg::ByousodeleteClick() {
  ConfirmAndClear(
      u"この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ",
      ClearWallReinforcement);
}
