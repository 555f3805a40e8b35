/*
 * Drives the copy dialog from the main window's button and checks what it leaves in the plans'
 * element arrays, the modified mark, the plan panel and the undo ring. A script is queued first,
 * then the button's click opens the dialog and runs it. The ring is observed through the enabled
 * state of the back and forward buttons and through the columns that come back when they are
 * clicked. The last test works the ring without the dialog.
 */
#include "app/Dcopy.h"

#include <functional>
#include <string_view>
#include <vector>

#include "editor/undo_ring.h"
#include "main_window_fixture.h"
#include "model/settings.h"

namespace {

class CopyDialogTest : public MainWindowTest {
 protected:
  // An edit as the element editors make one.
  static void AddColumnEdit(int x) {
    // The snapshot is taken before the record is added, so that going back removes this column.
    PushUndo();
    AppendRecord(gColumns[gCurrentPlan][gCurrentFloor], gColumnCount[gCurrentPlan][gCurrentFloor],
                 ColumnRecord{.x = x, .y = 5});
  }

  static std::vector<int> ColumnXs(int plan, int floor = 0) {
    std::vector<int> xs;
    for (int i = 0; i < gColumnCount[plan][floor]; ++i) xs.push_back(gColumns[plan][floor][i].x);
    return xs;
  }

  // Opens the copy dialog from 一括編集 and runs `script` in it; a question it asks gets `answer`.
  void WithDialog(std::function<void(TDcopyDlg&)> script, int answer = 0,
                  std::u16string_view question = {}) {
    // The script and the answer must be queued before the click, since the dialog opens and closes
    // within it. An answer of 0 queues no question.
    dialogs.Modal("DcopyDlg", [script](plat::Form& f) { script(static_cast<TDcopyDlg&>(f)); });
    if (answer != 0) dialogs.Message(answer, std::u16string(question));
    mokuzaikiForm->Bgennkyou.Click();
  }

