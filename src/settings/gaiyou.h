// The outline and diagnosis-settings dialog. Its callers choose the pages it opens on.
#pragma once

#include "platform/core/controls.h"

class TgaiyouDlg : public plat::Form {
 public:
  TgaiyouDlg();

  plat::PageControl PageControl1{this, "PageControl1"};
  plat::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  // Tabs 0..5: 基本事項（診断法）, 建物概要・階数・重さ・面積, 基礎・床仕様・軟弱な地盤, 劣化,
  // 計算条件, 壁量計算・画面表示.
  plat::PageControl PageControl2{&TabSheet1, "PageControl2"};
  plat::TabSheet TabSheet2{&PageControl2, "TabSheet2"};
  plat::TabSheet TabSheet3{&PageControl2, "TabSheet3"};
  plat::TabSheet TabSheet4{&PageControl2, "TabSheet4"};
  plat::TabSheet TabSheet5{&PageControl2, "TabSheet5"};
  plat::TabSheet TabSheet6{&PageControl2, "TabSheet6"};
  plat::TabSheet TabSheet7{&PageControl2, "TabSheet7"};
};

extern TgaiyouDlg* gaiyouDlg;
