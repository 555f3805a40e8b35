// The change flags, caution bits and numbers of retrofit walls, on tables set by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/retrofit_flags.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;

// Plan `to` made a copy of plan `from`: its element tables and storeys.
void CopyPlan(int from, int to) {
  std::memcpy(gWallCount[to], gWallCount[from], sizeof gWallCount[to]);
  std::memcpy(gWalls[to], gWalls[from], sizeof gWalls[to]);
  std::memcpy(gColumnCount[to], gColumnCount[from], sizeof gColumnCount[to]);
  std::memcpy(gColumns[to], gColumns[from], sizeof gColumns[to]);
  std::memcpy(gRoofFloorRectCount[to], gRoofFloorRectCount[from], sizeof gRoofFloorRectCount[to]);
  std::memcpy(gRoofFloorRects[to], gRoofFloorRects[from], sizeof gRoofFloorRects[to]);
  gTopFloor[to] = gTopFloor[from];
}

// An existing-state wall (0,0)-(2,0) on a storey of plan 0 and its retrofit in plan 1.
struct Retrofit {
  HouseBuilder h{2};
  WallRecord existing{};
  Retrofit() {
    std::memset(gWallResults, 0, sizeof gWallResults);
    std::memset(gColumnResults, 0, sizeof gColumnResults);
    existing.x1 = 0, existing.y1 = 0, existing.x2 = 2, existing.y2 = 0;
    existing.brace = 3, existing.boardRight = 4;
  }
  // Both walls on storey f; returns plan 1's wall's results after the step.
  const WallResult& Mark(const WallRecord& retrofit, int f = 0) {
    gWallCount[0][f] = gWallCount[1][f] = 0;
    AppendRecord(gWalls[0][f], gWallCount[0][f], existing);
    AppendRecord(gWalls[1][f], gWallCount[1][f], retrofit);
    gWallResults[1][f][0].RetrofitCautionFlags = 0;
    MarkRetrofitChanges();
    return gWallResults[1][f][0];
  }
};

TEST(RetrofitFlags, WhatTheRetrofitChanged) {
  Retrofit s;
  WallRecord w = s.existing;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, 0);
  EXPECT_EQ(gWallResults[1][0][0].RetrofitCautionFlags, 0);
  w.boardRight = 5;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, RetrofitBoardRight);
  // Redrawn from the other end: a one-way brace reverses, with or without a brace.
  w = s.existing;
  std::swap(w.x1, w.x2);
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, RetrofitBraceOrClay);
  s.existing.brace = w.brace = 0;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, RetrofitBraceOrClay);
  s.existing.braceDirection = w.braceDirection = BraceCross;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, 0);
  // Where the existing state has no wall between the same points: a new wall.
  w.x2 = 3;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, 0xFF);
  // The joint and foundation classes of both plans' last computations are compared.
  w = s.existing;
  gWallResults[1][0][0].jointClass = 2;
  EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, RetrofitJoint);
}

