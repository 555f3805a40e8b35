/*
 * Holds the calculation's result tables as zero-initialised globals, together with one list that
 * gives the address, size and storey layout of each table entered in it. Clearing and copying go
 * through that list and treat the tables as raw bytes, so a new table takes part only once it is
 * listed. ResultTablesCopy takes a snapshot on construction and PutBack restores it, both walking
 * the same pages in the same order. ClearResultsAboveTopStoreys keeps a written flag per storey,
 * so that a storey above the top floor is wiped once and not on each call; ClearResultTables
 * resets tables and flags together.
 */
#include "model/result_tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

// Read together with gLoadingStateYCase at the same index: state 0 takes case 0 in both
// directions, and states 1 to 4 pair X case 1 or 2 with Y case 3 or 4. State 3, for example, is X
// case 1 with Y case 4.
const int gLoadingStateXCase[kLoadingStates] = {0, 1, 2, 1, 2};
const int gLoadingStateYCase[kLoadingStates] = {0, 3, 3, 4, 4};
// Each column is one combination and gives a case for each of the three rows. Column 0 is case 0
// throughout, columns 1 to 8 run through the eight choices of 1 or 2, and columns 9 to 16 do the
// same with 3 or 4, the last row changing fastest. Column 6 reads 2, 1, 2 and column 14 reads 4,
// 3, 4; no column mixes the two pairs.
const int gCaseCombinationTable[3][kCaseCombinations] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    {0, 1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4},
    {0, 1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4},
};

WallResult gWallResults[kPlans][kFloors][kResultElements];
WallResultExtra gWallResultsExtra[kPlans][kFloors][kResultElements];
ColumnResult gColumnResults[kPlans][kFloors][kResultElements];
ColumnAxialResult gColumnAxialResults[kPlans][kFloors][kResultElements];
NodeJointDemand gNodeJointDemand[kPlans][kFloors][kResultLines][kResultLines];
int gGridNodeCodes[kPlans][kFloors][kResultLines][kResultLines];
MarkerEntry gMarkers[kPlans][kFloors][kMaxMarkers];
// Indexed by floor alone, unlike gMarkers, so it is listed as a whole table and clearing one
// storey of a plan leaves it as it is.
int gMarkerCount[kFloors];
int gWallListX[kPlans][kFloors][kWallListEntries];
int gWallListKeyX[kPlans][kFloors][kWallListEntries];
int gWallListCountX[kPlans][kFloors];
int gWallListY[kPlans][kFloors][kWallListEntries];
int gWallListKeyY[kPlans][kFloors][kWallListEntries];
int gWallListCountY[kPlans][kFloors];
int gColumnAxialCodes[kPlans][kFloors][kResultElements];
RecordedGridPoint gStoreyLoad47[kPlans][kFloors];
// The band index comes before plan and floor, so one storey's values lie in kWallBands separate
// pieces; the list enters this table as slices for that reason. gQuarterSums has the same layout
// with eight slices.
int gWallBandValues[kWallBands][kPlans][kFloors][kWallBandStrips];
double gQuarterSums[8][kPlans][kFloors];
int gUsedGridLineMarksX[kPlans][kFloors][kResultLines];
int gUsedGridLineMarksY[kPlans][kFloors][kResultLines];
// The counts are kept per plan, and the two line lists below have no plan index at all. None of
// them has a storey part, so only clearing all the tables resets them.
int gUsedGridLineCountX[kPlans];
int gUsedGridLineCountY[kPlans];
int gUsedGridLinesX[kMaxUsedGridLines];
int gUsedGridLinesY[kMaxUsedGridLines];
GridSegment gWallBelowCopy[kPlans][kFloors][kResultElements];
int gMinScoreFloor[kPlans][kFloors];
int gScoreIndexB[kPlans][kFloors];
int gMinScoreFloorSnow[kPlans][kFloors];
int gScoreIndexBSnow[kPlans][kFloors];
int gScoreIndexA[kPlans];
int gScoreIndexASnow[kPlans];
StoreyValues gShapeFactor, gShortSideLength;
// Single values with neither plan nor storey index; a storey's clearing passes them over.
double gRatioRf1, gRatioRf2, gFactorK1, gFactorK2, gFactorK3, gFactorK4, gFactorK5, gFactorK6;
double gRatioRf1Snow, gRatioRf2Snow, gFactorK1Snow, gFactorK2Snow, gFactorK3Snow, gFactorK4Snow,
    gFactorK5Snow, gFactorK6Snow;
StoreyValues gGravityCentreX, gGravityCentreY;
StoreyValues gStoreyLoad01;
StoreyInts gStoreyLoad02, gStoreyLoad02b, gStoreyLoad02c, gStoreyLoad02d;
StoreyValues gStoreyLoad03, gStoreyLoad04, gStoreyLoad05, gStoreyLoad06, gStoreyLoad07,
    gStoreyLoad08, gStoreyLoad09, gStoreyLoad10, gStoreyLoad11, gStoreyLoad11b, gStoreyLoad11c,
    gStoreyLoad11d, gStoreyLoad12, gStoreyLoad13, gStoreyLoad14, gStoreyLoad15, gStoreyLoad16,
    gStoreyLoad17, gStoreyLoad18, gStoreyLoad19;
