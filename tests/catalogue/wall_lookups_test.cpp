/*
 * Checks the wall lookups for base strength, stiffness and multiplier, and the overlap test of two
 * grid segments, against tables of worked cases. A case fills in a Wall, three wrappers pass it to
 * the program with the remaining arguments fixed, and the results are compared with products of
 * catalogue values. The lookups also depend on globals: the storey height, the diagnosis method
 * and the live catalogue rows. SetUp gives the first two known values, and a test that changes a
 * row puts it back itself.
 */
#include "catalogue/wall_lookups.h"

#include <gtest/gtest.h>

#include <utility>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"

namespace {

// A wall's element settings with everything off; each case sets what it tests.
struct Wall {
  int opening = WallSolid;
  int brace = 0, braceEnd = BraceEndStandard, braceDirection = BraceOneWay;
  int clay = 0, board1 = 0, board2 = 0, furring1 = FurringNone, furring2 = FurringNone;
  // A height of 0 means none is entered: the brace then goes by the wall's height, and clay and
  // boards keep their full value.
  double wallHeight = 0, braceHeight = 0, clayHeight = 0, boardHeight1 = 0, boardHeight2 = 0;
  double length = 1.82;
  // By the cases below, 1 is the compressed side and 2 the one in tension; 0 gives neither.
  int side = 0;
};

double Strength(const Wall& w) {
  return GetWallBaseStrength(w.opening, 0, w.brace, w.braceEnd, w.braceDirection, w.clay,
                             w.board1, w.board2, w.furring1, w.furring2, w.wallHeight,
                             w.braceHeight, w.clayHeight, w.boardHeight1, w.boardHeight2,
                             w.length, w.side, 1);
}
double Stiffness(const Wall& w) {
  return GetWallBaseStiffness(w.opening, 0, w.brace, w.braceEnd, w.braceDirection, w.clay,
                              w.board1, w.board2, w.furring1, w.furring2, w.wallHeight,
                              w.braceHeight, w.clayHeight, w.boardHeight1, w.boardHeight2,
                              w.length, w.side, 1);
}
double Multiplier(const Wall& w) {
  return GetWallMultiplier(w.opening, 0, w.brace, w.braceEnd, w.braceDirection, w.clay, w.board1,
                           w.board2, w.furring1, w.furring2, w.wallHeight, w.braceHeight,
                           w.clayHeight, w.boardHeight1, w.boardHeight2, w.length, w.side, 1);
}

// Storey 2 of the current plan is 2.8 m high: a 0.91 m wall keeps its brace unreduced.
class WallLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    gCurrentPlan = 1;
    gStoreyHeights[1][1] = 2.8;
    gDiagnosisMethod = MethodPrecise1;
  }
  void TearDown() override {
    gCurrentPlan = 0;
    gStoreyHeights[1][1] = 2.8;
    gDiagnosisMethod = MethodPrecise1;
  }
};

TEST_F(WallLookups, NothingEnteredGivesNothing) {
  for (int method : {0, 1, 2, 3}) {
    gDiagnosisMethod = method;
    EXPECT_EQ(Strength({}), 0);
    EXPECT_EQ(Stiffness({}), 0);
    EXPECT_EQ(Multiplier({}), 0);
  }
}

struct Case {
  const char* what;
  Wall wall;
  double strength, stiffness, multiplier;
};

