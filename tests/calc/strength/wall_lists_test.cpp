// The X and Y wall lists: line order, order along a line, slanted walls in both lists.
#include <gtest/gtest.h>

#include <vector>

#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;

std::vector<int> ListX(int floor = 0) {
  return {gWallListX[0][floor], gWallListX[0][floor] + gWallListCountX[0][floor]};
}
std::vector<int> KeysX(int floor = 0) {
  return {gWallListKeyX[0][floor], gWallListKeyX[0][floor] + gWallListCountX[0][floor]};
}
std::vector<int> ListY(int floor = 0) {
  return {gWallListY[0][floor], gWallListY[0][floor] + gWallListCountY[0][floor]};
}
std::vector<int> KeysY(int floor = 0) {
  return {gWallListKeyY[0][floor], gWallListKeyY[0][floor] + gWallListCountY[0][floor]};
}

TEST(WallLists, LinesInOrderAndWallsAlongThem) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Wall(0, 5, 4, 7, 4)      // 0: X line 4, right
      .Wall(0, 1, 4, 3, 4)   // 1: X line 4, left
      .Wall(0, 2, 9, 4, 9)   // 2: X line 9
      .Wall(0, 2, 0, 2, 3)   // 3: Y line 2, low y
      .Wall(0, 2, 3, 2, 6)   // 4: Y line 2, high y
      .Wall(0, 3, 5, 3, 5)   // 5: no length: in neither list
      .Wall(0, 1, 1, 4, 6);  // 6: slanted: in both lists twice
  h.Recompute();
  // X: descending lines 9, 6, 4, 1; along line 4 from low to high x.
  EXPECT_EQ(ListX(), (std::vector<int>{2, 6, 1, 0, 6}));
  EXPECT_EQ(KeysX(), (std::vector<int>{9, 6, 4, 4, 1}));
  // Y: ascending lines 1, 2, 4; along line 2 from high to low y.
  EXPECT_EQ(ListY(), (std::vector<int>{6, 4, 3, 6}));
  EXPECT_EQ(KeysY(), (std::vector<int>{1, 2, 2, 4}));

  // A storey that loses its walls loses its lists.
  gWallCount[0][0] = 0;
  h.Recompute();
  EXPECT_EQ(gWallListCountX[0][0], 0);
  EXPECT_EQ(gWallListCountY[0][0], 0);
}

// Walls drawn either way meet at a point of their line: along X the wall reaching to the left
// comes first, along Y the wall reaching upwards (to higher y).
TEST(WallLists, WallsDrawnEitherWayAlongALine) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Wall(0, 2, 4, 4, 4).Wall(0, 2, 4, 0, 4);  // X line 4: right of x 2, then left of it
  h.Wall(0, 6, 4, 6, 2).Wall(0, 6, 4, 6, 6);  // Y line 6: below y 4, then above it
  h.Recompute();
  EXPECT_EQ(ListX(), (std::vector<int>{1, 0}));
  EXPECT_EQ(ListY(), (std::vector<int>{3, 2}));
}

TEST(WallLists, EverySlantedWallKeepsBothEntriesOfAFullStorey) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  for (int i = 0; i < kMaxWalls; ++i) h.Wall(0, i % 100, i / 100, i % 100 + 1, i / 100 + 1);
  h.Recompute();
  EXPECT_EQ(gWallListCountX[0][0], 2 * kMaxWalls);
  EXPECT_EQ(gWallListCountY[0][0], 2 * kMaxWalls);
}

}  // namespace
