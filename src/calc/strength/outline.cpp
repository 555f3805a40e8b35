/*
 * Turns the walls and roof/floor areas of the current plan into ordered wall lines, storey
 * outlines, outer wall strips and runs of collinear walls. PrepareWallLines fills the line table
 * and its two end indexes, which the run walks search, so it must come first and again whenever
 * the plan or its walls change. BuildStoreyOutline merges area and wall edges in a shared scratch
 * list, saves them as markers and gives each wall its type code. ApplyOpeningRun then reads those
 * codes, and the strength flags of neighbouring walls, to classify a wall with an opening and to
 * limit or cancel its length.
 */
#include "calc/strength/outline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/strength/calc_support.h"
#include "model/result_tables.h"

namespace {

// Stands in for the infinite slope of a vertical wall. Two vertical walls then have the ratio 1 in
// SlopesMatch and need no case of their own.
constexpr double kVerticalSlope = 999999;

// Holds one plan at a time, without a plan index: preparing another plan overwrites these lines.
WallLine gLines[kFloors][kMaxWalls];
int gLineCount[kFloors];

// The walls of a storey by the grid node of an ordered end, then by wall index: the walls that
// can continue a run at a node are found without a scan of all walls.
struct EndIndex {
  long long key[kMaxWalls];
  int wall[kMaxWalls];
};
EndIndex gByFirst[kFloors], gBySecond[kFloors];

// Keys are unique while y stays below 1000: node (12, 34) becomes 12034.
long long NodeKey(int x, int y) { return static_cast<long long>(x) * 1000 + y; }

void BuildEndIndex(EndIndex& index, int floor, bool first) {
  const int n = gLineCount[floor];
  int order[kMaxWalls];
  for (int i = 0; i < n; ++i) order[i] = i;
  const auto keyOf = [&](int i) {
    const WallLine& l = gLines[floor][i];
    return first ? NodeKey(l.x1, l.y1) : NodeKey(l.x2, l.y2);
  };
  // The stable sort keeps walls with the same node in wall order. WallsAt relies on this, and so
  // does NextInRun, which takes the first match.
  std::stable_sort(order, order + n, [&](int a, int b) { return keyOf(a) < keyOf(b); });
  for (int i = 0; i < n; ++i) {
    index.key[i] = keyOf(order[i]);
    index.wall[i] = order[i];
  }
}

// The walls whose ordered first (or second) end is node (x, y), in wall order.
struct WallRange {
  const int* begin;
  const int* end;
};
WallRange WallsAt(const EndIndex& index, int floor, int x, int y) {
  const long long* keys = index.key;
  const int n = gLineCount[floor];
  const long long key = NodeKey(ClampGridIndex(x), ClampGridIndex(y));
  // The two binary searches bracket the equal keys. A node without walls gives an empty range,
  // begin equal to end. The pointers refer into the index and go stale when it is rebuilt.
  const long long* lo = std::lower_bound(keys, keys + n, key);
  const long long* hi = std::upper_bound(lo, keys + n, key);
  return {index.wall + (lo - keys), index.wall + (hi - keys)};
}

// The walls that continue a wall with ends (x1, y1)-(x2, y2) at a side: at side 1 those whose
// second end is its first, at side 2 those whose first end is its second.
WallRange Continuations(int floor, int side, int x1, int y1, int x2, int y2) {
  return side == 1 ? WallsAt(gBySecond[floor], floor, x1, y1)
                   : WallsAt(gByFirst[floor], floor, x2, y2);
}

// Codes come from BuildStoreyOutline: the low three bits tell the opening and 8 is added for a
// wall off the outline, so 7 and 15 are the same opening, as are 0 and 8.
bool IsFullOpening(int code) { return code == 7 || code == 15; }
bool HasOpening(int code) { return code != 0 && code != 8; }

WallResult& ResultOf(int floor, int wall) { return gWallResults[CurrentPlan()][floor][wall]; }

// Marks of the walls a walk has passed, so that no walk comes back to a wall (walls of no length
// would otherwise send it round for ever).
int gVisitStamp[kMaxWalls];
int gWalkNumber;
// A fresh number makes all earlier stamps stale without clearing the array. Zero is not handed
// out, because it is the stamp of walls no walk has passed.
int StartWalk() {
  if (++gWalkNumber == 0) {
    std::fill(std::begin(gVisitStamp), std::end(gVisitStamp), 0);
    gWalkNumber = 1;
  }
  return gWalkNumber;
}

// The first wall (in wall order) other than those passed that continues the run at a side, is
// collinear with the slope and passes `accept`; -1 for none.
template <typename Accept>
int NextInRun(int floor, int side, const WallLine& from, double slope, int walk, Accept accept) {
  const WallRange range = Continuations(floor, side, from.x1, from.y1, from.x2, from.y2);
  for (const int* k = range.begin; k != range.end; ++k) {
    if (gVisitStamp[*k] == walk) continue;
    if (!SlopesMatch(slope, gLines[floor][*k].slope) || !accept(*k)) continue;
    return *k;
  }
  return -1;
}

// Plans whose outline edges may hold values since they were last cleared.
bool gMarkersWritten[kPlans] = {true, true, true};

int NodeCode(int floor, int x, int y) {
  return gGridNodeCodes[CurrentPlan()][floor][ClampGridIndex(x)][ClampGridIndex(y)];
}

// --- outline edges ---

struct Edge {
  int x1, y1, x2, y2;
  bool live;
};
// Scratch list for one storey. BuildStoreyOutline empties it at the start and still reads the
// merged edges from it when it sets the type codes.
Edge gEdges[kMaxMarkers];
int gEdgeCount;

// Edges hold grid indices within the grid, whatever a record read from a file gave.
void AddEdge(int x1, int y1, int x2, int y2) {
  // Once the list is full, further edges are dropped silently.
  if (gEdgeCount >= kMaxMarkers) return;
  gEdges[gEdgeCount++] = {ClampGridIndex(x1), ClampGridIndex(y1), ClampGridIndex(x2),
                          ClampGridIndex(y2), true};
}

// Types whose areas make no outline: balconies, attic storage, largest rectangle, point loads,
// eaves.
constexpr unsigned kNoOutlineTypes = 0xE3CE4u;
// Bit n of the mask stands for type n: type 2 is set and makes no outline, type 0 is clear and
// makes one. The range test keeps the shift defined, and types outside 0 to 31 do make an outline.
bool MakesOutline(int type, int outsideWalls) {
  return outsideWalls != 1 && !(type >= 0 && type < 32 && (kNoOutlineTypes >> type & 1u));
}

// The cross product of a-b and a-p: zero when p is on the line, otherwise its sign tells the side.
// For (0,0), (2,0), (0,3) it is 6, twice the triangle's area of 3.
double DoubledArea(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool InsideRect(const RoofFloorRectRecord& r, int x, int y) {
  // The product is zero or negative exactly when x lies between the corners, in whichever order
  // they are stored: x = 3 with corners 5 and 1 gives -2 * 2 = -4. Points on the border count as
  // inside.
  return static_cast<long long>(x - r.x1) * (x - r.x2) <= 0 &&
         static_cast<long long>(y - r.y1) * (y - r.y2) <= 0;
}

bool InsideTri(const RoofFloorTriRecord& t, int x, int y) {
  const double px = GridXAt(x), py = GridYAt(y);
  const double cx[3] = {GridXAt(t.x1), GridXAt(t.x2), GridXAt(t.x3)};
  const double cy[3] = {GridYAt(t.y1), GridYAt(t.y2), GridYAt(t.y3)};
  // A point is inside when it is on the same side of all three edges. Testing both signs accepts
  // corners listed in either turning direction, and values rounded to 0 let points on an edge
  // pass.
  bool allNonNeg = true, allNonPos = true;
  for (int i = 0; i < 3; ++i) {
    double a = DoubledArea(cx[i], cy[i], cx[(i + 1) % 3], cy[(i + 1) % 3], px, py);
    if (std::fabs(a) <= 1e-6) a = 0;
    allNonNeg = allNonNeg && a >= 0;
    allNonPos = allNonPos && a <= 0;
  }
  return allNonNeg || allNonPos;
}

// Area types are not tested here, unlike in MakesOutline: a wall within a balcony counts as inside
// although the balcony adds no edges.
bool InsideAnyArea(int p, int f, int x, int y) {
  for (int i = 0; i < CountOf(gRoofFloorRectCount[p][f], kMaxRoofFloorRects); ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][f][i];
    if (r.outsideWalls != 1 && InsideRect(r, x, y)) return true;
  }
  for (int i = 0; i < CountOf(gRoofFloorTriCount[p][f], kMaxRoofFloorTris); ++i) {
    const RoofFloorTriRecord& t = gRoofFloorTris[p][f][i];
    if (t.outsideWalls != 1 && InsideTri(t, x, y)) return true;
  }
  return false;
}

bool Within(int v, int a, int b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Whether a segment lies on an edge.
bool OnEdge(const Edge& e, int x1, int y1, int x2, int y2) {
  const bool wallVertical = x1 == x2, edgeVertical = e.x1 == e.x2;
  const bool wallHorizontal = y1 == y2, edgeHorizontal = e.y1 == e.y2;
  const bool yInside = Within(y1, e.y1, e.y2) && Within(y2, e.y1, e.y2);
  if (wallVertical && edgeVertical) return x1 == e.x1 && yInside;
  if (wallHorizontal && edgeHorizontal)
    return y1 == e.y1 && Within(x1, e.x1, e.x2) && Within(x2, e.x1, e.x2);
  const double ax = GridXAt(x1), ay = GridYAt(y1), bx = GridXAt(x2), by = GridYAt(y2);
  // Both edge ends must lie on the line through the segment. On a slanted line y fixes x, so
  // checking the y range is enough to keep the segment within the edge.
  return std::fabs(DoubledArea(ax, ay, bx, by, GridXAt(e.x1), GridYAt(e.y1))) < 1e-7 &&
         std::fabs(DoubledArea(ax, ay, bx, by, GridXAt(e.x2), GridYAt(e.y2))) < 1e-7 && yInside;
}

bool OnAnyEdge(int x1, int y1, int x2, int y2) {
  // The edges were clamped when added, so the segment must be clamped the same way or equal nodes
  // could fail to compare equal.
  x1 = ClampGridIndex(x1), y1 = ClampGridIndex(y1);
  x2 = ClampGridIndex(x2), y2 = ClampGridIndex(y2);
  for (int i = 0; i < gEdgeCount; ++i) {
    if (gEdges[i].live && OnEdge(gEdges[i], x1, y1, x2, y2)) return true;
  }
  return false;
}

// Two edges on one vertical (or horizontal) line: shared parts cancel, touching parts join.
// `along` picks the coordinate along the line.
void MergeOnLine(Edge& a, Edge& b, bool vertical) {
  int s[4] = {vertical ? a.y1 : a.x1, vertical ? a.y2 : a.x2, vertical ? b.y1 : b.x1,
              vertical ? b.y2 : b.x2};
  // With the four ends sorted, the middle stretch is either shared or a gap, and both are left
  // out: 0-6 and 4-8 become 0-4 and 6-8. A border shared by two areas is thus removed from the
  // outline.
  std::sort(s, s + 4);
  const auto set = [vertical](Edge& e, int from, int to) {
    if (vertical)
      e.y1 = from, e.y2 = to;
    else
      e.x1 = from, e.x2 = to;
    // An edge reduced to no length dies here: 0-8 and 0-3 leave 0-0, which is dropped, and 3-8.
    e.live = from != to;
  };
  // Equal middle ends mean that the edges only touch: 0-4 and 4-8 join into 0-8, held in a.
  if (s[1] == s[2]) {
    set(a, s[0], s[3]);
    b.live = false;
    return;
  }
  set(a, s[0], s[1]);
  set(b, s[2], s[3]);
}

// Two collinear edges of a slanted line: their four ends by Y index give the two new edges.
void MergeSlanted(Edge& a, Edge& b) {
  struct Node {
    int x, y;
  } n[4] = {{a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2}};
  // Cuts out the shared middle as MergeOnLine does, but both edges stay live, so two that merely
  // touch remain two edges.
  std::stable_sort(n, n + 4, [](Node p, Node q) { return p.y < q.y; });
  a.x1 = n[0].x, a.y1 = n[0].y, a.x2 = n[1].x, a.y2 = n[1].y;
  b.x1 = n[2].x, b.y1 = n[2].y, b.x2 = n[3].x, b.y2 = n[3].y;
}

void MergePair(Edge& a, Edge& b) {
  // The direction of an edge does not matter: triangle sides follow the corner order, so
  // neighbouring areas may list a common side in opposite directions.
  const bool same = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
  const bool reversed = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
  if (same || reversed) {
    a.live = b.live = false;
  } else if (a.x1 == a.x2 && b.x1 == b.x2) {
    if (a.x1 == b.x1) MergeOnLine(a, b, true);
  } else if (a.y1 == a.y2 && b.y1 == b.y2) {
    if (a.y1 == b.y1) MergeOnLine(a, b, false);
  } else if (a.x1 != a.x2 && a.y1 != a.y2) {
    const double ax = GridXAt(a.x1), ay = GridYAt(a.y1), bx = GridXAt(a.x2), by = GridYAt(a.y2);
    if (std::fabs(DoubledArea(ax, ay, bx, by, GridXAt(b.x1), GridYAt(b.y1))) < 1e-7 &&
        std::fabs(DoubledArea(ax, ay, bx, by, GridXAt(b.x2), GridYAt(b.y2))) < 1e-7)
      MergeSlanted(a, b);
  }
}

void MergeEdges() {
  for (int i = 0; i < gEdgeCount; ++i) {
    for (int j = 0; j < gEdgeCount; ++j) {
      // MergePair rewrites edges in place and may end either one, so liveness is tested again for
      // each pair.
      if (i == j || !gEdges[i].live || !gEdges[j].live) continue;
      MergePair(gEdges[i], gEdges[j]);
    }
  }
  int kept = 0;
  for (int i = 0; i < gEdgeCount; ++i) {
    // Compacts in place: `kept` does not run ahead of i, so no unread edge is overwritten.
    if (gEdges[i].live) gEdges[kept++] = gEdges[i];
  }
  gEdgeCount = kept;
}

void AddAreaEdges(int p, int f) {
  for (int i = 0; i < CountOf(gRoofFloorRectCount[p][f], kMaxRoofFloorRects); ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][f][i];
    if (!MakesOutline(r.type, r.outsideWalls)) continue;
    AddEdge(r.x1, r.y1, r.x2, r.y1);
    AddEdge(r.x1, r.y2, r.x2, r.y2);
    AddEdge(r.x1, r.y1, r.x1, r.y2);
    AddEdge(r.x2, r.y1, r.x2, r.y2);
  }
  for (int i = 0; i < CountOf(gRoofFloorTriCount[p][f], kMaxRoofFloorTris); ++i) {
    const RoofFloorTriRecord& t = gRoofFloorTris[p][f][i];
    if (!MakesOutline(t.type, t.outsideWalls)) continue;
    AddEdge(t.x1, t.y1, t.x2, t.y2);
    AddEdge(t.x2, t.y2, t.x3, t.y3);
    AddEdge(t.x3, t.y3, t.x1, t.y1);
  }
}

}  // namespace

