// The four-division side bands: half a metre outside each side of the drawing's extents, a band
// coloured by the opening kind of the outermost wall over each grid interval, and beside each
// side its solid length, walled length and ratio.
#pragma once

#include "platform/core/canvas.h"

void DrawSideBands(plat::Canvas& canvas);
