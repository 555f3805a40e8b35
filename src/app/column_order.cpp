/*
 * Ranks columns through an index table and leaves the records where they are. Each storey up to
 * the plan's top one has its own row, sorted by comparisons that look up gColumns.
 */
#include "app/column_order.h"

#include <algorithm>
#include <utility>

#include "calc/strength/calc_support.h"
#include "model/plan_tables.h"
#include "model/settings.h"

void SortColumnOrder() {
  const int plan = gCurrentPlan;
  const int topFloor = std::clamp(gTopFloor[plan], 0, kFloors - 1);
  for (int floor = 0; floor <= topFloor; ++floor) {
    // Bounded so that the sort cannot run past the row.
    const int count = std::clamp(gColumnCount[plan][floor], 0, kMaxColumns);
    if (count == 0) continue;
    const ColumnRecord* columns = gColumns[plan][floor];
    int(&order)[kMaxColumns] = gColumnOrder[plan][floor];
    // Ascending X, equal X by descending Y.
    SortByTwoKeys(
        order, count, [columns](int a, int b) { return columns[a].x < columns[b].x; },
        [columns](int a, int b) { return columns[a].y > columns[b].y; });
  }
}
