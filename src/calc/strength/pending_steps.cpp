// Column sums of evaluation method 2, not written yet: each does nothing until it lands.
#include "calc/strength/column_sums.h"

void AccumulateWallEndsOnColumns() {}
void SumColumnStrength(int) {}
void SumColumnStrengthSnow(int) {}
void SumColumnTorsion(int, int) {}
void SumColumnTorsionSnow(int, int) {}
void SumColumnQuarters(int) {}
