// The floor-diaphragm check per grid line (床耐力検定) of the current plan: the floor as a beam
// along each direction, loaded by the wall forces of the lines and the storey's own shear spread
// over its strips; the running shears against the strips' floor capacity, the bending moments,
// and on the retrofit plans the caution of walls over weaker lines.
#pragma once

#include "model/plan_tables.h"

// What the result panel shows of the check.
struct FloorCheckSummary {
  bool failX[kFloors], failY[kFloors];
  int worstX[kFloors], worstY[kFloors];  // smallest failing ratio, thousandths
  bool planFails;
};

// Retrofit plans only: clears the caution word of every wall and marks a wall standing on a line
// whose wall strength on the storey below is smaller (bit 0x02).
void MarkWallsOverWeakerLines();
// The shears, checks and moments of every storey and loading state.
void CheckFloorDiaphragms();
// The verdicts of the last check of the current plan.
FloorCheckSummary SummariseFloorChecks();

constexpr int kCautionWeakerLineBelow = 0x02;
