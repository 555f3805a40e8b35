// Small houses carried from their wall strengths and required strengths (worked out by hand in
// the strength tests) on to their scores, the panel's texts and colours, and the verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/result_panel.h"
#include "calc/evaluation/upper_structure_score.h"
#include "model/deterioration.h"
#include "model/palette.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::MakeColor;
using testhouse::HouseBuilder;
constexpr int kP1 = testhouse::kBoardP1;
constexpr plat::Color kBandColours[4] = {MakeColor(0, 0, 183), MakeColor(0, 183, 0),
                                         MakeColor(183, 165, 0), MakeColor(183, 0, 0)};
constexpr plat::Color kOtherBandColours[4] = {MakeColor(74, 74, 108), MakeColor(74, 108, 74),
                                              MakeColor(106, 103, 77), MakeColor(106, 77, 77)};

const auto board = [](WallRecord& w) { w.boardLeft = kP1; };

// The two-storey precise house of the strength tests: on each storey one X wall (0,0)-(4,0)
// under a 4 m × 4 m floor or roof, P1 on both faces below (joint Ⅱ, factor 0.8, snow 0.95) and
// on one face above (joint Ⅳ, factor 0.245, snow 0.59).
using testhouse::TwoStoreyPrecise;

TEST(Scores, TwoStoreyPreciseHouseCarriedToItsScores) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = TwoStoreyPrecise();
  h.Recompute();
  // National precise method: Pd = (Qr × k + W) × E × dk × Fsr with k = 0 (有開口壁長), dk = 1.
  // Each storey's one wall lies on its centre of rigidity: no elastic radius, Re = 0, E = 1.
  // Qr1 = 0.72 × 1.15 × 16 = 13.248; Qr2 = 0.28 × 1.37 × 16 = 6.1376.
  // W1 = 33.28 (Fsr 1): 33.28 / 13.248 = 2.5121.
  // W2 = 4 × 5.2 × 0.245 = 5.096; rs1 = 5504 / 13.248, rs2 = 842.8 / 6.1376, Rs2 = rs2 / mean
  // = 0.496831, Fsr = 1 / (2 − Rs2 / 0.6) = 0.853285: 5.096 × 0.853285 / 6.1376 = 0.708474.
  const double rs1 = 5504 / 13.248, rs2 = 842.8 / 6.1376, fsr = 1 / (2 - rs2 / ((rs1 + rs2) / 2) / 0.6);
  EXPECT_NEAR(gFloorRigidity00[0][1][0], 1.0, 1e-12);
  EXPECT_NEAR(gScoreTable17[0][0][0], 33.28, 1e-9);
  EXPECT_NEAR(gScoreTable20[0][0][0], 33.28 / 13.248, 1e-9);
  EXPECT_NEAR(gScoreTable17[0][1][0], 5.096 * fsr, 1e-9);
  EXPECT_NEAR(gScoreTable20[0][1][0], 5.096 * fsr / 6.1376, 1e-9);
  EXPECT_EQ(gScoreTable21[0][1][0], 0.0);  // no Y walls
  // Snow: W1 = 4 × 10.4 × 0.95 = 39.52 over (0.72 + 0.26) × 1.15 × 16 = 18.032: 2.1917;
  // W2 = 4 × 5.2 × 0.59 = 12.272 over (0.28 × 1.37 + 0.26) × 16 = 10.2976, the same Fsr: 1.0169.
  EXPECT_NEAR(gScoreTable25[0][0][0], 39.52 / 18.032, 1e-9);
  EXPECT_NEAR(gScoreTable25[0][1][0], 12.272 * fsr / 10.2976, 1e-9);
  // The smallest score of a column: the Y scores of 0.
  EXPECT_EQ(gScoreTable19[0][0], 0.0);

  // Shown cut to two decimals and ranked as shown: 0.708 shows 0.70, still band 2.
  const ResultPanel& panel = gResultPanel;
  EXPECT_EQ(panel.scoreX[0].text, u"  2.51");
  EXPECT_EQ(panel.scoreX[0].fontColor, kBandColours[VerdictSafe]);
  EXPECT_EQ(panel.scoreX[1].text, u"  0.70");
  EXPECT_EQ(panel.scoreX[1].fontColor, kOtherBandColours[VerdictPossibleCollapse]);
  EXPECT_EQ(panel.scoreY[1].text, u"  0.00");
  EXPECT_EQ(panel.scoreY[1].fontColor, kOtherBandColours[VerdictHighCollapse]);
  EXPECT_EQ(panel.eccentricityX[0].text, u"  0.00");
  EXPECT_EQ(panel.eccentricityX[0].fontColor, MakeColor(0, 183, 0));
  EXPECT_EQ(panel.eccentricityX[1].fontColor, MakeColor(74, 108, 74));
  EXPECT_EQ(panel.eccentricityCaption[0], u"偏心率");

  // The snow state on storey 2: 1.0169 shows 1.01 in band 1, now the current storey's colours.
  gSnowCase = 1;
  gCurrentFloor = 1;
  h.Recompute();
  EXPECT_EQ(panel.scoreX[1].text, u"  1.01");
  EXPECT_EQ(panel.scoreX[1].fontColor, kBandColours[VerdictProbablySafe]);
  EXPECT_EQ(panel.scoreX[0].text, u"  2.19");
  EXPECT_EQ(panel.scoreX[0].fontColor, kOtherBandColours[VerdictSafe]);
}

