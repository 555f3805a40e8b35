// The building outline, inner and outer walls, runs of opening walls, and what the outline and
// runs do with unusual input: walls on grid line 0, more edges than areas and walls usually make,
// walls of no length, a storey without torsional stiffness, values from a file out of range.
#include "calc/strength/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kBoardP1;
using testhouse::kLooseTol;

const auto window = [](WallRecord& w) { w.opening = WallWindow; };
const auto door = [](WallRecord& w) { w.opening = WallDoor; };
const auto braced = [](WallRecord& w) { w.boardLeft = kBoardP1; };

int Code(int wall, int floor = 0) { return gWallResults[0][floor][wall].wallTypeCode; }

TEST(Outline, SharedSidesCancelAndWallsOnThemAreInner) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  // Two floors sharing the side x = 4; a balcony (type 2) beyond x = 8 adds no edge.
  h.Rect(0, 0, 0, 4, 6, 3).Rect(0, 4, 0, 8, 6, 3).Rect(0, 8, 0, 10, 6, 2);
  h.Wall(0, 4, 0, 4, 6)        // 0: on the shared side: inner
      .Wall(0, 0, 0, 0, 6)     // 1: on the outline at grid line 0: outer
      .Wall(0, 0, 6, 8, 6)     // 2: along the joined outer sides: outer
      .Wall(0, 9, 1, 9, 5)     // 3: inside the balcony: covered, not on the outline: inner
      .Wall(0, 12, 0, 12, 6);  // 4: outside every area: its own edge, outer
  h.Recompute();
  EXPECT_EQ(Code(0), 8);
  EXPECT_EQ(Code(1), 0);
  EXPECT_EQ(Code(2), 0);
  EXPECT_EQ(Code(3), 8);
  EXPECT_EQ(Code(4), 0);
}

// Every area type, as a rectangle (1, 1)-(5, 4) and as a triangle (1, 1), (5, 1), (1, 4), with a
// wall along their side y = 1. Balconies (2, 17..19), attic storage (5), the largest rectangle
// (6), point loads (7) and eaves (10..13) make no outline: the wall, its ends inside the area, is
// covered and inner. Every other type gives its four or three edges, the wall among them outer.
// An area flagged as outside the outer walls makes no outline and covers nothing: the wall is its
// own edge.
TEST(Outline, EveryAreaTypeAndTheOutsideFlag) {
  testsupport::ScriptedDialogs dialogs;
  const int noOutline[] = {2, 5, 6, 7, 10, 11, 12, 13, 17, 18, 19};
  for (int t = 0; t < 20; ++t) {
    const bool outline = std::find(std::begin(noOutline), std::end(noOutline), t) ==
                         std::end(noOutline);
    for (const bool triangle : {false, true}) {
      for (const int outside : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "type " << t << (triangle ? " triangle" : " rectangle")
                                          << " outside " << outside);
        HouseBuilder h(1);
        if (triangle) {
          h.Tri(0, 1, 1, 5, 1, 1, 4, t);
          gRoofFloorTris[0][0][0].outsideWalls = outside;
        } else {
          h.Rect(0, 1, 1, 5, 4, t);
          gRoofFloorRects[0][0][0].outsideWalls = outside;
        }
        h.Wall(0, 1, 1, 5, 1).Recompute();
        if (outside == 1) {
          EXPECT_EQ(gMarkerCount[0], 1);
          EXPECT_EQ(Code(0), 0);
        } else {
          EXPECT_EQ(gMarkerCount[0], outline ? (triangle ? 3 : 4) : 0);
          EXPECT_EQ(Code(0), outline ? 0 : 8);
        }
      }
    }
  }
}

