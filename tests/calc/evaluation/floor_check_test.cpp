// The floor-diaphragm check per grid line, the wall-quantity check and the above-below ratios,
// on tables set by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "../strength/house_builder.h"
#include "calc/evaluation/above_below_ratios.h"
#include "calc/evaluation/floor_check.h"
#include "calc/evaluation/result_panel.h"
#include "calc/evaluation/wall_quantity_check.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kTol;

// One storey on the 1 m grid whose floor spans Y lines y0..y1 and X lines x0..x1, with no line
// forces, floor areas or capacities.
HouseBuilder Floor(int x0, int x1, int y0, int y1, int storeys = 1) {
  HouseBuilder h(storeys);
  for (auto* t : {&gFloorStrip31, &gFloorStrip32})
    std::memset(*t, 0, sizeof *t);
  for (auto* t : {&gFloorStrip25, &gFloorStrip26, &gFloorStrip27, &gFloorStrip28, &gFloorStrip29,
                  &gFloorStrip30})
    std::memset(*t, 0, sizeof *t);
  std::memset(gStoreyLoad31, 0, sizeof gStoreyLoad31);
  std::memset(gStoreyLoad80, 0, sizeof gStoreyLoad80);
  for (int f = 0; f < storeys; ++f) {
    gPlanExtents[kExtentMinX][0][f] = x0, gPlanExtents[kExtentMaxX][0][f] = x1;
    gPlanExtents[kExtentMinY][0][f] = y0, gPlanExtents[kExtentMaxY][0][f] = y1;
  }
  return h;
}

void LineForceY(int f, int line, double force) {
  for (int c = 0; c < kLoadingStates; ++c) gFloorStrip31[0][f][line][c] = force;
}

