// Tool window of the free-line mode: style and colour of the next line.
#pragma once

#include "platform/core/controls.h"

class TDsenDlg : public plat::Form {
 public:
  TDsenDlg() : Form("DsenDlg") {
    SetCaption(u"自由線の設定");
    DesignAsToolWindow(330, 95);
  }
};

extern TDsenDlg* DsenDlg;

// Style (LineStyle) and colour (0x00BBGGRR) of the next free line.
extern int gNewLineStyle;
extern int gNewLineColor;
