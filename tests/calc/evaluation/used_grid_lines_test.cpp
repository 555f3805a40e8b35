// The used grid lines of every plan and the list of the current plan's.
#include <gtest/gtest.h>

#include <vector>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"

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

}  // namespace