bool SlopesMatch(double carried, double candidate) {
  // A level candidate would mean dividing by zero, so it matches just a level wall. Otherwise
  // slopes may differ by about 1 percent: 1.0 and 1.005 match, while slopes of opposite sign give
  // a negative ratio and do not.
  if (candidate == 0) return carried == 0;
  const double ratio = carried / candidate;
  return ratio >= 0.99 && ratio <= 1.01;
}

const WallLine& WallLineOf(int storey, int wall) { return gLines[storey][wall]; }

void PrepareWallLines() {
  const int p = CurrentPlan();
  for (int f = 0; f <= TopFloorOf(p); ++f) {
    gLineCount[f] = CountOf(gWallCount[p][f], kMaxWalls);
    for (int i = 0; i < gLineCount[f]; ++i) {
      const WallRecord& w = gWalls[p][f][i];
      int x1 = ClampGridIndex(w.x1), y1 = ClampGridIndex(w.y1);
      int x2 = ClampGridIndex(w.x2), y2 = ClampGridIndex(w.y2);
      // Puts the end with the lower x index first, or the lower y index when x is equal. Run walks
      // depend on this: side 1 leads from first ends and side 2 from second ends, whatever way the
      // wall was drawn.
      if (x1 > x2 || (x1 == x2 && y1 > y2)) std::swap(x1, x2), std::swap(y1, y2);
      const double dx = gGridX[x2] - gGridX[x1], dy = gGridY[y2] - gGridY[y1];
      gLines[f][i] = {
          x1, y1, x2, y2, dx == 0 ? kVerticalSlope : dy / dx, std::sqrt(dx * dx + dy * dy)};
    }
    BuildEndIndex(gByFirst[f], f, true);
    BuildEndIndex(gBySecond[f], f, false);
  }
}

