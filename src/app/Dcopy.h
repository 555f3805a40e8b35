// Copies, exchanges or clears storeys between plans.
#pragma once

#include "platform/core/controls.h"

class TDcopyDlg : public plat::Form {
 public:
  TDcopyDlg() : Form("DcopyDlg") { SetCaption(u"データの一括編集（先に診断対象を指示します）"); }
};

extern TDcopyDlg* DcopyDlg;
