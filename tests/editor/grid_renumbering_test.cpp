/*
 * Checks the operations that insert, delete, turn, shift and re-space grid lines, and what they do
 * to the elements, whose points are stored as line indices and not as metres. A typical test fills
 * the global tables through AddEveryKind, runs one operation, then compares the flattened Points()
 * with ExpectedPoints(). Operations that renumber lines must carry the element indices along and
 * empty the undo ring, while re-spacing changes positions only. Tables, grid and ring are global,
 * so the fixture resets them before each test.
 */
#include "editor/grid_renumbering.h"

#include <array>
#include <vector>

#include "editor/element_tables.h"
#include "editor/undo_ring.h"
#include "grid_fixture.h"

namespace {

// One record of every kind on every plan and storey, its points (x, y), (x + 1, y + 1) and, for
// triangles, (x + 2, y); and one in an undo snapshot, which the grid operations never visit.
void AddEveryKind(int x, int y) {
  // The generic lambda is instantiated once per element kind, so a kind added to
  // ForEachElementTable is covered here without further work. Its third argument is not needed by
  // these helpers.
  ForEachElementTable([&](auto& records, auto& counts, auto&) {
    for (int slot : {0, 1, 2, kUndoSlotBase}) {
      for (int floor = 0; floor < kFloors; ++floor) {
        std::remove_reference_t<decltype(records[0][0][0])> record{};
        int n = 0;
        // The visitor hands out references into the record, so assigning to px and py fills it; n
        // tells which point is being visited. AddEveryKind(9, 20) gives (9, 20), (10, 21) and, for
        // a triangle, (11, 20).
        ForEachRecordPoint(record, [&](int& px, int& py) {
          px = x + n;
          py = y + (n == 1 ? 1 : 0);
          ++n;
        });
        AppendRecord(records[slot][floor], counts[slot][floor], record);
      }
    }
  });
}

// Every point of the plans' records (and of snapshot slot 3), kind by kind.
std::vector<int> Points(bool snapshot = false) {
  std::vector<int> points;
  ForEachElementTable([&](auto& records, auto& counts, auto&) {
    // With `snapshot` the loop runs over the one slot kUndoSlotBase, otherwise over the plans. The
    // order of kind, slot, storey and record is what ExpectedPoints() reproduces, so the two must
    // change together.
    for (int slot = snapshot ? kUndoSlotBase : 0; slot < (snapshot ? kUndoSlotBase + 1 : kPlans);
         ++slot) {
      for (int floor = 0; floor < kFloors; ++floor) {
        for (int i = 0; i < counts[slot][floor]; ++i) {
          ForEachRecordPoint(records[slot][floor][i], [&](int& x, int& y) {
            points.push_back(x);
            points.push_back(y);
          });
        }
      }
    }
  });
  return points;
}

// The points Points() gives after AddEveryKind with the three X indices and two Y indices of
// its records' points as they are now.
std::vector<int> ExpectedPoints(int x0, int x1, int x2, int y0, int y1, bool snapshot = false) {
  const int xs[] = {x0, x1, x2};
  // The third point shares the first one's Y index, as in AddEveryKind, so two Y values are enough
  // for three points.
  const int ys[] = {y0, y1, y0};
  std::vector<int> points;
  ForEachElementTable([&](auto& records, auto&, auto&) {
    // The copy serves only to count the points of this kind; its values are ignored and the table
    // stays untouched.
    auto record = records[0][0][0];
    std::vector<int> one;
    int n = 0;
    ForEachRecordPoint(record, [&](int&, int&) {
      one.push_back(xs[n]);
      one.push_back(ys[n]);
      ++n;
    });
    // AddEveryKind leaves one equal record per plan and storey, so the expected run is that record
    // repeated. This holds only while the tables contain nothing else: one further record would
    // make Points() longer.
    for (int storey = 0; storey < (snapshot ? 1 : kPlans) * kFloors; ++storey)
      points.insert(points.end(), one.begin(), one.end());
  });
  return points;
}

class GridRenumberingTest : public GridTest {
 protected:
  // The undo ring is global and outlives a test, so it is emptied here; otherwise entries from an
  // earlier test could decide what CanUndo() answers.
  void SetUp() override {
    GridTest::SetUp();
    gCurrentPlan = 0;
    ClearUndoRing();
  }
};

TEST_F(GridRenumberingTest, AnInsertionMovesEveryKindFromTheCellOn) {
  AddEveryKind(9, 20);
  gGridKindX[10] = GridLineAuxNoTick;
  ASSERT_TRUE(InsertGridLine(GridAxis::X, 10, gGridX[9] + 0.455, GridLineAux));
  EXPECT_DOUBLE_EQ(gGridX[10], 9 * 0.910 + 0.455);
  EXPECT_EQ(gGridKindX[10], GridLineAux);
  EXPECT_DOUBLE_EQ(gGridX[11], 10 * 0.910);
  EXPECT_EQ(gGridKindX[11], GridLineAuxNoTick);
  EXPECT_DOUBLE_EQ(gGridX[199], 198 * 0.910) << "the old last line drops out";
  EXPECT_EQ(Points(), ExpectedPoints(9, 11, 12, 20, 21)) << "the left-hand line keeps its index";
  EXPECT_EQ(Points(true), ExpectedPoints(9, 10, 11, 20, 21, true)) << "snapshots stay";

  ASSERT_TRUE(InsertGridLine(GridAxis::Y, 21, gGridY[21] - 0.303, GridLineMain));
  EXPECT_DOUBLE_EQ(gGridY[21], 21 * 0.910 - 0.303);
  EXPECT_EQ(Points(), ExpectedPoints(9, 11, 12, 20, 22));
}

// Line 199 would go to index 200, off the grid.
TEST_F(GridRenumberingTest, AnInsertionIsRefusedWhileAnElementLiesOnTheLastLine) {
  for (GridAxis axis : {GridAxis::X, GridAxis::Y}) {
    ClearElementCounts();
    FreeLineRecord line{};
    line.x1 = line.y1 = 5;
    (axis == GridAxis::X ? line.x2 : line.y2) = kLastGridLine;
    AppendRecord(gFreeLines[2][1], gFreeLineCount[2][1], line);
    const double before = LinesOf(axis).position[50];
    EXPECT_FALSE(InsertGridLine(axis, 50, before - 0.5, GridLineMain));
    EXPECT_EQ(LinesOf(axis).position[50], before);
    EXPECT_EQ(gFreeLines[2][1][0].x1, 5);
    for (int cell : {0, 200, 201}) EXPECT_FALSE(InsertGridLine(axis, cell, 0.0, GridLineMain));
  }
}

TEST_F(GridRenumberingTest, DeletingALowLineTakesTheLowerLinesUpAnIndex) {
  AddEveryKind(79, 20);  // on lines 79, 80 and 81: 80 is in use
  EXPECT_FALSE(DeleteGridLine(GridAxis::X, 80));
  ClearElementCounts();
  AddEveryKind(81, 20);
  // AddEveryKind has already put a column in this table, so this one is record 1. It is the
  // element below the deleted line, and must go from 79 to 80.
  AppendRecord(gColumns[1][2], gColumnCount[1][2], ColumnRecord{.x = 79, .y = 3});
  ASSERT_TRUE(DeleteGridLine(GridAxis::X, 80));
  EXPECT_DOUBLE_EQ(gGridX[80], 79 * 0.910);
  EXPECT_DOUBLE_EQ(gGridX[1], 0.0);
  EXPECT_DOUBLE_EQ(gGridX[0], -0.910);
  EXPECT_EQ(gGridKindX[0], GridLineMain);
  EXPECT_DOUBLE_EQ(gGridX[81], 81 * 0.910) << "the lines above keep index and place";
  EXPECT_EQ(gColumns[1][2][1].x, 80);
  EXPECT_EQ(gColumns[0][0][0].x, 81) << "line 81 keeps its index";
}

TEST_F(GridRenumberingTest, DeletingAHighLineTakesTheUpperLinesDownAnIndex) {
  AddEveryKind(151, 30);
  AppendRecord(gColumns[0][1], gColumnCount[0][1], ColumnRecord{.x = 140, .y = 150});
  gGridKindX[151] = GridLineAux;
  ASSERT_TRUE(DeleteGridLine(GridAxis::X, 150));
  EXPECT_DOUBLE_EQ(gGridX[150], 151 * 0.910);
  EXPECT_EQ(gGridKindX[150], GridLineAux);
  EXPECT_DOUBLE_EQ(gGridX[199], 200 * 0.910);
  EXPECT_EQ((std::array{gWalls[1][2][0].x1, gWalls[1][2][0].x2}), (std::array{150, 151}));
  EXPECT_EQ(gFloorSpecTris[2][0][0].x3, 152);
  EXPECT_EQ(gColumns[0][1][0].x, 150);
  EXPECT_EQ(gColumns[0][1][1].x, 140);
  EXPECT_EQ(gColumns[0][1][1].y, 150) << "a Y index is no X index";
}

// Texts, free lines and gables count on every plan and storey, though not for the extents.
TEST_F(GridRenumberingTest, ALineThatAnyElementUsesIsKept) {
  const auto place = [](auto& records, auto& counts, int plan, int floor) {
    std::remove_reference_t<decltype(records[0][0][0])> record{};
    record.x1 = record.x2 = 40;
    record.y1 = 7;
    record.y2 = 12;
    AppendRecord(records[plan][floor], counts[plan][floor], record);
  };
  // The tables are cleared for each kind, so that kind alone has to keep the line from being
  // deleted.
  for (int which = 0; which < 3; ++which) {
    ClearElementCounts();
    if (which == 0) place(gTexts, gTextCount, 2, 2);
    if (which == 1) place(gFreeLines, gFreeLineCount, 1, 0);
    if (which == 2) place(gGables, gGableCount, 0, 1);
    EXPECT_TRUE(IsGridLineUsed(GridAxis::X, 40));
    EXPECT_FALSE(DeleteGridLine(GridAxis::X, 40));
    EXPECT_FALSE(DeleteGridLine(GridAxis::Y, 12));
    EXPECT_DOUBLE_EQ(gGridX[40], 40 * 0.910);
  }
}

TEST_F(GridRenumberingTest, ResizingACellMovesTheHalfAwayFromTheMiddle) {
  ResizeGridCell(GridAxis::X, 100, 1.5);
  EXPECT_DOUBLE_EQ(gGridX[100], 100 * 0.910);
  EXPECT_NEAR(gGridX[99], 100 * 0.910 - 1.5, 1e-9);
  EXPECT_NEAR(gGridX[0], -(1.5 - 0.910), 1e-9);
  ResizeGridCell(GridAxis::Y, 101, 0.5);
  EXPECT_DOUBLE_EQ(gGridY[100], 100 * 0.910);
  EXPECT_NEAR(gGridY[101], 100 * 0.910 + 0.5, 1e-9);
  EXPECT_NEAR(gGridY[199], 199 * 0.910 - 0.410, 1e-9);
  EXPECT_DOUBLE_EQ(gGridY[0], 0.0);
}

// The X cells start as 0.910, 0.455 and 0.910 m. ModuleCells changes only those as wide as the old
// module, Proportional scales the half cell as well (0.455 × 1.0 / 0.910 = 0.5), and EveryCell
// makes them all one module wide.
TEST_F(GridRenumberingTest, ANewModuleReSpacesByItsRule) {
  struct Case {
    ModuleRespacing rule;
    std::array<double, 3> cells;
  };
  const Case cases[] = {{ModuleRespacing::ModuleCells, {1.0, 0.455, 1.0}},
                        {ModuleRespacing::Proportional, {1.0, 0.5, 1.0}},
                        {ModuleRespacing::EveryCell, {1.0, 1.0, 1.0}}};
  for (const Case& c : cases) {
    // RespaceGrid leaves the new module in gModule, so the old one has to be restored before the
    // grid is rebuilt for the next rule.
    gModule = 0.910;
    ResetGrid();
    for (int i = 0; i < kGridLines; ++i) gGridY[i] = 3.0 + i * 0.910;
    gGridX[0] = 3.0;
    gGridX[1] = 3.910;
    gGridX[2] = 3.910 + 0.455;
    for (int i = 3; i < kGridLines; ++i) gGridX[i] = gGridX[i - 1] + 0.910;
    RespaceGrid(1.0, c.rule);
    EXPECT_EQ(gModule, 1.0);
    EXPECT_DOUBLE_EQ(gGridX[0], 3.0) << "line 0 stays";
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(gGridX[i + 1] - gGridX[i], c.cells[i], 1e-9) << i;
    EXPECT_NEAR(gGridX[199] - gGridX[198], 1.0, 1e-9);
    EXPECT_NEAR(gGridY[1], 4.0, 1e-9) << "both directions";
  }
}

// A turn takes point (x, y) to (y, 199 − x): the wall (10, 50)–(10, 60) becomes (50, 189)–(60,
// 189). Left and right faces change places for a wall that ran along Y and stay for one that ran
// along X.
TEST_F(GridRenumberingTest, AQuarterTurnTurnsPointsSectionsFacesAndOffsets) {
  WallRecord across{.x1 = 10, .y1 = 50, .x2 = 10, .y2 = 60};
  across.boardLeft = 3;
  across.boardRight = 4;
  across.furringLeft = Furring;
  across.boardLeftHeight = 1.2;
  WallRecord along = across;
  along.x2 = 20;
  along.y2 = 50;
  AppendRecord(gWalls[0][0], gWallCount[0][0], across);
  AppendRecord(gWalls[0][0], gWallCount[0][0], along);
  AppendRecord(gColumns[1][1], gColumnCount[1][1],
               ColumnRecord{.x = 4, .y = 6, .sectionX = 1, .sectionY = 3});
  // A section is not simply swapped: the pair (1, 3) above becomes (2, 2), while (4, 0) stays as
  // it is.
  AppendRecord(gColumns[1][1], gColumnCount[1][1],
               ColumnRecord{.x = 4, .y = 6, .sectionX = 4, .sectionY = 0});
  AppendRecord(gFreeLines[2][2], gFreeLineCount[2][2],
               FreeLineRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .offsetX1 = 0.303,
                              .offsetY1 = -0.152});
  gGridKindY[7] = GridLineAux;
  gGridKindX[199] = GridLineAuxNoTick;

