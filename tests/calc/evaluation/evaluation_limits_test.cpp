// The evaluation's tables cell by cell and its limits case by case on each side: floor classes,
// placement factors by rank and band, the wall-quantity verdict, the storeys a minimum counts,
// the panel's minimum columns, and the column coefficients and load transfer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "../strength/house_builder.h"
#include "calc/evaluation/above_below_ratios.h"
#include "app/column_order.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/upper_structure_score.h"
#include "calc/evaluation/wall_quantity_check.h"
#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kTol;

// clang-format off
// [rank of ａ or イ][floor class][rank of ｂ or ロ], typed from the diagnosis standard.
constexpr double kFourDivision[4][3][4] = {
    {{1.0, 0.7, 0.6, 0.6},   {1.0, 0.5, 0.45, 0.45}, {1.0, 0.3, 0.3, 0.3}},
    {{0.7, 1.0, 0.8, 0.75},  {0.5, 1.0, 0.8, 0.75},  {0.3, 1.0, 0.75, 0.75}},
    {{0.6, 0.8, 1.0, 1.0},   {0.45, 0.8, 1.0, 1.0},  {0.3, 0.75, 1.0, 1.0}},
    {{0.6, 0.75, 1.0, 1.0},  {0.45, 0.75, 1.0, 1.0}, {0.3, 0.75, 1.0, 1.0}},
};
// [floor class][eccentricity band]
constexpr double kByEccentricity[3][3] = {{1.0, 0.7, 0.6}, {1.0, 0.5, 0.45}, {1.0, 0.3, 0.3}};
constexpr double kFloorSpec[3][3] = {{1.0, 0.95, 0.9}, {1.0, 0.925, 0.85}, {1.0, 0.9, 0.8}};
// clang-format on

// Floor material and horizontal braces that give the general method each floor class.
constexpr int kClassSettings[3][2] = {{0, 0}, {1, 1}, {1, 0}};

// One storey of plan 0 with the band tables cleared and the side regions' required strengths
// 1 kN, so that a side ratio of the other editions is 0.25 + its strength.
HouseBuilder Storey(int mode, int method, int balance) {
  HouseBuilder h(1);
  for (auto* t : {&gFloorStrip27, &gFloorStrip28, &gFloorStrip29, &gFloorStrip30})
    std::memset(*t, 0, sizeof *t);
  gOperatingMode = mode, gDiagnosisMethod = method, gBalanceMethod = balance;
  for (StoreyValues* q : {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35,
                          &gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44, &gStoreyLoad45})
    (*q)[0][0] = 1.0;
  return h;
}

// The side strength whose ratio (1 × 0.25 + strength) / 1 is exactly r.
double StrengthForRatio(double r) {
  double w = r - 0.25;
  while ((0.25 + w) / 1.0 < r) w = std::nextafter(w, 1.0);
  while ((0.25 + w) / 1.0 > r) w = std::nextafter(w, -1.0);
  return w;
}

void SetSides(double a, double b, double i, double r) {
  gWallTotals45[0][0] = StrengthForRatio(a), gWallTotals46[0][0] = StrengthForRatio(b);
  gWallTotals47[0][0] = StrengthForRatio(i), gWallTotals48[0][0] = StrengthForRatio(r);
}

void SetClass(int floorClass) {
  gFloorMaterial = kClassSettings[floorClass][0], gHorizontalBraces = kClassSettings[floorClass][1];
}

TEST(PlacementLimits, FourDivisionTableEveryCell) {
  const double ratioOfRank[4] = {0.2, 0.5, 0.8, 1.2};
  for (int c = 0; c < 3; ++c)
    for (int first = 0; first < 4; ++first)
      for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(testing::Message() << "class " << c << " ranks " << first << second);
        [[maybe_unused]] HouseBuilder h = Storey(OperatingMode2004, MethodGeneral, BalanceFourDivision);
        SetClass(c);
        // X from (ａ, ｂ), Y from (イ, ロ) with the ranks the other way round.
        SetSides(ratioOfRank[first], ratioOfRank[second], ratioOfRank[second],
                 ratioOfRank[first]);
        ComputeFloorRigidity();
        ASSERT_EQ(gFloorRigidity07[0][0], c);
        EXPECT_EQ(gFloorRigidity00[0][0][9], kFourDivision[first][c][second]);
        EXPECT_EQ(gFloorRigidity01[0][0][9], kFourDivision[second][c][first]);
      }
}

