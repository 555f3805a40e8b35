#include "model/result_tables.h"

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
