#include "calc/evaluation/placement_reduction.h"

#include "calc/strength/calc_support.h"
#include "calc/strength/plan_regions.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

// The four-division factor by the sufficiency rank of the first side region, the floor class
// and the rank of the second side region (city edition and 2004 revision).
constexpr double kFourDivisionFactors[4][3][4] = {
    {{1.0, 0.7, 0.6, 0.6}, {1.0, 0.5, 0.45, 0.45}, {1.0, 0.3, 0.3, 0.3}},
    {{0.7, 1.0, 0.8, 0.75}, {0.5, 1.0, 0.8, 0.75}, {0.3, 1.0, 0.75, 0.75}},
    {{0.6, 0.8, 1.0, 1.0}, {0.45, 0.8, 1.0, 1.0}, {0.3, 0.75, 1.0, 1.0}},
    {{0.6, 0.75, 1.0, 1.0}, {0.45, 0.75, 1.0, 1.0}, {0.3, 0.75, 1.0, 1.0}},
};
// By floor class and eccentricity band: the general method's placement factor and the precise
// methods' floor diaphragm factor Fef (city edition and 2004 revision).
constexpr double kEccentricityFactors[3][3] = {{1.0, 0.7, 0.6}, {1.0, 0.5, 0.45}, {1.0, 0.3, 0.3}};
constexpr double kFloorSpecFactors[3][3] = {{1.0, 0.95, 0.9}, {1.0, 0.925, 0.85}, {1.0, 0.9, 0.8}};

// The loading state whose totals a case combination takes, on every storey.
const int (&kCombinationState)[kCaseCombinations] = gCaseCombinationTable[0];

int SufficiencyRank(double r) { return r >= 1.0 ? 3 : r >= 0.66 ? 2 : r >= 0.33 ? 1 : 0; }
int EccentricityBand(double re) { return re < 0.3 ? 0 : re < 0.6 ? 1 : 2; }

// The national four-division factor of a pair of side-region ratios and a floor class.
double NationalFourDivisionFactor(double a, double b, int floorClass) {
  const double s = a < b ? a : b, l = a < b ? b : a;
  double e1 = 1.0, e2 = 1.0;
  if (s >= 1.0) {
  } else if (l > 0) {
    e1 = s / l >= 0.5 ? 1.0 : ((s + l) / l) / 2.0;
    e2 = ((s + l) / l) / 2.5;
  } else {
    e2 = 0.8;
  }
  return floorClass == FloorSpecI ? e1 : floorClass == FloorSpecII ? (e1 + e2) / 2.0 : e2;
}

// The national factor Fe of an eccentricity ratio under a mean floor multiplier m.
double NationalEccentricityFactor(double re, double m) {
  if (re < 0.15) return 1.0;
  if (re < 0.3) return 1.0 / (3.33 * re + 0.5);
  if (re < 0.45) {
    if (m >= 1.0) return (3.3 - re) / ((3.33 * re + 0.5) * 3.0);
    if (m >= 0.5) return (2.3 - re) / ((3.33 * re + 0.5) * 2.0);
    return (3.6 - 2.0 * re) / ((3.33 * re + 0.5) * 3.0);
  }
  if (re < 0.6) {
    if (m >= 1.0) return (3.3 - re) / 6.0;
    if (m >= 0.5) return (2.3 - re) / 4.0;
    return (3.6 - 2.0 * re) / 6.0;
  }
  return m >= 1.0 ? 0.45 : m >= 0.5 ? 0.425 : 0.4;
}

