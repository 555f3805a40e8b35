#include "app/column_order.h"

#include <algorithm>
#include <utility>

#include "model/plan_tables.h"
#include "model/settings.h"

namespace {

// Exchanges every pair of positions j < l whose columns are out of order. Applied by X and then
// by Y within equal X, it also fixes where columns at one point (a file may hold them) end up.
template <typename OutOfOrder>
void ExchangeSort(int (&order)[kMaxColumns], int count, OutOfOrder outOfOrder) {
  for (int j = 0; j < count; ++j) {
    for (int l = j + 1; l < count; ++l) {
      if (outOfOrder(order[j], order[l])) std::swap(order[j], order[l]);
    }
  }
}

}  // namespace

void SortColumnOrder() {
  const int plan = gCurrentPlan;
  const int topFloor = std::clamp(gTopFloor[plan], 0, kFloors - 1);
  for (int floor = 0; floor <= topFloor; ++floor) {
    const int count = std::clamp(gColumnCount[plan][floor], 0, kMaxColumns);
    if (count == 0) continue;
    const ColumnRecord* columns = gColumns[plan][floor];
    int(&order)[kMaxColumns] = gColumnOrder[plan][floor];
    for (int k = 0; k < count; ++k) order[k] = k;
    ExchangeSort(order, count, [columns](int a, int b) { return columns[a].x > columns[b].x; });
    ExchangeSort(order, count, [columns](int a, int b) {
      return columns[a].x == columns[b].x && columns[a].y < columns[b].y;
    });
  }
}
