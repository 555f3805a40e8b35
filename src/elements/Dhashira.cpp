/*
 * Lays out the tool window for the next column and defines the starting values of its settings.
 * The groups shared with the change dialog come from ColumnSettingsControls and are only placed
 * here.
 */
#include "elements/Dhashira.h"

#include <utility>

#include "platform/core/form_layout.h"
#include "model/element_records.h"

TDhashiraDlg* DhashiraDlg = nullptr;
int gNewColumn[6] = {ColumnPost, HardwareUnder3kN, CornerAuto, SpeciesSugi, 0, 0};
int gNewColumnDeterioration = DeteriorationNone;

TDhashiraDlg::TDhashiraDlg() : Form("DhashiraDlg"), ColumnSettingsControls(this, u"出隅判定") {
  SetCaption(u"柱の設定");
  DesignAsToolWindow(477, 100);
  Put(Gshurui, 4, 2, 92, 94, u"柱の種類");
  Gshurui.SetHint(u"柱の種類を選びます。");
  // The three radios come out at tops of 18, 40 and 62.
  int top = 18;
  for (auto [radio, caption] : {std::pair{&Rkuda, u"管柱"}, std::pair{&Rtoushi, u"通し柱(1-2)"},
                                std::pair{&Rtoushi2, u"通し柱(2-3)"}}) {
    Put(*radio, 8, top, 80, 18, caption);
    top += 22;
  }
  Rkuda.SetChecked(true);
  Put(Gkanamono, 98, 2, 76, 94, u"金物仕様");
  Gkanamono.SetHint(u"金物仕様を指定します。");
  Put(Gdesumi, 176, 2, 64, 94, u"出隅判定");
  Gdesumi.SetHint(u"出隅柱の判定を指示します。");
  Put(Gzaishu, 242, 2, 172, 94, u"材種・断面（方法２のみ必要）");
  Put(Grekka, 416, 2, 58, 94, u"劣化");
}
