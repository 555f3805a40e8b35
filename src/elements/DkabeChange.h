// Changes one wall: its settings with their base strength and stiffness, removal, bringing it to
// the front, and copying settings to and from the wall tool window.
#pragma once

#include "elements/wall_controls.h"
#include "model/element_records.h"
#include "platform/core/controls.h"

class TDkabeChangeDlg : public plat::Form, public WallSettingsControls {
 public:
  TDkabeChangeDlg();

  void FormShow();
  void FormPaint();
  void OKBtnClick();
  void BshoukyoClick();
  void Button3Click();
  void CancelBtnClick();
  void BgetClick();
  void BputClick();

  RadioRow<3> NoticeRadios() { return {&RadioButton1, &RadioButton2, &RadioButton3}; }

  plat::Label Label21{this, "Label21"};  // 基準耐力
  plat::Label Ltairyoku{this, "Ltairyoku"};
  plat::Label Label22{this, "Label22"};  // 基準剛性
  plat::Label Lgousei{this, "Lgousei"};
  plat::GroupBox Gchuui{this, "Gchuui"};  // 改修時の注意
  plat::Label Lchuui1{&Gchuui, "Lchuui1"};
  plat::Label Lchuui2{&Gchuui, "Lchuui2"};
  plat::Label Lchuui3{&Gchuui, "Lchuui3"};
  plat::Label Lchuui4{&Gchuui, "Lchuui4"};
  plat::GroupBox GroupBox2{this, "GroupBox2"};  // 改修案入力時の両端柱
  plat::RadioButton RadioButton1{&GroupBox2, "RadioButton1"};
  plat::RadioButton RadioButton2{&GroupBox2, "RadioButton2"};
  plat::RadioButton RadioButton3{&GroupBox2, "RadioButton3"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button Bshoukyo{this, "Bshoukyo"};
  plat::Button Button3{this, "Button3"};  // 手前に表示
  plat::Button Bget{this, "Bget"};
  plat::Button Bput{this, "Bput"};
  plat::Button CancelBtn{this, "CancelBtn"};
};

extern TDkabeChangeDlg* DkabeChangeDlg;

// The outcomes in gWallDialogResult.
enum WallDialogResult : int {
  kWallDialogOk = 0,  // also a close by the window frame
  kWallDialogCancel = 1,  // キャンセル or 要素の取得
  kWallDialogDelete = 100,
  kWallDialogToFront = 200,
};

// The wall being changed (every field but the ends), its index in the current storey, the
// outcome, and whether OK stored new settings into the wall.
extern WallRecord gWallEdit;
extern int gWallDialogIndex;
extern int gWallDialogResult;
extern int gWallChangeStored;
