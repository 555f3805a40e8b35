// The about box: the product information and the two feature switches of the program,
// wall-quantity calculation and verification method.
#pragma once

#include "platform/core/controls.h"

class TAboutBox : public plat::Form {
 public:
  TAboutBox();

  void FormShow();
  void Button1Click();

  plat::Panel Panel1{this, "Panel1"};
  plat::Label ProductName{&Panel1, "ProductName"};
  plat::Label Version{&Panel1, "Version"};
  plat::Label Subtitle{&Panel1, "Subtitle"};
  plat::Label Comments{&Panel1, "Comments"};
  plat::Label Comments2004{&Panel1, "Comments2004"};
  plat::Label Conditions{&Panel1, "Conditions"};
  plat::Button Button1{this, "Button1"};
  plat::CheckBox Ckenshouhou{this, "Ckenshouhou"};
  plat::CheckBox Ckaberyou{this, "Ckaberyou"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Panel Panel2{this, "Panel2"};  // the terms of use
};

extern TAboutBox* AboutBox;
