/*
 * Drives a stay-on-top tool window that picks what an edit of the grid does. Five radios share one
 * global, gGridEditMode, which a radio click writes and showing or activating the window reads
 * back. One button opens DmoduleDlg modally and another turns the building and repaints the main
 * form's sheet, so both forms must exist before those buttons are used.
 */
#include "app/Dtoorishinn.h"

#include "app/Dmodule.h"
#include "editor/grid_renumbering.h"
#include "platform/core/form_layout.h"
#include "app/grid_editing.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "platform/core/format.h"

TDtoorishinnDlg* DtoorishinnDlg = nullptr;

TDtoorishinnDlg::TDtoorishinnDlg() : Form("DtoorishinnDlg") {
  SetCaption(u"通り芯の設定");
  formStyle = plat::FormStyle::StayOnTop;
  borderStyle = plat::BorderStyle::Single;
  SetClientSize(196, 232);
  Put(GroupBox1, 8, 6, 88, 66, u"Ｘ座標");
  Put(Rxadd, 10, 20, 70, 18, u"追加");
  Put(Rxchange, 10, 42, 70, 18, u"変更");
  Put(GroupBox2, 100, 6, 88, 66, u"Ｙ座標");
  Put(Ryadd, 10, 20, 70, 18, u"追加");
  Put(Rychange, 10, 42, 70, 18, u"変更");
  Put(Rdel, 16, 78, 172, 18, u"削除・通り芯変更");
  Put(Label1, 34, 98, 150, 16, u"(L)変更・(R)削除");
  Label1.SetFontColor(0x0000FF);
  Put(GroupBox3, 8, 120, 180, 50, u"モジュール");
  Put(Lmodule, 14, 24, 70, 16);
  Put(Bikkatsu, 100, 18, 70, 24, u"変更");
  Put(GroupBox4, 8, 176, 180, 50, u"建物回転");
  Put(Label2, 14, 24, 80, 16, u"90°左回転");
  Put(Bkaiten, 100, 18, 70, 24, u"実行");
  // Counts through the modes as consecutive integers, in the order of the array in ModeRadio; a
  // new mode needs its place in both.
  for (int mode = GridAddX; mode <= GridDeleteOrKind; ++mode)
    ModeRadio(mode).OnClick = [this, mode] { ChooseEditMode(mode); };
  // Shown without taking the focus, the window shows its state as it would on activation.
  OnShow = [this] { FormActivate(); };
  OnActivate = [this] { FormActivate(); };
  Bikkatsu.OnClick = [this] { BikkatsuClick(); };
  Bkaiten.OnClick = [this] { BkaitenClick(); };
}

plat::RadioButton& TDtoorishinnDlg::ModeRadio(int mode) {
  plat::RadioButton* radios[] = {&Rxadd, &Rxchange, &Ryadd, &Rychange, &Rdel};
  // A mode out of range gives the X-add radio instead of an index past the array.
  return *radios[mode >= GridAddX && mode <= GridDeleteOrKind ? mode : GridAddX];
}

// The radios sit in different groups, so each one unchecks the others itself.
void TDtoorishinnDlg::ChooseEditMode(int mode) {
  gGridEditMode = mode;
  for (int other = GridAddX; other <= GridDeleteOrKind; ++other)
    if (other != mode) ModeRadio(other).SetChecked(false);
}

void TDtoorishinnDlg::ShowModule() { Lmodule.SetCaption(plat::FormatW(u"%5.3f", gModule)); }

void TDtoorishinnDlg::FormActivate() {
  ShowModule();
  ModeRadio(gGridEditMode).SetChecked(true);
}

void TDtoorishinnDlg::BikkatsuClick() {
  DmoduleDlg->ShowModal();
  // ShowModal returns once the dialog is closed, so the label picks up a module that OK has just
  // set.
  ShowModule();
}

// Turns at once, without a question: four turns give the drawing back.
void TDtoorishinnDlg::BkaitenClick() {
  RotateBuilding();
  gModified = 1;
  mokuzaikiForm->Sheet.Invalidate();
}