PlanValues gStoreyLoad20, gStoreyLoad21, gStoreyLoad22;
double gStoreyLoad23;
StoreyValues gStoreyLoad23b, gStoreyLoad24, gStoreyLoad25, gStoreyLoad26;
PlanValues gStoreyLoad27, gStoreyLoad28, gStoreyLoad29;
StoreyValues gStoreyLoad30, gStoreyLoad31, gStoreyLoad32, gStoreyLoad33, gStoreyLoad34,
    gStoreyLoad35, gStoreyLoad36, gStoreyLoad37, gStoreyLoad38, gStoreyLoad39, gStoreyLoad40,
    gStoreyLoad41, gStoreyLoad42, gStoreyLoad43, gStoreyLoad44, gStoreyLoad45;
StoreyInts gStoreyLoad46;
StoreyValues gStoreyLoad48, gStoreyLoad49, gStoreyLoad50, gStoreyLoad51b, gStoreyLoad52,
    gStoreyLoad53, gStoreyLoad54, gStoreyLoad55, gStoreyLoad56, gStoreyLoad70, gStoreyLoad71,
    gStoreyLoad72, gStoreyLoad73, gStoreyLoad74, gStoreyLoad75, gStoreyLoad76, gStoreyLoad77,
    gStoreyLoad78, gStoreyLoad78b, gStoreyLoad78c, gStoreyLoad78d, gStoreyLoad78e, gStoreyLoad78f,
    gStoreyLoad78g, gStoreyLoad78h, gStoreyLoad79, gStoreyLoad80, gStoreyLoad82, gStoreyLoad83,
    gStoreyLoad84, gStoreyLoad85, gStoreyLoad86, gStoreyLoad86b, gStoreyLoad86c, gStoreyLoad87,
    gStoreyLoad88b, gStoreyLoad88c, gStoreyLoad88d, gStoreyLoad88e, gStoreyLoad88f, gStoreyLoad88g;
StoreyValues gFloorAreas01;
// The storage of all the region areas, with the region as first index. It is listed once, as
// slices; the named references below add no storage and must stay out of the list, or the same
// bytes would be copied twice.
StoreyValues gComputedRegionAreas[kRegions];
// constinit makes the compiler reject a binding that would have to wait for run time, so the four
// names can already be used by the initialisers of other globals.
constinit StoreyValues& gFloorAreas04 = gComputedRegionAreas[0];
constinit StoreyValues& gFloorAreas05 = gComputedRegionAreas[1];
constinit StoreyValues& gFloorAreas06 = gComputedRegionAreas[2];
constinit StoreyValues& gFloorAreas07 = gComputedRegionAreas[3];
AreaValues gElementLoad01, gElementLoad02, gElementLoad15, gElementLoad16, gElementLoad17,
    gElementLoad18, gElementLoad20, gElementLoad21, gElementLoad22, gElementLoad23, gElementLoad24,
    gElementLoad25, gElementLoad27, gElementLoad28, gElementLoad29, gElementLoad30, gElementLoad32,
    gElementLoad33, gElementLoad34, gElementLoad35, gElementLoad36, gElementLoad37;
StoreyValues gElementLoad04, gElementLoad05, gElementLoad06, gElementLoad07, gElementLoad08,
    gElementLoad09, gElementLoad13, gElementLoad14;
StoreyStateValues gWallTotals01, gWallTotals02, gWallTotals03, gWallTotals04, gWallTotals05,
    gWallTotals06, gWallTotals07, gWallTotals08, gWallTotals09, gWallTotals10, gWallTotals11,
    gWallTotals12, gWallTotals13, gWallTotals14, gWallTotals15, gWallTotals16, gWallTotals17,
    gWallTotals18, gWallTotals19, gWallTotals20, gWallTotals21, gWallTotals22, gWallTotals23,
    gWallTotals24, gWallTotals25, gWallTotals26, gWallTotals27, gWallTotals28, gWallTotals29,
    gWallTotals30, gWallTotals31, gWallTotals32, gWallTotals33, gWallTotals34, gWallTotals35,
    gWallTotals36, gWallTotals37, gWallTotals38, gWallTotals39, gWallTotals40, gWallTotals41,
    gWallTotals42;
StoreyValues gWallTotals43, gWallTotals44, gWallTotals45, gWallTotals46, gWallTotals47,
    gWallTotals48, gWallTotals49, gWallTotals50, gWallTotals51, gWallTotals52, gWallTotals53,
    gWallTotals54, gWallTotals55, gWallTotals56, gWallTotals57;
