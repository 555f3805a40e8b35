// The wall-quantity dialog: the figures it shows of the three plans and the floor areas it stores.
#include "settings/kaberyou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/result_tables.h"
#include "model/settings.h"
#include "form_texts.h"
#include "support/scripted_dialogs.h"

namespace {

// The dialog is built before SetUp fills the tables, so a test calls FormShow to bring the figures
// into the controls. The last digit of a control's name is the storey counted from 1 and the digit
// before it the plan counted from 0: Eyukamen13 is gFloorAreas01[1][2]. In the region tables the
// first index is the kind of area: b is 1, region 1 is 2 and region 2 is 3, so Eyukamen222 is
// [3][2][1].
class KaberyouDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    gManualFloorAreaFlag = 0;
    std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
    std::memset(gManualRegionAreas, 0, sizeof gManualRegionAreas);
    std::memset(gFloorAreas01, 0, sizeof gFloorAreas01);
    std::memset(gComputedRegionAreas, 0, sizeof gComputedRegionAreas);
    gFloorAreas01[0][0] = 12.5;
    // More decimals than the edit shows, so that display and storing can be seen to round to
    // 40.123.
    gFloorAreas01[1][2] = 40.12345;
    gComputedRegionAreas[3][2][1] = 6.25;
  }
  void TearDown() override {
    // The flag and the areas are global and would otherwise change what later tests show.
    gManualFloorAreaFlag = 0;
    std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
    std::memset(gManualRegionAreas, 0, sizeof gManualRegionAreas);
  }

  std::u16string Shown(const char* name) { return settingstest::Shown(dialog, name); }
  void Type(const char* name, std::u16string_view text) { settingstest::Type(dialog, name, text); }

  TkaberyouDlg dialog;
};

TEST_F(KaberyouDialog, ComputedAreasShowWithThreeDecimalsWhileTheFlagIsOff) {
  dialog.FormShow();
  EXPECT_FALSE(dialog.Cyukamenshuusei.Checked());
  EXPECT_EQ(Shown("Eyukamen01"), u"12.500");
  EXPECT_EQ(Shown("Eyukamen13"), u"40.123");
  EXPECT_EQ(Shown("Eyukamen222"), u" 6.250") << "region 2 of 改修案２ ２階";
  EXPECT_EQ(Shown("Eyukamena01"), u" 0.000");
}

TEST_F(KaberyouDialog, EveryResultLabelShowsItsTableForEveryPlanAndStorey) {
  gTopFloor[2] = 0;  // storeys a plan lacks still show their tables
  // Each value set here differs from the others, so a label tied to the wrong table, plan or
  // storey shows a wrong figure.
  gStoreyLoad36[2][2] = 24.75, gStoreyLoad38[0][1] = 3.5;
  gWallTotals41[1][0][0] = 18.2, gWallTotals42[1][0][0] = 9.1;
  gWallTotals55[0][2] = 2.73, gWallTotals44[1][0] = 0.999, gWallTotals61[2][1] = 1.25;
  gWallTotals63[0][0] = 0.667, gWallTotals64[2][2] = 0.5;
  const struct {
    const char* name;
    const char16_t* text;
  } cases[] = {{"Lhitsuyou23", u"24.750"}, {"Lhitsuyoub02", u" 3.500"},
               {"Lsonzaix11", u"18.200"},  {"Lsonzaiy11", u" 9.100"},
               {"Lsonzai103", u" 2.730"},  {"Ljusokuy11", u" 0.999"},
               {"Ljusoku122", u" 1.250"},  {"Lkaberitsuab01", u" 0.667"},
               {"Lkaberitsu1223", u" 0.500"}, {"Lhitsuyou01", u" 0.000"}};
  // Read before FormShow, to prove that the figures checked below come from it and not from the
  // design.
  EXPECT_EQ(Shown("Lkaberitsuab01"), u"(0.000)") << "the design-time text";
  dialog.FormShow();
  for (const auto& c : cases) EXPECT_EQ(Shown(c.name), c.text) << c.name;
  // SetUp does not clear these result tables, so the test has to do it.
  gTopFloor[2] = 0, gStoreyLoad36[2][2] = 0, gStoreyLoad38[0][1] = 0;
  gWallTotals41[1][0][0] = gWallTotals42[1][0][0] = 0;
  gWallTotals55[0][2] = gWallTotals44[1][0] = gWallTotals61[2][1] = 0;
  gWallTotals63[0][0] = gWallTotals64[2][2] = 0;
}

