#include "elements/corner_columns.h"

#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr int kUnderUpperFloor = 16;

using NodeCodes = int[kResultLines][kResultLines];

// The roof and floor types that stand for the floor of the storey above (床 in its four weight
// classes).
bool CoversUpperFloor(int type) { return type == 0 || type == 14 || type == 15 || type == 16; }

bool IsColumnCode(int code) { return code != 0 && code != kUnderUpperFloor; }

double Side(double ax, double ay, double bx, double by, double cx, double cy) {
  return (ax - bx) * (cy - ay) + (ay - by) * (ax - cx);
}

// Whether node q lies inside the triangle or on its border, each edge with a small tolerance.
bool InsideTriangle(const double (&px)[3], const double (&py)[3], double qx, double qy) {
  constexpr double kTolerance = -0.00001;
  for (int e = 0; e < 3; ++e) {
    const int a = e, b = (e + 1) % 3, c = (e + 2) % 3;
    const double opposite = Side(px[a], py[a], px[b], py[b], px[c], py[c]);
    if (opposite * Side(px[a], py[a], px[b], py[b], qx, qy) < kTolerance) return false;
  }
  return true;
}

void MarkFloorRectangles(NodeCodes& codes, int plan, int floor) {
  const int count = MinInt(gRoofFloorRectCount[plan][floor], kMaxRoofFloorRects);
  for (int i = 0; i < count; ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[plan][floor][i];
    if (!CoversUpperFloor(r.type)) continue;
    const int x1 = ClampGridIndex(r.x1), x2 = ClampGridIndex(r.x2);
    const int y1 = ClampGridIndex(r.y1), y2 = ClampGridIndex(r.y2);
    for (int x = MinInt(x1, x2); x <= MaxInt(x1, x2); ++x)
      for (int y = MinInt(y1, y2); y <= MaxInt(y1, y2); ++y) codes[x][y] |= kUnderUpperFloor;
  }
}

void MarkFloorTriangles(NodeCodes& codes, int plan, int floor) {
  const int count = MinInt(gRoofFloorTriCount[plan][floor], kMaxRoofFloorTris);
  for (int i = 0; i < count; ++i) {
    const RoofFloorTriRecord& t = gRoofFloorTris[plan][floor][i];
    if (!CoversUpperFloor(t.type)) continue;
    const int xs[3] = {ClampGridIndex(t.x1), ClampGridIndex(t.x2), ClampGridIndex(t.x3)};
    const int ys[3] = {ClampGridIndex(t.y1), ClampGridIndex(t.y2), ClampGridIndex(t.y3)};
    const double px[3] = {gGridX[xs[0]], gGridX[xs[1]], gGridX[xs[2]]};
    const double py[3] = {gGridY[ys[0]], gGridY[ys[1]], gGridY[ys[2]]};
    const int minX = MinInt(xs[0], MinInt(xs[1], xs[2])), maxX = MaxInt(xs[0], MaxInt(xs[1], xs[2]));
    const int minY = MinInt(ys[0], MinInt(ys[1], ys[2])), maxY = MaxInt(ys[0], MaxInt(ys[1], ys[2]));
    for (int x = minX; x <= maxX; ++x)
      for (int y = minY; y <= maxY; ++y)
        if (InsideTriangle(px, py, gGridX[x], gGridY[y])) codes[x][y] |= kUnderUpperFloor;
  }
}

// The nodes a floor's elements can write: its columns, its roof/floor areas and its wall ends.
struct NodeBox {
  int minX = kGridLines, maxX = -1, minY = kGridLines, maxY = -1;
  void Add(int x, int y) {
    x = ClampGridIndex(x), y = ClampGridIndex(y);
    minX = MinInt(minX, x), maxX = MaxInt(maxX, x), minY = MinInt(minY, y), maxY = MaxInt(maxY, y);
  }
  void Add(const NodeBox& b) { Add(b.minX, b.minY), Add(b.maxX, b.maxY); }
  bool Empty() const { return maxX < 0; }
};

