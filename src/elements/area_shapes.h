// What the roof/floor area and the floor-diaphragm editors share: the storey table of the current
// plan, the rectangles and triangles that enclose no area, and the search for the same area.
#pragma once

#include "editor/element_tables.h"
#include "model/element_records.h"
#include "model/plan_tables.h"

// One storey of an element table: its records and its count.
template <typename Record, int Capacity>
struct StoreyTable {
  Record (&records)[Capacity];
  int& count;

  int Used() const { return RecordsInUse<Capacity>(count); }
  bool Full() const { return count >= Capacity; }
  bool Append(const Record& r) const { return AppendRecord(records, count, r); }
  bool Remove(int index) const { return RemoveRecord(records, count, index); }
};

// The storey of the current plan and storey in a table.
template <typename Record, int Capacity>
StoreyTable<Record, Capacity> CurrentStorey(Record (&table)[kPlanSlots][kFloors][Capacity],
                                            int (&counts)[kPlanSlots][kFloors]) {
  return {table[gCurrentPlan][gCurrentFloor], counts[gCurrentPlan][gCurrentFloor]};
}

template <typename Record, int Capacity>
StoreyTable<Record, Capacity> StoreyOf(Record (&table)[kPlanSlots][kFloors][Capacity],
                                       int (&counts)[kPlanSlots][kFloors], int floor) {
  return {table[gCurrentPlan][floor], counts[gCurrentPlan][floor]};
}

// Rectangles (0, two clicks) or triangles (1, three clicks) from now on, for the area and the
// diaphragm modes alike; a pending click sequence is dropped.
void ChooseAreaShape(int triangle);

// Corners that give no shape: a rectangle whose corners share a grid line; a triangle with two
// equal corners or three corners in a line of the grid indices.
bool RectIsDegenerate(int x1, int y1, int x2, int y2);
bool TriangleIsDegenerate(int x1, int y1, int x2, int y2, int x3, int y3);
// Corners whose shape has no area in metres, as when two grid lines lie at one place: such an
// area is refused before anything is asked or kept.
bool RectHasNoArea(int x1, int y1, int x2, int y2);
bool TriangleHasNoArea(int x1, int y1, int x2, int y2, int x3, int y3);

template <typename Record>
bool IsSameRect(const Record& r, int x1, int y1, int x2, int y2) {
  return SameRectangle({r.x1, r.y1}, {r.x2, r.y2}, {x1, y1}, {x2, y2});
}

template <typename Record>
bool IsSameTriangle(const Record& r, int x1, int y1, int x2, int y2, int x3, int y3) {
  const GridPoint stored[3] = {{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}};
  const GridPoint clicked[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return SameTriangle(stored, clicked);
}

// The index of the first record of the storey that `match` takes, or −1.
template <typename Record, int Capacity, typename Match>
int FindRecord(const StoreyTable<Record, Capacity>& storey, Match&& match) {
  for (int i = 0; i < storey.Used(); ++i)
    if (match(storey.records[i])) return i;
  return -1;
}