TEST(PlacementLimits, SufficiencyRanksOnAndBelowTheirLimits) {
  // 床仕様Ⅰ against a partner of rank 1: ranks 0, 1, 2, 3 give 0.7, 1.0, 0.8, 0.75.
  struct Case {
    double r, factor;
  } cases[] = {{0.3299, 0.7}, {0.33, 1.0}, {0.6599, 1.0}, {0.66, 0.8},
               {0.9999, 0.8}, {1.0, 0.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    [[maybe_unused]] HouseBuilder h = Storey(OperatingModeCity, MethodNewVerification, BalanceFourDivision);
    SetClass(FloorSpecI);
    SetSides(c.r, 0.5, 0.5, c.r);
    ComputeFloorRigidity();
    EXPECT_EQ(gWallTotals57[0][0], c.r);
    EXPECT_EQ(gFloorRigidity00[0][0][0], c.factor);
    EXPECT_EQ(gFloorRigidity01[0][0][0], c.factor);
  }
}

TEST(PlacementLimits, EccentricityBandsOfEveryClass) {
  const double bandLimits[][2] = {{0.0, 0}, {0.2999, 0}, {0.3, 1}, {0.5999, 1}, {0.6, 2}, {5.0, 2}};
  for (int c = 0; c < 3; ++c) {
    for (const auto& [re, bandValue] : bandLimits) {
      const int band = static_cast<int>(bandValue);
      SCOPED_TRACE(testing::Message() << "class " << c << " Re " << re);
      // The general method of the city edition: the factor itself.
      [[maybe_unused]] HouseBuilder h = Storey(OperatingModeCity, MethodGeneral, BalanceEccentricity);
      SetClass(c);
      for (int s = 0; s < kLoadingStates; ++s)
        gWallTotals21[0][0][s] = gWallTotals22[0][0][s] = re;
      ComputeFloorRigidity();
      EXPECT_EQ(gFloorRigidity00[0][0][13], kByEccentricity[c][band]);
      EXPECT_EQ(gFloorRigidity01[0][0][13], kByEccentricity[c][band]);
      // The precise methods of the 2004 revision: Fef, and the factor Fef × Fep. The class comes
      // from a mean floor multiplier of 1.0, 0.5 or 0 (no diaphragm).
      Storey(OperatingMode2004, MethodPrecise2, BalanceEccentricity);
      const double multiplier[3] = {1.0, 0.5, 0.0};
      gFloorSpecMultipliers[17] = multiplier[c];
      if (c < 2)
        AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
                     FloorSpecRectRecord{.x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1, .code = 17});
      for (int s = 0; s < kLoadingStates; ++s) {
        gWallTotals21[0][0][s] = gWallTotals22[0][0][s] = re;
        gWallTotals33[0][0][s] = 0.9, gWallTotals34[0][0][s] = 0.8;
      }
      ComputeFloorRigidity();
      gFloorSpecMultipliers[17] = 0;
      ASSERT_EQ(gFloorRigidity07[0][0], c);
      EXPECT_EQ(gWallTotals31[0][0][3], kFloorSpec[c][band]);
      EXPECT_EQ(gWallTotals32[0][0][3], kFloorSpec[c][band]);
      EXPECT_NEAR(gFloorRigidity00[0][0][11], kFloorSpec[c][band] * 0.9, kTol);
      EXPECT_NEAR(gFloorRigidity01[0][0][11], kFloorSpec[c][band] * 0.8, kTol);
    }
  }
}

