// The strength calculation's steps of every repaint of the plan view, for the current plan, and
// the centre markers it draws.
#pragma once

#include "platform/core/canvas.h"

void ComputeRequiredStrength();
void BuildWallDirectionLists();
void ComputeWallStrength();
void ComputeWallWeights();
void DrawCentreMarkers(plat::Canvas& canvas);

// 1 when the last storey-shear calculation found no storey heights (the building height is 0);
// the main window then asks for them once the paint is over.
extern int gBuildingHeightMissing;
