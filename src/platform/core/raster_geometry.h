// The pixels that the canvas's drawing calls touch, with the Windows GDI's pixel rules: lines
// leave out their last pixel, rectangles and ellipses their right and bottom edges, polygons
// fill by the even-odd rule at pixel centres, cosmetic pens draw their style patterns and wide
// pens are round. The raster canvas paints these pixels with its colours and raster mode.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/canvas.h"

namespace plat {

// A half-open rectangle of pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// What a covered pixel is painted with: the pen, the background of a styled pen's gaps (the
// brush colour), or the brush.
enum class Ink : std::uint8_t { None, Pen, Gap, Brush };

// The pixels of one shape within a box.
class Coverage {
 public:
  explicit Coverage(const PixelRect& box = {});
  const PixelRect& Box() const { return box_; }
  void Mark(int x, int y, Ink ink);
  Ink At(int x, int y) const;
  // Clears every pixel that `other` covers, so that a fill and its outline never overlap.
  void Remove(const Coverage& other);

 private:
  PixelRect box_;
  std::vector<Ink> ink_;
};

struct Stroke {
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool opaqueGaps = false;  // gaps of a styled pen take the brush colour (solid brush)
};

struct PointF {
  double x = 0;
  double y = 0;
};

// The counter-clockwise part of an ellipse from the ray to `start` to the ray to `end`.
struct Sweep {
  Point start;
  Point end;
};

// The on and off runs, in device pixels, of a width-1 pen's style; empty for a solid pen.
std::span<const int> DashPattern(PenStyle style);

// A polyline through `path`, back to its first point when `closed`. Width-1 pens leave out the
// last pixel of each segment and carry the style pattern from one segment to the next; wider
// pens are round and solid.
Coverage StrokePath(const PixelRect& clip, const std::vector<Point>& path, bool closed,
                    const Stroke& stroke);
// The brush's pixels of a region: all for a solid brush, the hatch pattern (aligned to pixel
// (0, 0)) for a hatch brush, none for a clear one.
Coverage FillRect(const PixelRect& clip, const PixelRect& rect, BrushStyle brush);
Coverage FillPolygon(const PixelRect& clip, const std::vector<PointF>& polygon, BrushStyle brush);
// The ellipse inscribed in `box`, and its outline (a whole one without a sweep).
Coverage FillEllipse(const PixelRect& clip, const PixelRect& box, BrushStyle brush);
Coverage StrokeEllipse(const PixelRect& clip, const PixelRect& box, const Stroke& stroke,
                       const Sweep* sweep = nullptr);

// The corners in order, with left ≤ right and top ≤ bottom.
PixelRect NormalizedRect(Point a, Point b);

}  // namespace plat
