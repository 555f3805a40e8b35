// The required-strength step of every repaint: the roof and floor quantities and regions of all
// plans, then the current plan's required strength by the chosen method.
#include <algorithm>
#include <iterator>

#include "calc/strength/calc_support.h"
#include "calc/strength/floor_quantities.h"
#include "calc/strength/plan_regions.h"
#include "calc/strength/storey_shear.h"
#include "calc/strength/strength_steps.h"
#include "calc/strength/strength_tables.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"

int gBuildingHeightMissing;

namespace {

// The storey-area ratios and K factors of the table method from one set of storey areas.
struct StoreyFactors {
  double rf1 = 0, rf2 = 0, k[7] = {};  // k[1] .. k[6]
};

double AtLeastTenth(double ratio) { return ratio < 0.1 ? 0.1 : ratio; }

StoreyFactors FactorsOf(const double (&area)[kFloors], int top, bool veryHeavy) {
  StoreyFactors s;
  if (top == 1 && area[0] != 0) {
    const double rf = s.rf1 = AtLeastTenth(area[1] / area[0]);
    s.k[1] = veryHeavy ? 0.53 + 0.47 * rf : 0.40 + 0.60 * rf;
    s.k[2] = veryHeavy ? 1.06 + 0.15 / rf : 1.3 + 0.07 / rf;
  } else if (top == 2 && area[0] != 0 && area[1] != 0) {
    const double r1 = s.rf1 = AtLeastTenth(area[1] / area[0]);
    const double r2 = s.rf2 = AtLeastTenth(area[2] / area[1]);
    if (veryHeavy) {
      s.k[3] = (0.36 + 0.64 * r1) * (0.68 + 0.32 * r2);
      s.k[4] = 0.53 + 0.47 * r2;
      s.k[5] = 0.98 + 0.10 / r1 + 0.05 / r2;
      s.k[6] = 1.04 + 0.13 / r1 + 0.24 / r2;
    } else {
      s.k[3] = (0.25 + 0.75 * r1) * (0.65 + 0.35 * r2);
      s.k[4] = 0.40 + 0.60 * r2;
      s.k[5] = 1.03 + 0.10 / r1 + 0.08 / r2;
      s.k[6] = 1.23 + 0.10 / r1 + 0.23 / r2;
    }
  }
  return s;
}

// The K factor of storey j.
double StoreyFactor(const StoreyFactors& s, int top, int j) {
  if (top == 1) return j == 1 ? s.k[2] : s.k[1];
  if (j == 2) return s.k[6];
  return j == 1 ? s.k[4] * s.k[5] : s.k[3];
}

void StoreFactors(const StoreyFactors& s, bool snow) {
  double* const out[8] = {&gRatioRf1, &gRatioRf2, &gFactorK1, &gFactorK2,
                          &gFactorK3, &gFactorK4, &gFactorK5, &gFactorK6};
  double* const outSnow[8] = {&gRatioRf1Snow, &gRatioRf2Snow, &gFactorK1Snow, &gFactorK2Snow,
                              &gFactorK3Snow, &gFactorK4Snow, &gFactorK5Snow, &gFactorK6Snow};
  double* const* target = snow ? outSnow : out;
  *target[0] = s.rf1;
  *target[1] = s.rf2;
  for (int k = 1; k <= 6; ++k) *target[k + 1] = s.k[k];
}

// The side regions ａ, ｂ, イ, ロ of `lower` that the outline of `upper` does not reach.
void UnreachedRegions(int p, int upper, int lower, bool (&unreached)[4]) {
  unreached[0] = gStoreyLoad70[p][upper] > gStoreyLoad71[p][lower];
  unreached[1] = gStoreyLoad73[p][upper] < gStoreyLoad72[p][lower];
  unreached[2] = gStoreyLoad74[p][upper] > gStoreyLoad75[p][lower];
  unreached[3] = gStoreyLoad77[p][upper] < gStoreyLoad76[p][lower];
}

StoreyValues* const kRegionStrength[4] = {&gStoreyLoad06, &gStoreyLoad07, &gStoreyLoad08,
                                          &gStoreyLoad09};
StoreyValues* const kRegionStrengthSnow[4] = {&gStoreyLoad11, &gStoreyLoad11b, &gStoreyLoad11c,
                                              &gStoreyLoad11d};
StoreyValues* const kRegionWallQuantity[4] = {&gStoreyLoad13, &gStoreyLoad14, &gStoreyLoad15,
                                              &gStoreyLoad16};
StoreyValues* const kRegionArea[4] = {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55,
                                      &gStoreyLoad56};
StoreyValues* const kRegionRequired[4] = {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34,
                                          &gStoreyLoad35};
StoreyValues* const kRegionRequiredSnow[4] = {&gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44,
                                              &gStoreyLoad45};
StoreyValues* const kRegionWallLength[4] = {&gStoreyLoad37, &gStoreyLoad38, &gStoreyLoad39,
                                            &gStoreyLoad40};

// The regions of storey j whose part of storey `lower` the outline of storey `upper` does not
// reach take the rows of a building with `storeys` storeys, at its storey `row`.
void SubstituteRegions(int p, int j, int upper, int lower, int storeys, int row, int c) {
  bool unreached[4];
  UnreachedRegions(p, upper, lower, unreached);
  for (int r = 0; r < 4; ++r) {
    if (!unreached[r]) continue;
    (*kRegionStrength[r])[p][j] = (*kRegionStrengthSnow[r])[p][j] =
        kSimpleStrengthRows[storeys - 1][row][c];
    (*kRegionWallQuantity[r])[p][j] = kWallQuantityRows[storeys - 1][row][c];
  }
}

void ComputeTableRequiredStrength() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  const bool simple = gRequiredStrengthMethod == ReqSimpleStrengthTable;
  const bool cityRows = gOperatingMode == OperatingModeCity && gDiagnosisMethod == MethodPrecise1;
  const int cityColumn = TableIndex(gRoofWallSpec[p], 4);
  int c = cityRows ? gRoofWallSpec[p] : gWeightClass[p];
  int cw = c;
  if (simple) c += gAtticStorage[p] != 0 ? 1 : 0;
  if (c > 2) c = cw = 2;
  c = TableIndex(c, 3), cw = TableIndex(cw, 3);
  const int weightClass = TableIndex(gWeightClass[p], 3);
  const bool veryHeavy = gWeightClass[p] == WeightVeryHeavy;

