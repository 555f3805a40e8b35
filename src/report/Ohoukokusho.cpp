#include "report/Ohoukokusho.h"

#include <string>

TOhoukokushoDlg* OhoukokushoDlg = nullptr;

TOhoukokushoDlg::TOhoukokushoDlg() : Form("OhoukokushoDlg") {
  SetCaption(u"報告書");
  const char16_t* const captions[kReportSections] = {
      u"表紙",       u"平面図",       u"基礎",     u"必要耐力",     u"壁耐力剛性",
      u"重心",       u"剛心･偏心率",  u"柱引抜力", u"柱引抜軸組図", u"床耐力",
      u"床耐力検定", u"上部構造評点", u"壁量計算", u"検証法表紙"};
  for (int i = 0; i < kReportSections; ++i) {
    TabSheets[i] =
        std::make_unique<plat::TabSheet>(&PageControl1, "TabSheet" + std::to_string(i + 1));
    TabSheets[i]->SetCaption(captions[i]);
  }
}
