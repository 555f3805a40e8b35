// The required strength of small houses by the diagnosis tables, the simple weight table and the
// building law, with and without snow, worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <cmath>

#include "editor/notices.h"
#include "calc/strength/floor_quantities.h"
#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kLooseTol;

// A one-storey house of 8 m × 6 m under a light roof (type 3) from (0, 0) to (8, 6).
HouseBuilder OneStorey() {
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3);
  return h;
}

TEST(RequiredStrength, OneStoreyByTheTable) {
  testsupport::ScriptedDialogs dialogs;
  OneStorey().Recompute();
  // Required-strength area 48 m², short side 6 m: no shape factor. Light, one storey: 0.28 kN/m².
  EXPECT_NEAR(gStoreyLoad80[0][0], 48.0, kLooseTol);
  EXPECT_NEAR(gShapeFactor[0][0], 1.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][0], 0.28, kLooseTol);
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.28 * 48, kLooseTol);  // 13.44 kN
  // Quarter lines 1.5 m from the Y edges, 2 m from the X edges: every side region 12 m².
  EXPECT_NEAR(gStoreyLoad71[0][0], 1.5, kLooseTol);
  EXPECT_NEAR(gStoreyLoad76[0][0], 6.0, kLooseTol);
  for (StoreyValues* region : {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55, &gStoreyLoad56})
    EXPECT_NEAR((*region)[0][0], 12.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad32[0][0], 0.28 * 12, kLooseTol);  // 3.36 kN
  // Wall quantity 0.11 m/m² of the floor area 48 m²: 5.28 m.
  EXPECT_NEAR(gStoreyLoad36[0][0], 0.11 * 48, kLooseTol);
  // Centre of the roof: x 4 m, y 10 − 3 = 7 m.
  EXPECT_NEAR(gGravityCentreX[0][0], 4.0, kLooseTol);
  EXPECT_NEAR(gGravityCentreY[0][0], 7.0, kLooseTol);
}

TEST(RequiredStrength, SnowAddsToTheCoefficientAndZoneAndGroundMultiply) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gSnowFactor = 0.26;  // 1 m of snow
  gZoneFactor = 0.9;
  gVerySoftGround = 1;
  h.Recompute();
  // F = 0.9 × 1.5 = 1.35; plain 0.28 × 1.35 × 48 = 18.144; snow (0.28 + 0.26) × 1.35 × 48.
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.28 * 1.35 * 48, kLooseTol);
  EXPECT_NEAR(gStoreyLoad41[0][0], 0.54 * 1.35 * 48, kLooseTol);
  // The wall quantity takes the soft ground only: 0.11 × 1.5 × 48.
  EXPECT_NEAR(gStoreyLoad36[0][0], 0.11 * 1.5 * 48, kLooseTol);
  // Each side region (8 m × 1.5 m or 2 m × 6 m, 12 m²) the same, with the snow added likewise.
  const StoreyValues* plain[4] = {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35};
  const StoreyValues* snow[4] = {&gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44, &gStoreyLoad45};
  for (int r = 0; r < 4; ++r) {
    EXPECT_NEAR((*plain[r])[0][0], 0.28 * 1.35 * 12, kLooseTol) << r;
    EXPECT_NEAR((*snow[r])[0][0], 0.54 * 1.35 * 12, kLooseTol) << r;
  }
}

// With the floor areas entered by hand, the required wall quantities of the storey and of each
// side region take the areas entered, not those drawn.
TEST(RequiredStrength, HandEnteredAreasGiveTheRequiredWallQuantities) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gManualFloorAreaFlag = 1;
  gManualFloorAreas[0][0] = 50;
  for (int r = 0; r < 4; ++r) gManualRegionAreas[r][0][0] = 10 + r;
  h.Recompute();
  EXPECT_NEAR(gStoreyLoad36[0][0], 0.11 * 50, kLooseTol);
  const StoreyValues* lengths[4] = {&gStoreyLoad37, &gStoreyLoad38, &gStoreyLoad39, &gStoreyLoad40};
  for (int r = 0; r < 4; ++r) EXPECT_NEAR((*lengths[r])[0][0], 0.11 * (10 + r), kLooseTol) << r;
  gManualFloorAreaFlag = 0;
  gManualFloorAreas[0][0] = 0;
  for (int r = 0; r < 4; ++r) gManualRegionAreas[r][0][0] = 0;
}

// Two storeys: a light floor of 10 m × 10 m on storey 1 and a light roof of 10 m × 5 m (y 0..5)
// on storey 2.
HouseBuilder TwoStorey() {
  HouseBuilder h(2);
  h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 5, 3);
  return h;
}

