// Tool window of the roof and floor specification mode.
#pragma once

#include "platform/core/controls.h"

class TDyukashiyouDlg : public plat::Form {
 public:
  TDyukashiyouDlg() : Form("DyukashiyouDlg") {
    SetCaption(u"屋根床仕様の設定");
    formStyle = plat::FormStyle::StayOnTop;
    borderStyle = plat::BorderStyle::Single;
  }
};

extern TDyukashiyouDlg* DyukashiyouDlg;

// Floor specification row and horizontal-brace row of the next specification area.
extern int gNewFloorSpec;
extern int gNewHorizontalBrace;
