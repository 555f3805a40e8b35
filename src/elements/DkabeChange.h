// Changes one wall.
#pragma once

#include "platform/core/controls.h"

class TDkabeChangeDlg : public plat::Form {
 public:
  TDkabeChangeDlg() : Form("DkabeChangeDlg") {
    SetCaption(u"壁の変更");
    DesignAsDialog(689, 215);
  }
};

extern TDkabeChangeDlg* DkabeChangeDlg;
