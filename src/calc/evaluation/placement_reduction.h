// The second half of the floor-rigidity step: the share of the required strength credited to
// the seismic elements other than the walls, and the placement reduction factors of every
// storey, direction, snow state and case combination, by the four-division method or from the
// eccentricity ratio and the floor class.
#pragma once

// The other-elements factors of every storey of plan p.
void ComputeOtherElementsFactors(int p);
// The placement reduction factors of storey f of plan p, once its floor class and mean floor
// multiplier are known.
void ComputePlacementReduction(int p, int f);
