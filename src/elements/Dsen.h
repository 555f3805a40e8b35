// Tool window of the free-line mode: style, colour and offsets of the next line.
#pragma once

#include "platform/core/controls.h"

class TDsenDlg : public plat::Form {
 public:
  TDsenDlg();

  void FormShow();
  void CshuruiChange();
  void BcolorClick();
  void CsenoffClick();

  plat::Label Label1{this, "Label1"};  // 線の種類
  plat::ComboBox Cshurui{this, "Cshurui"};
  plat::Panel sencolor{this, "sencolor"};
  plat::Button Bcolor{this, "Bcolor"};
  plat::CheckBox Csenoff{this, "Csenoff"};
};

extern TDsenDlg* DsenDlg;

// Style (LineStyle) and colour (0x00BBGGRR) of the next free line.
extern int gNewLineStyle;
extern int gNewLineColor;
// 1: the offset dialog asks for the offsets of each line added.
extern int gFreeLineOffsetOn;
// Offsets of the next line's ends in metres: X1, Y1, X2, Y2, Y downwards as on the plan.
extern double gNewLineOffsets[4];
