// The results of the strength calculation and the evaluation: per-element records, lists and
// orders, and numbered families of per-plan, per-storey arrays. Results exist for plans 0..2 only,
// indexed [plan][storey][...]; they start at zero, and the calculation rewrites the current
// plan's entries at every repaint while the other plans keep theirs. Every table is listed once
// in ResultTableList, by which a document's reset puts them all back to their start, and a
// storey above the top back to what a fresh read gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"

constexpr int kWallCases = 5;          // EvaluationCase: a per-wall block of the loading senses
constexpr int kLoadingStates = 5;      // LoadingState: the X case paired with the Y case
constexpr int kCaseCombinations = 17;  // CaseCombination: one loading state per storey
constexpr int kResultLines = 300;      // grid lines and strips; the grid uses 0..199
constexpr int kResultElements = 300;   // walls and columns per storey
constexpr int kResultAreas = 50;       // roof/floor areas or floor diaphragms per storey

enum EvaluationCase : int {
  CaseUndirected = 0,
  CaseXForward = 1,
  CaseXBackward = 2,
  CaseYForward = 3,
  CaseYBackward = 4,
};

// The case whose X values and the case whose Y values a LoadingState takes.
extern const int gLoadingStateXCase[kLoadingStates];
extern const int gLoadingStateYCase[kLoadingStates];
// The LoadingState of each storey in each CaseCombination.
extern const int gCaseCombinationTable[3][kCaseCombinations];

// The judgement band of an upper-structure score.
enum ScoreVerdict : int {
  VerdictSafe = 0,              // 1.5 and above: 倒壊しない
  VerdictProbablySafe = 1,      // 1.0 up to below 1.5: 一応倒壊しない
  VerdictPossibleCollapse = 2,  // 0.7 up to below 1.0: 倒壊する可能性がある
  VerdictHighCollapse = 3,      // below 0.7: 倒壊する可能性が高い
  VerdictNone = 4,              // nothing to judge
};

enum EccentricityRank : int {
  EccentricityLow = 0,     // 0.15 and below
  EccentricityMedium = 1,  // above 0.15 up to 0.3
  EccentricityHigh = 2,    // above 0.3
};

// Whether a storey's floor diaphragm passes its check, and the text the result panel shows.
enum FloorDiaphragm : int {
  FloorRigid = 0,     // 剛床
  FloorFlexible = 1,  // 柔床
};
constexpr std::u16string_view kFloorDiaphragmTexts[2] = {u"剛床", u"柔床"};

// The floor class of a storey (床仕様Ⅰ, Ⅱ, Ⅲ): the column of the placement reduction tables.
enum FloorSpecClass : int {
  FloorSpecI = 0,
  FloorSpecII = 1,
  FloorSpecIII = 2,
};

// A pass or fail, and its text (the failure keeps its trailing blank).
enum CheckResult : int {
  CheckOk = 0,
  CheckNg = 1,
};
constexpr std::u16string_view kCheckResultTexts[2] = {u"OK", u"NG "};

