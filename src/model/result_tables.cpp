#include "model/result_tables.h"

#include <cstring>

const int gLoadingStateXCase[kLoadingStates] = {0, 1, 2, 1, 2};
const int gLoadingStateYCase[kLoadingStates] = {0, 3, 3, 4, 4};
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
int gMarkerCount[kFloors];
int gWallListX[kPlans][kFloors][kWallListEntries];
int gWallListKeyX[kPlans][kFloors][kWallListEntries];
int gWallListCountX[kPlans][kFloors];
int gWallListY[kPlans][kFloors][kWallListEntries];
int gWallListKeyY[kPlans][kFloors][kWallListEntries];
int gWallListCountY[kPlans][kFloors];
int gColumnAxialCodes[kPlans][kFloors][kResultElements];
RecordedGridPoint gStoreyLoad47[kPlans][kFloors];
int gWallBandValues[kWallBands][kPlans][kFloors][kWallBandStrips];
double gQuarterSums[8][kPlans][kFloors];
int gUsedGridLineMarksX[kPlans][kFloors][kResultLines];
int gUsedGridLineMarksY[kPlans][kFloors][kResultLines];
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
StoreyValues gComputedRegionAreas[kRegions];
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

#define MOKU_TABLE(table) ResultTableEntry{#table, &table, sizeof table}
const ResultTableEntry kResultTables[] = {
    MOKU_TABLE(gWallResults), MOKU_TABLE(gWallResultsExtra), MOKU_TABLE(gColumnResults),
    MOKU_TABLE(gColumnAxialResults), MOKU_TABLE(gNodeJointDemand), MOKU_TABLE(gGridNodeCodes),
    MOKU_TABLE(gMarkers), MOKU_TABLE(gMarkerCount), MOKU_TABLE(gWallListX),
    MOKU_TABLE(gWallListKeyX), MOKU_TABLE(gWallListCountX), MOKU_TABLE(gWallListY),
    MOKU_TABLE(gWallListKeyY), MOKU_TABLE(gWallListCountY), MOKU_TABLE(gColumnAxialCodes),
    MOKU_TABLE(gStoreyLoad47), MOKU_TABLE(gWallBandValues), MOKU_TABLE(gQuarterSums),
    MOKU_TABLE(gUsedGridLineMarksX), MOKU_TABLE(gUsedGridLineMarksY),
    MOKU_TABLE(gUsedGridLineCountX), MOKU_TABLE(gUsedGridLineCountY), MOKU_TABLE(gUsedGridLinesX),
    MOKU_TABLE(gUsedGridLinesY), MOKU_TABLE(gWallBelowCopy), MOKU_TABLE(gMinScoreFloor),
    MOKU_TABLE(gScoreIndexB), MOKU_TABLE(gMinScoreFloorSnow), MOKU_TABLE(gScoreIndexBSnow),
    MOKU_TABLE(gScoreIndexA), MOKU_TABLE(gScoreIndexASnow), MOKU_TABLE(gShapeFactor),
    MOKU_TABLE(gShortSideLength), MOKU_TABLE(gRatioRf1), MOKU_TABLE(gRatioRf2),
    MOKU_TABLE(gFactorK1), MOKU_TABLE(gFactorK2), MOKU_TABLE(gFactorK3), MOKU_TABLE(gFactorK4),
    MOKU_TABLE(gFactorK5), MOKU_TABLE(gFactorK6), MOKU_TABLE(gRatioRf1Snow),
    MOKU_TABLE(gRatioRf2Snow), MOKU_TABLE(gFactorK1Snow), MOKU_TABLE(gFactorK2Snow),
    MOKU_TABLE(gFactorK3Snow), MOKU_TABLE(gFactorK4Snow), MOKU_TABLE(gFactorK5Snow),
    MOKU_TABLE(gFactorK6Snow), MOKU_TABLE(gGravityCentreX), MOKU_TABLE(gGravityCentreY),
    MOKU_TABLE(gStoreyLoad01), MOKU_TABLE(gStoreyLoad02), MOKU_TABLE(gStoreyLoad02b),
    MOKU_TABLE(gStoreyLoad02c), MOKU_TABLE(gStoreyLoad02d), MOKU_TABLE(gStoreyLoad03),
    MOKU_TABLE(gStoreyLoad04), MOKU_TABLE(gStoreyLoad05), MOKU_TABLE(gStoreyLoad06),
    MOKU_TABLE(gStoreyLoad07), MOKU_TABLE(gStoreyLoad08), MOKU_TABLE(gStoreyLoad09),
    MOKU_TABLE(gStoreyLoad10), MOKU_TABLE(gStoreyLoad11), MOKU_TABLE(gStoreyLoad11b),
    MOKU_TABLE(gStoreyLoad11c), MOKU_TABLE(gStoreyLoad11d), MOKU_TABLE(gStoreyLoad12),
    MOKU_TABLE(gStoreyLoad13), MOKU_TABLE(gStoreyLoad14), MOKU_TABLE(gStoreyLoad15),
    MOKU_TABLE(gStoreyLoad16), MOKU_TABLE(gStoreyLoad17), MOKU_TABLE(gStoreyLoad18),
    MOKU_TABLE(gStoreyLoad19), MOKU_TABLE(gStoreyLoad20), MOKU_TABLE(gStoreyLoad21),
    MOKU_TABLE(gStoreyLoad22), MOKU_TABLE(gStoreyLoad23), MOKU_TABLE(gStoreyLoad23b),
    MOKU_TABLE(gStoreyLoad24), MOKU_TABLE(gStoreyLoad25), MOKU_TABLE(gStoreyLoad26),
    MOKU_TABLE(gStoreyLoad27), MOKU_TABLE(gStoreyLoad28), MOKU_TABLE(gStoreyLoad29),
    MOKU_TABLE(gStoreyLoad30), MOKU_TABLE(gStoreyLoad31), MOKU_TABLE(gStoreyLoad32),
    MOKU_TABLE(gStoreyLoad33), MOKU_TABLE(gStoreyLoad34), MOKU_TABLE(gStoreyLoad35),
    MOKU_TABLE(gStoreyLoad36), MOKU_TABLE(gStoreyLoad37), MOKU_TABLE(gStoreyLoad38),
    MOKU_TABLE(gStoreyLoad39), MOKU_TABLE(gStoreyLoad40), MOKU_TABLE(gStoreyLoad41),
    MOKU_TABLE(gStoreyLoad42), MOKU_TABLE(gStoreyLoad43), MOKU_TABLE(gStoreyLoad44),
    MOKU_TABLE(gStoreyLoad45), MOKU_TABLE(gStoreyLoad46), MOKU_TABLE(gStoreyLoad48),
    MOKU_TABLE(gStoreyLoad49), MOKU_TABLE(gStoreyLoad50), MOKU_TABLE(gStoreyLoad51b),
    MOKU_TABLE(gStoreyLoad52), MOKU_TABLE(gStoreyLoad53), MOKU_TABLE(gStoreyLoad54),
    MOKU_TABLE(gStoreyLoad55), MOKU_TABLE(gStoreyLoad56), MOKU_TABLE(gStoreyLoad70),
    MOKU_TABLE(gStoreyLoad71), MOKU_TABLE(gStoreyLoad72), MOKU_TABLE(gStoreyLoad73),
    MOKU_TABLE(gStoreyLoad74), MOKU_TABLE(gStoreyLoad75), MOKU_TABLE(gStoreyLoad76),
    MOKU_TABLE(gStoreyLoad77), MOKU_TABLE(gStoreyLoad78), MOKU_TABLE(gStoreyLoad78b),
    MOKU_TABLE(gStoreyLoad78c), MOKU_TABLE(gStoreyLoad78d), MOKU_TABLE(gStoreyLoad78e),
    MOKU_TABLE(gStoreyLoad78f), MOKU_TABLE(gStoreyLoad78g), MOKU_TABLE(gStoreyLoad78h),
    MOKU_TABLE(gStoreyLoad79), MOKU_TABLE(gStoreyLoad80), MOKU_TABLE(gStoreyLoad82),
    MOKU_TABLE(gStoreyLoad83), MOKU_TABLE(gStoreyLoad84), MOKU_TABLE(gStoreyLoad85),
    MOKU_TABLE(gStoreyLoad86), MOKU_TABLE(gStoreyLoad86b), MOKU_TABLE(gStoreyLoad86c),
    MOKU_TABLE(gStoreyLoad87), MOKU_TABLE(gStoreyLoad88b), MOKU_TABLE(gStoreyLoad88c),
    MOKU_TABLE(gStoreyLoad88d), MOKU_TABLE(gStoreyLoad88e), MOKU_TABLE(gStoreyLoad88f),
    MOKU_TABLE(gStoreyLoad88g), MOKU_TABLE(gFloorAreas01), MOKU_TABLE(gComputedRegionAreas),
    MOKU_TABLE(gElementLoad01), MOKU_TABLE(gElementLoad02), MOKU_TABLE(gElementLoad15),
    MOKU_TABLE(gElementLoad16), MOKU_TABLE(gElementLoad17), MOKU_TABLE(gElementLoad18),
    MOKU_TABLE(gElementLoad20), MOKU_TABLE(gElementLoad21), MOKU_TABLE(gElementLoad22),
    MOKU_TABLE(gElementLoad23), MOKU_TABLE(gElementLoad24), MOKU_TABLE(gElementLoad25),
    MOKU_TABLE(gElementLoad27), MOKU_TABLE(gElementLoad28), MOKU_TABLE(gElementLoad29),
    MOKU_TABLE(gElementLoad30), MOKU_TABLE(gElementLoad32), MOKU_TABLE(gElementLoad33),
    MOKU_TABLE(gElementLoad34), MOKU_TABLE(gElementLoad35), MOKU_TABLE(gElementLoad36),
    MOKU_TABLE(gElementLoad37), MOKU_TABLE(gElementLoad04), MOKU_TABLE(gElementLoad05),
    MOKU_TABLE(gElementLoad06), MOKU_TABLE(gElementLoad07), MOKU_TABLE(gElementLoad08),
    MOKU_TABLE(gElementLoad09), MOKU_TABLE(gElementLoad13), MOKU_TABLE(gElementLoad14),
    MOKU_TABLE(gWallTotals01), MOKU_TABLE(gWallTotals02), MOKU_TABLE(gWallTotals03),
    MOKU_TABLE(gWallTotals04), MOKU_TABLE(gWallTotals05), MOKU_TABLE(gWallTotals06),
    MOKU_TABLE(gWallTotals07), MOKU_TABLE(gWallTotals08), MOKU_TABLE(gWallTotals09),
    MOKU_TABLE(gWallTotals10), MOKU_TABLE(gWallTotals11), MOKU_TABLE(gWallTotals12),
    MOKU_TABLE(gWallTotals13), MOKU_TABLE(gWallTotals14), MOKU_TABLE(gWallTotals15),
    MOKU_TABLE(gWallTotals16), MOKU_TABLE(gWallTotals17), MOKU_TABLE(gWallTotals18),
    MOKU_TABLE(gWallTotals19), MOKU_TABLE(gWallTotals20), MOKU_TABLE(gWallTotals21),
    MOKU_TABLE(gWallTotals22), MOKU_TABLE(gWallTotals23), MOKU_TABLE(gWallTotals24),
    MOKU_TABLE(gWallTotals25), MOKU_TABLE(gWallTotals26), MOKU_TABLE(gWallTotals27),
    MOKU_TABLE(gWallTotals28), MOKU_TABLE(gWallTotals29), MOKU_TABLE(gWallTotals30),
    MOKU_TABLE(gWallTotals31), MOKU_TABLE(gWallTotals32), MOKU_TABLE(gWallTotals33),
    MOKU_TABLE(gWallTotals34), MOKU_TABLE(gWallTotals35), MOKU_TABLE(gWallTotals36),
    MOKU_TABLE(gWallTotals37), MOKU_TABLE(gWallTotals38), MOKU_TABLE(gWallTotals39),
    MOKU_TABLE(gWallTotals40), MOKU_TABLE(gWallTotals41), MOKU_TABLE(gWallTotals42),
    MOKU_TABLE(gWallTotals43), MOKU_TABLE(gWallTotals44), MOKU_TABLE(gWallTotals45),
    MOKU_TABLE(gWallTotals46), MOKU_TABLE(gWallTotals47), MOKU_TABLE(gWallTotals48),
    MOKU_TABLE(gWallTotals49), MOKU_TABLE(gWallTotals50), MOKU_TABLE(gWallTotals51),
    MOKU_TABLE(gWallTotals52), MOKU_TABLE(gWallTotals53), MOKU_TABLE(gWallTotals54),
    MOKU_TABLE(gWallTotals55), MOKU_TABLE(gWallTotals56), MOKU_TABLE(gWallTotals57),
    MOKU_TABLE(gWallTotals58), MOKU_TABLE(gWallTotals59), MOKU_TABLE(gWallTotals60),
    MOKU_TABLE(gWallTotals61), MOKU_TABLE(gWallTotals62), MOKU_TABLE(gWallTotals63),
    MOKU_TABLE(gWallTotals64), MOKU_TABLE(gFloorStrip01), MOKU_TABLE(gFloorStrip02),
    MOKU_TABLE(gFloorStrip03), MOKU_TABLE(gFloorStrip04), MOKU_TABLE(gFloorStrip05),
    MOKU_TABLE(gFloorStrip06), MOKU_TABLE(gFloorStrip07), MOKU_TABLE(gFloorStrip08),
    MOKU_TABLE(gFloorStrip09), MOKU_TABLE(gFloorStrip10), MOKU_TABLE(gFloorStrip11),
    MOKU_TABLE(gFloorStrip12), MOKU_TABLE(gFloorStrip13), MOKU_TABLE(gFloorStrip14),
    MOKU_TABLE(gFloorStrip15), MOKU_TABLE(gFloorStrip16), MOKU_TABLE(gFloorStrip17),
    MOKU_TABLE(gFloorStrip18), MOKU_TABLE(gFloorStrip19), MOKU_TABLE(gFloorStrip20),
    MOKU_TABLE(gFloorStrip21), MOKU_TABLE(gFloorStrip22), MOKU_TABLE(gFloorStrip23),
    MOKU_TABLE(gFloorStrip24), MOKU_TABLE(gFloorStrip25), MOKU_TABLE(gFloorStrip26),
    MOKU_TABLE(gFloorStrip27), MOKU_TABLE(gFloorStrip28), MOKU_TABLE(gFloorStrip29),
    MOKU_TABLE(gFloorStrip30), MOKU_TABLE(gFloorStrip31), MOKU_TABLE(gFloorStrip32),
    MOKU_TABLE(gFloorStrip35), MOKU_TABLE(gFloorStrip36), MOKU_TABLE(gFloorCheck01),
    MOKU_TABLE(gFloorCheck02), MOKU_TABLE(gFloorCheck03), MOKU_TABLE(gFloorCheck04),
    MOKU_TABLE(gFloorCheck05), MOKU_TABLE(gFloorCheck06), MOKU_TABLE(gFloorCheck07),
    MOKU_TABLE(gFloorCheck08), MOKU_TABLE(gFloorCheck09), MOKU_TABLE(gFloorCheck10),
    MOKU_TABLE(gFloorCheck11), MOKU_TABLE(gFloorCheck12), MOKU_TABLE(gFloorCheck13),
    MOKU_TABLE(gFloorCheck14), MOKU_TABLE(gFloorCheck15), MOKU_TABLE(gFloorCheck16),
    MOKU_TABLE(gFloorRigidity00), MOKU_TABLE(gFloorRigidity01), MOKU_TABLE(gFloorRigidity02),
    MOKU_TABLE(gFloorRigidity03), MOKU_TABLE(gFloorRigidity04), MOKU_TABLE(gFloorRigidity05),
    MOKU_TABLE(gFloorRigidity06), MOKU_TABLE(gFloorRigidity07), MOKU_TABLE(gFloorRigidity08),
    MOKU_TABLE(gFloorRigidity09), MOKU_TABLE(gFloorRigidity10), MOKU_TABLE(gFloorRigidity11),
    MOKU_TABLE(gScoreTable01), MOKU_TABLE(gScoreTable02), MOKU_TABLE(gScoreTable07),
    MOKU_TABLE(gScoreTable08), MOKU_TABLE(gScoreTable13), MOKU_TABLE(gScoreTable14),
    MOKU_TABLE(gScoreTable15), MOKU_TABLE(gScoreTable16), MOKU_TABLE(gScoreTable03),
    MOKU_TABLE(gScoreTable04), MOKU_TABLE(gScoreTable05), MOKU_TABLE(gScoreTable06),
    MOKU_TABLE(gScoreTable09), MOKU_TABLE(gScoreTable10), MOKU_TABLE(gScoreTable11),
    MOKU_TABLE(gScoreTable12), MOKU_TABLE(gScoreTable17), MOKU_TABLE(gScoreTable18),
    MOKU_TABLE(gScoreTable20), MOKU_TABLE(gScoreTable21), MOKU_TABLE(gScoreTable22),
    MOKU_TABLE(gScoreTable23), MOKU_TABLE(gScoreTable25), MOKU_TABLE(gScoreTable26),
    MOKU_TABLE(gScoreTable19), MOKU_TABLE(gScoreTable24),
};
#undef MOKU_TABLE

}  // namespace

std::span<const ResultTableEntry> ResultTableList() { return kResultTables; }

void ClearResultTables() {
  for (const ResultTableEntry& table : kResultTables) std::memset(table.data, 0, table.size);
}
