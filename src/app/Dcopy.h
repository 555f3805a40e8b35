// Copies or exchanges storeys between the current plan and another, empties the current storey or
// clears the strength elements of its walls.
#pragma once

#include "platform/core/controls.h"

class TDcopyDlg : public plat::Form {
 public:
  TDcopyDlg();

  void FormShow();
  void OKBtnClick();
  void BdeleteClick();
  void ByousodeleteClick();

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::GroupBox GroupBox3{this, "GroupBox3"};  // 編集先
  plat::RadioButton Rd0{&GroupBox3, "Rd0"};
  plat::RadioButton Rd1{&GroupBox3, "Rd1"};
  plat::RadioButton Rd2{&GroupBox3, "Rd2"};
  plat::GroupBox GroupBox1{this, "GroupBox1"};  // 編集方法
  plat::RadioButton Rmc{&GroupBox1, "Rmc"};
  plat::RadioButton Rmp{&GroupBox1, "Rmp"};
  plat::GroupBox GroupBox2{this, "GroupBox2"};  // 編集元
  plat::RadioButton Rs0{&GroupBox2, "Rs0"};
  plat::RadioButton Rs1{&GroupBox2, "Rs1"};
  plat::RadioButton Rs2{&GroupBox2, "Rs2"};
  plat::GroupBox GroupBox4{this, "GroupBox4"};  // 対象階
  plat::CheckBox Ck3{&GroupBox4, "Ck3"};
  plat::CheckBox Ck2{&GroupBox4, "Ck2"};
  plat::CheckBox Ck1{&GroupBox4, "Ck1"};
  plat::Label Label4{this, "Label4"};
  plat::CheckBox CheckBox1{this, "CheckBox1"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
  plat::Button Bdelete{this, "Bdelete"};
  plat::Label Label5{this, "Label5"};
  plat::Button Byousodelete{this, "Byousodelete"};
  plat::Label Label6{this, "Label6"};

  // The destination and source radios of a plan 0..2.
  plat::RadioButton& DestinationRadio(int plan);
  plat::RadioButton& SourceRadio(int plan);
};

extern TDcopyDlg* DcopyDlg;
