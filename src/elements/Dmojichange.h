// Confirms the string of a new text, with a list of the usual room names and north arrows.
#pragma once

#include "platform/core/controls.h"

class TDmojiChangeDlg : public plat::Form {
 public:
  TDmojiChangeDlg();

  void OKBtnClick();

  plat::Label Label1{this, "Label1"};  // 入力文字 ＝
  plat::ComboBox name{this, "name"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
};

extern TDmojiChangeDlg* DmojiChangeDlg;
