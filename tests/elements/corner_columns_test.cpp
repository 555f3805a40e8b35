/*
 * Checks DetermineCornerColumns, which turns the columns and the upper-floor areas of the current
 * plan into one code per grid node. A test fills the record tables, Run sets the extents of both
 * storeys and then calls the function, and Code reads the result. The code joins the column's
 * kind, its hardware and a flag for a floor above; a negative sign marks a corner column. The same
 * call empties the joint demand of the plan's nodes, so demand written earlier does not survive
 * it.
 */
#include "elements/corner_columns.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

using Node = std::pair<int, int>;

// Plan 1, storey 1 (second storey present), module grid, no columns or areas anywhere.
class CornerColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGrid();
    ClearElementCounts();
    // Plan 1 rather than 0, so that tests can put values in plan 0 and see them untouched. The top
    // floor of 1 brings storey indexes 0 and 1 into the run.
    gCurrentPlan = 1;
    gTopFloor[1] = 1;
  }
  void TearDown() override {
    ClearElementCounts();
    gCurrentPlan = 0;
    gTopFloor[1] = 0;
  }

  static ColumnRecord& AddColumn(int x, int y, int floor = 0) {
    ColumnRecord c{};
    // cornerMode stays zero, which leaves the decision to the automatic rule.
    c.x = x, c.y = y, c.kind = ColumnPost, c.hardware = HardwareOver3kN;
    AppendRecord(gColumns[1][floor], gColumnCount[1][floor], c);
    return gColumns[1][floor][gColumnCount[1][floor] - 1];
  }
  static void AddColumns(std::initializer_list<Node> nodes) {
    for (auto [x, y] : nodes) AddColumn(x, y);
  }
  // The extents the repaint computes before this step, over the columns alone.
  static void SetExtents(int floor = 0) {
    // The inverted start lets the first column set both ends. A storey without columns keeps it:
    // minimum kLastGridLine, maximum 0.
    int minX = kLastGridLine, maxX = 0, minY = kLastGridLine, maxY = 0;
    for (int i = 0; i < gColumnCount[1][floor]; ++i) {
      const ColumnRecord& c = gColumns[1][floor][i];
      minX = MinInt(minX, c.x), maxX = MaxInt(maxX, c.x);
      minY = MinInt(minY, c.y), maxY = MaxInt(maxY, c.y);
    }
    gPlanExtents[kExtentMinX][1][floor] = minX, gPlanExtents[kExtentMaxX][1][floor] = maxX;
    gPlanExtents[kExtentMinY][1][floor] = minY, gPlanExtents[kExtentMaxY][1][floor] = maxY;
  }
  static void Run() {
    SetExtents(0);
    SetExtents(1);
    DetermineCornerColumns();
  }
  static int Code(int x, int y, int floor = 0) { return gGridNodeCodes[1][floor][x][y]; }
};

// A kind and a hardware value of at most 3 each add up to at most 15, which leaves 16 free for the
// floor flag.
constexpr int kPostOver3kN = ColumnPost + 4 * HardwareOver3kN;

TEST_F(CornerColumns, CodesJoinKindAndHardware) {
  ColumnRecord& through = AddColumn(2, 2);
  through.kind = ColumnThrough23;
  through.hardware = HardwareNotice;
  Run();
  EXPECT_EQ(Code(2, 2), -(3 + 4 * 2));  // a lone column is a corner column
  EXPECT_EQ(Code(3, 3), 0);
}

