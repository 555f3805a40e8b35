// Changes one roof or floor area.
#pragma once

#include "platform/core/controls.h"

class TDyukachangeDlg : public plat::Form {
 public:
  TDyukachangeDlg() : Form("DyukachangeDlg") {
    SetCaption(u"屋根床等の変更");
    DesignAsDialog(557, 96);
  }
};

extern TDyukachangeDlg* DyukachangeDlg;