// One storey of 8 m × 6 m under a light roof, general method, national, eccentricity method:
// a 2 m P1 wall in the middle of each side, 告示 posts at their ends (joint Ⅰ). Symmetric: the
// centre of rigidity is the centre of gravity (4, 7).
HouseBuilder SymmetricHouse() {
  HouseBuilder h(1);
  gDeteriorationFactor = 0.9;
  h.Rect(0, 0, 0, 8, 6, 3);
  h.Wall(0, 3, 0, 5, 0, board).Wall(0, 3, 6, 5, 6, board);
  h.Wall(0, 0, 2, 0, 4, board).Wall(0, 8, 2, 8, 4, board);
  for (const auto& [x, y] : {std::pair{3, 0}, {5, 0}, {3, 6}, {5, 6}, {0, 2}, {0, 4}, {8, 2}, {8, 4}})
    h.Column(0, x, y);
  return h;
}

TEST(Scores, SymmetricHouseUnderTheGeneralMethod) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = SymmetricHouse();
  h.Recompute();
  // Qr = 0.28 × 48 = 13.44; W = 2 × 2 × 5.2 = 20.8 each way; k = 0, E = 1 (Re = 0), dk = 0.9:
  // 20.8 × 0.9 / 13.44 = 1.392857.
  EXPECT_NEAR(gScoreTable20[0][0][0], 20.8 * 0.9 / 13.44, 1e-12);
  EXPECT_NEAR(gScoreTable21[0][0][0], 20.8 * 0.9 / 13.44, 1e-12);
  const ResultPanel& panel = gResultPanel;
  EXPECT_EQ(panel.scoreX[0].text, u"  1.39");
  EXPECT_EQ(panel.scoreX[0].fontColor, kBandColours[VerdictProbablySafe]);
  EXPECT_EQ(panel.eccentricityY[0].text, u"  0.00");
  // Wall quantity: 2 walls × 2 m × 2.5 = 10 m against 0.11 × 48 = 5.28 m.
  EXPECT_EQ(panel.sufficiencyX[0], u" 1.894");
  EXPECT_EQ(panel.sufficiencyY[0], u" 1.894");
  EXPECT_EQ(panel.fourDivision, u"OK");
  // Without diaphragms the floor carries nothing: the shear of the first line fails with the
  // ratio 0, in both directions.
  EXPECT_EQ(panel.floorCheck.text, u"NG ");
  EXPECT_EQ(panel.floorCheck.fontColor, MakeColor(255, 0, 0));
  EXPECT_EQ(panel.floorStoreys[0].text, u"1FXY");
  EXPECT_EQ(panel.floorStoreyColour[0], gRatioClassColours[10]);
  EXPECT_EQ(panel.floorStoreys[1].text, u"");
  EXPECT_EQ(panel.floorStoreyColour[1], kButtonFaceColour);
  EXPECT_EQ(panel.diaphragm.text, u"柔床");
  EXPECT_EQ(panel.diaphragm.fontColor, MakeColor(255, 255, 0));

  // A structural-plywood diaphragm (row 7, multiplier 3) over the whole storey carries it.
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 0, .y1 = 0, .x2 = 8, .y2 = 6, .code = 7});
  h.Recompute();
  EXPECT_EQ(panel.floorCheck.text, u"OK");
  EXPECT_EQ(panel.floorCheck.fontColor, 0x000000u);
  EXPECT_EQ(panel.floorStoreys[0].text, u"");
  EXPECT_EQ(panel.diaphragm.text, u"剛床");
  EXPECT_EQ(panel.diaphragm.fontColor, MakeColor(0, 255, 0));
  // Capacity of the Y band next to line 0: 3 × 8 m × 1.96; the shear there is the share of the
  // walls on line 0, half of Qr: 47.04 / 6.72 = 7.
  EXPECT_NEAR(gFloorCheck09[0][0][0], 3 * 8 * 1.96 / 6.72, 1e-9);
}

