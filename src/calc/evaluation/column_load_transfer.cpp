#include <algorithm>

#include "calc/evaluation/column_check.h"
#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"

namespace {

// What an upper column passes down: its values in both directions and its b coefficient.
struct Load {
  double pwX, pwY, aX, aY, b;
  int number;  // 1-based position of the passing column in its storey's order
};

// The lists of a supporting column that one pass writes: the eight-slot lists for the storey
// above, or the twelve-slot lists for two storeys above.
struct Lists {
  int* count;
  int last;  // the last slot: a full list keeps writing into it
  int* number;
  double *wholePwX, *wholePwY, *wholeAX, *wholeAY;
  double *pwX, *pwY, *aX, *aY, *distA, *distB, *b;
};
Lists UpperListsOf(ColumnResult& r) {
  return {.count = &r.UpperCount, .last = kUpperColumnSlots - 1, .number = r.UpperNo,
          .wholePwX = r.UpperPw1X, .wholePwY = r.UpperPw1Y,
          .wholeAX = r.UpperA1X, .wholeAY = r.UpperA1Y,
          .pwX = r.Pw2X, .pwY = r.Pw2Y, .aX = r.A2X, .aY = r.A2Y,
          .distA = r.UpperDistA, .distB = r.UpperDistB, .b = r.CoefB2};
}
Lists TopListsOf(ColumnResult& r) {
  return {.count = &r.TopCount, .last = kTopColumnSlots - 1, .number = r.TopNo,
          .wholePwX = r.TopPw2X, .wholePwY = r.TopPw2Y,
          .wholeAX = r.TopA2X, .wholeAY = r.TopA2Y,
          .pwX = r.Pw3X, .pwY = r.Pw3Y, .aX = r.A3X, .aY = r.A3Y,
          .distA = r.TopDistA, .distB = r.TopDistB, .b = r.CoefB3};
}

enum Part { kBoth, kAlongX, kAlongY };

// One storey below: where its columns stand, and which lists of theirs the pass writes.
class Support {
 public:
  Support(int p, int f, Lists (*lists)(ColumnResult&)) : p_(p), f_(f), lists_(lists) {}

  // The index of the first column standing at (x, y), or −1.
  int FirstColumnAt(int x, int y) const {
    const std::span<const int> at = OrderedColumnsAt(p_, f_, x, y);
    return at.empty() ? -1 : *std::min_element(at.begin(), at.end());
  }
  bool HasColumn(int x, int y) const { return gGridNodeCodes[p_][f_][x][y] % 16 != 0; }
  int Extent(ExtentEntry e) const { return gPlanExtents[e][p_][f_]; }

  // Adds an entry to the column at (x, y): the whole values of a part, or with distances a
  // (support to load) and b (load to the other support) its lever share, value × b / span.
  void Add(int x, int y, const Load& load, Part part, double a = 0, double b = 0,
           double span = 0) const {
    const int i = FirstColumnAt(x, y);
    if (i < 0) return;
    const Lists l = lists_(gColumnResults[p_][f_][i]);
    const int slot = std::min(*l.count, l.last);
    if (part != kAlongY) {
      l.wholePwX[slot] = load.pwX, l.wholeAX[slot] = load.aX;
      l.pwX[slot] = span != 0 ? load.pwX * b / span : load.pwX;
      l.aX[slot] = span != 0 ? load.aX * b / span : load.aX;
    }
    if (part != kAlongX) {
      l.wholePwY[slot] = load.pwY, l.wholeAY[slot] = load.aY;
      l.pwY[slot] = span != 0 ? load.pwY * b / span : load.pwY;
      l.aY[slot] = span != 0 ? load.aY * b / span : load.aY;
    }
    if (span != 0) l.distA[slot] = a, l.distB[slot] = b;
    l.number[slot] = load.number;
    l.b[slot] = load.b;
    *l.count = std::min(slot + 1, l.last);
  }

