// One-storey houses drawn straight into the document's tables, for the tests that save, open and
// compare whole documents.
#pragma once

#include "model/plan_tables.h"
#include "model/settings.h"

// A house of `width` × `depth` modules from grid line (at, at) in `plan`: a floor over the whole
// rectangle, a braced wall along each side and a post at each corner. `innerWallAt` > 0 adds a
// braced wall across the house that many modules from its left side, which draws the centre of
// rigidity away from the centre of gravity.
inline void DrawHouse(int plan, int at, int width, int depth, int innerWallAt = 0) {
  gTopFloor[plan] = 0;
  const int right = at + width, top = at + depth;
  AppendRecord(gRoofFloorRects[plan][0], gRoofFloorRectCount[plan][0],
               RoofFloorRectRecord{.x1 = at, .y1 = at, .x2 = right, .y2 = top, .type = 3});
  const auto wall = [plan](int x1, int y1, int x2, int y2) {
    AppendRecord(gWalls[plan][0], gWallCount[plan][0],
                 WallRecord{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .brace = 5,
                            .braceEnd = BraceEndStandard});
  };
  wall(at, at, right, at);
  wall(at, top, right, top);
  wall(at, at, at, top);
  wall(right, at, right, top);
  if (innerWallAt > 0) wall(at + innerWallAt, at, at + innerWallAt, top);
  for (int x : {at, right})
    for (int y : {at, top})
      AppendRecord(gColumns[plan][0], gColumnCount[plan][0],
                   ColumnRecord{.x = x, .y = y, .kind = ColumnPost});
}
