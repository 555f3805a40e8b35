/*
 * Clicking one of the three radios stores its class in gNewFoundationType at once, and each show
 * checks the radio from that variable again.
 */
#include "elements/Dkiso.h"

#include "elements/radio_choice.h"
#include "model/element_records.h"
#include "platform/core/form_layout.h"

TDkisoDlg* DkisoDlg = nullptr;
int gNewFoundationType = FoundationII;

TDkisoDlg::TDkisoDlg() : Form("DkisoDlg") {
  SetCaption(u"基礎の設定");
  DesignAsToolWindow(198, 55);
  Put(GroupBox1, 6, 2, 186, 48, u"基礎仕様");
  Put(Rkiso1, 10, 20, 56, 18, u"基礎Ⅰ");
  Put(Rkiso2, 68, 20, 56, 18, u"基礎Ⅱ");
  Put(Rkiso3, 126, 20, 56, 18, u"基礎Ⅲ");
  Rkiso2.SetChecked(true);
  int type = FoundationI;
  for (plat::RadioButton* radio : {&Rkiso1, &Rkiso2, &Rkiso3}) {
    // `type` is captured by value, so each handler keeps its own class; the loop relies on the
    // classes being consecutive from FoundationI.
    radio->OnClick = [type] { gNewFoundationType = type; };
    ++type;
  }
  OnShow = [this] { FormShow(); };
}

void TDkisoDlg::FormShow() {
  CheckIndex(RadioRow<3>{&Rkiso1, &Rkiso2, &Rkiso3},
             gNewFoundationType == FoundationI || gNewFoundationType == FoundationII
                 ? gNewFoundationType
                 : FoundationIII);
}