TEST(Scores, BandsRankTheValueAsShown) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(RankScore(1.5), VerdictSafe);
  EXPECT_EQ(RankScore(1.4999), VerdictProbablySafe);
  EXPECT_EQ(RankScore(1.0), VerdictProbablySafe);
  EXPECT_EQ(RankScore(0.9999), VerdictPossibleCollapse);
  EXPECT_EQ(RankScore(0.7), VerdictPossibleCollapse);
  EXPECT_EQ(RankScore(0.6999), VerdictHighCollapse);
  EXPECT_EQ(RankScore(nan), VerdictHighCollapse);
  EXPECT_EQ(RankScore(CutToHundredths(0.996)), VerdictPossibleCollapse);
  EXPECT_EQ(CutToHundredths(0.996), 0.99);
  EXPECT_EQ(CutToHundredths(1.4999), 1.49);
  EXPECT_EQ(RankEccentricity(0.15), EccentricityLow);
  EXPECT_EQ(RankEccentricity(0.1501), EccentricityMedium);
  EXPECT_EQ(RankEccentricity(0.3), EccentricityMedium);
  EXPECT_EQ(RankEccentricity(0.3001), EccentricityHigh);
  EXPECT_EQ(RankEccentricity(nan), EccentricityHigh);
}

TEST(Scores, FourDivisionMethodShowsNoEccentricity) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = SymmetricHouse();
  gBalanceMethod = BalanceFourDivision;
  h.Recompute();
  for (int f = 0; f < kFloors; ++f) {
    EXPECT_EQ(gResultPanel.eccentricityX[f].text, u"  -.--");
    EXPECT_EQ(gResultPanel.eccentricityY[f].fontColor, 0x000000u);
    EXPECT_EQ(gResultPanel.eccentricityCaption[f], u"４分割法");
  }
  // National four-division: every side region holds 10.4 kN against 0.28 × 12 = 3.36 kN, so
  // both ratios are at least 1 and the factor is 1 in all 17 combinations.
  for (int j = 0; j < kCaseCombinations; ++j) EXPECT_EQ(gFloorRigidity00[0][0][j], 1.0);
  EXPECT_NEAR(gWallTotals57[0][0], 10.4 / 3.36, 1e-12);
}

TEST(Scores, MixedStructureMinimumPassesOverTheEmptyGroundStorey) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = TwoStoreyPrecise();
  gMixedStructure = 1;
  // A Y wall on each storey so that every score above is positive; the ground storey has none.
  h.Wall(1, 0, 0, 0, 4, board).Column(1, 0, 4, ColumnPost, HardwareUnder3kN);
  gWallCount[0][0] = 0;
  h.Recompute();
  ASSERT_GT(gScoreTable21[0][1][0], 0.0);
  EXPECT_EQ(gScoreTable20[0][0][0], 0.0);
  EXPECT_EQ(gScoreTable19[0][0],
            std::min(gScoreTable20[0][1][0], gScoreTable21[0][1][0]));
}