// One wall's results, at the index of the wall in gWalls. The per-case and per-state fields hold
// one value per EvaluationCase or LoadingState; the others belong to the wall as a whole.
struct WallResult {
  int RetrofitChangeFlags;   // what a retrofit changed against the existing-state wall
  int RetrofitCautionFlags;  // cautions of a changed retrofit wall
  int RetrofitWallNumber;    // number of a changed wall of the current plan, 0 for others
  int strengthClass[kWallCases];      // 0..3 of baseStrength × openingFactor by 2.5/4.0/6.0
  int strengthClassFine[kWallCases];  // 0..4 of the same by 2.0/3.0/5.0/7.0
  int underFloorBothEnds;  // 1 when both end columns lie under an upper-floor area
  int wallTypeCode;        // 0..7 outline, 8..15 partition; low 3 bits: opening and run class
  int jointClass;          // 0..3 = 接合部Ⅰ..Ⅳ
  int foundationClass;     // 0..2 = 基礎Ⅰ..Ⅲ
  int hasStrengthElement;
  double lengthX, lengthY;  // effective projected lengths, m
  double wallLength;        // true length, m
  double effectiveLength;   // counted length, m
  double runLength;         // length of the opening run, at most 3.0 m
  double spanX, spanY, spanXCopy, spanYCopy;  // |dx|, |dy| of the ends, m
  double baseStrength[kWallCases];   // kN/m
  double baseStiffness[kWallCases];  // per metre
  double deteriorationFactor[kWallCases];
  double jointFactor[kWallCases];
  double reducedStrength[kWallCases];   // kN/m
  double reducedStiffness[kWallCases];
  double minReduction[kWallCases];
  double openingFactor;
  double strengthX[kWallCases], strengthY[kWallCases];    // kN
  double stiffnessX[kWallCases], stiffnessY[kWallCases];
  double offsetX1[kLoadingStates], offsetY1[kLoadingStates];  // ends from the origin lines, m
  double offsetX2[kLoadingStates], offsetY2[kLoadingStates];
  double momentY1[kWallCases], momentX1[kWallCases];  // stiffness × offset
  double momentY2[kWallCases], momentX2[kWallCases];
  double torsionArmX1[kLoadingStates], torsionArmY1[kLoadingStates];  // ends from the centre
  double torsionArmX2[kLoadingStates], torsionArmY2[kLoadingStates];  // of rigidity, m
  double torsionY1[kLoadingStates], torsionX1[kLoadingStates];  // stiffness × arm²
  double torsionY2[kLoadingStates], torsionX2[kLoadingStates];
  double multiplier[kWallCases];  // 壁倍率
  double multiplierLengthX[kWallCases], multiplierLengthY[kWallCases];
};

// The snow-state twins of a wall's results, written only when there is snow.
struct WallResultExtra {
  double snowJointFactor[kWallCases];
  double snowReducedStrength[kWallCases];
  double snowReducedStiffness[kWallCases];
  double snowMinReduction[kWallCases];
  double snowStrengthX[kWallCases], snowStrengthY[kWallCases];
  double snowStiffnessX[kWallCases], snowStiffnessY[kWallCases];
  double offsetX1[kLoadingStates], offsetY1[kLoadingStates];
  double offsetX2[kLoadingStates], offsetY2[kLoadingStates];
  double snowMomentY1[kWallCases], snowMomentX1[kWallCases];
  double snowMomentY2[kWallCases], snowMomentX2[kWallCases];
  double snowTorsionArmX1[kLoadingStates], snowTorsionArmY1[kLoadingStates];
  double snowTorsionArmX2[kLoadingStates], snowTorsionArmY2[kLoadingStates];
  double snowTorsionY1[kLoadingStates], snowTorsionX1[kLoadingStates];
  double snowTorsionY2[kLoadingStates], snowTorsionX2[kLoadingStates];
};

constexpr int kUpperColumnSlots = 8;   // columns one storey up that a column carries
constexpr int kTopColumnSlots = 12;    // columns two storeys up

