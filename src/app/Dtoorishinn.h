// Tool window of the grid mode: the sub-mode of the grid edit, the module and the quarter turn of
// the building.
#pragma once

#include "platform/core/controls.h"

class TDtoorishinnDlg : public plat::Form {
 public:
  TDtoorishinnDlg();

  void FormActivate();
  void BikkatsuClick();
  void BkaitenClick();
  // The radio of a sub-mode (GridEditMode).
  plat::RadioButton& ModeRadio(int mode);

  plat::GroupBox GroupBox1{this, "GroupBox1"};  // Ｘ座標
  plat::RadioButton Rxadd{&GroupBox1, "Rxadd"};
  plat::RadioButton Rxchange{&GroupBox1, "Rxchange"};
  plat::GroupBox GroupBox2{this, "GroupBox2"};  // Ｙ座標
  plat::RadioButton Ryadd{&GroupBox2, "Ryadd"};
  plat::RadioButton Rychange{&GroupBox2, "Rychange"};
  plat::RadioButton Rdel{this, "Rdel"};
  plat::Label Label1{this, "Label1"};  // (L)変更・(R)削除
  plat::GroupBox GroupBox3{this, "GroupBox3"};  // モジュール
  plat::Label Lmodule{&GroupBox3, "Lmodule"};
  plat::Button Bikkatsu{&GroupBox3, "Bikkatsu"};
  plat::GroupBox GroupBox4{this, "GroupBox4"};  // 建物回転
  plat::Label Label2{&GroupBox4, "Label2"};     // 90°左回転
  plat::Button Bkaiten{&GroupBox4, "Bkaiten"};

 private:
  void ChooseEditMode(int mode);
  void ShowModule();
};

extern TDtoorishinnDlg* DtoorishinnDlg;
