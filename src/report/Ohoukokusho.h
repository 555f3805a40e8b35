// The report preview, one tab per report section.
#pragma once

#include <array>
#include <memory>

#include "model/plan_tables.h"
#include "platform/core/controls.h"

class TOhoukokushoDlg : public plat::Form {
 public:
  TOhoukokushoDlg();

  plat::PageControl PageControl1{this, "PageControl1"};
  // Tabs 0..13: 表紙, 平面図, 基礎, 必要耐力, 壁耐力剛性, 重心, 剛心･偏心率, 柱引抜力,
  // 柱引抜軸組図, 床耐力, 床耐力検定, 上部構造評点, 壁量計算, 検証法表紙.
  std::array<std::unique_ptr<plat::TabSheet>, kReportSections> TabSheets;
};

extern TOhoukokushoDlg* OhoukokushoDlg;
