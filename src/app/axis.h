// Asks for the distance of a grid line: where a new line goes in its cell, or the new width of a
// cell, with the kind a new line takes.
#pragma once

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

class TaxisDlg : public plat::Form {
 public:
  TaxisDlg();

  void FormShow();
  void OKBtnClick();

  plat::Label memo1{this, "memo1"};
  plat::Label oldnum{this, "oldnum"};
  plat::Label memo2{this, "memo2"};
  plat::ComboBox newnum{this, "newnum"};
  plat::Label memo3{this, "memo3"};
  plat::CheckBox tourishinset{this, "tourishinset"};
  plat::CheckBox tosize{this, "tosize"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};

 private:
  // The proposal as shown, which OK takes as it is (half a module of 0.955 is 0.4775, finer than
  // a typed distance may be).
  plat::ShownNumber shown_;
};

extern TaxisDlg* axisDlg;

// The width of the clicked cell (m), the value proposed and then entered (m), and how the dialog
// closed: 0 cancelled, 1 通り芯に設定 ticked, 3 寸法表示 ticked without it, 2 neither.
extern double gAxisOldInterval;
extern double gAxisNewValue;
extern int gAxisResult;