  const StoreyFactors plain = FactorsOf(gStoreyLoad80[p], top, veryHeavy);
  const StoreyFactors snow = FactorsOf(gStoreyLoad87[p], top, veryHeavy);
  if (!simple && top > 0) {
    StoreFactors(plain, false);
    StoreFactors(snow, true);
  }
  const double soft = kSoftGroundFactors[TableIndex(gVerySoftGround, 2)];
  for (int j = top; j >= 0; --j) {
    gStoreyLoad12[p][j] = kWallQuantityRows[top][j][cw];
    if (top == 0) {
      gStoreyLoad05[p][j] = gStoreyLoad10[p][j] =
          cityRows ? kCityStrengthRows[0][0][cityColumn] : kSimpleStrengthRows[0][0][c];
    } else if (simple) {
      gStoreyLoad05[p][j] = gStoreyLoad10[p][j] = kSimpleStrengthRows[top][j][c];
    } else if (top == 1) {
      const double row =
          cityRows ? kCityStrengthRows[1][j][cityColumn] : kBaseStrengthRows[1][j][weightClass];
      gStoreyLoad05[p][j] = row * StoreyFactor(plain, top, j);
      gStoreyLoad10[p][j] = row * StoreyFactor(snow, top, j);
    } else {
      gStoreyLoad05[p][j] = kBaseStrengthRows[2][j][c] * StoreyFactor(plain, top, j);
      gStoreyLoad10[p][j] = kBaseStrengthRows[2][j][c] * StoreyFactor(snow, top, j);
    }
    for (int r = 0; r < 4; ++r) {
      (*kRegionStrength[r])[p][j] = gStoreyLoad05[p][j];
      (*kRegionStrengthSnow[r])[p][j] = gStoreyLoad10[p][j];
      (*kRegionWallQuantity[r])[p][j] = gStoreyLoad12[p][j];
    }
    if (top == 1 && j == 0) SubstituteRegions(p, 0, 1, 0, 1, 0, c);
    if (top == 2 && j == 1) SubstituteRegions(p, 1, 2, 1, 2, 1, c);
    if (top == 2 && j == 0) {
      SubstituteRegions(p, 0, 2, 1, 2, 0, c);
      SubstituteRegions(p, 0, 1, 0, 1, 0, c);
    }

    const double factor = gZoneFactor * soft * gShapeFactor[p][j] *
                          kMixedStructureFactors[TableIndex(gMixedStructure, 3)];
    gStoreyLoad31[p][j] = gStoreyLoad05[p][j] * factor * gStoreyLoad80[p][j];
    gStoreyLoad41[p][j] = (gStoreyLoad10[p][j] + gSnowFactor) * factor * gStoreyLoad87[p][j];
    const bool manual = gManualFloorAreaFlag == 1;
    gStoreyLoad36[p][j] =
        gStoreyLoad12[p][j] * soft * (manual ? CountedSize(gManualFloorAreas[p][j]) : gFloorAreas01[p][j]);
    for (int r = 0; r < 4; ++r) {
      const double area = (*kRegionArea[r])[p][j];
      (*kRegionRequired[r])[p][j] = (*kRegionStrength[r])[p][j] * factor * area;
      (*kRegionRequiredSnow[r])[p][j] =
          ((*kRegionStrengthSnow[r])[p][j] + gSnowFactor) * factor * area;
      (*kRegionWallLength[r])[p][j] =
          (*kRegionWallQuantity[r])[p][j] * soft *
          (manual ? CountedSize(gManualRegionAreas[r][p][j]) : gComputedRegionAreas[r][p][j]);
    }
  }
}