TEST(Outline, EveryEdgeIsKeptBeyondFourHundred) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  for (int i = 0; i < kMaxRoofFloorRects; ++i) h.Rect(0, 2 * i, 0, 2 * i + 1, 1, 3);
  for (int i = 0; i < kMaxWalls; ++i)
    h.Wall(0, i % 150, 10 + 2 * (i / 150), i % 150, 11 + 2 * (i / 150));
  h.Recompute();
  EXPECT_EQ(gMarkerCount[0], 4 * kMaxRoofFloorRects + kMaxWalls);
  EXPECT_EQ(Code(kMaxWalls - 1), 0) << "the last wall is on its own edge";
  // A full list refuses further edges.
  AddAreaOutlineEdge(0, 1, 1, 2, 2);
  const int full = gMarkerCount[0];
  for (int i = full; i < kMaxMarkers; ++i) AddAreaOutlineEdge(0, 1, 1, 2, 2);
  AddAreaOutlineEdge(0, 1, 1, 2, 2);
  EXPECT_EQ(gMarkerCount[0], kMaxMarkers);
}

// Precise method 1, national: runs of opening walls along y = 0 and y = 6 of a 12 × 6 roof,
// with columns at every grid point of those lines.
HouseBuilder RunHouse() {
  HouseBuilder h(1);
  gDiagnosisMethod = MethodPrecise1;
  h.Rect(0, 0, 0, 12, 6, 3).ColumnsOnGrid(0, 0, 0, 12, 0).ColumnsOnGrid(0, 0, 6, 12, 6);
  return h;
}

TEST(OpeningRuns, LengthClassesAndClosingWalls) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = RunHouse();
  h.Wall(0, 0, 0, 1, 0, braced)     // 0
      .Wall(0, 1, 0, 2, 0, window)  // 1: 1 m window: code 1
      .Wall(0, 2, 0, 3, 0, braced)  // 2
      .Wall(0, 3, 0, 4, 0, window)  // 3, 4: 2 m run: code 2
      .Wall(0, 4, 0, 5, 0, window)
      .Wall(0, 5, 0, 6, 0, braced)  // 5
      .Wall(0, 6, 0, 7, 0, window)  // 6..9: 4 m run: code 3, cut to 3 m
      .Wall(0, 7, 0, 8, 0, window)
      .Wall(0, 8, 0, 9, 0, door)  // 8: a door raises the run to 4..6
      .Wall(0, 9, 0, 10, 0, window)
      .Wall(0, 10, 0, 11, 0, braced)  // 10
      .Wall(0, 0, 6, 1, 6)            // 11: solid without elements
      .Wall(0, 1, 6, 2, 6, window);   // 12: run never closed: no length
  h.Recompute();
  const WallResult* r = gWallResults[0][0];
  EXPECT_EQ(Code(1), 1);
  EXPECT_NEAR(r[1].runLength, 1.0, 1e-12);
  EXPECT_EQ(Code(3), 2);
  EXPECT_NEAR(r[3].runLength, 2.0, 1e-12);
  EXPECT_EQ(Code(6), 6) << "window raised to the door group, run over 2 m";
  EXPECT_EQ(Code(8), 6);
  EXPECT_NEAR(r[6].runLength, 3.0, 1e-12);
  EXPECT_NEAR(r[6].lengthX, 3.0 / 4.0, 1e-12);
  EXPECT_EQ(r[12].lengthX, 0.0);
  EXPECT_EQ(r[12].effectiveLength, 0.0);
  // The precise methods divide the opening factor by the run: window 1 m: 0.4 / 1.0.
  EXPECT_NEAR(r[1].openingFactor, 0.4, 1e-12);
  EXPECT_NEAR(r[6].openingFactor, 0.2 / 3.0, 1e-12);
}

