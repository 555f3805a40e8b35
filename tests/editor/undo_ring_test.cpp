/*
 * Checks the undo ring and the copying of storeys between plans through the global element tables,
 * which the tests read and write directly. An edit is a PushUndo followed by a change; Undo and
 * Redo then move the current plan's tables between snapshots, while callbacks record the state of
 * the two buttons and the plan colours. The view, the colours, the counts and the current plan are
 * set before the ring is cleared, since clearing reports to the buttons. The copy tests add known
 * columns and settings to every plan, so a value read back tells where it came from.
 */
#include "editor/undo_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/element_tables.h"
#include "model/settings.h"

namespace {

// Both start as true, so in the first test to run a false reading means that a callback was really
// called. The object is shared by all tests; ClearUndoRing in SetUp brings it up to date for the
// next one.
struct Buttons {
  bool back = true;
  bool forward = true;
};
Buttons gButtons;
std::vector<plat::Color> gPlanColours;

// The remaining fields are zero. The section index follows X but stays within 0..5, so column 40
// gets section 4.
ColumnRecord Column(int x, int y = 5) {
  ColumnRecord column{};
  column.x = x;
  column.y = y;
  column.sectionX = x % 6;
  return column;
}

class UndoRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callbacks have to be in place before ClearUndoRing below, which switches both buttons
    // off through them. The colour callback uses at(), so a plan outside 0..kPlans - 1 throws
    // instead of writing past the vector.
    gUndoRingView = {[](bool on) { gButtons.back = on; }, [](bool on) { gButtons.forward = on; },
                     [](int plan, plat::Color colour) { gPlanColours.at(plan) = colour; }};
    gPlanColours.assign(kPlans, 0);
    ClearElementCounts();
    gCurrentPlan = 0;
    gCurrentFloor = 0;
    ClearUndoRing();
  }
  // The callbacks write to this file's globals, so they are dropped before another suite can use
  // the ring.
  void TearDown() override { gUndoRingView = {}; }

  // An edit as the element editors make one: a snapshot, then the change.
  static void AddColumnEdit(int x, int plan = 0, int floor = 0) {
    // The snapshot has to come first: taken after the append it would already hold the new column,
    // and Undo would change nothing.
    PushUndo();
    AppendRecord(gColumns[plan][floor], gColumnCount[plan][floor], Column(x));
  }

  // The X indices of the columns of a plan's storey, in order.
  static std::vector<int> ColumnXs(int plan = 0, int floor = 0) {
    // Only records below the count are read, so leftovers beyond it never show and an empty storey
    // gives an empty vector.
    std::vector<int> xs;
    for (int i = 0; i < gColumnCount[plan][floor]; ++i) xs.push_back(gColumns[plan][floor][i].x);
    return xs;
  }
};

TEST_F(UndoRingTest, OneEditIsUndoneAndRedone) {
  EXPECT_FALSE(gButtons.back);
  EXPECT_FALSE(gButtons.forward);
  AddColumnEdit(7);
  EXPECT_TRUE(gButtons.back);
  EXPECT_FALSE(gButtons.forward);

  // The one snapshot pushed so far holds the empty storey. For Redo to bring column 7 back, the
  // state with the column has to be kept no later than this Undo.
  Undo();
  EXPECT_TRUE(ColumnXs().empty());
  EXPECT_FALSE(gButtons.back);
  EXPECT_TRUE(gButtons.forward);

  Redo();
  EXPECT_EQ(ColumnXs(), std::vector<int>{7});
  EXPECT_TRUE(gButtons.back);
  EXPECT_FALSE(gButtons.forward);
}

// Fifteen positions less the two fences leave thirteen steps back, however long the history.
TEST_F(UndoRingTest, TwentyEditsGiveThirteenStepsBackAndAllTheWayForward) {
  for (int edit = 1; edit <= 20; ++edit) AddColumnEdit(edit);
  ASSERT_EQ(gColumnCount[0][0], 20);
  // Each step takes one column away, so step 13 leaves 20 - 13 = 7. The back button goes off on
  // that very step, not on a further Undo that finds nothing.
  for (int step = 1; step <= 13; ++step) {
    EXPECT_TRUE(CanUndo()) << step;
    Undo();
    EXPECT_EQ(gColumnCount[0][0], 20 - step);
    EXPECT_EQ(gButtons.back, step < 13) << step;
    EXPECT_TRUE(gButtons.forward);
  }
  EXPECT_FALSE(CanUndo());
  // The way forward starts from those 7 columns and ends at 7 + 13 = 20, where the forward button
  // goes off in turn.
  for (int step = 1; step <= 13; ++step) {
    Redo();
    EXPECT_EQ(gColumnCount[0][0], 7 + step);
    EXPECT_EQ(gButtons.forward, step < 13) << step;
    EXPECT_TRUE(gButtons.back);
  }
  EXPECT_EQ(ColumnXs().back(), 20);
  // Twenty pushes run past the end of the ring, so the top has to have wrapped to stay a valid
  // slot index.
  EXPECT_GE(gUndoTop, 0);
  EXPECT_LT(gUndoTop, kUndoSlots);
}

