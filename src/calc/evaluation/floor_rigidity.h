// The floor-rigidity step: per storey of the current plan the areas of the roof and floor
// diaphragms (屋根床仕様) with their multipliers, the mean floor multiplier, the floor capacity of
// every grid band, the floor class, and then the placement reduction factors.
#pragma once

// The multiplier (床倍率) of a diaphragm code: the floor row's plus the horizontal brace's. A row
// that a code from a file does not name adds nothing.
double FloorSpecMultiplier(int code);