// One column's results, at the index of the column in gColumns.
struct ColumnResult {
  double Pw1X, Pw1Y, A1X, A1Y;
  double Pw2X[kUpperColumnSlots], Pw2Y[kUpperColumnSlots];
  double A2X[kUpperColumnSlots], A2Y[kUpperColumnSlots];
  int UpperNo[kUpperColumnSlots];
  double UpperPw1X[kUpperColumnSlots], UpperPw1Y[kUpperColumnSlots];
  double UpperA1X[kUpperColumnSlots], UpperA1Y[kUpperColumnSlots];
  double UpperDistA[kUpperColumnSlots], UpperDistB[kUpperColumnSlots];
  double CoefB1;
  double CoefB2[kUpperColumnSlots];
  int UpperCount;
  double CoefL;
  double ToX, ToY;  // pull-out forces, kN
  double NX, NY;    // N values
  double Pw3X[kTopColumnSlots], Pw3Y[kTopColumnSlots];
  double A3X[kTopColumnSlots], A3Y[kTopColumnSlots];
  int TopNo[kTopColumnSlots];
  double TopPw2X[kTopColumnSlots], TopPw2Y[kTopColumnSlots];
  double TopA2X[kTopColumnSlots], TopA2Y[kTopColumnSlots];
  double TopDistA[kTopColumnSlots], TopDistB[kTopColumnSlots];
  double CoefB3[kTopColumnSlots];
  int TopCount;
  double DoorHalfWidthX, DoorHalfWidthY, DoorWallStrengthX, DoorWallStrengthY;
  double WindowHalfWidthX, WindowHalfWidthY, WindowWallStrengthX, WindowWallStrengthY;
  double DoorColumnStrengthX, DoorColumnStrengthY, DoorColumnStiffnessX, DoorColumnStiffnessY;
  double WindowColumnStrengthX, WindowColumnStrengthY;
  double WindowColumnStiffnessX, WindowColumnStiffnessY;
  double ColumnStrengthX, ColumnStrengthY, ColumnStiffnessX, ColumnStiffnessY;
  double OriginOffsetX, OriginOffsetY, RigidityMomentX, RigidityMomentY;
  double RigidityOffsetX, RigidityOffsetY, TorsionTermX, TorsionTermY;
  int BreakageRisk;  // 1 when the column may break
  int SolidWallEndX, SolidWallEndY;
};

// The snow-state results of a column.
struct ColumnAxialResult {
  double CoefLSnow, ToXSnow, ToYSnow, NXSnow, NYSnow;
  double SnowRigidityOffsetX, SnowRigidityOffsetY, SnowTorsionTermX, SnowTorsionTermY;
};

// The brace joint demand at a grid node, towards smaller X, larger X, smaller Y and larger Y.
struct NodeJointDemand {
  int demand[4];
};

// A segment between two grid points.
struct GridSegment {
  int x1, y1, x2, y2;
};
// An outline edge of the roof and floor areas.
using MarkerEntry = GridSegment;

// A grid point recorded by a step, or none (recorded 0).
struct RecordedGridPoint {
  int recorded;
  int x, y;
};

extern WallResult gWallResults[kPlans][kFloors][kResultElements];
extern WallResultExtra gWallResultsExtra[kPlans][kFloors][kResultElements];
extern ColumnResult gColumnResults[kPlans][kFloors][kResultElements];
extern ColumnAxialResult gColumnAxialResults[kPlans][kFloors][kResultElements];
extern NodeJointDemand gNodeJointDemand[kPlans][kFloors][kResultLines][kResultLines];
extern int gGridNodeCodes[kPlans][kFloors][kResultLines][kResultLines];  // [X index][Y index]
// Every roof/floor rectangle and triangle edge and every wall can be an outline edge.
constexpr int kMaxMarkers = 4 * kMaxRoofFloorRects + 3 * kMaxRoofFloorTris + kMaxWalls;
extern MarkerEntry gMarkers[kPlans][kFloors][kMaxMarkers];
extern int gMarkerCount[kFloors];  // entries of each storey of the current plan

// Lists, orders and strips. A slanted wall lies on two lines of each direction, so a wall list
// holds up to two entries per wall.
constexpr int kWallListEntries = 2 * kMaxWalls;
extern int gWallListX[kPlans][kFloors][kWallListEntries];
extern int gWallListKeyX[kPlans][kFloors][kWallListEntries];
extern int gWallListCountX[kPlans][kFloors];
extern int gWallListY[kPlans][kFloors][kWallListEntries];
extern int gWallListKeyY[kPlans][kFloors][kWallListEntries];
extern int gWallListCountY[kPlans][kFloors];
extern int gColumnAxialCodes[kPlans][kFloors][kResultElements];
extern RecordedGridPoint gStoreyLoad47[kPlans][kFloors];  // last column found without support
constexpr int kWallBands = 12;
constexpr int kWallBandStrips = 400;
extern int gWallBandValues[kWallBands][kPlans][kFloors][kWallBandStrips];
extern double gQuarterSums[8][kPlans][kFloors];
extern int gUsedGridLineMarksX[kPlans][kFloors][kResultLines];
extern int gUsedGridLineMarksY[kPlans][kFloors][kResultLines];
extern int gUsedGridLineCountX[kPlans];
extern int gUsedGridLineCountY[kPlans];
// Every grid line can be used: the lists hold all of them.
constexpr int kMaxUsedGridLines = kGridLines;
extern int gUsedGridLinesX[kMaxUsedGridLines];
extern int gUsedGridLinesY[kMaxUsedGridLines];
extern GridSegment gWallBelowCopy[kPlans][kFloors][kResultElements];
extern int gMinScoreFloor[kPlans][kFloors];
extern int gScoreIndexB[kPlans][kFloors];
extern int gMinScoreFloorSnow[kPlans][kFloors];
extern int gScoreIndexBSnow[kPlans][kFloors];
extern int gScoreIndexA[kPlans];
extern int gScoreIndexASnow[kPlans];

