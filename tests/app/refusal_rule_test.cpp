// One rule for a typed number every form refuses: when the user leaves its field, and again when
// the form uses its value (OK, 再計算, 保存, a new element), with the warning icon; the focus goes
// back to the refused field with its whole text selected, the text stays, and nothing is stored.
#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/axis.h"
#include "app/grid_editing.h"
#include "app/Dmodule.h"
#include "catalogue/Dkabetsuika.h"
#include "catalogue/catalogue_rows.h"
#include "elements/Dkabe.h"
#include "elements/Dsekisai.h"
#include "elements/Dsen.h"
#include "elements/Dtsuika.h"
#include "elements/DkabeChange.h"
#include "elements/Dsenoff.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/element_edits.h"
#include "elements/load_picker.h"
#include "main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "settings/Dshuukei.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"
#include "support/scripted_dialogs.h"

namespace {

// An edit or an editable combo, as the user types into it.
using Field = std::variant<plat::Edit*, plat::ComboBox*>;

plat::Control& ControlOf(Field f) {
  return std::visit([](auto* c) -> plat::Control& { return *c; }, f);
}
void TypeInto(Field f, std::u16string_view text) {
  std::visit([text](auto* c) { c->Type(text); }, f);
}
// A text put whole into the field, as the field keeps it, past the characters typing stops at.
void PutInto(Field f, std::u16string_view text) {
  std::visit([text](auto* c) { c->SetText(text); }, f);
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
    ShowWith(form, c.modal, script);
    EXPECT_EQ(c.stored(), before) << "nothing stored";
    EXPECT_TRUE(dialogs.Done());
  }

  // Shows `form` with the user's `script`: modally, or as the tool window it is.
  void ShowWith(plat::Form& form, bool modal, const std::function<void(plat::Form&)>& script) {
    if (modal) {
      dialogs.Modal(form.Name(), script);
      form.ShowModal();
    } else {
      form.Show();
      script(form);
    }
  }

  void ExpectRefused(Field field, std::u16string_view typed, size_t messages) {
    ASSERT_EQ(dialogs.Messages().size(), messages);
    EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    EXPECT_TRUE(ControlOf(field).Focused()) << "the focus is back on the refused field";
    EXPECT_TRUE(AllSelected(field)) << "its text selected for retyping";
    EXPECT_EQ(TextOf(field), typed) << "kept for correction";
  }
};

const std::u16string kNoNumber = u"」は数値ではありません。";

void Click(plat::Button& b) { b.Click(); }

