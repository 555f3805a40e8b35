// Offers the additional load by the kind of room.
#pragma once

#include "platform/core/controls.h"

class TDtsuikaDlg : public plat::Form {
 public:
  TDtsuikaDlg() : Form("DtsuikaDlg") {
    SetCaption(u"追加荷重の設定");
    DesignAsDialog(264, 143);
  }
};

extern TDtsuikaDlg* DtsuikaDlg;
