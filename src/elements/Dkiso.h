// Tool window of the foundation mode: the class of the next foundation.
#pragma once

#include "platform/core/controls.h"

class TDkisoDlg : public plat::Form {
 public:
  TDkisoDlg();

  // Checks the radio of the class the next foundation takes.
  void FormShow();

  plat::GroupBox GroupBox1{this, "GroupBox1"};  // 基礎仕様
  plat::RadioButton Rkiso1{&GroupBox1, "Rkiso1"};
  plat::RadioButton Rkiso2{&GroupBox1, "Rkiso2"};
  plat::RadioButton Rkiso3{&GroupBox1, "Rkiso3"};
};

extern TDkisoDlg* DkisoDlg;

// The class (FoundationType) the next foundation takes.
extern int gNewFoundationType;
