// The outline settings of the document: methods, building data, loads, ground and foundation,
// snow, calculation rules, display switches, hand-entered areas, texts, cover settings and the
// deterioration survey. Each is a global with its start value; the outline dialog edits them, the
// project file stores them, and everything else only reads them.
#pragma once

#include "model/plan_tables.h"
#include "platform/core/canvas.h"

enum OperatingMode : int {
  OperatingModeNational = 0,  // ［全国版］
  OperatingModeCity = 1,      // ［朝凪版］
  OperatingMode2004 = 2,      // ［2004年改訂版］
};

enum DiagnosisMethod : int {
  MethodPrecise2 = 0,         // 精密診断法２
  MethodPrecise1 = 1,         // 精密診断法１
  MethodGeneral = 2,          // 一般診断法
  MethodNewVerification = 3,  // 新耐震木造住宅検証法
};

enum RequiredStrengthMethod : int {
  ReqBuildingLaw = 0,          // 建築基準法に準拠
  ReqSimpleWeightTable = 1,    // 簡易重量表を用いる方法
  ReqStrengthTable = 2,        // 必要耐力表を用いる方法
  ReqSimpleStrengthTable = 3,  // 簡易耐力表を用いる方法
};

enum BalanceMethod : int {
  BalanceEccentricity = 0,  // 偏心率法
  BalanceFourDivision = 1,  // ４分割法
};

enum BuildingUse : int {
  UseDwelling = 0,  // 専用住宅
  UseShop = 1,      // 店舗
  UseOffice = 2,    // 事務所
  UseOther = 3,     // その他
};

enum WeightClass : int {
  WeightLight = 0,      // 軽い建物
  WeightHeavy = 1,      // 重い建物
  WeightVeryHeavy = 2,  // 非常に重い建物
};

enum FoundationConstruction : int {
  ConstructionRc = 0,              // 鉄筋コンクリート
  ConstructionPlainConcrete = 1,   // 無筋コンクリート
  ConstructionStone = 2,           // 玉石基礎
  ConstructionOther = 3,           // その他
};

enum GroundClass : int {
  GroundGood = 0,    // 良い
  GroundNormal = 1,  // 普通
  GroundPoor = 2,    // 悪い
};

// Methods.
extern int gOperatingMode;          // OperatingMode
extern int gDiagnosisMethod;        // DiagnosisMethod
extern int gRequiredStrengthMethod; // RequiredStrengthMethod
extern int gBalanceMethod;          // BalanceMethod
extern int gEvaluationMethod;       // 0 方法１, 1 方法２（伝統的構法）
extern int gOtherElementsBasis;     // 0 有開口壁長による算定, 1 無開口壁率による算定
extern int gVerificationDeterioration;  // hundredths: 100, 85, 70, or 0 = the computed factor
extern int gWallQuantityEnabled;    // feature switches of the about box
extern int gVerificationEnabled;
extern int gSpareSetting;           // stored, never interpreted
extern int gMethod2ColumnRule;      // 0 lower side, 1 higher side, 2 the sum

// Building data; the per-plan arrays travel with their plan when plans are copied.
extern int gBuildingUse;     // BuildingUse
extern int gGarage;          // 0 なし, 1 組込, 2 別棟
extern int gBasement;        // 0 なし または 別棟, 1 あり
extern int gStructureType;   // 0 在来軸組構造, 1 伝統的工法, 2 枠組壁工法
extern int gMixedStructure;  // 0 なし, 1 ＲＣ造, 2 Ｓ造
extern int gTopFloor[kPlans];      // storeys minus one
extern int gAtticStorage[kPlans];  // 小屋裏収納 0/1
extern int gWeightClass[kPlans];   // WeightClass
extern int gRoofWallSpec[kPlans];  // 2 × heavy roof + heavy wall
constexpr int kWeightParts = 5;    // 屋根, 外壁, 内壁, 床, 積載荷重
extern int gPartWeights[kPlans][kWeightParts];  // 0 軽い, 1 重い, 2 非重
constexpr int kLawAreaRows = 5;    // 建築面積, １..３階床面積, 延べ床面積
extern double gLawAreas[kLawAreaRows][kPlans];  // m², [row][plan]
extern double gStoreyHeights[kPlans][kFloors];  // m

