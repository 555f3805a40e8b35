// Tool window of the gable mode: the settings of the next gable.
#pragma once

#include "platform/core/controls.h"

class TDyagiriDlg : public plat::Form {
 public:
  TDyagiriDlg() : Form("DyagiriDlg") {
    SetCaption(u"矢切壁の設定");
    DesignAsToolWindow(373, 81);
  }
};

extern TDyagiriDlg* DyagiriDlg;