TEST_F(WallLookups, BracesByItemEndSideAndDirection) {
  // A cross brace counts twice, 4.8 × 2 = 9.6 for B4. The end fitting scales strength and
  // stiffness but not the multiplier: a nailed B4 has 4.8 × 0.7 and still 3. Knee brace values are
  // divided by the wall's length, 1.3 / 1.82. A zero strength need not mean a zero multiplier: BT
  // compressed keeps its 1, whereas an end outside the list clears all three.
  const Case cases[] = {
      {"cross B4 standard end on 0.91 m", {.brace = 6, .braceDirection = BraceCross, .length = 0.91},
       9.6, 1660, 6},
      {"cross B4 on 0.7 m counts nothing", {.brace = 6, .braceDirection = BraceCross, .length = 0.7},
       0, 0, 0},
      {"brace counts on 0.9 m", {.brace = 3, .length = 0.9}, 1.6, 320, 1},
      {"B4 nailed end", {.brace = 6, .braceEnd = BraceEndNailed}, 4.8 * 0.7, 830 * 0.7, 3},
      {"B4 end 2.0", {.brace = 6, .braceEnd = BraceEnd20}, 4.8 * 0.9, 830 * 0.9, 3},
      {"B3 end 1.5", {.brace = 5, .braceEnd = BraceEnd15}, 2.56, 520, 2},
      {"B3 end 1.5 compressed", {.brace = 5, .braceEnd = BraceEnd15, .side = 1}, 2.96, 536, 2},
      {"B3 end 1.5 in tension", {.brace = 5, .braceEnd = BraceEnd15, .side = 2}, 2.08, 512, 2},
      {"B3 nailed takes the nailed row", {.brace = 5, .braceEnd = BraceEndNailed}, 2.6, 520, 2},
      {"B2 nailed", {.brace = 4, .braceEnd = BraceEndNailed}, 1.9, 390, 1.5},
      {"B2 standard", {.brace = 4}, 2.4, 480, 1.5},
      {"BT compressed", {.brace = 2, .side = 1}, 0, 0, 1},
      {"BT in tension", {.brace = 2, .side = 2}, 3.1, 430, 1},
      {"BT cross ignores the side", {.brace = 2, .braceDirection = BraceCross, .side = 1}, 3.2, 420, 2},
      {"knee brace with post per metre", {.brace = 9}, 1.3 / 1.82, 220 / 1.82, 0},
      {"knee brace without post", {.brace = 10}, 0.7 / 1.82, 70 / 1.82, 0},
      {"unknown brace", {.brace = 1}, 0, 0, 0},
      {"item outside the list", {.brace = 11}, 0, 0, 0},
      {"B4 end outside the list", {.brace = 6, .braceEnd = 4}, 0, 0, 0},
      {"one-way side outside the list", {.brace = 3, .side = 3}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Strength(c.wall), c.strength);
    EXPECT_DOUBLE_EQ(Stiffness(c.wall), c.stiffness);
    EXPECT_DOUBLE_EQ(Multiplier(c.wall), c.multiplier);
  }
}

TEST_F(WallLookups, HeightsReduceBracesClayAndBoards) {
  const double row = 3.9;  // clay T4
  // Clay and board heights count as a share of the wall's height, at most 1, and then lose 10 %:
  // 1.4 / 2.0 × 0.9 = 0.63. Clay below 70 % gives nothing. A brace is scaled by 3.5 × length /
  // height where that is below 1: 3.5 × 0.95 / 3.8 = 0.875, while 3.5 × 0.91 / 2.8 = 1.1375 leaves
  // it whole. Without a wall height in the case, the storey's 2.8 m is used.
  const Case cases[] = {
      {"clay at full height still loses 10 %", {.clay = 5, .clayHeight = 2.8}, row * 0.9, 750 * 0.9,
       0.5 * 0.9},
      {"clay at 70 % of the wall's own height", {.clay = 5, .wallHeight = 2.0, .clayHeight = 1.4},
       row * 0.7 * 0.9, 750 * 0.63, 0.5 * 0.63},
      {"clay just below 70 %", {.clay = 5, .clayHeight = 2.8 * 0.69}, 0, 0, 0},
      {"clay above the wall counts as full", {.clay = 5, .clayHeight = 3.5}, row * 0.9, 750 * 0.9,
       0.45},
      {"board face height", {.board1 = 3, .boardHeight1 = 2.8}, 5.2 * 0.9, 860 * 0.9, 2.5 * 0.9},
      {"short wall reduces the brace", {.brace = 3, .braceHeight = 3.5, .length = 0.95},
       1.6 * 0.95, 320 * 0.95, 0.95},
      {"brace height falls back to the wall height",
       {.brace = 3, .wallHeight = 3.8, .length = 0.95}, 1.6 * 0.95 * 3.5 / 3.8,
       320 * 0.95 * 3.5 / 3.8, 0.95 * 3.5 / 3.8},
      {"clay and boards count on 0.6 m", {.clay = 5, .board1 = 3, .length = 0.6}, 9.1, 1610, 3},
      {"a 0.5 m wall gets nothing", {.brace = 3, .clay = 5, .board1 = 3, .length = 0.5}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Strength(c.wall), c.strength, 1e-12);
    EXPECT_NEAR(Stiffness(c.wall), c.stiffness, 1e-9);
    EXPECT_NEAR(Multiplier(c.wall), c.multiplier, 1e-12);
  }
}

