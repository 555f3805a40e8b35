// Tool window of the foundation mode: the class of the next foundation.
#pragma once

#include "platform/core/controls.h"

class TDkisoDlg : public plat::Form {
 public:
  TDkisoDlg() : Form("DkisoDlg") {
    SetCaption(u"基礎の設定");
    DesignAsToolWindow(198, 55);
  }
};

extern TDkisoDlg* DkisoDlg;

// The class (FoundationType) the next foundation takes.
extern int gNewFoundationType;
