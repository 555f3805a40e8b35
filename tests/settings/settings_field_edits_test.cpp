// Every kind of number field of the settings forms (the outline dialog's law areas, storey
// heights, unit loads and floor areas, the wall-quantity dialog's areas, the cost estimate's
// prices, roof area and other costs), edited as the user edits what it shows: each character
// overtyped and deleted, a digit inserted at each place, a long number pasted over the whole. The
// field holds exactly the text the user made, and the form takes its number or refuses it with
// the one message that names the field and the range it takes. The whole-number fields take
// their bounds and refuse one beyond and one digit wider, whole, with that message.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "outline_dialog_fixture.h"
#include "settings/Dshuukei.h"
#include "settings/kaberyou.h"
#include "support/field_edits.h"
#include "support/scripted_dialogs.h"

namespace {

using testsupport::BoundsOf;
using testsupport::Edited;
using testsupport::EditsOf;
using testsupport::Expected;
using testsupport::Outcome;
using testsupport::Start;
using testsupport::Takes;
using testsupport::ToUtf8;

constexpr Takes kLawArea{0, 99999.999, 3, false,
                         u"0 から 99999.999 までの、小数点以下 3 桁までの数値"};
constexpr Takes kStoreyHeight{0, 99.999, 3, false,
                              u"0 から 99.999 までの、小数点以下 3 桁までの数値"};
constexpr Takes kUnitLoad{0, 9999, 0, true, u"0 から 9999 までの整数（0 を除く）"};
constexpr Takes kFloorArea{0, 9999.999, 3, false,
                           u"0 から 9999.999 までの、小数点以下 3 桁までの数値"};
constexpr Takes kPrice{0, 999999, 0, false, u"0 から 999999 までの整数"};
constexpr Takes kRoofArea{0, 99999.99, 2, false,
                          u"0 から 99999.99 までの、小数点以下 2 桁までの数値"};
constexpr Takes kOtherCost{0, 99999999, 0, false, u"0 から 99999999 までの整数"};

// Areas and heights at the format and to the thousandth the file keeps, one long and one below
// zero that only a file gives: each shows whole and, left alone, is kept. Unit loads, which the
// file keeps whole in five places, short and at the file's limits.
const std::vector<Start> kThousandthsStarts = {
    {2.75, u" 2.750"}, {12.345, u"12.345"}, {123456.789, u"123456.789"}, {-1.5, u"-1.500"}};
const std::vector<Start> kUnitLoadStarts = {{600, u" 600"}, {45, u"  45"}, {-9999, u"-9999"},
                                            {99999, u"99999"}};

class SettingsFieldEdits : public OutlineDialogTest {
 protected:
  // An outline field: the edit, the setting it shows, what a save keeps of a value.
  struct OutlineField {
    std::u16string name;
    OutlineNumber* (*number)(TgaiyouDlg&);
    double* setting;
    const Takes& takes;
    const std::vector<Start>& starts;
    double (*asFiled)(double);
  };

  // One edit of an outline field, from `start`, with `edit`: the text made and what OK does.
  void EditOutline(const OutlineField& f, const Start& start, const Edited& edit) {
    const Outcome expected = Expected(f.name, f.takes, start, edit.typed);
    SCOPED_TRACE(ToUtf8(f.name + u" \"" + start.text + u"\" -> \"" + edit.typed + u"\""));
    *f.setting = start.value;
    dialogs.Modal("gaiyouDlg", [&](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      plat::Edit& e = *f.number(d)->edit;
      ASSERT_EQ(e.Text(), start.text);
      e.Type(edit.typed, edit.caret);
      EXPECT_EQ(e.Text(), edit.typed) << "nothing cut";
      d.OKBtn.Click();
      if (d.ModalResult() == plat::kMrNone) d.CancelBtn.Click();
    });
    if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
    dialog->ShowModal();
    EXPECT_TRUE(dialogs.Done());
    if (!expected.value) {
      EXPECT_EQ(dialogs.Messages().back().text, expected.refusal);
    }
    EXPECT_EQ(*f.setting, expected.value ? f.asFiled(*expected.value) : start.value);
  }

  std::vector<OutlineField> Fields() {
    return {
        {u"基準法上の面積（改修案１）：１ 階床面積",
         [](TgaiyouDlg& d) { return d.lawAreas[1][1]; }, &gLawAreas[1][1], kLawArea,
         kThousandthsStarts, SettingAsFiled},
        {u"階高（改修案２）：１階階高", [](TgaiyouDlg& d) { return d.storeyHeights[2][0]; },
         &gStoreyHeights[2][0], kStoreyHeight, kThousandthsStarts, SettingAsFiled},
        {u"各部位の荷重：外周壁 重い", [](TgaiyouDlg& d) { return d.unitLoads[4][1]; },
         &gUnitLoads[4][1], kUnitLoad, kUnitLoadStarts, UnitLoadAsFiled},
        {u"必要耐力算出用床面積（現況）：１階 領域ｂ",
         [](TgaiyouDlg& d) { return d.floorAreas[0][0][2]; }, &gManualRegionAreas[1][0][0],
         kFloorArea, kThousandthsStarts, SettingAsFiled},
    };
  }

