/*
 * Holds the program's settings and building data as plain globals with their start values, and the
 * small conversions between stored values and the choices shown for them. The globals are shared
 * state: ResetOutlineSettings writes a part of them straight back, while the conversion functions
 * touch none and work on their arguments alone. Snow factors and eccentricity options each have a
 * pair of functions for the two directions, so a change to one must be matched in the other.
 */
#include "model/settings.h"

#include <algorithm>
#include <cmath>

int gOperatingMode = OperatingModeNational;
int gDiagnosisMethod = MethodPrecise1;
int gRequiredStrengthMethod = ReqStrengthTable;
int gBalanceMethod = BalanceEccentricity;
int gEvaluationMethod = 0;
int gOtherElementsBasis = 0;
int gVerificationDeterioration = 100;
int gWallQuantityEnabled = 1;
int gVerificationEnabled = 1;
int gSpareSetting = 0;
int gMethod2ColumnRule = 0;

int gBuildingUse = UseDwelling;
int gGarage = 0;
int gBasement = 0;
int gStructureType = 0;
int gMixedStructure = 0;
// Differs from the state after ResetOutlineSettings, which puts 1 for every plan.
int gTopFloor[kPlans] = {0, 0, 0};
// Globals without an initialiser have static storage, so they start at zero and texts start empty.
int gAtticStorage[kPlans];
int gWeightClass[kPlans];
int gRoofWallSpec[kPlans];
int gPartWeights[kPlans][kWeightParts];
double gLawAreas[kLawAreaRows][kPlans];
double gStoreyHeights[kPlans][kFloors] = {{3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}};

// Constant, so that the table holds its start values before any code runs.
double gUnitLoads[6][3] = {
    {kStartUnitLoads[0][0], kStartUnitLoads[0][1], kStartUnitLoads[0][2]},
    {kStartUnitLoads[1][0], kStartUnitLoads[1][1], kStartUnitLoads[1][2]},
    {kStartUnitLoads[2][0], kStartUnitLoads[2][1], kStartUnitLoads[2][2]},
    {kStartUnitLoads[3][0], kStartUnitLoads[3][1], kStartUnitLoads[3][2]},
    {kStartUnitLoads[4][0], kStartUnitLoads[4][1], kStartUnitLoads[4][2]},
    {kStartUnitLoads[5][0], kStartUnitLoads[5][1], kStartUnitLoads[5][2]},
};

int gFoundationConstruction = ConstructionPlainConcrete;
int gFoundationCracks = 0;
int gFootingTie = 0;
int gFoundationClass = FoundationIII;
int gUniformFoundation = 0;
int gFloorMaterial = 1;
int gHorizontalBraces = 0;
int gLargeVoid = 0;
int gUniformFloorSpec = 0;
int gGroundClass = GroundNormal;
int gVerySoftGround = 0;

double gSnowFactor = 0.0;
double gZoneFactor = 1.0;
int gSnowCase = 0;

int gRetrofitDeteriorationRule = 0;
int gDistinguishBraceDirection = 0;
int gSlantedWallRule = 0;
int gJointClassRule = 0;
int gGravityCentreRule = 1;
int gWallStrengthStandard = 0;
int gNValueMultiplierRule = 0;
int gEavesColumnRule = 1;
int gOpeningWallStrengthRule = 0;
int gWeakWallReductionRule = 0;
int gSolidWallNoStrengthRule = 1;
int gColumnHardwareMethod = 0;
// Packed as JoinEccentricityOptions does it: 1 means noStrengthInfinite set, torsionCorrection and
// ceLimits 0.
int gEccentricityOptions = 1;
int gResultPanelSwitch = 0;
int gForceNoticeAtWallEnds = 0;

int gShowColumnNValue = 1;
int gShowRetrofitPlaces = 1;
int gShowOtherFloorWalls = 1;
int gShowBeamStress = 1;
int gShowWallElements = 1;
int gShowWallStrength = 1;
int gShowWallReduction = 1;
int gShowRetrofitCaution = 1;
int gGridNaming = 0;

