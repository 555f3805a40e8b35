// Small houses for the calculation tests, built straight into the document tables of plan 0 on
// a grid of lines 1 m apart, with every setting the calculation reads set to a known value. The
// expected values of the tests are worked out by hand from these inputs.
#pragma once

#include <cstring>
#include <functional>

#include "editor/grid_lines.h"
#include "app/main_steps.h"
#include "model/catalogue_tables.h"
#include "model/deterioration.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "support/headless_program.h"

namespace testhouse {

class HouseBuilder {
 public:
  // A house of `storeys` storeys in plan 0 (the current plan), origin at X line 0 and Y line 10,
  // so that a point (x, y) lies x m right of and 10 − y m above the origin. The wall results of
  // earlier houses stay: the calculation must not depend on them.
  explicit HouseBuilder(int storeys) {
    // The tests of the main window make the program's forms themselves.
    if (!mokuzaikiForm) testsupport::StartProgramOnce();
    ClearElementCounts();
    ResetGrid();
    for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = i;
    gOriginLineX = 0, gOriginLineY = 10;
    gCurrentPlan = 0, gCurrentFloor = 0;
    std::memset(gGridNodeCodes, 0, sizeof gGridNodeCodes);
    std::memset(gNodeJointDemand, 0, sizeof gNodeJointDemand);
    std::memset(gStoreyLoad31, 0, sizeof gStoreyLoad31);
    std::memset(gStoreyLoad41, 0, sizeof gStoreyLoad41);
    for (int p = 0; p < kPlans; ++p) {
      gTopFloor[p] = storeys - 1;
      gWeightClass[p] = WeightLight;
      gAtticStorage[p] = 0, gRoofWallSpec[p] = 0;
      for (int part = 0; part < kWeightParts; ++part) gPartWeights[p][part] = 0;
      gStoreyHeights[p][0] = 3.0, gStoreyHeights[p][1] = 2.8, gStoreyHeights[p][2] = 2.8;
    }
    const double unitLoads[6][3] = {{600, 600, 600},  {600, 600, 600}, {700, 950, 1500},
                                    {700, 950, 1500}, {600, 1000, 0},  {350, 950, 0}};
    std::memcpy(gUnitLoads, unitLoads, sizeof unitLoads);
    gOperatingMode = OperatingModeNational;
    gDiagnosisMethod = MethodGeneral;
    gRequiredStrengthMethod = ReqStrengthTable;
    gEvaluationMethod = 0, gOtherElementsBasis = 0, gMethod2ColumnRule = 0;
    gZoneFactor = 1.0, gVerySoftGround = 0, gMixedStructure = 0, gGroundClass = GroundNormal;
    gSnowFactor = 0, gSnowCase = 0;
    gGravityCentreRule = 1, gManualFloorAreaFlag = 0;
    gEccentricityOptions = 0, gSlantedWallRule = 0, gJointClassRule = 0, gEavesColumnRule = 0;
    gWeakWallReductionRule = 0, gOpeningWallStrengthRule = 0, gSolidWallNoStrengthRule = 0;
    gUniformFoundation = 1, gFoundationClass = FoundationI;
    gBalanceMethod = BalanceEccentricity, gDistinguishBraceDirection = 0;
    gDeteriorationFactor = gRetrofitDeteriorationFactor = 1.0, gVerificationDeterioration = 0;
    gFloorMaterial = 0, gHorizontalBraces = 0, gLargeVoid = 0, gUniformFloorSpec = 0;
  }

  // A column of a storey.
  HouseBuilder& Column(int floor, int x, int y, int kind = ColumnPost,
                       int hardware = HardwareNotice) {
    AppendRecord(gColumns[0][floor], gColumnCount[0][floor],
                 ColumnRecord{.x = x,
                              .y = y,
                              .kind = kind,
                              .hardware = hardware,
                              .deterioration = DeteriorationNone});
    return *this;
  }

  // Columns at every grid point of the rectangle (x1, y1)-(x2, y2) on a storey.
  HouseBuilder& ColumnsOnGrid(int floor, int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y) Column(floor, x, y);
    return *this;
  }

  // A wall without strength elements; `set` adjusts the record.
  template <typename Set>
  HouseBuilder& Wall(int floor, int x1, int y1, int x2, int y2, Set set) {
    WallRecord w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    w.deterioration = DeteriorationNone;
    set(w);
    AppendRecord(gWalls[0][floor], gWallCount[0][floor], w);
    return *this;
  }
  HouseBuilder& Wall(int floor, int x1, int y1, int x2, int y2) {
    return Wall(floor, x1, y1, x2, y2, [](WallRecord&) {});
  }