TEST_F(WallLookups, LengthLimitsOnTheLimit) {
  // The limits themselves, 0.89999 for braces and 0.59999 for clay and boards, are still too
  // short: a length must exceed them, as 0.6 does.
  const Case cases[] = {
      {"brace on exactly 0.89999 m", {.brace = 3, .length = 0.89999}, 0, 0, 0},
      {"clay on exactly 0.59999 m", {.clay = 5, .length = 0.59999}, 0, 0, 0},
      {"board on exactly 0.59999 m", {.board2 = 3, .length = 0.59999}, 0, 0, 0},
      {"brace on 0.8999 m", {.brace = 3, .length = 0.8999}, 0, 0, 0},
      {"clay on 0.5999 m", {.clay = 5, .length = 0.5999}, 0, 0, 0},
      {"board on 0.6 m", {.board2 = 3, .length = 0.6}, 5.2, 860, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Strength(c.wall), c.strength);
    EXPECT_DOUBLE_EQ(Stiffness(c.wall), c.stiffness);
    EXPECT_DOUBLE_EQ(Multiplier(c.wall), c.multiplier);
  }
  // The general method's default for a wall of unknown elements, on its limit and beside it.
  gDiagnosisMethod = MethodGeneral;
  const Wall unknown{.brace = 1, .clay = 1, .board1 = 1, .board2 = 1};
  // Only the strength default obeys the length; the stiffness is 2.0 on both sides of the limit.
  for (const auto& [length, strength] : {std::pair{0.59999, 0.0}, std::pair{0.6, 2.0}}) {
    SCOPED_TRACE(length);
    Wall w = unknown;
    w.length = length;
    EXPECT_EQ(Strength(w), strength);
    EXPECT_EQ(Stiffness(w), 2.0);
  }
}

TEST_F(WallLookups, BraceItemsOfEveryEndAndTheUserRows) {
  // The user rows その他1 and その他2 (rows 9 and 10) with values of their own.
  const WallElementRecord saved[2] = {gBraceElements[9], gBraceElements[10]};
  gBraceElements[9].baseStrength = 1.1, gBraceElements[9].stiffness = 110;
  gBraceElements[9].wallMultiplier = 0.7;
  gBraceElements[10].baseStrength = 2.2, gBraceElements[10].stiffness = 220;
  gBraceElements[10].wallMultiplier = 1.3;
  // The item number is not the row number: items 7 and 8 read rows 9 and 10. Crossing doubles a
  // user row like the others, 2.2 to 4.4.
  const Case cases[] = {
      {"B3 end 2.0: no factor", {.brace = 5, .braceEnd = BraceEnd20}, 3.2, 650, 2},
      {"B3 standard end", {.brace = 5, .braceEnd = BraceEndStandard}, 3.2, 650, 2},
      {"B2 end 1.5", {.brace = 4, .braceEnd = BraceEnd15}, 2.4, 480, 1.5},
      {"B2 end 2.0", {.brace = 4, .braceEnd = BraceEnd20}, 2.4, 480, 1.5},
      {"B4 end 1.5", {.brace = 6, .braceEnd = BraceEnd15}, 4.8 * 0.8, 830 * 0.8, 3},
      {"B1 nailed: one row for every end", {.brace = 3, .braceEnd = BraceEndNailed}, 1.6, 320, 1},
      {"Ba", {.brace = 7}, 1.1, 110, 0.7},
      {"Bb", {.brace = 8, .braceEnd = BraceEndNailed}, 2.2, 220, 1.3},
      {"Bb cross", {.brace = 8, .braceDirection = BraceCross}, 4.4, 440, 2.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Strength(c.wall), c.strength);
    EXPECT_DOUBLE_EQ(Stiffness(c.wall), c.stiffness);
    EXPECT_DOUBLE_EQ(Multiplier(c.wall), c.multiplier);
  }
  gBraceElements[9] = saved[0], gBraceElements[10] = saved[1];
}