TEST(PlacementLimits, NationalEccentricityFactorOnEachSideOfItsLimits) {
  const auto fe = [](double re) { return 1 / (3.33 * re + 0.5); };
  struct Case {
    double re, m, factor;
  } cases[] = {
      {0.1499, 0.0, 1.0},
      {0.15, 1.0, fe(0.15)},
      {0.2999, 0.0, fe(0.2999)},
      {0.4499, 1.0, (3.3 - 0.4499) / ((3.33 * 0.4499 + 0.5) * 3.0)},
      {0.4499, 0.9999, (2.3 - 0.4499) / ((3.33 * 0.4499 + 0.5) * 2.0)},
      {0.4499, 0.4999, (3.6 - 2 * 0.4499) / ((3.33 * 0.4499 + 0.5) * 3.0)},
      {0.45, 1.0, (3.3 - 0.45) / 6.0},
      {0.45, 0.9999, (2.3 - 0.45) / 4.0},
      {0.45, 0.4999, (3.6 - 0.9) / 6.0},
      {0.5999, 1.0, (3.3 - 0.5999) / 6.0},
      {0.6, 0.9999, 0.425},
      {0.6, 0.4999, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.re << " " << c.m);
    Storey(OperatingModeNational, MethodPrecise1, BalanceEccentricity);
    gFloorSpecMultipliers[17] = c.m;
    AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
                 FloorSpecRectRecord{.x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1, .code = 17});
    for (int s = 0; s < kLoadingStates; ++s)
      gWallTotals22[0][0][s] = gWallTotals27[0][0][s] = c.re;
    ComputeFloorRigidity();
    gFloorSpecMultipliers[17] = 0;
    EXPECT_NEAR(gFloorRigidity01[0][0][16], c.factor, 1e-12);
    EXPECT_NEAR(gFloorRigidity02[0][0][1], c.factor, 1e-12);
  }
}

TEST(PlacementLimits, NationalFourDivisionOnEachSideOfItsLimits) {
  struct Case {
    double a, b;
    int floorClass;
    double factor;
  } cases[] = {
      {0.4999, 1.0, FloorSpecI, 1.4999 / 2.0},   // quotient below 0.5: e1 from the sum
      {0.5, 1.0, FloorSpecI, 1.0},
      {1.0, 1.0, FloorSpecIII, 1.0},             // the smaller at 1.0: no reduction
      {0.9999, 1.0, FloorSpecIII, 1.9999 / 2.5},
      {1.2, 0.9999, FloorSpecIII, (0.9999 + 1.2) / 1.2 / 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.floorClass);
    Storey(OperatingModeNational, MethodGeneral, BalanceFourDivision);
    SetClass(c.floorClass);
    gWallTotals45[0][0] = gWallTotals49[0][0] = c.a;
    gWallTotals46[0][0] = gWallTotals50[0][0] = c.b;
    gWallTotals47[0][0] = gWallTotals51[0][0] = c.b;
    gWallTotals48[0][0] = gWallTotals52[0][0] = c.a;
    ComputeFloorRigidity();
    for (StoreyCaseValues* t :
         {&gFloorRigidity00, &gFloorRigidity01, &gFloorRigidity02, &gFloorRigidity03})
      EXPECT_NEAR((*t)[0][0][7], c.factor, 1e-12);
  }
}

TEST(FloorClassLimits, EverySettingOfTheGeneralMethod) {
  // 床材 × 火打ち梁 × 一辺４ｍ以上の吹抜け.
  const int base[3][3] = {{FloorSpecI, FloorSpecI, FloorSpecI},
                          {FloorSpecIII, FloorSpecII, FloorSpecIII},
                          {FloorSpecIII, FloorSpecII, FloorSpecIII}};
  for (const int method : {MethodGeneral, MethodNewVerification})
    for (int material = 0; material < 3; ++material)
      for (int braces = 0; braces < 3; ++braces)
        for (int largeVoid = 0; largeVoid < 2; ++largeVoid) {
          SCOPED_TRACE(testing::Message() << method << " " << material << braces << largeVoid);
          Storey(OperatingModeNational, method, BalanceEccentricity);
          gFloorMaterial = material, gHorizontalBraces = braces, gLargeVoid = largeVoid;
          ComputeFloorRigidity();
          const int expected = std::min(base[material][braces] + largeVoid, 2);
          EXPECT_EQ(gFloorRigidity07[0][0], expected);
        }
}

TEST(FloorClassLimits, VoidsAndMeanMultipliersBesideTheirLimits) {
  struct Case {
    const char* what;
    int method;
    int x2, y2, code;
    double multiplier;
    int floorClass;
  } cases[] = {
      {"a void 1 m × 4 m", MethodGeneral, 1, 4, 0, 0, FloorSpecII},
      {"a void 3 m × 3 m", MethodGeneral, 3, 3, 0, 0, FloorSpecI},
      {"a user floor of 4 m × 4 m is no void", MethodGeneral, 4, 4, 17, 0, FloorSpecI},
      {"mean 0.9999", MethodPrecise1, 1, 1, 17, 0.9999, FloorSpecII},
      {"mean 0.4999", MethodPrecise2, 1, 1, 17, 0.4999, FloorSpecIII},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storey(OperatingModeNational, c.method, BalanceEccentricity);
    gFloorMaterial = 0, gHorizontalBraces = 0, gLargeVoid = 0, gUniformFloorSpec = 0;
    gFloorSpecMultipliers[17] = c.multiplier;
    AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
                 FloorSpecRectRecord{.x1 = 0, .y1 = 0, .x2 = c.x2, .y2 = c.y2, .code = c.code});
    ComputeFloorRigidity();
    gFloorSpecMultipliers[17] = 0;
    EXPECT_EQ(gFloorRigidity07[0][0], c.floorClass);
  }
}

