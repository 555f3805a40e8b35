// The outline of a wall and the plan sign of its opening's fitting (建具): sliding sashes, swing
// and folding doors, screens and bay windows, mirrored by the wall's two flips.
#pragma once

#include "elements/wall_frame.h"

// Draws the outline strokes in `outline` and the sign in `symbol`; the pen is width 1. A fitting
// outside 0..11 draws nothing.
void DrawWallFitting(plat::Canvas& canvas, const WallFrame& f, int fitting, int opening,
                     plat::Color outline, plat::Color symbol);
