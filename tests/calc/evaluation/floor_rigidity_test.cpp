// The floor-rigidity step on its own: diaphragm areas and band sums, the floor class, the
// other-elements factors and the placement reduction factors, from tables set by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "../strength/house_builder.h"
#include "calc/evaluation/evaluation_steps.h"
#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kTol;

// One storey of plan 0 on the 1 m grid, with the band tables cleared as the required-strength
// step leaves them.
HouseBuilder Storey() {
  HouseBuilder h(1);
  for (auto* t : {&gFloorStrip27, &gFloorStrip28, &gFloorStrip29, &gFloorStrip30})
    std::memset(*t, 0, sizeof *t);
  return h;
}

void Rect(int x1, int y1, int x2, int y2, int code) {
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .code = code});
}
void Tri(int x1, int y1, int x2, int y2, int x3, int y3, int code) {
  AppendRecord(gFloorSpecTris[0][0], gFloorSpecTriCount[0][0],
               FloorSpecTriRecord{
                   .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .x3 = x3, .y3 = y3, .code = code});
}

TEST(FloorDiaphragms, WorkedTriangleAndRectangle) {
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    Storey();
    // Code 1: row 1 (2.0) without a horizontal brace.
    if (clockwise)
      Tri(0, 0, 0, 3, 3, 0, 1);
    else
      Tri(0, 0, 3, 0, 0, 3, 1);
    ComputeFloorRigidity();
    EXPECT_NEAR(gFloorRigidity10[0][0][0], 4.5, kTol);
    EXPECT_NEAR(gFloorRigidity11[0][0][0], 9.0, kTol);
    const double lower[] = {6, 4, 2}, upper[] = {4, 2, 0};
    for (int n = 1; n <= 3; ++n) {
      EXPECT_NEAR(gFloorStrip27[0][0][n], lower[n - 1], kTol) << n;
      EXPECT_NEAR(gFloorStrip29[0][0][n], lower[n - 1], kTol) << n;
      EXPECT_NEAR(gFloorStrip28[0][0][n], upper[n - 1], kTol) << n;
      EXPECT_NEAR(gFloorStrip30[0][0][n], upper[n - 1], kTol) << n;
    }
    EXPECT_EQ(gFloorStrip27[0][0][4], 0.0);
  }
  Storey();
  Rect(3, 2, 0, 0, 1);
  ComputeFloorRigidity();
  for (int n = 1; n <= 2; ++n) EXPECT_NEAR(gFloorStrip27[0][0][n], 6, kTol);
  EXPECT_EQ(gFloorStrip27[0][0][3], 0.0);
  for (int n = 1; n <= 3; ++n) EXPECT_NEAR(gFloorStrip30[0][0][n], 4, kTol);
}

TEST(FloorDiaphragms, MeanMultiplierAndVoids) {
  Storey();
  // Row 1 (2.0) with brace row 1 (0.8): 2.8 over 2 m × 3 m gives 16.8.
  Rect(0, 0, 2, 3, 1 + 32);
  // 20 m² at 2.0 and a 4 m² void: 40 + 16.8 over 30 m².
  Rect(2, 0, 7, 4, 1);
  Rect(7, 0, 9, 2, 0);
  ComputeFloorRigidity();
  EXPECT_NEAR(gFloorRigidity09[0][0][0], 16.8, kTol);
  EXPECT_NEAR(gFloorRigidity05[0][0], 30.0, kTol);
  EXPECT_NEAR(gFloorRigidity04[0][0], 56.8 / 30, kTol);
}

