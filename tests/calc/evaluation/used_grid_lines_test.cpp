// The used grid lines of every plan and the list of the current plan's.
#include <gtest/gtest.h>

#include <vector>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"
#include "editor/undo_ring.h"

namespace {

using testhouse::HouseBuilder;

std::vector<int> ListX() {
  return std::vector<int>(gUsedGridLinesX, gUsedGridLinesX + gUsedGridLineCountX[gCurrentPlan]);
}

TEST(UsedGridLines, ColumnsAndWallEndsOfEveryStorey) {
  HouseBuilder h(1);  // storeys above the top storey count too
  h.Column(0, 3, 1).Column(0, 5, 1);
  h.Wall(2, 5, 4, 9, 4);
  CollectUsedGridLines();
  EXPECT_EQ(gUsedGridLineCountX[0], 3);
  EXPECT_EQ(ListX(), (std::vector<int>{3, 5, 9}));
  // The wall flags the Y line it runs on, not the X lines between its ends.
  EXPECT_EQ(gUsedGridLineCountY[0], 2);
  EXPECT_EQ(gUsedGridLinesY[1], 4);
  EXPECT_EQ(gUsedGridLinesX[3], 0);
  EXPECT_EQ(gUsedGridLineCountX[1], 0);
}

TEST(UsedGridLines, EveryLineOfTheGridFitsTheList) {
  HouseBuilder h(1);
  for (int i = 0; i < kGridLines / 2; ++i) h.Wall(i % 3, 2 * i, 2 * i, 2 * i + 1, 2 * i + 1);
  gCurrentPlan = 0;
  CollectUsedGridLines();
  EXPECT_EQ(gUsedGridLineCountX[0], kGridLines);
  EXPECT_EQ(gUsedGridLineCountY[0], kGridLines);
  EXPECT_EQ(gUsedGridLinesX[kGridLines - 1], kLastGridLine);
  // Another current plan lists its own lines; the counts of every plan stay.
  gCurrentPlan = 1;
  CollectUsedGridLines();
  EXPECT_EQ(gUsedGridLinesX[0], 0);
  EXPECT_EQ(gUsedGridLineCountX[1], 0);
  EXPECT_EQ(gUsedGridLineCountX[0], kGridLines);
  gCurrentPlan = 0;
}

// The lists are those of the plan shown: 改修案１ lists a line only it uses, not one only the
// existing state uses, along X and along Y; every plan keeps its own counts.
TEST(UsedGridLines, ListTheLinesOfThePlanShown) {
  HouseBuilder h(2);
  h.Column(0, 2, 3).Wall(1, 2, 3, 4, 3);
  CopyPlanSlot(0, 1, 0, 0b111);
  h.Column(0, 6, 1);  // the existing state's own
  AppendRecord(gColumns[1][1], gColumnCount[1][1], ColumnRecord{.x = 7, .y = 8});
  for (const int plan : {1, 0}) {
    gCurrentPlan = plan;
    CollectUsedGridLines();
    SCOPED_TRACE(plan);
    EXPECT_EQ(ListX(), plan == 1 ? (std::vector<int>{2, 4, 7}) : (std::vector<int>{2, 4, 6}));
    const std::vector<int> listY(gUsedGridLinesY, gUsedGridLinesY + gUsedGridLineCountY[plan]);
    EXPECT_EQ(listY, plan == 1 ? (std::vector<int>{3, 8}) : (std::vector<int>{1, 3}));
    EXPECT_EQ(gUsedGridLineCountX[0], 3);
    EXPECT_EQ(gUsedGridLineCountX[1], 3);
    EXPECT_EQ(gUsedGridLineCountX[2], 0);
  }
}

}  // namespace