// A negative storey is the command to clear: it empties the written plans and resets all counters.
// The counters have no plan index though the edges do, so without a clearing a second plan's edges
// start after the first plan's count.
void AddAreaOutlineEdge(int storey, int x1, int y1, int x2, int y2) {
  if (storey < 0) {
    // Only the plans that were current since the last clearing can hold edges.
    for (int p = 0; p < kPlans; ++p) {
      if (gMarkersWritten[p]) std::memset(gMarkers[p], 0, sizeof gMarkers[p]);
      gMarkersWritten[p] = false;
    }
    std::fill(std::begin(gMarkerCount), std::end(gMarkerCount), 0);
    return;
  }
  if (storey >= kFloors || gMarkerCount[storey] >= kMaxMarkers) return;
  gMarkersWritten[CurrentPlan()] = true;
  gMarkers[CurrentPlan()][storey][gMarkerCount[storey]++] = {x1, y1, x2, y2};
}

// Returns 1 at the first through column met at the outer end of the run, testing the given wall's
// own end first, and 0 when no wall continues it. Each step stamps a new wall, so the loop ends.
// The slope is carried from wall to wall, so each is compared with the one before it.
int WalkCollinearWalls(int storey, int skipWall, int side, int x1, int y1, int x2, int y2,
                       double slope) {
  const int walk = StartWalk();
  if (skipWall >= 0 && skipWall < kMaxWalls) gVisitStamp[skipWall] = walk;
  WallLine at = {x1, y1, x2, y2, slope, 0};
  for (;;) {
    const int code = side == 1 ? NodeCode(storey, at.x1, at.y1) : NodeCode(storey, at.x2, at.y2);
    if (std::abs(code) % 4 > 1) return 1;
    const int k = NextInRun(storey, side, at, at.slope, walk, [](int) { return true; });
    if (k < 0) return 0;
    gVisitStamp[k] = walk;
    at = gLines[storey][k];
  }
}