TEST(FloorCheck, ShearAgainstCapacity) {
  struct Case {
    double capacity;
    double ratio;
    int flag;
  } cases[] = {{5, 0.98, 0}, {5.2, 1.0192, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    Floor(0, 0, 2, 5);
    LineForceY(0, 2, 10.0);  // 10 kN on the first Y line, carried on to the last
    for (int n = 3; n <= 5; ++n) gFloorStrip27[0][0][n] = gFloorStrip28[0][0][n] = 100;
    gFloorStrip27[0][0][3] = c.capacity;
    CheckFloorDiaphragms();
    EXPECT_NEAR(gFloorStrip01[0][0][2][4], 10.0, kTol);
    EXPECT_NEAR(gFloorCheck09[0][0][2], c.ratio, kTol);
    EXPECT_EQ(gFloorCheck01[0][0][2], c.flag);
    // The next line has room: 196 / 10; the backward shears are 0: no ratio, no failure.
    EXPECT_NEAR(gFloorCheck09[0][0][3], 19.6, kTol);
    EXPECT_EQ(gFloorCheck01[0][0][3], -1);
    EXPECT_EQ(gFloorCheck11[0][0][2], 0.0);
    EXPECT_EQ(gFloorCheck03[0][0][2], -1);
    const FloorCheckSummary s = SummariseFloorChecks();
    EXPECT_EQ(s.failX[0], c.flag == 0);
    EXPECT_FALSE(s.failY[0]);
    if (c.flag == 0) {
      EXPECT_EQ(s.worstX[0], 980);
    }
  }
}

// Y lines 0..2, strips of 4 m² each; walls of 6 kN on line 0 and 2 kN on line 2 under a
// required strength of 8 kN over 8 m²: q = 1 kN/m².
void BeamOfTwoStrips() {
  Floor(0, 4, 0, 2);
  LineForceY(0, 0, 6.0);
  LineForceY(0, 2, 2.0);
  gFloorStrip25[0][0][0] = gFloorStrip25[0][0][1] = 4;
  gStoreyLoad31[0][0] = 8, gStoreyLoad80[0][0] = 8;
}

TEST(FloorCheck, ShearsAlongAFloorBeamBothWays) {
  BeamOfTwoStrips();
  CheckFloorDiaphragms();
  EXPECT_NEAR(gStoreyLoad01[0][0], 1.0, kTol);
  const int c = 2;
  // From line 0: 6 at the line, 6 − 4 = 2 across strip 0, + 0 at line 1, 2 − 4 = −2 across
  // strip 1 (the wall of line 2 closes it).
  EXPECT_NEAR(gFloorStrip01[0][0][0][c], 6, kTol);
  EXPECT_NEAR(gFloorStrip02[0][0][0][c], 2, kTol);
  EXPECT_NEAR(gFloorStrip01[0][0][1][c], 2, kTol);
  EXPECT_NEAR(gFloorStrip02[0][0][1][c], -2, kTol);
  // From line 2: 2 at the far end of strip 1, 2 − 4 = −2 at its near end, then −2 + 0 and
  // −2 − 4 = −6 at line 0.
  EXPECT_NEAR(gFloorStrip04[0][0][1][c], 2, kTol);
  EXPECT_NEAR(gFloorStrip03[0][0][1][c], -2, kTol);
  EXPECT_NEAR(gFloorStrip04[0][0][0][c], -2, kTol);
  EXPECT_NEAR(gFloorStrip03[0][0][0][c], -6, kTol);
  // Moments from the min side at line 1: (0 − 1) × 6 − (0.5 − 1) × 4 = −4; at line 2:
  // (0 − 2) × 6 − (0.5 − 2) × 4 + (1 − 2) × 0 − (1.5 − 2) × 4 = −4, closed to 0 at both ends:
  // line 1 − 1/2 × (−4) = −2.
  EXPECT_NEAR(gFloorStrip09[0][0][2][c], 0, kTol);
  EXPECT_NEAR(gFloorStrip09[0][0][1][c], -2, kTol);
  // Per depth of strip 1 (1 m over 4 m²): −2 / 4.
  EXPECT_NEAR(gFloorStrip17[0][0][1][c], -0.5, kTol);
}

TEST(FloorCheck, MomentsFromTheFarSideClosed) {
  // The same beam seen from line 2. Before closing, at line 1: 0 × 0 − 0.5 × 4 + 1 × 2 = 0; at
  // line 0: −0.5 × 4 + 1 × 0 − 1.5 × 4 + 2 × 2 = −4 = M. Mid strip 1: 0.5 × 2 = 1; mid strip 0:
  // 1.5 × 2 − 1 × 4 = −1. Closed with M over S = 2 m, by the distance from line 2: line 1
  // 0 + 1 × 2 = 2, line 0 −4 + 2 × 2 = 0, mid strips 1 + 0.5 × 2 = 2 and −1 + 1.5 × 2 = 2.
  BeamOfTwoStrips();
  CheckFloorDiaphragms();
  for (int c = 0; c < kLoadingStates; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(gFloorStrip11[0][0][2][c], 0, kTol);
    EXPECT_NEAR(gFloorStrip11[0][0][1][c], 2, kTol);
    EXPECT_NEAR(gFloorStrip11[0][0][0][c], 0, kTol);
    EXPECT_NEAR(gFloorStrip12[0][0][1][c], 2, kTol);
    EXPECT_NEAR(gFloorStrip12[0][0][0][c], 2, kTol);
    // Per depth: 1 m over 4 m².
    EXPECT_NEAR(gFloorStrip21[0][0][1][c], 0.5, kTol);
    EXPECT_NEAR(gFloorStrip21[0][0][0][c], 0, kTol);
    EXPECT_NEAR(gFloorStrip22[0][0][1][c], 0.5, kTol);
    EXPECT_NEAR(gFloorStrip22[0][0][0][c], 0.5, kTol);
    // From line 0 the mid strips are the same moments with the other sign: −3 closed by
    // 0.5 × 2 and −5 by 1.5 × 2.
    EXPECT_NEAR(gFloorStrip10[0][0][0][c], -2, kTol);
    EXPECT_NEAR(gFloorStrip10[0][0][1][c], -2, kTol);
    EXPECT_NEAR(gFloorStrip18[0][0][1][c], -0.5, kTol);
  }
}

TEST(FloorCheck, FlagsAndRatiosAreThoseOfTheLastLoadingState) {
  // 10 kN against 9.8 kN fails, 5 kN against it passes, 9.8 kN either way passes; the shears of
  // every state are kept.
  struct Case {
    double earlier, last, ratio;
    int flag;
  } cases[] = {{10, 5, 1.96, -1},       {5, 10, 0.98, 0},          {10, 5 * 1.96, 1.0, -1},
               {10, -5 * 1.96, -1.0, -1}, {10, -10, -0.98, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    Floor(0, 0, 2, 3);
    for (int state = 0; state < kLoadingStates; ++state)
      gFloorStrip31[0][0][2][state] = state == kLoadingStates - 1 ? c.last : c.earlier;
    gFloorStrip27[0][0][3] = 5, gFloorStrip28[0][0][3] = 100;
    CheckFloorDiaphragms();
    EXPECT_NEAR(gFloorStrip01[0][0][2][0], c.earlier, kTol);
    EXPECT_NEAR(gFloorStrip01[0][0][2][4], c.last, kTol);
    EXPECT_NEAR(gFloorCheck09[0][0][2], c.ratio, kTol);
    EXPECT_EQ(gFloorCheck01[0][0][2], c.flag);
    EXPECT_EQ(SummariseFloorChecks().failX[0], c.flag == 0);
  }
}

TEST(FloorCheck, OneLineAndEmptyStoreys) {
  // Extents on a single Y line: only the first shear and the backward start are written.
  Floor(0, 2, 3, 3);
  LineForceY(0, 3, 4.0);
  CheckFloorDiaphragms();
  EXPECT_NEAR(gFloorStrip01[0][0][3][0], 4.0, kTol);
  EXPECT_NEAR(gFloorStrip04[0][0][2][0], 4.0, kTol);
  EXPECT_EQ(gFloorCheck01[0][0][3], 0);
  EXPECT_EQ(gFloorCheck04[0][0][2], 0);
  // An empty storey (199 to 0) and a storey ending at line 0 skip the backward start.
  Floor(199, 0, 199, 0);
  CheckFloorDiaphragms();
  Floor(0, 0, 0, 0);
  CheckFloorDiaphragms();
  EXPECT_FALSE(SummariseFloorChecks().planFails);
}

TEST(FloorCheck, LowerStoreyTakesTheDifferenceOfTheLineForces) {
  Floor(0, 0, 0, 1, 2);
  LineForceY(0, 0, 9.0);
  LineForceY(1, 0, 4.0);
  CheckFloorDiaphragms();
  EXPECT_NEAR(gFloorStrip01[0][0][0][0], 5.0, kTol);
  EXPECT_NEAR(gFloorStrip01[0][1][0][0], 4.0, kTol);
}

// Each storey's shear per floor area is its required strength less that of the storey above,
// over its own floor area: in a three-storey house whose storeys all carry a required strength,
// (30 − 20) / 40, (20 − 8) / 30 and 8 / 16; a strip of 4 m² takes its share off the line's
// shear.
TEST(FloorCheck, AStoreysShearPerAreaLeavesOutTheRequiredStrengthOfTheStoreyAbove) {
  Floor(0, 0, 0, 1, 3);
  const double required[3] = {30, 20, 8}, area[3] = {40, 30, 16}, perArea[3] = {0.25, 0.4, 0.5};
  for (int f = 0; f < 3; ++f) {
    gStoreyLoad31[0][f] = required[f], gStoreyLoad80[0][f] = area[f];
    gFloorStrip25[0][f][0] = 4;
    LineForceY(f, 0, 9.0 - 2 * f);
  }
  CheckFloorDiaphragms();
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_NEAR(gStoreyLoad01[0][f], perArea[f], kTol);
    const double lineShear = f < 2 ? 2.0 : 5.0;  // each storey less the one above, the top whole
    EXPECT_NEAR(gFloorStrip02[0][f][0][0], lineShear - 4 * perArea[f], kTol);
  }
}

TEST(FloorCheck, RetrofitWallsOverWeakerLinesGetTheirCaution) {
  for (const int plan : {0, 1}) {
    SCOPED_TRACE(plan);
    HouseBuilder h(2);
    gCurrentPlan = plan;
    gTopFloor[plan] = 1;
    AppendRecord(gWalls[plan][1], gWallCount[plan][1], WallRecord{.x1 = 0, .y1 = 4, .x2 = 2, .y2 = 4});
    gWallResults[plan][1][0].RetrofitCautionFlags = 0x10;
    std::memset(gFloorStrip31, 0, sizeof gFloorStrip31);
    gFloorStrip31[plan][0][4][0] = 1.0, gFloorStrip31[plan][1][4][0] = 2.0;
    MarkWallsOverWeakerLines();
    EXPECT_EQ(gWallResults[plan][1][0].RetrofitCautionFlags, plan == 0 ? 0x10 : 0x02);
    ClearElementCounts();
    gCurrentPlan = 0;
  }
}

TEST(WallQuantity, SufficiencyBalanceAndVerdict) {
  struct Case {
    double a, b;
    const char* verdict;
  } cases[] = {{1.2, 0.5, "NG"}, {1.0, 0.4, "NG"}, {1.0, 1.5, "OK"}, {2.0, 1.0, "OK"},
               {0.5, 1.0, "OK"}, {0, 0, "NG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    HouseBuilder h(1);
    gStoreyLoad37[0][0] = gStoreyLoad38[0][0] = gStoreyLoad39[0][0] = gStoreyLoad40[0][0] = 2;
    gWallTotals53[0][0] = 2 * c.a, gWallTotals54[0][0] = 2 * c.b;
    gWallTotals55[0][0] = gWallTotals56[0][0] = 2;
    // A balance left from an earlier document must not decide.
    gWallTotals63[0][0] = 1.0;
    ComputeSufficiencyRatios();
    EXPECT_EQ(FourDivisionFails(), std::string(c.verdict) == "NG");
  }
  HouseBuilder h(1);
  gStoreyLoad36[0][0] = 0, gWallTotals41[0][0][0] = 3;
  ComputeSufficiencyRatios();
  EXPECT_EQ(gWallTotals43[0][0], 0.0);
}

TEST(WallQuantity, AStoreyWithoutWallsNeverPasses) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3);
  h.Recompute();
  EXPECT_EQ(gResultPanel.fourDivision, u"NG");
  EXPECT_EQ(gResultPanel.sufficiencyX[0], u" 0.000");
  // Not even without a floor, where nothing is required either.
  gRoofFloorRectCount[0][0] = 0;
  h.Recompute();
  EXPECT_EQ(gResultPanel.fourDivision, u"NG");
}

