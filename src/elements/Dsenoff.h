// Shifts the ends of the next free line off their grid points. The dialog shows a Y offset
// positive upwards; the line keeps it positive downwards, as the plan runs.
#pragma once

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

class TDsenoffDlg : public plat::Form {
 public:
  TDsenoffDlg();

  void FormShow();
  // Stores the value of combo 0..3 (Cox1, Coy1, Cox2, Coy2) into gNewLineOffsets.
  // The combos Cox1, Coy1, Cox2, Coy2.
  plat::ComboBox& OffsetCombo(int which);

  plat::GroupBox GroupBox1{this, "GroupBox1"};  // １点目オフセット
  plat::Label Label1{&GroupBox1, "Label1"};
  plat::ComboBox Cox1{&GroupBox1, "Cox1"};
  plat::Label Label2{&GroupBox1, "Label2"};
  plat::ComboBox Coy1{&GroupBox1, "Coy1"};
  plat::GroupBox GroupBox2{this, "GroupBox2"};  // ２点目オフセット
  plat::Label Label3{&GroupBox2, "Label3"};
  plat::ComboBox Cox2{&GroupBox2, "Cox2"};
  plat::Label Label4{&GroupBox2, "Label4"};
  plat::ComboBox Coy2{&GroupBox2, "Coy2"};
  plat::Label Label5{this, "Label5"};
  plat::CheckBox Coffflag{this, "Coffflag"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};

 private:
  // What showing put into each combo: the offset it stands for while the user leaves it alone.
  plat::ShownNumber shown_[4];
};

extern TDsenoffDlg* DsenoffDlg;