TEST(FloorDiaphragms, FloorClassBySettingsAndByMultiplier) {
  struct Case {
    const char* what;
    int method, material, braces, largeVoid, uniform;
    void (*draw)();
    int floorClass;
  } cases[] = {
      {"plywood", MethodGeneral, 0, 0, 0, 0, [] {}, FloorSpecI},
      {"plywood, a 4 m × 1 m void drawn", MethodGeneral, 0, 0, 0, 0, [] { Rect(0, 0, 4, 1, 0); },
       FloorSpecII},
      {"drawn void ignored when not entered individually", MethodGeneral, 0, 0, 0, 1,
       [] { Rect(0, 0, 4, 1, 0); }, FloorSpecI},
      {"a 3.99 m void is not large", MethodGeneral, 0, 0, 0, 0,
       [] {
         gGridX[4] = gGridY[4] = 3.99;
         Rect(0, 0, 4, 4, 0);
       },
       FloorSpecI},
      {"a braced floor (code 32) is no void", MethodGeneral, 0, 0, 0, 0,
       [] { Rect(0, 0, 5, 5, 32); }, FloorSpecI},
      {"a triangle void with a 4 m slanting side", MethodGeneral, 0, 0, 0, 0,
       [] {
         gGridX[3] = 2.4, gGridY[4] = 3.2;  // sides 2.4, 3.2 and 4.0
         Tri(0, 0, 3, 0, 0, 4, 0);
       },
       FloorSpecII},
      // Each side counts, the one from the third corner back to the first included.
      {"the 4 m side from the first corner to the second", MethodGeneral, 0, 0, 0, 0,
       [] {
         gGridX[3] = 2.4, gGridY[4] = 3.2;
         Tri(3, 0, 0, 4, 0, 0, 0);
       },
       FloorSpecII},
      {"the 4 m side from the third corner to the first", MethodGeneral, 0, 0, 0, 0,
       [] {
         gGridX[3] = 2.4, gGridY[4] = 3.2;
         Tri(0, 4, 0, 0, 3, 0, 0);
       },
       FloorSpecII},
      {"a triangle void of sides up to 3.99 m is not large", MethodGeneral, 0, 0, 0, 0,
       [] {
         gGridX[3] = 2.394, gGridY[4] = 3.192;  // sides 2.394, 3.192 and 3.99
         Tri(0, 4, 0, 0, 3, 0, 0);
       },
       FloorSpecI},
      {"other, braced, large void", MethodGeneral, 1, 1, 1, 0, [] {}, FloorSpecIII},
      {"other, braced", MethodNewVerification, 1, 1, 0, 0, [] {}, FloorSpecII},
      {"not visible, no braces", MethodGeneral, 2, 0, 0, 0, [] {}, FloorSpecIII},
      {"precise, no diaphragms", MethodPrecise1, 0, 0, 0, 0, [] {}, FloorSpecIII},
      {"precise, mean 0.5", MethodPrecise2, 0, 0, 0, 0, [] { Rect(0, 0, 2, 2, 14); }, FloorSpecII},
      {"precise, mean 1.0", MethodPrecise1, 0, 0, 0, 0, [] { Rect(0, 0, 2, 2, 3); }, FloorSpecI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storey();
    gDiagnosisMethod = c.method;
    gFloorMaterial = c.material, gHorizontalBraces = c.braces;
    gLargeVoid = c.largeVoid, gUniformFloorSpec = c.uniform;
    c.draw();
    ComputeFloorRigidity();
    EXPECT_EQ(gFloorRigidity07[0][0], c.floorClass);
  }
}

// Every 床材, 火打ち梁 and 一辺４ｍ以上の吹抜け answer under both methods that take the class from
// the settings: plywood 床仕様Ⅰ, other flooring Ⅱ with braces and Ⅲ without or unseen; the void
// one class lower, Ⅲ staying Ⅲ.
TEST(FloorDiaphragms, FloorClassByEverySetting) {
  struct Case {
    int material, braces, largeVoid, floorClass;
  } cases[] = {
      {0, 0, 0, FloorSpecI},   {0, 0, 1, FloorSpecII},  {0, 1, 0, FloorSpecI},
      {0, 1, 1, FloorSpecII},  {0, 2, 0, FloorSpecI},   {0, 2, 1, FloorSpecII},
      {1, 0, 0, FloorSpecIII}, {1, 0, 1, FloorSpecIII}, {1, 1, 0, FloorSpecII},
      {1, 1, 1, FloorSpecIII}, {1, 2, 0, FloorSpecIII}, {1, 2, 1, FloorSpecIII},
      {2, 0, 0, FloorSpecIII}, {2, 0, 1, FloorSpecIII}, {2, 1, 0, FloorSpecII},
      {2, 1, 1, FloorSpecIII}, {2, 2, 0, FloorSpecIII}, {2, 2, 1, FloorSpecIII},
  };
  for (const int method : {MethodGeneral, MethodNewVerification}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " material " << c.material
                                        << " braces " << c.braces << " void " << c.largeVoid);
      Storey();
      gDiagnosisMethod = method;
      gFloorMaterial = c.material, gHorizontalBraces = c.braces;
      gLargeVoid = c.largeVoid, gUniformFloorSpec = 1;
      ComputeFloorRigidity();
      EXPECT_EQ(gFloorRigidity07[0][0], c.floorClass);
    }
  }
}

