// Chooses the report sections to print and starts the print job.
#pragma once

#include "platform/core/controls.h"

class TDprintDlg : public plat::Form {
 public:
  TDprintDlg() : Form("DprintDlg") { SetCaption(u"印刷"); }
};

extern TDprintDlg* DprintDlg;