TEST_F(WallLookups, StoreyHeightOfZeroSkipsTheHeightRules) {
  // With no wall height entered either, there is nothing to divide by. Clay of 1.0 m against 2.8 m
  // would be 36 % and count for nothing; here it keeps the full 3.9, without even the 10 % loss.
  gStoreyHeights[1][1] = 0;
  EXPECT_DOUBLE_EQ(Strength({.brace = 3, .length = 0.95}), 1.6);
  EXPECT_DOUBLE_EQ(Strength({.clay = 5, .clayHeight = 1.0}), 3.9);
  EXPECT_DOUBLE_EQ(Strength({.board1 = 3, .boardHeight1 = 0.5}), 5.2);
}

TEST_F(WallLookups, FurringWeakensBoards) {
  struct Row {
    int board, furring;
    double strength, stiffness, multiplier;
  };
  // On FurringN75 a strength f becomes f × (1.25 - f / 8), at most 3.0 and at most f: 5.2 gives
  // 3.12 and so 3.0, 2.6 gives 2.405, and 1.6 gives 1.68 and so 1.6. On Furring it is f × 0.75, at
  // most 1.5: 2.6 gives 1.95 and so 1.5. Stiffness combines board and furring like springs in
  // series, k × 800 / (k + 800) or k × 500 / (k + 500).
  for (const Row& r : {
           Row{3, FurringN75, 3.0, 860.0 * 800 / 1660, 2.5 * (1.25 - 2.5 / 8)},  // P1 5.2
           Row{20, FurringN75, 3.0 * (1.25 - 0.375), 430.0 * 800 / 1230, 1.5},  // P2 3.0
           Row{21, FurringN75, 2.6 * (1.25 - 2.6 / 8), 450.0 * 800 / 1250, 0.9},  // G1 2.6
           Row{29, FurringN75, 1.6, 440.0 * 800 / 1240, 0},                     // G5 1.6
           Row{21, Furring, 1.5, 450.0 * 500 / 950, 0.9 * 0.75},                // G1 2.6
           Row{29, Furring, 1.2, 440.0 * 500 / 940, 0},                         // G5 1.6
       }) {
    SCOPED_TRACE(r.board);
    const Wall left{.board1 = r.board, .furring1 = r.furring};
    const Wall right{.board2 = r.board, .furring2 = r.furring};
    EXPECT_DOUBLE_EQ(Strength(left), r.strength);
    EXPECT_DOUBLE_EQ(Strength(right), r.strength);
    EXPECT_DOUBLE_EQ(Stiffness(left), r.stiffness);
    EXPECT_DOUBLE_EQ(Multiplier(right), r.multiplier);
  }
  gDiagnosisMethod = MethodGeneral;
  // Under the general method the stiffness takes the strength's number: 1.5, not 450 × 500 / 950 =
  // 236.8.
  EXPECT_DOUBLE_EQ(Stiffness({.board1 = 21, .furring1 = Furring}), 1.5);
}