  HouseBuilder& Rect(int floor, int x1, int y1, int x2, int y2, int type, double liveLoad = 0,
                     double extraLoad = 0) {
    AppendRecord(gRoofFloorRects[0][floor], gRoofFloorRectCount[0][floor],
                 RoofFloorRectRecord{.x1 = x1,
                                     .y1 = y1,
                                     .x2 = x2,
                                     .y2 = y2,
                                     .type = type,
                                     .liveLoad = liveLoad,
                                     .extraLoad = extraLoad});
    return *this;
  }

  HouseBuilder& Tri(int floor, int x1, int y1, int x2, int y2, int x3, int y3, int type,
                    double liveLoad = 0, double extraLoad = 0) {
    AppendRecord(gRoofFloorTris[0][floor], gRoofFloorTriCount[0][floor],
                 RoofFloorTriRecord{.x1 = x1,
                                    .y1 = y1,
                                    .x2 = x2,
                                    .y2 = y2,
                                    .x3 = x3,
                                    .y3 = y3,
                                    .type = type,
                                    .liveLoad = liveLoad,
                                    .extraLoad = extraLoad});
    return *this;
  }

  HouseBuilder& Gable(int floor, int x1, int y1, int x2, int y2, int weightClass, int shape,
                      double slope, double height, double unitWeight = 0) {
    AppendRecord(gGables[0][floor], gGableCount[0][floor],
                 GableRecord{.x1 = x1,
                             .y1 = y1,
                             .x2 = x2,
                             .y2 = y2,
                             .weightClass = weightClass,
                             .shape = shape,
                             .unitWeight = unitWeight,
                             .slope = slope,
                             .height = height});
    return *this;
  }

  // The calculation of a repaint: the grid's extents, then the calculation part (which makes
  // the grid-node codes and corner columns itself).
  void Recompute() {
    CheckGridAndExtents();
    RecomputeCurrentPlan();
  }
};

constexpr int kBoardP1 = 3;  // board row: 5.2 kN/m, stiffness 860, multiplier 2.5
constexpr int kUserBoard = 34;  // board row その他1, blank until a test gives it a value

// Tolerances of the comparisons with figures worked by hand.
constexpr double kTol = 1e-12;
constexpr double kLooseTol = 1e-9;

// A wall edit that boards the wall's left face with a board row.
inline std::function<void(WallRecord&)> BoardLeft(int row) {
  return [row](WallRecord& w) { w.boardLeft = row; };
}
inline void P1Board(WallRecord& w) { w.boardLeft = kBoardP1; }

// A user board row with a strength of the test's choosing, blank again afterwards.
class UserBoard {
 public:
  explicit UserBoard(double strength) {
    saved_ = gBoardElements[kUserBoard];
    gBoardElements[kUserBoard].baseStrength = strength;
    gBoardElements[kUserBoard].stiffness = 100 * strength;
  }
  ~UserBoard() { gBoardElements[kUserBoard] = saved_; }

 private:
  WallElementRecord saved_;
};

// Two storeys, precise method 1, national, 1 m of snow. Storey 1: a light floor (0,0)-(4,4), the
// wall (0,0)-(4,0) with P1 on both faces between ≧3kN posts (joint Ⅱ), under the floor at both
// ends. Storey 2: a light roof (0,0)-(4,4), the wall (0,0)-(4,0) with P1 on one face between
// ＜3kN posts without through columns (joint Ⅳ).
inline HouseBuilder TwoStoreyPrecise() {
  HouseBuilder h(2);
  gDiagnosisMethod = MethodPrecise1;
  gSnowFactor = 0.26;
  h.Rect(0, 0, 0, 4, 4, 0).Rect(1, 0, 0, 4, 4, 3);
  h.Column(0, 0, 0, ColumnPost, HardwareOver3kN).Column(0, 4, 0, ColumnPost, HardwareOver3kN);
  h.Column(1, 0, 0, ColumnPost, HardwareUnder3kN).Column(1, 4, 0, ColumnPost, HardwareUnder3kN);
  h.Wall(0, 0, 0, 4, 0, [](WallRecord& w) { w.boardLeft = w.boardRight = kBoardP1; });
  h.Wall(1, 0, 0, 4, 0, [](WallRecord& w) { w.boardLeft = kBoardP1; });
  return h;
}

}  // namespace testhouse