TEST(WallQuantityLimits, SufficiencyBalanceAndVerdict) {
  struct Case {
    double a, b;  // side ratios of one direction
    bool fails;
  } cases[] = {
      {1.0, 1.0, false},   {0.99, 2.0, true},   {1.0, 2.1, false},  {0.99, 1.98, false},
      {0.99, 1.99, true},  {1.2, 0.5, true},    {1.0, 0.4, true},   {2.0, 0.99, true},
      {0.5, 1.0, false},   {0.0, 0.0, true},
  };
  for (const bool alongY : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (alongY ? "Y " : "X ") << c.a << " " << c.b);
      HouseBuilder h(2);
      gTopFloor[0] = 0;
      // Required quantities of 10 m per region; the other direction well balanced.
      for (StoreyValues* q : {&gStoreyLoad36, &gStoreyLoad37, &gStoreyLoad38, &gStoreyLoad39,
                              &gStoreyLoad40})
        (*q)[0][0] = 10;
      gWallTotals53[0][0] = gWallTotals54[0][0] = gWallTotals55[0][0] = gWallTotals56[0][0] = 10;
      (alongY ? gWallTotals55 : gWallTotals53)[0][0] = 10 * c.a;
      (alongY ? gWallTotals56 : gWallTotals54)[0][0] = 10 * c.b;
      for (int s = 0; s < kLoadingStates; ++s)
        gWallTotals41[0][0][s] = s == 0 ? 12 : 99, gWallTotals42[0][0][s] = s == 0 ? 5 : 99;
      // Storey 2 fails everything but lies above the top storey.
      gWallTotals59[0][1] = gWallTotals63[0][1] = 0;
      ComputeSufficiencyRatios();
      EXPECT_EQ(FourDivisionFails(), c.fails);
      EXPECT_EQ(gWallTotals43[0][0], 1.2);
      EXPECT_EQ(gWallTotals44[0][0], 0.5);
      const double small = std::min(c.a, c.b), large = std::max(c.a, c.b);
      EXPECT_NEAR((alongY ? gWallTotals64 : gWallTotals63)[0][0], large > 0 ? small / large : 0,
                  1e-12);
      EXPECT_EQ((alongY ? gWallTotals63 : gWallTotals64)[0][0], 1.0);
    }
  }
}

// Scores set through the placement factor E (Qr 10 = W, k 0, dk 1, F 1): a score is its E.
struct Scores {
  HouseBuilder h;
  explicit Scores(int storeys) : h(storeys) {
    gOperatingMode = OperatingModeNational, gDiagnosisMethod = MethodGeneral;
    for (int f = 0; f < storeys; ++f) {
      gStoreyLoad31[0][f] = gStoreyLoad41[0][f] = 10;
      gStoreyLoad03[0][f] = gStoreyLoad04[0][f] = 0;
      for (int s = 0; s < kLoadingStates; ++s) {
        gWallTotals37[0][f][s] = gWallTotals38[0][f][s] = 10;
        gWallTotals39[0][f][s] = gWallTotals40[0][f][s] = 10;
        gWallTotals21[0][f][s] = gWallTotals22[0][f][s] = 0;
        gWallTotals27[0][f][s] = gWallTotals28[0][f][s] = 0;
      }
      for (int j = 0; j < kCaseCombinations; ++j) Set(f, j, 1.25);
    }
  }
  static void Set(int f, int j, double score) {
    for (StoreyCaseValues* t :
         {&gFloorRigidity00, &gFloorRigidity01, &gFloorRigidity02, &gFloorRigidity03})
      (*t)[0][f][j] = score;
  }
};

