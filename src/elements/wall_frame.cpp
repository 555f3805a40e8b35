/*
 * Turns a wall record into the pixel frame that the wall drawings share, and provides the pixel
 * rounding and pen helpers they draw with. MakeWallFrame works from the grid ends to the opening
 * and then to the directions and flips; its result has to be checked before the frame is used,
 * because a refused wall has only its two ends filled in.
 */
#include "elements/wall_frame.h"

#include <cmath>

#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/values_below_zero.h"

namespace {

constexpr double kVerticalAngle = -1.570796327;

Vec GridPixel(int x, int y) {
  return {gGridX[ClampGridIndex(x)] * gPixelsPerMetre, gGridY[ClampGridIndex(y)] * gPixelsPerMetre};
}

}  // namespace

bool MakeWallFrame(const WallRecord& wall, WallFrame& f) {
  f.P1 = GridPixel(wall.x1, wall.y1);
  f.P2 = GridPixel(wall.x2, wall.y2);
  const Vec d12 = f.P2 - f.P1;
  const double length = std::hypot(d12.x, d12.y);
  if (length == 0) return false;
  const Vec u = d12 / length;
  f.l = gPixelsPerMetre / 9;
  f.U = f.l * u;
  f.N = f.l * Vec{-u.y, u.x};
  const double wingStart = CountedSize(wall.wingStart), wingEnd = CountedSize(wall.wingEnd);
  f.S1 = wingStart != 0 ? f.P1 + (wingStart * gPixelsPerMetre) * u : f.P1;
  f.S2 = wingEnd != 0 ? f.P2 - (wingEnd * gPixelsPerMetre) * u : f.P2;
  f.M = (f.S1 + f.S2) / 2;
  f.E1 = (f.M + f.P1) / 2;
  f.E2 = (f.M + f.P2) / 2;
  const Vec d = f.S2 - f.S1;
  // Horizontal and vertical openings get exact zeros in a and b, which the cosine of the rounded
  // angle would not give.
  if (d.y == 0) {
    f.theta = 0;
    f.a = {f.l, 0};
    f.b = {0, f.l};
  } else if (d.x == 0) {
    f.theta = kVerticalAngle;
    f.a = {0, -f.l};
    f.b = {f.l, 0};
  } else {
    // The quotient drops the direction of entry: (3, 4) and (-3, -4) both give about 53.1°.
    f.theta = std::atan(d.y / d.x);
    f.a = {f.l * std::cos(f.theta), f.l * std::sin(f.theta)};
    f.b = {-f.l * std::sin(f.theta), f.l * std::cos(f.theta)};
  }
  f.sIO = wall.flipInOut == 1 ? -1 : 1;
  f.sLR = wall.flipLeftRight == 1 ? -1 : 1;
  f.F1 = f.sLR > 0 ? f.S1 : f.S2;
  f.F2 = f.sLR > 0 ? f.S2 : f.S1;
  return true;
}

plat::Point ToPixel(Vec v) {
  // For example 10.4 becomes 11, and -1.5 becomes 0.
  return {static_cast<int>(v.x + 1), static_cast<int>(v.y + 1)};
}

plat::Point Truncated(Vec v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

void Stroke(plat::Canvas& canvas, Vec a, Vec b) {
  const plat::Point p = ToPixel(a), q = ToPixel(b);
  canvas.MoveTo(p.x, p.y);
  canvas.LineTo(q.x, q.y);
}

void FillPolygon(plat::Canvas& canvas, std::initializer_list<Vec> points) {
  // The buffer sets the limit of eight points a call.
  plat::Point pixels[8];
  int n = 0;
  for (Vec v : points) pixels[n++] = ToPixel(v);
  canvas.Polygon(pixels, n);
}

void SetSolidPen(plat::Canvas& canvas, plat::Color color, int width) {
  canvas.pen.color = color;
  canvas.pen.width = width;
  // Style and mode are set as well, so nothing carries over from earlier drawing.
  canvas.pen.style = plat::PenStyle::Solid;
  canvas.pen.mode = plat::PenMode::Copy;
}
