/*
 * Turns shapes into maps of inked pixels. The stroke and fill functions cut a shape's box to the
 * clip, make a Coverage of what is left and test or step through its pixels, so the work is
 * bounded by the clip and not by the shape. Thin lines are stepped along their longer axis, wide
 * ones are tested by distance, polygons are filled by scan lines and ellipses are tested pixel by
 * pixel. Hatches depend on absolute pixel positions and dashes on the distance along the outline,
 * so neither shifts when the clip changes.
 */
#include "platform/core/raster_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plat {

// Rectangles that do not meet give an inverted result, which Empty() reports: [0, 10) and [20, 30)
// give left 20 and right 10. Loops from left to right then run zero times.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

PixelRect NormalizedRect(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Runs alternate on and off, beginning with on, so an even index is ink. The arrays are static
// because the span returned only points to them.
std::span<const int> DashPattern(PenStyle style) {
  static const int kDash[] = {18, 6};
  static const int kDot[] = {3, 3};
  static const int kDashDot[] = {9, 6, 3, 6};
  static const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

Coverage::Coverage(const PixelRect& box) : box_(box) {
  if (box_.Empty()) {
    // An inverted box would give a negative width or height for the size below; the zero box
    // contains no pixel, so Mark and At never reach the empty vector.
    box_ = {};
    return;
  }
  ink_.assign(static_cast<size_t>(box_.right - box_.left) * (box_.bottom - box_.top), Ink::None);
}

// Pixels outside the box are dropped, so callers need not clip each one. A later mark replaces an
// earlier one.
void Coverage::Mark(int x, int y, Ink ink) {
  if (!box_.Contains(x, y)) return;
  ink_[static_cast<size_t>(y - box_.top) * (box_.right - box_.left) + (x - box_.left)] = ink;
}

Ink Coverage::At(int x, int y) const {
  if (!box_.Contains(x, y)) return Ink::None;
  return ink_[static_cast<size_t>(y - box_.top) * (box_.right - box_.left) + (x - box_.left)];
}

void Coverage::Remove(const Coverage& other) {
  const PixelRect common = Intersect(box_, other.box_);
  for (int y = common.top; y < common.bottom; ++y) {
    for (int x = common.left; x < common.right; ++x) {
      if (other.At(x, y) != Ink::None) Mark(x, y, Ink::None);
    }
  }
}

namespace {

// The box around a set of points, widened by a margin and cut to the clip; worked out in
// floating point, so that far-off coordinates cannot overflow.
template <typename PointList>
PixelRect BoundsWithin(const PixelRect& clip, const PointList& points, double margin) {
  if (points.empty()) return {};
  // Starting from the opposite extremes lets the first point set all four sides.
  double left = std::numeric_limits<double>::max(), top = left;
  double right = std::numeric_limits<double>::lowest(), bottom = right;
  for (const auto& p : points) {
    left = std::min(left, static_cast<double>(p.x));
    top = std::min(top, static_cast<double>(p.y));
    right = std::max(right, static_cast<double>(p.x));
    bottom = std::max(bottom, static_cast<double>(p.y));
  }
  auto cut = [](double v, int low, int high) {
    return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
  };
  // The extra 1 makes the right and bottom sides exclusive: x from 2 to 5 with margin 1.5 gives
  // floor(0.5) = 0 and ceil(6.5) + 1 = 8. A shape wholly beside the clip has both sides clamped to
  // the same edge, which leaves an empty box.
  return {cut(std::floor(left - margin), clip.left, clip.right),
          cut(std::floor(top - margin), clip.top, clip.bottom),
          cut(std::ceil(right + margin) + 1, clip.left, clip.right),
          cut(std::ceil(bottom + margin) + 1, clip.top, clip.bottom)};
}

// The ink of the pixel at a position along a width-1 pen's path.
Ink DashInk(const Stroke& stroke, long long position) {
  const auto pattern = DashPattern(stroke.style);
  if (pattern.empty()) return Ink::Pen;
  long long period = 0;
  for (int run : pattern) period += run;
  // With the Dash runs {18, 6} the period is 24: position 44 gives p = 20, which passes the first
  // run and leaves 2 in the second, a gap.
  long long p = position % period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (p < pattern[i]) {
      if (i % 2 == 0) return Ink::Pen;
      return stroke.opaqueGaps ? Ink::Gap : Ink::None;
    }
    p -= pattern[i];
  }
  return Ink::Pen;
}

// k · d / n rounded to the nearest integer (halves away from the start), exact for any ints.
long long RoundedStep(long long k, long long d, long long n) {
  // Adding n to the doubled product rounds to nearest: k = 1, d = 1, n = 2 gives (2 + 2) / 4 = 1.
  // Coordinates at opposite ends of the int range make the product too large for 64 bits, hence
  // the 128-bit type. The sign is put back afterwards, so both directions round alike.
  const __int128 num = static_cast<__int128>(2) * k * (d < 0 ? -d : d) + n;
  const long long magnitude = static_cast<long long>(num / (2 * static_cast<__int128>(n)));
  return d < 0 ? -magnitude : magnitude;
}

// The steps k of a segment from `from` in direction `step` that land in [low, high).
void LimitSteps(long long from, long long step, int low, int high, long long& first,
                long long& last) {
  // Solves low <= from + step * k < high for k. From -1000 going right into [0, 100), first
  // becomes 1000 and last 1099, so the hidden part of a long line costs no steps.
  if (step > 0) {
    first = std::max(first, low - from);
    last = std::min(last, high - 1 - from);
  } else {
    first = std::max(first, from - (high - 1));
    last = std::min(last, from - low);
  }
}

// A width-1 segment without its last pixel; `dash` is the pattern position, carried on.
void MarkThinSegment(Coverage& coverage, Point a, Point b, const Stroke& stroke, long long& dash) {
  const long long dx = static_cast<long long>(b.x) - a.x;
  const long long dy = static_cast<long long>(b.y) - a.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  // A segment of no length marks nothing and leaves the dash position as it was.
  if (n == 0) return;
  long long first = 0, last = n - 1;
  const PixelRect& box = coverage.Box();
  // Only the longer axis limits the steps, as it moves exactly one pixel per step; Mark drops the
  // pixels that are outside on the other axis.
  if (std::llabs(dx) >= std::llabs(dy)) {
    LimitSteps(a.x, dx > 0 ? 1 : -1, box.left, box.right, first, last);
  } else {
    LimitSteps(a.y, dy > 0 ? 1 : -1, box.top, box.bottom, first, last);
  }
  for (long long k = first; k <= last; ++k) {
    const Ink ink = DashInk(stroke, dash + k);
    if (ink == Ink::None) continue;
    // From (0, 0) to (4, 2), n is 4 and the steps 0 to 3 give (0, 0), (1, 1), (2, 1) and (3, 2).
    const long long x = a.x + RoundedStep(k, dx, n);
    const long long y = a.y + RoundedStep(k, dy, n);
    coverage.Mark(static_cast<int>(x), static_cast<int>(y), ink);
  }
  // Advances by the whole length, not by the steps drawn, so that clipping does not shift the
  // pattern on later segments.
  dash += n;
}

// Whether a pixel centre lies within the round pen around a segment. A pixel exactly on the
// edge counts above and left of the segment only, so that even widths take `width` pixels.
bool InCapsule(int x, int y, Point a, Point b, double radius) {
  const double px = static_cast<double>(x) - a.x, py = static_cast<double>(y) - a.y;
  const double vx = static_cast<double>(b.x) - a.x, vy = static_cast<double>(b.y) - a.y;
  const double length2 = vx * vx + vy * vy;
  // The nearest point of the segment, as a fraction of its length. Clamping it measures pixels
  // beyond an end from that end, which makes the caps round; a segment of no length becomes a
  // disc.
  const double t = length2 > 0 ? std::clamp((px * vx + py * vy) / length2, 0.0, 1.0) : 0.0;
  const double ex = px - t * vx, ey = py - t * vy;
  const double d2 = ex * ex + ey * ey, r2 = radius * radius;
  // For a horizontal segment at y = 0 with width 2, rows -1 and 1 both lie exactly on the edge;
  // only row -1 counts, which with row 0 makes two rows.
  return d2 < r2 || (d2 == r2 && (ey < 0 || (ey == 0 && ex < 0)));
}

// Segments of one path overlap at their joints, which does no harm as all of them mark the same
// ink; the round ends make the joints round too.
void MarkWideSegment(Coverage& coverage, Point a, Point b, int width) {
  const double radius = width / 2.0;
  const PixelRect box = BoundsWithin(coverage.Box(), std::vector<Point>{a, b}, radius + 1);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (InCapsule(x, y, a, b, radius)) coverage.Mark(x, y, Ink::Pen);
    }
  }
}