TEST(ScoreLimits, StoreysCountedInTheMinimum) {
  StoreyCaseValues* tables[4] = {&gFloorRigidity00, &gFloorRigidity01, &gFloorRigidity02,
                                 &gFloorRigidity03};
  for (const int mixed : {0, 1, 2}) {
    for (int zero = 0; zero < 4; ++zero) {
      SCOPED_TRACE(testing::Message() << "mixed " << mixed << " zero score " << zero);
      Scores s(2);
      gMixedStructure = mixed;
      // Storey 1 scores 1.0 with one of its four scores 0; storey 2 scores 1.5.
      for (int j = 0; j < kCaseCombinations; ++j) Scores::Set(0, j, 1.0), Scores::Set(1, j, 1.5);
      (*tables[zero])[0][0][4] = 0;
      ComputeScores();
      const bool plain = zero < 2;
      EXPECT_EQ(gScoreTable19[0][4], mixed == 0 && plain ? 0.0 : mixed == 0 ? 1.0 : 1.5);
      EXPECT_EQ(gScoreTable24[0][4], mixed == 0 && !plain ? 0.0 : mixed == 0 ? 1.0 : 1.5);
      EXPECT_EQ(gScoreTable19[0][3], 1.0);
    }
  }
  // The top storey counts even with a zero score; all scores above 100 leave 100.
  Scores s(2);
  gMixedStructure = 1;
  for (int j = 0; j < kCaseCombinations; ++j) Scores::Set(0, j, 200), Scores::Set(1, j, 200);
  gFloorRigidity01[0][1][2] = 0;
  ComputeScores();
  EXPECT_EQ(gScoreTable19[0][2], 0.0);
  EXPECT_EQ(gScoreTable19[0][1], 100.0);
  EXPECT_EQ(gScoreTable24[0][2], 100.0);
}

TEST(ScoreLimits, OverallMinimumColumnTieKeepsTheFirst) {
  testsupport::ScriptedDialogs dialogs;
  Scores s(1);
  gDistinguishBraceDirection = 1;
  // Columns 3 and 11 tie at 0.8 without snow; with snow 7 and 2 tie at 0.9, 2 first.
  for (const int j : {3, 11}) gFloorRigidity00[0][0][j] = 0.8;
  gFloorRigidity02[0][0][7] = gFloorRigidity03[0][0][2] = 0.9;
  EvaluateResults();
  EXPECT_EQ(gScoreIndexA[0], 3);
  EXPECT_EQ(gScoreIndexASnow[0], 2);
  // The last column counts too.
  gFloorRigidity00[0][0][16] = 0.5;
  EvaluateResults();
  EXPECT_EQ(gScoreIndexA[0], 16);
  gDistinguishBraceDirection = 0;
  EvaluateResults();
  EXPECT_EQ(gScoreIndexA[0], 0);
  EXPECT_EQ(gScoreIndexASnow[0], 0);
}

// The overall minimum column is searched from 100, the cap of the building's score: a building
// whose scores all lie far above the bands still names its smallest column, without snow and
// with it, and only one whose scores all reach the cap stays on column 0.
TEST(ScoreLimits, OverallMinimumColumnOfScoresUpToTheCap) {
  testsupport::ScriptedDialogs dialogs;
  const struct {
    double all, lowest, lowestSnow;  // every column's score, the lowest column's without and with snow
    int index, indexSnow;
  } cases[] = {{2.5, 2.0, 1.8, 9, 12},
               {99.5, 99.0, 98.0, 9, 12},
               {150, 99.95, 99.99, 9, 12},
               {150, 120, 110, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.all);
    Scores s(2);
    gDistinguishBraceDirection = 1;
    for (int f = 0; f < 2; ++f)
      for (int j = 0; j < kCaseCombinations; ++j) Scores::Set(f, j, c.all);
    gFloorRigidity01[0][1][9] = c.lowest;
    gFloorRigidity02[0][0][12] = c.lowestSnow;
    EvaluateResults();
    EXPECT_EQ(gScoreIndexA[0], c.index);
    EXPECT_EQ(gScoreIndexASnow[0], c.indexSnow);
  }
  gDistinguishBraceDirection = 0;
}