NodeBox ElementNodes(int plan, int floor) {
  NodeBox box;
  for (int i = 0; i < MinInt(gColumnCount[plan][floor], kMaxColumns); ++i)
    box.Add(gColumns[plan][floor][i].x, gColumns[plan][floor][i].y);
  for (int i = 0; i < MinInt(gRoofFloorRectCount[plan][floor], kMaxRoofFloorRects); ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[plan][floor][i];
    box.Add(r.x1, r.y1), box.Add(r.x2, r.y2);
  }
  for (int i = 0; i < MinInt(gRoofFloorTriCount[plan][floor], kMaxRoofFloorTris); ++i) {
    const RoofFloorTriRecord& t = gRoofFloorTris[plan][floor][i];
    box.Add(t.x1, t.y1), box.Add(t.x2, t.y2), box.Add(t.x3, t.y3);
  }
  for (int i = 0; i < MinInt(gWallCount[plan][floor], kMaxWalls); ++i) {
    const WallRecord& w = gWalls[plan][floor][i];
    box.Add(w.x1, w.y1), box.Add(w.x2, w.y2);
  }
  return box;
}

// The nodes written by the last run of each plan and floor: only they can hold values, so a run
// clears them and its own nodes instead of the whole grid (the full grid is megabytes a repaint).
NodeBox gWrittenNodes[kPlans][kFloors];

void ClearNodes(int plan, int floor, const NodeBox& box) {
  if (box.Empty()) return;
  for (int x = box.minX; x <= box.maxX; ++x)
    for (int y = box.minY; y <= box.maxY; ++y) {
      gGridNodeCodes[plan][floor][x][y] = 0;
      gNodeJointDemand[plan][floor][x][y] = {};
    }
}

void BuildNodeCodes(int plan, int floor) {
  NodeCodes& codes = gGridNodeCodes[plan][floor];
  const NodeBox now = ElementNodes(plan, floor);
  NodeBox clear = gWrittenNodes[plan][floor];
  if (!now.Empty()) clear.Add(now);
  ClearNodes(plan, floor, clear);
  gWrittenNodes[plan][floor] = now;
  const int count = MinInt(gColumnCount[plan][floor], kMaxColumns);
  for (int i = 0; i < count; ++i) {
    const ColumnRecord& c = gColumns[plan][floor][i];
    codes[ClampGridIndex(c.x)][ClampGridIndex(c.y)] = c.kind + 4 * c.hardware;
  }
  MarkFloorRectangles(codes, plan, floor);
  MarkFloorTriangles(codes, plan, floor);
}

// Whether a closed rectangle of nodes holds no column other than the one at (cx, cy).
bool QuadrantEmpty(const NodeCodes& codes, int x1, int x2, int y1, int y2, int cx, int cy) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y)
      if ((x != cx || y != cy) && IsColumnCode(codes[x][y])) return false;
  return true;
}

// A column is a corner column when one of the four quadrants it spans with the storey's extents
// is empty of other columns.
void MarkCornerColumns(int plan, int floor) {
  NodeCodes& codes = gGridNodeCodes[plan][floor];
  const int minX = ClampGridIndex(gPlanExtents[kExtentMinX][plan][floor]);
  const int maxX = ClampGridIndex(gPlanExtents[kExtentMaxX][plan][floor]);
  const int minY = ClampGridIndex(gPlanExtents[kExtentMinY][plan][floor]);
  const int maxY = ClampGridIndex(gPlanExtents[kExtentMaxY][plan][floor]);
  for (int x = minX; x <= maxX; ++x)
    for (int y = minY; y <= maxY; ++y) {
      if (!IsColumnCode(codes[x][y])) continue;
      if (QuadrantEmpty(codes, minX, x, minY, y, x, y) ||
          QuadrantEmpty(codes, x, maxX, minY, y, x, y) ||
          QuadrantEmpty(codes, minX, x, y, maxY, x, y) ||
          QuadrantEmpty(codes, x, maxX, y, maxY, x, y))
        codes[x][y] = -codes[x][y];
    }
  const int count = MinInt(gColumnCount[plan][floor], kMaxColumns);
  for (int i = 0; i < count; ++i) {
    const ColumnRecord& c = gColumns[plan][floor][i];
    int& code = codes[ClampGridIndex(c.x)][ClampGridIndex(c.y)];
    if ((c.cornerMode == CornerForced && code > 0) || (c.cornerMode == CornerGeneral && code < 0))
      code = -code;
  }
}

int TopFloorOf(int plan) { return MinInt(MaxInt(gTopFloor[plan], 0), kFloors - 1); }

}  // namespace

void DetermineCornerColumns() {
  const int plan = gCurrentPlan;
  if (plan < 0 || plan >= kPlans) return;
  for (int floor = 0; floor <= TopFloorOf(plan); ++floor) BuildNodeCodes(plan, floor);
  for (int floor = 0; floor <= TopFloorOf(plan); ++floor) MarkCornerColumns(plan, floor);
}