  RotateBuilding();
  const WallRecord& a = gWalls[0][0][0];
  EXPECT_EQ((std::array{a.x1, a.y1, a.x2, a.y2}), (std::array{50, 189, 60, 189}));
  EXPECT_EQ((std::array{a.boardLeft, a.boardRight, a.furringLeft, a.furringRight}),
            (std::array{4, 3, 0, static_cast<int>(Furring)}));
  EXPECT_EQ(a.boardLeftHeight, 1.2) << "heights stay with their fields";
  const WallRecord& b = gWalls[0][0][1];
  EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2}), (std::array{50, 189, 50, 179}));
  EXPECT_EQ(b.boardLeft, 3);
  EXPECT_EQ(gColumns[1][1][0].sectionX, 2);
  EXPECT_EQ(gColumns[1][1][0].sectionY, 2);
  EXPECT_EQ(gColumns[1][1][1].sectionX, 4);
  EXPECT_EQ(gColumns[1][1][1].sectionY, 0);
  // Offsets turn like points but are distances, so 199 plays no part: (dx, dy) becomes (dy, −dx),
  // here (0.303, −0.152) to (−0.152, −0.303).
  EXPECT_EQ(gFreeLines[2][2][0].offsetX1, -0.152);
  EXPECT_EQ(gFreeLines[2][2][0].offsetY1, -0.303);
  EXPECT_EQ(gGridKindX[7], GridLineAux) << "the X lines are the old Y lines";
  EXPECT_EQ(gGridKindY[0], GridLineAuxNoTick) << "the Y lines are the old X lines reversed";
  EXPECT_DOUBLE_EQ(gGridY[0], 0.0);
  EXPECT_DOUBLE_EQ(gGridY[199], 199 * 0.910);
}

