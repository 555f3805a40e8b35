// Editor of the wall element catalogue.
#pragma once

#include "platform/core/controls.h"

class TDkabetsuikaDlg : public plat::Form {
 public:
  TDkabetsuikaDlg() : Form("DkabetsuikaDlg") {
    SetCaption(u"壁耐力要素の編集");
    DesignAsDialog(594, 470);
  }
};

extern TDkabetsuikaDlg* DkabetsuikaDlg;
