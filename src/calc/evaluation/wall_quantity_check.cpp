/*
 * Turns stored wall totals and required amounts into sufficiency ratios, pairs the two end regions
 * of a direction into a balance, and judges the current plan by them. The verdict reads only the
 * stored ratios, so ComputeSufficiencyRatios must run first after a change.
 */
#include "calc/evaluation/wall_quantity_check.h"

#include "calc/strength/calc_support.h"
#include "model/result_tables.h"

namespace {

// The smaller of two side ratios over the larger; 0 when both are 0 (no wall on either side),
// so that the balance is always the document's own.
double Balance(double a, double b) {
  // Side ratios 0.8 and 1.2 give 0.67 in either order; equal non-zero ratios give 1, and a wall on
  // one side only gives 0.
  if (b < a && a != 0) return b / a;
  if (a <= b && b != 0) return a / b;
  return 0.0;
}

}  // namespace

void ComputeSufficiencyRatios() {
  for (int p = 0; p < kPlans; ++p) {
    for (int f = TopFloorOf(p); f >= 0; --f) {
      gWallTotals43[p][f] = Ratio(gWallTotals41[p][f][0], gStoreyLoad36[p][f]);
      gWallTotals44[p][f] = Ratio(gWallTotals42[p][f][0], gStoreyLoad36[p][f]);
      gWallTotals59[p][f] = Ratio(gWallTotals53[p][f], gStoreyLoad37[p][f]);
      gWallTotals60[p][f] = Ratio(gWallTotals54[p][f], gStoreyLoad38[p][f]);
      gWallTotals61[p][f] = Ratio(gWallTotals55[p][f], gStoreyLoad39[p][f]);
      gWallTotals62[p][f] = Ratio(gWallTotals56[p][f], gStoreyLoad40[p][f]);
      // Reads the ratios stored just above, so the balances must follow them.
      gWallTotals63[p][f] = Balance(gWallTotals59[p][f], gWallTotals60[p][f]);
      gWallTotals64[p][f] = Balance(gWallTotals61[p][f], gWallTotals62[p][f]);
    }
  }
}

bool FourDivisionPasses(double firstRatio, double secondRatio, double wallRatioRatio) {
  return (firstRatio >= 1.0 && secondRatio >= 1.0) || wallRatioRatio >= 0.5;
}

bool FourDivisionFails() {
  const int p = CurrentPlan();
  for (int f = TopFloorOf(p); f >= 0; --f) {
    // One failing direction on one storey is enough.
    if (!FourDivisionPasses(gWallTotals59[p][f], gWallTotals60[p][f], gWallTotals63[p][f]) ||
        !FourDivisionPasses(gWallTotals61[p][f], gWallTotals62[p][f], gWallTotals64[p][f]))
      return true;
  }
  return false;
}