// The expected results fit one rule: a column is a corner when one of the four quadrants around
// it, axes included, holds no other column. In the L, (2, 2) has (2, 0), (4, 2) and (0, 4)
// covering its quadrants and is inner, while (2, 0) has nothing at x >= 2, y <= 0 and is a corner.
TEST_F(CornerColumns, OuterColumnsAreCornersInnerOnesNot) {
  struct Layout {
    const char* what;
    std::initializer_list<Node> columns, corners, inner;
  };
  for (const Layout& l : {
           Layout{"a row", {{1, 3}, {2, 3}, {3, 3}, {5, 3}}, {{1, 3}, {5, 3}}, {{2, 3}, {3, 3}}},
           Layout{"a rectangle",
                  {{1, 1}, {4, 1}, {1, 5}, {4, 5}},
                  {{1, 1}, {4, 1}, {1, 5}, {4, 5}},
                  {}},
           Layout{"3 x 3",
                  {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
                  {{1, 1}, {3, 1}, {1, 3}, {3, 3}},
                  {{2, 2}, {2, 1}, {1, 2}, {3, 2}, {2, 3}}},
           // An L: the re-entrant corner at (2, 2) is not a corner column.
           Layout{"an L",
                  {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {0, 4}, {4, 4}},
                  {{0, 0}, {2, 0}, {4, 2}, {0, 4}, {4, 4}},
                  {{2, 2}}},
       }) {
    SCOPED_TRACE(l.what);
    ClearElementCounts();
    AddColumns(l.columns);
    Run();
    for (auto [x, y] : l.corners) EXPECT_EQ(Code(x, y), -kPostOver3kN) << x << "," << y;
    for (auto [x, y] : l.inner) EXPECT_EQ(Code(x, y), kPostOver3kN) << x << "," << y;
  }
}

// Both modes are set against the automatic result: (2, 2) is surrounded and (1, 1) is an outer
// corner. (3, 3) has no mode set and stays a corner.
TEST_F(CornerColumns, CornerModeOverridesTheAutomaticResult) {
  AddColumns({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
  AddColumn(2, 2).cornerMode = CornerForced;
  gColumns[1][0][0].cornerMode = CornerGeneral;  // (1, 1)
  Run();
  EXPECT_EQ(Code(2, 2), -kPostOver3kN);
  EXPECT_EQ(Code(1, 1), kPostOver3kN);
  EXPECT_EQ(Code(3, 3), -kPostOver3kN);
}

TEST_F(CornerColumns, UpperFloorAreasFlagTheirNodes) {
  AddColumns({{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 2}, {6, 6}});
  RoofFloorRectRecord floorArea{};
  // The corners come in reverse, (3, 3) before (1, 1), and the area must cover the same nodes.
  floorArea.x1 = 3, floorArea.y1 = 3, floorArea.x2 = 1, floorArea.y2 = 1, floorArea.type = 15;
  AppendRecord(gRoofFloorRects[1][0], gRoofFloorRectCount[1][0], floorArea);
  RoofFloorRectRecord roof = floorArea;
  roof.x1 = 5, roof.y1 = 5, roof.x2 = 7, roof.y2 = 7, roof.type = 3;
  AppendRecord(gRoofFloorRects[1][0], gRoofFloorRectCount[1][0], roof);
  RoofFloorTriRecord tri{};
  // The slanted side runs where x + y = 24: (12, 12) lies on it and counts, (11, 11) at 22 is
  // inside, (13, 12) at 25 is outside.
  tri.x1 = 10, tri.y1 = 10, tri.x2 = 14, tri.y2 = 10, tri.x3 = 10, tri.y3 = 14, tri.type = 0;
  AppendRecord(gRoofFloorTris[1][0], gRoofFloorTriCount[1][0], tri);
  Run();
  // The flag is added before the sign, so a corner under a floor is the negative of the whole sum.
  EXPECT_EQ(Code(1, 1), -(kPostOver3kN + 16));  // on the border, a corner
  EXPECT_EQ(Code(2, 2), kPostOver3kN + 16);     // inside, not a corner
  EXPECT_EQ(Code(2, 1), 16);                    // no column, never blocks a quadrant
  EXPECT_EQ(Code(6, 6), -kPostOver3kN);         // under a roof only
  EXPECT_EQ(Code(12, 12), 16);                  // on the hypotenuse
  EXPECT_EQ(Code(11, 11), 16);
  EXPECT_EQ(Code(13, 12), 0);  // outside the triangle
  EXPECT_EQ(Code(4, 4), 0);
}

// Only the four floor types (床 in its four weight classes) lie under an upper floor, for
// rectangles and triangles alike.
TEST_F(CornerColumns, OnlyFloorTypesFlagTheNodesBelowThem) {
  for (int type = 0; type < kRoofFloorTypes; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    ClearElementCounts();
    RoofFloorRectRecord rect{};
    rect.x1 = 1, rect.y1 = 1, rect.x2 = 3, rect.y2 = 3, rect.type = type;
    AppendRecord(gRoofFloorRects[1][0], gRoofFloorRectCount[1][0], rect);
    RoofFloorTriRecord tri{};
    tri.x1 = 10, tri.y1 = 10, tri.x2 = 14, tri.y2 = 10, tri.x3 = 10, tri.y3 = 14, tri.type = type;
    AppendRecord(gRoofFloorTris[1][0], gRoofFloorTriCount[1][0], tri);
    Run();
    const bool floor = type == 0 || type == 14 || type == 15 || type == 16;
    EXPECT_EQ(Code(2, 2), floor ? 16 : 0) << "rectangle";
    EXPECT_EQ(Code(11, 11), floor ? 16 : 0) << "triangle";
  }
}

// The wall step writes demand at the nodes of the elements; once the element is gone, the next
// run still empties its node, in the current plan only.
TEST_F(CornerColumns, EmptiesTheJointDemandOfTheCurrentPlanOnly) {
  AddColumn(5, 5);
  Run();
  gNodeJointDemand[1][0][5][5].demand[2] = 7;
  gNodeJointDemand[0][0][5][5].demand[2] = 7;
  gGridNodeCodes[1][0][5][5] = 3;
  ClearElementCounts();
  // With the column gone the extents are inverted and no longer reach (5, 5), so the emptying
  // cannot be limited to them. The stale code 3 must go as well.
  Run();
  EXPECT_EQ(gNodeJointDemand[1][0][5][5].demand[2], 0);
  EXPECT_EQ(Code(5, 5), 0);
  EXPECT_EQ(gNodeJointDemand[0][0][5][5].demand[2], 7);
  gNodeJointDemand[0][0][5][5].demand[2] = 0;
}

TEST_F(CornerColumns, StoreysAboveTheTopAndOtherPlansKeepTheirCodes) {
  // Storey index 2 lies above the top floor and plan 0 is not current, so neither code may change.
  // For the same reason a run with these settings would not empty them, and the test does so
  // itself.
  gGridNodeCodes[1][2][4][4] = 5;
  gGridNodeCodes[0][0][4][4] = 5;
  AddColumn(4, 4, 1);
  Run();
  EXPECT_EQ(Code(4, 4, 1), -kPostOver3kN);
  EXPECT_EQ(Code(4, 4, 2), 5);
  EXPECT_EQ(gGridNodeCodes[0][0][4][4], 5);
  gGridNodeCodes[1][2][4][4] = 0;
  gGridNodeCodes[0][0][4][4] = 0;
}

TEST_F(CornerColumns, RecordsFromAFileStayInsideTheTables) {
  // Outside the grid on both axes; the code is expected at the nearest node, with x moved from -3
  // to 0 and y from 250 to kLastGridLine.
  AddColumn(-3, 250);
  gTopFloor[1] = 7;
  gPlanExtents[kExtentMinX][1][0] = -5, gPlanExtents[kExtentMaxX][1][0] = 400;
  gPlanExtents[kExtentMinY][1][0] = 0, gPlanExtents[kExtentMaxY][1][0] = 300;
  // Called directly, not through Run, because SetExtents would replace the oversized extents set
  // above.
  DetermineCornerColumns();
  EXPECT_EQ(Code(0, kLastGridLine), -kPostOver3kN);
}

}  // namespace
