// Tool window of the grid mode: the sub-mode of the grid edit.
#pragma once

#include "platform/core/controls.h"

class TDtoorishinnDlg : public plat::Form {
 public:
  TDtoorishinnDlg() : Form("DtoorishinnDlg") {
    SetCaption(u"通り芯の設定");
    formStyle = plat::FormStyle::StayOnTop;
    borderStyle = plat::BorderStyle::Single;
  }
};

extern TDtoorishinnDlg* DtoorishinnDlg;