TEST(RequiredStrength, TwoStoreysByTheTableWithAreaRatioShapeAndUnreachedRegion) {
  testsupport::ScriptedDialogs dialogs;
  TwoStorey().Recompute();
  // Rf = 50 / 100 = 0.5; K1 = 0.4 + 0.6 × 0.5 = 0.7; K2 = 1.3 + 0.07 / 0.5 = 1.44.
  EXPECT_NEAR(gRatioRf1, 0.5, kLooseTol);
  EXPECT_NEAR(gFactorK1, 0.7, kLooseTol);
  EXPECT_NEAR(gFactorK2, 1.44, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][0], 0.72 * 0.7, kLooseTol);   // 0.504
  EXPECT_NEAR(gStoreyLoad05[0][1], 0.28 * 1.44, kLooseTol);  // 0.4032
  // Storey 2 is 5 m deep (short side < 6: 1.15); the factor moves down to storey 1.
  EXPECT_NEAR(gShapeFactor[0][0], 1.15, kLooseTol);
  EXPECT_NEAR(gShapeFactor[0][1], 1.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.504 * 1.15 * 100, kLooseTol);  // 57.96 kN
  EXPECT_NEAR(gStoreyLoad31[0][1], 0.4032 * 50, kLooseTol);         // 20.16 kN
  // Storey 1's quarter lines lie at y 2.5 and 7.5. Storey 2 reaches y 5 only, short of 7.5: the
  // high-Y region ｂ takes the one-storey values 0.28 and 0.11; ａ keeps 0.504 and 0.29.
  EXPECT_NEAR(gStoreyLoad06[0][0], 0.504, kLooseTol);
  EXPECT_NEAR(gStoreyLoad07[0][0], 0.28, kLooseTol);
  EXPECT_NEAR(gStoreyLoad13[0][0], 0.29, kLooseTol);
  EXPECT_NEAR(gStoreyLoad14[0][0], 0.11, kLooseTol);
  EXPECT_NEAR(gStoreyLoad32[0][0], 0.504 * 1.15 * 25, kLooseTol);  // region ａ: 2.5 m × 10 m
  EXPECT_NEAR(gStoreyLoad33[0][0], 0.28 * 1.15 * 25, kLooseTol);
  EXPECT_NEAR(gStoreyLoad38[0][0], 0.11 * 25, kLooseTol);
}

// The area ratio Rf is taken as at least 0.1: an upper storey of 5, 10 or 12 m² over 100 m²
// gives Rf 0.1, 0.1 and 0.12, and the factors K1 = 0.4 + 0.6 Rf, K2 = 1.3 + 0.07 / Rf of it.
TEST(RequiredStrength, TheAreaRatioIsTakenAsAtLeastOneTenth) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int upperX, upperY;
    double rf;
  } cases[] = {{5, 1, 0.1}, {10, 1, 0.1}, {4, 3, 0.12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upperX * c.upperY);
    HouseBuilder h(2);
    h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, c.upperX, c.upperY, 3).Recompute();
    EXPECT_NEAR(gRatioRf1, c.rf, kLooseTol);
    EXPECT_NEAR(gFactorK1, 0.4 + 0.6 * c.rf, kLooseTol);
    EXPECT_NEAR(gFactorK2, 1.3 + 0.07 / c.rf, kLooseTol);
  }
}

// Only the table methods give wall-quantity factors: a house changed to another method within
// its document keeps none of them, as the same house read afresh has none.
TEST(RequiredStrength, AMethodWithoutTheTableLeavesNoWallQuantity) {
  testsupport::ScriptedDialogs dialogs;
  for (const RequiredStrengthMethod method : {ReqBuildingLaw, ReqSimpleWeightTable}) {
    SCOPED_TRACE(method);
    HouseBuilder h = TwoStorey();
    h.Recompute();
    ASSERT_NEAR(gStoreyLoad12[0][0], 0.29, kLooseTol);
    gRequiredStrengthMethod = method;
    h.Recompute();
    for (StoreyValues* table : {&gStoreyLoad12, &gStoreyLoad13, &gStoreyLoad14, &gStoreyLoad15,
                                &gStoreyLoad16, &gStoreyLoad36, &gStoreyLoad37, &gStoreyLoad38,
                                &gStoreyLoad39, &gStoreyLoad40}) {
      for (int j = 0; j < kFloors; ++j) EXPECT_EQ((*table)[0][j], 0.0) << "storey " << j + 1;
    }
  }
}

