// One rule for a typed number every form refuses: when the user leaves its field, and again when
// the form uses its value (OK, 再計算, 保存, a new element), with the warning icon; the focus goes
// back to the refused field with its whole text selected, the text stays, and nothing is stored.
#include <functional>
#include <string>
#include <variant>

#include "app/axis.h"
#include "app/Dmodule.h"
#include "catalogue/Dkabetsuika.h"
#include "catalogue/catalogue_rows.h"
#include "elements/Dkabe.h"
#include "elements/Dsen.h"
#include "elements/DkabeChange.h"
#include "elements/Dsenoff.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/element_edits.h"
#include "main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "settings/Dshuukei.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

namespace {

// An edit or an editable combo, as the user types into it.
using Field = std::variant<plat::Edit*, plat::ComboBox*>;

plat::Control& ControlOf(Field f) {
  return std::visit([](auto* c) -> plat::Control& { return *c; }, f);
}
void TypeInto(Field f, std::u16string_view text) {
  std::visit([text](auto* c) { c->Type(text); }, f);
}
std::u16string TextOf(Field f) {
  return std::visit([](auto* c) { return c->Text(); }, f);
}
bool AllSelected(Field f) {
  return std::visit([](auto* c) { return c->AllSelected(); }, f);
}

struct FormCase {
  const char* form;
  bool modal;                              // shown modally; else a tool window shown modeless
  std::function<plat::Form&()> window;
  std::function<Field()> field;
  std::u16string bad;                      // the text the user types
  std::u16string refusal;                  // a part of the refusal's message
  std::function<void(plat::Form&)> use;    // what uses the value
  std::function<std::u16string()> stored;  // what the value would be stored in, as text
};

// The control, other than the field, that the user goes on to.
plat::Control* Elsewhere(plat::Form& form, plat::Control& field) {
  std::function<plat::Control*(plat::Control&)> find = [&](plat::Control& c) -> plat::Control* {
    for (plat::Control* child : c.Children()) {
      const bool takesFocus = dynamic_cast<plat::Button*>(child) ||
                              dynamic_cast<plat::Edit*>(child) ||
                              dynamic_cast<plat::ComboBox*>(child) ||
                              dynamic_cast<plat::RadioButton*>(child);
      if (child != &field && takesFocus) return child;
      if (plat::Control* found = find(*child)) return found;
    }
    return nullptr;
  };
  return find(form);
}

std::u16string Text(double v) { return plat::FormatW(u"%.6f", v); }

class RefusalRuleTest : public MainWindowTest {
 protected:
  // Leaving the field refuses at once; so does using it; each time the field has the focus and
  // its text selected, and nothing is stored.
  void Check(const FormCase& c) {
    SCOPED_TRACE(c.form);
    plat::Form& form = c.window();
    std::u16string before;
    const size_t told = dialogs.Messages().size();
    auto script = [&](plat::Form&) {
      before = c.stored();  // as the form shows it
      const Field field = c.field();
      plat::Control& control = ControlOf(field);
      ASSERT_TRUE(control.Enabled());
      TypeInto(field, c.bad);
      EXPECT_EQ(dialogs.Messages().size(), told) << "typing never raises a box";
      // Leaving for another control of the form.
      plat::Control* other = Elsewhere(form, control);
      ASSERT_NE(other, nullptr);
      other->SetFocus();
      dialogs.Message(plat::kIdOk, c.refusal);
      control.Leave();
      ExpectRefused(field, c.bad, told + 1);
      // Using the value.
      other->SetFocus();
      dialogs.Message(plat::kIdOk, c.refusal);
      c.use(form);
      ExpectRefused(field, c.bad, told + 2);
      if (c.modal) {
        EXPECT_EQ(form.ModalResult(), plat::kMrNone) << "the form stays for the retyping";
        form.Close();
      }
    };
    if (c.modal) {
      dialogs.Modal(form.Name(), script);
      form.ShowModal();
    } else {
      form.Show();
      script(form);
    }
    EXPECT_EQ(c.stored(), before) << "nothing stored";
    EXPECT_TRUE(dialogs.Done());
  }

  void ExpectRefused(Field field, std::u16string_view typed, size_t messages) {
    ASSERT_EQ(dialogs.Messages().size(), messages);
    EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    EXPECT_TRUE(ControlOf(field).Focused()) << "the focus is back on the refused field";
    EXPECT_TRUE(AllSelected(field)) << "its text selected for retyping";
    EXPECT_EQ(TextOf(field), typed) << "kept for correction";
  }

