// Offers the additional load by the kind of room.
#pragma once

#include "elements/load_picker.h"

class TDtsuikaDlg : public TLoadPickerDlg {
 public:
  TDtsuikaDlg();
  plat::Edit& Etsuika = Evalue;
};

extern TDtsuikaDlg* DtsuikaDlg;

// The additional loads of the room kinds, N/m².
extern const double gAddedLoadChoices[kLoadChoices];
