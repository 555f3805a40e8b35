// Offers the live load by the kind of room.
#pragma once

#include "platform/core/controls.h"

class TDsekisaiDlg : public plat::Form {
 public:
  TDsekisaiDlg() : Form("DsekisaiDlg") {
    SetCaption(u"積載荷重の設定");
    DesignAsDialog(264, 143);
  }
};

extern TDsekisaiDlg* DsekisaiDlg;
