// Tool window of the roof and floor diaphragm mode (屋根床仕様).
#pragma once

#include "platform/core/controls.h"

class TDyukashiyouDlg : public plat::Form {
 public:
  TDyukashiyouDlg() : Form("DyukashiyouDlg") {
    SetCaption(u"屋根床仕様の設定");
    DesignAsToolWindow(570, 88);
  }
};

extern TDyukashiyouDlg* DyukashiyouDlg;

// Floor diaphragm row and horizontal-brace row of the next diaphragm area.
extern int gNewFloorSpec;
extern int gNewHorizontalBrace;
