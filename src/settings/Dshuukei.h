// The retrofit cost estimate.
#pragma once

#include "platform/core/controls.h"

class TShuukeiDlg : public plat::Form {
 public:
  TShuukeiDlg() : Form("ShuukeiDlg") {
    SetCaption(u"改修集計");
    DesignAsDialog(456, 535);
  }
};

extern TShuukeiDlg* ShuukeiDlg;