bool HatchCovers(BrushStyle brush, int x, int y) {
  static const std::uint8_t kCross[8] = {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08};
  static const std::uint8_t kDiagCross[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  switch (brush) {
    case BrushStyle::Solid: return true;
    // The low three bits repeat the pattern every 8 pixels, with x = 0 at the row's highest bit.
    // Masking also works for negative coordinates: -1 & 7 is 7, so the pattern runs on across
    // zero.
    case BrushStyle::Cross: return (kCross[y & 7] >> (7 - (x & 7))) & 1;
    case BrushStyle::DiagCross: return (kDiagCross[y & 7] >> (7 - (x & 7))) & 1;
    default: return false;
  }
}

void MarkBrush(Coverage& coverage, int x, int y, BrushStyle brush) {
  if (HatchCovers(brush, x, y)) coverage.Mark(x, y, Ink::Brush);
}

// An axis-aligned ellipse through pixel centres: centre and semi-axes in pixels. Each row and
// each column it crosses keeps at least its middle pixel(s), so that thin ellipses stay joined
// and touch every side of their box.
struct EllipseShape {
  double cx, cy, ax, ay;

  // The floor and ceiling of the centre are the middle pixels kept for thin shapes: 4 and 5 for a
  // centre of 4.5, just 5 for a centre of 5.
  static bool InSpan(double along, double centre, double half) {
    return (along >= std::ceil(centre - half) && along <= std::floor(centre + half)) ||
           along == std::floor(centre) || along == std::ceil(centre);
  }
  static double HalfChord(double across, double radiusAcross, double radiusAlong) {
    const double t = across / radiusAcross;
    // Beyond the ellipse's extent the value under the root would be negative; zero gives a chord
    // of no length instead.
    return radiusAlong * std::sqrt(std::max(0.0, 1 - t * t));
  }
  bool Inside(int x, int y) const {
    // Keeps HalfChord from dividing by zero, and makes the inner ellipse of a wide pen empty once
    // the pen is too wide to leave a hole.
    if (ax <= 0 || ay <= 0) return false;
    const double dx = x - cx, dy = y - cy;
    // Without this limit the middle pixels that InSpan accepts would run on past the box in both
    // directions.
    if (std::abs(dx) >= ax || std::abs(dy) >= ay) return false;
    return InSpan(x, cx, HalfChord(dy, ay, ax)) || InSpan(y, cy, HalfChord(dx, ax, ay));
  }
  // An edge pixel belongs to the ellipse and has a neighbour above, below or beside it that does
  // not, so the outline stays within the filled shape.
  bool OnEdge(int x, int y) const {
    return Inside(x, y) &&
           (!Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1));
  }
  // The counter-clockwise angle (y grows downwards) of a point seen from the centre.
  double AngleOf(double x, double y) const { return std::atan2(-(y - cy), x - cx); }
  double Perimeter() const {
    // An approximation that is exact for a circle: with both semi-axes r it is pi * (6r - 4r) = 2
    // * pi * r.
    return std::numbers::pi * (3 * (ax + ay) - std::sqrt((3 * ax + ay) * (ax + 3 * ay)));
  }
};

