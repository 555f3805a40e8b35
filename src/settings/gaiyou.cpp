#include "settings/gaiyou.h"

TgaiyouDlg* gaiyouDlg = nullptr;

TgaiyouDlg::TgaiyouDlg() : Form("gaiyouDlg") {
  SetCaption(u"概要");
  SetClientSize(686, 635);
  centred = true;
  TabSheet1.SetCaption(u"計算");
  const char16_t* const tabs[] = {
      u"基本事項（診断法）", u"建物概要・階数・重さ・面積", u"基礎・床仕様・軟弱な地盤", u"劣化",
      u"計算条件",           u"壁量計算・画面表示"};
  plat::TabSheet* sheets[] = {&TabSheet2, &TabSheet3, &TabSheet4,
                              &TabSheet5, &TabSheet6, &TabSheet7};
  for (int i = 0; i < 6; ++i) sheets[i]->SetCaption(tabs[i]);
}
