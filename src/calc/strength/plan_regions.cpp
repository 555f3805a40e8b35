/*
 * Turns the roof and floor rectangles and triangles of every plan into outline extents, quarter
 * lines, side region areas and shape factors. ComputePlanExtents must run first: it leaves grid
 * line indices and the size of a drawn largest rectangle, which ComputePlanRegions looks up and
 * converts to metres. The areas come from cutting each figure at the quarter lines, once for each
 * of two sets of excluded types. The shape factors are set storey by storey and then moved between
 * storeys, so they are final only after the plan's last storey.
 */
#include "calc/strength/plan_regions.h"

#include <algorithm>
#include <cmath>

#include "calc/strength/calc_support.h"
#include "model/result_tables.h"

namespace {

struct Size {
  double width, depth;
};
Size gLargestRect[kPlans][kFloors];  // the drawn 最大矩形 of a storey

// Types that take no part in the outline: balconies, attic storage, point loads, eaves (and, for
// triangles, the largest rectangle).
constexpr unsigned kNotOutlineRect = 0xE3CA4u;
// Bit n of a set stands for type n, so 0xE3CA4 holds types 2, 5, 7, 10 to 13 and 17 to 19. Type 6
// is left out of the rectangle set because ComputePlanExtents handles it in a branch of its own.
constexpr unsigned kNotOutlineTri = kNotOutlineRect | 1u << 6;
// Types left out of the region areas: attic storage, largest rectangle, point load, eaves; the
// floor-area set also leaves out voids and light balconies.
constexpr unsigned kNotRegionArea = 0x3CE0u;
constexpr unsigned kNotRegionFloorArea = kNotRegionArea | 0x6u;

// The range test keeps the shift defined; a type outside 0..31 is in no set, so its figure is
// counted.
bool TypeIn(int type, unsigned set) { return type >= 0 && type < 32 && (set >> type & 1u) != 0; }

// The quarter lines of one set: low Y, high Y, low X, high X.
struct QuarterLines {
  double lowY, highY, lowX, highX;
};

struct Point {
  double x, y;
};

// Area of the part of a polygon on the side of the line u = q where sign × (u − q) ≥ 0; u is the
// x or y coordinate.
double AreaBeyond(const Point* polygon, int n, bool alongX, double q, double sign) {
  // Cutting a triangle by one line leaves at most four corners, so eight places are enough for the
  // callers here; a polygon with more corners needs this size checked again.
  Point out[8];
  int m = 0;
  const auto u = [alongX](Point p) { return alongX ? p.x : p.y; };
  for (int i = 0; i < n; ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % n];
    const bool aIn = sign * (u(a) - q) >= 0, bIn = sign * (u(b) - q) >= 0;
    if (aIn) out[m++] = a;
    if (aIn != bIn) {
      // The ends lie on different sides of the line, so u(b) − u(a) cannot be zero. For the
      // triangle (0,0), (4,0), (0,4) cut at y = 1 with sign −1, the crossings are (3,1) and (0,1),
      // and the part kept has area 3.5.
      const double s = (q - u(a)) / (u(b) - u(a));
      out[m++] = {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
    }
  }
  double twice = 0;
  for (int i = 0; i < m; ++i)
    twice += out[i].x * out[(i + 1) % m].y - out[(i + 1) % m].x * out[i].y;
  // The sign of the sum depends on the direction in which the corners were drawn, so only its size
  // counts; with no corners left the area is 0.
  return std::fabs(twice) / 2;
}

// The part of a span lo..hi (metres) on the inner side of a quarter line, times the other span.
double RectPartBelow(double lo, double hi, double q, double across) {
  // Needs lo ≤ hi. A span 1..5 with q = 2 and across = 3 gives (2 − 1) × 3 = 3, and a span that
  // starts at or beyond q gives 0.
  if (hi <= q) return (hi - lo) * across;
  return lo < q && q < hi ? (q - lo) * across : 0.0;
}
double RectPartAbove(double lo, double hi, double q, double across) {
  if (lo >= q) return (hi - lo) * across;
  return lo < q && q < hi ? (hi - q) * across : 0.0;
}

// Adds to the four tables, so the caller must zero them first. Their order is fixed: low Y, high
// Y, low X, high X. A figure in a corner of the plan counts in both a Y region and an X region.
void AddRegionAreas(int p, int f, const QuarterLines& q, unsigned excluded,
                    StoreyValues* const (&regions)[4]) {
  for (int i = 0; i < CountOf(gRoofFloorRectCount[p][f], kMaxRoofFloorRects); ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][f][i];
    if (TypeIn(r.type, excluded)) continue;
    // The corners may be stored in either order; the two span functions rely on the lower one
    // coming first.
    const double x1 = GridXAt(std::min(r.x1, r.x2)), x2 = GridXAt(std::max(r.x1, r.x2));
    const double y1 = GridYAt(std::min(r.y1, r.y2)), y2 = GridYAt(std::max(r.y1, r.y2));
    (*regions[0])[p][f] += RectPartBelow(y1, y2, q.lowY, x2 - x1);
    (*regions[1])[p][f] += RectPartAbove(y1, y2, q.highY, x2 - x1);
    (*regions[2])[p][f] += RectPartBelow(x1, x2, q.lowX, y2 - y1);
    (*regions[3])[p][f] += RectPartAbove(x1, x2, q.highX, y2 - y1);
  }
  for (int i = 0; i < CountOf(gRoofFloorTriCount[p][f], kMaxRoofFloorTris); ++i) {
    const RoofFloorTriRecord& r = gRoofFloorTris[p][f][i];
    if (TypeIn(r.type, excluded)) continue;
    const Point t[3] = {{GridXAt(r.x1), GridYAt(r.y1)},
                        {GridXAt(r.x2), GridYAt(r.y2)},
                        {GridXAt(r.x3), GridYAt(r.y3)}};
    (*regions[0])[p][f] += AreaBeyond(t, 3, false, q.lowY, -1);
    (*regions[1])[p][f] += AreaBeyond(t, 3, false, q.highY, 1);
    (*regions[2])[p][f] += AreaBeyond(t, 3, true, q.lowX, -1);
    (*regions[3])[p][f] += AreaBeyond(t, 3, true, q.highX, 1);
  }
}