// Shapes of the numbered families.
using StoreyValues = double[kPlans][kFloors];
using StoreyInts = int[kPlans][kFloors];
using PlanValues = double[kPlans];
using StoreyStateValues = double[kPlans][kFloors][kLoadingStates];
using StoreyCaseValues = double[kPlans][kFloors][kCaseCombinations];
using PlanCaseValues = double[kPlans][kCaseCombinations];
using AreaValues = double[kPlans][kFloors][kResultAreas];
using LineValues = double[kPlans][kFloors][kResultLines];
using LineInts = int[kPlans][kFloors][kResultLines];
using LineStateValues = double[kPlans][kFloors][kResultLines][kLoadingStates];

// Single results of the required-strength step; the K and Rf values are of the current plan.
extern StoreyValues gShapeFactor, gShortSideLength;
extern double gRatioRf1, gRatioRf2, gFactorK1, gFactorK2, gFactorK3, gFactorK4, gFactorK5,
    gFactorK6;
extern double gRatioRf1Snow, gRatioRf2Snow, gFactorK1Snow, gFactorK2Snow, gFactorK3Snow,
    gFactorK4Snow, gFactorK5Snow, gFactorK6Snow;
extern StoreyValues gGravityCentreX, gGravityCentreY;  // m from the origin lines

// gStoreyLoad: storey loads, weights, areas and required strengths.
extern StoreyValues gStoreyLoad01;
extern StoreyInts gStoreyLoad02, gStoreyLoad02b, gStoreyLoad02c, gStoreyLoad02d;
extern StoreyValues gStoreyLoad03, gStoreyLoad04, gStoreyLoad05, gStoreyLoad06, gStoreyLoad07,
    gStoreyLoad08, gStoreyLoad09, gStoreyLoad10, gStoreyLoad11, gStoreyLoad11b, gStoreyLoad11c,
    gStoreyLoad11d, gStoreyLoad12, gStoreyLoad13, gStoreyLoad14, gStoreyLoad15, gStoreyLoad16,
    gStoreyLoad17, gStoreyLoad18, gStoreyLoad19;
extern PlanValues gStoreyLoad20, gStoreyLoad21, gStoreyLoad22;
extern double gStoreyLoad23;
extern StoreyValues gStoreyLoad23b, gStoreyLoad24, gStoreyLoad25, gStoreyLoad26;
extern PlanValues gStoreyLoad27, gStoreyLoad28, gStoreyLoad29;
extern StoreyValues gStoreyLoad30, gStoreyLoad31, gStoreyLoad32, gStoreyLoad33, gStoreyLoad34,
    gStoreyLoad35, gStoreyLoad36, gStoreyLoad37, gStoreyLoad38, gStoreyLoad39, gStoreyLoad40,
    gStoreyLoad41, gStoreyLoad42, gStoreyLoad43, gStoreyLoad44, gStoreyLoad45;