// Unit loads of the load take-off method, N/m²: rows 床, ﾊﾞﾙｺﾆｰ床, 屋根, 軒庇, 外周壁, 間仕切壁;
// columns 軽い, 重い, 非重. The table starts with kStartUnitLoads, which a load of 0 read from a
// file also gives: 0 is no load a user can set.
inline constexpr double kStartUnitLoads[6][3] = {
    {600, 600, 600},  {600, 600, 600}, {700, 950, 1500},
    {700, 950, 1500}, {600, 1000, 0},  {350, 950, 0},
};
extern double gUnitLoads[6][3];

// Ground, foundation and floors.
extern int gFoundationConstruction;  // FoundationConstruction
extern int gFoundationCracks;        // 0 無, 1 有
extern int gFootingTie;              // 0 無, 1 有
extern int gFoundationClass;         // FoundationType, derived on OK, never stored
extern int gUniformFoundation;       // 1 = every foundation takes gFoundationClass
extern int gFloorMaterial;           // 0 全て合板, 1 その他, 2 目視不可
extern int gHorizontalBraces;        // 0 無, 1 有, 2 目視不可
extern int gLargeVoid;               // 0 無, 1 有
extern int gUniformFloorSpec;        // 1 = no individually entered floor diaphragms
extern int gGroundClass;             // GroundClass
extern int gVerySoftGround;          // 0/1

// Snow and zone.
extern double gSnowFactor;  // 0 outside snow areas
extern double gZoneFactor;
extern int gSnowCase;       // 0 無積雪時, 1 積雪時

// Calculation rules.
extern int gRetrofitDeteriorationRule;
extern int gDistinguishBraceDirection;
extern int gSlantedWallRule;
extern int gJointClassRule;
extern int gGravityCentreRule;
extern int gWallStrengthStandard;
extern int gNValueMultiplierRule;
extern int gEavesColumnRule;
extern int gOpeningWallStrengthRule;
extern int gWeakWallReductionRule;
extern int gSolidWallNoStrengthRule;
extern int gColumnHardwareMethod;  // 0 Ｎ値計算に準じて, 1 変換Ｎ値計算, 2 許容応力度計算
extern int gEccentricityOptions;   // see EccentricityChoices
extern int gResultPanelSwitch;
extern int gForceNoticeAtWallEnds;

// Display switches of the plan view, 1 = show.
extern int gShowColumnNValue;
extern int gShowRetrofitPlaces;
extern int gShowOtherFloorWalls;
extern int gShowBeamStress;
extern int gShowWallElements;
extern int gShowWallStrength;
extern int gShowWallReduction;
extern int gShowRetrofitCaution;
extern int gGridNaming;  // bit 0: X lines from 1, bit 1: Y lines from 1

// Hand-entered floor areas, m².
constexpr int kRegions = 4;  // 領域ａ, 領域ｂ, 領域１ (イ), 領域２ (ロ)
extern int gManualFloorAreaFlag;
extern double gManualFloorAreas[kPlans][kFloors];
extern double gManualRegionAreas[kRegions][kPlans][kFloors];