TEST_F(UndoRingTest, AnEditAfterUndoingFencesOffTheOldBranch) {
  for (int edit = 1; edit <= 5; ++edit) AddColumnEdit(edit);
  Undo();
  Undo();
  // Two steps back from five columns leave 1, 2, 3. Column 40 starts a new branch there, and Redo
  // may lead only to it.
  AddColumnEdit(40);
  EXPECT_EQ(ColumnXs(), (std::vector<int>{1, 2, 3, 40}));
  EXPECT_FALSE(gButtons.forward);
  EXPECT_FALSE(CanRedo());
  Undo();
  EXPECT_EQ(ColumnXs(), (std::vector<int>{1, 2, 3}));
  Redo();
  EXPECT_EQ(ColumnXs(), (std::vector<int>{1, 2, 3, 40}));
  EXPECT_FALSE(CanRedo()) << "the undone edits 4 and 5 are out of reach";
}

// A snapshot is the whole plan: every kind, every storey, and nothing of the other plans.
TEST_F(UndoRingTest, ASnapshotHoldsEveryKindAndStoreyOfTheCurrentPlanOnly) {
  gCurrentPlan = 1;
  ClearUndoRing();
  // This column of plan 0 comes before the snapshot and column 2 after it. Were plan 0 part of the
  // snapshot, Undo would take column 2 away again.
  AppendRecord(gColumns[0][0], gColumnCount[0][0], Column(1));
  PushUndo();
  AppendRecord(gWalls[1][1], gWallCount[1][1], WallRecord{.x1 = 3, .y1 = 4, .x2 = 3, .y2 = 9});
  AppendRecord(gTexts[1][2], gTextCount[1][2], TextRecord{.x1 = 2});
  AppendRecord(gLegacySegments[1][0], gLegacySegmentCount[1][0], LegacySegmentRecord{.x1 = 6});
  AppendRecord(gColumns[0][0], gColumnCount[0][0], Column(2));
  Undo();
  EXPECT_EQ(gWallCount[1][1], 0);
  EXPECT_EQ(gTextCount[1][2], 0);
  EXPECT_EQ(gLegacySegmentCount[1][0], 0);
  EXPECT_EQ(ColumnXs(0), (std::vector<int>{1, 2})) << "another plan is left alone";
  Redo();
  EXPECT_EQ(gWalls[1][1][0].y2, 9);
  EXPECT_EQ(gTexts[1][2][0].x1, 2);
  EXPECT_EQ(gLegacySegments[1][0][0].x1, 6);
}

// Restoring 現況's snapshot into 改修案１ would give it another plan's drawing.
TEST_F(UndoRingTest, TheRingNeverRestoresIntoAnotherPlan) {
  AddColumnEdit(7, 0);
  gCurrentPlan = 1;
  // Plan 1 changes here without a snapshot of its own, so the ring still holds only plan 0's
  // state.
  AppendRecord(gColumns[1][0], gColumnCount[1][0], Column(30, 1));
  EXPECT_FALSE(CanUndo());
  Undo();
  EXPECT_EQ(ColumnXs(1), std::vector<int>{30});
  EXPECT_EQ(ColumnXs(0), std::vector<int>{7});
  // Plan 0's push had switched the back button on, so it has to be off again by the time the
  // refused Undo returns.
  EXPECT_FALSE(gButtons.back);
  EXPECT_FALSE(gButtons.forward);

  AddColumnEdit(31, 1);
  Undo();
  EXPECT_EQ(ColumnXs(1), std::vector<int>{30}) << "the ring serves the plan now current";
}

