/*
 * Fills the global deterioration point arrays, opens the table dialog modally and checks its
 * captions and boxes while it is open. Each test sets the arrays first and then hands its
 * expectations to Show, which queues them as a script, runs the dialog and closes it with OK. The
 * arrays are global state, so the fixture copies them before a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/deterioration.h"
#include "settings/Drekkado.h"
#include "support/scripted_dialogs.h"

namespace {

class DeteriorationTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(std::begin(gDeteriorationExistPoints), std::end(gDeteriorationExistPoints), exist_);
    std::copy(std::begin(gDeteriorationDegradePoints), std::end(gDeteriorationDegradePoints),
              degrade_);
  }
  void TearDown() override {
    std::copy(std::begin(exist_), std::end(exist_), gDeteriorationExistPoints);
    std::copy(std::begin(degrade_), std::end(degrade_), gDeteriorationDegradePoints);
  }

  // Shows the table and checks it while open; OK closes it.
  void Show(std::function<void(TDrekkadoDlg&)> check) {
    // The script has to be queued before ShowModal, which blocks until the click on OK ends the
    // dialog.
    dialogs.Modal("DrekkadoDlg", [check](plat::Form& f) {
      auto& table = static_cast<TDrekkadoDlg&>(f);
      check(table);
      table.OKBtn.Click();
    });
    EXPECT_EQ(table.ShowModal(), plat::kMrOk);
  }

  testsupport::ScriptedDialogs dialogs;
  TDrekkadoDlg table;

 private:
  int exist_[kDeteriorationItems] = {};
  int degrade_[kDeteriorationItems] = {};
};

TEST_F(DeteriorationTableTest, TheResetPointsShowNineteenAndNoDefect) {
  ResetDeteriorationPoints();
  // Read after the reset, so the comparison at the end covers only the showing of the table.
  const double factor = gDeteriorationFactor;
  Show([](TDrekkadoDlg& t) {
    EXPECT_EQ(t.Lsonzai.Caption(), u" 19");
    EXPECT_EQ(t.Lrekka.Caption(), u"  0");
    EXPECT_EQ(t.Lkeisuu.Caption(), u"Ｄ＝１－（劣化点数／存在点数）＝ 1.00");
    for (int item = 0; item < kDeteriorationItems; ++item) {
      // After a reset the items from ItemExposedFrame to ItemBalconyDrain, both included, count as
      // not there. A part that is not there shows no defect box either.
      const bool exists = item < ItemExposedFrame || item > ItemBalconyDrain;
      EXPECT_EQ(t.existence[item]->Checked(), exists) << item;
      EXPECT_EQ(t.degradation[item]->Visible(), exists) << item;
      EXPECT_FALSE(t.degradation[item]->Checked()) << item;
      EXPECT_FALSE(t.existence[item]->Enabled());
    }
    EXPECT_EQ(t.existence[ItemOuterWall]->Caption(), u"4");
    EXPECT_EQ(t.degradation[ItemCorridor]->Caption(), u"1");
  });
  EXPECT_EQ(gDeteriorationFactor, factor) << "the table changes nothing";
}

TEST_F(DeteriorationTableTest, DefectsEverywhereShowTheFloorOfTheFactor) {
  std::copy(std::begin(kDeteriorationWeights), std::end(kDeteriorationWeights),
            gDeteriorationExistPoints);
  std::copy(std::begin(kDeteriorationWeights), std::end(kDeteriorationWeights),
            gDeteriorationDegradePoints);
  // Every item exists, 24 points, and all but the roof have a defect: 24 − 2 = 22. The formula
  // alone gives 1 − 22/24, about 0.08, so the 0.70 shown is the lower limit.
  gDeteriorationDegradePoints[ItemRoof] = 0;
  Show([](TDrekkadoDlg& t) {
    EXPECT_EQ(t.Lsonzai.Caption(), u" 24");
    EXPECT_EQ(t.Lrekka.Caption(), u" 22");
    EXPECT_EQ(t.Lkeisuu.Caption(), u"Ｄ＝１－（劣化点数／存在点数）＝ 0.70");
    EXPECT_FALSE(t.degradation[ItemRoof]->Checked());
    EXPECT_TRUE(t.degradation[ItemBalconyDrain]->Checked());
  });
}

TEST_F(DeteriorationTableTest, NothingInspectedShowsNoFactor) {
  // With no existing points the ratio would divide by zero, so the caption ends in dashes instead
  // of a figure.
  std::fill(std::begin(gDeteriorationExistPoints), std::end(gDeteriorationExistPoints), 0);
  std::fill(std::begin(gDeteriorationDegradePoints), std::end(gDeteriorationDegradePoints), 0);
  gDeteriorationDegradePoints[ItemRoof] = 2;  // a defect of a part not there shows nothing
  Show([](TDrekkadoDlg& t) {
    EXPECT_EQ(t.Lkeisuu.Caption(), u"Ｄ＝１－（劣化点数／存在点数）＝-.--");
    EXPECT_FALSE(t.degradation[ItemRoof]->Visible());
  });
}

// A factor on its last digit: 1 − 3/20 shows as 0.85, to the hundredth.
TEST_F(DeteriorationTableTest, AFactorShowsToTheHundredth) {
  std::copy(std::begin(kDeteriorationWeights), std::end(kDeteriorationWeights),
            gDeteriorationExistPoints);
  gDeteriorationExistPoints[3] = 0;  // 24 − 4 = 20 points
  std::fill(std::begin(gDeteriorationDegradePoints), std::end(gDeteriorationDegradePoints), 0);
  // Items 0 and 5 both still exist, so their defects count: 2 + 1 = 3 points of 20.
  gDeteriorationDegradePoints[0] = kDeteriorationWeights[0];  // 2
  gDeteriorationDegradePoints[5] = kDeteriorationWeights[5];  // 1
  Show([](TDrekkadoDlg& t) {
    EXPECT_EQ(t.Lsonzai.Caption(), u" 20");
    EXPECT_EQ(t.Lrekka.Caption(), u"  3");
    EXPECT_EQ(t.Lkeisuu.Caption(), u"Ｄ＝１－（劣化点数／存在点数）＝ 0.85");
  });
}

}  // namespace