extern StoreyInts gStoreyLoad46;
extern StoreyValues gStoreyLoad48, gStoreyLoad49, gStoreyLoad50, gStoreyLoad51b, gStoreyLoad52,
    gStoreyLoad53, gStoreyLoad54, gStoreyLoad55, gStoreyLoad56, gStoreyLoad70, gStoreyLoad71,
    gStoreyLoad72, gStoreyLoad73, gStoreyLoad74, gStoreyLoad75, gStoreyLoad76, gStoreyLoad77,
    gStoreyLoad78, gStoreyLoad78b, gStoreyLoad78c, gStoreyLoad78d, gStoreyLoad78e,
    gStoreyLoad78f, gStoreyLoad78g, gStoreyLoad78h, gStoreyLoad79, gStoreyLoad80, gStoreyLoad82,
    gStoreyLoad83, gStoreyLoad84, gStoreyLoad85, gStoreyLoad86, gStoreyLoad86b, gStoreyLoad86c,
    gStoreyLoad87, gStoreyLoad88b, gStoreyLoad88c, gStoreyLoad88d, gStoreyLoad88e,
    gStoreyLoad88f, gStoreyLoad88g;

// gFloorAreas: the floor area of the storey (01) and of the side regions ａ, ｂ, イ, ロ (04..07).
// The region areas are also read as one table by region, gComputedRegionAreas; both names share
// one storage so that the two can never disagree.
extern StoreyValues gFloorAreas01;
extern StoreyValues gComputedRegionAreas[kRegions];
extern StoreyValues &gFloorAreas04, &gFloorAreas05, &gFloorAreas06, &gFloorAreas07;

// gElementLoad: per roof/floor rectangle (01, 15..25) and triangle (02, 27..37), and per storey.
extern AreaValues gElementLoad01, gElementLoad02, gElementLoad15, gElementLoad16, gElementLoad17,
    gElementLoad18, gElementLoad20, gElementLoad21, gElementLoad22, gElementLoad23,
    gElementLoad24, gElementLoad25, gElementLoad27, gElementLoad28, gElementLoad29,
    gElementLoad30, gElementLoad32, gElementLoad33, gElementLoad34, gElementLoad35,
    gElementLoad36, gElementLoad37;
extern StoreyValues gElementLoad04, gElementLoad05, gElementLoad06, gElementLoad07,
    gElementLoad08, gElementLoad09, gElementLoad13, gElementLoad14;

// gWallTotals: storey totals, per LoadingState unless a storey value.
extern StoreyStateValues gWallTotals01, gWallTotals02, gWallTotals03, gWallTotals04,
    gWallTotals05, gWallTotals06, gWallTotals07, gWallTotals08, gWallTotals09, gWallTotals10,
    gWallTotals11, gWallTotals12, gWallTotals13, gWallTotals14, gWallTotals15, gWallTotals16,
    gWallTotals17, gWallTotals18, gWallTotals19, gWallTotals20, gWallTotals21, gWallTotals22,
    gWallTotals23, gWallTotals24, gWallTotals25, gWallTotals26, gWallTotals27, gWallTotals28,
    gWallTotals29, gWallTotals30, gWallTotals31, gWallTotals32, gWallTotals33, gWallTotals34,
    gWallTotals35, gWallTotals36, gWallTotals37, gWallTotals38, gWallTotals39, gWallTotals40,
    gWallTotals41, gWallTotals42;
extern StoreyValues gWallTotals43, gWallTotals44, gWallTotals45, gWallTotals46, gWallTotals47,
    gWallTotals48, gWallTotals49, gWallTotals50, gWallTotals51, gWallTotals52, gWallTotals53,
    gWallTotals54, gWallTotals55, gWallTotals56, gWallTotals57;
extern StoreyValues gWallTotals58[7];  // k = 0..6
extern StoreyValues gWallTotals59, gWallTotals60, gWallTotals61, gWallTotals62, gWallTotals63,
    gWallTotals64;

// gFloorStrip: per grid line or strip.
extern LineStateValues gFloorStrip01, gFloorStrip02, gFloorStrip03, gFloorStrip04,
    gFloorStrip05, gFloorStrip06, gFloorStrip07, gFloorStrip08, gFloorStrip09, gFloorStrip10,
    gFloorStrip11, gFloorStrip12, gFloorStrip13, gFloorStrip14, gFloorStrip15, gFloorStrip16,
    gFloorStrip17, gFloorStrip18, gFloorStrip19, gFloorStrip20, gFloorStrip21, gFloorStrip22,
    gFloorStrip23, gFloorStrip24;
