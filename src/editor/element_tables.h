// The twelve element tables walked as one: the grid operations move every kind's indices, the
// undo ring and the plan copy move every kind's records, whatever editor a kind has.
#pragma once

#include <algorithm>
#include <type_traits>

#include "model/plan_tables.h"

// Calls fn(records, counts, swap) for each element kind in the order A..L.
template <typename Fn>
void ForEachElementTable(Fn&& fn) {
  fn(gColumns, gColumnCount, gColumnSwap);
  fn(gWalls, gWallCount, gWallSwap);
  fn(gReservedSegments, gReservedSegmentCount, gReservedSegmentSwap);
  fn(gGables, gGableCount, gGableSwap);
  fn(gRoofFloorRects, gRoofFloorRectCount, gRoofFloorRectSwap);
  fn(gRoofFloorTris, gRoofFloorTriCount, gRoofFloorTriSwap);
  fn(gFloorSpecRects, gFloorSpecRectCount, gFloorSpecRectSwap);
  fn(gFloorSpecTris, gFloorSpecTriCount, gFloorSpecTriSwap);
  fn(gTexts, gTextCount, gTextSwap);
  fn(gFoundations, gFoundationCount, gFoundationSwap);
  fn(gFreeLines, gFreeLineCount, gFreeLineSwap);
  fn(gLegacySegments, gLegacySegmentCount, gLegacySegmentSwap);
}

// The records in use of one slot and storey, however the count was come by.
template <int Capacity>
int RecordsInUse(int count) {
  return std::clamp(count, 0, Capacity);
}

// Calls fn(x, y) with references to each grid point of a record, in the record's order.
template <typename Record, typename Fn>
void ForEachRecordPoint(Record& r, Fn&& fn) {
  if constexpr (requires { r.x; }) {
    fn(r.x, r.y);
  } else {
    fn(r.x1, r.y1);
    fn(r.x2, r.y2);
    if constexpr (requires { r.x3; }) fn(r.x3, r.y3);
  }
}

// Calls fn(record) for every record in use of the three plans, all storeys, all kinds; the undo
// snapshots are left alone.
template <typename Fn>
void ForEachPlanRecord(Fn&& fn) {
  ForEachElementTable([&](auto& records, auto& counts, auto&) {
    for (int plan = 0; plan < kPlans; ++plan) {
      for (int floor = 0; floor < kFloors; ++floor) {
        auto& storey = records[plan][floor];
        const int used = RecordsInUse<std::extent_v<std::remove_reference_t<decltype(storey)>>>(
            counts[plan][floor]);
        for (int i = 0; i < used; ++i) fn(storey[i]);
      }
    }
  });
}

// Calls fn(x, y) for every grid point of every record of the three plans.
template <typename Fn>
void ForEachPlanPoint(Fn&& fn) {
  ForEachPlanRecord([&](auto& record) { ForEachRecordPoint(record, fn); });
}