TEST(WallQuantity, ThePanelShowsEachDirectionsSufficiency) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3).Column(0, 3, 0).Column(0, 5, 0);
  h.Wall(0, 3, 0, 5, 0, [](WallRecord& w) { w.boardLeft = testhouse::kBoardP1; }).Recompute();
  // 2 m × 2.5 = 5 m along X against 0.11 × 48 = 5.28 m; nothing along Y.
  EXPECT_EQ(gResultPanel.sufficiencyX[0], u" 0.947");
  EXPECT_EQ(gResultPanel.sufficiencyY[0], u" 0.000");
}

TEST(AboveBelowRatios, ColumnsWallsAndPartitions) {
  HouseBuilder h(2);
  gCurrentFloor = 1;
  // Four columns above, three on columns below (node codes of storey 1).
  for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {0, 4}, {4, 4}}) h.Column(1, x, y);
  std::memset(gGridNodeCodes, 0, sizeof gGridNodeCodes);
  gGridNodeCodes[0][0][0][0] = 1, gGridNodeCodes[0][0][4][0] = -(1 + 4);
  gGridNodeCodes[0][0][0][4] = 2 + 16, gGridNodeCodes[0][0][4][4] = 16;  // no column: 16
  // Below: (0,0)-(2,0) and (2,0)-(4,0) touch and join; (0,4)-(0,2) twice cancels; a wall on X
  // line 0 counts like any other.
  h.Wall(0, 0, 0, 2, 0).Wall(0, 2, 0, 4, 0).Wall(0, 0, 4, 0, 2).Wall(0, 0, 2, 0, 4);
  h.Wall(0, 0, 8, 0, 6);
  // Above: (1,0)-(3,0) 2 m carried; (0,2)-(0,4) 2 m not; (0,6)-(0,8) 2 m carried.
  h.Wall(1, 1, 0, 3, 0).Wall(1, 0, 2, 0, 4).Wall(1, 0, 6, 0, 8);
  const AboveBelowRatios r = ComputeAboveBelowRatios();
  EXPECT_NEAR(r.column, 75.0, kTol);
  EXPECT_NEAR(r.wall, 4.0 / 6.0 * 100, kTol);
  EXPECT_NEAR(r.partition, 0.0, kTol);  // every wall's code is below 7
  gCurrentFloor = 0;
  const AboveBelowRatios ground = ComputeAboveBelowRatios();
  EXPECT_EQ(ground.column, 100.0);
  EXPECT_EQ(ground.wall, 100.0);
}

