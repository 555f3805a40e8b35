// The column and wall forms made once for the element tests, an empty document on the module
// grid with plan 0, storey 0 current, the dialogs scripted, and a small house to draw.
#pragma once

#include <gtest/gtest.h>

#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "support/scripted_dialogs.h"

class ElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DhashiraDlg) {
      plat::App().CreateForm(DhashiraDlg);
      plat::App().CreateForm(hashiraChangeDlg);
      plat::App().CreateForm(DkabeDlg);
      plat::App().CreateForm(DkabeChangeDlg);
    }
    ResetGrid();
    ClearElementCounts();
    ClearUndoRing();
    gCurrentPlan = 0;
    gCurrentFloor = 0;
    gElementMode = ModeWalls;
    gForceNoticeAtWallEnds = 0;
    gNewWall = WallRecord{.deterioration = DeteriorationNone};
    repaints = 0;
    gInvalidatePlanView = [] { ++repaints; };
    DkabeDlg->Hide();
    DkabeDlg->Show(false);  // the wall mode shows it, which fills its lists
    DhashiraDlg->Rkuda.SetChecked(true);
  }
  void TearDown() override {
    gInvalidatePlanView = nullptr;
    ClearElementCounts();
    ClearUndoRing();
    gCurrentPlan = 0;
    gCurrentFloor = 0;
  }

  // Snapshots taken since the ring was cleared.
  static int Snapshots() {
    int n = 0;
    for (int mark : gUndoMarks) n += mark >= 0 ? 1 : 0;
    return n;
  }

  static ColumnRecord& AddColumn(int x, int y, int floor = 0, int plan = 0) {
    AppendRecord(gColumns[plan][floor], gColumnCount[plan][floor],
                 ColumnRecord{.x = x, .y = y, .kind = ColumnPost, .deterioration = 2});
    return gColumns[plan][floor][gColumnCount[plan][floor] - 1];
  }
  static WallRecord& AddWall(int x1, int y1, int x2, int y2, int floor = 0, int plan = 0) {
    AppendRecord(gWalls[plan][floor], gWallCount[plan][floor],
                 WallRecord{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .deterioration = 2});
    return gWalls[plan][floor][gWallCount[plan][floor] - 1];
  }
  static int Columns(int floor = 0, int plan = 0) { return gColumnCount[plan][floor]; }
  static int Walls(int floor = 0, int plan = 0) { return gWallCount[plan][floor]; }

  static inline int repaints = 0;
  testsupport::ScriptedDialogs dialogs;
};