  static void Click(plat::Button& b) { b.Click(); }
};

const std::u16string kNoNumber = u"」は数値ではありません。";

TEST_F(RefusalRuleTest, EveryFormRefusesAtLeavingAndAtUseWithTheFocusBackOnTheField) {
  const FormCase cases[] = {
      {"概要", true, []() -> plat::Form& { return *gaiyouDlg; },
       [] { return Field{gaiyouDlg->storeyHeights[0][0]->edit}; }, u"abc",
       u"「階高（現況）：１階階高」の「abc" + kNoNumber,
       [](plat::Form&) { Click(gaiyouDlg->OKBtn); },
       [] { return Text(gStoreyHeights[0][0]); }},
      {"壁量計算", true, []() -> plat::Form& { return *kaberyouDlg; },
       [] { return Field{&kaberyouDlg->AreaEdit(0, 0, 0)}; }, u"x",
       u"「x" + kNoNumber, [](plat::Form&) { Click(kaberyouDlg->OKBtn); },
       [] { return Text(gManualFloorAreas[0][0]); }},
      {"概算", true, []() -> plat::Form& { return *ShuukeiDlg; },
       [] { return Field{&ShuukeiDlg->Esonota1}; }, u"1e99",
       u"「設備工事・リフォーム工事等」の「1e99」は入力できる範囲を超えています。",
       [](plat::Form&) { Click(ShuukeiDlg->Button1); },
       [] { return ShuukeiDlg->Lgkei.Caption(); }},
      {"耐力要素編集 OK", true, []() -> plat::Form& { return *DkabetsuikaDlg; },
       [] {
         return Field{&DkabetsuikaDlg->ElementEdit(ElementTable::Boards, 36,
                                                   ColumnStrength)};
       },
       u"-", u"「-" + kNoNumber, [](plat::Form&) { Click(DkabetsuikaDlg->OKBtn); },
       [] { return Text(gBoardElements[36].baseStrength); }},
      {"耐力要素編集 保存", true, []() -> plat::Form& { return *DkabetsuikaDlg; },
       [] {
         return Field{&DkabetsuikaDlg->ElementEdit(ElementTable::Braces, 9,
                                                   ColumnStiffness)};
       },
       u"99999", u"は入力できる範囲を超えています。",
       [](plat::Form&) { Click(DkabetsuikaDlg->Bsave); },
       [] { return Text(gBraceElementsEdit[9].stiffness); }},
      {"床仕様 床倍率", true, []() -> plat::Form& { return *DkabetsuikaDlg; },
       [] { return Field{&DkabetsuikaDlg->FloorSpecMultiplierEdit(kFirstUserFloorSpecRow)}; },
       u"n", u"床倍率」の「n" + kNoNumber, [](plat::Form&) { Click(DkabetsuikaDlg->OKBtn); },
       [] { return Text(gFloorSpecMultipliers[kFirstUserFloorSpecRow]); }},
      {"壁の変更", true, []() -> plat::Form& { return *DkabeChangeDlg; },
       [] { return Field{&DkabeChangeDlg->Etakasa}; }, u"100",
       u"「壁の高さ」の「100」は入力できる範囲を超えています。",
       [](plat::Form&) { Click(DkabeChangeDlg->OKBtn); },
       [] { return Text(gWallEdit.wallHeight); }},
      {"壁の変更 要素の取得", true, []() -> plat::Form& { return *DkabeChangeDlg; },
       [] { return Field{&DkabeChangeDlg->Eomosa}; }, u"w", u"「壁の重さ」の「w" + kNoNumber,
       [](plat::Form&) { Click(DkabeChangeDlg->Bget); },
       [] { return Text(gNewWall.unitWeight); }},
      {"屋根床等の変更", true, []() -> plat::Form& { return *DyukachangeDlg; },
       [] { return Field{&DyukachangeDlg->area.Ckoubai}; }, u"勾配",
       u"「勾配」の「勾配" + kNoNumber, [](plat::Form&) { Click(DyukachangeDlg->OKBtn); },
       [] { return Text(gRoofFloorEdit.slope); }},
      {"通り芯", true, []() -> plat::Form& { return *axisDlg; },
       [] { return Field{&axisDlg->newnum}; }, u"q", u"「q" + kNoNumber,
       [](plat::Form&) { Click(axisDlg->OKBtn); }, [] { return Text(gAxisNewValue); }},
      {"モジュール", true, []() -> plat::Form& { return *DmoduleDlg; },
       [] { return Field{&DmoduleDlg->Cmodule}; }, u"2", u"モジュール値は'1.820'以下にして下さい。",
       [](plat::Form&) { Click(DmoduleDlg->OKBtn); }, [] { return Text(gModule); }},
      {"オフセット", true, []() -> plat::Form& { return *DsenoffDlg; },
       [] { return Field{&DsenoffDlg->Cox1}; }, u"s", u"Ｘ座標」の「s" + kNoNumber,
       [](plat::Form&) { Click(DsenoffDlg->OKBtn); }, [] { return Text(gNewLineOffsets[0]); }},
      {"壁の設定", false, []() -> plat::Form& { return *DkabeDlg; },
       [] { return Field{&DkabeDlg->Etakasa}; }, u"h", u"「壁の高さ」の「h" + kNoNumber,
       [](plat::Form&) { EditWallSegment(2, 2, 6, 2); },
       [] { return Text(gWallCount[0][0]) + Text(gNewWall.wallHeight); }},
      {"屋根床等の設定", false, []() -> plat::Form& { return *DyukaDlg; },
       [] { return Field{&DyukaDlg->area.Ekaju}; }, u"k", u"「積載荷重」の「k" + kNoNumber,
       [](plat::Form&) { EditRoofFloorRect(2, 2, 6, 6); },
       [] { return Text(gRoofFloorRectCount[0][0]) + Text(gNewRoofFloorLiveLoad); }},
      {"矢切壁の設定", false, []() -> plat::Form& { return *DyagiriDlg; },
       [] { return Field{&DyagiriDlg->Ctakasa}; }, u"t", u"「高さ」の「t" + kNoNumber,
       [](plat::Form&) { EditGable(2, 2, 6, 2); },
       [] { return Text(gGableCount[0][0]) + Text(gNewGableHeight); }},
  };
  for (const FormCase& c : cases) Check(c);
}

}  // namespace
