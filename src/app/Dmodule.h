// Changes the module of the grid.
#pragma once

#include "platform/core/controls.h"

class TDmoduleDlg : public plat::Form {
 public:
  TDmoduleDlg() : Form("DmoduleDlg") { SetCaption(u"モジュールの変更"); }
};

extern TDmoduleDlg* DmoduleDlg;
