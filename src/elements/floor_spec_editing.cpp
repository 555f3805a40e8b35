// The edit functions of the roof and floor diaphragms: the same corners delete the area, other
// corners add one with the tool window's floor diaphragm and horizontal brace.
#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dyukashiyou.h"
#include "elements/area_shapes.h"
#include "elements/element_edits.h"
#include "elements/full_table.h"

namespace {

// Removes the area at `index`, or appends `added` when there is none, the storey has room and
// the area is one.
template <typename Record, int Capacity>
int DeleteOrAppend(StoreyTable<Record, Capacity> storey, int index, Record added, bool noArea) {
  if (index < 0 && noArea) return 0;
  if (index < 0 && storey.Full()) return RefuseFullTable();
  PushUndo();
  if (index >= 0) {
    storey.Remove(index);
  } else {
    added.code = MakeFloorSpecCode(gNewFloorSpec, gNewHorizontalBrace);
    storey.Append(added);
  }
  InvalidatePlanView();
  return 1;
}

}  // namespace

int EditFloorSpecRect(int x1, int y1, int x2, int y2) {
  if (RectIsDegenerate(x1, y1, x2, y2)) return 0;
  const auto storey = CurrentStorey(gFloorSpecRects, gFloorSpecRectCount);
  const int same = FindRecord(
      storey, [&](const FloorSpecRectRecord& r) { return IsSameRect(r, x1, y1, x2, y2); });
  FloorSpecRectRecord added{};
  added.x1 = x1, added.y1 = y1, added.x2 = x2, added.y2 = y2;
  return DeleteOrAppend(storey, same, added, RectHasNoArea(x1, y1, x2, y2));
}

int EditFloorSpecTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (TriangleIsDegenerate(x1, y1, x2, y2, x3, y3)) return 0;
  const auto storey = CurrentStorey(gFloorSpecTris, gFloorSpecTriCount);
  const int same = FindRecord(storey, [&](const FloorSpecTriRecord& t) {
    return IsSameTriangle(t, x1, y1, x2, y2, x3, y3);
  });
  FloorSpecTriRecord added{};
  added.x1 = x1, added.y1 = y1, added.x2 = x2, added.y2 = y2, added.x3 = x3, added.y3 = y3;
  return DeleteOrAppend(storey, same, added, TriangleHasNoArea(x1, y1, x2, y2, x3, y3));
}
