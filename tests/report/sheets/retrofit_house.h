// A two-storey house with a retrofit plan, for the tests and the benchmark of the whole report:
// built in the existing state, copied to 改修案１ where two walls get boards, saved as a project
// file and read back, and computed with 改修案１ as the current plan.
#pragma once

#include <string>

#include "editor/undo_ring.h"
#include "app/main_steps.h"
#include "calc/strength/house_builder.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file.h"

namespace testhouse {

// True when the house went through its file; false when the file was refused.
inline bool BuildRetrofitHouse() {
  HouseBuilder house(2);
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  const auto brace = [](WallRecord& w) { w.brace = 2, w.braceEnd = BraceEndStandard; };
  house.Rect(0, 0, 6, 8, 10, 0).Rect(0, 6, 6, 8, 8, 3).Rect(1, 0, 6, 6, 10, 3);
  house.ColumnsOnGrid(0, 0, 6, 8, 10).ColumnsOnGrid(1, 0, 6, 6, 10);
  house.Wall(0, 0, 10, 4, 10, board).Wall(0, 4, 10, 8, 10, brace).Wall(0, 0, 6, 8, 6, board);
  house.Wall(0, 0, 6, 0, 10, board).Wall(0, 8, 6, 8, 10, brace).Wall(0, 4, 6, 4, 10);
  house.Wall(1, 0, 10, 6, 10, board).Wall(1, 0, 6, 6, 6, board);
  house.Wall(1, 0, 6, 0, 10, brace).Wall(1, 6, 6, 6, 10, brace);
  CopyPlanSlot(0, 1, 0, 0b111);
  gWalls[1][0][5].boardLeft = 3;  // the inner wall gets a board
  gWalls[1][0][1].boardRight = 3;
  gCurrentPlan = 1;
  const std::string saved = ProjectFileBytes();
  ResetDocument(2);
  if (!ReadProjectFileBytes(std::string_view(saved).substr(4), true)) return false;
  gCurrentPlan = 0;
  house.Recompute();
  gCurrentPlan = 1;
  house.Recompute();
  return true;
}

}  // namespace testhouse