// A number field of every form, with a text it refuses.
std::vector<FormCase> EveryForm() {
  return {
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
      {"積載荷重の設定", true, []() -> plat::Form& { return *DsekisaiDlg; },
       [] { return Field{&DsekisaiDlg->Ekajuu}; }, u"1000000",
       u"「積載荷重」の「1000000」は入力できる範囲を超えています。",
       [](plat::Form&) { Click(DsekisaiDlg->OKBtn); },
       [] { return DyukaDlg->area.Ekaju.Text() + Text(gNewRoofFloorLiveLoad); }},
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
}

TEST_F(RefusalRuleTest, EveryFormRefusesAtLeavingAndAtUseWithTheFocusBackOnTheField) {
  for (const FormCase& c : EveryForm()) Check(c);
}

// ---- Closing a form without using it ----

// The ways a user closes a form without using what he typed there.
enum class Closing { DropButton, Escape, CloseBox };
const char* const kClosingNames[] = {"キャンセル or 閉じる", "Escape", "the close box"};

class ClosingWithoutUse : public RefusalRuleTest {
 protected:
  // Whether the form offers the way: a button that drops the typing, a cancel button for Escape;
  // every window has its close box.
  static bool Offers(plat::Form& form, Closing way) {
    switch (way) {
      case Closing::DropButton: return plat::FindButton(form, &plat::Button::dropsTyping) != nullptr;
      case Closing::Escape: return plat::FindButton(form, &plat::Button::isCancel) != nullptr;
      case Closing::CloseBox: return true;
    }
    return false;
  }
  static void CloseBy(plat::Form& form, Closing way) {
    switch (way) {
      case Closing::DropButton: plat::FindButton(form, &plat::Button::dropsTyping)->Click(); break;
      case Closing::Escape: form.PressEscape(); break;
      case Closing::CloseBox: form.Close(); break;
    }
  }
  void Run(const FormCase& c, const std::function<void(plat::Form&)>& script) {
    ShowWith(c.window(), c.modal, script);
  }

  // The refused text typed and the form closed: nothing refused, not by the focus-out that
  // follows the click and not when the form shows again with what the document holds, and
  // nothing stored. A load picker keeps what was typed into it for its next opening, where
  // using it refuses it.
  void Check(const FormCase& c, Closing way) {
    const bool keeps = dynamic_cast<TLoadPickerDlg*>(&c.window()) != nullptr;
    SCOPED_TRACE(c.form);
    SCOPED_TRACE(kClosingNames[static_cast<int>(way)]);
    const size_t told = dialogs.Messages().size();
    std::u16string before;
    std::u16string shown;
    Run(c, [&](plat::Form& form) {
      before = c.stored();
      const Field field = c.field();
      shown = TextOf(field);
      ControlOf(field).SetFocus();
      TypeInto(field, c.bad);
      CloseBy(form, way);
    });
    EXPECT_FALSE(c.window().Visible());
    const Field field = c.field();
    ControlOf(field).Leave();
    if (keeps) shown = c.bad;
    EXPECT_EQ(TextOf(field), shown) << "what was typed is dropped, or kept by a picker";
    EXPECT_EQ(c.stored(), before) << "nothing stored";
    Run(c, [&](plat::Form& form) {
      EXPECT_EQ(TextOf(field), shown);
      if (keeps) {
        form.Close();
        return;
      }
      ControlOf(field).Leave();
      // A field the form shows empty (a picker's value) waits for a number.
      if (!shown.empty()) {
        EXPECT_TRUE(plat::ValuesAccepted(form));
      }
      form.Close();
    });
    EXPECT_EQ(dialogs.Messages().size(), told) << "nothing refused";
    EXPECT_TRUE(dialogs.Done());
  }
};

TEST_F(ClosingWithoutUse, EveryFormDropsWhatWasTypedAndRefusesNothing) {
  for (const FormCase& c : EveryForm()) {
    for (const Closing way : {Closing::DropButton, Closing::Escape, Closing::CloseBox}) {
      if (Offers(c.window(), way)) Check(c, way);
    }
  }
}

// The estimate keeps its prices between showings: those of its last 再計算, not those typed since.
TEST_F(ClosingWithoutUse, TheEstimateKeepsThePricesOfItsLastRecalculation) {
  TShuukeiDlg& d = *ShuukeiDlg;
  plat::Edit& price = d.Esonota1;
  dialogs.Modal(d.Name(), [&](plat::Form&) {
    price.Type(u"500");
    d.Button1.Click();
    EXPECT_EQ(d.Lgkei.Caption(), u"       500");
    price.Type(u"600");
    d.BitBtn1.Click();
  });
  d.ShowModal();
  EXPECT_EQ(price.Text(), u"500");
  dialogs.Modal(d.Name(), [&](plat::Form&) {
    EXPECT_EQ(d.Lgkei.Caption(), u"       500");
    d.BitBtn1.Click();
  });
  d.ShowModal();
  EXPECT_TRUE(dialogs.Done());
}

// ---- Every number field, each a row ----

// The numbers a field takes, as its refusal writes them, and the nearest it refuses on either
// side (one unit of its last decimal past each limit); the decimals it keeps (0: a whole-number
// field), past which it refuses a number within the limits, and the characters it takes (0: as
// many as are typed). Empty lo: the range is not pinned here. One whose 0 means nothing names
// what it refuses as 0; one that gives an empty text a meaning says so.
struct TakenRange {
  std::u16string lo, hi, below, above;
  int decimals = 0;
  std::vector<std::u16string> finer = {};  // more within the limits past its decimals
  std::vector<std::u16string> zeros = {};
  std::vector<std::u16string> alsoTaken = {};  // next to those refused within the limits
  bool takesEmpty = false;
  int maxLength = 0;
};
const TakenRange kTwoDecimals5{u"-9.99", u"99.99", u"-10.00", u"100.00", 2};          // "%5.2f"
const TakenRange kListedTwoDecimals6{u"-99.99",  u"999.99", u"-100.00", u"1000.00", 2, {}, {},
                                     {u"0.01"}, true};  // a list with an empty item
// "%5.2f" of a length kept to the millimetre, never below zero: its bounds too.
const TakenRange kMillimetres5{u"0", u"99.999", u"-0.001", u"100.000", 3, {}, {},
                               {u"0.455", u"0.001", u"99.991"}};
// "%6.2f" of a height, never below zero, in a list with an empty item.
const TakenRange kListedHeight6{u"0", u"999.99", u"-0.01", u"1000.00", 2, {}, {},
                                {u"0.01"}, true};
// "%6.3f" of a storey height, never below zero.
const TakenRange kHeight6{u"0", u"99.999", u"-0.001", u"100.000", 3, {}, {}, {u"0.001"}};
const TakenRange kThreeDecimals7{u"-99.999", u"999.999", u"-100.000", u"1000.000", 3};  // "%7.3f"
// A unit load, never below zero nor 0 (what the file would keep as 0), and no fraction.
const TakenRange kUnitLoad{u"0",  u"9999", u"-1", u"10000", 0, {u"0.4", u"0.5", u"1.5"},
                           {u"0", u"000", u"0e3"}, {u"1"}};
// "%5.0f" of a load or weight its file keeps to the thousandth, never below zero (seven
// characters do not write 99999.999), "%6.2f" of a slope likewise, to the thousandth on its
// bounds too.
const TakenRange kThousandthsWhole5{u"0", u"99999", u"-0.001", u"99999.001", 3};
const TakenRange kThousandthsTwoDecimals6{u"-99.999", u"999.999", u"-100.000", u"1000.000", 3,
                                          {}, {}, {u"-99.991", u"999.991"}};
// "%6.0f" of a weight its file keeps to the hundredth, never below zero, in a list with an empty
// item.
const TakenRange kListedHundredthsWhole6{u"0", u"999999", u"-0.01", u"999999.01", 2, {}, {}, {},
                                         true};
const TakenRange kWhole8{u"0", u"99999999", u"-1", u"100000000"};  // "%8.0f" of a cost
// Areas, never negative, to the thousandth the file keeps: in eight and nine places.
const TakenRange kArea8{u"0", u"9999.999", u"-0.001", u"10000.000", 3, {u"39.7495"}};
const TakenRange kArea9{u"0", u"99999.999", u"-0.001", u"100000.000", 3, {u"39.7495"}};
// The roof's area of the estimate, in hundredths, on its bounds too.
const TakenRange kHundredthsArea5{u"0", u"99999.99", u"-0.01", u"100000.00", 2, {}, {},
                                  {u"99999.01"}};
const TakenRange kNotPinned{};
const TakenRange kGridPosition{u"-9999.999", u"99999.999", u"-10000.000", u"100000.000", 3,
                               {}, {}, {}, true};  // an empty text has a message of its own
// What the catalogue's cells take: what their columns' formats show whole, to the decimals the
// file keeps, in as many characters as the longest value the file keeps shows.
TakenRange InCharacters(TakenRange range, int maxLength) {
  range.maxLength = maxLength;
  return range;
}
// A strength, stiffness or multiplier is never below zero.
const TakenRange kCatalogueStrength =
    InCharacters({u"0", u"99.999", u"-0.001", u"100.000", 3, {}, {}, {u"1.234", u"99.991"}}, 9);
const TakenRange kCatalogueStiffness = InCharacters(
    {u"0", u"9999.999", u"-0.001", u"10000.000", 3, {}, {}, {u"12.345", u"9999.991"}}, 9);
const TakenRange kCatalogueMultiplier =
    InCharacters({u"0", u"99.9", u"-0.1", u"100", 1, {u"1.25", u"0.01"}, {}, {u"1.2"}}, 6);
const TakenRange kCatalogueFlag = InCharacters({u"0", u"9", u"-1", u"10"}, 4);
// "%5.2f" of thousandths, which the file keeps in sixteen places.
const TakenRange kCatalogueFloorMultiplier = InCharacters(
    {u"0", u"99.999", u"-0.001", u"100.000", 3, {u".1255"}, {}, {u"0.35", u".01", u"1.235", u"99.991"}},
    12);

struct NumberRow {
  std::u16string name;  // as its refusal names it (the end of it where the range is not pinned)
  Field field;
  TakenRange range;
};

// A form with its number fields, in the state in which every one of them is open to the user.
struct NumberForm {
  const char* form;
  bool modal;
  std::function<plat::Form&()> window;
  std::function<void()> open;  // before it is shown
  std::function<std::vector<NumberRow>()> rows;
};

std::u16string Number(int n) { return plat::FormatW(u"%d", n); }

// Why a field refuses a text.
enum class Why { NoNumber, Beyond, Finer, Empty };

// One decimal past what the field keeps, within its limits: "1.5" in a whole-number field.
std::u16string OneDecimalPast(const TakenRange& r) {
  return r.decimals == 0 ? u"1.5" : u"1." + std::u16string(r.decimals, u'0') + u"1";
}

std::u16string Refusal(const NumberRow& row, std::u16string_view text, Why why) {
  const TakenRange& r = row.range;
  const std::u16string said =
      why == Why::Empty      ? u"」が空欄です。\n"
      : why == Why::NoNumber ? u"」の「" + std::u16string(text) + u"」は数値ではありません。\n"
      : why == Why::Beyond   ? u"」の「" + std::u16string(text) + u"」は入力できる範囲を超えています。\n"
      : r.decimals == 0      ? u"」の「" + std::u16string(text) + u"」は整数ではありません。\n"
                             : u"」の「" + std::u16string(text) + u"」は小数点以下の桁数が多すぎます。\n";
  return u"「" + row.name + said + r.lo + u" から " + r.hi + u" までの" +
         (r.decimals == 0 ? std::u16string(u"整数")
                          : u"、小数点以下 " + Number(r.decimals) + u" 桁までの数値") +
         (r.zeros.empty() ? u"" : u"（0 を除く）") + u"を入力して下さい。";
}

class EveryNumberField : public RefusalRuleTest {
 protected:
  // Each limit is taken to the field's last decimal, leaving the field and using it; a text
  // without a number, the nearest number past each limit, one decimal past what the field keeps
  // (a fraction in a whole-number field), what it would keep as 0 where 0 means nothing and an
  // empty field are refused on both paths with the field, why and what it takes named, the focus
  // back on the field with the text selected. A field takes the characters it is given.
  void CheckRow(const NumberRow& row) {
    SCOPED_TRACE(testsupport::ToUtf8(row.name));
    plat::Control& control = ControlOf(row.field);
    if (!control.Enabled()) control.SetEnabled(true);  // open whatever the element's kind
    const std::u16string shown = TextOf(row.field);
    const TakenRange& r = row.range;
    const bool pinned = !r.lo.empty();
    // A low limit of 0 where 0 means nothing is not taken.
    std::vector<std::u16string> takenTexts = {r.hi};
    if (r.zeros.empty()) takenTexts.push_back(r.lo);
    takenTexts.insert(takenTexts.end(), r.alsoTaken.begin(), r.alsoTaken.end());
    if (r.takesEmpty) takenTexts.push_back(u"");
    for (const std::u16string& taken : takenTexts) {
      if (!pinned) break;
      SCOPED_TRACE(testsupport::ToUtf8(taken));
      const size_t told = dialogs.Messages().size();
      TypeInto(row.field, taken);
      EXPECT_EQ(TextOf(row.field), taken) << "a limit is typed whole";
      control.Leave();
      EXPECT_TRUE(plat::ValuesAccepted(control));
      EXPECT_EQ(dialogs.Messages().size(), told) << "a limit is taken";
    }
    std::vector<std::pair<std::u16string, Why>> refused = {{u"abc", Why::NoNumber}};
    if (pinned) {
      refused.insert(refused.end(), {{r.below, Why::Beyond},
                                     {r.above, Why::Beyond},
                                     {OneDecimalPast(r), Why::Finer}});
      for (const std::u16string& text : r.finer) refused.push_back({text, Why::Finer});
      for (const std::u16string& text : r.zeros) refused.push_back({text, Why::Beyond});
      if (!r.takesEmpty) refused.insert(refused.end(), {{u"", Why::Empty}, {u" ", Why::Empty}});
    }
    for (const auto& [text, why] : refused) {
      SCOPED_TRACE(testsupport::ToUtf8(text));
      const std::u16string expected =
          pinned ? Refusal(row, text, why) : row.name + u"」の「abc」は数値ではありません。";
      const size_t told = dialogs.Messages().size();
      PutInto(row.field, text);
      dialogs.Message(plat::kIdOk, expected);
      control.Leave();
      ExpectRefused(row.field, text, told + 1);
      dialogs.Message(plat::kIdOk, expected);
      EXPECT_FALSE(plat::ValuesAccepted(control));
      ExpectRefused(row.field, text, told + 2);
      if (pinned) {
        EXPECT_EQ(dialogs.Messages().back().text, expected);
      }
    }
    // A whole-number field's limit one digit wider is typed whole, never cut to a number the
    // field takes, and refused.
    for (const std::u16string& limit : {r.lo, r.hi}) {
      if (!pinned || r.decimals != 0 || limit == u"0") continue;
      const std::u16string wider = limit + u"9";
      SCOPED_TRACE(testsupport::ToUtf8(wider));
      const std::u16string expected = Refusal(row, wider, Why::Beyond);
      const size_t told = dialogs.Messages().size();
      TypeInto(row.field, wider);
      EXPECT_EQ(TextOf(row.field), wider) << "typed whole, not cut";
      dialogs.Message(plat::kIdOk, expected);
      control.Leave();
      ExpectRefused(row.field, wider, told + 1);
      EXPECT_EQ(dialogs.Messages().back().text, expected);
    }
    // Typing stops at the field's characters.
    const std::u16string longer = u"1234567890";
    TypeInto(row.field, longer);
    EXPECT_EQ(TextOf(row.field), r.maxLength ? longer.substr(0, r.maxLength) : longer);
    PutInto(row.field, shown);
    if (!shown.empty()) control.Leave();  // a picker's value shows empty till it is chosen
  }

  void CheckForm(const NumberForm& f) {
    SCOPED_TRACE(f.form);
    plat::Form& form = f.window();
    if (f.open) f.open();
    auto script = [&](plat::Form&) {
      for (const NumberRow& row : f.rows()) CheckRow(row);
      if (f.modal) form.Close();
    };
    ShowWith(form, f.modal, script);
    EXPECT_TRUE(dialogs.Done());
  }
};

std::vector<NumberRow> CatalogueRows() {
  TDkabetsuikaDlg& d = *DkabetsuikaDlg;
  std::vector<NumberRow> rows;
  struct Column {
    ElementColumn column;
    const char16_t* header;
    TakenRange range;
  };
  const Column columns[] = {{ColumnStrength, u"耐力", kCatalogueStrength},
                            {ColumnStiffness, u"剛性", kCatalogueStiffness},
                            {ColumnMultiplier, u"壁倍率", kCatalogueMultiplier},
                            {ColumnDiagnosis, u"診断", kCatalogueFlag},
                            {ColumnMounting, u"表示", kCatalogueFlag}};
  struct Table {
    ElementTable table;
    int lastRow;  // the last row the tab shows, by its number
  };
  for (const Table t : {Table{ElementTable::Boards, 45}, Table{ElementTable::Braces, 13},
                        Table{ElementTable::ClayWalls, 6}}) {
    for (int number = 3; number <= t.lastRow; ++number) {  // No.1 and No.2 are never edited
      const std::u16string tab = t.table == ElementTable::Braces      ? u"筋かい"
                                 : t.table == ElementTable::ClayWalls ? u"土塗り壁"
                                 : number <= 15                       ? u"面材１"
                                 : number <= 30                       ? u"面材２"
                                                                      : u"面材３";
      for (const Column& c : columns) {
        if (c.column == ColumnMounting && t.table != ElementTable::Boards) continue;
        rows.push_back({tab + u" No." + Number(number) + u" " + c.header,
                        Field{&d.ElementEdit(t.table, number - 1, c.column)}, c.range});
      }
    }
  }
  for (int r = 17; r <= 21; ++r)
    rows.push_back({u"床仕様 No." + Number(r) + u" 床倍率", Field{&d.FloorSpecMultiplierEdit(r)},
                    kCatalogueFloorMultiplier});
  for (int r = 10; r <= 14; ++r)
    rows.push_back({u"火打ち No." + Number(r) + u" 床倍率", Field{&d.HiuchiMultiplierEdit(r)},
                    kCatalogueFloorMultiplier});
  return rows;
}

// The wall's numbers, in the tool window and in the change dialog alike.
std::vector<NumberRow> WallRows(WallSettingsControls& w) {
  return {{u"袖壁 始点側", Field{&w.Ehidari}, kMillimetres5},
          {u"袖壁 終点側", Field{&w.Emigi}, kMillimetres5},
          {u"壁の高さ", Field{&w.Etakasa}, kMillimetres5},
          {u"筋かい高さ", Field{&w.Esujitakasa}, kMillimetres5},
          {u"土壁の塗られている高さ", Field{&w.Etsuchitakasa}, kMillimetres5},
          {u"左上面材の面材高さ", Field{&w.Elutakasa}, kMillimetres5},
          {u"右下面材の面材高さ", Field{&w.Erdtakasa}, kMillimetres5},
          {u"壁の重さ", Field{&w.Eomosa}, kThousandthsWhole5}};
}

std::vector<NumberRow> RoofFloorRows(RoofFloorControls& a) {
  return {{u"積載荷重", Field{&a.Ekaju}, kThousandthsWhole5},
          {u"追加荷重", Field{&a.Etsuika}, kThousandthsWhole5},
          {u"重さ（固定荷重）", Field{&a.Eomosa}, kThousandthsWhole5},
          {u"勾配", Field{&a.Ckoubai}, kThousandthsTwoDecimals6}};
}

std::vector<NumberRow> OutlineRows() {
  TgaiyouDlg& d = *gaiyouDlg;
  std::vector<NumberRow> rows;
  const char16_t* plans[] = {u"現況", u"改修案１", u"改修案２"};
  const char16_t* storeys[] = {u"１階", u"２階", u"３階"};
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      rows.push_back({u"階高（" + std::u16string(plans[plan]) + u"）：" + storeys[floor] + u"階高",
                      Field{d.storeyHeights[plan][floor]->edit}, kHeight6});
    }
    // The areas' ranges are those of what their fields show.
    const char16_t* lawAreas[] = {u"建 築 面 積", u"１ 階床面積", u"２ 階床面積", u"３ 階床面積",
                                  u"延べ床面積"};
    for (int row = 0; row < 5; ++row) {
      rows.push_back({u"基準法上の面積（" + std::u16string(plans[plan]) + u"）：" + lawAreas[row],
                      Field{d.lawAreas[row][plan]->edit}, kArea9});
    }
    const char16_t* columns[] = {u"床面積", u"領域ａ", u"領域ｂ", u"領域１", u"領域２"};
    for (int floor = 0; floor < kFloors; ++floor) {
      for (int c = 0; c < 5; ++c) {
        rows.push_back({u"必要耐力算出用床面積（" + std::u16string(plans[plan]) + u"）：" +
                            storeys[floor] + u" " + columns[c],
                        Field{d.floorAreas[plan][floor][c]->edit}, kArea8});
      }
    }
  }
  const char16_t* parts[] = {u"床", u"ﾊﾞﾙｺﾆｰ床", u"屋根", u"軒庇", u"外周壁", u"間仕切壁"};
  const char16_t* weights[] = {u"軽い", u"重い", u"非重"};
  for (int part = 0; part < 6; ++part) {
    for (int w = 0; w < (part < 4 ? 3 : 2); ++w) {  // very heavy walls are not offered
      rows.push_back({u"各部位の荷重：" + std::u16string(parts[part]) + u" " + weights[w],
                      Field{d.unitLoads[part][w]->edit}, kUnitLoad});
    }
  }
  return rows;
}