EllipseShape ShapeOf(const PixelRect& box) {
  // Pixel centres lie at whole coordinates here, and the right side is exclusive: left 0 and right
  // 10 hold pixels 0 to 9, with centre 4.5 and semi-axis 5.
  return {(static_cast<double>(box.left) + box.right - 1) / 2,
          (static_cast<double>(box.top) + box.bottom - 1) / 2,
          (static_cast<double>(box.right) - box.left) / 2,
          (static_cast<double>(box.bottom) - box.top) / 2};
}

// A rectangle widened on every side, held within the int range.
PixelRect Grown(const PixelRect& r, int by) {
  auto held = [](long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return {held(static_cast<long long>(r.left) - by), held(static_cast<long long>(r.top) - by),
          held(static_cast<long long>(r.right) + by), held(static_cast<long long>(r.bottom) + by)};
}

double TurnFrom(double start, double angle) {
  const double turn = 2 * std::numbers::pi;
  // The first fmod may be negative, so a turn is added and the result reduced again into one turn
  // from zero. From 3 to -3 radians the difference is -6, which becomes about 0.28, across the
  // jump in atan2's range.
  return std::fmod(std::fmod(angle - start, turn) + turn, turn);
}

}  // namespace

Coverage StrokePath(const PixelRect& clip, const std::vector<Point>& path, bool closed,
                    const Stroke& stroke) {
  Coverage coverage(BoundsWithin(clip, path, stroke.width / 2.0 + 1));
  if (path.empty() || coverage.Box().Empty()) return coverage;
  std::vector<Point> points = path;
  // The closing segment leaves out its last pixel, which is the path's first and already drawn.
  if (closed) points.push_back(path.front());
  if (stroke.width <= 1) {
    long long dash = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      MarkThinSegment(coverage, points[i], points[i + 1], stroke, dash);
    }
  } else if (points.size() == 1) {
    // A single point has no segment to loop over; a wide pen leaves a round dot there, while a
    // thin pen draws nothing.
    MarkWideSegment(coverage, points[0], points[0], stroke.width);
  } else {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      MarkWideSegment(coverage, points[i], points[i + 1], stroke.width);
    }
  }
  return coverage;
}

Coverage FillRect(const PixelRect& clip, const PixelRect& rect, BrushStyle brush) {
  Coverage coverage(Intersect(clip, rect));
  if (brush == BrushStyle::Clear) return coverage;
  const PixelRect& box = coverage.Box();
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) MarkBrush(coverage, x, y, brush);
  }
  return coverage;
}

