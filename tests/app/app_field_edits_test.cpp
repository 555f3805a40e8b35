// Every edit of one character of what the main window's number fields show (the axis dialog's
// distance, the module, the scale) gives exactly the text the user made, and OK (or leaving the
// scale) takes its number or refuses it in words.
#include <optional>
#include <string>
#include <vector>

#include "app/Dmodule.h"
#include "app/axis.h"
#include "app/grid_editing.h"
#include "editor/plan_coords.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "support/field_edits.h"

namespace {

using testsupport::DecimalsOf;
using testsupport::Edited;
using testsupport::EditsOf;
using testsupport::Expected;
using testsupport::LeadingNumber;
using testsupport::Outcome;
using testsupport::Takes;
using testsupport::ToUtf8;

// A grid position as its file keeps it, thousandths in eight characters; an empty text is 0.
constexpr Takes kGridPosition{-9999.999, 99999.999, 3, false,
                              u"-9999.999 から 99999.999 までの、小数点以下 3 桁までの数値"};

bool Blank(const std::u16string& text) {
  return text.find_first_not_of(u' ') == std::u16string::npos;
}

// The module: its bounds have messages of their own, told before its decimals; empty is below.
Outcome ModuleOutcome(const std::u16string& made) {
  const std::u16string range = u"0.6 から 1.82 までの、小数点以下 3 桁までの数値を入力して下さい。";
  if (testsupport::CommaMisplaced(made)) {
    return {std::nullopt, u"「モジュール」の「" + made + u"」" +
                              std::u16string(testsupport::kMisplacedComma) + range};
  }
  const std::optional<double> n = LeadingNumber(made);
  if (!Blank(made) && !n)
    return {std::nullopt, u"「モジュール」の「" + made + u"」は数値ではありません。\n" + range};
  const double v = n.value_or(0);
  if (v < 0.6) return {std::nullopt, u"モジュール値は'0.600'以上にして下さい。"};
  if (v > 1.82) return {std::nullopt, u"モジュール値は'1.820'以下にして下さい。"};
  if (DecimalsOf(made) > 3) {
    return {std::nullopt,
            u"「モジュール」の「" + made + u"」は小数点以下の桁数が多すぎます。\n" + range};
  }
  return {v, u""};
}

class AppFieldEdits : public MainWindowTest {
 protected:
  void TearDown() override {
    gModule = 0.910;
    ResetGrid();
    MainWindowTest::TearDown();
  }