// Only the table methods give wall-quantity factors; under any other method the plan has none,
// so a method changed within a document leaves none of the previous method's behind.
void ClearWallQuantities(int p) {
  for (int r = -1; r < 4; ++r) {
    StoreyValues* const quantity = r < 0 ? &gStoreyLoad12 : kRegionWallQuantity[r];
    StoreyValues* const length = r < 0 ? &gStoreyLoad36 : kRegionWallLength[r];
    std::fill(std::begin((*quantity)[p]), std::end((*quantity)[p]), 0.0);
    std::fill(std::begin((*length)[p]), std::end((*length)[p]), 0.0);
  }
}

// Only the table methods give the storey and region strengths per area and the storey factors:
// before the current plan's are computed, and under any other method, the plan has none, as a
// fresh read of the file has them, whatever an earlier method or number of storeys left.
void ClearTableRequiredStrength(int p) {
  for (StoreyValues* t : {&gStoreyLoad05, &gStoreyLoad10})
    std::fill(std::begin((*t)[p]), std::end((*t)[p]), 0.0);
  for (StoreyValues* const* family :
       {kRegionStrength, kRegionStrengthSnow, kRegionRequired, kRegionRequiredSnow}) {
    for (int r = 0; r < 4; ++r)
      std::fill(std::begin((*family[r])[p]), std::end((*family[r])[p]), 0.0);
  }
  StoreFactors({}, false);
  StoreFactors({}, true);
}

}  // namespace

void ComputeRequiredStrength() {
  gBuildingHeightMissing = 0;
  ClearFloorQuantities();
  ComputeFloorQuantities();
  ComputeAreaGravityCentres();
  ComputePlanExtents();
  ComputePlanRegions();
  ClearWallQuantities(CurrentPlan());
  ClearTableRequiredStrength(CurrentPlan());
  switch (gRequiredStrengthMethod) {
    case ReqStrengthTable:
    case ReqSimpleStrengthTable:
      ClearStoreyShear();
      ComputeTableRequiredStrength();
      break;
    case ReqSimpleWeightTable:
      ComputeSimpleWeightShear();
      break;
    default:
      break;
  }
}