// Adds to `*sum` without resetting it, and what was added stays even when the result is 0. The run
// returns 1 at a solid wall with a strength element, whose length is not added, and 0 when nothing
// continues it; walls with code 7 or 15 are not followed. `code` is the type code `wall` had at
// the start.
int SumCollinearWallLength(int storey, int skipWall, double* sum, int side, int x1, int y1, int x2,
                           int y2, double slope, int code, int wall) {
  const int walk = StartWalk();
  if (skipWall >= 0 && skipWall < kMaxWalls) gVisitStamp[skipWall] = walk;
  WallLine at = {x1, y1, x2, y2, slope, 0};
  for (;;) {
    const int k = NextInRun(storey, side, at, at.slope, walk, [storey](int k) {
      return !IsFullOpening(ResultOf(storey, k).wallTypeCode);
    });
    if (k < 0) return 0;
    gVisitStamp[k] = walk;
    const WallResult& next = ResultOf(storey, k);
    if (HasOpening(next.wallTypeCode)) {
      if ((code & 7) < (next.wallTypeCode & 7))
        ResultOf(storey, wall).wallTypeCode = (code & ~7) | (next.wallTypeCode & 7);
      *sum += gLines[storey][k].length;
    } else if (next.hasStrengthElement == 1) {
      // A solid wall without a strength element does not close the run. It is passed in either
      // case, and the rule merely decides whether its length counts.
      return 1;
    } else if (gSolidWallNoStrengthRule == 0) {
      *sum += gLines[storey][k].length;
    }
    at = gLines[storey][k];
  }
}