TEST(ScoreLimits, PanelColumnsOfEachStoreyByTheNumberOfStoreys) {
  testsupport::ScriptedDialogs dialogs;
  // The last column a storey's label looks at, by top storey: storey 1 has 5, 9 or 17 columns,
  // storey 2 5 or 9, storey 3 5.
  const int columns[3][3] = {{5, 0, 0}, {9, 5, 0}, {17, 9, 5}};
  for (int top = 0; top < 3; ++top) {
    for (int f = 0; f <= top; ++f) {
      SCOPED_TRACE(testing::Message() << "top " << top << " storey " << f);
      Scores s(top + 1);
      gDistinguishBraceDirection = 1;
      const int last = columns[top][f] - 1;
      gFloorRigidity01[0][f][last] = 0.75;
      if (last + 1 < kCaseCombinations) gFloorRigidity01[0][f][last + 1] = 0.5;
      EvaluateResults();
      EXPECT_EQ(gScoreIndexB[0][f], last);
    }
  }
}

// The column coefficients by the node code, on each side of the in-floor-area limit 16, and the
// raise of a three-storey ground column by the code on storey 2.
TEST(ColumnLimits, CoefficientsByNodeCode) {
  struct Case {
    int storeys, floor, code, codeAbove;
    double b1, l;
  } cases[] = {
      {1, 0, -17, 0, 0.8, 1.0},  {1, 0, -16, 0, 0.8, 0.4},  {1, 0, -1, 0, 0.8, 0.4},
      {1, 0, 0, 0, 0.5, 0.6},    {1, 0, 1, 0, 0.5, 0.6},    {1, 0, 16, 0, 0.5, 0.6},
      {1, 0, 17, 0, 0.5, 1.6},   {3, 0, 17, 17, 0.5, 2.6},  {3, 0, 17, 16, 0.5, 1.6},
      {3, 0, 17, -17, 0.5, 2.6}, {3, 0, 17, -16, 0.5, 1.6}, {3, 0, -17, -17, 0.8, 1.6},
      {3, 0, -17, 16, 0.8, 1.0}, {2, 0, 17, 17, 0.5, 1.6},  {3, 1, 17, 17, 0.5, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storeys << " storeys, floor " << c.floor << " code "
                                    << c.code << " above " << c.codeAbove);
    HouseBuilder h(c.storeys);
    std::memset(gColumnResults, 0, sizeof gColumnResults);
    h.Column(c.floor, 2, 2);
    gGridNodeCodes[0][c.floor][2][2] = c.code;
    if (c.floor + 1 < kFloors) gGridNodeCodes[0][c.floor + 1][2][2] = c.codeAbove;
    gSnowFactor = 0.5;
    SortColumnOrder();
    CheckColumnAxialForce();
    const ColumnResult& r = gColumnResults[0][c.floor][0];
    EXPECT_EQ(r.CoefB1, c.b1);
    EXPECT_EQ(r.CoefL, c.l);
    const double snow = c.code < 0 ? 2.1539 : 3.8462;
    EXPECT_NEAR(gColumnAxialResults[0][c.floor][0].CoefLSnow, snow * 0.5 + c.l, kTol);
  }
}

// A middle-storey column with a full list (nine upper columns on it) passes on only the entries
// below its count: slots 0..6, not slot 7.
TEST(ColumnLimits, SecondTransferStopsBelowTheCount) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(3);
  std::memset(gColumnResults, 0, sizeof gColumnResults);
  std::memset(gWallResults, 0, sizeof gWallResults);
  h.Column(0, 5, 0).Column(1, 5, 0);
  gGridNodeCodes[0][0][5][0] = gGridNodeCodes[0][1][5][0] = 1;
  for (int i = 0; i < 9; ++i) {
    h.Column(2, 6 + i, 0);
    gGridNodeCodes[0][2][6 + i][0] = 1;
    // A wall along Y at the column: PW1Y of 1.0 + i kN/m, whole to the column on its line.
    WallRecord w{};
    w.x1 = w.x2 = 6 + i, w.y1 = 0, w.y2 = 1;
    AppendRecord(gWalls[0][2], gWallCount[0][2], w);
    WallResult& r = gWallResults[0][2][gWallCount[0][2] - 1];
    r.effectiveLength = 1, r.reducedStrength[0] = 1.0 + i, r.openingFactor = 1;
  }
  for (int f = 0; f < 3; ++f) {
    gPlanExtents[0][0][f] = 5, gPlanExtents[1][0][f] = 14;
    gPlanExtents[2][0][f] = 0, gPlanExtents[3][0][f] = 0;
  }
  SortColumnOrder();
  CheckColumnAxialForce();
  const ColumnResult& middle = gColumnResults[0][1][0];
  ASSERT_EQ(middle.UpperCount, 7);
  const ColumnResult& ground = gColumnResults[0][0][0];
  EXPECT_EQ(ground.TopCount, 7);
  for (int z = 0; z < 7; ++z) EXPECT_NEAR(ground.Pw3Y[z], 1.0 + z, kTol) << z;
  EXPECT_EQ(ground.Pw3Y[7], 0.0);
  EXPECT_EQ(ground.TopNo[7], -1);
}