// In the city edition and the 2004 revision the general and the verification method give a
// window or door wall no length, and so no strength, however its run is closed; the precise
// methods there, and every method in the national mode, give it its length. A boarded 1 m
// opening wall between two boarded walls: the length and strength the 壁耐力剛性 sheet prints.
TEST(OpeningRuns, OpeningWallsHaveNoLengthUnderTheGeneralMethodsOfTheOlderModes) {
  testsupport::ScriptedDialogs dialogs;
  for (const int mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
    for (const int method : {MethodPrecise2, MethodPrecise1, MethodGeneral, MethodNewVerification}) {
      for (const int opening : {WallWindow, WallDoor}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode << " method " << method << " opening "
                                          << opening);
        HouseBuilder h = RunHouse();
        h.Wall(0, 0, 0, 1, 0, braced).Wall(0, 2, 0, 3, 0, braced);
        h.Wall(0, 1, 0, 2, 0, [opening](WallRecord& w) { w.opening = opening, w.boardLeft = kBoardP1; });
        gOperatingMode = mode, gDiagnosisMethod = method;
        h.Recompute();
        const WallResult& r = gWallResults[0][0][2];
        const bool general = method == MethodGeneral || method == MethodNewVerification;
        if (general && mode != OperatingModeNational) {
          EXPECT_EQ(r.lengthX, 0.0);
          EXPECT_EQ(r.effectiveLength, 0.0);
          EXPECT_EQ(r.strengthX[0], 0.0);
        } else {
          EXPECT_EQ(r.lengthX, 1.0);
          EXPECT_GT(r.effectiveLength, 0.0);
          EXPECT_GT(r.strengthX[0], 0.0);
        }
        EXPECT_GT(gWallResults[0][0][0].strengthX[0], 0.0) << "the braced wall";
      }
    }
  }
}

TEST(OpeningRuns, WallsOfNoLengthEndTheWalk) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = RunHouse();
  // Two walls of no length at (2, 0) would hand the walk to each other for ever.
  h.Wall(0, 0, 0, 1, 0, braced).Wall(0, 1, 0, 2, 0, window).Wall(0, 2, 0, 2, 0, window);
  h.Wall(0, 2, 0, 2, 0, window).Wall(0, 2, 0, 3, 0, window).Wall(0, 3, 0, 4, 0, braced);
  h.Recompute();
  for (int i = 0; i < gWallCount[0][0]; ++i) {
    const WallResult& r = gWallResults[0][0][i];
    for (int k = 0; k < kWallCases; ++k) {
      EXPECT_TRUE(std::isfinite(r.strengthX[k]) && std::isfinite(r.stiffnessX[k])) << i;
      EXPECT_TRUE(std::isfinite(r.stiffnessY[k])) << i;
    }
  }
  EXPECT_TRUE(std::isfinite(gWallTotals01[0][0][0]));
  EXPECT_EQ(Code(1), 2) << "1 + 1 m of windows around the empty walls";
}

TEST(StoreyTotals, TorsionCorrectionWithoutTorsionalStiffness) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  gEccentricityOptions = 4;  // torsion correction, Ce limits 1.0 .. 1.5
  // One Y wall only: its stiffness passes through the centre of rigidity, so KR = 0.
  h.Rect(0, 0, 0, 8, 6, 3).Column(0, 4, 0).Column(0, 4, 2).Wall(0, 4, 0, 4, 2, braced);
  h.Recompute();
  EXPECT_EQ(gWallTotals15[0][0][0], 0.0);
  EXPECT_NEAR(gFloorStrip32[0][0][4][0], gStoreyLoad31[0][0], 1e-12);
}

TEST(StoreyTotals, StoreyWithoutWallsKeepsZeroCentresAndFactors) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  h.Rect(0, 0, 0, 8, 6, 0).Rect(1, 0, 0, 8, 6, 3).Column(0, 0, 0).Column(0, 2, 0);
  h.Wall(0, 0, 0, 2, 0, braced).Recompute();
  EXPECT_EQ(gWallTotals33[0][1][0], 0.0);
  EXPECT_EQ(gWallTotals21[0][1][0], 0.0);
  EXPECT_GT(gWallTotals37[0][0][0], 0.0);
}

