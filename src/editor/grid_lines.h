// The grid's derived data and its annotation on the plan view: the extents of the drawing, the
// line labels and origin lines, the dimension chains, and the short-interval notice.
#pragma once

#include "platform/core/canvas.h"

// Recomputes gPlanExtents and gAllExtents from the element tables of plans 0..2.
void CheckGridAndExtents();

// Rebuilds the labels of the lines within gAllExtents and, from them, the origin lines that the
// calculation measures from: each direction's first main line, or line 0 where the extents
// enclose no area or hold no main line of that direction.
void LabelGridLines();

// Rebuilds the labels and origin lines (LabelGridLines) and draws the annotation around the
// drawing: leaders, numbered circles and dimension chains. A short or reversed interval between
// neighbouring lines raises a notice (once until gGridWarningArmed is set again), which the main
// window shows after the paint.
void DrawGridLines(plat::Canvas& canvas);