TEST(RequiredStrength, ThreeStoreysByTheTable) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(3);
  h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 10, 0).Rect(2, 0, 0, 10, 5, 3).Recompute();
  // Rf1 = 1, Rf2 = 0.5: K3 = (0.25 + 0.75)(0.65 + 0.175) = 0.825, K4 = 0.4 + 0.3 = 0.7,
  // K5 = 1.03 + 0.1 + 0.16 = 1.29, K6 = 1.23 + 0.1 + 0.46 = 1.79.
  EXPECT_NEAR(gFactorK3, 0.825, kLooseTol);
  EXPECT_NEAR(gFactorK6, 1.79, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][0], 1.16 * 0.825, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][1], 0.72 * 0.7 * 1.29, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][2], 0.28 * 1.79, kLooseTol);
  // The top storey's 1.15 (5 m deep) moves to storeys 1 and 2; the top keeps 1.0.
  EXPECT_NEAR(gShapeFactor[0][0], 1.15, kLooseTol);
  EXPECT_NEAR(gShapeFactor[0][1], 1.15, kLooseTol);
  EXPECT_NEAR(gShapeFactor[0][2], 1.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad31[0][2], 0.28 * 1.79 * 50, kLooseTol);
  // Storey 3 ends at y 5, short of the high-Y quarter line 7.5 of storeys 1 and 2: region ｂ of
  // storey 2 takes the two-storey upper row (0.37), of storey 1 the two-storey lower row (0.83).
  EXPECT_NEAR(gStoreyLoad07[0][1], 0.37, kLooseTol);
  EXPECT_NEAR(gStoreyLoad07[0][0], 0.83, kLooseTol);
  EXPECT_NEAR(gStoreyLoad06[0][0], 1.16 * 0.825, kLooseTol);
}

// Storey 1's region ｂ is measured against the storey above it: storey 3 (to y 7) reaches the
// high-Y quarter line of storey 2 (8 m deep: y 6), short of storey 1's (y 7.5), and storey 2
// reaches storey 1's: every region keeps the three-storey values, 1.16 × K3 on storey 1 with
// Rf1 = 0.8, Rf2 = 0.875: K3 = (0.25 + 0.6)(0.65 + 0.30625).
TEST(RequiredStrength, ThreeStoreysMeasureEachStoreysRegionsAgainstTheStoreyAbove) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(3);
  h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 8, 0).Rect(2, 0, 0, 10, 7, 3).Recompute();
  const double k3 = 0.85 * 0.95625;
  EXPECT_NEAR(gFactorK3, k3, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][0], 1.16 * k3, kLooseTol);
  EXPECT_NEAR(gStoreyLoad07[0][0], 1.16 * k3, kLooseTol) << "not the two-storey row's 0.83";
  EXPECT_NEAR(gStoreyLoad07[0][1], gStoreyLoad05[0][1], kLooseTol) << "not the upper row's 0.37";
}

TEST(RequiredStrength, VeryHeavyAreaRatioFactors) {
  testsupport::ScriptedDialogs dialogs;
  {
    // Two storeys, 100 m² and 50 m²: Rf = 0.5; K1 = 0.53 + 0.47 × 0.5 = 0.765,
    // K2 = 1.06 + 0.15 / 0.5 = 1.36; base rows 1.22 and 0.64.
    HouseBuilder h = TwoStorey();
    gWeightClass[0] = WeightVeryHeavy;
    h.Recompute();
    EXPECT_NEAR(gFactorK1, 0.765, kLooseTol);
    EXPECT_NEAR(gFactorK2, 1.36, kLooseTol);
    EXPECT_NEAR(gStoreyLoad05[0][0], 1.22 * 0.765, kLooseTol);
    EXPECT_NEAR(gStoreyLoad05[0][1], 0.64 * 1.36, kLooseTol);
  }
  // Three storeys, 100, 50 and 10 m²: Rf1 = 0.5, Rf2 = 0.2.
  // K3 = (0.36 + 0.32)(0.68 + 0.064) = 0.50592; K4 = 0.53 + 0.094 = 0.624;
  // K5 = 0.98 + 0.2 + 0.25 = 1.43; K6 = 1.04 + 0.26 + 1.2 = 2.5; base rows 1.80, 1.22, 0.64.
  HouseBuilder h(3);
  gWeightClass[0] = WeightVeryHeavy;
  h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 5, 0).Rect(2, 0, 0, 5, 2, 3).Recompute();
  EXPECT_NEAR(gRatioRf1, 0.5, kLooseTol);
  EXPECT_NEAR(gRatioRf2, 0.2, kLooseTol);
  EXPECT_NEAR(gFactorK3, 0.50592, kLooseTol);
  EXPECT_NEAR(gFactorK4, 0.624, kLooseTol);
  EXPECT_NEAR(gFactorK5, 1.43, kLooseTol);
  EXPECT_NEAR(gFactorK6, 2.5, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][0], 1.80 * 0.50592, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][1], 1.22 * 0.624 * 1.43, kLooseTol);
  EXPECT_NEAR(gStoreyLoad05[0][2], 0.64 * 2.5, kLooseTol);
}