TEST_F(WallLookups, UnknownElementsUnderTheGeneralAndVerificationMethods) {
  const Wall unknown{.brace = 1, .clay = 1, .board1 = 1, .board2 = 1};
  Wall shortUnknown = unknown;
  shortUnknown.length = 0.5;
  gDiagnosisMethod = MethodGeneral;
  // 2.0 is a single default for the whole wall, given when brace, clay and both boards are
  // unknown, not a sum over the four. One known board ends it, as partlyKnown shows below.
  EXPECT_EQ(Strength(unknown), 2.0);
  EXPECT_EQ(Stiffness(unknown), 2.0);
  EXPECT_EQ(Strength(shortUnknown), 0);
  EXPECT_EQ(Stiffness(shortUnknown), 2.0);
  EXPECT_EQ(Multiplier(unknown), 0);
  Wall partlyKnown = unknown;
  partlyKnown.board2 = 3;
  EXPECT_DOUBLE_EQ(Strength(partlyKnown), 5.2);

  gDiagnosisMethod = MethodNewVerification;
  EXPECT_EQ(Strength({.board1 = 1}), 1.0);
  // Here each unknown board counts 1.0 by itself, and furring takes a quarter off the second: 1.0
  // + 0.75.
  EXPECT_EQ(Strength({.board1 = 1, .board2 = 1, .furring2 = Furring}), 1.75);
  EXPECT_EQ(Stiffness({.board1 = 1}), 1.0);
  EXPECT_EQ(Multiplier({.board1 = 1}), 0);

  gDiagnosisMethod = MethodPrecise1;
  EXPECT_EQ(Strength(unknown), 0);
  EXPECT_EQ(Strength({.board1 = 1}), 0);
}

TEST_F(WallLookups, CapsByMethod) {
  // B4 cross 9.6 + P1 5.2 + K1 0.8 = 15.6 kN/m; stiffness and multipliers are never capped.
  const Wall strong{.brace = 6, .braceDirection = BraceCross, .board1 = 3, .board2 = 2};
  // Indexed by the method's number, so the order must follow the enumeration. The sum of 15.6 lies
  // above both 14 and 10, which lets either cap show.
  const double caps[] = {14, 14, 10, 10};  // by DiagnosisMethod
  for (int method = MethodPrecise2; method <= MethodNewVerification; ++method) {
    gDiagnosisMethod = method;
    EXPECT_EQ(Strength(strong), caps[method]);
    EXPECT_DOUBLE_EQ(Multiplier(strong), 6 + 2.5 + 0.5);
  }
  gDiagnosisMethod = MethodPrecise1;
  EXPECT_DOUBLE_EQ(Stiffness(strong), 1660 + 860 + 70);
  gDiagnosisMethod = MethodGeneral;
  // This is the capped strength again, which the general method gives as the stiffness; the
  // elements' own stiffnesses add up to 2590.
  EXPECT_EQ(Stiffness(strong), 10.0);
}

TEST_F(WallLookups, OpeningsKeepOnlyTheBraceInTheMultiplier) {
  const Wall solid{.brace = 6, .board1 = 3, .board2 = 3};
  // The brace gives 3 and each board 2.5; an opening leaves the 3, while the strength stays as it
  // was.
  EXPECT_DOUBLE_EQ(Multiplier(solid), 8);
  for (int opening : {WallWindow, WallDoor, WallFullOpening}) {
    Wall open = solid;
    open.opening = opening;
    EXPECT_DOUBLE_EQ(Multiplier(open), 3);
    EXPECT_DOUBLE_EQ(Strength(open), Strength(solid));
  }
}

TEST_F(WallLookups, ZeroLengthWallGetsNothing) {
  // Items 9 and 10 are divided by the length, so a length of 0 must yield 0 and not an infinite
  // value.
  for (int brace : {3, 9, 10}) {
    const Wall w{.brace = brace, .clay = 5, .board1 = 3, .length = 0};
    EXPECT_EQ(Strength(w), 0);
    EXPECT_EQ(Stiffness(w), 0);
    EXPECT_EQ(Multiplier(w), 0);
  }
}