// Seven storey tables in a row, [7][plan][storey], and therefore listed as slices and not per
// storey.
StoreyValues gWallTotals58[7];
StoreyValues gWallTotals59, gWallTotals60, gWallTotals61, gWallTotals62, gWallTotals63,
    gWallTotals64;
LineStateValues gFloorStrip01, gFloorStrip02, gFloorStrip03, gFloorStrip04, gFloorStrip05,
    gFloorStrip06, gFloorStrip07, gFloorStrip08, gFloorStrip09, gFloorStrip10, gFloorStrip11,
    gFloorStrip12, gFloorStrip13, gFloorStrip14, gFloorStrip15, gFloorStrip16, gFloorStrip17,
    gFloorStrip18, gFloorStrip19, gFloorStrip20, gFloorStrip21, gFloorStrip22, gFloorStrip23,
    gFloorStrip24;
LineValues gFloorStrip25, gFloorStrip26, gFloorStrip27, gFloorStrip28, gFloorStrip29, gFloorStrip30;
LineStateValues gFloorStrip31, gFloorStrip32, gFloorStrip35, gFloorStrip36;
LineInts gFloorCheck01, gFloorCheck02, gFloorCheck03, gFloorCheck04, gFloorCheck05, gFloorCheck06,
    gFloorCheck07, gFloorCheck08;
LineValues gFloorCheck09, gFloorCheck10, gFloorCheck11, gFloorCheck12, gFloorCheck13, gFloorCheck14,
    gFloorCheck15, gFloorCheck16;
StoreyCaseValues gFloorRigidity00, gFloorRigidity01, gFloorRigidity02, gFloorRigidity03;
StoreyValues gFloorRigidity04, gFloorRigidity05, gFloorRigidity06;
StoreyInts gFloorRigidity07;
AreaValues gFloorRigidity08, gFloorRigidity09, gFloorRigidity10, gFloorRigidity11;
StoreyStateValues gScoreTable01, gScoreTable02, gScoreTable07, gScoreTable08;
PlanCaseValues gScoreTable13, gScoreTable14, gScoreTable15, gScoreTable16;
StoreyCaseValues gScoreTable03, gScoreTable04, gScoreTable05, gScoreTable06, gScoreTable09,
    gScoreTable10, gScoreTable11, gScoreTable12, gScoreTable17, gScoreTable18, gScoreTable20,
    gScoreTable21, gScoreTable22, gScoreTable23, gScoreTable25, gScoreTable26;
PlanCaseValues gScoreTable19, gScoreTable24;