 private:
  int p_, f_;
  Lists (*lists_)(ColumnResult&);
};

// The nearest columns below on the load's grid lines, or −1.
struct Neighbours {
  int xd = -1, xu = -1, yd = -1, yu = -1;
};
Neighbours FindNeighbours(const Support& s, int x, int y) {
  Neighbours n;
  for (int i = x; i >= s.Extent(kExtentMinX) && n.xd < 0; --i)
    if (s.HasColumn(i, y)) n.xd = i;
  for (int i = x; i <= s.Extent(kExtentMaxX) && i < kGridLines && n.xu < 0; ++i)
    if (s.HasColumn(i, y)) n.xu = i;
  for (int j = y; j >= s.Extent(kExtentMinY) && n.yd < 0; --j)
    if (s.HasColumn(x, j)) n.yd = j;
  for (int j = y; j <= s.Extent(kExtentMaxY) && j < kGridLines && n.yu < 0; ++j)
    if (s.HasColumn(x, j)) n.yu = j;
  return n;
}

bool LeverAlongX(const Support& s, const Neighbours& n, int x, int y, const Load& l, Part part) {
  if (n.xd < 0 || n.xu < 0) return false;
  const double dd = gGridX[x] - gGridX[n.xd], du = gGridX[n.xu] - gGridX[x];
  const double span = gGridX[n.xu] - gGridX[n.xd];
  s.Add(n.xd, y, l, part, dd, du, span);
  s.Add(n.xu, y, l, part, du, dd, span);
  return true;
}
bool LeverAlongY(const Support& s, const Neighbours& n, int x, int y, const Load& l, Part part) {
  if (n.yd < 0 || n.yu < 0) return false;
  const double dd = gGridY[y] - gGridY[n.yd], du = gGridY[n.yu] - gGridY[y];
  const double span = gGridY[n.yu] - gGridY[n.yd];
  s.Add(x, n.yd, l, part, dd, du, span);
  s.Add(x, n.yu, l, part, du, dd, span);
  return true;
}

// The whole part to the first support found, the searches along X first or along Y first.
bool Whole(const Support& s, const Neighbours& n, int x, int y, const Load& l, Part part,
           bool xFirst) {
  struct Candidate {
    int found, x, y;
  };
  Candidate order[4] = {{n.xd, n.xd, y}, {n.xu, n.xu, y}, {n.yd, x, n.yd}, {n.yu, x, n.yu}};
  if (!xFirst) std::rotate(order, order + 2, order + 4);
  for (const Candidate& c : order) {
    if (c.found < 0) continue;
    s.Add(c.x, c.y, l, part);
    return true;
  }
  return false;
}

// Passes one load at (x, y) down to the storey below; false when a part found no support.
bool PassDown(const Support& s, int x, int y, const Load& l) {
  if (s.FirstColumnAt(x, y) >= 0) {
    s.Add(x, y, l, kBoth);
    return true;
  }
  const Neighbours n = FindNeighbours(s, x, y);
  bool supported = true;
  if (l.pwX != 0)
    supported &= LeverAlongX(s, n, x, y, l, kAlongX) || LeverAlongY(s, n, x, y, l, kAlongX) ||
                 Whole(s, n, x, y, l, kAlongX, true);
  if (l.pwY != 0)
    supported &= LeverAlongY(s, n, x, y, l, kAlongY) || LeverAlongX(s, n, x, y, l, kAlongY) ||
                 Whole(s, n, x, y, l, kAlongY, false);
  return supported;
}

void RecordUnsupported(int p, int slot, int x, int y) { gStoreyLoad47[p][slot] = {1, x, y}; }

}  // namespace

void TransferColumnDifferences() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  for (int f = 1; f <= top; ++f) {
    const Support below(p, f - 1, UpperListsOf);
    const int count = CountOf(gColumnCount[p][f], kMaxColumns);
    for (int k = 0; k < count; ++k) {
      const int i = TableIndex(gColumnOrder[p][f][k], kMaxColumns);
      const ColumnRecord& c = gColumns[p][f][i];
      const ColumnResult& r = gColumnResults[p][f][i];
      const int x = ClampGridIndex(c.x), y = ClampGridIndex(c.y);
      const Load load = {.pwX = r.Pw1X, .pwY = r.Pw1Y, .aX = r.A1X, .aY = r.A1Y,
                         .b = r.CoefB1, .number = k + 1};
      if (!PassDown(below, x, y, load)) RecordUnsupported(p, f, x, y);
    }
  }
  if (top != 2) return;
  // What the middle storey received from the top one goes on to the ground storey.
  const Support ground(p, 0, TopListsOf);
  const int count = CountOf(gColumnCount[p][1], kMaxColumns);
  for (int k = 0; k < count; ++k) {
    const int i = TableIndex(gColumnOrder[p][1][k], kMaxColumns);
    const ColumnRecord& c = gColumns[p][1][i];
    const ColumnResult& r = gColumnResults[p][1][i];
    const int x = ClampGridIndex(c.x), y = ClampGridIndex(c.y);
    for (int z = 0; z < r.UpperCount; ++z) {
      const Load load = {.pwX = r.Pw2X[z], .pwY = r.Pw2Y[z], .aX = r.A2X[z], .aY = r.A2Y[z],
                         .b = r.CoefB2[z], .number = k + 1};
      if (!PassDown(ground, x, y, load)) RecordUnsupported(p, 0, x, y);
    }
  }
}
