// Changes the module of the grid and re-spaces its lines.
#pragma once

#include "platform/core/controls.h"

class TDmoduleDlg : public plat::Form {
 public:
  TDmoduleDlg();

  // Refills the field from gModule at each showing, so a cancelled entry does not come back.
  void FormShow();
  void OKBtnClick();

  plat::Label Label1{this, "Label1"};
  plat::ComboBox Cmodule{this, "Cmodule"};
  plat::RadioGroup RadioGroup1{this, "RadioGroup1"};
  // FormShow leaves these three radios alone, so the last rule chosen stays; Rnone is the first.
  plat::RadioButton Rchokusetsu{&RadioGroup1, "Rchokusetsu"};
  plat::RadioButton Rhirei{&RadioGroup1, "Rhirei"};
  plat::RadioButton Rnone{&RadioGroup1, "Rnone"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
};

extern TDmoduleDlg* DmoduleDlg;