TEST(RequiredStrength, CityEditionRows) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gOperatingMode = OperatingModeCity;
  gDiagnosisMethod = MethodPrecise1;
  gRoofWallSpec[0] = 3;  // heavy roof, heavy walls
  h.Recompute();
  EXPECT_NEAR(gStoreyLoad05[0][0], 0.40, kLooseTol);
  EXPECT_NEAR(gStoreyLoad12[0][0], 0.15, kLooseTol) << "wall class capped at 2";
  // The 2004 revision and the city edition's other methods take the rows by weight class.
  for (const auto& [mode, method] : {std::pair{OperatingMode2004, MethodPrecise1},
                                    std::pair{OperatingModeCity, MethodPrecise2}}) {
    gOperatingMode = mode, gDiagnosisMethod = method;
    h.Recompute();
    EXPECT_NEAR(gStoreyLoad05[0][0], 0.28, kLooseTol) << mode << " " << method;
  }
}

// The city edition's rows under precise method 1, one and two storeys, every roof-and-wall
// column: two storeys take K1 below and K2 above, with and without snow; the wall quantity takes
// the column capped at 2. The 2004 revision and the city edition's other methods take the base
// rows of the weight class.
TEST(RequiredStrength, CityEditionRowsOfEveryColumnAndStorey) {
  testsupport::ScriptedDialogs dialogs;
  // 40 m² below, 24 m² above: Rf 0.6, K1 = 0.40 + 0.60 × 0.6 = 0.76, K2 = 1.3 + 0.07 / 0.6.
  const double k1 = 0.76, k2 = 1.3 + 0.07 / 0.6;
  const double cityOne[4] = {0.26, 0.29, 0.33, 0.40};
  const double cityTwo[2][4] = {{0.64, 0.72, 0.71, 0.91}, {0.26, 0.29, 0.33, 0.40}};
  const double wallsOne[3] = {0.11, 0.15, 0.15}, wallsTwo[2][3] = {{0.29, 0.33, 0.33}, {0.15, 0.21, 0.21}};
  for (const int storeys : {1, 2}) {
    for (int column = 0; column < 4; ++column) {
      for (const auto& [mode, method] : {std::pair{OperatingModeCity, MethodPrecise1},
                                         std::pair{OperatingMode2004, MethodPrecise1},
                                         std::pair{OperatingModeCity, MethodPrecise2}}) {
        SCOPED_TRACE(::testing::Message() << storeys << " storeys, column " << column << ", mode "
                                          << mode << ", method " << method);
        HouseBuilder h(storeys);
        gOperatingMode = mode, gDiagnosisMethod = method;
        gRoofWallSpec[0] = column;
        gSnowFactor = 0.26;
        h.Rect(0, 0, 5, 8, 10, storeys == 1 ? 3 : 0);
        if (storeys == 2) h.Rect(1, 0, 7, 8, 10, 3);
        h.Recompute();
        const bool city = mode == OperatingModeCity && method == MethodPrecise1;
        const int walls = city ? std::min(column, 2) : 0;  // light: the base rows' column 0
        if (storeys == 1) {
          EXPECT_NEAR(gStoreyLoad05[0][0], city ? cityOne[column] : 0.28, kLooseTol);
          EXPECT_NEAR(gStoreyLoad10[0][0], city ? cityOne[column] : 0.28, kLooseTol);
          EXPECT_NEAR(gStoreyLoad12[0][0], wallsOne[walls], kLooseTol);
          continue;
        }
        const double below = city ? cityTwo[0][column] : 0.72, above = city ? cityTwo[1][column] : 0.28;
        EXPECT_NEAR(gStoreyLoad05[0][0], below * k1, kLooseTol);
        EXPECT_NEAR(gStoreyLoad05[0][1], above * k2, kLooseTol);
        EXPECT_NEAR(gStoreyLoad10[0][0], below * k1, kLooseTol);
        EXPECT_NEAR(gStoreyLoad10[0][1], above * k2, kLooseTol);
        EXPECT_NEAR(gStoreyLoad12[0][0], wallsTwo[0][walls], kLooseTol);
        EXPECT_NEAR(gStoreyLoad12[0][1], wallsTwo[1][walls], kLooseTol);
      }
    }
  }
  gOperatingMode = OperatingModeNational, gRoofWallSpec[0] = 0, gSnowFactor = 0;
}

