// Steps of the strength calculation not written yet: each does nothing until it lands.
#include "calc/strength/strength_steps.h"

void ComputeRequiredStrength() {}
void BuildWallDirectionLists() {}
void ComputeWallStrength() {}
void ComputeWallWeights() {}
void DrawCentreMarkers(plat::Canvas&) {}
