// A fresh document for the grid tests: the module grid at 1/75, no elements, numbering from 0.
#pragma once

#include <gtest/gtest.h>

#include "editor/plan_coords.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"

class GridTest : public ::testing::Test {
 protected:
  // Tests also call this between the cases of a loop, so each case starts from the same grid and
  // empty tables. The module is set before the grid is reset; tests then expect line i at i ×
  // 0.910 m.
  void SetUp() override {
    gModule = 0.910;
    ResetGrid();
    ClearElementCounts();
    SetPlanScale(75);
    gGridNaming = 0;
    gGridWarningArmed = 1;
  }

  // `plan` is a plain table slot, so kUndoSlotBase puts the wall into an undo snapshot.
  static void AddWall(int x1, int y1, int x2, int y2, int plan = 0, int floor = 0) {
    WallRecord wall{};
    wall.x1 = x1;
    wall.y1 = y1;
    wall.x2 = x2;
    wall.y2 = y2;
    AppendRecord(gWalls[plan][floor], gWallCount[plan][floor], wall);
  }

  static void AddColumn(int x, int y, int plan = 0, int floor = 0) {
    ColumnRecord column{};
    column.x = x;
    column.y = y;
    AppendRecord(gColumns[plan][floor], gColumnCount[plan][floor], column);
  }
};