TEST(RequiredStrength, TwoStoreysWithoutAFirstFloorRequireNothing) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  h.Rect(1, 0, 0, 10, 5, 3).Recompute();
  EXPECT_EQ(gFactorK1, 0.0);
  EXPECT_EQ(gFactorK2, 0.0);
  EXPECT_EQ(gStoreyLoad31[0][0], 0.0);
  EXPECT_EQ(gStoreyLoad31[0][1], 0.0);
}

TEST(RequiredStrength, SimpleStrengthTableWithAtticStorage) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gRequiredStrengthMethod = ReqSimpleStrengthTable;
  gAtticStorage[0] = 1;
  h.Recompute();
  // Attic storage moves the light house to the heavy column: 0.40; the wall quantity stays 0.11.
  EXPECT_NEAR(gStoreyLoad05[0][0], 0.40, kLooseTol);
  EXPECT_NEAR(gStoreyLoad12[0][0], 0.11, kLooseTol);
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.40 * 48, kLooseTol);
}

TEST(RequiredStrength, SimpleWeightTableOneStoreyWithSnow) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gRequiredStrengthMethod = ReqSimpleWeightTable;
  gSnowFactor = 0.26;
  h.Recompute();
  // Light parts: roof 0.95, walls 0.75 + 0.20 kN/m². Roof 48 m², wall-bearing area 48 m², no
  // floor: W = 48 × 0.95 + 0.95 × 48 / 2 = 45.6 + 22.8 = 68.4 kN.
  EXPECT_NEAR(gStoreyLoad17[0][0], 68.4, kLooseTol);
  // H = 3.0 m, T = 0.09 s below Tc 0.6: Rt = 1; one storey: Ai = 1; Ci = 0.2.
  EXPECT_NEAR(gStoreyLoad20[0], 0.09, kLooseTol);
  EXPECT_NEAR(gStoreyLoad22[0], 1.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad19[0][0], 1.0, kLooseTol);
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.2 * 68.4, kLooseTol);  // 13.68 kN
  // Snow: roof (0.26 × 5 + 0.95) × 48 = 108 kN, walls 22.8: 130.8 kN; Qr 26.16 kN.
  EXPECT_NEAR(gStoreyLoad24[0][0], 130.8, 1e-9);
  EXPECT_NEAR(gStoreyLoad41[0][0], 0.2 * 130.8, 1e-9);
}

// Two storeys of different shape under the simple weight table: storey 1 a light floor 10 × 5 m
// (short side 5: 1.15), storey 2 a light roof 10 × 3 m (short side 3: 1.3). Storey 1 carries the
// lower half of storey 2's walls with storey 2's factor, not its own nor none.
TEST(RequiredStrength, SimpleWeightTableWeighsTheWallsAboveWithTheirOwnStoreysShape) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  gRequiredStrengthMethod = ReqSimpleWeightTable;
  gSnowFactor = 0.26;
  h.Rect(0, 0, 0, 10, 5, 0).Rect(1, 0, 0, 10, 3, 3).Recompute();
  ASSERT_NEAR(gShapeFactor[0][0], 1.15, kLooseTol);
  ASSERT_NEAR(gShapeFactor[0][1], 1.3, kLooseTol);
  // Walls 0.75 + 0.20 kN/m². Storey 2: roof 30 × 0.95 = 28.5, its walls 0.95 × 30 / 2 × 1.3 =
  // 18.525: 47.025 kN; with snow the roof is (1.3 + 0.95) × 30 = 67.5: 86.025 kN.
  EXPECT_NEAR(gStoreyLoad17[0][1], 47.025, kLooseTol);
  EXPECT_NEAR(gStoreyLoad24[0][1], 86.025, kLooseTol);
  // Storey 1: its walls 0.95 × 50 / 2 × 1.15 = 27.3125, those above 18.525, floor and live load
  // 1.2 × 50 = 60, and storey 2's weight.
  EXPECT_NEAR(gStoreyLoad17[0][0], 27.3125 + 18.525 + 60 + 47.025, kLooseTol);  // 152.8625 kN
  EXPECT_NEAR(gStoreyLoad24[0][0], 27.3125 + 18.525 + 60 + 86.025, kLooseTol);  // 191.8625 kN
}

// Two storeys under the building law: storey 1 a light floor 10 × 10 (600 N/m²), four outer walls
// of 10 m; storey 2 a light roof 10 × 10 (700 N/m²), four outer walls and one inner wall.
HouseBuilder LawHouse() {
  HouseBuilder h(2);
  gRequiredStrengthMethod = ReqBuildingLaw;
  h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 10, 3);
  for (int f = 0; f < 2; ++f)
    h.Wall(f, 0, 0, 10, 0).Wall(f, 10, 0, 10, 10).Wall(f, 10, 10, 0, 10).Wall(f, 0, 10, 0, 0);
  h.Wall(1, 5, 0, 5, 10);
  return h;
}