Coverage FillPolygon(const PixelRect& clip, const std::vector<PointF>& polygon, BrushStyle brush) {
  Coverage coverage(BoundsWithin(clip, polygon, 1));
  if (brush == BrushStyle::Clear || polygon.size() < 3) return coverage;
  const PixelRect& box = coverage.Box();
  std::vector<double> crossings;
  for (int y = box.top; y < box.bottom; ++y) {
    // Pixel centres lie at half coordinates here, unlike in the line and ellipse code.
    const double scan = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const PointF& p = polygon[i];
      const PointF& q = polygon[(i + 1) % polygon.size()];
      // Each edge holds its upper end but not its lower one, so a vertex on the scan line is not
      // counted twice where the outline passes through it. A horizontal edge never matches, which
      // keeps the division below from being by zero.
      if ((p.y <= scan && scan < q.y) || (q.y <= scan && scan < p.y)) {
        crossings.push_back(p.x + (scan - p.y) * (q.x - p.x) / (q.y - p.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings taken in pairs give the even-odd rule: inside from the first to the second,
    // outside up to the third.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixels whose centre lies in [from, to).
      const double from = std::max(std::ceil(crossings[i] - 0.5), static_cast<double>(box.left));
      // Crossings at 2.5 and 5.5 give the pixels 2 to 4: a centre on the left crossing counts, one
      // on the right does not, so shapes that share an edge do not overlap. Clamping to the box
      // comes before the conversion to int, which a far-off crossing could overflow.
      const double to = std::min(std::ceil(crossings[i + 1] - 0.5), static_cast<double>(box.right));
      for (int x = static_cast<int>(from); x < to; ++x) MarkBrush(coverage, x, y, brush);
    }
  }
  return coverage;
}

Coverage FillEllipse(const PixelRect& clip, const PixelRect& box, BrushStyle brush) {
  Coverage coverage(Intersect(clip, box));
  if (brush == BrushStyle::Clear) return coverage;
  // Built from the whole box, not the clipped one, so that clipping cuts the ellipse without
  // reshaping it.
  const EllipseShape shape = ShapeOf(box);
  const PixelRect& area = coverage.Box();
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (shape.Inside(x, y)) MarkBrush(coverage, x, y, brush);
    }
  }
  return coverage;
}

Coverage StrokeEllipse(const PixelRect& clip, const PixelRect& box, const Stroke& stroke,
                       const Sweep* sweep) {
  const int width = std::max(stroke.width, 1);
  // Room for the pen's outer half, rounded up: width 4 reaches 1.5 pixels out and gets 2.
  const int grow = (width - 1) / 2 + 1;
  Coverage coverage(Intersect(clip, Grown(box, grow)));
  if (box.Empty()) return coverage;
  const EllipseShape shape = ShapeOf(box);
  // A wide pen covers the ring between two ellipses around the width-1 outline.
  const double outer = (width - 1) / 2.0, inner = (width + 1) / 2.0;
  // The two offsets add up to the pen's width: at width 3 the outer ellipse grows by 1 and the
  // inner shrinks by 2. For a box from 0 to 10, the middle rows then get pixels -1, 0 and 1 on the
  // left side.
  const EllipseShape outside{shape.cx, shape.cy, shape.ax + outer, shape.ay + outer};
  const EllipseShape inside{shape.cx, shape.cy, shape.ax - inner, shape.ay - inner};
  const double start = sweep ? shape.AngleOf(sweep->start.x, sweep->start.y) : 0;
  double span = sweep ? TurnFrom(start, shape.AngleOf(sweep->end.x, sweep->end.y)) : 0;
  if (span < 1e-9) span = 0;  // equal rays: the whole ellipse
  // Turns an angle into a distance in pixels for the dash pattern, on average over the outline: a
  // circle of radius 5 gives 5 per radian. On a flat ellipse the dashes therefore vary in length.
  const double dashesPerRadian = shape.Perimeter() / (2 * std::numbers::pi);
  const PixelRect& area = coverage.Box();
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const bool covered =
          width == 1 ? shape.OnEdge(x, y) : outside.Inside(x, y) && !inside.Inside(x, y);
      if (!covered) continue;
      const double turn = TurnFrom(start, shape.AngleOf(x, y));
      // A span of zero sets no limit, which covers both a call without a sweep and one with equal
      // rays.
      if (span > 0 && turn > span) continue;
      const Ink ink =
          width == 1 ? DashInk(stroke, static_cast<long long>(turn * dashesPerRadian)) : Ink::Pen;
      if (ink != Ink::None) coverage.Mark(x, y, ink);
    }
  }
  return coverage;
}

}  // namespace plat