double ShapeFactorOf(double shortSide) {
  // The limits are strict: a short side of exactly 4.0 gives 1.0 here and 1.15 under the other
  // methods, and exactly 6.0 gives 1.0.
  if (gRequiredStrengthMethod == ReqSimpleStrengthTable) return shortSide < 4.0 ? 1.13 : 1.0;
  if (shortSide < 4.0) return 1.3;
  return shortSide < 6.0 ? 1.15 : 1.0;
}

// Moves the shape factors of a plan to the storeys they apply to under the table methods.
void DistributeShapeFactors(int p) {
  double(&factor)[kFloors] = gShapeFactor[p];
  const int top = TopFloorOf(p);
  if (gRequiredStrengthMethod == ReqSimpleStrengthTable) {
    factor[top] = 1.0;
  } else if (gRequiredStrengthMethod == ReqStrengthTable) {
    if (top == 0) {
      factor[0] = 1.0;
    } else if (top == 1) {
      // The upper storey's factor replaces the ground storey's own.
      factor[0] = factor[1];
      factor[1] = 1.0;
    } else {
      // Must be read before factor[2] is reset below. Factors 1.0, 1.15, 1.3 from the ground up
      // become 1.3, 1.3, 1.0; factors 1.0, 1.15, 1.0 become 1.15, 1.0, 1.0.
      const bool topAbove = factor[2] > 1.0;
      if (topAbove) {
        factor[1] = MaxDouble(factor[1], factor[2]);
        factor[0] = factor[1];
      }
      factor[2] = 1.0;
      if (factor[1] > 1.0) factor[0] = factor[1];
      if (!topAbove) factor[1] = 1.0;
    }
  }
}

}  // namespace

double MaxDouble(double a, double b) { return a > b ? a : b; }
double MinDouble(double a, double b) { return a < b ? a : b; }