TEST(RequiredStrength, BuildingLawTwoStoreysFromWallWeights) {
  testsupport::ScriptedDialogs dialogs;
  LawHouse().Recompute();
  // Storey 2 walls: outer 600 × 10 × 2.8 = 16800 N each (4: 67200), inner 350 × 10 × 2.8 = 9800;
  // half of each to level 2 and half to level 1. Storey 1 walls: 600 × 10 × 3.0 = 18000 each,
  // half (36000 in all) to level 1.
  // Level 2: 70000 + 33600 + 4900 = 108500 N; level 1: 60000 + 36000 + 33600 + 4900 = 134500.
  EXPECT_NEAR(gStoreyLoad50[0][1], 108500, 1e-6);
  EXPECT_NEAR(gStoreyLoad50[0][0], 134500, 1e-6);
  EXPECT_NEAR(gStoreyLoad17[0][1], 108.5, 1e-9);
  EXPECT_NEAR(gStoreyLoad17[0][0], 243.0, 1e-9);
  // H = 5.8, T = 0.174, Rt = 1; α2 = 108.5 / 243; Ai2 = 1 + (1/√α2 − α2) × 2T / (1 + 3T).
  const double alpha = 108.5 / 243.0, t = 0.174;
  const double ai = 1 + (1 / std::sqrt(alpha) - alpha) * 2 * t / (1 + 3 * t);
  EXPECT_NEAR(gStoreyLoad18[0][1], alpha, 1e-12);
  EXPECT_NEAR(gStoreyLoad19[0][1], ai, 1e-12);               // 1.2401
  EXPECT_NEAR(gStoreyLoad31[0][1], 0.2 * ai * 108.5, 1e-9);  // 26.91 kN
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.2 * 243.0, 1e-9);       // 48.6 kN
  // The centre of gravity of storey 2 lies at x 5 m by symmetry.
  EXPECT_NEAR(gGravityCentreX[0][1], 5.0, 1e-9);
}

TEST(RequiredStrength, WallAndGableWeights) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  gRequiredStrengthMethod = ReqBuildingLaw;
  // A 4 m perimeter wall on storey 2 (no area: it is an outline edge), 2.8 m high: 6720 N, 3360
  // to each level. A dual-pitch gable 7 m long, slope 0.5, height 0.3, light (600 N/m²):
  // (7 × 0.5 / 4 + 0.3) × 600 × 7 = 4935 N on level 2.
  h.Wall(1, 0, 0, 4, 0).Gable(1, 0, 0, 7, 0, GableLight, GableDualPitch, 0.5, 0.3);
  // A storey without walls adds nothing, not even its gables.
  h.Gable(0, 0, 0, 7, 0, GableLight, GableDualPitch, 0.5, 0.3);
  h.Recompute();
  EXPECT_NEAR(gStoreyLoad50[0][1], 3360 + 4935, 1e-6);
  EXPECT_NEAR(gStoreyLoad50[0][0], 3360, 1e-6);
}

// Every weight class of a wall on and off the outline, under a weightless void (1, 1)-(9, 7) on
// storey 2 (f = 1): 外周壁 600/1000, 間仕切壁 350/950, or the record's own 730 N/m², which the
// other classes ignore. A 6 m wall, 2.8 m high unless its record gives a height; half its weight
// to each level.
TEST(RequiredStrength, WallWeightByClassAndPosition) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int weightClass, x;  // x 1: on the outline, x 5: inside
    double height, weight;
    int opening = WallSolid;  // an opening keeps the wall on or off the outline
  } cases[] = {
      {WallLight, 1, 0, 600 * 6 * 2.8},       {WallLight, 5, 0, 350 * 6 * 2.8},
      {WallHeavy, 1, 0, 1000 * 6 * 2.8},      {WallHeavy, 5, 0, 950 * 6 * 2.8},
      {WallIndividual, 1, 0, 730 * 6 * 2.8},  {WallIndividual, 5, 0, 730 * 6 * 2.8},
      {WallLight, 1, 2.4, 600 * 6 * 2.4},     {WallHeavy, 5, 2.4, 950 * 6 * 2.4},
      {WallLight, 1, 0, 600 * 6 * 2.8, WallDoor},   {WallHeavy, 1, 0, 1000 * 6 * 2.8, WallFullOpening},
      {WallLight, 1, 0, 600 * 6 * 2.8, WallWindow}, {WallHeavy, 5, 0, 950 * 6 * 2.8, WallDoor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.weightClass << " x " << c.x << " height "
                                      << c.height);
    HouseBuilder h(2);
    gRequiredStrengthMethod = ReqBuildingLaw;
    h.Rect(1, 1, 1, 9, 7, 1).Wall(1, c.x, 1, c.x, 7, [&c](WallRecord& w) {
      w.weightClass = c.weightClass, w.unitWeight = 730, w.wallHeight = c.height;
      w.opening = c.opening;
    });
    h.Recompute();
    const int code = gWallResults[0][1][0].wallTypeCode;
    if (c.opening == WallSolid) {
      EXPECT_EQ(code, c.x == 1 ? 0 : 8);
    }
    EXPECT_EQ(code < 8, c.x == 1) << code;
    EXPECT_NEAR(gStoreyLoad50[0][1], c.weight / 2, 1e-6);
    EXPECT_NEAR(gStoreyLoad50[0][0], c.weight / 2, 1e-6);
  }
}