// Two inserted lines make the spacing and kinds uneven, so a mirrored or exchanged axis would
// show. Over four turns the point (10, 50) goes to (50, 189), (189, 149), (149, 10) and back to
// (10, 50).
TEST_F(GridRenumberingTest, FourQuarterTurnsGiveTheDrawingBack) {
  ASSERT_TRUE(InsertGridLine(GridAxis::X, 12, gGridX[11] + 0.3, GridLineAux));
  ASSERT_TRUE(InsertGridLine(GridAxis::Y, 30, gGridY[30] - 0.2, GridLineAuxNoTick));
  AddEveryKind(11, 29);
  WallRecord wall{.x1 = 10, .y1 = 50, .x2 = 10, .y2 = 60};
  wall.boardLeft = 3;
  wall.furringRight = FurringN75;
  AppendRecord(gWalls[1][0], gWallCount[1][0], wall);
  AppendRecord(gColumns[2][1], gColumnCount[2][1],
               ColumnRecord{.x = 4, .y = 6, .sectionX = 1, .sectionY = 3});
  AppendRecord(gFreeLines[0][2], gFreeLineCount[0][2],
               FreeLineRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .offsetX1 = 0.303,
                              .offsetY1 = -0.152, .offsetX2 = 0.1, .offsetY2 = 0.2});
  const std::vector<int> points = Points();
  double x[kGridLines], y[kGridLines];
  std::copy(std::begin(gGridX), std::end(gGridX), x);
  std::copy(std::begin(gGridY), std::end(gGridY), y);
  const std::vector<int> kindsX(std::begin(gGridKindX), std::end(gGridKindX));
  const std::vector<int> kindsY(std::begin(gGridKindY), std::end(gGridKindY));

  for (int turn = 0; turn < 4; ++turn) RotateBuilding();
  EXPECT_EQ(Points(), points);
  for (int i = 0; i < kGridLines; ++i) {
    EXPECT_NEAR(gGridX[i], x[i], 1e-9) << i;
    EXPECT_NEAR(gGridY[i], y[i], 1e-9) << i;
  }
  EXPECT_EQ(std::vector<int>(std::begin(gGridKindX), std::end(gGridKindX)), kindsX);
  EXPECT_EQ(std::vector<int>(std::begin(gGridKindY), std::end(gGridKindY)), kindsY);
  // Record 1 is the wall added by hand; record 0 came from AddEveryKind. Its faces are exchanged
  // on two of the four turns, whenever it runs along Y, and so end where they began.
  const WallRecord& w = gWalls[1][0][1];
  EXPECT_EQ(w.boardLeft, 3);
  EXPECT_EQ(w.furringRight, FurringN75);
  EXPECT_EQ(gColumns[2][1][1].sectionX, 1);
  EXPECT_EQ(gColumns[2][1][1].sectionY, 3);
  const FreeLineRecord& f = gFreeLines[0][2][1];
  EXPECT_EQ((std::array{f.offsetX1, f.offsetY1, f.offsetX2, f.offsetY2}),
            (std::array{0.303, -0.152, 0.1, 0.2}));
}