TEST(RetrofitFlags, CautionBitsOfChangedWalls) {
  Retrofit s;
  WallRecord w = s.existing;
  w.brace = 6, w.braceEnd = BraceEnd20;
  gWallResults[1][0][0].wallLength = 1.82;
  EXPECT_EQ(s.Mark(w).RetrofitCautionFlags, 0x04);
  gWallResults[1][0][0].wallLength = 1.5;
  EXPECT_EQ(s.Mark(w).RetrofitCautionFlags, 0);
  // Storey 2: one end without a column below.
  AppendRecord(gColumns[1][0], gColumnCount[1][0], ColumnRecord{.x = 0, .y = 0});
  w = s.existing;
  w.boardLeft = 7;
  EXPECT_EQ(s.Mark(w, 1).RetrofitCautionFlags, 0x01);
  AppendRecord(gColumns[1][0], gColumnCount[1][0], ColumnRecord{.x = 2, .y = 0});
  EXPECT_EQ(s.Mark(w, 1).RetrofitCautionFlags, 0);
  // Storey 1: an end column over the hardware limit of the method in force, along either direction.
  struct Case {
    int method;
    bool alongY;
    double n, to;
    int bits;
  } cases[] = {{0, false, 1.80, 0, 0},   {0, false, 1.81, 0, 0x08},   {0, true, 1.80, 0, 0},
               {0, true, 1.81, 0, 0x08}, {1, false, 5, 9.53, 0},      {1, false, 5, 9.54, 0x08},
               {1, true, 5, 9.53, 0},    {1, true, 5, 9.54, 0x08},    {2, false, 5, 20, 0}};
  ColumnResult& end = gColumnResults[1][0][1];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << (c.alongY ? " Y " : " X ") << c.n << " " << c.to);
    gColumnHardwareMethod = c.method;
    end.NX = end.NY = end.ToX = end.ToY = 0;
    (c.alongY ? end.NY : end.NX) = c.n;
    (c.alongY ? end.ToY : end.ToX) = c.to;
    EXPECT_EQ(s.Mark(w).RetrofitCautionFlags, c.bits);
  }
  // The hardware is a caution of the ground storey's walls only: storey 2's wall over that column
  // takes none.
  gColumnHardwareMethod = 0;
  end.NX = 5;
  EXPECT_EQ(s.Mark(w, 1).RetrofitCautionFlags, 0);
}

TEST(RetrofitFlags, LongBraceCautionFromItemSixWithEndsOfTwo) {
  // Items 6 to 10 (B4 90x90 and the rows after it), BraceEnd 2.0, longer than 1.5 m.
  struct Case {
    int brace, end;
    double length;
    int bits;
  } cases[] = {{5, BraceEnd20, 1.82, 0},  {6, BraceEnd20, 1.82, 0x04}, {10, BraceEnd20, 1.82, 0x04},
               {6, BraceEnd20, 1.51, 0x04}, {6, BraceEnd20, 1.5, 0},   {6, BraceEnd20 - 1, 1.82, 0},
               {6, BraceEnd20 + 1, 1.82, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brace << " " << c.end << " " << c.length);
    Retrofit s;
    WallRecord w = s.existing;
    w.brace = c.brace, w.braceEnd = c.end;
    gWallResults[1][0][0].wallLength = c.length;
    EXPECT_EQ(s.Mark(w).RetrofitCautionFlags, c.bits);
  }
}

TEST(RetrofitFlags, ChangedWallsOfTheCurrentPlanAreNumbered) {
  Retrofit s;
  gCurrentPlan = 1;
  WallRecord changed = s.existing, slanted = s.existing;
  changed.boardLeft = 9;
  slanted.x2 = 1, slanted.y2 = 1;
  gWallCount[0][0] = gWallCount[1][0] = 0;
  AppendRecord(gWalls[0][0], gWallCount[0][0], s.existing);
  for (const WallRecord& w : {s.existing, changed, slanted})
    AppendRecord(gWalls[1][0], gWallCount[1][0], w);
  gWalls[1][0][1].y1 = gWalls[1][0][1].y2 = 4;  // a new wall elsewhere
  for (int k = 0; k < 3; ++k) gWallResults[1][0][k].baseStrength[0] = 5.2;
  // The slanted wall lies in both lists; it is numbered once, in the Y list.
  gWallListCountX[1][0] = 3, gWallListCountY[1][0] = 1;
  gWallListX[1][0][0] = 0, gWallListX[1][0][1] = 2, gWallListX[1][0][2] = 1;
  gWallListY[1][0][0] = 2;
  MarkRetrofitChanges();
  EXPECT_EQ(gWallResults[1][0][0].RetrofitWallNumber, 0);
  EXPECT_EQ(gWallResults[1][0][1].RetrofitWallNumber, 1);
  EXPECT_EQ(gWallResults[1][0][2].RetrofitWallNumber, 2);
  // A brace item from 1024 on is numbered unchanged and without strength too; 1023 is not.
  for (const int brace : {1023, 1024}) {
    gWalls[0][0][0].brace = gWalls[1][0][0].brace = brace;
    gWallResults[1][0][0].baseStrength[0] = 0;
    MarkRetrofitChanges();
    EXPECT_EQ(gWallResults[1][0][0].RetrofitChangeFlags, 0) << brace;
    EXPECT_EQ(gWallResults[1][0][0].RetrofitWallNumber, brace == 1024 ? 1 : 0) << brace;
  }
  gCurrentPlan = 0;
}

}  // namespace

