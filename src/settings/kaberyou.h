// The building-law wall-quantity check of the three plans, one tab per plan.
#pragma once

#include "platform/core/controls.h"

class TkaberyouDlg : public plat::Form {
 public:
  TkaberyouDlg();

  plat::PageControl PageControl1{this, "PageControl1"};
  plat::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  plat::TabSheet TabSheet2{&PageControl1, "TabSheet2"};
  plat::TabSheet TabSheet3{&PageControl1, "TabSheet3"};
};

extern TkaberyouDlg* kaberyouDlg;