namespace {

// A table kept per plan and storey, [plan][storey]...; k such slices, [k][plan][storey]...; a
// table without storey parts. Each entry's shape is checked, so that a table listed with another
// shape than its own cannot be left out of a storey's clearing.
template <class T>
constexpr bool kStoreyShaped =
    std::rank_v<T> >= 2 && std::extent_v<T, 0> == kPlans && std::extent_v<T, 1> == kFloors;
// The same test moved one dimension in, past the slice index. It looks at extents alone, and
// kPlans and kFloors are both 3, so putting plan before storey is a convention that the
// declaration itself has to keep.
template <class T>
constexpr bool kBlockShaped =
    std::rank_v<T> >= 3 && std::extent_v<T, 1> == kPlans && std::extent_v<T, 2> == kFloors;

// Taking the table by reference keeps its array type, so that sizeof gives the whole table and the
// shape can be tested; a pointer would lose both. The name is a view, so it has to refer to text
// that lasts as long as the list, as the literals from the macros do.
template <class T>
constexpr ResultTableEntry StoreyTable(std::string_view name, T& table) {
  static_assert(kStoreyShaped<T>, "a table listed per storey is [plan][storey]...");
  // One block, whose size is divided evenly over the nine plan and storey pairs. An int table
  // [3][3] has 36 bytes and 4 per storey; trailing dimensions simply make each share larger.
  return {name, &table, sizeof table, 1, sizeof table / (kPlans * kFloors)};
}
template <class T>
constexpr ResultTableEntry BlockTable(std::string_view name, T& table) {
  static_assert(kBlockShaped<T>, "a table listed in slices is [k][plan][storey]...");
  // The first extent is the number of slices, and the storey share is taken within one slice. For
  // gQuarterSums, eight slices of nine 8-byte doubles make 576 bytes, and 576 / (8 × 9) gives 8
  // bytes per storey.
  constexpr int blocks = std::extent_v<T, 0>;
  return {name, &table, sizeof table, blocks, sizeof table / (blocks * kPlans * kFloors)};
}
template <class T>
constexpr ResultTableEntry WholeTable(std::string_view name, T& table) {
  // Refuses a table that does have storey parts, since entered here it would compile and then be
  // skipped without notice whenever a storey is cleared.
  static_assert(!kStoreyShaped<T> && !kBlockShaped<T>, "a table kept per storey is listed so");
  // Zero blocks and zero storey bytes mark a table that ClearStoreyResults passes over; the full
  // size still brings it into the page walk for clearing and copying.
  return {name, &table, sizeof table, 0, 0};
}

// The macros take the entry's name from the variable itself, so the two cannot drift apart. They
// serve this list only and are undefined right after it.
#define MOKU_STOREYS(table) StoreyTable(#table, table)
#define MOKU_BLOCKS(table) BlockTable(#table, table)
#define MOKU_WHOLE(table) WholeTable(#table, table)
// The order of entries is free, but it must be the same when a copy is taken and when it is put
// back, which a constant list ensures. The entries hold addresses, not values, so the list itself
// never changes as results are written. Since the bytes are set and copied directly, only types
// that can be copied as plain memory and for which all zero bytes mean empty belong here.
const ResultTableEntry kResultTables[] = {
    MOKU_STOREYS(gWallResults), MOKU_STOREYS(gWallResultsExtra), MOKU_STOREYS(gColumnResults),
    MOKU_STOREYS(gColumnAxialResults), MOKU_STOREYS(gNodeJointDemand), MOKU_STOREYS(gGridNodeCodes),
    MOKU_STOREYS(gMarkers), MOKU_WHOLE(gMarkerCount), MOKU_STOREYS(gWallListX),
    MOKU_STOREYS(gWallListKeyX), MOKU_STOREYS(gWallListCountX), MOKU_STOREYS(gWallListY),
    MOKU_STOREYS(gWallListKeyY), MOKU_STOREYS(gWallListCountY), MOKU_STOREYS(gColumnAxialCodes),
    MOKU_STOREYS(gStoreyLoad47), MOKU_BLOCKS(gWallBandValues), MOKU_BLOCKS(gQuarterSums),
    MOKU_STOREYS(gUsedGridLineMarksX), MOKU_STOREYS(gUsedGridLineMarksY),
    MOKU_WHOLE(gUsedGridLineCountX), MOKU_WHOLE(gUsedGridLineCountY), MOKU_WHOLE(gUsedGridLinesX),
    MOKU_WHOLE(gUsedGridLinesY), MOKU_STOREYS(gWallBelowCopy), MOKU_STOREYS(gMinScoreFloor),
    MOKU_STOREYS(gScoreIndexB), MOKU_STOREYS(gMinScoreFloorSnow), MOKU_STOREYS(gScoreIndexBSnow),
    MOKU_WHOLE(gScoreIndexA), MOKU_WHOLE(gScoreIndexASnow), MOKU_STOREYS(gShapeFactor),
    MOKU_STOREYS(gShortSideLength), MOKU_WHOLE(gRatioRf1), MOKU_WHOLE(gRatioRf2),
    MOKU_WHOLE(gFactorK1), MOKU_WHOLE(gFactorK2), MOKU_WHOLE(gFactorK3), MOKU_WHOLE(gFactorK4),
    MOKU_WHOLE(gFactorK5), MOKU_WHOLE(gFactorK6), MOKU_WHOLE(gRatioRf1Snow),
    MOKU_WHOLE(gRatioRf2Snow), MOKU_WHOLE(gFactorK1Snow), MOKU_WHOLE(gFactorK2Snow),
    MOKU_WHOLE(gFactorK3Snow), MOKU_WHOLE(gFactorK4Snow), MOKU_WHOLE(gFactorK5Snow),
    MOKU_WHOLE(gFactorK6Snow), MOKU_STOREYS(gGravityCentreX), MOKU_STOREYS(gGravityCentreY),
    MOKU_STOREYS(gStoreyLoad01), MOKU_STOREYS(gStoreyLoad02), MOKU_STOREYS(gStoreyLoad02b),
    MOKU_STOREYS(gStoreyLoad02c), MOKU_STOREYS(gStoreyLoad02d), MOKU_STOREYS(gStoreyLoad03),
    MOKU_STOREYS(gStoreyLoad04), MOKU_STOREYS(gStoreyLoad05), MOKU_STOREYS(gStoreyLoad06),
    MOKU_STOREYS(gStoreyLoad07), MOKU_STOREYS(gStoreyLoad08), MOKU_STOREYS(gStoreyLoad09),
    MOKU_STOREYS(gStoreyLoad10), MOKU_STOREYS(gStoreyLoad11), MOKU_STOREYS(gStoreyLoad11b),
    MOKU_STOREYS(gStoreyLoad11c), MOKU_STOREYS(gStoreyLoad11d), MOKU_STOREYS(gStoreyLoad12),
    MOKU_STOREYS(gStoreyLoad13), MOKU_STOREYS(gStoreyLoad14), MOKU_STOREYS(gStoreyLoad15),
    MOKU_STOREYS(gStoreyLoad16), MOKU_STOREYS(gStoreyLoad17), MOKU_STOREYS(gStoreyLoad18),
    MOKU_STOREYS(gStoreyLoad19), MOKU_WHOLE(gStoreyLoad20), MOKU_WHOLE(gStoreyLoad21),
    MOKU_WHOLE(gStoreyLoad22), MOKU_WHOLE(gStoreyLoad23), MOKU_STOREYS(gStoreyLoad23b),
    MOKU_STOREYS(gStoreyLoad24), MOKU_STOREYS(gStoreyLoad25), MOKU_STOREYS(gStoreyLoad26),
    MOKU_WHOLE(gStoreyLoad27), MOKU_WHOLE(gStoreyLoad28), MOKU_WHOLE(gStoreyLoad29),
    MOKU_STOREYS(gStoreyLoad30), MOKU_STOREYS(gStoreyLoad31), MOKU_STOREYS(gStoreyLoad32),
    MOKU_STOREYS(gStoreyLoad33), MOKU_STOREYS(gStoreyLoad34), MOKU_STOREYS(gStoreyLoad35),
    MOKU_STOREYS(gStoreyLoad36), MOKU_STOREYS(gStoreyLoad37), MOKU_STOREYS(gStoreyLoad38),
    MOKU_STOREYS(gStoreyLoad39), MOKU_STOREYS(gStoreyLoad40), MOKU_STOREYS(gStoreyLoad41),
    MOKU_STOREYS(gStoreyLoad42), MOKU_STOREYS(gStoreyLoad43), MOKU_STOREYS(gStoreyLoad44),
    MOKU_STOREYS(gStoreyLoad45), MOKU_STOREYS(gStoreyLoad46), MOKU_STOREYS(gStoreyLoad48),
    MOKU_STOREYS(gStoreyLoad49), MOKU_STOREYS(gStoreyLoad50), MOKU_STOREYS(gStoreyLoad51b),
    MOKU_STOREYS(gStoreyLoad52), MOKU_STOREYS(gStoreyLoad53), MOKU_STOREYS(gStoreyLoad54),
    MOKU_STOREYS(gStoreyLoad55), MOKU_STOREYS(gStoreyLoad56), MOKU_STOREYS(gStoreyLoad70),
    MOKU_STOREYS(gStoreyLoad71), MOKU_STOREYS(gStoreyLoad72), MOKU_STOREYS(gStoreyLoad73),
    MOKU_STOREYS(gStoreyLoad74), MOKU_STOREYS(gStoreyLoad75), MOKU_STOREYS(gStoreyLoad76),
    MOKU_STOREYS(gStoreyLoad77), MOKU_STOREYS(gStoreyLoad78), MOKU_STOREYS(gStoreyLoad78b),
    MOKU_STOREYS(gStoreyLoad78c), MOKU_STOREYS(gStoreyLoad78d), MOKU_STOREYS(gStoreyLoad78e),
    MOKU_STOREYS(gStoreyLoad78f), MOKU_STOREYS(gStoreyLoad78g), MOKU_STOREYS(gStoreyLoad78h),
    MOKU_STOREYS(gStoreyLoad79), MOKU_STOREYS(gStoreyLoad80), MOKU_STOREYS(gStoreyLoad82),
    MOKU_STOREYS(gStoreyLoad83), MOKU_STOREYS(gStoreyLoad84), MOKU_STOREYS(gStoreyLoad85),
    MOKU_STOREYS(gStoreyLoad86), MOKU_STOREYS(gStoreyLoad86b), MOKU_STOREYS(gStoreyLoad86c),
    MOKU_STOREYS(gStoreyLoad87), MOKU_STOREYS(gStoreyLoad88b), MOKU_STOREYS(gStoreyLoad88c),
    MOKU_STOREYS(gStoreyLoad88d), MOKU_STOREYS(gStoreyLoad88e), MOKU_STOREYS(gStoreyLoad88f),
    MOKU_STOREYS(gStoreyLoad88g), MOKU_STOREYS(gFloorAreas01), MOKU_BLOCKS(gComputedRegionAreas),
    MOKU_STOREYS(gElementLoad01), MOKU_STOREYS(gElementLoad02), MOKU_STOREYS(gElementLoad15),
    MOKU_STOREYS(gElementLoad16), MOKU_STOREYS(gElementLoad17), MOKU_STOREYS(gElementLoad18),
    MOKU_STOREYS(gElementLoad20), MOKU_STOREYS(gElementLoad21), MOKU_STOREYS(gElementLoad22),
    MOKU_STOREYS(gElementLoad23), MOKU_STOREYS(gElementLoad24), MOKU_STOREYS(gElementLoad25),
    MOKU_STOREYS(gElementLoad27), MOKU_STOREYS(gElementLoad28), MOKU_STOREYS(gElementLoad29),
    MOKU_STOREYS(gElementLoad30), MOKU_STOREYS(gElementLoad32), MOKU_STOREYS(gElementLoad33),
    MOKU_STOREYS(gElementLoad34), MOKU_STOREYS(gElementLoad35), MOKU_STOREYS(gElementLoad36),
    MOKU_STOREYS(gElementLoad37), MOKU_STOREYS(gElementLoad04), MOKU_STOREYS(gElementLoad05),
    MOKU_STOREYS(gElementLoad06), MOKU_STOREYS(gElementLoad07), MOKU_STOREYS(gElementLoad08),
    MOKU_STOREYS(gElementLoad09), MOKU_STOREYS(gElementLoad13), MOKU_STOREYS(gElementLoad14),
    MOKU_STOREYS(gWallTotals01), MOKU_STOREYS(gWallTotals02), MOKU_STOREYS(gWallTotals03),
    MOKU_STOREYS(gWallTotals04), MOKU_STOREYS(gWallTotals05), MOKU_STOREYS(gWallTotals06),
    MOKU_STOREYS(gWallTotals07), MOKU_STOREYS(gWallTotals08), MOKU_STOREYS(gWallTotals09),
    MOKU_STOREYS(gWallTotals10), MOKU_STOREYS(gWallTotals11), MOKU_STOREYS(gWallTotals12),
    MOKU_STOREYS(gWallTotals13), MOKU_STOREYS(gWallTotals14), MOKU_STOREYS(gWallTotals15),
    MOKU_STOREYS(gWallTotals16), MOKU_STOREYS(gWallTotals17), MOKU_STOREYS(gWallTotals18),
    MOKU_STOREYS(gWallTotals19), MOKU_STOREYS(gWallTotals20), MOKU_STOREYS(gWallTotals21),
    MOKU_STOREYS(gWallTotals22), MOKU_STOREYS(gWallTotals23), MOKU_STOREYS(gWallTotals24),
    MOKU_STOREYS(gWallTotals25), MOKU_STOREYS(gWallTotals26), MOKU_STOREYS(gWallTotals27),
    MOKU_STOREYS(gWallTotals28), MOKU_STOREYS(gWallTotals29), MOKU_STOREYS(gWallTotals30),
    MOKU_STOREYS(gWallTotals31), MOKU_STOREYS(gWallTotals32), MOKU_STOREYS(gWallTotals33),
    MOKU_STOREYS(gWallTotals34), MOKU_STOREYS(gWallTotals35), MOKU_STOREYS(gWallTotals36),
    MOKU_STOREYS(gWallTotals37), MOKU_STOREYS(gWallTotals38), MOKU_STOREYS(gWallTotals39),
    MOKU_STOREYS(gWallTotals40), MOKU_STOREYS(gWallTotals41), MOKU_STOREYS(gWallTotals42),
    MOKU_STOREYS(gWallTotals43), MOKU_STOREYS(gWallTotals44), MOKU_STOREYS(gWallTotals45),
    MOKU_STOREYS(gWallTotals46), MOKU_STOREYS(gWallTotals47), MOKU_STOREYS(gWallTotals48),
    MOKU_STOREYS(gWallTotals49), MOKU_STOREYS(gWallTotals50), MOKU_STOREYS(gWallTotals51),
    MOKU_STOREYS(gWallTotals52), MOKU_STOREYS(gWallTotals53), MOKU_STOREYS(gWallTotals54),
    MOKU_STOREYS(gWallTotals55), MOKU_STOREYS(gWallTotals56), MOKU_STOREYS(gWallTotals57),
    MOKU_BLOCKS(gWallTotals58), MOKU_STOREYS(gWallTotals59), MOKU_STOREYS(gWallTotals60),
    MOKU_STOREYS(gWallTotals61), MOKU_STOREYS(gWallTotals62), MOKU_STOREYS(gWallTotals63),
    MOKU_STOREYS(gWallTotals64), MOKU_STOREYS(gFloorStrip01), MOKU_STOREYS(gFloorStrip02),
    MOKU_STOREYS(gFloorStrip03), MOKU_STOREYS(gFloorStrip04), MOKU_STOREYS(gFloorStrip05),
    MOKU_STOREYS(gFloorStrip06), MOKU_STOREYS(gFloorStrip07), MOKU_STOREYS(gFloorStrip08),
    MOKU_STOREYS(gFloorStrip09), MOKU_STOREYS(gFloorStrip10), MOKU_STOREYS(gFloorStrip11),
    MOKU_STOREYS(gFloorStrip12), MOKU_STOREYS(gFloorStrip13), MOKU_STOREYS(gFloorStrip14),
    MOKU_STOREYS(gFloorStrip15), MOKU_STOREYS(gFloorStrip16), MOKU_STOREYS(gFloorStrip17),
    MOKU_STOREYS(gFloorStrip18), MOKU_STOREYS(gFloorStrip19), MOKU_STOREYS(gFloorStrip20),
    MOKU_STOREYS(gFloorStrip21), MOKU_STOREYS(gFloorStrip22), MOKU_STOREYS(gFloorStrip23),
    MOKU_STOREYS(gFloorStrip24), MOKU_STOREYS(gFloorStrip25), MOKU_STOREYS(gFloorStrip26),
    MOKU_STOREYS(gFloorStrip27), MOKU_STOREYS(gFloorStrip28), MOKU_STOREYS(gFloorStrip29),
    MOKU_STOREYS(gFloorStrip30), MOKU_STOREYS(gFloorStrip31), MOKU_STOREYS(gFloorStrip32),
    MOKU_STOREYS(gFloorStrip35), MOKU_STOREYS(gFloorStrip36), MOKU_STOREYS(gFloorCheck01),
    MOKU_STOREYS(gFloorCheck02), MOKU_STOREYS(gFloorCheck03), MOKU_STOREYS(gFloorCheck04),
    MOKU_STOREYS(gFloorCheck05), MOKU_STOREYS(gFloorCheck06), MOKU_STOREYS(gFloorCheck07),
    MOKU_STOREYS(gFloorCheck08), MOKU_STOREYS(gFloorCheck09), MOKU_STOREYS(gFloorCheck10),
    MOKU_STOREYS(gFloorCheck11), MOKU_STOREYS(gFloorCheck12), MOKU_STOREYS(gFloorCheck13),
    MOKU_STOREYS(gFloorCheck14), MOKU_STOREYS(gFloorCheck15), MOKU_STOREYS(gFloorCheck16),
    MOKU_STOREYS(gFloorRigidity00), MOKU_STOREYS(gFloorRigidity01), MOKU_STOREYS(gFloorRigidity02),
    MOKU_STOREYS(gFloorRigidity03), MOKU_STOREYS(gFloorRigidity04), MOKU_STOREYS(gFloorRigidity05),
    MOKU_STOREYS(gFloorRigidity06), MOKU_STOREYS(gFloorRigidity07), MOKU_STOREYS(gFloorRigidity08),
    MOKU_STOREYS(gFloorRigidity09), MOKU_STOREYS(gFloorRigidity10), MOKU_STOREYS(gFloorRigidity11),
    MOKU_STOREYS(gScoreTable01), MOKU_STOREYS(gScoreTable02), MOKU_STOREYS(gScoreTable07),
    MOKU_STOREYS(gScoreTable08), MOKU_WHOLE(gScoreTable13), MOKU_WHOLE(gScoreTable14),
    MOKU_WHOLE(gScoreTable15), MOKU_WHOLE(gScoreTable16), MOKU_STOREYS(gScoreTable03),
    MOKU_STOREYS(gScoreTable04), MOKU_STOREYS(gScoreTable05), MOKU_STOREYS(gScoreTable06),
    MOKU_STOREYS(gScoreTable09), MOKU_STOREYS(gScoreTable10), MOKU_STOREYS(gScoreTable11),
    MOKU_STOREYS(gScoreTable12), MOKU_STOREYS(gScoreTable17), MOKU_STOREYS(gScoreTable18),
    MOKU_STOREYS(gScoreTable20), MOKU_STOREYS(gScoreTable21), MOKU_STOREYS(gScoreTable22),
    MOKU_STOREYS(gScoreTable23), MOKU_STOREYS(gScoreTable25), MOKU_STOREYS(gScoreTable26),
    MOKU_WHOLE(gScoreTable19), MOKU_WHOLE(gScoreTable24),
};
#undef MOKU_STOREYS
#undef MOKU_BLOCKS
#undef MOKU_WHOLE

// Storeys whose results the calculation may have written since they were last cleared.
bool gStoreyResultsWritten[kPlans][kFloors] = {
    {true, true, true}, {true, true, true}, {true, true, true}};

}  // namespace