// The placement factors of one storey with its side-region ratios, floor class and
// eccentricities set by the test.
struct Placement {
  HouseBuilder h = Storey();
  Placement(int mode, int method, int balance) {
    gOperatingMode = mode, gDiagnosisMethod = method, gBalanceMethod = balance;
    for (StoreyValues* q : {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35,
                            &gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44, &gStoreyLoad45})
      (*q)[0][0] = 10.0;
  }
  // Side-region strengths: X regions ａ, ｂ and Y regions イ, ロ, without and with snow.
  void Sides(double a, double b, double i, double r) {
    gWallTotals45[0][0] = gWallTotals49[0][0] = a;
    gWallTotals46[0][0] = gWallTotals50[0][0] = b;
    gWallTotals47[0][0] = gWallTotals51[0][0] = i;
    gWallTotals48[0][0] = gWallTotals52[0][0] = r;
  }
};

TEST(PlacementReduction, NationalFourDivision) {
  struct Case {
    double a, b;
    int material, braces;  // the floor class of the general method
    double factor;
  } cases[] = {
      {4, 10, 0, 0, 0.7},    // e1 = 0.7
      {4, 10, 1, 1, 0.63},   // (0.7 + 0.56) / 2
      {4, 10, 1, 0, 0.56},   // e2 = 1.4 / 2.5
      {6, 10, 1, 1, 0.82},   // e1 = 1 (0.6 ≥ 0.5), e2 = 0.64
      {5, 10, 0, 0, 1.0},    // a quotient of exactly 0.5
      {12, 10, 1, 0, 1.0},   // both at least 1
      {0, 0, 0, 0, 1.0},     // both 0: e1 = 1, e2 = 0.8
      {0, 0, 1, 1, 0.9},
      {0, 0, 1, 0, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.material << c.braces);
    Placement s(OperatingModeNational, MethodGeneral, BalanceFourDivision);
    gFloorMaterial = c.material, gHorizontalBraces = c.braces;
    s.Sides(c.a, c.b, c.b, c.a);
    ComputeFloorRigidity();
    for (int j = 0; j < kCaseCombinations; ++j) {
      EXPECT_NEAR(gFloorRigidity00[0][0][j], c.factor, kTol);
      EXPECT_NEAR(gFloorRigidity01[0][0][j], c.factor, kTol);
      EXPECT_NEAR(gFloorRigidity02[0][0][j], c.factor, kTol);
    }
  }
}

TEST(PlacementReduction, FourDivisionRanksOfTheOtherEditions) {
  // 2004 revision, 床仕様Ⅰ: the ratios include the other-elements term 0.25.
  Placement s(OperatingMode2004, MethodGeneral, BalanceFourDivision);
  s.Sides(10 * (0.2 - 0.25), 10 * (1.0 - 0.25), 10 * (0.33 - 0.25), 10 * (0.66 - 0.25));
  ComputeFloorRigidity();
  EXPECT_NEAR(gWallTotals57[0][0], 0.2, kTol);
  EXPECT_NEAR(gFloorRigidity00[0][0][16], 0.6, kTol);   // ranks 0 and 3
  EXPECT_NEAR(gFloorRigidity01[0][0][16], 0.8, kTol);   // ranks 1 and 2
  // The snow state takes the factors without snow.
  EXPECT_NEAR(gFloorRigidity02[0][0][16], 0.6, kTol);
  EXPECT_NEAR(gFloorRigidity03[0][0][16], 0.8, kTol);
}