namespace {

// The retrofit comparison reads results of each plan's own calculation: a retrofit plan that was
// never made current must not be compared through results it never had.
TEST(RetrofitFlags, APlanNeverMadeCurrentGivesNoFalseFlags) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 4, 4, 3);
  h.Column(0, 0, 0, ColumnPost, HardwareOver3kN).Column(0, 4, 0, ColumnPost, HardwareOver3kN);
  h.Wall(0, 0, 0, 4, 0, [](WallRecord& w) { w.boardLeft = testhouse::kBoardP1; });
  CopyPlan(0, 1);
  h.Recompute();
  ASSERT_NE(gWallResults[0][0][0].jointClass, 0);  // joint Ⅱ: differs from a result never made
  EXPECT_EQ(gWallResults[1][0][0].RetrofitChangeFlags, 0);
  EXPECT_EQ(gWallResults[1][0][0].jointClass, gWallResults[0][0][0].jointClass);
  // A change of plan 1 made while it is not current (as the copy dialog or a file makes it)
  // is compared with its own results too: the board on the right face only.
  gWalls[1][0][0].boardRight = testhouse::kBoardP1;
  h.Recompute();
  EXPECT_EQ(gWallResults[1][0][0].RetrofitChangeFlags, RetrofitBoardRight);
}

}  // namespace

namespace {

// Each field of the wall record and each class of its results sets its own bit, and only that.
TEST(RetrofitFlags, EachDifferenceSetsItsOwnBit) {
  struct Case {
    const char* what;
    void (*change)(WallRecord&);
    int joint, foundation;
    int flags;
  } cases[] = {
      {"opening", [](WallRecord& w) { w.opening = WallWindow; }, 0, 0, 0x40},
      {"brace item", [](WallRecord& w) { w.brace = 4; }, 0, 0, 0x02},
      {"brace end", [](WallRecord& w) { w.braceEnd = BraceEnd15; }, 0, 0, 0x02},
      {"brace direction", [](WallRecord& w) { w.braceDirection = BraceCross; }, 0, 0, 0x02},
      {"clay", [](WallRecord& w) { w.clayWall = 2; }, 0, 0, 0x02},
      {"left board", [](WallRecord& w) { w.boardLeft = 3; }, 0, 0, 0x04},
      {"right board", [](WallRecord& w) { w.boardRight = 3; }, 0, 0, 0x08},
      {"deterioration", [](WallRecord& w) { w.deterioration = DeteriorationPartial; }, 0, 0,
       0x20},
      {"foundation class only", [](WallRecord&) {}, 0, 1, 0x10},
      {"joint class only", [](WallRecord&) {}, 3, 0, 0x01},
      {"board and foundation", [](WallRecord& w) { w.boardLeft = 3; }, 0, 2, 0x14},
      {"furring and heights are no change", [](WallRecord& w) {
         w.furringLeft = Furring, w.wallHeight = 2.5, w.weightClass = WallHeavy;
       }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Retrofit s;
    s.existing.deterioration = DeteriorationNone;
    WallRecord w = s.existing;
    c.change(w);
    gWallResults[0][0][0].jointClass = 0, gWallResults[0][0][0].foundationClass = 0;
    gWallResults[1][0][0].jointClass = c.joint;
    gWallResults[1][0][0].foundationClass = c.foundation;
    EXPECT_EQ(s.Mark(w).RetrofitChangeFlags, c.flags);
  }
}

}  // namespace