// Every weight class and shape of a gable from (1, 1) to (4, 5) on storey 2, 5 m long, slope 0.5,
// height 0.3: 片流れ (5 × 0.5 / 2 + 0.3) × u × 5, 両流れ (5 × 0.5 / 4 + 0.3) × u × 5, ﾊﾟﾗﾍﾟｯﾄ
// u × 5 × 0.3, with u 600 (軽い), 1000 (重い) or the record's own 777 (個別), which the other
// classes ignore. The storey's only wall weighs nothing; the gable's weight stays on its own
// level, centred at x 2.5, y 10 − 3 = 7.
TEST(RequiredStrength, GableWeightByClassAndShape) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int weightClass, shape;
    double weight;
  } cases[] = {
      {GableLight, GableMonopitch, 1.55 * 600 * 5},
      {GableLight, GableDualPitch, 0.925 * 600 * 5},
      {GableLight, GableParapet, 600 * 5 * 0.3},
      {GableHeavy, GableMonopitch, 1.55 * 1000 * 5},
      {GableHeavy, GableDualPitch, 0.925 * 1000 * 5},
      {GableHeavy, GableParapet, 1000 * 5 * 0.3},
      {GableIndividual, GableMonopitch, 1.55 * 777 * 5},
      {GableIndividual, GableDualPitch, 0.925 * 777 * 5},
      {GableIndividual, GableParapet, 777 * 5 * 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.weightClass << " shape " << c.shape);
    HouseBuilder h(2);
    gRequiredStrengthMethod = ReqBuildingLaw;
    h.Wall(1, 1, 8, 3, 8, [](WallRecord& w) { w.weightClass = WallIndividual; });
    h.Gable(1, 1, 1, 4, 5, c.weightClass, c.shape, 0.5, 0.3, 777);
    h.Recompute();
    EXPECT_NEAR(gStoreyLoad50[0][1], c.weight, 1e-6);
    EXPECT_NEAR(gStoreyLoad86[0][1], c.weight * 2.5, 1e-6);
    EXPECT_NEAR(gStoreyLoad86b[0][1], c.weight * 7, 1e-6);
    EXPECT_EQ(gStoreyLoad50[0][0], 0.0);
  }
}

TEST(RequiredStrength, BuildingLawResultsHoldFromTheFirstRepaint) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = LawHouse();
  h.Recompute();
  const double first = gStoreyLoad31[0][1];
  h.Recompute();
  EXPECT_EQ(gStoreyLoad31[0][1], first);
}

TEST(RequiredStrength, NoStoreyHeightAsksForItOnceAfterThePaint) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStorey();
  gRequiredStrengthMethod = ReqSimpleWeightTable;
  gStoreyHeights[0][0] = 0;
  h.Recompute();
  h.Recompute();
  // The results are still written, with T = 0, Rt = 1, Ai = 1.
  EXPECT_NEAR(gStoreyLoad31[0][0], 0.2 * 68.4, kLooseTol);
  dialogs.Message(plat::kIdOk, u"建物階高を入力して下さい。");
  ShowPendingNotices();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].caption, u"建物階高");
  EXPECT_EQ(dialogs.Messages()[0].flags, plat::kMbIconInformation);
}