  bool BackEnabled() const { return mokuzaikiForm->Bmodoru.Enabled(); }
  bool ForwardEnabled() const { return mokuzaikiForm->Bsusumu.Enabled(); }
};

TEST_F(CopyDialogTest, TheDestinationIsTheCurrentPlanAndTheSourceAnother) {
  // Indexed by the current plan: plan 0 presets plan 1 as its source, plans 1 and 2 preset plan 0.
  const int sources[] = {1, 0, 0};
  for (int plan = 0; plan < kPlans; ++plan) {
    mokuzaikiForm->PlanRadio(plan).SetChecked(true);
    WithDialog([plan, &sources](TDcopyDlg& d) {
      for (int p = 0; p < kPlans; ++p) {
        EXPECT_EQ(d.DestinationRadio(p).Enabled(), p == plan);
        EXPECT_EQ(d.DestinationRadio(p).Checked(), p == plan);
        EXPECT_EQ(d.SourceRadio(p).Enabled(), p != plan);
        EXPECT_EQ(d.SourceRadio(p).Checked(), p == sources[plan]);
      }
      EXPECT_TRUE(d.Rmc.Checked());
      d.Rmp.SetChecked(true);  // chosen again at the next showing
      d.CancelBtn.Click();
    });
    EXPECT_EQ(gModified, 0) << "キャンセル changes nothing";
  }
}

TEST_F(CopyDialogTest, ACopyCanBeUndoneAndMarksTheDocument) {
  AppendRecord(gColumns[1][0], gColumnCount[1][0], ColumnRecord{.x = 40});
  AppendRecord(gColumns[1][1], gColumnCount[1][1], ColumnRecord{.x = 41});
  AppendRecord(gColumns[0][1], gColumnCount[0][1], ColumnRecord{.x = 2});
  // Storeys count from 0, so a top floor of 0 is a plan with one storey.
  gTopFloor[1] = 0;
  gWeightClass[1] = WeightHeavy;
  AddColumnEdit(1);
  // Chosen after the edit, so that column 1 lies on floor 0 while floor 1 is current when the copy
  // takes that storey away.
  mokuzaikiForm->R2kai.SetChecked(true);
  // The source stays at its preset, plan 1. With Ck2 off, column 41 must not arrive and column 2
  // must stay on floor 1.
  WithDialog([](TDcopyDlg& d) {
    d.Ck2.SetChecked(false);
    d.OKBtn.Click();
  });
  EXPECT_EQ(ColumnXs(0), std::vector<int>{40});
  EXPECT_EQ(ColumnXs(0, 1), std::vector<int>{2}) << "２階 was not checked";
  EXPECT_EQ(gTopFloor[0], 0);
  EXPECT_EQ(gCurrentFloor, 0) << "the plan has one storey now";
  EXPECT_FALSE(mokuzaikiForm->R2kai.Enabled());
  EXPECT_EQ(mokuzaikiForm->Lgenkyou.BackColor(), gWeightClassColours[WeightHeavy]);
  EXPECT_EQ(mokuzaikiForm->StaticText2.Caption(), gWeightClassNames[0][WeightHeavy])
      << "the plan panel shows the weight class the plan now has";
  EXPECT_EQ(mokuzaikiForm->Panel2.BackColor(), gWeightClassColours[WeightHeavy]);
  EXPECT_EQ(gModified, 1);
  EXPECT_TRUE(BackEnabled());

  mokuzaikiForm->Bmodoru.Click();
  // Column 1 comes back because the copy took a snapshot of its own; the edit's earlier snapshot
  // would have given an empty floor.
  EXPECT_EQ(ColumnXs(0), std::vector<int>{1});
  EXPECT_EQ(gTopFloor[0], 0) << "the copied settings stay";
  EXPECT_TRUE(ForwardEnabled());
}

// The snapshots held the drawing that went to the other plan; an exchange is taken back by
// exchanging again.
TEST_F(CopyDialogTest, AnExchangeIsTakenBackByAnotherAndEmptiesTheRing) {
  AppendRecord(gColumns[2][0], gColumnCount[2][0], ColumnRecord{.x = 60});
  AddColumnEdit(1);
  AddColumnEdit(2);
  // Cleared after the edits, so that the mark checked below comes from the exchange.
  gModified = 0;
  const auto exchange = [](TDcopyDlg& d) {
    d.Rs2.SetChecked(true);
    d.Rmp.SetChecked(true);
    d.OKBtn.Click();
  };
  WithDialog(exchange);
  EXPECT_EQ(ColumnXs(0), std::vector<int>{60});
  EXPECT_EQ(ColumnXs(2), (std::vector<int>{1, 2}));
  EXPECT_FALSE(BackEnabled());
  EXPECT_EQ(gModified, 1);
  // Plan 0 is still current, so the same choices swap the same two plans back.
  WithDialog(exchange);
  EXPECT_EQ(ColumnXs(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(ColumnXs(2), std::vector<int>{60});
}

TEST_F(CopyDialogTest, TheDeletionsAskFirstAndKeepASnapshot) {
  WallRecord wall{.x1 = 1, .y1 = 1, .x2 = 1, .y2 = 5};
  wall.brace = 5;
  AppendRecord(gWalls[0][0], gWallCount[0][0], wall);
  AppendRecord(gTexts[0][0], gTextCount[0][0], TextRecord{.x1 = 3});
  struct Case {
    // A pointer to member, because the dialog whose button is clicked is known first inside the
    // script.
    plat::Button TDcopyDlg::*button;
    const char16_t* question;
  };
  const Case cases[] = {{&TDcopyDlg::Byousodelete, u"この階の壁耐力要素を全て消去します。"},
                        {&TDcopyDlg::Bdelete, u"この階の全てのデータを消去します。"}};
  for (const Case& c : cases) {
    WithDialog([&c](TDcopyDlg& d) { (d.*c.button).Click(); }, plat::kIdNo, c.question);
    EXPECT_EQ(gWalls[0][0][0].brace, 5);
    EXPECT_EQ(gTextCount[0][0], 1);
    EXPECT_FALSE(BackEnabled()) << "No takes no snapshot";
    EXPECT_EQ(gModified, 0);
  }
  WithDialog([](TDcopyDlg& d) { d.Byousodelete.Click(); }, plat::kIdYes, cases[0].question);
  // This deletion keeps the wall record and clears its brace; the next one removes the wall and
  // the text themselves.
  EXPECT_EQ(gWallCount[0][0], 1);
  EXPECT_EQ(gWalls[0][0][0].brace, 0);
  EXPECT_EQ(gModified, 1);
  WithDialog([](TDcopyDlg& d) { d.Bdelete.Click(); }, plat::kIdYes, cases[1].question);
  EXPECT_EQ(gWallCount[0][0] + gTextCount[0][0], 0);
  // One step back for each confirmed deletion: the first returns the wall and the text, the second
  // the brace of 5.
  mokuzaikiForm->Bmodoru.Click();
  mokuzaikiForm->Bmodoru.Click();
  EXPECT_EQ(gWalls[0][0][0].brace, 5);
  EXPECT_EQ(gTextCount[0][0], 1);
}

TEST_F(CopyDialogTest, BackAndForwardFollowTheRingAndAPlanSwitchEmptiesIt) {
  EXPECT_FALSE(BackEnabled());
  EXPECT_FALSE(ForwardEnabled());
  AddColumnEdit(1);
  AddColumnEdit(2);
  EXPECT_TRUE(BackEnabled());
  mokuzaikiForm->Bmodoru.Click();
  mokuzaikiForm->Bmodoru.Click();
  EXPECT_TRUE(ColumnXs(0).empty());
  EXPECT_FALSE(BackEnabled());
  EXPECT_TRUE(ForwardEnabled());
  // Of the columns 1 and 2, this brings back column 1 alone. A step then remains in both
  // directions, so the plan switch below has both to clear.
  mokuzaikiForm->Bsusumu.Click();
  EXPECT_TRUE(BackEnabled());
  EXPECT_EQ(gModified, 1);

  mokuzaikiForm->Rkaishu1.SetChecked(true);
  EXPECT_FALSE(BackEnabled());
  EXPECT_FALSE(ForwardEnabled());
  // Returning to plan 0 shows that the switch dropped the history and left the drawing as it was,
  // with column 1.
  mokuzaikiForm->Rgenkyou.SetChecked(true);
  EXPECT_EQ(ColumnXs(0), std::vector<int>{1});
  EXPECT_TRUE(ColumnXs(1).empty());
}

}  // namespace
