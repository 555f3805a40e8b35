// The wall strength step of every repaint: every wall's strength, stiffness and multiplier in the
// five evaluation cases, reduced for openings, joints, foundation and deterioration, and summed
// into the storey totals of the current plan.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/strength/calc_support.h"
#include "calc/strength/column_sums.h"
#include "calc/strength/floor_quantities.h"
#include "calc/strength/joint_reduction.h"
#include "calc/strength/outline.h"
#include "calc/strength/storey_totals.h"
#include "calc/strength/strength_steps.h"
#include "catalogue/wall_lookups.h"
#include "model/result_tables.h"

namespace {

// Per wall type code mod 8: the opening factor, the factor per run length of the precise methods and
// the strength of an opening wall of the general method (kN/m).
constexpr double kOpeningFactorA[8] = {1.0, 0.4, 0.3, 0.2, 0.2, 0.15, 0.1, 0.0};
constexpr double kOpeningFactorB[8] = {1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0.0};
constexpr double kOpeningWallStrength[8] = {0.0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0.0};

bool GeneralMethods() {
  return gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification;
}

// The grid points where a column of the storey stands.
bool gColumnAt[kGridLines][kGridLines];

void MarkColumns(int p, int f, bool mark) {
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    gColumnAt[ClampGridIndex(c.x)][ClampGridIndex(c.y)] = mark;
  }
}

// The node code at an end of a wall when a column of the storey stands there, else 0.
int EndCode(int p, int f, int x, int y) {
  x = ClampGridIndex(x), y = ClampGridIndex(y);
  return gColumnAt[x][y] ? gGridNodeCodes[p][f][x][y] : 0;
}

void SetStrengthElementFlags(int p) {
  const int unknownOrNone = p == 0 ? 0 : 1;
  for (int f = 0; f <= TopFloorOf(p); ++f) {
    for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) {
      const WallRecord& w = gWalls[p][f][i];
      const bool none = w.brace <= unknownOrNone && w.clayWall <= unknownOrNone &&
                        w.boardLeft <= unknownOrNone && w.boardRight <= unknownOrNone;
      gWallResults[p][f][i].hasStrengthElement = none ? 0 : 1;
    }
  }
}

// Lengths, end columns and the opening run of a wall.
void MeasureWall(int p, int f, int i) {
  const WallLine& line = WallLineOf(f, i);
  WallResult& r = gWallResults[p][f][i];
  const double dx = gGridX[line.x2] - gGridX[line.x1], dy = gGridY[line.y2] - gGridY[line.y1];
  r.lengthX = r.spanX = r.spanXCopy = std::fabs(dx);
  r.lengthY = r.spanY = r.spanYCopy = std::fabs(dy);
  r.wallLength = r.effectiveLength = line.length;
  const int c1 = EndCode(p, f, line.x1, line.y1), c2 = EndCode(p, f, line.x2, line.y2);
  if (c1 % 16 == 0 || c2 % 16 == 0) r.lengthX = r.lengthY = r.effectiveLength = 0;
  r.underFloorBothEnds = std::abs(c1) < 16 || std::abs(c2) < 16 ? 0 : 1;
  // A wall outside a run has no run length (not a value left from another wall).
  r.runLength = 0;
  if (r.wallTypeCode != 0 && r.wallTypeCode != 8) ApplyOpeningRun(f, i);
}

// How a one-way brace is loaded in case k: 1 compression, 2 tension, 0 either.
int BraceSideOf(const WallRecord& w, int k) {
  const double dx = GridXAt(w.x2) - GridXAt(w.x1), dy = GridYAt(w.y2) - GridYAt(w.y1);
  switch (k) {
    case CaseXForward:
      return dx >= 0 ? 1 : 2;
    case CaseXBackward:
      return dx < 0 ? 1 : 2;
    case CaseYForward:
      return dy >= 0 ? 1 : 2;
    case CaseYBackward:
      return dy < 0 ? 1 : 2;
    default:
      return 0;
  }
}

struct CatalogueValues {
  double strength, stiffness, multiplier;
};