TEST_F(WallLookups, RowsOutsideTheTablesGiveNothing) {
  EXPECT_EQ(Strength({.clay = kClayWallRows}), 0);
  EXPECT_EQ(Strength({.board1 = -1, .board2 = kBoardRows}), 0);
}

class SegmentOverlap : public ::testing::Test {
 protected:
  void SetUp() override { ResetGrid(); }
};

// Each wall is x and y of one end, then x and y of the other; expected is 1 for an overlap and 0
// for none.
struct OverlapCase {
  const char* what;
  int a[4], b[4];
  int expected;
};

TEST_F(SegmentOverlap, Table) {
  // Walls overlap when they share a stretch of a line or cross inside both. Touching is no
  // overlap, be it end to end, at a corner or where one wall ends on the middle of the other. The
  // swapped and reversed rows show that the order of walls and of ends does not matter.
  const OverlapCase cases[] = {
      {"X walls end to end", {0, 1, 3, 1}, {3, 1, 5, 1}, 0},
      {"X walls overlapping", {0, 1, 3, 1}, {2, 1, 5, 1}, 1},
      {"X wall inside another", {0, 1, 5, 1}, {2, 1, 3, 1}, 1},
      {"same wall reversed", {0, 1, 3, 1}, {3, 1, 0, 1}, 1},
      {"X walls on different lines", {0, 1, 3, 1}, {0, 2, 3, 2}, 0},
      {"Y walls overlapping", {2, 0, 2, 3}, {2, 5, 2, 1}, 1},
      {"Y walls end to end", {2, 0, 2, 3}, {2, 3, 2, 5}, 0},
      {"Y walls on different lines", {2, 0, 2, 3}, {3, 0, 3, 3}, 0},
      {"cross", {0, 2, 4, 2}, {2, 0, 2, 4}, 1},
      {"cross, Y first", {2, 0, 2, 4}, {0, 2, 4, 2}, 1},
      {"T joint", {0, 2, 4, 2}, {2, 2, 2, 4}, 0},
      {"T joint, Y first", {2, 2, 2, 4}, {0, 2, 4, 2}, 0},
      {"corner", {0, 2, 4, 2}, {4, 2, 4, 5}, 0},
      {"diagonal crossing an X wall", {0, 2, 4, 2}, {1, 0, 3, 4}, 1},
      {"diagonal ending on an X wall", {0, 2, 4, 2}, {1, 0, 2, 2}, 0},
      {"diagonal from an X wall's end", {0, 2, 4, 2}, {4, 2, 6, 5}, 0},
      {"X wall ending on a diagonal", {1, 0, 3, 4}, {0, 2, 2, 2}, 0},
      {"diagonals on one line overlapping", {0, 0, 3, 3}, {2, 2, 5, 5}, 1},
      {"diagonals on one line end to end", {0, 0, 2, 2}, {2, 2, 4, 4}, 0},
      {"parallel diagonals on different lines", {0, 0, 3, 3}, {1, 0, 4, 3}, 0},
      {"diagonals crossing", {0, 0, 4, 4}, {0, 4, 4, 0}, 1},
      {"diagonals apart", {0, 0, 1, 1}, {3, 0, 4, 1}, 0},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckSegmentOverlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]),
              c.expected);
  }
}

TEST_F(SegmentOverlap, IndicesOutsideTheGridStayInside) {
  EXPECT_EQ(CheckSegmentOverlap(-5, 300, 2, 1, 0, 1, 3, 1), 0);
  // The first wall runs downwards from 250 to 190; both hold the stretch up from 195, so they
  // overlap although their far ends lie off the grid.
  EXPECT_EQ(CheckSegmentOverlap(250, 1, 190, 1, 195, 1, 260, 1), 1);
}

}  // namespace
