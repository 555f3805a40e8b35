// Offers the live load by the kind of room.
#pragma once

#include "elements/load_picker.h"

class TDsekisaiDlg : public TLoadPickerDlg {
 public:
  TDsekisaiDlg();
  plat::Edit& Ekajuu = Evalue;
};

extern TDsekisaiDlg* DsekisaiDlg;

// The live loads of the room kinds, N/m².
extern const double gLiveLoadChoices[kLoadChoices];
