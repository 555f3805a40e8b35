// The building outline, inner and outer walls, runs of opening walls, and what the outline and
// runs do with unusual input: walls on grid line 0, more edges than areas and walls usually make,
// walls of no length, a storey without torsional stiffness, values from a file out of range.
#include "calc/strength/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kBoardP1;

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

}  // namespace