// The ratios of the hidden group on storey 2 of plan 0 (storey 1 when `storeys` is 1).
HouseBuilder RatioStoreys(int storeys = 2) {
  HouseBuilder h(storeys);
  gCurrentFloor = storeys - 1;
  gResultPanelSwitch = 0;
  return h;
}

TEST(RatioLimits, ColumnOnAColumnByTheRemainderOfItsNodeCode) {
  // One column above at (2, 2); the node code below at that point decides, sign kept.
  struct Case {
    int code;
    double ratio;
  } cases[] = {{0, 0},    {1, 100},  {15, 100},  {16, 0},   {17, 100},
               {32, 0},   {-1, 100}, {-16, 0},   {-17, 100}, {-32, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HouseBuilder h = RatioStoreys();
    h.Column(1, 2, 2).Column(0, 2, 2);
    gGridNodeCodes[0][0][2][2] = c.code;
    EXPECT_NEAR(ComputeAboveBelowRatios().column, c.ratio, kTol);
  }
  // A storey without columns, and the ground storey, keep 100 %.
  HouseBuilder h = RatioStoreys();
  EXPECT_EQ(ComputeAboveBelowRatios().column, 100.0);
  h.Column(0, 2, 2);
  gCurrentFloor = 0;
  EXPECT_EQ(ComputeAboveBelowRatios().column, 100.0);
}

TEST(RatioLimits, WallCarriedOnlyWithinThePieceBelow) {
  // One wall below, one above: carried (100 %) or not (0 %).
  struct Case {
    const char* what;
    int below[4], above[4];
    double ratio;
  } cases[] = {
      {"horizontal: the same ends", {0, 0, 4, 0}, {0, 0, 4, 0}, 100},
      {"horizontal: ends swapped", {0, 0, 4, 0}, {4, 0, 0, 0}, 100},
      {"horizontal: within", {0, 0, 4, 0}, {1, 0, 3, 0}, 100},
      {"horizontal: one line beyond", {0, 0, 4, 0}, {3, 0, 5, 0}, 0},
      {"horizontal: one line before", {1, 0, 4, 0}, {0, 0, 2, 0}, 0},
      {"horizontal: another Y line", {0, 0, 4, 0}, {0, 1, 4, 1}, 0},
      {"vertical: the same ends", {2, 0, 2, 4}, {2, 0, 2, 4}, 100},
      {"vertical: within", {2, 0, 2, 4}, {2, 1, 2, 3}, 100},
      {"vertical: one line beyond", {2, 0, 2, 4}, {2, 4, 2, 5}, 0},
      {"vertical: another X line", {2, 0, 2, 4}, {3, 0, 3, 4}, 0},
      {"slanted: within", {0, 0, 4, 4}, {1, 1, 3, 3}, 100},
      {"slanted: the same ends", {0, 0, 4, 4}, {0, 0, 4, 4}, 100},
      {"slanted: one line beyond", {0, 0, 4, 4}, {1, 1, 5, 5}, 0},
      {"slanted: a parallel line", {0, 0, 4, 4}, {0, 1, 3, 4}, 0},
      {"a horizontal wall over a vertical one", {2, 0, 2, 4}, {0, 2, 4, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = RatioStoreys();
    h.Wall(0, c.below[0], c.below[1], c.below[2], c.below[3]);
    h.Wall(1, c.above[0], c.above[1], c.above[2], c.above[3]);
    EXPECT_NEAR(ComputeAboveBelowRatios().wall, c.ratio, kTol);
  }
}

TEST(RatioLimits, SlantedPieceOnItsLineWithinTheTolerance) {
  // Below (0,0)-(4,4), above (1,1)-(3,3). X line 4 moved by d puts the piece's far end 2·d m²
  // off the wall's line: within 1e-7 it still carries the wall.
  struct Case {
    double d, ratio;
  } cases[] = {{0.4e-7, 100}, {0.6e-7, 0}, {-0.4e-7, 100}, {-0.6e-7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    HouseBuilder h = RatioStoreys();
    h.Wall(0, 0, 0, 4, 4).Wall(1, 1, 1, 3, 3);
    gGridX[4] = 4 + c.d;
    EXPECT_NEAR(ComputeAboveBelowRatios().wall, c.ratio, kTol);
  }
}

TEST(RatioLimits, PiecesBelowMergedBeforeTheyCarry) {
  struct Case {
    const char* what;
    int below[2][4], above[4];
    double ratio;
  } cases[] = {
      {"overlapping pieces cancel where they overlap: the overlap",
       {{0, 0, 4, 0}, {2, 0, 6, 0}}, {2, 0, 4, 0}, 0},
      {"overlapping pieces cancel where they overlap: what is left",
       {{0, 0, 4, 0}, {2, 0, 6, 0}}, {4, 0, 6, 0}, 100},
      {"touching vertical pieces join", {{2, 0, 2, 2}, {2, 2, 2, 5}}, {2, 1, 2, 4}, 100},
      {"two equal pieces cancel", {{2, 0, 2, 4}, {2, 0, 2, 4}}, {2, 1, 2, 3}, 0},
      {"touching slanted pieces stay apart", {{0, 0, 2, 2}, {2, 2, 4, 4}}, {1, 1, 3, 3}, 0},
      {"a slanted wall on one of two pieces", {{0, 0, 2, 2}, {2, 2, 4, 4}}, {3, 3, 4, 4}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = RatioStoreys();
    for (const auto& b : c.below) h.Wall(0, b[0], b[1], b[2], b[3]);
    h.Wall(1, c.above[0], c.above[1], c.above[2], c.above[3]);
    EXPECT_NEAR(ComputeAboveBelowRatios().wall, c.ratio, kTol);
  }
}

TEST(RatioLimits, CodeFourteenCountsOnlyWithTheSwitch) {
  const auto code = [](int opening) { return [opening](WallRecord& w) { w.opening = opening; }; };
  struct Case {
    const char* what;
    int belowCode, aboveCode, switchOn;
    double wall, partition;
  } cases[] = {
      // Below (0,0)-(4,0); above (0,0)-(4,0) with code 0 and (0,2)-(2,2) with aboveCode.
      {"13 counts", 0, 13, 0, 4.0 / 6 * 100, 2.0 / 4 * 100},
      {"14 without the switch is left out", 0, 14, 0, 100, 0},
      {"14 with the switch counts", 0, 14, 1, 4.0 / 6 * 100, 2.0 / 4 * 100},
      {"15 counts", 0, 15, 0, 4.0 / 6 * 100, 2.0 / 4 * 100},
      {"6 is an outer wall", 0, 6, 0, 4.0 / 6 * 100, 0},
      {"7 is a partition", 0, 7, 0, 4.0 / 6 * 100, 2.0 / 4 * 100},
      {"a code-14 wall below carries nothing", 14, 6, 0, 0, 0},
      {"a code-14 wall below carries with the switch", 14, 6, 1, 4.0 / 6 * 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = RatioStoreys();
    gResultPanelSwitch = c.switchOn;
    h.Wall(0, 0, 0, 4, 0, code(c.belowCode));
    h.Wall(1, 0, 0, 4, 0).Wall(1, 0, 2, 2, 2, code(c.aboveCode));
    const AboveBelowRatios r = ComputeAboveBelowRatios();
    EXPECT_NEAR(r.wall, c.wall, kTol);
    EXPECT_NEAR(r.partition, c.partition, kTol);
  }
  // Every wall above left out: no length at all gives 0 %; no walls at all keeps 100 %.
  HouseBuilder h = RatioStoreys();
  h.Wall(0, 0, 0, 4, 0).Wall(1, 0, 0, 4, 0, code(14));
  EXPECT_EQ(ComputeAboveBelowRatios().wall, 0.0);
  gWallCount[0][1] = 0;
  EXPECT_EQ(ComputeAboveBelowRatios().wall, 100.0);
  // Only partitions: no outer wall to compare with keeps 100 %; any storey has the ratio.
  HouseBuilder one = RatioStoreys(1);
  one.Wall(0, 0, 0, 4, 0, code(7));
  EXPECT_EQ(ComputeAboveBelowRatios().partition, 100.0);
  one.Wall(0, 0, 2, 2, 2, code(6));
  EXPECT_NEAR(ComputeAboveBelowRatios().partition, 200.0, kTol);
  gResultPanelSwitch = 0;
}

}  // namespace