// The four-division rule. A side region without required strength takes the ratio 0, as the
// wall-quantity check does, so that every factor is the storey's own.
void FourDivisionFactors(int p, int f, int floorClass) {
  double r[8];
  if (gOperatingMode == OperatingModeNational) {
    r[0] = Ratio(gWallTotals45[p][f], gStoreyLoad32[p][f]);
    r[1] = Ratio(gWallTotals46[p][f], gStoreyLoad33[p][f]);
    r[2] = Ratio(gWallTotals47[p][f], gStoreyLoad34[p][f]);
    r[3] = Ratio(gWallTotals48[p][f], gStoreyLoad35[p][f]);
    r[4] = Ratio(gWallTotals49[p][f], gStoreyLoad42[p][f]);
    r[5] = Ratio(gWallTotals50[p][f], gStoreyLoad43[p][f]);
    r[6] = Ratio(gWallTotals51[p][f], gStoreyLoad44[p][f]);
    r[7] = Ratio(gWallTotals52[p][f], gStoreyLoad45[p][f]);
  } else {
    const double kx = gStoreyLoad03[p][f], ky = gStoreyLoad04[p][f];
    r[0] = Ratio(gStoreyLoad32[p][f] * kx + gWallTotals45[p][f], gStoreyLoad32[p][f]);
    r[1] = Ratio(gStoreyLoad33[p][f] * kx + gWallTotals46[p][f], gStoreyLoad33[p][f]);
    r[2] = Ratio(gStoreyLoad34[p][f] * ky + gWallTotals47[p][f], gStoreyLoad34[p][f]);
    r[3] = Ratio(gStoreyLoad35[p][f] * ky + gWallTotals48[p][f], gStoreyLoad35[p][f]);
    for (int k = 4; k < 8; ++k) r[k] = r[k - 4];  // no snow ratios of their own here
  }
  gWallTotals57[p][f] = r[0];
  for (int k = 1; k < 8; ++k) gWallTotals58[k - 1][p][f] = r[k];

  double factor[4];
  if (gOperatingMode == OperatingModeNational) {
    for (int t = 0; t < 4; ++t)
      factor[t] = NationalFourDivisionFactor(r[2 * t], r[2 * t + 1], floorClass);
  } else {
    factor[0] = kFourDivisionFactors[SufficiencyRank(r[0])][floorClass][SufficiencyRank(r[1])];
    factor[1] = kFourDivisionFactors[SufficiencyRank(r[2])][floorClass][SufficiencyRank(r[3])];
    // No snow factors of their own here: the snow state takes those without snow.
    factor[2] = factor[0], factor[3] = factor[1];
  }
  StoreyCaseValues* tables[4] = {&gFloorRigidity00, &gFloorRigidity01, &gFloorRigidity02,
                                 &gFloorRigidity03};
  for (int t = 0; t < 4; ++t)
    for (int j = 0; j < kCaseCombinations; ++j) (*tables[t])[p][f][j] = factor[t];
}

// The eccentricity rule, per case combination.
void EccentricityFactors(int p, int f, int floorClass) {
  for (int j = 0; j < kCaseCombinations; ++j) {
    const int s = kCombinationState[j];
    if (gOperatingMode == OperatingModeNational) {
      const double m = gFloorRigidity04[p][f];
      gFloorRigidity00[p][f][j] = NationalEccentricityFactor(gWallTotals21[p][f][s], m);
      gFloorRigidity01[p][f][j] = NationalEccentricityFactor(gWallTotals22[p][f][s], m);
      gFloorRigidity02[p][f][j] = NationalEccentricityFactor(gWallTotals27[p][f][s], m);
      gFloorRigidity03[p][f][j] = NationalEccentricityFactor(gWallTotals28[p][f][s], m);
      continue;
    }
    const int bx = EccentricityBand(gWallTotals21[p][f][s]);
    const int by = EccentricityBand(gWallTotals22[p][f][s]);
    if (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) {
      gFloorRigidity00[p][f][j] = kEccentricityFactors[floorClass][bx];
      gFloorRigidity01[p][f][j] = kEccentricityFactors[floorClass][by];
    } else {
      gWallTotals31[p][f][s] = kFloorSpecFactors[floorClass][bx];
      gWallTotals32[p][f][s] = kFloorSpecFactors[floorClass][by];
      gFloorRigidity00[p][f][j] = kFloorSpecFactors[floorClass][bx] * gWallTotals33[p][f][s];
      gFloorRigidity01[p][f][j] = kFloorSpecFactors[floorClass][by] * gWallTotals34[p][f][s];
    }
    // No snow factors of their own here: the snow state takes those without snow.
    gFloorRigidity02[p][f][j] = gFloorRigidity00[p][f][j];
    gFloorRigidity03[p][f][j] = gFloorRigidity01[p][f][j];
  }
}

}  // namespace

void ComputeOtherElementsFactors(int p) {
  for (int f = TopFloorOf(p); f >= 0; --f) {
    if (gOperatingMode != OperatingModeNational) {
      gStoreyLoad03[p][f] = gStoreyLoad04[p][f] = 0.25;
    } else if (gOtherElementsBasis == 0) {
      gStoreyLoad03[p][f] = gStoreyLoad04[p][f] = 0;
    } else {
      // A side without an outermost wall has no solid share.
      const auto share = [p, f](int solid, int total) {
        return Ratio(gQuarterSums[solid][p][f], gQuarterSums[total][p][f]);
      };
      gStoreyLoad03[p][f] = 0.25 - 0.2 * MinDouble(share(6, 2), share(7, 3));
      gStoreyLoad04[p][f] = 0.25 - 0.2 * MinDouble(share(4, 0), share(5, 1));
    }
  }
}

void ComputePlacementReduction(int p, int f) {
  const int floorClass = TableIndex(gFloorRigidity07[p][f], 3);
  const bool fourDivision =
      (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) &&
      gBalanceMethod == BalanceFourDivision;
  if (fourDivision)
    FourDivisionFactors(p, f, floorClass);
  else
    EccentricityFactors(p, f, floorClass);
}