TEST(StoreyTotals, ValuesFromAFileOutsideTheirTablesStayInBounds) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  gWeightClass[0] = 9;
  gPartWeights[0][0] = -3;
  gVerySoftGround = 4, gMixedStructure = 7;
  h.Rect(0, 0, 0, 8, 6, 40).Rect(0, 0, 0, 8, 6, 0).Rect(1, 0, 0, 8, 6, -2);
  h.Column(0, 0, 0, 9, 7).Column(0, 2, 0, ColumnPost, -4).Column(0, 250, 300);
  h.Wall(0, 0, 0, 2, 0, [](WallRecord& w) {
    w.brace = 99, w.braceEnd = 8, w.deterioration = 7, w.opening = 9, w.weightClass = 5;
    w.boardLeft = 500, w.clayWall = -1;
  });
  h.Wall(0, -5, 400, 2, 0);
  h.Gable(0, 0, 0, 7, 0, 9, 9, 0.5, 0.3);
  for (int method :
       {ReqBuildingLaw, ReqSimpleWeightTable, ReqStrengthTable, ReqSimpleStrengthTable}) {
    gRequiredStrengthMethod = method;
    h.Recompute();
    EXPECT_TRUE(std::isfinite(gStoreyLoad31[0][0])) << method;
    EXPECT_TRUE(std::isfinite(gWallTotals37[0][0][0])) << method;
  }
}


// Walls against areas and against the edges of walls added before them, on houses where each rule
// of the outline decides whether the wall is outer (0) or inner (8).
TEST(Outline, WallsHalfInsideAreasAndOnEdgesOfOtherWalls) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    const char* what;
    std::function<void(HouseBuilder&)> build;
    std::vector<int> codes;
    int edges;
  };
  const Case cases[] = {
      {"a wall from inside a roof to outside it is its own edge",
       [](HouseBuilder& h) { h.Rect(0, 0, 0, 4, 4, 3).Wall(0, 2, 2, 6, 2); }, {0}, 5},
      {"a wall from the roof's side past its corner is no edge: it cancels the side's part",
       [](HouseBuilder& h) { h.Rect(0, 0, 0, 4, 4, 3).Wall(0, 2, 0, 6, 0); }, {8}, 5},
      {"a wall on the edge of a wall outside every area adds none",
       [](HouseBuilder& h) { h.Wall(0, 12, 0, 12, 6).Wall(0, 12, 2, 12, 4); }, {0, 0}, 1},
      {"a balcony triangle drawn clockwise covers the wall on its side",
       [](HouseBuilder& h) { h.Tri(0, 1, 1, 1, 4, 5, 1, 2).Wall(0, 1, 1, 5, 1); }, {8}, 0},
      {"two roof triangles with a slanted side in common, drawn each way: that side cancels",
       [](HouseBuilder& h) {
         h.Tri(0, 2, 0, 6, 4, 8, 1, 3).Tri(0, 6, 4, 2, 0, 1, 5, 3).Wall(0, 2, 0, 6, 4);
       },
       {8}, 4},
      {"roof triangles overlapping along a slanted line: the shared part cancels",
       [](HouseBuilder& h) {
         h.Tri(0, 0, 0, 4, 4, 4, 0, 3).Tri(0, 2, 2, 6, 6, 2, 6, 3).Wall(0, 2, 2, 4, 4);
       },
       {8}, 6},
      {"a slanted wall from a triangle's corner, off its side, is inner",
       [](HouseBuilder& h) { h.Tri(0, 2, 2, 3, 6, 6, 2, 3).Wall(0, 2, 2, 3, 5); }, {8}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    c.build(h);
    h.Recompute();
    for (int i = 0; i < static_cast<int>(c.codes.size()); ++i) EXPECT_EQ(Code(i), c.codes[i]) << i;
    EXPECT_EQ(gMarkerCount[0], c.edges);
  }
}

// On lines 0.91 m apart the point (3, 2) of the side (1, 1)-(7, 4) of a triangle lies a rounding
// error off that side: it still counts as inside the balcony, so the wall from it is covered.
TEST(Outline, APointOnASlantedSideIsInsideDespiteRounding) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = 0.91 * i;
  h.Tri(0, 1, 1, 7, 4, 7, 1, 2).Wall(0, 3, 2, 7, 1).Recompute();
  EXPECT_EQ(Code(0), 8);
  EXPECT_EQ(gMarkerCount[0], 0);
}