void BuildStoreyOutline(int storey) {
  const int p = CurrentPlan(), f = storey;
  gEdgeCount = 0;
  AddAreaEdges(p, f);
  const int walls = CountOf(gWallCount[p][f], kMaxWalls);
  for (int i = 0; i < walls; ++i) {
    const WallRecord& w = gWalls[p][f][i];
    // Edges added for earlier walls take part in this test. Otherwise two walls on the same
    // stretch would both be added and would cancel each other in MergeEdges.
    const bool covered = (InsideAnyArea(p, f, w.x1, w.y1) && InsideAnyArea(p, f, w.x2, w.y2)) ||
                         OnAnyEdge(w.x1, w.y1, w.x2, w.y2);
    if (!covered) AddEdge(w.x1, w.y1, w.x2, w.y2);
  }
  // Must come before the type codes are set: only after merging do the edges describe the outline,
  // without borders shared between areas.
  MergeEdges();
  for (int i = 0; i < gEdgeCount; ++i)
    AddAreaOutlineEdge(f, gEdges[i].x1, gEdges[i].y1, gEdges[i].x2, gEdges[i].y2);
  for (int i = 0; i < walls; ++i) {
    const WallRecord& w = gWalls[p][f][i];
    const int opening = TableIndex(w.opening, 4);
    // Openings 0, 1, 2 and 3 give 0, 1, 4 and 7, with 8 added off the outline: opening 2 gives 4
    // on it and 12 inside. The gaps leave room for the length steps that ApplyOpeningRun adds.
    gWallResults[p][f][i].wallTypeCode =
        std::max(0, (opening - 1) * 3 + 1) + (OnAnyEdge(w.x1, w.y1, w.x2, w.y2) ? 0 : 8);
  }
}

