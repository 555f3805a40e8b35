#include "elements/Dsenoff.h"

#include "elements/Dsen.h"
#include "elements/typed_number.h"
#include "platform/core/form_layout.h"

TDsenoffDlg* DsenoffDlg = nullptr;

namespace {

// Shown upwards for Y: the dialog's value of offset `which` is its stored value, negated for Y.
double ShownSign(int which) { return which % 2 == 1 ? -1.0 : 1.0; }

// An offset shows "%7.3f" and takes what that shows whole.
const plat::NumberField kOffsetField{7, 3, kSevenCharacterField};

}  // namespace

TDsenoffDlg::TDsenoffDlg() : Form("DsenoffDlg") {
  FrameDialog(*this, u"自由線　位置の調整", 360, 196);
  plat::GroupBox* groups[] = {&GroupBox1, &GroupBox2};
  plat::Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
  const std::u16string_view captions[] = {u"１点目オフセット", u"２点目オフセット"};
  for (int end = 0; end < 2; ++end) {
    Put(*groups[end], 8 + end * 176, 8, 168, 84, captions[end]);
    for (int axis = 0; axis < 2; ++axis) {
      const int which = end * 2 + axis;
      Put(*labels[which], 10, 24 + axis * 28, 64, 16, axis == 0 ? u"Ｘ座標 ：" : u"Ｙ座標 ：");
      plat::ComboBox& combo = OffsetCombo(which);
      Put(combo, 76, 20 + axis * 28, 80, 22);
      combo.SetItems({u"0.754", u"0.607", u"0.455", u"0.303", u"0.156", u"0", u"-0.156",
                      u"-0.303", u"-0.455", u"-0.607", u"-0.754"});
      combo.dropDownCount = 11;
      // Taken as typed: キャンセル does not take a value back.
      plat::TakeTypedNumbers(combo, std::u16string(captions[end]) + u" " + (axis == 0 ? u"Ｘ座標" : u"Ｙ座標"),
                             kOffsetField,
                             [which](double v) { gNewLineOffsets[which] = ShownSign(which) * v; },
                             shown_[which]);
    }
  }
  Put(Label5, 12, 100, 336, 16, u"オフセット値を忘れないように！（編集時に必要）");
  Label5.SetFontColor(0x0000FF);
  Put(Coffflag, 12, 124, 200, 20, u"オフセット値を残す。");
  PutDefaultButton(OKBtn, 80, 158, 90, 26, u"OK");
  PutCancelButton(CancelBtn, 190, 158, 90, 26);
  OnShow = [this] { FormShow(); };
  // The offsets are used at OK: one its field refuses keeps the dialog open.
  OKBtn.OnClick = [this] {
    if (!plat::ValuesAccepted(*this)) SetModalResult(plat::kMrNone);
  };
}

plat::ComboBox& TDsenoffDlg::OffsetCombo(int which) {
  plat::ComboBox* combos[] = {&Cox1, &Coy1, &Cox2, &Coy2};
  return *combos[which];
}

void TDsenoffDlg::FormShow() {
  // Adding 0 turns a negated 0 into 0, which shows without a sign.
  for (int which = 0; which < 4; ++which) {
    shown_[which] =
        plat::ShowNumber(ShownSign(which) * gNewLineOffsets[which] + 0.0, kOffsetField);
    OffsetCombo(which).SetText(shown_[which].text);
  }
}