TEST_F(KaberyouDialog, TypedAreasAreStoredWithTheFlag) {
  dialog.FormShow();
  dialog.Cyukamenshuusei.SetChecked(true);
  // Ticking the box keeps the computed figure in the edit as a starting point.
  EXPECT_EQ(Shown("Eyukamen01"), u"12.500") << "the user corrects the prefilled figure";
  Type("Eyukamen01", u"35.2");
  Type("Eyukamenb12", u"1,250");
  Type("Eyukamen213", u"0");
  Type("Eyukamen123", u"８．５㎡");
  dialog.OKBtnClick();
  EXPECT_EQ(gManualFloorAreaFlag, 1);
  EXPECT_EQ(gManualFloorAreas[0][0], 35.2);
  EXPECT_EQ(gManualRegionAreas[1][1][1], 1250) << "thousands grouped by a comma";
  EXPECT_EQ(gManualRegionAreas[3][1][2], 0);
  EXPECT_EQ(gManualRegionAreas[2][2][2], 8.5) << "full-width, with its unit";

  // Shown a second time with the flag now 1, the dialog reads the stored areas, not the computed
  // 12.5.
  dialog.FormShow();
  EXPECT_TRUE(dialog.Cyukamenshuusei.Checked());
  EXPECT_EQ(Shown("Eyukamen01"), u"35.200") << "the hand-entered areas are shown";
}

TEST_F(KaberyouDialog, UncheckingBringsTheComputedAreasBackAndOkStoresThem) {
  dialog.FormShow();
  dialog.Cyukamenshuusei.SetChecked(true);
  Type("Eyukamen01", u"99");
  // Clearing the box refills the edits from the computed tables, which discards the typed 99.
  dialog.Cyukamenshuusei.SetChecked(false);
  EXPECT_EQ(Shown("Eyukamen01"), u"12.500");
  // OK stores the edits even with the flag off. The values come from the text shown, so 40.12345
  // is kept as 40.123.
  dialog.OKBtnClick();
  EXPECT_EQ(gManualFloorAreaFlag, 0);
  EXPECT_EQ(gManualFloorAreas[0][0], 12.5);
  EXPECT_EQ(gManualFloorAreas[1][2], 40.123) << "rounded to the three decimals shown";
  EXPECT_EQ(gManualRegionAreas[3][2][1], 6.25);
}

TEST_F(KaberyouDialog, AnAreaWithoutANumberIsRefusedAndNothingIsStored) {
  testsupport::ScriptedDialogs dialogs;
  dialog.FormShow();
  dialog.Cyukamenshuusei.SetChecked(true);
  // A valid entry ahead of the bad one: it must not be stored either, so the edits have to be
  // checked before the first area is written.
  Type("Eyukamen01", u"35.2");
  Type("Eyukamen123", u"abc");
  // The expected message is queued before the click that raises it. It names plan, storey and
  // region, here Eyukamen123.
  dialogs.Message(plat::kIdOk, u"「改修案２ ３階 領域１」の「abc」は数値ではありません。");
  dialog.OKBtn.Click();
  EXPECT_EQ(dialog.ModalResult(), plat::kMrNone) << "the dialog stays open";
  // The page of plan 2, which holds the refused edit, is in front.
  EXPECT_EQ(dialog.PageControl1.TabIndex(), 2);
  EXPECT_EQ(gManualFloorAreaFlag, 0);
  EXPECT_EQ(gManualFloorAreas[0][0], 0);
}

TEST_F(KaberyouDialog, CancelLeavesTheFlagAndTheAreas) {
  gManualFloorAreaFlag = 1;
  gManualFloorAreas[0][0] = 20;
  dialog.FormShow();
  EXPECT_EQ(Shown("Eyukamen01"), u"20.000");
  Type("Eyukamen01", u"35.2");
  // This refills the edits with computed areas, yet the globals may change only on OK. The area at
  // [1][2] staying 0, not 40.123, shows that the refill was not stored.
  dialog.Cyukamenshuusei.SetChecked(false);
  dialog.CancelBtn.Click();
  EXPECT_EQ(gManualFloorAreaFlag, 1);
  EXPECT_EQ(gManualFloorAreas[0][0], 20);
  EXPECT_EQ(gManualFloorAreas[1][2], 0);
}

}  // namespace

namespace {

// The lowest edge of the shown controls inside `c`, in c's coordinates.
int LowestEdge(const plat::Control& c) {
  // Stays 0 when nothing inside is visible.
  int bottom = 0;
  for (const plat::Control* child : c.Children()) {
    if (!child->Visible()) continue;
    bottom = std::max(bottom, child->Top() + child->Height());
    // The nested edge is relative to the child, so the child's Top moves it into c's coordinates.
    // A hidden child is skipped together with all it contains.
    bottom = std::max(bottom, child->Top() + LowestEdge(*child));
  }
  return bottom;
}

// Every storey's row, the 1階 row of 存在壁量 last, shows without scrolling: the panel holds the
// controls, and the scroll box shows the whole panel within its 2-pixel border, above the
// bottom panel and inside the client area.
TEST_F(KaberyouDialog, EveryRowShowsWithoutScrolling) {
  EXPECT_LE(dialog.Panel1.Top() + LowestEdge(dialog.Panel1), dialog.Panel1.Height());
  // The 4 is the 2-pixel border on two opposite sides.
  EXPECT_GE(dialog.ScrollBox1.Height() - 4, dialog.Panel1.Height());
  EXPECT_GE(dialog.ScrollBox1.Width() - 4, dialog.Panel1.Width());
  EXPECT_LE(dialog.ScrollBox1.Top() + dialog.ScrollBox1.Height(), dialog.Panel2.Top());
  EXPECT_LE(dialog.Panel2.Top() + dialog.Panel2.Height(), dialog.ClientHeight());
}

}  // namespace
