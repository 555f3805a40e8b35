// Changes one column.
#pragma once

#include "platform/core/controls.h"

class ThashiraChangeDlg : public plat::Form {
 public:
  ThashiraChangeDlg() : Form("hashiraChangeDlg") {
    SetCaption(u"柱の変更");
    DesignAsDialog(470, 119);
  }
};

extern ThashiraChangeDlg* hashiraChangeDlg;
