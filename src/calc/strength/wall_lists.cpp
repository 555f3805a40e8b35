// The walls of every storey of the current plan sorted into the X and the Y list, by grid line
// and along each line by position.
#include <utility>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_steps.h"
#include "model/result_tables.h"

namespace {

struct WallList {
  int* walls;
  int* keys;
  int& count;
  void Append(int wall, int key) {
    walls[count] = wall;
    keys[count] = key;
    ++count;
  }
  void Swap(int a, int b) {
    std::swap(walls[a], walls[b]);
    std::swap(keys[a], keys[b]);
  }
};

// The exchange sort by key: descending keys when `descending`, else ascending. The order of equal
// keys that it leaves decides the order along a line below, so it stays this exact exchange sort.
void SortByKey(WallList& list, bool descending) {
  for (int a = 0; a < list.count - 1; ++a) {
    for (int b = a + 1; b < list.count; ++b) {
      if (descending ? list.keys[a] < list.keys[b] : list.keys[a] > list.keys[b]) list.Swap(a, b);
    }
  }
}

// The exchange sort along each line: entries on one line swap when `before`(A1, A2, B1, B2) says
// that the wall at b comes first. Entries of one line lie together after the key sort, and entries
// of different lines never swap, so each line is sorted on its own.
template <typename Before>
void SortAlongLines(WallList& list, int floor, Before before) {
  const WallRecord* walls = gWalls[CurrentPlan()][floor];
  for (int start = 0; start < list.count;) {
    int end = start + 1;
    while (end < list.count && list.keys[end] == list.keys[start]) ++end;
    for (int a = start; a < end - 1; ++a) {
      for (int b = a + 1; b < end; ++b) {
        if (before(walls[list.walls[a]], walls[list.walls[b]])) list.Swap(a, b);
      }
    }
    start = end;
  }
}

void BuildFloorLists(int p, int f) {
  WallList x{gWallListX[p][f], gWallListKeyX[p][f], gWallListCountX[p][f] = 0};
  WallList y{gWallListY[p][f], gWallListKeyY[p][f], gWallListCountY[p][f] = 0};
  const int count = CountOf(gWallCount[p][f], kMaxWalls);
  for (int j = 0; j < count; ++j) {
    const WallRecord& w = gWalls[p][f][j];
    if (w.x1 != w.x2) x.Append(j, w.y1);
    if (w.y1 != w.y2) y.Append(j, w.x1);
    if (w.x1 != w.x2 && w.y1 != w.y2) {
      x.Append(j, w.y2);
      y.Append(j, w.x2);
    }
  }
  SortByKey(x, true);
  SortByKey(y, false);
  SortAlongLines(x, f, [](const WallRecord& a, const WallRecord& b) {
    return a.x1 > b.x1 || a.x1 > b.x2 || a.x2 > b.x1 || a.x2 > b.x2;
  });
  SortAlongLines(y, f, [](const WallRecord& a, const WallRecord& b) {
    return a.y1 < b.y1 || a.y1 < b.y2 || a.y2 < b.y1 || a.y2 < b.y2;
  });
}

}  // namespace

void BuildWallDirectionLists() {
  const int p = CurrentPlan();
  for (int f = 0; f <= TopFloorOf(p); ++f) BuildFloorLists(p, f);
}
