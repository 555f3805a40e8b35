// The strength calculation's steps of every repaint of the plan view, for the current plan, and
// the centre markers it draws.
#pragma once

#include "platform/core/canvas.h"

void ComputeRequiredStrength();
void BuildWallDirectionLists();
void ComputeWallStrength();
void ComputeWallWeights();
void DrawCentreMarkers(plat::Canvas& canvas);
