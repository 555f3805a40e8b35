/*
 * Computes the storey shear of the current plan as a chain from supported weight through weight
 * ratio, period and distribution to required strength, once without and once with snow.
 * ComputeSimpleWeightShear fills the supported weights and then starts both chains through
 * ComputeStoreyShear. It reads the shape factors, so ComputePlanRegions has to run before it.
 */
#include "calc/strength/storey_shear.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_steps.h"
#include "calc/strength/strength_tables.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"

namespace {

// The values index both gPartWeights and the columns of kPartUnitWeights, so their order must
// match those tables.
enum Part { kRoof, kOuterWall, kInnerWall, kFloorPart, kLiveLoad };

double VibrationCharacteristic(double period, double tc) {
  if (period < tc) return 1.0;
  // The branches meet without a jump: 1.0 at tc and 0.8 at 2 × tc. With tc = 0.6, a period of 0.9
  // gives 1 − 0.2 × 0.25 = 0.95.
  if (period < 2 * tc) return 1 - 0.2 * (period / tc - 1) * (period / tc - 1);
  return 1.6 * tc / period;
}

// The shear chain of one load state (without or with snow) of the current plan.
struct ShearTables {
  // The members are references, so the chain writes straight into the global tables. Neighbours
  // share a type, so a swapped pair in the initialiser lists below would still compile.
  StoreyValues& supported;
  StoreyValues& ratio;
  PlanValues& height;
  PlanValues& period;
  PlanValues& vibration;
  StoreyValues& distribution;
  StoreyValues& coefficient;
  StoreyValues& required;
};

void ComputeShearChain(const ShearTables& t, int p, int top, double tc) {
  for (int f = top; f >= 0; --f) {
    t.ratio[p][f] = 0;
    if (t.supported[p][0] != 0) t.ratio[p][f] = t.supported[p][f] / t.supported[p][0];
    // Keeps 1 / sqrt(alpha) below finite when a storey carries no weight.
    if (t.ratio[p][f] == 0) t.ratio[p][f] = 0.0000001;
  }
  double height = 0;
  for (int f = 0; f <= top; ++f) height += CountedSize(gStoreyHeights[p][f]);
  t.height[p] = height;
  double period = 0.03 * height;
  // The ground storey counts 0.02 per metre and the storeys above 0.03: two storeys of 3 m give
  // 0.15 instead of 0.18.
  if (gMixedStructure != 0 && height != 0)
    period = (0.02 + 0.01 * (height - CountedSize(gStoreyHeights[p][0])) / height) * height;
  t.period[p] = period;
  t.vibration[p] = VibrationCharacteristic(period, tc);
  const double factors = kSoftGroundFactors[TableIndex(gVerySoftGround, 2)] *
                         kMixedStructureFactors[TableIndex(gMixedStructure, 3)];
  for (int f = 0; f <= top; ++f) {
    const double alpha = t.ratio[p][f];
    // The ground storey has ratio 1 and so gets 1; a ratio of 0.25 with a period of 0.18 gives
    // about 1.41.
    t.distribution[p][f] = 1 + (1 / std::sqrt(alpha) - alpha) * 2 * period / (1 + 3 * period);
    t.coefficient[p][f] = gZoneFactor * t.vibration[p] * t.distribution[p][f] * 0.2;
    t.required[p][f] = t.coefficient[p][f] * t.supported[p][f] * factors;
  }
  // Only raised here; ComputeRequiredStrength resets it at the start of each run.
  if (height == 0) gBuildingHeightMissing = 1;
}

}  // namespace

void ComputeStoreyShear() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  gStoreyLoad23 = gGroundClass == 0 ? 0.4 : gGroundClass == 1 ? 0.6 : 0.8;
  ComputeShearChain({gStoreyLoad17, gStoreyLoad18, gStoreyLoad21, gStoreyLoad20, gStoreyLoad22,
                     gStoreyLoad19, gStoreyLoad23b, gStoreyLoad31},
                    p, top, gStoreyLoad23);
  ComputeShearChain({gStoreyLoad24, gStoreyLoad25, gStoreyLoad28, gStoreyLoad27, gStoreyLoad29,
                     gStoreyLoad26, gStoreyLoad30, gStoreyLoad41},
                    p, top, gStoreyLoad23);
}

// Leaves the required strengths gStoreyLoad31 and gStoreyLoad41 alone, which the table methods
// write themselves.
void ClearStoreyShear() {
  const int p = CurrentPlan();
  gStoreyLoad23 = 0;
  for (StoreyValues* t : {&gStoreyLoad17, &gStoreyLoad18, &gStoreyLoad19, &gStoreyLoad23b,
                          &gStoreyLoad24, &gStoreyLoad25, &gStoreyLoad26, &gStoreyLoad30})
    std::fill(std::begin((*t)[p]), std::end((*t)[p]), 0.0);
  for (PlanValues* t : {&gStoreyLoad20, &gStoreyLoad21, &gStoreyLoad22, &gStoreyLoad27,
                        &gStoreyLoad28, &gStoreyLoad29})
    (*t)[p] = 0;
}

void ComputeSimpleWeightShear() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  const auto unit = [p](Part part) {
    return kPartUnitWeights[TableIndex(gPartWeights[p][part], 3)][part];
  };
  const double roof = unit(kRoof), walls = unit(kOuterWall) + unit(kInnerWall);
  const double floorLoads = unit(kFloorPart) + unit(kLiveLoad);
  // Runs from the top down because each storey adds the finished total of the storey above.
  for (int j = top; j >= 0; --j) {
    double w = gElementLoad04[p][j] * roof;
    double ws = (gSnowFactor * 5.0 + roof) * gElementLoad07[p][j];
    // Half of a storey's walls load this level and the other half the level below: walls weighing
    // 100 here and 80 above add 50 + 40 = 90.
    w += walls * gElementLoad05[p][j] / 2 * gShapeFactor[p][j];
    ws += walls * gElementLoad08[p][j] / 2 * gShapeFactor[p][j];
    if (j < top) {
      w += walls * gElementLoad05[p][j + 1] / 2 * gShapeFactor[p][j + 1];
      ws += walls * gElementLoad08[p][j + 1] / 2 * gShapeFactor[p][j + 1];
    }
    w += floorLoads * gElementLoad06[p][j];
    ws += floorLoads * gElementLoad09[p][j];
    if (j < top) {
      w += gStoreyLoad17[p][j + 1];
      ws += gStoreyLoad24[p][j + 1];
    }
    gStoreyLoad17[p][j] = w;
    gStoreyLoad24[p][j] = ws;
  }
  ComputeStoreyShear();
}
