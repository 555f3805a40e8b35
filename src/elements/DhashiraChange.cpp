/*
 * Runs the dialog that changes or deletes one column, exchanging everything with its opener
 * through globals. FormActivate puts gColumnEdit on the controls, and the buttons leave the
 * outcome in gColumnDialogResult, with new values in gColumnEdit after 設定. No column record is
 * written here; acting on the outcome is left to the opener.
 */
#include "elements/DhashiraChange.h"

#include "editor/undo_ring.h"
#include "platform/core/form_layout.h"

ThashiraChangeDlg* hashiraChangeDlg = nullptr;
int gColumnEdit[6] = {};
int gColumnDialogResult = kColumnDialogPlain;

namespace {

// The state of 改修 is remembered for the run; no record or file holds it.
bool gColumnRetrofitChecked = false;

}  // namespace

ThashiraChangeDlg::ThashiraChangeDlg()
    : Form("hashiraChangeDlg"), ColumnSettingsControls(this, u"出隅柱") {
  FrameDialog(*this, u"柱の変更", 470, 119);
  Put(Gkanamono, 4, 2, 76, 88, u"金物仕様");
  Put(Gdesumi, 82, 2, 64, 88, u"出隅柱");
  Put(Gzaishu, 148, 2, 226, 88, u"材種・断面（方法２のみ必要）");
  Put(Ckaishu, 172, 40, 50, 18, u"改修");
  Put(Grekka, 376, 2, 60, 88, u"劣化");
  Put(Label4, 4, 94, 312, 16, u"管柱⇔通し柱の変更は、一旦消去し、再入力して下さい。");
  Put(Lchuui, 4, 104, 312, 14, u"消去すると壁の耐力が無くなります。");
  Lchuui.SetFontColor(0x0000FF);
  Put(Bshoukyo, 322, 92, 42, 24, u"消去");
  Bshoukyo.modalResult = plat::kMrYes;
  PutDefaultButton(OKBtn, 366, 92, 44, 24, u"設定");
  PutCancelButton(CancelBtn, 412, 92, 58, 24);
  OnShow = [this] { FormActivate(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Bshoukyo.OnClick = [this] { BshoukyoClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
  Ckaishu.OnClick = [this] { CkaishuClick(); };
}

void ThashiraChangeDlg::FormActivate() {
  CheckIndex(HardwareRadios(), gColumnEdit[0]);
  CheckIndex(CornerRadios(), gColumnEdit[1]);
  CheckIndex(SpeciesRadios(), gColumnEdit[2]);
  Cxdanmen.SetItemIndex(gColumnEdit[3]);
  Cydanmen.SetItemIndex(gColumnEdit[4]);
  CheckIndex(DeteriorationRadios(), gColumnEdit[5]);
  Ckaishu.SetChecked(gColumnRetrofitChecked);
  // gColumnDialogResult works both ways: it must hold the opening state until this line has read
  // it, and a button then overwrites it with the outcome.
  Lchuui.SetVisible(gColumnDialogResult == kColumnDialogWarned);
}

// A group without a checked radio keeps the column's value.
void ThashiraChangeDlg::OKBtnClick() {
  // The snapshot has to come before the opener acts on the outcome, or undo would bring back the
  // changed column.
  PushUndo();
  gColumnDialogResult = kColumnDialogSet;
  gColumnEdit[0] = CheckedIndex(HardwareRadios(), gColumnEdit[0]);
  gColumnEdit[1] = CheckedIndex(CornerRadios(), gColumnEdit[1]);
  gColumnEdit[2] = CheckedIndex(SpeciesRadios(), gColumnEdit[2]);
  // A negative index means that no row is selected; the column then keeps its section.
  if (Cxdanmen.ItemIndex() >= 0) gColumnEdit[3] = Cxdanmen.ItemIndex();
  if (Cydanmen.ItemIndex() >= 0) gColumnEdit[4] = Cydanmen.ItemIndex();
  gColumnEdit[5] = CheckedIndex(DeteriorationRadios(), gColumnEdit[5]);
  gColumnRetrofitChecked = Ckaishu.Checked();
}

void ThashiraChangeDlg::BshoukyoClick() {
  PushUndo();
  gColumnDialogResult = kColumnDialogDelete;
}

void ThashiraChangeDlg::CancelBtnClick() { gColumnDialogResult = kColumnDialogCancel; }

// Stored at the click itself, so the state is remembered even when the dialog is cancelled.
void ThashiraChangeDlg::CkaishuClick() { gColumnRetrofitChecked = Ckaishu.Checked(); }