// The outermost wall of every strip on each side, and the widths the plan view shows under the
// general method's solid-wall ratio: walled, and of those solid. On one line a later wall wins the
// strips it shares with an earlier one; the roof's strip beyond the walls (x 4..5) has no wall.
// Y lines lie 0.91 m apart, X lines 1 m.
TEST(Outline, OuterWallStripsOfEachSide) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  for (int i = 0; i < kGridLines; ++i) gGridY[i] = 0.91 * i;
  h.Rect(0, 0, 0, 5, 6, 3);
  h.Wall(0, 0, 0, 4, 0)            // smallest Y side: solid over strips 0..3
      .Wall(0, 2, 0, 4, 0, window)  // then a window over 2..3
      .Wall(0, 0, 6, 4, 6, window)  // largest Y side: a window over 0..3
      .Wall(0, 0, 6, 2, 6)          // then solid over 0..1
      .Wall(0, 0, 0, 0, 6, window)  // smallest X side: a window
      .Wall(0, 4, 0, 4, 6)          // largest X side: solid over 0..5
      .Wall(0, 4, 0, 4, 3, door);   // then a door over 0..2
  h.Recompute();
  const double expected[8] = {4, 4, 6 * 0.91, 6 * 0.91, 2, 2, 0, 3 * 0.91};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(gQuarterSums[k][0][0], expected[k], kLooseTol) << k;
  EXPECT_EQ(gWallBandValues[8][0][0][2], WallWindow);
  EXPECT_EQ(gWallBandValues[9][0][0][0], WallSolid);
  EXPECT_EQ(gWallBandValues[10][0][0][5], WallWindow);
  EXPECT_EQ(gWallBandValues[11][0][0][0], WallDoor);
  EXPECT_EQ(gWallBandValues[11][0][0][4], WallSolid);
}

// The run of the window (1, 0)-(2, 0) beside a braced wall at its left, with what follows it on
// its line (columns at every grid point of the line).
TEST(OpeningRuns, WhatJoinsTheRunAndWhatEndsIt) {
  testsupport::ScriptedDialogs dialogs;
  const auto full = [](WallRecord& w) { w.opening = WallFullOpening; };
  struct Case {
    const char* what;
    int solidRule;
    std::function<void(HouseBuilder&)> beyond;  // the walls from (2, 0) on
    int code;
    double run, effective;
  };
  const Case cases[] = {
      {"a full opening beyond the next window ends the run", 0,
       [&](HouseBuilder& h) {
         h.Wall(0, 2, 0, 3, 0, window).Wall(0, 3, 0, 4, 0, full).Wall(0, 4, 0, 5, 0, braced);
       },
       2, 2.0, 1.0},
      {"a full opening next to it is no part of the run", 0,
       [&](HouseBuilder& h) { h.Wall(0, 2, 0, 3, 0, full).Wall(0, 3, 0, 4, 0, braced); }, 1, 1.0,
       1.0},
      {"a slanted window from its end is no part of the run", 0,
       [&](HouseBuilder& h) { h.Wall(0, 2, 0, 3, 1, window); }, 1, 1.0, 1.0},
      {"under the rule a plain solid wall next to it adds nothing", 1,
       [&](HouseBuilder& h) { h.Wall(0, 2, 0, 3, 0).Wall(0, 3, 0, 4, 0, braced); }, 1, 1.0, 1.0},
      {"nor one further along the run", 1,
       [&](HouseBuilder& h) {
         h.Wall(0, 2, 0, 3, 0, window).Wall(0, 3, 0, 4, 0).Wall(0, 4, 0, 5, 0, braced);
       },
       2, 2.0, 1.0},
      {"without the rule both add their lengths", 0,
       [&](HouseBuilder& h) {
         h.Wall(0, 2, 0, 3, 0).Wall(0, 3, 0, 4, 0, window).Wall(0, 4, 0, 5, 0)
             .Wall(0, 5, 0, 6, 0, braced);
       },
       3, 3.0, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = RunHouse();
    gSolidWallNoStrengthRule = c.solidRule;
    h.Wall(0, 0, 0, 1, 0, braced).Wall(0, 1, 0, 2, 0, window);
    c.beyond(h);
    h.Recompute();
    const WallResult& r = gWallResults[0][0][1];
    EXPECT_EQ(r.wallTypeCode, c.code);
    EXPECT_NEAR(r.runLength, c.run, 1e-12);
    EXPECT_NEAR(r.effectiveLength, c.effective, 1e-12);
  }
}

// Four 1 m windows along Y between braced walls: the run counts 3 m, and every length of each
// window is cut by 3 / 4.
TEST(OpeningRuns, ALongRunAlongYCutsItsLengths) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = RunHouse();
  h.ColumnsOnGrid(0, 12, 0, 12, 6).Wall(0, 12, 0, 12, 1, braced);
  for (int y = 1; y < 5; ++y) h.Wall(0, 12, y, 12, y + 1, window);
  h.Wall(0, 12, 5, 12, 6, braced).Recompute();
  const WallResult& r = gWallResults[0][0][1];
  EXPECT_EQ(r.wallTypeCode, 3);
  EXPECT_NEAR(r.runLength, 3.0, 1e-12);
  EXPECT_NEAR(r.lengthY, 0.75, 1e-12);
  EXPECT_NEAR(r.effectiveLength, 0.75, 1e-12);
}