  // Shows `dialog` (named `name`), makes the edit `e` in its field `field`, which showed `shown`,
  // and presses OK: the dialog stays open after a refusal, which says `expected.refusal`.
  template <class Dialog, class Field>
  void EditThroughOk(Dialog* dialog, const char* name, Field Dialog::*field,
                     const std::u16string& shown, const Edited& e, const Outcome& expected) {
    dialogs.Modal(name, [&](plat::Form& f) {
      auto& form = static_cast<Dialog&>(f);
      EXPECT_EQ((form.*field).Text(), shown);
      (form.*field).Type(e.typed, e.caret);
      EXPECT_EQ((form.*field).Text(), e.typed);
      form.OKBtn.Click();
      EXPECT_EQ(form.ModalResult() == plat::kMrNone, !expected.value) << "open after a refusal";
      if (form.ModalResult() == plat::kMrNone) form.CancelBtn.Click();
    });
    if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
    dialog->ShowModal();
    EXPECT_TRUE(dialogs.Done());
  }
};

// The distance the axis dialog proposes (half the module to insert, the cell to change), each
// edit of it, and the proposal left alone, which OK takes as shown.
TEST_F(AppFieldEdits, EveryEditOfTheAxisDialogsDistanceGivesTheTextTheUserMade) {
  const struct {
    int mode;
    std::u16string name;
    testsupport::Start start;
  } starts[] = {
      {GridAddX, u"新軸の左側からの距離", {0.455, u"0.455"}},
      {GridAddX, u"新軸の左側からの距離", {0.4775, u"0.4775"}},  // half a module of 0.955
      {GridChangeY, u"変更後の軸間距離", {0.91, u"0.91"}},
      {GridChangeY, u"変更後の軸間距離", {12.345, u"12.345"}},
  };
  for (const auto& s : starts) {
    std::vector<Edited> edits = EditsOf(s.start.text);
    edits.push_back({s.start.text, s.start.text.size()});  // left alone
    for (const Edited& e : edits) {
      const Outcome expected = Blank(e.typed)
                                   ? Outcome{0.0, u""}
                                   : Expected(s.name, kGridPosition, s.start, e.typed);
      SCOPED_TRACE(ToUtf8(s.name + u" \"" + s.start.text + u"\" -> \"" + e.typed + u"\""));
      gGridEditMode = s.mode;
      gAxisNewValue = s.start.value;
      EditThroughOk(axisDlg, "axisDlg", &TaxisDlg::newnum, s.start.text, e, expected);
      if (expected.value) {
        EXPECT_EQ(gAxisNewValue, *expected.value);
      }
    }
  }
}

// The module shows "%5.3f": each edit of it and the module left alone, through OK.
TEST_F(AppFieldEdits, EveryEditOfTheModuleGivesTheTextTheUserMade) {
  using testsupport::Start;
  const Start starts[] = {{0.910, u"0.910"}, {1.225, u"1.225"}, {0.605, u"0.605"}};
  for (const Start& start : starts) {
    std::vector<Edited> edits = EditsOf(start.text);
    edits.push_back({start.text, start.text.size()});
    for (const Edited& e : edits) {
      const Outcome expected = e.typed == start.text ? Outcome{start.value, u""}
                                                      : ModuleOutcome(e.typed);
      SCOPED_TRACE(ToUtf8(u"\"" + start.text + u"\" -> \"" + e.typed + u"\""));
      gModule = start.value;
      EditThroughOk(DmoduleDlg, "DmoduleDlg", &TDmoduleDlg::Cmodule, start.text, e, expected);
      EXPECT_EQ(gModule, expected.value.value_or(start.value));
    }
  }
}

// The scale combo: a scale of 30..200 takes effect as it is typed; leaving the combo refuses any
// other text with the one message, and the scale in force before it shows again (a cleared combo
// just shows it).
TEST_F(AppFieldEdits, EveryEditOfTheScaleGivesTheTextTheUserMade) {
  constexpr Takes kScale{30, 200, 0, false, u"30 から 200 までの整数"};
  plat::ComboBox& combo = mokuzaikiForm->SCALE;
  const testsupport::Start starts[] = {{75, u"75"}, {150, u"150"}, {200, u"200"}};
  for (const auto& start : starts) {
    for (const Edited& e : EditsOf(start.text)) {
      const Outcome expected = Blank(e.typed) ? Outcome{std::nullopt, u""}
                                              : Expected(u"表示サイズ", kScale, start, e.typed);
      SCOPED_TRACE(ToUtf8(u"\"" + start.text + u"\" -> \"" + e.typed + u"\""));
      combo.Type(start.text);
      combo.Leave();
      ASSERT_EQ(gScaleDenominator, start.value);
      combo.Type(e.typed, e.caret);
      EXPECT_EQ(combo.Text(), e.typed);
      EXPECT_EQ(gScaleDenominator, expected.value.value_or(start.value)) << "taken as typed";
      if (!expected.refusal.empty()) dialogs.Message(plat::kIdOk, expected.refusal);
      combo.Leave();
      EXPECT_TRUE(dialogs.Done());
      EXPECT_EQ(gScaleDenominator, expected.value.value_or(start.value));
      EXPECT_EQ(combo.Text(), expected.value ? e.typed : start.text);
    }
  }
}

}  // namespace