void BuildOuterWallStrips(int storey) {
  const int p = CurrentPlan(), f = storey;
  int(&lowY)[kWallBandStrips] = gWallBandValues[0][p][f];
  int(&highY)[kWallBandStrips] = gWallBandValues[1][p][f];
  int(&lowX)[kWallBandStrips] = gWallBandValues[2][p][f];
  int(&highX)[kWallBandStrips] = gWallBandValues[3][p][f];
  int(&lowYKind)[kWallBandStrips] = gWallBandValues[8][p][f];
  int(&highYKind)[kWallBandStrips] = gWallBandValues[9][p][f];
  int(&lowXKind)[kWallBandStrips] = gWallBandValues[10][p][f];
  int(&highXKind)[kWallBandStrips] = gWallBandValues[11][p][f];
  // The low sides start at the top of the range and the high sides at 0, so the first wall
  // crossing a strip replaces both. Kind -1 marks a strip that no wall crosses.
  std::fill(std::begin(lowY), std::end(lowY), kWallBandStrips);
  std::fill(std::begin(lowX), std::end(lowX), kWallBandStrips);
  std::fill(std::begin(highY), std::end(highY), 0);
  std::fill(std::begin(highX), std::end(highX), 0);
  for (int k = 8; k < 12; ++k)
    std::fill(std::begin(gWallBandValues[k][p][f]), std::end(gWallBandValues[k][p][f]), -1);
  for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) {
    const WallRecord& w = gWalls[p][f][i];
    const int xa = ClampGridIndex(std::min(w.x1, w.x2)), xb = ClampGridIndex(std::max(w.x1, w.x2));
    const int ya = ClampGridIndex(std::min(w.y1, w.y2)), yb = ClampGridIndex(std::max(w.y1, w.y2));
    // Strip s lies between grid lines s and s + 1: a wall from 2 to 5 covers strips 2, 3 and 4,
    // and one at right angles covers none. On a tie the later wall sets the kind.
    for (int s = xa; s < xb; ++s) {
      if (lowY[s] >= ya) lowY[s] = ya, lowYKind[s] = w.opening;
      if (highY[s] <= yb) highY[s] = yb, highYKind[s] = w.opening;
    }
    for (int s = ya; s < yb; ++s) {
      if (lowX[s] >= xa) lowX[s] = xa, lowXKind[s] = w.opening;
      if (highX[s] <= xb) highX[s] = xb, highXKind[s] = w.opening;
    }
  }
  for (int k = 0; k < 8; ++k) gQuarterSums[k][p][f] = 0;
  const auto addStrips = [&](const int(&kinds)[kWallBandStrips], int total, int solid,
                             const double* lines, int from, int to) {
    for (int s = ClampGridIndex(from); s < ClampGridIndex(to); ++s) {
      const double width = lines[s + 1] - lines[s];
      // Sums 0 to 3 take the width of strips that have a wall, one per side, and sums 4 to 7 the
      // part whose outermost wall has opening 0.
      if (kinds[s] != -1) gQuarterSums[total][p][f] += width;
      if (kinds[s] == 0) gQuarterSums[solid][p][f] += width;
    }
  };
  addStrips(lowYKind, 0, 4, gGridX, gAllExtents[kExtentMinX], gAllExtents[kExtentMaxX]);
  addStrips(highYKind, 1, 5, gGridX, gAllExtents[kExtentMinX], gAllExtents[kExtentMaxX]);
  addStrips(lowXKind, 2, 6, gGridY, gAllExtents[kExtentMinY], gAllExtents[kExtentMaxY]);
  addStrips(highXKind, 3, 7, gGridY, gAllExtents[kExtentMinY], gAllExtents[kExtentMaxY]);
}

