// Tool window of the column mode: the settings of the next column.
#pragma once

#include "platform/core/controls.h"

class TDhashiraDlg : public plat::Form {
 public:
  TDhashiraDlg() : Form("DhashiraDlg") {
    SetCaption(u"柱の設定");
    DesignAsToolWindow(477, 100);
    Rkuda.SetCaption(u"管柱");
  }
  plat::RadioButton Rkuda{this, "Rkuda"};
};

extern TDhashiraDlg* DhashiraDlg;

// Kind, hardware, corner mode, species, X section and Y section of the next column.
extern int gNewColumn[6];
