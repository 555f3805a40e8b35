// The deterioration table: the existence and degradation points of the existing state, item by
// item, their totals and the factor; it only shows them.
#pragma once

#include <memory>
#include <vector>

#include "model/deterioration.h"
#include "platform/core/controls.h"

class TDrekkadoDlg : public plat::Form {
 public:
  TDrekkadoDlg();

  // The dialog's paint: the check boxes, totals and factor from the points.
  void FormPaint();

  plat::CheckBox* existence[kDeteriorationItems] = {};
  plat::CheckBox* degradation[kDeteriorationItems] = {};
  plat::Label Lsonzai{this, "Lsonzai"};
  plat::Label Lrekka{this, "Lrekka"};
  plat::Label Lkeisuu{this, "Lkeisuu"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};

 private:
  std::vector<std::unique_ptr<plat::Control>> owned_;
};

extern TDrekkadoDlg* DrekkadoDlg;