TEST(PlacementReduction, OlderEditionsDivideEachSideRegionByItsOwnRequirement) {
  // 床仕様Ⅰ; one region at a time needs 20 kN and holds a ratio of 0.5 (rank 1), the others
  // ratio 1.0 (rank 3): its pair's factor is 0.75, the other pair's 1.0.
  for (const int mode : {OperatingModeCity, OperatingMode2004}) {
    for (int region = 0; region < 4; ++region) {
      SCOPED_TRACE(testing::Message() << mode << " region " << region);
      Placement s(mode, MethodGeneral, BalanceFourDivision);
      gFloorMaterial = 0;
      StoreyValues* needs[4] = {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35};
      double strength[4] = {7.5, 7.5, 7.5, 7.5};  // (10 × 0.25 + 7.5) / 10 = 1.0
      (*needs[region])[0][0] = 20, strength[region] = 5;  // (20 × 0.25 + 5) / 20 = 0.5
      s.Sides(strength[0], strength[1], strength[2], strength[3]);
      ComputeFloorRigidity();
      const double ratios[4] = {gWallTotals57[0][0], gWallTotals58[0][0][0], gWallTotals58[1][0][0],
                                gWallTotals58[2][0][0]};
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(ratios[k], k == region ? 0.5 : 1.0, kTol) << k;
      EXPECT_NEAR(gFloorRigidity00[0][0][0], region < 2 ? 0.75 : 1.0, kTol);
      EXPECT_NEAR(gFloorRigidity01[0][0][0], region < 2 ? 1.0 : 0.75, kTol);
    }
  }
}

TEST(PlacementReduction, AZeroSideRegionRequirementStillGivesTheStoreyItsFactors) {
  Placement s(OperatingModeNational, MethodGeneral, BalanceFourDivision);
  gFloorMaterial = 1, gHorizontalBraces = 0;  // 床仕様Ⅲ
  s.Sides(10, 10, 10, 10);
  ComputeFloorRigidity();
  EXPECT_NEAR(gFloorRigidity00[0][0][0], 1.0, kTol);
  // Region ａ without required strength: its ratio is 0, not the last repaint's.
  gStoreyLoad32[0][0] = gStoreyLoad42[0][0] = 0;
  ComputeFloorRigidity();
  EXPECT_EQ(gWallTotals57[0][0], 0.0);
  EXPECT_NEAR(gFloorRigidity00[0][0][0], 0.4, kTol);  // e2 = (0 + 1) / 1 / 2.5
}

TEST(PlacementReduction, NationalEccentricityFactors) {
  struct Case {
    double re, m, factor;
  } cases[] = {
      {0.1, 0, 1.0},
      {0.15, 0, 1 / 0.9995},
      {0.3, 1.0, (3.3 - 0.3) / (1.499 * 3)},
      {0.3, 0.5, (2.3 - 0.3) / (1.499 * 2)},
      {0.3, 0, (3.6 - 0.6) / (1.499 * 3)},
      {0.45, 0.5, 0.4625},
      {0.6, 1.0, 0.45},
      {0.6, 0.5, 0.425},
      {0.6, 0, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.re << " " << c.m);
    Placement s(OperatingModeNational, MethodPrecise1, BalanceEccentricity);
    // A mean multiplier m from one diaphragm of 1 m² whose row has the multiplier m.
    gFloorSpecMultipliers[17] = c.m;
    Rect(0, 0, 1, 1, 17);
    for (int t = 0; t < kLoadingStates; ++t) gWallTotals21[0][0][t] = gWallTotals28[0][0][t] = c.re;
    ComputeFloorRigidity();
    EXPECT_NEAR(gFloorRigidity00[0][0][0], c.factor, 1e-9);
    EXPECT_NEAR(gFloorRigidity03[0][0][9], c.factor, 1e-9);
    gFloorSpecMultipliers[17] = 0;
  }
}

