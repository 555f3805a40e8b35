// Asks for the distance of a grid line.
#pragma once

#include "platform/core/controls.h"

class TaxisDlg : public plat::Form {
 public:
  TaxisDlg() : Form("axisDlg") { SetCaption(u"通り芯"); }
};

extern TaxisDlg* axisDlg;
