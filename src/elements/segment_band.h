// The band that foundations and gables draw around their segment on the plan view, and the
// label written beside it along the segment's direction.
#pragma once

#include <string_view>

#include "platform/core/canvas.h"

// A segment between two sheet pixels, with its direction as the drawing takes it: the angle of
// atan(dy / dx), `verticalAngle` for a vertical one and 0 for a horizontal one (or a point),
// and the offsets (−sin, cos) × w of that angle; w is the pixels per metre ÷ 9.
struct SegmentBand {
  plat::Point p1, p2;
  double w;
  double angle;
  double offX, offY;
};

SegmentBand MakeSegmentBand(plat::Point p1, plat::Point p2, double verticalAngle);

// The rectangle `reach` × w to each side of the segment and beyond each end, each coordinate
// plus 1 and truncated, filled and outlined with the canvas's pen and brush.
void DrawBand(plat::Canvas& canvas, const SegmentBand& band, double reach);

// The label centred 2.5 w beside the segment's middle (below it, or right of a vertical one),
// reading along it: black, 12 × 6 pixels, turned by the segment's angle.
void DrawBandLabel(plat::Canvas& canvas, const SegmentBand& band, std::u16string_view text);
