/*
 * Runs the modal dialog that asks for a grid distance and hands the answer back through globals.
 * FormShow picks the texts by gGridEditMode and fills the field from gAxisNewValue; OK replaces
 * that value and sets a non-zero gAxisResult. Cancelling writes neither, so the caller must zero
 * gAxisResult before showing the dialog. The limits set by the cell's width are checked by the
 * caller afterwards.
 */
#include "app/axis.h"

#include <string_view>
#include <vector>

#include "platform/core/form_layout.h"
#include "app/grid_editing.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"

TaxisDlg* axisDlg = nullptr;
double gAxisOldInterval = 0.0;
double gAxisNewValue = 0.0;
int gAxisResult = 0;

namespace {

struct AxisTexts {
  std::u16string_view caption, memo1, memo2, memo3, ok;
};

// Indexed by gGridEditMode, so the rows must keep the order add X, change X, add Y, change Y.
constexpr AxisTexts kAxisTexts[] = {
    {u"Ｘ座標追加", u"追加前の軸間距離　　＝", u"新軸の左側からの距離＝",
     u"マイナス値は右側からの距離↑", u"追加"},
    {u"Ｘ座標変更", u"変更前の軸間距離　　＝", u"変更後の軸間距離　　＝", u"マイナス値は無効",
     u"変更"},
    {u"Ｙ座標追加", u"追加前の軸間距離　　＝", u"新軸の下からの距離　＝",
     u"　マイナス値は上からの距離↑", u"追加"},
    {u"Ｙ座標変更", u"変更前の軸間距離　　＝", u"変更後の軸間距離　　＝", u"マイナス値は無効",
     u"変更"},
};

// Fractions of the module offered in the list: five sixths down to minus five sixths.
constexpr double kProposals[] = {0.83333333,  0.66666666,  0.5,  0.33333333,  0.16666666,
                                 -0.16666666, -0.33333333, -0.5, -0.66666666, -0.83333333};

// What the project file keeps of a grid position: thousandths in eight characters. An empty text,
// like 0, has a message of its own when the distance is used.
constexpr plat::FieldRange kGridPositionField{
    .lo = -9999.999, .hi = 99999.999, .decimals = 3, .takesEmpty = true};

bool Inserting() { return gGridEditMode == GridAddX || gGridEditMode == GridAddY; }

}  // namespace

TaxisDlg::TaxisDlg() : Form("axisDlg") {
  FrameDialog(*this, u"通り芯", 330, 176);
  Put(memo1, 16, 18, 184, 16);
  Put(oldnum, 204, 18, 100, 16);
  Put(memo2, 16, 48, 184, 16);
  Put(newnum, 204, 44, 100, 22);
  Put(memo3, 130, 72, 190, 16);
  memo3.SetFontColor(0x0000FF);
  Put(tourishinset, 16, 100, 130, 18, u"通り芯に設定");
  Put(tosize, 170, 100, 130, 18, u"寸法表示");
  PutDefaultButton(OKBtn, 72, 136, 84, 26, u"追加");
  PutCancelButton(CancelBtn, 174, 136, 84, 26);
  // The field is named as the showing's caption names it.
  plat::RefuseWhenLeftOrUsed(newnum, [this](std::u16string_view text) {
    std::u16string_view name = memo2.Caption();
    while (!name.empty() && (name.back() == u'＝' || name.back() == u'　')) name.remove_suffix(1);
    return plat::TypedNumberCheck(std::u16string(name), kGridPositionField, &shown_.text)(text);
  });
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

void TaxisDlg::FormShow() {
  // GridDeleteOrKind has no row here; it takes the first one, like a value out of range.
  const AxisTexts& texts = kAxisTexts[gGridEditMode >= GridAddX && gGridEditMode <= GridChangeY
                                          ? gGridEditMode
                                          : GridAddX];
  SetCaption(texts.caption);
  memo1.SetCaption(texts.memo1);
  memo2.SetCaption(texts.memo2);
  memo3.SetCaption(texts.memo3);
  OKBtn.SetCaption(texts.ok);
  // The two kind boxes matter only for a new line; after a width change the caller just tests the
  // result for zero.
  tourishinset.SetEnabled(Inserting());
  tosize.SetEnabled(Inserting());
  oldnum.SetCaption(plat::FormatSignificant(gAxisOldInterval, 5));
  std::vector<std::u16string> proposals;
  // With a module of 0.910 the list runs from 0.758 down to -0.758.
  for (double fraction : kProposals) proposals.push_back(plat::FormatW(u"%6.3f", gModule * fraction));
  newnum.SetItems(std::move(proposals));
  shown_ = {gAxisNewValue, plat::FormatSignificant(gAxisNewValue, 5)};
  newnum.SetText(shown_.text);
}

// A refused distance keeps the dialog open.
void TaxisDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  gAxisNewValue = plat::ReadShownNumber(newnum.Text(), kGridPositionField, shown_).value;
  // 通り芯に設定 wins when both boxes are ticked. KindOfAxisResult in grid_editing.cpp turns 1 into
  // GridLineMain and 2 or 3 into kind 1 or 2, so the codes must change together with it.
  if (tourishinset.Checked()) {
    gAxisResult = 1;
  } else {
    gAxisResult = tosize.Checked() ? 3 : 2;
  }
}