int gManualFloorAreaFlag = 0;
double gManualFloorAreas[kPlans][kFloors];
// The region is the first index, before plan and storey, in the same order as
// gComputedRegionAreas.
double gManualRegionAreas[kRegions][kPlans][kFloors];

char16_t gBuildingName[kLongText];
int gCoverHonorific = 1;
char16_t gBuildingLotAddress[kLongText];
char16_t gDesignerName[kLongText];
int gNotDwelling = 0;
char16_t gDisplayedUse[kLongText];
char16_t gCompletionYears[kDates][kDateText] = {u"3"};  // 昭和, no year
char16_t gCompletionMonths[kDates][kDateText];
char16_t gCompletionDays[kDates][kDateText];
int gExtensionDone[kDates];
int gCompletionUnknown[kDates];
char16_t gBuildingUseOther[64];
char16_t gClientAddress[kLongText];
char16_t gClientName[kLongText];
char16_t gClientPhone[kPhoneText];
char16_t gOwnerAddress[kLongText];
char16_t gOwnerPhone[kPhoneText];
char16_t gBuildingAddress[kLongText];
char16_t gFoundationNote[kLongText];
char16_t gCrackLocations[kLongText];
int gCrackCauses[3];
char16_t gCrackCauseNote[kLongText];

int gRoofDeterioration = 0;
int gGutterDeterioration = 0;
int gDownpipeDeterioration = 0;
int gOuterWallDeterioration = 0;
int gExposedFrameDeterioration = 0;
int gBalconyPresent = 0;
int gBalconyHandrailDeterioration = 0;
int gBalconyJointDeterioration = 0;
int gBalconyDrainDeterioration = 0;
int gInnerWallDeterioration = 0;
int gBathFinish = 0;
int gBathDeterioration = 0;
int gBathTileCracks = 0;
int gBathOtherDamage = 0;
int gFloorSurfaceDeterioration = 0;
int gCorridorDeterioration = 0;
int gUnderfloorDeterioration = 0;
char16_t gRoofFinish[kLongText];
char16_t gRoofDeteriorationPlace[kLongText];
char16_t gRoofDeteriorationState[kLongText];
char16_t gOuterWallBase[kLongText];
char16_t gOuterWallFinish[kLongText];
char16_t gOuterWallDeteriorationPlace[kLongText];
char16_t gOuterWallDeteriorationState[kLongText];
char16_t gBalconyMaterial[kLongText];
char16_t gInnerWallBase[kLongText];
char16_t gInnerWallFinish[kLongText];
char16_t gInnerWallDeteriorationPlace[kLongText];
char16_t gInnerWallDeteriorationState[kLongText];

const plat::Color gWeightClassColours[3] = {0xFFFFD0, 0xD0FFD0, 0xD0D0FF};
// Indexed [text line][weight class]. The third label runs over both lines (非常に, then 重い建物);
// full-width blanks pad the entries to four characters.
const char16_t gWeightClassNames[2][3][16] = {
    {u"軽い建物", u"重い建物", u"非常に\u3000"},
    {u"\u3000\u3000\u3000\u3000", u"\u3000\u3000\u3000\u3000", u"重い建物"},
};

