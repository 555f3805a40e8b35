// Tool window of the wall mode: the settings of the next wall.
#pragma once

#include "platform/core/controls.h"

class TDkabeDlg : public plat::Form {
 public:
  TDkabeDlg() : Form("DkabeDlg") {
    SetCaption(u"壁の設定");
    DesignAsToolWindow(689, 151);
  }
};

extern TDkabeDlg* DkabeDlg;