// The span refers to a static array and stays valid for the whole run.
std::span<const ResultTableEntry> ResultTableList() { return kResultTables; }

namespace {

// The tables are walked a page at a time: a page already as wanted is only read, never written,
// so that the capacity no document uses stays untouched.
constexpr std::size_t kPage = 4096;
// Serves as the comparison side for IsZero; its length is why a visit may never cover more than
// kPage bytes.
const std::byte kZeroPage[kPage] = {};

// Compares bytes, not numbers: a double of −0.0 or a stray value in a record's padding counts as
// not zero. For copying, that errs on the side of keeping a page. n must not exceed kPage.
bool IsZero(const std::byte* at, std::size_t n) { return std::memcmp(at, kZeroPage, n) == 0; }

// Calls visit(first byte, length) for each page of every result table, in order.
template <typename Visit>
void ForEachPage(Visit visit) {
  // Pages are counted from the start of each table, not from memory page boundaries, and no page
  // spans two tables. A table of 10000 bytes is visited as 4096, 4096 and 1808 bytes, and a table
  // of 36 bytes as one visit of 36.
  for (const ResultTableEntry& table : kResultTables) {
    auto* bytes = static_cast<std::byte*>(table.data);
    for (std::size_t at = 0; at < table.size; at += kPage)
      visit(bytes + at, std::min(kPage, table.size - at));
  }
}

}  // namespace

