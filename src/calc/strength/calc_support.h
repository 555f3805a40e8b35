// Small helpers the strength calculation shares: grid positions of record indices, positions from
// the origin lines, bounded indices into constant tables, ratios and the strength of a multiplier.
// Records and settings come from files as they were stored, so every index they give is kept
// inside the table it selects.
#pragma once

#include <algorithm>
#include <utility>

#include "model/grid.h"
#include "model/settings.h"

// Metres of a grid index as a record holds it.
inline double GridXAt(int index) { return gGridX[ClampGridIndex(index)]; }
inline double GridYAt(int index) { return gGridY[ClampGridIndex(index)]; }

// Positions from the origin lines: x to the right, y upwards.
inline double OffsetX(double metresX) { return metresX - GridXAt(gOriginLineX); }
inline double OffsetY(double metresY) { return GridYAt(gOriginLineY) - metresY; }

// The strength that a wall or floor multiplier of 1 stands for, kN/m.
constexpr double kStrengthPerMultiplier = 1.96;

// a / b, or 0 when b is 0.
inline double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// A value used as an index into a table of `size` entries, kept inside it.
inline int TableIndex(int value, int size) { return std::clamp(value, 0, size - 1); }

// The top storey of a plan, kept within the three storeys.
inline int TopFloorOf(int plan) { return TableIndex(gTopFloor[plan], kFloors); }

// The current plan, kept within the three plans.
inline int CurrentPlan() { return TableIndex(gCurrentPlan, kPlans); }

// The records of a table that a count read from a file can name.
inline int CountOf(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Exchanges every pair of positions j < l of an order whose entries are out of order, as the
// column orders are built: applied by one key and then by a second within equal first keys, it
// also fixes where entries equal in both end up.
template <typename OutOfOrder>
void ExchangeSort(int* order, int count, OutOfOrder outOfOrder) {
  for (int j = 0; j < count; ++j)
    for (int l = j + 1; l < count; ++l)
      if (outOfOrder(order[j], order[l])) std::swap(order[j], order[l]);
}

// The order of `count` entries by a first key and, within equal first keys, by a second: what an
// exchange sort by each gives, from the identity. When no two entries share both keys that order
// is unique and a library sort builds it at once; otherwise the exchange sorts run, since only
// they say where entries equal in both end up.
template <typename Before1, typename Before2>
void SortByTwoKeys(int* order, int count, Before1 before1, Before2 before2) {
  const auto before = [&](int a, int b) {
    return before1(a, b) || (!before1(b, a) && before2(a, b));
  };
  for (int k = 0; k < count; ++k) order[k] = k;
  std::sort(order, order + count, before);
  bool unique = true;
  for (int k = 1; k < count && unique; ++k) unique = before(order[k - 1], order[k]);
  if (unique) return;
  for (int k = 0; k < count; ++k) order[k] = k;
  ExchangeSort(order, count, [&](int a, int b) { return before1(b, a); });
  ExchangeSort(order, count,
               [&](int a, int b) { return !before1(a, b) && !before1(b, a) && before2(b, a); });
}

// For every storey of plan p that has walls: each wall in record order, then each column.
template <typename OnWall, typename OnColumn>
void ForWallsThenColumns(int p, OnWall onWall, OnColumn onColumn) {
  for (int f = 0; f <= TopFloorOf(p); ++f) {
    const int walls = CountOf(gWallCount[p][f], kMaxWalls);
    if (walls == 0) continue;
    for (int k = 0; k < walls; ++k) onWall(f, k);
    for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) onColumn(f, i);
  }
}
