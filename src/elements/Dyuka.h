// Tool window of the roof and floor area mode: the settings of the next area.
#pragma once

#include "platform/core/controls.h"

class TDyukaDlg : public plat::Form {
 public:
  TDyukaDlg() : Form("DyukaDlg") {
    SetCaption(u"屋根床等の設定");
    DesignAsToolWindow(475, 94);
  }
};

extern TDyukaDlg* DyukaDlg;

// The type (RoofFloorType) of the next roof or floor area.
extern int gNewRoofFloorType;