// The window drawn from the corner column (12, 0) of the roof, whose node code is negative, to
// (11, 0): a column all the same, so the window keeps its length.
TEST(OpeningRuns, AWindowEndingOnACornerColumnKeepsItsLength) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = RunHouse();
  h.Wall(0, 10, 0, 11, 0, braced).Wall(0, 12, 0, 11, 0, window).Recompute();
  ASSERT_LT(gGridNodeCodes[0][0][12][0], 0);
  EXPECT_EQ(Code(1), 1);
  EXPECT_NEAR(gWallResults[0][0][1].effectiveLength, 1.0, 1e-12);
}

TEST(OpeningRuns, AFullOpeningHasNoLength) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = RunHouse();
  h.Wall(0, 0, 0, 1, 0, braced).Wall(0, 1, 0, 2, 0, [](WallRecord& w) {
    w.opening = WallFullOpening;
  });
  h.Wall(0, 2, 0, 3, 0, braced).Recompute();
  EXPECT_EQ(Code(1), 7);
  EXPECT_EQ(gWallResults[0][0][1].effectiveLength, 0.0);
  EXPECT_EQ(gWallResults[0][0][1].lengthX, 0.0);
}

// Under the general method the city edition and the 2004 revision give window and door walls no
// length, so none of their elements' strength; the national mode keeps it.
TEST(OpeningRuns, GeneralMethodOpeningWallsByOperatingMode) {
  testsupport::ScriptedDialogs dialogs;
  const struct {
    OperatingMode mode;
    double length;
  } cases[] = {{OperatingModeNational, 1.0}, {OperatingModeCity, 0.0}, {OperatingMode2004, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    HouseBuilder h = RunHouse();
    gDiagnosisMethod = MethodGeneral;
    gOperatingMode = c.mode;
    h.Wall(0, 0, 0, 1, 0, braced).Wall(0, 1, 0, 2, 0, [](WallRecord& w) {
      w.opening = WallWindow, w.boardLeft = kBoardP1;
    });
    h.Wall(0, 2, 0, 3, 0, braced).Recompute();
    EXPECT_EQ(gWallResults[0][0][1].effectiveLength, c.length);
    EXPECT_EQ(gWallResults[0][0][1].strengthX[0] > 0, c.length > 0);
  }
}

}  // namespace
