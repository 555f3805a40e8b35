/*
 * Splits packed floor codes into table rows and tells whether two elements occupy the same grid
 * points regardless of corner order.
 */
#include "model/element_records.h"

#include <algorithm>

int FloorSpecOf(int code) {
  if (code < 0) return -1;
  // Code 70 is 6 + 32 × 2: floor row 6 here, row 2 in HiuchiSpecOf.
  const int row = code % 32;
  return row < kFloorSpecRows ? row : -1;
}

int HiuchiSpecOf(int code) {
  // Must precede the division: −5 / 32 truncates to 0 and would name row 0.
  if (code < 0) return -1;
  const int row = code / 32;
  return row < kHiuchiSpecRows ? row : -1;
}

bool SameSegment(GridPoint a1, GridPoint a2, GridPoint b1, GridPoint b2) {
  return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

namespace {

bool SamePair(int a1, int a2, int b1, int b2) {
  return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

}  // namespace

bool SameRectangle(GridPoint a1, GridPoint a2, GridPoint b1, GridPoint b2) {
  return SamePair(a1.x, a2.x, b1.x, b2.x) && SamePair(a1.y, a2.y, b1.y, b2.y);
}

bool SameTriangle(const GridPoint (&a)[3], const GridPoint (&b)[3]) {
  // Must start ascending, or next_permutation would stop before trying all six orders.
  int order[3] = {0, 1, 2};
  do {
    if (a[0] == b[order[0]] && a[1] == b[order[1]] && a[2] == b[order[2]]) return true;
  } while (std::next_permutation(order, order + 3));
  return false;
}