// Resets only what is named here. Building data such as gStoreyHeights, the foundation settings
// and the texts keep their values, so a new setting needs its own line to take part.
void ResetOutlineSettings() {
  std::fill(std::begin(gTopFloor), std::end(gTopFloor), 1);

  gOperatingMode = OperatingModeNational;
  gDiagnosisMethod = MethodPrecise1;
  gRequiredStrengthMethod = ReqStrengthTable;
  gBalanceMethod = BalanceEccentricity;
  gEvaluationMethod = 0;
  gOtherElementsBasis = 0;
  gSpareSetting = 0;
  gWallQuantityEnabled = 1;
  gManualFloorAreaFlag = 0;
  gVerificationDeterioration = 100;
  gColumnHardwareMethod = 0;

  // The list holds addresses so that the assignment reaches the globals themselves and not copies.
  for (int* show : {&gShowRetrofitCaution, &gShowBeamStress, &gShowWallElements,
                    &gShowWallStrength, &gShowWallReduction, &gShowColumnNValue,
                    &gShowRetrofitPlaces, &gShowOtherFloorWalls}) {
    *show = 1;
  }

  gForceNoticeAtWallEnds = 0;
  gRetrofitDeteriorationRule = 0;
  gDistinguishBraceDirection = 0;
  gSlantedWallRule = 0;
  gEccentricityOptions = 1;
  gEavesColumnRule = 1;
  gResultPanelSwitch = 0;
  gGravityCentreRule = 1;
  gJointClassRule = 0;
  gWallStrengthStandard = 0;
  gNValueMultiplierRule = 0;
  gSnowCase = 0;
  gOpeningWallStrengthRule = 0;
  gWeakWallReductionRule = 0;

  // Fills the whole table as one run from its first element, so the count must be the product of
  // all its dimensions.
  std::fill_n(&gManualFloorAreas[0][0], kPlans * kFloors, 0.0);
  std::fill_n(&gManualRegionAreas[0][0][0], kRegions * kPlans * kFloors, 0.0);
}

// The footing tie counts for stone only, and cracks only for the two concrete kinds. Whatever
// matches no rule falls to class III, for example plain concrete with cracks = 1.
int DeriveFoundationClass(int construction, int cracks, int footingTie) {
  if (construction == ConstructionRc && cracks == 0) return FoundationI;
  if ((construction == ConstructionRc && cracks == 1) ||
      (construction == ConstructionPlainConcrete && cracks == 0) ||
      (construction == ConstructionStone && footingTie == 1)) {
    return FoundationII;
  }
  return FoundationIII;
}

namespace {

// Item 0 plus sixteen depths 0.1 m apart; the last item, 16, is 1.0 + 15 × 0.1 = 2.5 m.
constexpr int kSnowDepthItems = 17;  // "無し（1.0ｍ未満）", then 1.0 m .. 2.5 m

}  // namespace

// The factor is 0.26 per metre of depth: item 11 (2.0 m) gives 10 / 10.0 × 0.26 + 0.26 = 0.52. The
// item is not checked against the list's range.
double SnowFactorOfDepthItem(int item) {
  if (item == 0) return 0.0;
  return (item - 1) / 10.0 * 0.26 + 0.26;
}

// Inverse of SnowFactorOfDepthItem; a factor between two items takes the lower one, so 0.3 gives
// trunc(1.539) + 1 = 2.
int DepthItemOfSnowFactor(double snowFactor) {
  if (snowFactor == 0) return 0;
  // The 0.001 keeps a quotient that rounding left just below a whole number, such as 9.9999999 for
  // 0.52, from being cut to the item before.
  const double item = std::trunc((snowFactor - 0.26) * 10 / 0.26 + 0.001) + 1;
  // A factor no list item gives (negative, huge or not a number) shows the nearest end of it.
  if (!(item >= 0)) return 0;
  // The limit is applied while the value is still a double, because converting one beyond the int
  // range is undefined.
  return static_cast<int>(std::min(item, double{kSnowDepthItems - 1}));
}

bool DepthItemGivesSnowFactor(int item, double snowFactor) {
  return std::round(SnowFactorOfDepthItem(item) * 1000) == std::round(snowFactor * 1000);
}

// Bit 0, bit 2 and bits 4 to 5 hold the choices: 37 = 1 + 4 + 32 gives 1, 1 and 2. Other bits are
// dropped, so joining the result again may not return the same number.
EccentricityChoices SplitEccentricityOptions(int options) {
  // Bit masks give the same choices as division and remainder, and stay in range for any value.
  return {options & 1, (options >> 2) & 1, (options >> 4) & 3};
}

// Nothing is masked here: the first two choices must be 0 or 1 and ceLimits 0 to 3, or a value
// spills into its neighbours' bits.
int JoinEccentricityOptions(const EccentricityChoices& choices) {
  return choices.noStrengthInfinite + 4 * choices.torsionCorrection + 16 * choices.ceLimits;
}
