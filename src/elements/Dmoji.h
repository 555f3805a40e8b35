// Tool window of the text mode: the settings of the next text.
#pragma once

#include "platform/core/controls.h"

class TDmojiDlg : public plat::Form {
 public:
  TDmojiDlg() : Form("DmojiDlg") {
    SetCaption(u"文字の入力");
    DesignAsToolWindow(420, 110);
  }
};

extern TDmojiDlg* DmojiDlg;