TEST(FloorQuantities, TrianglesWithLiveAndAdditionalLoads) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  // A light floor triangle (0,0), (4,0), (0,1): 2 m², live 600, additional 1000 N/m².
  h.Tri(0, 0, 0, 4, 0, 0, 1, 0, 600, 1000).Recompute();
  // W = (600 + 600) × 2 + 2 × 1000 = 4400 N; R = 2 + 2 × 1000 / 1000 / 3.1.
  EXPECT_NEAR(gStoreyLoad50[0][0], 4400, 1e-9);
  EXPECT_NEAR(gStoreyLoad49[0][0], 2 + 2.0 / 3.1, 1e-12);
  // Exact strips: between X lines 0 and 1 the triangle holds 2 − (3 × 0.75 / 2) = 0.875 m².
  EXPECT_NEAR(gFloorStrip26[0][0][0], 0.875, 1e-12);
  EXPECT_NEAR(gFloorStrip26[0][0][3], 0.125, 1e-12);
  EXPECT_NEAR(gFloorStrip25[0][0][0], 2.0, 1e-12);
  // Its centre is the mean of its corners: x 4 / 3, y 10 − 1 / 3 from the origin lines.
  EXPECT_NEAR(gElementLoad32[0][0][0], 4.0 / 3, 1e-12);
  EXPECT_NEAR(gElementLoad33[0][0][0], 10 - 1.0 / 3, 1e-12);
}

// A balcony (factor 0.4) of 2 m × 3 m: each 1 m strip across Y holds 2 × 0.4 m², each across X
// 3 × 0.4 m², as the floor check's interval areas show them.
TEST(FloorQuantities, RectangleStripsTakeTheFactorOfTheirType) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 2, 3, 2).Recompute();
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(gFloorStrip25[0][0][k], 0.8, 1e-12) << k;
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(gFloorStrip26[0][0][k], 1.2, 1e-12) << k;
  EXPECT_EQ(gFloorStrip25[0][0][3], 0.0);
}

// Under the building law with snow, the centre of gravity with snow is that of the weights with
// snow, in Y as in X: a lone roof from (0, 0) to (4, 2) has both centres at x 2, y 10 − 1.
TEST(RequiredStrength, BuildingLawCentreWithSnowIsThatOfTheSnowWeights) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  gRequiredStrengthMethod = ReqBuildingLaw;
  gSnowFactor = 0.26;
  h.Rect(0, 0, 0, 4, 2, 3).Recompute();
  ASSERT_GT(gStoreyLoad52[0][0], gStoreyLoad50[0][0]) << "the snow weighs on the roof";
  EXPECT_NEAR(gGravityCentreX[0][0], 2.0, 1e-12);
  EXPECT_NEAR(gGravityCentreY[0][0], 9.0, 1e-12);
  EXPECT_NEAR(gElementLoad13[0][0], 2.0, 1e-12);
  EXPECT_NEAR(gElementLoad14[0][0], 9.0, 1e-12);
}

TEST(PlanRegions, QuarterLinesShortSideAndTriangles) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(2);
  gRequiredStrengthMethod = ReqSimpleWeightTable;  // every storey keeps its own factor
  // Storey 1: 8 × 4 m with a largest rectangle of 3 × 10 drawn over it: the short side is 3 m
  // (1.3) while the extents stay those of the floor. A triangle (0,0), (4,0), (0,4) on the
  // low-X side: quarter line x = 2; the part left of it is 4 × 4 / 2 − 2 × 2 / 2 = 6 m².
  h.Rect(0, 0, 0, 8, 4, 0).Rect(0, 20, 0, 23, 10, 6).Tri(0, 0, 0, 4, 0, 0, 4, 0);
  // Storey 2 has nothing that widens its extents: inverted, negative short side, 1.3.
  h.Recompute();
  EXPECT_NEAR(gShortSideLength[0][0], 3.0, kLooseTol);
  EXPECT_NEAR(gShapeFactor[0][0], 1.3, kLooseTol);
  EXPECT_EQ(gStoreyLoad02c[0][0], 8);
  EXPECT_NEAR(gStoreyLoad75[0][0], 2.0, kLooseTol);
  // Region イ: the rectangle's 2 × 4 plus the triangle's 6.
  EXPECT_NEAR(gStoreyLoad55[0][0], 8 + 6, kLooseTol);
  EXPECT_LT(gShortSideLength[0][1], 0.0);
  EXPECT_NEAR(gShapeFactor[0][1], 1.3, kLooseTol);
  EXPECT_EQ(gStoreyLoad55[0][1], 0.0);
}

TEST(FloorQuantities, UnitWeightsByType) {
  HouseBuilder house(1);  // the unit loads of its weight classes
  EXPECT_EQ(GetFloorElementUnitWeight(4, 0), 950);
  EXPECT_EQ(GetFloorElementUnitWeight(9, 1234), 1234);
  EXPECT_EQ(GetFloorElementUnitWeight(7, 1234), 0);
  EXPECT_EQ(GetFloorElementUnitWeight(-1, 1234), 1.0);
  EXPECT_EQ(GetFloorElementUnitWeight(40, 1234), 1.0);
}

}  // namespace