TEST_F(UndoRingTest, ClearingForgetsEverySnapshot) {
  for (int edit = 1; edit <= 3; ++edit) AddColumnEdit(edit);
  Undo();
  ClearUndoRing();
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(CanRedo());
  EXPECT_FALSE(gButtons.back);
  EXPECT_FALSE(gButtons.forward);
  EXPECT_EQ(gUndoTop, 0);
  for (int mark : gUndoMarks) EXPECT_EQ(mark, -1);
  // Two columns are left after the earlier step back; with the ring empty this call must leave
  // them as they are.
  Undo();
  EXPECT_EQ(ColumnXs(), (std::vector<int>{1, 2}));
}

class PlanCopyTest : public UndoRingTest {
 protected:
  void SetUp() override {
    // The base goes first because it clears the element counts; called later it would empty the
    // storeys filled below.
    UndoRingTest::SetUp();
    gOperatingMode = OperatingModeNational;
    gDiagnosisMethod = MethodGeneral;
    // Each plan's storeys hold columns whose X tells plan and storey apart: 10 × plan + storey.
    for (int plan = 0; plan < kPlans; ++plan) {
      for (int floor = 0; floor < kFloors; ++floor) {
        // Plan p gets p + 1 equal columns on each storey, so the count tells the plan too: storey
        // 1 of plan 2 holds three columns at X 21.
        for (int n = 0; n <= plan; ++n)
          AppendRecord(gColumns[plan][floor], gColumnCount[plan][floor], Column(10 * plan + floor));
      }
      gTopFloor[plan] = plan;
      gAtticStorage[plan] = plan % 2;
      gWeightClass[plan] = plan;
      // This runs against the weight class, so a copy that mixed up the two settings would show.
      gRoofWallSpec[plan] = 3 - plan;
      for (int row = 0; row < kLawAreaRows; ++row) gLawAreas[row][plan] = 100 * plan + row;
      for (int floor = 0; floor < kFloors; ++floor) gStoreyHeights[plan][floor] = 2.5 + plan;
      for (int part = 0; part < kWeightParts; ++part) gPartWeights[plan][part] = plan;
    }
  }

  // Samples one entry of each settings table, enough to tell the plans apart. Plan 2 gives 2, 0,
  // 2, 1, 204, 45, 2: the area is 100 × 2 + 4 and the height 4.5 m × 10.
  static std::vector<int> Settings(int plan) {
    return {gTopFloor[plan],
            gAtticStorage[plan],
            gWeightClass[plan],
            gRoofWallSpec[plan],
            static_cast<int>(gLawAreas[4][plan]),
            static_cast<int>(gStoreyHeights[plan][2] * 10),
            gPartWeights[plan][4]};
  }
};

TEST_F(PlanCopyTest, ACopyTakesTheCheckedStoreysAndTheSettings) {
  const std::vector<int> source = Settings(2);
  // The last argument is a bit mask of storeys: 1 + 4 checks storeys 0 and 2 and leaves out storey
  // 1.
  CopyPlanSlot(2, 0, 0, 1 + 4);
  EXPECT_EQ(ColumnXs(0, 0), (std::vector<int>{20, 20, 20}));
  EXPECT_EQ(ColumnXs(0, 1), std::vector<int>{1}) << "an unchecked storey stays";
  EXPECT_EQ(ColumnXs(0, 2), (std::vector<int>{22, 22, 22}));
  EXPECT_EQ(Settings(0), source);
  EXPECT_EQ(ColumnXs(2, 0), (std::vector<int>{20, 20, 20}));
  // All three plans are recoloured, not just the destination; plan 0 now has plan 2's settings and
  // with them its colour.
  EXPECT_EQ(gPlanColours, (std::vector<plat::Color>{0xD0D0FF, 0xD0FFD0, 0xD0D0FF}));
}

TEST_F(PlanCopyTest, AnEmptySourceStoreyEmptiesTheDestination) {
  gColumnCount[1][2] = 0;
  CopyPlanSlot(1, 2, CopyKeepPlanSettings, 7);
  EXPECT_EQ(gColumnCount[2][2], 0);
  EXPECT_EQ(ColumnXs(2, 0), (std::vector<int>{10, 10}));
  EXPECT_EQ(gTopFloor[2], 2) << "the settings were kept";
  EXPECT_EQ(gPlanColours, (std::vector<plat::Color>{0, 0, 0})) << "nor recoloured";
}