void ComputePlanExtents() {
  for (int p = 0; p < kPlans; ++p) {
    for (int f = 0; f < kFloors; ++f) {
      // The limits start reversed so that the first corner sets them. A storey without outline
      // figures keeps the minimum at the last grid line and the maximum at 0.
      int minX = kLastGridLine, minY = kLastGridLine, maxX = 0, maxY = 0;
      const auto widen = [&](int x, int y) {
        minX = MinInt(minX, ClampGridIndex(x)), maxX = MaxInt(maxX, ClampGridIndex(x));
        minY = MinInt(minY, ClampGridIndex(y)), maxY = MaxInt(maxY, ClampGridIndex(y));
      };
      // Cleared on each run, so a size left in gLargestRect by a deleted rectangle is not used.
      gStoreyLoad46[p][f] = 0;
      for (int i = 0; i < CountOf(gRoofFloorRectCount[p][f], kMaxRoofFloorRects); ++i) {
        const RoofFloorRectRecord& r = gRoofFloorRects[p][f][i];
        if (TypeIn(r.type, kNotOutlineRect)) continue;
        // The largest rectangle does not widen the outline; if several are drawn, the last one in
        // the list counts.
        if (r.type == 6) {
          gLargestRect[p][f] = {
              MaxDouble(GridXAt(r.x1), GridXAt(r.x2)) - MinDouble(GridXAt(r.x1), GridXAt(r.x2)),
              MaxDouble(GridYAt(r.y1), GridYAt(r.y2)) - MinDouble(GridYAt(r.y1), GridYAt(r.y2))};
          gStoreyLoad46[p][f] = 1;
        } else {
          widen(r.x1, r.y1);
          widen(r.x2, r.y2);
        }
      }
      for (int i = 0; i < CountOf(gRoofFloorTriCount[p][f], kMaxRoofFloorTris); ++i) {
        const RoofFloorTriRecord& r = gRoofFloorTris[p][f][i];
        if (TypeIn(r.type, kNotOutlineTri)) continue;
        widen(r.x1, r.y1);
        widen(r.x2, r.y2);
        widen(r.x3, r.y3);
      }
      gStoreyLoad02[p][f] = minX, gStoreyLoad02b[p][f] = minY;
      gStoreyLoad02c[p][f] = maxX, gStoreyLoad02d[p][f] = maxY;
    }
  }
}

void ComputePlanRegions() {
  for (int p = 0; p < kPlans; ++p) {
    for (int f = 0; f <= TopFloorOf(p); ++f) {
      gShapeFactor[p][f] = 1.0;
      const double minX = gGridX[gStoreyLoad02[p][f]], maxX = gGridX[gStoreyLoad02c[p][f]];
      const double minY = gGridY[gStoreyLoad02b[p][f]], maxY = gGridY[gStoreyLoad02d[p][f]];
      const double w = maxX - minX, d = maxY - minY;
      // An outline from 0 to 8 m deep has its quarter lines at 2 m and 6 m.
      const QuarterLines q = {minY + d / 4, maxY - d / 4, minX + w / 4, maxX - w / 4};
      gStoreyLoad70[p][f] = gStoreyLoad78[p][f] = minY;
      gStoreyLoad71[p][f] = gStoreyLoad78b[p][f] = q.lowY;
      gStoreyLoad72[p][f] = gStoreyLoad78c[p][f] = q.highY;
      gStoreyLoad73[p][f] = gStoreyLoad78d[p][f] = maxY;
      gStoreyLoad74[p][f] = gStoreyLoad78e[p][f] = minX;
      gStoreyLoad75[p][f] = gStoreyLoad78f[p][f] = q.lowX;
      gStoreyLoad76[p][f] = gStoreyLoad78g[p][f] = q.highX;
      gStoreyLoad77[p][f] = gStoreyLoad78h[p][f] = maxX;
      // A drawn largest rectangle decides only the short side, and through it the shape factor;
      // the quarter lines still follow the outline.
      gShortSideLength[p][f] = gStoreyLoad46[p][f] == 1
                                   ? std::min(gLargestRect[p][f].width, gLargestRect[p][f].depth)
                                   : std::min(w, d);
      StoreyValues* const areas[4] = {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55,
                                      &gStoreyLoad56};
      StoreyValues* const floorAreas[4] = {&gFloorAreas04, &gFloorAreas05, &gFloorAreas06,
                                           &gFloorAreas07};
      for (int k = 0; k < 4; ++k) (*areas[k])[p][f] = (*floorAreas[k])[p][f] = 0;
      AddRegionAreas(p, f, q, kNotRegionArea, areas);
      AddRegionAreas(p, f, q, kNotRegionFloorArea, floorAreas);
      gShapeFactor[p][f] = ShapeFactorOf(gShortSideLength[p][f]);
    }
    // Has to wait until all storeys of the plan have their own factor, since it copies factors
    // from upper storeys to lower ones.
    DistributeShapeFactors(p);
  }
}
