// Tool window of the column mode: the settings of the next column; and the column edit that the
// plan view's clicks end in.
#pragma once

#include "elements/column_controls.h"
#include "platform/core/controls.h"

class TDhashiraDlg : public plat::Form, public ColumnSettingsControls {
 public:
  TDhashiraDlg();

  RadioRow<3> KindRadios() { return {&Rkuda, &Rtoushi, &Rtoushi2}; }

  plat::GroupBox Gshurui{this, "Gshurui"};  // 柱の種類
  plat::RadioButton Rkuda{&Gshurui, "Rkuda"};
  plat::RadioButton Rtoushi{&Gshurui, "Rtoushi"};
  plat::RadioButton Rtoushi2{&Gshurui, "Rtoushi2"};
};

extern TDhashiraDlg* DhashiraDlg;

// Kind, hardware, corner mode, species, X section and Y section of the last column entered.
extern int gNewColumn[6];
// The deterioration of the last column entered.
extern int gNewColumnDeterioration;