TEST_F(PlanCopyTest, AnExchangeSwapsStoreysAndSettingsAndASecondTakesItBack) {
  const std::vector<int> settings0 = Settings(0), settings1 = Settings(1);
  // The storey has two columns, so index 5 lies beyond its count.
  gColumns[1][1][5] = Column(99);  // a free record travels with its storey
  CopyPlanSlot(1, 0, CopySwap, 2);
  EXPECT_EQ(ColumnXs(0, 1), (std::vector<int>{11, 11}));
  EXPECT_EQ(ColumnXs(1, 1), std::vector<int>{1});
  EXPECT_EQ(ColumnXs(0, 0), std::vector<int>{0}) << "storey 1 was not checked";
  EXPECT_EQ(gColumns[0][1][5].x, 99);
  // The settings change places as a whole, though the mask names a single storey.
  EXPECT_EQ(Settings(0), settings1);
  EXPECT_EQ(Settings(1), settings0);
  CopyPlanSlot(1, 0, CopySwap, 2);
  EXPECT_EQ(ColumnXs(0, 1), std::vector<int>{1});
  EXPECT_EQ(ColumnXs(1, 1), (std::vector<int>{11, 11}));
  EXPECT_EQ(Settings(0), settings0);
}

TEST_F(PlanCopyTest, UndoAfterACopyGivesTheElementsBackButNotTheSettings) {
  const std::vector<int> copied = Settings(1);
  // Plan 0 is both the current plan and the destination, so this snapshot holds the storeys the
  // copy overwrites.
  PushUndo();
  CopyPlanSlot(1, 0, 0, 7);
  Undo();
  EXPECT_EQ(ColumnXs(0, 0), std::vector<int>{0});
  EXPECT_EQ(ColumnXs(0, 2), std::vector<int>{2});
  EXPECT_EQ(Settings(0), copied);
}

TEST_F(PlanCopyTest, PlanColoursFollowRoofAndWallWeightsInTheCityEditionsPreciseMethod) {
  gOperatingMode = OperatingModeCity;
  gDiagnosisMethod = MethodPrecise1;
  // Plan 1 takes plan 0's settings and so its colour, while plan 2 keeps its own.
  CopyPlanSlot(0, 1, 0, 1);
  EXPECT_EQ(gPlanColours, (std::vector<plat::Color>{0xAAD0AA, 0xAAD0AA, 0xD0D0AA}));
  gDiagnosisMethod = MethodPrecise2;
  EXPECT_EQ(PlanRadioColour(2), 0xD0D0FFu);
  gOperatingMode = OperatingModeNational;
  gDiagnosisMethod = MethodPrecise1;
  EXPECT_EQ(PlanRadioColour(0), 0xFFFFD0u);
}

TEST_F(PlanCopyTest, ClearingTheStoreyOrItsStrengthElementsTouchesOnlyTheCurrentStorey) {
  gCurrentPlan = 1;
  gCurrentFloor = 2;
  // The wall carries strength elements as well as an opening, furring and a height, to show which
  // of them the clearing leaves.
  WallRecord wall{.x1 = 1, .y1 = 1, .x2 = 1, .y2 = 4, .opening = WallWindow};
  wall.brace = 4;
  wall.clayWall = 2;
  wall.boardLeft = 3;
  wall.boardRight = 5;
  wall.furringLeft = Furring;
  wall.wallHeight = 2.4;
  AppendRecord(gWalls[1][2], gWallCount[1][2], wall);
  AppendRecord(gWalls[1][1], gWallCount[1][1], wall);

  ClearWallReinforcement();
  const WallRecord& cleared = gWalls[1][2][0];
  EXPECT_EQ(gWallCount[1][2], 1);
  // The four codes were 4, 2, 3 and 5, so a sum of zero means that none was missed.
  EXPECT_EQ(cleared.brace + cleared.clayWall + cleared.boardLeft + cleared.boardRight, 0);
  EXPECT_EQ(cleared.opening, WallWindow);
  EXPECT_EQ(cleared.furringLeft, Furring);
  EXPECT_EQ(cleared.wallHeight, 2.4);
  EXPECT_EQ(gWalls[1][1][0].brace, 4) << "another storey keeps its elements";

  ClearCurrentFloor();
  int left = 0;
  // Adds up the counts of this storey over all element tables, so a kind of element left uncleared
  // would show.
  ForEachElementTable([&](auto&, auto& counts, auto&) { left += counts[1][2]; });
  EXPECT_EQ(left, 0);
  EXPECT_EQ(ColumnXs(1, 1), (std::vector<int>{11, 11}));
}

}  // namespace