TEST_F(EveryNumberField, RefusesNoNumberAndTheNumbersPastItsLimitsAndTakesTheLimits) {
  const NumberForm forms[] = {
      {"耐力要素編集", true, []() -> plat::Form& { return *DkabetsuikaDlg; },
       [] {
         // The predefined rows opened to the user.
         for (plat::CheckBox* box :
              {&DkabetsuikaDlg->Cmc, &DkabetsuikaDlg->Csc, &DkabetsuikaDlg->Ctc})
           box->SetChecked(true);
       },
       CatalogueRows},
      {"壁の設定", false, []() -> plat::Form& { return *DkabeDlg; },
       [] { DkabeDlg->Rto.SetChecked(true); }, [] { return WallRows(*DkabeDlg); }},
      {"壁の変更", true, []() -> plat::Form& { return *DkabeChangeDlg; }, {},
       [] { return WallRows(*DkabeChangeDlg); }},
      {"屋根床等の設定", false, []() -> plat::Form& { return *DyukaDlg; },
       [] { DyukaDlg->area.Romosa0.SetChecked(true); },
       [] { return RoofFloorRows(DyukaDlg->area); }},
      {"屋根床等の変更", true, []() -> plat::Form& { return *DyukachangeDlg; }, {},
       [] { return RoofFloorRows(DyukachangeDlg->area); }},
      {"矢切壁の設定", false, []() -> plat::Form& { return *DyagiriDlg; }, {},
       [] {
         TDyagiriDlg& d = *DyagiriDlg;
         return std::vector<NumberRow>{{u"矢切壁の重さ", Field{&d.Comosa}, kListedHundredthsWhole6},
                                       {u"勾配", Field{&d.Ckoubai}, kListedTwoDecimals6},
                                       {u"高さ", Field{&d.Ctakasa}, kListedHeight6}};
       }},
      {"オフセット", true, []() -> plat::Form& { return *DsenoffDlg; }, {},
       [] {
         TDsenoffDlg& d = *DsenoffDlg;
         return std::vector<NumberRow>{
             {u"１点目オフセット Ｘ座標", Field{&d.Cox1}, kThreeDecimals7},
             {u"１点目オフセット Ｙ座標", Field{&d.Coy1}, kThreeDecimals7},
             {u"２点目オフセット Ｘ座標", Field{&d.Cox2}, kThreeDecimals7},
             {u"２点目オフセット Ｙ座標", Field{&d.Coy2}, kThreeDecimals7}};
       }},
      {"積載荷重の設定", true, []() -> plat::Form& { return *DsekisaiDlg; }, {},
       [] {
         return std::vector<NumberRow>{{u"積載荷重", Field{&DsekisaiDlg->Ekajuu}, kThousandthsWhole5}};
       }},
      {"追加荷重の設定", true, []() -> plat::Form& { return *DtsuikaDlg; }, {},
       [] {
         return std::vector<NumberRow>{{u"追加荷重", Field{&DtsuikaDlg->Etsuika}, kThousandthsWhole5}};
       }},
      {"通り芯", true, []() -> plat::Form& { return *axisDlg; }, [] { gGridEditMode = GridAddX; },
       [] {
         return std::vector<NumberRow>{
             {u"新軸の左側からの距離", Field{&axisDlg->newnum}, kGridPosition}};
       }},
      {"壁量計算", true, []() -> plat::Form& { return *kaberyouDlg; }, {},
       [] {
         std::vector<NumberRow> rows;
         const char16_t* plans[] = {u"現況", u"改修案１", u"改修案２"};
         const char16_t* storeys[] = {u"１階", u"２階", u"３階"};
         const char16_t* columns[] = {u"床面積", u"領域ａ", u"領域ｂ", u"領域１", u"領域２"};
         for (int plan = 0; plan < kPlans; ++plan)
           for (int s = 0; s < kFloors; ++s)
             for (int c = 0; c < 5; ++c)
               rows.push_back({std::u16string(plans[plan]) + u" " + storeys[s] + u" " + columns[c],
                               Field{&kaberyouDlg->AreaEdit(c, plan, s)}, kArea8});
         return rows;
       }},
      {"概要", true, []() -> plat::Form& { return *gaiyouDlg; },
       [] {
         for (int p = 0; p < kPlans; ++p) gTopFloor[p] = 2;  // every storey's fields open
       },
       OutlineRows},
      // The amounts' ranges are those of what their fields show.
      {"概算", true, []() -> plat::Form& { return *ShuukeiDlg; }, {},
       [] {
         TShuukeiDlg& d = *ShuukeiDlg;
         std::vector<NumberRow> rows = {
             {u"屋根 葺き替えの数量", Field{&d.Eyanes}, kHundredthsArea5},
             {u"設備工事・リフォーム工事等", Field{&d.Esonota1}, kWhole8},
             {u"設計費等", Field{&d.Esonota2}, kWhole8}};
         // The prices' names and ranges are pinned with the fields that keep what they show.
         for (int row = 0; row < TShuukeiDlg::kPricedRows; ++row)
           rows.push_back({u"の単価", Field{&d.PriceEdit(row)}, kNotPinned});
         return rows;
       }},
  };
  const int topFloors[] = {gTopFloor[0], gTopFloor[1], gTopFloor[2]};
  for (const NumberForm& f : forms) CheckForm(f);
  std::copy(std::begin(topFloors), std::end(topFloors), gTopFloor);
}

}  // namespace
