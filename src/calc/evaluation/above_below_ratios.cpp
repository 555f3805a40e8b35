#include "calc/evaluation/above_below_ratios.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/strength/calc_support.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr double kOnLine = 1e-7;
// A removed entry of the merged copy. Grid index 0 is a line like any other, so the mark lies
// outside the grid.
constexpr GridSegment kRemoved = {-1, -1, -1, -1};

bool Removed(const GridSegment& s) { return s.x1 < 0; }
bool Selected(const WallRecord& w) { return w.opening != 14 || gResultPanelSwitch != 0; }
bool Vertical(const GridSegment& s) { return s.x1 == s.x2; }
bool Horizontal(const GridSegment& s) { return s.y1 == s.y2; }

GridSegment SegmentOf(const WallRecord& w) {
  return {ClampGridIndex(w.x1), ClampGridIndex(w.y1), ClampGridIndex(w.x2), ClampGridIndex(w.y2)};
}

double Length(const GridSegment& s) {
  const double dx = gGridX[s.x2] - gGridX[s.x1], dy = gGridY[s.y2] - gGridY[s.y1];
  return std::sqrt(dx * dx + dy * dy);
}

// Whether the grid point (x, y) lies on the line through the segment.
bool OnLineOf(const GridSegment& s, int x, int y) {
  const double cross = (gGridX[s.x1] - gGridX[x]) * (gGridY[s.y1] - gGridY[s.y2]) +
                       (gGridY[y] - gGridY[s.y1]) * (gGridX[s.x1] - gGridX[s.x2]);
  return cross > -kOnLine && cross < kOnLine;
}

// Whether index v lies within the range of a and b, ends included.
bool Within(int a, int b, int v) { return (a - v) * (b - v) < 1; }

// Two pieces on one line given by their index pairs: sorted, touching pieces join and the
// overlapping part cancels; a piece of no length is removed.
void MergeCollinear(int& a1, int& a2, int& b1, int& b2, bool& aGone, bool& bGone) {
  int v[4] = {a1, a2, b1, b2};
  std::sort(v, v + 4);
  a1 = v[0], a2 = v[1], b1 = v[2], b2 = v[3];
  aGone = a1 == a2;
  bGone = b1 == b2;
  if (!aGone && !bGone && a2 == b1) {
    a2 = b2;
    bGone = true;
  }
}

void Merge(GridSegment& a, GridSegment& b) {
  if ((b.x1 == a.x1 && b.y1 == a.y1 && b.x2 == a.x2 && b.y2 == a.y2) ||
      (b.x1 == a.x2 && b.y1 == a.y2 && b.x2 == a.x1 && b.y2 == a.y1)) {
    a = b = kRemoved;
    return;
  }
  bool aGone = false, bGone = false;
  if (Vertical(a) && Vertical(b) && b.x1 == a.x1) {
    MergeCollinear(a.y1, a.y2, b.y1, b.y2, aGone, bGone);
  } else if (Horizontal(a) && Horizontal(b) && b.y1 == a.y1) {
    MergeCollinear(a.x1, a.x2, b.x1, b.x2, aGone, bGone);
  } else if (!Vertical(a) && !Horizontal(a) && OnLineOf(a, b.x1, b.y1) &&
             OnLineOf(a, b.x2, b.y2)) {
    // Along a slanted line: the lower two end points to a, the upper two to b.
    std::pair<int, int> p[4] = {{a.y1, a.x1}, {a.y2, a.x2}, {b.y1, b.x1}, {b.y2, b.x2}};
    std::stable_sort(p, p + 4, [](auto& l, auto& r) { return gGridY[l.first] < gGridY[r.first]; });
    a = {p[0].second, p[0].first, p[1].second, p[1].first};
    b = {p[2].second, p[2].first, p[3].second, p[3].first};
  }
  if (aGone) a = kRemoved;
  if (bGone) b = kRemoved;
}

// Whether a merged piece below carries the wall w.
bool Carries(const GridSegment& m, const GridSegment& w) {
  if (Vertical(w))
    return Vertical(m) && m.x1 == w.x1 && Within(m.y1, m.y2, w.y1) && Within(m.y1, m.y2, w.y2);
  if (Horizontal(w))
    return Horizontal(m) && m.y1 == w.y1 && Within(m.x1, m.x2, w.x1) && Within(m.x1, m.x2, w.x2);
  return OnLineOf(w, m.x1, m.y1) && OnLineOf(w, m.x2, m.y2) && Within(m.x1, m.x2, w.x1) &&
         Within(m.x1, m.x2, w.x2);
}

double ColumnRatio(int p, int s) {
  const int columns = CountOf(gColumnCount[p][s], kMaxColumns);
  if (s == 0 || columns == 0) return 100.0;
  int standing = 0;
  for (int i = 0; i < columns; ++i) {
    const ColumnRecord& c = gColumns[p][s][i];
    if (gGridNodeCodes[p][s - 1][ClampGridIndex(c.x)][ClampGridIndex(c.y)] % 16 != 0) ++standing;
  }
  return static_cast<double>(standing) / columns * 100.0;
}

double WallRatio(int p, int s) {
  const int walls = CountOf(gWallCount[p][s], kMaxWalls);
  if (s == 0 || walls == 0) return 100.0;
  GridSegment* below = gWallBelowCopy[p][s];
  int n = 0;
  const int wallsBelow = CountOf(gWallCount[p][s - 1], kMaxWalls);
  for (int i = 0; i < wallsBelow; ++i)
    if (Selected(gWalls[p][s - 1][i])) below[n++] = SegmentOf(gWalls[p][s - 1][i]);
  for (int pass = 0; pass < 2; ++pass)
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        if (a != b && !Removed(below[a]) && !Removed(below[b])) Merge(below[a], below[b]);
  n = static_cast<int>(std::remove_if(below, below + n, Removed) - below);

  double total = 0, supported = 0;
  for (int i = 0; i < walls; ++i) {
    if (!Selected(gWalls[p][s][i])) continue;
    const GridSegment w = SegmentOf(gWalls[p][s][i]);
    const double length = Length(w);
    total += length;
    for (int m = 0; m < n; ++m) {
      if (!Carries(below[m], w)) continue;
      supported += length;
      break;
    }
  }
  return total != 0 ? supported / total * 100.0 : 0.0;
}

double PartitionRatio(int p, int s) {
  double outer = 0, partition = 0;
  const int walls = CountOf(gWallCount[p][s], kMaxWalls);
  for (int i = 0; i < walls; ++i) {
    const WallRecord& w = gWalls[p][s][i];
    if (!Selected(w)) continue;
    (w.opening < 7 ? outer : partition) += Length(SegmentOf(w));
  }
  return outer > 0 ? partition / outer * 100.0 : 100.0;
}

}  // namespace

AboveBelowRatios ComputeAboveBelowRatios() {
  const int p = CurrentPlan(), s = TableIndex(gCurrentFloor, kFloors);
  return {ColumnRatio(p, s), WallRatio(p, s), PartitionRatio(p, s)};
}