// Sums the run of walls through this one, codes its opening by the run's length and scales the
// wall's own lengths. They are set to zero unless the run meets a solid wall with a strength
// element and both wall ends have a column.
void ApplyOpeningRun(int storey, int wall) {
  WallResult& r = ResultOf(storey, wall);
  const auto noLength = [&r] { r.lengthX = r.lengthY = r.effectiveLength = 0; };
  if (IsFullOpening(r.wallTypeCode)) return noLength();
  const bool generalMethods =
      gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification;
  if (generalMethods && gOperatingMode != OperatingModeNational) return noLength();

  const WallLine& w = gLines[storey][wall];
  const int start = r.wallTypeCode;
  double sum = w.length;
  int closed = 0;
  // Every other wall that continues this one at either end, in wall order, side 1 first.
  struct Continuation {
    int wall, side;
  } found[2 * kMaxWalls];
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    const WallRange range = Continuations(storey, side, w.x1, w.y1, w.x2, w.y2);
    for (const int* j = range.begin; j != range.end; ++j) {
      if (*j != wall) found[n++] = {*j, side};
    }
  }
  // The two sides were gathered one after the other. Sorting restores wall order, which matters
  // because type code updates and length additions depend on it.
  std::sort(found, found + n, [](Continuation a, Continuation b) {
    return a.wall != b.wall ? a.wall < b.wall : a.side < b.side;
  });
  for (int i = 0; i < n; ++i) {
    const int j = found[i].wall, side = found[i].side;
    const WallResult& other = ResultOf(storey, j);
    const WallLine& line = gLines[storey][j];
    if (IsFullOpening(other.wallTypeCode) || !SlopesMatch(w.slope, line.slope)) continue;
    if (!HasOpening(other.wallTypeCode)) {
      if (other.hasStrengthElement == 1) {
        // A strength wall directly beside the opening closes the run at once; its length is not
        // added and nothing beyond it is walked.
        closed = 1;
        continue;
      }
      if (gSolidWallNoStrengthRule == 0) sum += line.length;
    } else {
      sum += line.length;
      if ((start & 7) < (other.wallTypeCode & 7))
        r.wallTypeCode = (r.wallTypeCode & ~7) | (other.wallTypeCode & 7);
    }
    closed |= SumCollinearWallLength(storey, j, &sum, side, line.x1, line.y1, line.x2, line.y2,
                                     line.slope, start, wall);
  }

  int code = r.wallTypeCode;
  // Drops a length step left by an earlier pass or taken over from a neighbour, so it is not added
  // twice: 5 returns to 4 and 13 to 12. With a sum of 2.5, 4 then becomes 6.
  code = code >= 15 ? 15 : code >= 12 ? 12 : code >= 9 ? 9 : code >= 7 ? code : code >= 4 ? 4 : 1;
  if (sum > 2.0)
    code += 2;
  else if (sum > 1.0)
    code += 1;
  r.wallTypeCode = code;
  if (sum <= 3.0) {
    r.runLength = sum;
  } else {
    r.runLength = 3.0;
    // Runs longer than 3.0 count as 3.0, and the wall gives up its share: a sum of 4.0 scales its
    // lengths by 0.75.
    r.lengthX *= 3.0 / sum, r.lengthY *= 3.0 / sum, r.effectiveLength *= 3.0 / sum;
  }
  const int p = CurrentPlan();
  const bool endsOnColumns =
      NodeCode(storey, gWalls[p][storey][wall].x1, gWalls[p][storey][wall].y1) % 16 != 0 &&
      NodeCode(storey, gWalls[p][storey][wall].x2, gWalls[p][storey][wall].y2) % 16 != 0;
  // Comes last, so the type code and run length remain set even when the lengths are cancelled.
  if (closed == 0 || !endsOnColumns) noLength();
}
