// Changes one roof or floor area.
#pragma once

#include "platform/core/controls.h"

class TDyukachangeDlg : public plat::Form {
 public:
  TDyukachangeDlg() : Form("DyukachangeDlg") { SetCaption(u"屋根床等の変更"); }
};

extern TDyukachangeDlg* DyukachangeDlg;
