// The building-law wall-quantity check (壁量計算): the sufficiency ratios of every plan's storeys
// and side regions, the wall-ratio balance of each direction, and the four-division verdict.
#pragma once

// The ratios of all three plans, each from its own stored totals.
void ComputeSufficiencyRatios();
// One direction of one storey: both end regions sufficient, or else their wall-ratio ratio at
// 0.5 or above. The verdict below and the wall-quantity sheet judge by this one rule.
bool FourDivisionPasses(double firstRatio, double secondRatio, double wallRatioRatio);
// Whether the current plan fails the four-division check.
bool FourDivisionFails();