// The storey strength of each method and edition, with the deterioration factor it uses, from
// inputs set by hand on storey 1 of the current plan. Column 5 reads loading state 2. X without
// snow: Qr 10, k 0.5, W 20, E 0.8, F 0.9 (other-elements sum 25); Y with snow: Qr 20, k 0.25,
// W 30, E 0.5, F 0.8 (sum 35). dk: 0.7 now, 0.6 after the retrofit.
TEST(Scores, StrengthFormulaAndDeteriorationOfEachMethod) {
  struct Case {
    const char* what;
    int mode, method, plan, verification;
    double pdX, pdYSnow;
  } cases[] = {
      {"city, precise 1: W E, no dk", OperatingModeCity, MethodPrecise1, 0, 0, 16.0, 15.0},
      {"2004, precise 2", OperatingMode2004, MethodPrecise2, 0, 0, 16.0, 15.0},
      {"city, precise 1, retrofit plan: still no dk", OperatingModeCity, MethodPrecise1, 1, 0,
       16.0, 15.0},
      {"national, precise 1: with F, no dk", OperatingModeNational, MethodPrecise1, 0, 0, 18.0,
       14.0},
      {"national, general, plan 0: dk now", OperatingModeNational, MethodGeneral, 0, 0, 14.0,
       12.25},
      {"city, general, plan 1: dk after", OperatingModeCity, MethodGeneral, 1, 0, 12.0, 10.5},
      {"general ignores the verification factor", OperatingModeNational, MethodGeneral, 0, 85,
       14.0, 12.25},
      {"verification 85", OperatingModeNational, MethodNewVerification, 0, 85, 17.0, 14.875},
      {"verification 0, plan 2: dk after", OperatingMode2004, MethodNewVerification, 2, 0, 12.0,
       10.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    const int p = c.plan, j = 5;
    gCurrentPlan = p;
    gOperatingMode = c.mode, gDiagnosisMethod = c.method;
    gVerificationDeterioration = c.verification;
    gDeteriorationFactor = 0.7, gRetrofitDeteriorationFactor = 0.6;
    for (int state = 0; state < kLoadingStates; ++state)
      gWallTotals37[p][0][state] = gWallTotals40[p][0][state] = 1000;
    gStoreyLoad31[p][0] = 10, gStoreyLoad03[p][0] = 0.5, gWallTotals37[p][0][2] = 20;
    gFloorRigidity00[p][0][j] = 0.8, gScoreTable05[p][0][j] = 0.9;
    gStoreyLoad41[p][0] = 20, gStoreyLoad04[p][0] = 0.25, gWallTotals40[p][0][2] = 30;
    gFloorRigidity03[p][0][j] = 0.5, gScoreTable06[p][0][j] = 0.8;
    ComputeScores();
    EXPECT_NEAR(gScoreTable17[p][0][j], c.pdX, 1e-12);
    EXPECT_NEAR(gScoreTable20[p][0][j], c.pdX / 10, 1e-12);
    EXPECT_NEAR(gScoreTable23[p][0][j], c.pdYSnow, 1e-12);
    EXPECT_NEAR(gScoreTable26[p][0][j], c.pdYSnow / 20, 1e-12);
  }
  gCurrentPlan = 0;
}

// With the senses of loading told apart the panel shows, per storey, the smallest score over the
// combinations that storey has (17, 9 and 5 in a three-storey plan), cut before comparing so
// that a tie keeps the first; and the largest eccentricity over loading states 0 to 4. Scores
// are set through E (Qr 10 = W, k 0, dk 1): the score of column j is E[j], 1.25 unless set.
TEST(Scores, PanelWithTheSensesOfLoadingToldApart) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(3);
  gDistinguishBraceDirection = 1;
  for (int f = 0; f < kFloors; ++f) {
    gStoreyLoad31[0][f] = gStoreyLoad41[0][f] = 10;
    gStoreyLoad03[0][f] = gStoreyLoad04[0][f] = 0;
    for (int state = 0; state < kLoadingStates; ++state) {
      gWallTotals37[0][f][state] = gWallTotals38[0][f][state] = 10;
      gWallTotals39[0][f][state] = gWallTotals40[0][f][state] = 10;
      gWallTotals21[0][f][state] = gWallTotals22[0][f][state] = 0.05;
      gWallTotals27[0][f][state] = gWallTotals28[0][f][state] = 0.05;
    }
    for (int j = 0; j < kCaseCombinations; ++j)
      gFloorRigidity00[0][f][j] = gFloorRigidity01[0][f][j] = gFloorRigidity02[0][f][j] =
          gFloorRigidity03[0][f][j] = 1.25;
  }
  // Storey 1: its lowest X score in the last of the 17 columns.
  gFloorRigidity00[0][0][16] = 0.75;
  // Storey 1, Y: 0.605 and 0.6075 both show 0.60: the first (3) is kept.
  gFloorRigidity01[0][0][3] = 0.605, gFloorRigidity01[0][0][7] = 0.6075;
  // Storey 2: 0.875 in its last column (8); 0.5 in column 9, which it does not have.
  gFloorRigidity00[0][1][8] = 0.875, gFloorRigidity00[0][1][9] = 0.5;
  // Storey 3: 0.9375 in column 4; 0.25 in column 5, which it does not have.
  gFloorRigidity00[0][2][4] = 0.9375, gFloorRigidity00[0][2][5] = 0.25;
  // Snow, storey 2 in Y: 1.125 in column 0 and 1.0625 in 6.
  gFloorRigidity03[0][1][0] = 1.125, gFloorRigidity03[0][1][6] = 1.0625;
  // Eccentricity of storey 1 in X: the largest is that of state 4; in Y of state 1.
  const double eX[kLoadingStates] = {0.1, 0.12, 0.2, 0.14, 0.31};
  const double eY[kLoadingStates] = {0.1, 0.16, 0.15, 0.12, 0.02};
  for (int state = 0; state < kLoadingStates; ++state)
    gWallTotals21[0][0][state] = eX[state], gWallTotals22[0][0][state] = eY[state];
  EvaluateResults();
  const ResultPanel& panel = gResultPanel;
  EXPECT_EQ(panel.scoreX[0].text, u"  0.75");
  EXPECT_EQ(panel.scoreX[0].fontColor, kBandColours[VerdictPossibleCollapse]);
  EXPECT_EQ(gMinScoreFloor[0][0], 16);
  EXPECT_EQ(panel.scoreY[0].text, u"  0.60");
  EXPECT_EQ(gScoreIndexB[0][0], 3);
  EXPECT_EQ(panel.scoreX[1].text, u"  0.87");
  EXPECT_EQ(gMinScoreFloor[0][1], 8);
  EXPECT_EQ(panel.scoreX[2].text, u"  0.93");
  EXPECT_EQ(gMinScoreFloor[0][2], 4);
  EXPECT_EQ(gScoreIndexBSnow[0][1], 6);
  EXPECT_EQ(panel.eccentricityX[0].text, u"  0.31");
  EXPECT_EQ(panel.eccentricityX[0].fontColor, MakeColor(183, 0, 0));
  EXPECT_EQ(panel.eccentricityY[0].text, u"  0.16");
  EXPECT_EQ(panel.eccentricityY[0].fontColor, MakeColor(183, 165, 0));
  // The overall minimum: storey 3's 0.25 in column 5 counts there (every storey has all columns
  // in the score tables).
  EXPECT_EQ(gScoreIndexA[0], 5);
  // Shown from storey 2, storey 1's labels take the colours of the other storeys.
  gCurrentFloor = 1;
  EvaluateResults();
  EXPECT_EQ(panel.scoreX[0].fontColor, MakeColor(106, 103, 77));
  EXPECT_EQ(panel.eccentricityX[0].fontColor, MakeColor(106, 77, 77));
  EXPECT_EQ(panel.eccentricityY[0].fontColor, MakeColor(106, 103, 77));
  gCurrentFloor = 0;
  // With snow the panel shows the snow scores: storey 2's Y minimum 1.0625 in column 6.
  gSnowCase = 1;
  EvaluateResults();
  EXPECT_EQ(panel.scoreY[1].text, u"  1.06");
  EXPECT_EQ(panel.eccentricityX[0].text, u"  0.05");  // storey 1's snow eccentricity along X
  gSnowCase = 0;

  // Not told apart: column 0 and state 0 alone, indices 0.
  gDistinguishBraceDirection = 0;
  EvaluateResults();
  EXPECT_EQ(panel.scoreX[0].text, u"  1.25");
  EXPECT_EQ(gMinScoreFloor[0][0], 0);
  EXPECT_EQ(gScoreIndexA[0], 0);
  EXPECT_EQ(panel.eccentricityX[0].text, u"  0.10");
}

}  // namespace