extern LineValues gFloorStrip25, gFloorStrip26, gFloorStrip27, gFloorStrip28, gFloorStrip29,
    gFloorStrip30;
extern LineStateValues gFloorStrip31, gFloorStrip32, gFloorStrip35, gFloorStrip36;

// gFloorCheck: flags (−1 passes or not tested, 0 fails) and the ratios capacity / shear.
extern LineInts gFloorCheck01, gFloorCheck02, gFloorCheck03, gFloorCheck04, gFloorCheck05,
    gFloorCheck06, gFloorCheck07, gFloorCheck08;
extern LineValues gFloorCheck09, gFloorCheck10, gFloorCheck11, gFloorCheck12, gFloorCheck13,
    gFloorCheck14, gFloorCheck15, gFloorCheck16;

// gFloorRigidity: placement reduction factors, floor multipliers and the floor class.
extern StoreyCaseValues gFloorRigidity00, gFloorRigidity01, gFloorRigidity02, gFloorRigidity03;
extern StoreyValues gFloorRigidity04, gFloorRigidity05, gFloorRigidity06;
extern StoreyInts gFloorRigidity07;  // FloorSpecClass
extern AreaValues gFloorRigidity08, gFloorRigidity09, gFloorRigidity10, gFloorRigidity11;

// gScoreTable: stiffness ratios, strengths and upper-structure scores.
extern StoreyStateValues gScoreTable01, gScoreTable02, gScoreTable07, gScoreTable08;
extern PlanCaseValues gScoreTable13, gScoreTable14, gScoreTable15, gScoreTable16;
extern StoreyCaseValues gScoreTable03, gScoreTable04, gScoreTable05, gScoreTable06,
    gScoreTable09, gScoreTable10, gScoreTable11, gScoreTable12, gScoreTable17, gScoreTable18,
    gScoreTable20, gScoreTable21, gScoreTable22, gScoreTable23, gScoreTable25, gScoreTable26;
extern PlanCaseValues gScoreTable19, gScoreTable24;

// A result table as its storage: its name, its first byte and its size in bytes. A table kept
// per plan and storey is `blocks` leading slices (1, or the k of a table [k][plan][storey]...)
// of [plan][storey] parts of `storeyBytes` each; any other table (the current plan's, whole
// plans', single values) has no storey parts: 0.
struct ResultTableEntry {
  std::string_view name;
  void* data;
  std::size_t size;
  int blocks;
  std::size_t storeyBytes;
};

// Every result table declared above, each once (the region areas by gComputedRegionAreas).
std::span<const ResultTableEntry> ResultTableList();

// Every result table back to its start value, zero, as when the program starts: nothing of a
// document's results, of any plan or storey, outlives it.
void ClearResultTables();

// A copy of every result table, to put back after a calculation that must leave no trace. It
// keeps, and puts back, only the pages that hold something or that changed, so that a copy and
// its return touch just the memory in use, not the tables' whole capacity.
class ResultTablesCopy {
 public:
  ResultTablesCopy();
  void PutBack() const;

 private:
  std::vector<std::byte> kept_;        // the pages that are not all zero, one after another
  std::vector<std::uint32_t> pages_;   // per page of every table: its place in kept_, or kZero
  static constexpr std::uint32_t kZero = 0xFFFFFFFFu;
};

// Every result of one storey of one plan back to zero.
void ClearStoreyResults(int plan, int storey);

// The calculation computes a plan's storeys only up to its top storey. Before it runs, the
// results of every storey above its plan's top go back to zero, as a fresh read of the file has
// them, whatever the storey held while it stood in the house. A storey already cleared and above
// the top since is left as it is: what the calculation writes there it writes afresh each time.
void ClearResultsAboveTopStoreys();