  void SetUp() override {
    OutlineDialogTest::SetUp();
    gRequiredStrengthMethod = 0;  // the unit loads show
    gWallQuantityEnabled = 1;     // and the floor areas
    gManualFloorAreaFlag = 1;
  }
};

TEST_F(SettingsFieldEdits, EveryEditOfWhatAnOutlineFieldShowsGivesTheTextTheUserMade) {
  int cases = 0;
  for (const OutlineField& f : Fields()) {
    for (const Start& start : f.starts) {
      for (const Edited& edit : EditsOf(start.text)) {
        EditOutline(f, start, edit);
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 300);
}

TEST_F(SettingsFieldEdits, TheUnitLoadsTakeTheirBoundsAndRefuseOneBeyondAndOneDigitWider) {
  const OutlineField load = Fields()[2];
  for (const Edited& edit : BoundsOf(load.takes)) EditOutline(load, {600, u" 600"}, edit);
}

// The wall-quantity dialog's areas, entered by hand.
class KaberyouFieldEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
    std::memset(gManualRegionAreas, 0, sizeof gManualRegionAreas);
    gManualFloorAreaFlag = 1;
  }
  void TearDown() override {
    std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
    std::memset(gManualRegionAreas, 0, sizeof gManualRegionAreas);
    gManualFloorAreaFlag = 0;
  }
};

TEST_F(KaberyouFieldEdits, EveryEditOfWhatAnAreaShowsGivesTheTextTheUserMade) {
  struct Area {
    std::u16string name;
    const char* edit;
    double* setting;
  } areas[] = {{u"改修案１ ２階 床面積", "Eyukamen12", &gManualFloorAreas[1][1]},
               {u"改修案２ １階 領域２", "Eyukamen221", &gManualRegionAreas[3][2][0]}};
  for (const Area& a : areas) {
    for (const Start& start : kThousandthsStarts) {
      for (const Edited& edit : EditsOf(start.text)) {
        const Outcome expected = Expected(a.name, kFloorArea, start, edit.typed);
        SCOPED_TRACE(ToUtf8(a.name + u" \"" + start.text + u"\" -> \"" + edit.typed + u"\""));
        *a.setting = start.value;
        TkaberyouDlg dialog;
        testsupport::ScriptedDialogs dialogs;
        dialog.FormShow();
        auto& e = dynamic_cast<plat::Edit&>(*dialog.Find(a.edit));
        ASSERT_EQ(e.Text(), start.text);
        e.Type(edit.typed, edit.caret);
        EXPECT_EQ(e.Text(), edit.typed);
        if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
        dialog.OKBtn.Click();
        EXPECT_TRUE(dialogs.Done());
        EXPECT_EQ(dialog.ModalResult(), expected.value ? plat::kMrOk : plat::kMrNone);
        EXPECT_EQ(*a.setting, expected.value ? SettingAsFiled(*expected.value) : start.value);
      }
    }
  }
}

// The cost estimate: what it takes shows in its total, with no walls changed: the roof's price
// times the roof's area, and the other costs.
class CostFieldEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearElementCounts();
    gCurrentPlan = 1;
  }
  void TearDown() override { gCurrentPlan = 0; }

  struct CostField {
    std::u16string name;
    const char* edit;
    const Takes& takes;
    double (*total)(double);  // the total for a value taken
  };
  static std::vector<CostField> Fields() {
    return {{u"屋根 葺き替えの単価", "Eyane", kPrice, [](double v) { return 0 + 1 * v; }},
            {u"屋根 葺き替えの数量", "Eyanes", kRoofArea, [](double v) { return 0 + v * 25000; }},
            {u"設計費等", "Esonota2", kOtherCost, [](double v) { return 0 + (0 + v); }}};
  }

  // One edit from the text `start` that the field shows, typed first where the form did not put
  // it there.
  void EditCost(const CostField& f, const Start& start, const Start& formStart,
                const Edited& edit) {
    const Outcome expected = Expected(f.name, f.takes, formStart, edit.typed);
    SCOPED_TRACE(ToUtf8(f.name + u" \"" + start.text + u"\" -> \"" + edit.typed + u"\""));
    TShuukeiDlg dialog;
    testsupport::ScriptedDialogs dialogs;
    auto& e = dynamic_cast<plat::Edit&>(*dialog.Find(f.edit));
    if (f.edit == std::string("Eyane")) dynamic_cast<plat::Edit&>(*dialog.Find("Eyanes")).Type(u"1");
    if (start.text != e.Text()) e.Type(start.text);
    dialog.FormPaint();
    const double before = dialog.Total();
    ASSERT_EQ(before, f.total(start.value));
    e.Type(edit.typed, edit.caret);
    EXPECT_EQ(e.Text(), edit.typed);
    if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
    dialog.Button1Click();
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(dialog.Total(), expected.value ? f.total(*expected.value) : before);
  }
};

TEST_F(CostFieldEdits, EveryEditOfWhatACostFieldShowsGivesTheTextTheUserMade) {
  const Start formStarts[] = {{25000, u"25000"}, {0, u"0.0"}, {0, u"0"}};
  const std::vector<Start> starts[] = {
      {{25000, u"25000"}, {318000, u"318000"}},
      {{0, u"0.0"}, {12.34, u"12.34"}, {99999, u"99999"}},
      {{0, u"0"}, {1234567, u"1234567"}},
  };
  const std::vector<CostField> fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    for (const Start& start : starts[i])
      for (const Edited& edit : EditsOf(start.text))
        EditCost(fields[i], start, formStarts[i], edit);
}

TEST_F(CostFieldEdits, TheWholeNumberCostsTakeTheirBoundsAndRefuseOneBeyondAndOneDigitWider) {
  const std::vector<CostField> fields = Fields();
  EditCost(fields[0], {25000, u"25000"}, {25000, u"25000"}, {u"x", 1});  // the message's range
  for (const CostField& f : {fields[0], fields[2]}) {
    const Start start = f.takes.hi > 999999 ? Start{0, u"0"} : Start{25000, u"25000"};
    for (const Edited& edit : BoundsOf(f.takes)) EditCost(f, start, start, edit);
  }
}

}  // namespace
