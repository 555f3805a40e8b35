// Changes one text of the plan.
#pragma once

#include "platform/core/controls.h"

class TDmojiChangeDlg : public plat::Form {
 public:
  TDmojiChangeDlg() : Form("DmojiChangeDlg") {
    SetCaption(u"文字の変更");
    DesignAsDialog(360, 120);
  }
};

extern TDmojiChangeDlg* DmojiChangeDlg;