CatalogueValues LookUp(const WallRecord& w, double length, int braceSide, int f) {
  const auto call = [&](auto lookup) {
    return lookup(w.opening, w.noStrength, w.brace, w.braceEnd, w.braceDirection, w.clayWall,
                  w.boardLeft, w.boardRight, w.furringLeft, w.furringRight, w.wallHeight,
                  w.braceHeight, w.clayHeight, w.boardLeftHeight, w.boardRightHeight, length,
                  braceSide, f);
  };
  return {call(GetWallBaseStrength), call(GetWallBaseStiffness), call(GetWallMultiplier)};
}

double StrengthCap() {
  if (!GeneralMethods()) return 14.0;
  return gOperatingMode == OperatingModeNational ? 10.0 : 9.8;
}

// The catalogue values of every case, the opening factor and the strength classes.
void SetCaseValues(int p, int f, int i) {
  const WallRecord& w = gWalls[p][f][i];
  WallResult& r = gWallResults[p][f][i];
  // The lookups depend on the case only through the brace side: one call per side.
  CatalogueValues bySide[3];
  bool looked[3] = {};
  const int code = r.wallTypeCode & 7;
  const bool allUnknown = w.brace == 1 && w.clayWall == 1 && w.boardLeft == 1 && w.boardRight == 1;
  for (int k = 0; k < kWallCases; ++k) {
    const int side = BraceSideOf(w, k);
    if (!looked[side]) bySide[side] = LookUp(w, r.wallLength, side, f), looked[side] = true;
    double s = bySide[side].strength;
    if (gDiagnosisMethod == MethodGeneral && r.wallLength > 0.59999 && allUnknown)
      s = gOperatingMode == OperatingModeNational ? 2.0 : 1.96;
    s = std::min(s, StrengthCap());
    r.baseStrength[k] = s;
    r.multiplier[k] = bySide[side].multiplier;
    r.baseStiffness[k] = GeneralMethods() ? s : bySide[side].stiffness;
    r.openingFactor = kOpeningFactorA[code];
    const bool reducedOpening =
        r.wallTypeCode != 0 && r.wallTypeCode != 7 && r.wallTypeCode != 8 && r.wallTypeCode != 15;
    if (gOperatingMode == OperatingModeNational && reducedOpening) {
      if (GeneralMethods()) {
        if (gEvaluationMethod == 0 && gOtherElementsBasis == 0) {
          r.openingFactor = r.hasStrengthElement == 1 || gOpeningWallStrengthRule == 0 ? 1.0 : 0.0;
          r.baseStrength[k] = r.baseStiffness[k] = kOpeningWallStrength[code];
        } else {
          r.openingFactor = 0;
        }
      } else {
        // A run of no length (walls of no length) gets no factor rather than a division by 0.
        r.openingFactor =
            gEvaluationMethod == 0 && r.runLength > 0 ? kOpeningFactorB[code] / r.runLength : 0.0;
      }
    }
    const double v = r.baseStrength[k] * r.openingFactor;
    r.strengthClass[k] = v < 2.5 ? 0 : v < 4.0 ? 1 : v < 6.0 ? 2 : 3;
    r.strengthClassFine[k] = v < 2.0 ? 0 : v < 3.0 ? 1 : v < 5.0 ? 2 : v < 7.0 ? 3 : 4;
  }
}

// A part along one direction of a wall: its length share of the stiffness.
double Along(double span, double length) { return length != 0 ? span / length : 0.0; }