// Takes the snapshot: pages_ gets one entry per visited page in walking order, either the marker
// kZero or the number of that page within kept_. Only pages with content take up room in kept_, so
// a mostly empty set of tables makes a small copy.
ResultTablesCopy::ResultTablesCopy() {
  ForEachPage([this](const std::byte* at, std::size_t n) {
    if (IsZero(at, n)) {
      pages_.push_back(kZero);
      return;
    }
    // The number has to be taken before the bytes are appended, while kept_ still ends where this
    // page will begin. With two pages already kept, 8192 / 4096 gives place 2.
    pages_.push_back(static_cast<std::uint32_t>(kept_.size() / kPage));
    kept_.insert(kept_.end(), at, at + n);
    // Rounds the size up to full pages, so that a short last piece does not shift the ones after
    // it and a place times kPage is always a page's start. After one full page and 36 bytes, 4132
    // becomes (4132 + 4095) / 4096 × 4096 = 8192. The filling is not read back, as PutBack uses
    // the visited length.
    kept_.resize((kept_.size() + kPage - 1) / kPage * kPage);
  });
}

// Restores the tables to the snapshot's bytes. The copy itself is not changed, so it can be put
// back more than once.
void ResultTablesCopy::PutBack() const {
  // Runs in step with the constructor's walk. It has to advance on every visit, zero pages
  // included, or all later pages would receive another page's bytes.
  std::size_t page = 0;
  ForEachPage([this, &page](std::byte* at, std::size_t n) {
    const std::uint32_t place = pages_[page++];
    if (place == kZero) {
      // The comparison comes first because even writing zeros over zeros would touch memory that
      // the system may not yet have had to supply.
      if (!IsZero(at, n)) std::memset(at, 0, n);
      return;
    }
    // The pointer is formed from the place on each visit, never stored in pages_, since kept_ may
    // move its storage while the constructor is still adding to it.
    const std::byte* kept = kept_.data() + static_cast<std::size_t>(place) * kPage;
    // Only a page that differs is written; the length is the visited one, so the filling behind a
    // short piece stays out of the table.
    if (std::memcmp(at, kept, n) != 0) std::memcpy(at, kept, n);
  });
}

