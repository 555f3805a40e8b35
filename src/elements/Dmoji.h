// Tool window of the text mode: the string of the next text, and the clearing of the storey's
// texts.
#pragma once

#include "platform/core/controls.h"

class TDmojiDlg : public plat::Form {
 public:
  TDmojiDlg();

  void BallclearClick();

  plat::Label Label1{this, "Label1"};  // 現在の文字 ＝
  plat::Edit name{this, "name"};
  plat::Button Ballclear{this, "Ballclear"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
};

extern TDmojiDlg* DmojiDlg;