// Strength, stiffness and multiplier lengths of every case, without and with snow.
void SetWallValues(int p, int f, int i) {
  WallResult& r = gWallResults[p][f][i];
  WallResultExtra& e = gWallResultsExtra[p][f][i];
  const double d = r.spanX - r.spanY;
  const bool keepX = gSlantedWallRule != 0 || d >= -1e-8;
  const bool keepY = gSlantedWallRule != 0 || d <= 1e-8;
  const double lengthX = keepX ? r.lengthX : 0.0, lengthY = keepY ? r.lengthY : 0.0;
  const double shareX = Along(r.spanX, r.wallLength), shareY = Along(r.spanY, r.wallLength);
  for (int k = 0; k < kWallCases; ++k) {
    r.reducedStrength[k] = r.baseStrength[k] * r.minReduction[k] * r.openingFactor;
    r.reducedStiffness[k] = r.baseStiffness[k] * r.minReduction[k] * r.openingFactor;
    r.strengthX[k] = lengthX * r.reducedStrength[k];
    r.strengthY[k] = lengthY * r.reducedStrength[k];
    r.multiplierLengthX[k] = lengthX * r.multiplier[k];
    r.multiplierLengthY[k] = lengthY * r.multiplier[k];
    r.stiffnessX[k] = shareX * lengthX * r.reducedStiffness[k];
    r.stiffnessY[k] = shareY * lengthY * r.reducedStiffness[k];
    if (gSnowFactor == 0) continue;
    e.snowReducedStrength[k] = r.baseStrength[k] * e.snowMinReduction[k] * r.openingFactor;
    e.snowReducedStiffness[k] = r.baseStiffness[k] * e.snowMinReduction[k] * r.openingFactor;
    e.snowStrengthX[k] = lengthX * e.snowReducedStrength[k];
    e.snowStrengthY[k] = lengthY * e.snowReducedStrength[k];
    e.snowStiffnessX[k] = shareX * lengthX * e.snowReducedStiffness[k];
    e.snowStiffnessY[k] = shareY * lengthY * e.snowReducedStiffness[k];
  }
}

void ComputeWall(int p, int f, int i) {
  WallResult& r = gWallResults[p][f][i];
  r.jointClass = JointClassOf(f, i);
  SetCaseValues(p, f, i);
  r.foundationClass = FoundationClassOf(f, i);
  for (int k = 0; k < kWallCases; ++k) ReduceWallCase(f, i, k);
  SetWallValues(p, f, i);
  AddWallToTotals(f, i);
}

void ClearColumnWallEnds(int p, int top) {
  for (int f = 0; f <= top; ++f) {
    for (int i = 0; i < kMaxColumns; ++i) {
      ColumnResult& c = gColumnResults[p][f][i];
      c.DoorHalfWidthX = c.DoorHalfWidthY = c.DoorWallStrengthX = c.DoorWallStrengthY = 0;
      c.WindowHalfWidthX = c.WindowHalfWidthY = c.WindowWallStrengthX = c.WindowWallStrengthY = 0;
      c.DoorColumnStrengthX = c.DoorColumnStrengthY = 0;
      c.DoorColumnStiffnessX = c.DoorColumnStiffnessY = 0;
      c.WindowColumnStrengthX = c.WindowColumnStrengthY = 0;
      c.WindowColumnStiffnessX = c.WindowColumnStiffnessY = 0;
      c.ColumnStrengthX = c.ColumnStrengthY = c.ColumnStiffnessX = c.ColumnStiffnessY = 0;
      c.BreakageRisk = c.SolidWallEndX = c.SolidWallEndY = 0;
    }
  }
}

}  // namespace

void ComputeWallStrength() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  MarkStripsWritten();
  PrepareWallLines();
  RecordBraceJointDemand();
  AddAreaOutlineEdge(-1, 0, 0, 0, 0);
  for (int f = 0; f <= top; ++f) BuildStoreyOutline(f);
  for (int f = 0; f <= top; ++f) BuildOuterWallStrips(f);
  SetStrengthElementFlags(p);
  for (int f = 0; f <= top; ++f) {
    MarkColumns(p, f, true);
    for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) MeasureWall(p, f, i);
    MarkColumns(p, f, false);
  }
  // The columns' strengths belong to evaluation method 2; under method 1 they are none, as a
  // fresh read of the file has them, whatever method 2 left.
  ClearColumnWallEnds(p, top);
  if (gEvaluationMethod == 1) AccumulateWallEndsOnColumns();
  ClearStoreyTotals();
  for (int f = 0; f <= top; ++f) {
    if (gEvaluationMethod == 1) {
      SumColumnStrength(f);
      if (gSnowFactor != 0) SumColumnStrengthSnow(f);
    }
    const int walls = CountOf(gWallCount[p][f], kMaxWalls);
    if (walls == 0) continue;
    for (int i = 0; i < walls; ++i) ComputeWall(p, f, i);
    FinishStoreyTotals(f);
  }
  ComputeStiffnessRatios();
}
