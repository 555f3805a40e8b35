// The deterioration table.
#pragma once

#include "platform/core/controls.h"

class TDrekkadoDlg : public plat::Form {
 public:
  TDrekkadoDlg() : Form("DrekkadoDlg") {
    SetCaption(u"劣化度の確認");
    DesignAsDialog(640, 560);
  }
};

extern TDrekkadoDlg* DrekkadoDlg;