// Texts, UTF-16 and NUL-terminated; a field of n units holds n − 1 characters.
constexpr int kLongText = 80;
constexpr int kPhoneText = 32;
constexpr int kDates = 4;      // completion, then three extensions
constexpr int kDateText = 10;
extern char16_t gBuildingName[kLongText];
extern int gCoverHonorific;
extern char16_t gBuildingLotAddress[kLongText];
extern char16_t gDesignerName[kLongText];
extern int gNotDwelling;
extern char16_t gDisplayedUse[kLongText];
extern char16_t gCompletionYears[kDates][kDateText];  // era digit and year, "%1i%8s"
extern char16_t gCompletionMonths[kDates][kDateText];
extern char16_t gCompletionDays[kDates][kDateText];
extern int gExtensionDone[kDates];
extern int gCompletionUnknown[kDates];
extern char16_t gBuildingUseOther[64];
extern char16_t gClientAddress[kLongText];
extern char16_t gClientName[kLongText];
extern char16_t gClientPhone[kPhoneText];
extern char16_t gOwnerAddress[kLongText];  // postcode in the first eight characters
extern char16_t gOwnerPhone[kPhoneText];
extern char16_t gBuildingAddress[kLongText];
extern char16_t gFoundationNote[kLongText];
extern char16_t gCrackLocations[kLongText];
extern int gCrackCauses[3];
extern char16_t gCrackCauseNote[kLongText];

// Deterioration survey inputs (rated by ComputeDeteriorationPoints).
extern int gRoofDeterioration;
extern int gGutterDeterioration;
extern int gDownpipeDeterioration;
extern int gOuterWallDeterioration;
extern int gExposedFrameDeterioration;
extern int gBalconyPresent;
extern int gBalconyHandrailDeterioration;
extern int gBalconyJointDeterioration;
extern int gBalconyDrainDeterioration;
extern int gInnerWallDeterioration;
extern int gBathFinish;  // 0 タイル壁, 1 タイル壁以外, 2 浴室が無い
extern int gBathDeterioration;
extern int gBathTileCracks;
extern int gBathOtherDamage;
extern int gFloorSurfaceDeterioration;
extern int gCorridorDeterioration;
extern int gUnderfloorDeterioration;
extern char16_t gRoofFinish[kLongText];
extern char16_t gRoofDeteriorationPlace[kLongText];
extern char16_t gRoofDeteriorationState[kLongText];
extern char16_t gOuterWallBase[kLongText];
extern char16_t gOuterWallFinish[kLongText];
extern char16_t gOuterWallDeteriorationPlace[kLongText];
extern char16_t gOuterWallDeteriorationState[kLongText];
extern char16_t gBalconyMaterial[kLongText];
extern char16_t gInnerWallBase[kLongText];
extern char16_t gInnerWallFinish[kLongText];
extern char16_t gInnerWallDeteriorationPlace[kLongText];
extern char16_t gInnerWallDeteriorationState[kLongText];

// Colours and two-line names of the weight classes, for the main window's plan labels.
extern const plat::Color gWeightClassColours[3];
extern const char16_t gWeightClassNames[2][3][16];

// The document reset's share of the settings (start-up and New): two storeys in every plan, the
// methods, options, rules, display switches and hand-entered areas set again; the building data,
// texts, storey heights, loads, gMethod2ColumnRule, gSolidWallNoStrengthRule, gVerificationEnabled
// and gGridNaming keep their values.
void ResetOutlineSettings();

// The foundation class (FoundationType) that the outline dialog's OK derives from the foundation
// form, its cracks and its footing tie. Cracks count only for concrete, the tie only for stone.
int DeriveFoundationClass(int construction, int cracks, int footingTie);

// Snow factor of item k of the snow-depth list (0 "無し", k = 1..16 for 1.0 m .. 2.5 m), and the
// item that shows a stored factor.
double SnowFactorOfDepthItem(int item);
int DepthItemOfSnowFactor(double snowFactor);
// Whether the depth item gives the snow factor to the thousandth the project file keeps: a factor
// read back from a file is the item it was saved from.
bool DepthItemGivesSnowFactor(int item, double snowFactor);

// gEccentricityOptions = a + 4 × b + 16 × c.
struct EccentricityChoices {
  int noStrengthInfinite;  // a: a storey without strength counts as 99.99
  int torsionCorrection;   // b: Ce from the torsion correction factor
  int ceLimits;            // c: 0..3, which bounds of Ce apply
};
EccentricityChoices SplitEccentricityOptions(int options);
int JoinEccentricityOptions(const EccentricityChoices& choices);