// Empties the whole list, tables without storey parts included, which ClearStoreyResults does not
// reach.
void ClearResultTables() {
  ForEachPage([](std::byte* at, std::size_t n) {
    if (!IsZero(at, n)) std::memset(at, 0, n);
  });
  // With all tables zero, no storey holds leftovers, so the next ClearResultsAboveTopStoreys has
  // nothing to wipe above the top floor.
  for (auto& plan : gStoreyResultsWritten) std::fill(std::begin(plan), std::end(plan), false);
}

// Zeroes one storey of one plan in the tables that have storey parts. Indices out of range are
// ignored without a word. The written flag is left to the caller.
void ClearStoreyResults(int plan, int storey) {
  if (plan < 0 || plan >= kPlans || storey < 0 || storey >= kFloors) return;
  // Position of the storey within one block, plan first: plan 1, storey 2 gives 1 × 3 + 2 = 5.
  const std::size_t part = static_cast<std::size_t>(plan * kFloors + storey);
  for (const ResultTableEntry& table : kResultTables) {
    // Whole tables have no blocks, so the loop does not run for them; a storey table runs once and
    // a sliced one once per slice.
    for (int block = 0; block < table.blocks && table.storeyBytes > 0; ++block) {
      // Each block holds nine storey shares, so the share in block 2 for plan 1, storey 2 is 2 × 9
      // + 5 = 23. In gQuarterSums, with 8 bytes per share, that starts at byte 184.
      const std::size_t slice = static_cast<std::size_t>(block) * kPlans * kFloors + part;
      std::memset(static_cast<char*>(table.data) + slice * table.storeyBytes, 0,
                  table.storeyBytes);
    }
  }
}

// Brings the tables in line with each plan's gTopFloor, the index of its highest storey. If a
// plan's top goes from 2 to 0, the next call wipes storeys 1 and 2, and later calls skip them
// until the top rises again. The flags start out true, so the first call wipes whatever lies above
// the top.
void ClearResultsAboveTopStoreys() {
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int storey = 0; storey < kFloors; ++storey) {
      bool& written = gStoreyResultsWritten[plan][storey];
      // A storey up to the top is marked in advance, without looking at its contents, because the
      // calculation may fill it. Results written above the top after this would carry no mark and
      // would survive the next call, so writers have to stay within gTopFloor.
      if (storey <= gTopFloor[plan]) {
        written = true;
      } else if (written) {
        // Clearing comes at most once per mark: the flag goes down right after it, which spares
        // walking the whole list again for a storey that is already empty.
        ClearStoreyResults(plan, storey);
        written = false;
      }
    }
  }
}
