// Column sums of evaluation method 2 and the centre markers, not written yet: each does nothing
// until it lands.
#include "calc/strength/column_sums.h"
#include "calc/strength/strength_steps.h"

void AccumulateWallEndsOnColumns() {}
void SumColumnStrength(int) {}
void SumColumnStrengthSnow(int) {}
void SumColumnTorsion(int, int) {}
void SumColumnTorsionSnow(int, int) {}
void SumColumnQuarters(int) {}
void DrawCentreMarkers(plat::Canvas&) {}
