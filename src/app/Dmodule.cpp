#include "app/Dmodule.h"

#include "editor/grid_renumbering.h"
#include "platform/core/form_layout.h"
#include "app/mokuzaiki2012MAIN.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "platform/core/dialogs.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"

TDmoduleDlg* DmoduleDlg = nullptr;

namespace {

constexpr double kSmallestModule = 0.6;
constexpr double kLargestModule = 1.82;
// The module is kept in thousandths. Its range has messages of its own, which come first, and an
// empty text is below it.
constexpr plat::FieldRange kModuleField{
    .lo = plat::kAnyNumber.lo, .hi = plat::kAnyNumber.hi, .decimals = 3, .takesEmpty = true};

// The refusal of a module that is no number, or finer than thousandths, with the range it takes.
plat::FieldRefusal TypedModuleRefusal(std::u16string_view text, plat::TypedReading reading) {
  return plat::FieldRefusal{
      plat::TypedNumberRefusal(u"モジュール", text, reading,
                               {kSmallestModule, kLargestModule, kModuleField.decimals}),
      std::u16string(plat::kTypedNumberCaption)};
}

// A number out of the module's range has messages of its own; a text that is no number, or one
// within the range finer than the module is kept, is told the range.
std::optional<plat::FieldRefusal> ModuleRefusal(std::u16string_view text) {
  plat::FieldRange anyDecimals = kModuleField;
  anyDecimals.decimals = plat::kEveryDecimal;
  const plat::TypedNumber typed = plat::ReadTypedNumber(text, anyDecimals);
  if (typed.Refused()) return TypedModuleRefusal(text, typed.reading);
  if (typed.value < kSmallestModule)
    return plat::FieldRefusal{u"モジュール値は'0.600'以上にして下さい。", u"入力値確認"};
  if (typed.value > kLargestModule)
    return plat::FieldRefusal{u"モジュール値は'1.820'以下にして下さい。", u"入力値確認"};
  if (const plat::TypedNumber kept = plat::ReadTypedNumber(text, kModuleField); kept.Refused())
    return TypedModuleRefusal(text, kept.reading);
  return std::nullopt;
}

}  // namespace

TDmoduleDlg::TDmoduleDlg() : Form("DmoduleDlg") {
  FrameDialog(*this, u"モジュールの変更", 380, 236);
  Put(Label1, 16, 18, 110, 16, u"モジュール寸法＝");
  Put(Cmodule, 130, 14, 90, 22);
  Cmodule.SetItems({u"0.909", u"0.910", u"0.955", u"0.985", u"1.000", u"1.220"});
  Put(RadioGroup1, 12, 46, 356, 92, u"通り芯間隔変更の指示（モジュール寸法以外の間隔）");
  Put(Rchokusetsu, 12, 20, 330, 18, u"モジュール寸法に変更");
  Put(Rhirei, 12, 42, 330, 18, u"新旧モジュールの寸法比に比例して変更");
  Put(Rnone, 12, 64, 330, 18, u"変更しない");
  Rnone.SetChecked(true);
  Put(Label2, 16, 144, 350, 16, u"間隔がモジュールと同じ場合は変更されます。");
  Put(Label3, 16, 164, 350, 16, u"注）モジュール寸法を変更すると、画面表示位置が移動します。");
  Label3.SetFontColor(0x0000FF);
  PutDefaultButton(OKBtn, 90, 196, 90, 26, u"OK");
  PutCancelButton(CancelBtn, 200, 196, 90, 26);
  plat::RefuseWhenLeftOrUsed(Cmodule, ModuleRefusal);
  OnShow = [this] { FormShow(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

void TDmoduleDlg::FormShow() { Cmodule.SetText(plat::FormatW(u"%5.3f", gModule)); }

// A refused module keeps the dialog open and changes nothing.
void TDmoduleDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  const double module = plat::ReadTypedNumber(Cmodule.Text(), kModuleField).value;
  ModuleRespacing rule = ModuleRespacing::ModuleCells;
  if (Rchokusetsu.Checked()) rule = ModuleRespacing::EveryCell;
  if (Rhirei.Checked()) rule = ModuleRespacing::Proportional;
  RespaceGrid(module, rule);
  gModified = 1;
  mokuzaikiForm->Sheet.Invalidate();
}