// The result is the smallest number of cells whose total width exceeds the distance, with the
// distance's sign. For 2.0 m two cells give 1.82 and three give 2.73, hence 3. 500 m would need
// 550 cells and is held to 200.
TEST_F(GridRenumberingTest, TheRecentringShiftCoversTheDistanceInWholeCells) {
  EXPECT_EQ(RecentringShift(GridAxis::X, 0.0), 1) << "a centred drawing still moves a cell";
  EXPECT_EQ(RecentringShift(GridAxis::X, 2.0), 3);
  EXPECT_EQ(RecentringShift(GridAxis::X, 1.82), 3) << "two cells are not beyond 1.82 m";
  EXPECT_EQ(RecentringShift(GridAxis::Y, -2.0), -3);
  EXPECT_EQ(RecentringShift(GridAxis::Y, -0.5), -1);
  EXPECT_EQ(RecentringShift(GridAxis::X, 500.0), 200);
  EXPECT_EQ(RecentringShift(GridAxis::X, -500.0), -200);
}

TEST_F(GridRenumberingTest, ShiftingKeepsLinesUnderNewIndicesAndPutsLineZeroAtZero) {
  gGridKindX[5] = GridLineAux;
  gGridX[6] = 5.2;
  AddEveryKind(5, 150);
  ShiftGridAndElements(3, -2);
  EXPECT_DOUBLE_EQ(gGridX[0], 0.0);
  EXPECT_NEAR(gGridX[3], 0.910 * 3, 1e-9) << "old line 0, three new lines before it";
  EXPECT_EQ(gGridKindX[8], GridLineAux);
  EXPECT_NEAR(gGridX[9] - gGridX[3], 5.2, 1e-9);
  EXPECT_EQ(gGridKindX[0], GridLineMain);
  EXPECT_DOUBLE_EQ(gGridY[0], 0.0) << "old line 2 is the new line 0";
  EXPECT_NEAR(gGridY[197], 197 * 0.910, 1e-9);
  EXPECT_NEAR(gGridY[199], 199 * 0.910, 1e-9) << "new lines one module apart";
  EXPECT_EQ(Points(), ExpectedPoints(8, 9, 10, 148, 149));
  EXPECT_EQ(Points(true), ExpectedPoints(5, 6, 7, 150, 151, true));
}