// Storeys of the same walls on an 8 × 6 plan, the lower ones with a plywood diaphragm over the
// whole storey (they pass); the top storey's diaphragm of each case decides how it fails. The
// panel names the failing storey and direction and colours it by its worst ratio (thousandths /
// 100, from the end of the colour scale); the floor verdict is that of the storey shown.
TEST(FloorCheck, ThePanelNamesTheFailingStoreyAndDirection) {
  testsupport::ScriptedDialogs dialogs;
  const auto board = [](WallRecord& w) { w.boardLeft = testhouse::kBoardP1; };
  struct Case {
    const char* what;
    int storeys, code, toY;  // the top storey's diaphragm (0,0)-(8,toY)
    const char16_t* label;
    int colour;  // index into the colour scale
  } cases[] = {
      {"Y fails at 0.894: class 8", 2, 6, 6, u"2FY", 10 - 8},
      {"X fails at 0, Y passes", 2, 1, 3, u"2FX", 10},
      {"X at 0.664 and Y at 0.498: the worse, class 4", 2, 9, 6, u"2FXY", 10 - 4},
      {"three storeys, the top one fails along X", 3, 1, 3, u"3FX", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(c.storeys);
    const int top = c.storeys - 1;
    for (int f = 0; f <= top; ++f) {
      h.Rect(f, 0, 0, 8, 6, f == top ? 3 : 0);
      h.Wall(f, 3, 0, 5, 0, board).Wall(f, 3, 6, 5, 6, board);
      h.Wall(f, 0, 2, 0, 4, board).Wall(f, 8, 2, 8, 4, board);
      for (const auto& [x, y] : {std::pair{3, 0}, {5, 0}, {3, 6}, {5, 6}, {0, 2}, {0, 4}, {8, 2}, {8, 4}})
        h.Column(f, x, y);
      const bool lower = f < top;
      AppendRecord(gFloorSpecRects[0][f], gFloorSpecRectCount[0][f],
                   FloorSpecRectRecord{
                       .x1 = 0, .y1 = 0, .x2 = 8, .y2 = lower ? 6 : c.toY, .code = lower ? 7 : c.code});
    }
    h.Recompute();
    const ResultPanel& panel = gResultPanel;
    EXPECT_EQ(panel.floorCheck.text, u"NG ");
    for (int f = 0; f < kFloors; ++f) {
      EXPECT_EQ(panel.floorStoreys[f].text, f == top ? c.label : u"") << f;
      EXPECT_EQ(panel.floorStoreyColour[f],
                f == top ? gRatioClassColours[c.colour] : kButtonFaceColour)
          << f;
    }
    EXPECT_EQ(panel.diaphragm.text, u"剛床") << "storey 1 shown";
    if (std::u16string_view(c.label).ends_with(u"XY")) {
      gCurrentFloor = top;
      h.Recompute();
      EXPECT_EQ(panel.diaphragm.text, u"柔床") << "the top storey shown";
      gCurrentFloor = 0;
    }
  }
}

}  // namespace
