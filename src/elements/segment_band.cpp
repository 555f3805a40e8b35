/*
 * Turns a segment into an angle and sideways offsets, then uses them to draw a band around it and
 * to write text beside it. MakeSegmentBand has to come first: both drawing functions read its
 * offsets and divide by its w, which must not be zero.
 */
#include "elements/segment_band.h"

#include <cmath>

#include "model/palette.h"
#include "model/plan_tables.h"
#include "platform/core/number.h"

namespace {

constexpr double kPi = 3.141592654;

int Px(double v) { return plat::TruncToInt(v + 1); }

}  // namespace

SegmentBand MakeSegmentBand(plat::Point p1, plat::Point p2, double verticalAngle) {
  SegmentBand b{p1, p2, gPixelsPerMetre / 9, 0.0, 0.0, 0.0};
  const int dx = p2.x - p1.x, dy = p2.y - p1.y;
  // Testing dy first makes a point, where both differences are 0, count as level and keeps it away
  // from the division by dx.
  if (dy == 0) {
    b.offY = b.w;
  } else if (dx == 0) {
    b.angle = verticalAngle;
    b.offX = b.w;
  } else {
    b.angle = std::atan(static_cast<double>(dy) / dx);
    b.offX = -std::sin(b.angle) * b.w;
    b.offY = std::cos(b.angle) * b.w;
  }
  return b;
}

void DrawBand(plat::Canvas& canvas, const SegmentBand& b, double reach) {
  // u: the unit vector from p1 to p2, from the offsets so that a level or upright band is exact;
  // n: u turned a quarter.
  double ux = b.offY / b.w, uy = -b.offX / b.w;
  // The angle does not tell which end comes first. On a level segment with p2 left of p1, u starts
  // as (1, 0), the product is negative, and u turns to (-1, 0); unflipped, the band would be drawn
  // short of both ends.
  if (ux * (b.p2.x - b.p1.x) + uy * (b.p2.y - b.p1.y) < 0) ux = -ux, uy = -uy;
  const double r = reach * b.w;
  const double ax = r * (ux - uy), ay = r * (uy + ux);  // r (u + n)
  const double cx = r * (ux + uy), cy = r * (uy - ux);  // r (u − n)
  // The corners go round the outline in turn; another order would make the sides cross. With u =
  // (1, 0) and r = 5 they are p2 + (5, 5), p1 + (-5, 5), p1 + (-5, -5) and p2 + (5, -5).
  const plat::Point corners[4] = {
      {Px(b.p2.x + ax), Px(b.p2.y + ay)},
      {Px(b.p1.x - cx), Px(b.p1.y - cy)},
      {Px(b.p1.x - ax), Px(b.p1.y - ay)},
      {Px(b.p2.x + cx), Px(b.p2.y + cy)},
  };
  canvas.Polygon(corners, 4);
}

void DrawBandLabel(plat::Canvas& canvas, const SegmentBand& b, std::u16string_view text) {
  plat::LogFont& f = canvas.font.log;
  f = plat::LogFont{};
  f.height = 12;
  f.width = 6;
  // Escapement counts tenths of a degree counterclockwise, while sheet y grows downwards, hence
  // the minus: a segment falling to the right at 45 degrees gives about -450.
  f.escapement = plat::TruncToInt(-b.angle * 180 / kPi * 10);
  canvas.font.color = 0x000000;
  canvas.brush.SetColor(gPaperColour);
  canvas.brush.SetStyle(plat::BrushStyle::Clear);
  // v is never negative, so the label goes below the segment, to the left if it falls to the right
  // and to the right if it rises. A vertical one has equal x, is not falling, and gets its label
  // on the right.
  const bool falling = (b.p1.x < b.p2.x && b.p1.y < b.p2.y) || (b.p1.x > b.p2.x && b.p1.y > b.p2.y);
  const double u = falling ? -std::fabs(b.offX) : std::fabs(b.offX);
  const double v = std::fabs(b.offY);
  const int ax = plat::TruncToInt((b.p1.x + b.p2.x) / 2 + 2.5 * u);
  const int ay = plat::TruncToInt((b.p1.y + b.p2.y) / 2 + 2.5 * v);
  const int half = canvas.TextWidth(text) / 2;
  // Steps back half the text's width along the segment, since the text is placed by its start: on
  // a level segment a 40-pixel text starts 20 pixels left of the centre.
  canvas.TextOut(ax - plat::TruncToInt(half * v / b.w), ay + plat::TruncToInt(half * u / b.w),
                 text);
}
