// Shifts the ends of a free line.
#pragma once

#include "platform/core/controls.h"

class TDsenoffDlg : public plat::Form {
 public:
  TDsenoffDlg() : Form("DsenoffDlg") {
    SetCaption(u"自由線　位置の調整");
    DesignAsDialog(330, 150);
  }
};

extern TDsenoffDlg* DsenoffDlg;
