/*
 * Checks which global settings the outline reset puts back and which it leaves alone, then the
 * helpers for the foundation class, the snow factor and the packed eccentricity options. The
 * settings are shared by the whole process, so the reset test runs in a fixture that saves the
 * kept values before the test and puts them back afterwards. The test first moves the settings off
 * their reset values, since a reset that did nothing could otherwise pass. The other tests only
 * pass arguments and compare results.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Puts every setting the reset touches, and a sample of those it keeps, off its reset value.
void DisturbSettings() {
  for (int& top : gTopFloor) top = 2;
  gOperatingMode = OperatingModeCity;
  gDiagnosisMethod = MethodGeneral;
  gRequiredStrengthMethod = ReqBuildingLaw;
  gBalanceMethod = BalanceFourDivision;
  gEvaluationMethod = 1;
  gOtherElementsBasis = 1;
  gSpareSetting = 9;
  gWallQuantityEnabled = 0;
  gManualFloorAreaFlag = 1;
  gVerificationDeterioration = 70;
  gColumnHardwareMethod = 2;
  gShowColumnNValue = gShowRetrofitPlaces = gShowOtherFloorWalls = gShowBeamStress = 0;
  gShowWallElements = gShowWallStrength = gShowWallReduction = gShowRetrofitCaution = 0;
  gForceNoticeAtWallEnds = 1;
  gRetrofitDeteriorationRule = 1;
  gDistinguishBraceDirection = 1;
  gSlantedWallRule = 1;
  // 53 splits into 1, 1 and 3, the reset value 1 into 1, 0 and 0, so the reset has to clear two
  // choices and keep the first.
  gEccentricityOptions = 53;
  gEavesColumnRule = 0;
  gResultPanelSwitch = 1;
  gGravityCentreRule = 0;
  gJointClassRule = 1;
  gWallStrengthStandard = 1;
  gNValueMultiplierRule = 1;
  gSnowCase = 1;
  gOpeningWallStrengthRule = 1;
  gWeakWallReductionRule = 1;
  // Elements away from index 0 in both tables, so that a reset clearing only the first entries
  // fails.
  gManualFloorAreas[2][1] = 45.5;
  gManualRegionAreas[3][1][2] = 12.25;

  // From here on the reset must change nothing: the end of the test expects these same values, so
  // the two lists have to be edited together.
  gMethod2ColumnRule = 2;
  gSolidWallNoStrengthRule = 0;
  gVerificationEnabled = 0;
  gGridNaming = 3;
  gStoreyHeights[1][0] = 3.3;
  gUnitLoads[2][1] = 1234;
  gWeightClass[1] = WeightVeryHeavy;
  gLawAreas[4][2] = 99.5;
  gSnowFactor = 0.39;
  std::memcpy(gBuildingName, u"山田邸", sizeof(u"山田邸"));
}

// Keeps the settings the reset leaves alone, so that the test leaves them as it found them.
class OutlineSettingsReset : public ::testing::Test {
 protected:
  void SetUp() override { SaveKept(); }
  void TearDown() override {
    // Restoring comes second, so that the kept settings end at their saved values whatever the
    // reset did to them.
    ResetOutlineSettings();
    RestoreKept();
  }

 private:
  // SaveKept fills this by position, so the order of the members must match its initialiser list.
  struct Kept {
    int method2ColumnRule, solidWallNoStrengthRule, verificationEnabled, gridNaming;
    double storeyHeight, unitLoad, lawArea, snowFactor;
    int weightClass;
    char16_t buildingName[kLongText];
  } kept_{};

  void SaveKept() {
    kept_ = {gMethod2ColumnRule, gSolidWallNoStrengthRule, gVerificationEnabled, gGridNaming,
             gStoreyHeights[1][0], gUnitLoads[2][1], gLawAreas[4][2], gSnowFactor,
             gWeightClass[1], {}};
    // Copied by the global's size, as is the way back in RestoreKept, so kept_.buildingName must
    // be no smaller than gBuildingName.
    std::memcpy(kept_.buildingName, gBuildingName, sizeof(gBuildingName));
  }
  void RestoreKept() {
    gMethod2ColumnRule = kept_.method2ColumnRule;
    gSolidWallNoStrengthRule = kept_.solidWallNoStrengthRule;
    gVerificationEnabled = kept_.verificationEnabled;
    gGridNaming = kept_.gridNaming;
    gStoreyHeights[1][0] = kept_.storeyHeight;
    gUnitLoads[2][1] = kept_.unitLoad;
    gLawAreas[4][2] = kept_.lawArea;
    gSnowFactor = kept_.snowFactor;
    gWeightClass[1] = kept_.weightClass;
    std::memcpy(gBuildingName, kept_.buildingName, sizeof(gBuildingName));
  }
};

TEST_F(OutlineSettingsReset, SetsTheMethodsAndRulesAndKeepsTheBuildingData) {
  DisturbSettings();
  ResetOutlineSettings();

  for (int top : gTopFloor) EXPECT_EQ(top, 1);
  EXPECT_EQ(gOperatingMode, OperatingModeNational);
  EXPECT_EQ(gDiagnosisMethod, MethodPrecise1);
  EXPECT_EQ(gRequiredStrengthMethod, ReqStrengthTable);
  EXPECT_EQ(gBalanceMethod, BalanceEccentricity);
  EXPECT_EQ(gEvaluationMethod, 0);
  EXPECT_EQ(gOtherElementsBasis, 0);
  EXPECT_EQ(gSpareSetting, 0);
  EXPECT_EQ(gWallQuantityEnabled, 1);
  EXPECT_EQ(gManualFloorAreaFlag, 0);
  EXPECT_EQ(gVerificationDeterioration, 100);
  EXPECT_EQ(gColumnHardwareMethod, 0);
  for (int show : {gShowColumnNValue, gShowRetrofitPlaces, gShowOtherFloorWalls, gShowBeamStress,
                   gShowWallElements, gShowWallStrength, gShowWallReduction,
                   gShowRetrofitCaution}) {
    EXPECT_EQ(show, 1);
  }
  EXPECT_EQ(gForceNoticeAtWallEnds, 0);
  EXPECT_EQ(gRetrofitDeteriorationRule, 0);
  EXPECT_EQ(gDistinguishBraceDirection, 0);
  EXPECT_EQ(gSlantedWallRule, 0);
  EXPECT_EQ(gEccentricityOptions, 1);
  EXPECT_EQ(gEavesColumnRule, 1);
  EXPECT_EQ(gResultPanelSwitch, 0);
  EXPECT_EQ(gGravityCentreRule, 1);
  EXPECT_EQ(gJointClassRule, 0);
  EXPECT_EQ(gWallStrengthStandard, 0);
  EXPECT_EQ(gNValueMultiplierRule, 0);
  EXPECT_EQ(gSnowCase, 0);
  EXPECT_EQ(gOpeningWallStrengthRule, 0);
  EXPECT_EQ(gWeakWallReductionRule, 0);
  EXPECT_EQ(gManualFloorAreas[2][1], 0.0);
  EXPECT_EQ(gManualRegionAreas[3][1][2], 0.0);

  EXPECT_EQ(gMethod2ColumnRule, 2);
  EXPECT_EQ(gSolidWallNoStrengthRule, 0);
  EXPECT_EQ(gVerificationEnabled, 0);
  EXPECT_EQ(gGridNaming, 3);
  EXPECT_EQ(gStoreyHeights[1][0], 3.3);
  EXPECT_EQ(gUnitLoads[2][1], 1234);
  EXPECT_EQ(gWeightClass[1], WeightVeryHeavy);
  EXPECT_EQ(gLawAreas[4][2], 99.5);
  EXPECT_EQ(gSnowFactor, 0.39);
  // The string built here ends at the first null, so what a longer earlier name left behind it in
  // the array does not count.
  EXPECT_EQ(std::u16string(gBuildingName), u"山田邸");
}

TEST(OutlineSettings, FoundationClassFromFormCracksAndTie) {
  struct Case {
    int construction, cracks, tie, expected;
  };
  for (const Case& c : {
           Case{ConstructionRc, 0, 0, FoundationI},
           Case{ConstructionRc, 0, 1, FoundationI},
           Case{ConstructionRc, 1, 0, FoundationII},
           Case{ConstructionRc, 1, 1, FoundationII},
           Case{ConstructionPlainConcrete, 0, 0, FoundationII},
           Case{ConstructionPlainConcrete, 0, 1, FoundationII},   // the tie is for stone only
           Case{ConstructionPlainConcrete, 1, 0, FoundationIII},  // cracked plain concrete
           Case{ConstructionPlainConcrete, 1, 1, FoundationIII},
           Case{ConstructionStone, 0, 0, FoundationIII},          // stone without a tie
           Case{ConstructionStone, 0, 1, FoundationII},
           Case{ConstructionStone, 1, 0, FoundationIII},          // cracks do not count for stone
           Case{ConstructionStone, 1, 1, FoundationII},
           Case{ConstructionOther, 0, 0, FoundationIII},
           Case{ConstructionOther, 0, 1, FoundationIII},
           Case{ConstructionOther, 1, 0, FoundationIII},
           Case{ConstructionOther, 1, 1, FoundationIII},
           Case{7, 0, 0, FoundationIII},  // a form no radio gives
       }) {
    SCOPED_TRACE(::testing::Message() << c.construction << " " << c.cracks << " " << c.tie);
    EXPECT_EQ(DeriveFoundationClass(c.construction, c.cracks, c.tie), c.expected);
  }
}

TEST(OutlineSettings, SnowDepthItemsAndFactors) {
  EXPECT_EQ(SnowFactorOfDepthItem(0), 0.0);
  // The expected factors lie on 0.26 + 0.026 × (item − 1): item 3 gives 0.26 + 0.052 = 0.312 and
  // item 16 gives 0.26 + 0.39 = 0.65. Item 0 is outside that line and gives exactly 0.
  EXPECT_DOUBLE_EQ(SnowFactorOfDepthItem(1), 0.26);
  EXPECT_DOUBLE_EQ(SnowFactorOfDepthItem(2), 0.286);
  EXPECT_DOUBLE_EQ(SnowFactorOfDepthItem(3), 0.312);
  EXPECT_DOUBLE_EQ(SnowFactorOfDepthItem(16), 0.65);
  for (int item = 0; item <= 16; ++item) {
    EXPECT_EQ(DepthItemOfSnowFactor(SnowFactorOfDepthItem(item)), item) << item;
  }
  // A factor written as a literal may differ in its last bits from one that was calculated, and
  // must still find its item.
  EXPECT_EQ(DepthItemOfSnowFactor(0.312), 3);
  EXPECT_EQ(DepthItemOfSnowFactor(0.65), 16);
}

TEST(OutlineSettings, SnowFactorsNoItemGivesShowTheNearestEndOfTheList) {
  EXPECT_EQ(DepthItemOfSnowFactor(-0.5), 0);
  EXPECT_EQ(DepthItemOfSnowFactor(0.1), 0);
  EXPECT_EQ(DepthItemOfSnowFactor(3.0), 16);
  // Far beyond the range of int: the limit has to be applied before any conversion to an integer,
  // which would be undefined for such a value.
  EXPECT_EQ(DepthItemOfSnowFactor(1e300), 16);
  // NaN compares false with everything, so range checks alone can let it through; it has to end at
  // item 0.
  EXPECT_EQ(DepthItemOfSnowFactor(std::nan("")), 0);
}

TEST(OutlineSettings, EccentricityOptionsSplitIntoTheirThreeChoices) {
  const EccentricityChoices choices = SplitEccentricityOptions(53);
  EXPECT_EQ(choices.noStrengthInfinite, 1);
  EXPECT_EQ(choices.torsionCorrection, 1);
  EXPECT_EQ(choices.ceLimits, 3);
  EXPECT_EQ(JoinEccentricityOptions(choices), 53);

  const EccentricityChoices start = SplitEccentricityOptions(1);
  EXPECT_EQ(start.noStrengthInfinite, 1);
  EXPECT_EQ(start.torsionCorrection, 0);
  EXPECT_EQ(start.ceLimits, 0);

  // A value from a damaged file still gives choices within their ranges.
  const EccentricityChoices odd = SplitEccentricityOptions(-1);
  // Only the ranges are checked, since no particular choice is promised for such a value.
  EXPECT_GE(odd.noStrengthInfinite, 0);
  EXPECT_LE(odd.ceLimits, 3);
  EXPECT_GE(odd.ceLimits, 0);
}

}  // namespace