TEST(PlacementReduction, FloorSpecFactorsOfThePreciseMethodsPerCombination) {
  Placement s(OperatingModeCity, MethodPrecise1, BalanceEccentricity);
  Rect(0, 0, 2, 2, 6);  // mean 0.7: 床仕様Ⅱ
  gWallTotals21[0][0][1] = 0.4, gWallTotals21[0][0][2] = 0.6;
  gWallTotals22[0][0][1] = 0.6;  // Y takes its own band
  for (int t = 0; t < kLoadingStates; ++t) gWallTotals33[0][0][t] = 0.9;
  ComputeFloorRigidity();
  EXPECT_EQ(gFloorRigidity07[0][0], FloorSpecII);
  EXPECT_NEAR(gWallTotals31[0][0][1], 0.925, kTol);
  EXPECT_NEAR(gWallTotals32[0][0][1], 0.85, kTol);
  EXPECT_NEAR(gFloorRigidity00[0][0][1], 0.925 * 0.9, kTol);
  EXPECT_NEAR(gFloorRigidity00[0][0][5], 0.85 * 0.9, kTol);  // state 2: band 2
  gWallTotals22[0][0][1] = 0;
}

TEST(PlacementReduction, OlderEditionsGiveTheVerificationMethodTheGeneralMethodsFactor) {
  // 床仕様Ⅱ from the outline settings; Rex 0.4 (band 1), Rey 0.6 (band 2); a Fep of 0.9 that
  // only the precise methods apply.
  for (const int mode : {OperatingModeCity, OperatingMode2004}) {
    for (const int method : {MethodGeneral, MethodNewVerification}) {
      SCOPED_TRACE(testing::Message() << mode << " " << method);
      Placement s(mode, method, BalanceEccentricity);
      gFloorMaterial = 1, gHorizontalBraces = 1;
      for (int t = 0; t < kLoadingStates; ++t) {
        gWallTotals21[0][0][t] = 0.4, gWallTotals22[0][0][t] = 0.6;
        gWallTotals33[0][0][t] = gWallTotals34[0][0][t] = 0.9;
      }
      ComputeFloorRigidity();
      EXPECT_NEAR(gFloorRigidity00[0][0][9], 0.5, kTol);
      EXPECT_NEAR(gFloorRigidity01[0][0][9], 0.45, kTol);
      // No snow factors of their own here: each direction's snow state takes its own.
      EXPECT_NEAR(gFloorRigidity02[0][0][9], 0.5, kTol);
      EXPECT_NEAR(gFloorRigidity03[0][0][9], 0.45, kTol);
    }
  }
  for (int t = 0; t < kLoadingStates; ++t) {
    gWallTotals21[0][0][t] = gWallTotals22[0][0][t] = 0;
    gWallTotals33[0][0][t] = gWallTotals34[0][0][t] = 0;
  }
}

TEST(OtherElements, SolidShareOfTheOuterWalls) {
  Placement s(OperatingModeNational, MethodGeneral, BalanceEccentricity);
  gOtherElementsBasis = 1;
  const auto sums = [](double q0, double q1, double q2, double q3, double q4, double q5,
                       double q6, double q7) {
    const double q[8] = {q0, q1, q2, q3, q4, q5, q6, q7};
    for (int k = 0; k < 8; ++k) gQuarterSums[k][0][0] = q[k];
  };
  sums(8, 8, 6, 6, 8, 8, 3, 4.8);  // X: shares 0.5 and 0.8; Y: all solid
  ComputeFloorRigidity();
  EXPECT_NEAR(gStoreyLoad03[0][0], 0.15, kTol);
  EXPECT_NEAR(gStoreyLoad04[0][0], 0.05, kTol);
  // A side without any outermost wall has no solid share: the factor is the storey's own, not
  // the last repaint's.
  sums(0, 8, 6, 0, 0, 8, 3, 0);
  ComputeFloorRigidity();
  EXPECT_NEAR(gStoreyLoad03[0][0], 0.25, kTol);
  EXPECT_NEAR(gStoreyLoad04[0][0], 0.25, kTol);
  gOtherElementsBasis = 0;
  gOperatingMode = OperatingModeCity;
  ComputeFloorRigidity();
  EXPECT_EQ(gStoreyLoad03[0][0], 0.25);
  gOperatingMode = OperatingModeNational;
  ComputeFloorRigidity();
  EXPECT_EQ(gStoreyLoad04[0][0], 0.0);
}

}  // namespace
