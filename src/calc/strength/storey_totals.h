// The storey totals of the current plan: wall strength and stiffness per loading state, centres
// of rigidity, eccentricities, elastic radii, eccentricity ratios and factors, the share of the
// required strength on each grid line, the four-division sums, and the stiffness ratios over the
// storeys, each also for the snow state.
#pragma once

#include "model/result_tables.h"

// The totals of one load state (without or with snow), which the walls here and the columns of
// evaluation method 2 add into. The centre of rigidity is (Σ Ky·x / ΣKy, Σ Kx·y / ΣKx); its
// torsion Σ Ky·dx² + Σ Kx·dy², with dx and dy taken from it.
struct StoreyTotals {
  StoreyStateValues &strengthX, &strengthY, &stiffX, &stiffY, &sumKyX, &sumKxY;
  StoreyStateValues &centreX, &centreY, &eccX, &eccY, &sumKyDx2, &sumKxDy2, &torsionSum;
  StoreyStateValues &radiusX, &radiusY, &ratioX, &ratioY, &factorX, &factorY;
  StoreyValues &gravityX, &gravityY;
};
extern const StoreyTotals kPlainStoreyTotals, kSnowStoreyTotals;

// Clears the totals of every storey of the current plan.
void ClearStoreyTotals();
// Adds one wall's values of every loading state into the totals of its storey.
void AddWallToTotals(int storey, int wall);
// Centres, torsion, eccentricity, shear shares and four-division sums of a storey whose walls
// have been added.
void FinishStoreyTotals(int storey);
// The stiffness ratios and their factors over the storeys.
void ComputeStiffnessRatios();