// Kinds outside the extents (texts here) must stay on the grid too.
TEST_F(GridRenumberingTest, AShiftThatWouldPushAnyElementOffTheGridIsRefused) {
  // The text reaches from 20 to 198 in X and from 20 in Y. A shift by (1, −20) just fits, at 199
  // and 0; 2 in X would give 200, and −21 in Y would give −1.
  AppendRecord(gTexts[1][2], gTextCount[1][2], TextRecord{.x1 = 20, .y1 = 20, .x2 = 198, .y2 = 22});
  EXPECT_TRUE(ShiftKeepsElementsOnGrid(1, -20));
  EXPECT_FALSE(ShiftKeepsElementsOnGrid(2, 0));
  EXPECT_FALSE(ShiftKeepsElementsOnGrid(0, -21));
}

// Snapshots keep their old indices when lines are renumbered, so restoring one afterwards would
// put elements on the wrong lines; the ring is therefore emptied. Re-spacing leaves indices alone,
// and its snapshots remain usable.
TEST_F(GridRenumberingTest, RenumberingEmptiesTheUndoRingAndReSpacingKeepsIt) {
  const auto edit = [] {
    PushUndo();
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = 50, .y = 50});
  };
  edit();
  ResizeGridCell(GridAxis::X, 20, 1.0);
  RespaceGrid(1.0, ModuleRespacing::EveryCell);
  EXPECT_TRUE(CanUndo()) << "no index changed";
  for (int op = 0; op < 4; ++op) {
    edit();
    if (op == 0) InsertGridLine(GridAxis::X, 20, gGridX[19] + 0.2, GridLineMain);
    if (op == 1) DeleteGridLine(GridAxis::Y, 30);
    if (op == 2) RotateBuilding();
    if (op == 3) ShiftGridAndElements(1, 1);
    EXPECT_FALSE(CanUndo()) << op;
  }
}

}  // namespace
