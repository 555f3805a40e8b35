// The text and free-line forms made afresh for each test on an empty module grid at 1/75, with
// the dialogs scripted and the undo ring empty.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "editor/plan_coords.h"
#include "editor/undo_ring.h"
#include "elements/Dmoji.h"
#include "elements/Dmojichange.h"
#include "elements/Dsen.h"
#include "elements/Dsenoff.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "support/scripted_dialogs.h"

// The unique_ptr members own the four forms, and the global pointers are aimed at them from SetUp
// to TearDown. gtest builds a new fixture object for each test, so no text or tick on a form
// carries over; the globals outlive a test, so SetUp must put them back.
class ElementFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGrid();
    ClearElementCounts();
    gCurrentPlan = 0;
    gCurrentFloor = 0;
    gElementMode = ModeNone;
    gModified = 0;
    SetPlanScale(75);
    ClearUndoRing();
    DmojiDlg = moji_.get();
    DmojiChangeDlg = mojiChange_.get();
    DsenDlg = sen_.get();
    DsenoffDlg = senoff_.get();
    gNewLineStyle = LineThin;
    gNewLineColor = 0;
    gFreeLineOffsetOn = 0;
    std::fill(std::begin(gNewLineOffsets), std::end(gNewLineOffsets), 0.0);
  }
  void TearDown() override {
    ClearElementCounts();
    ClearUndoRing();
    // The forms are destroyed with the fixture, after TearDown, so the globals are cleared first
    // and none is left dangling.
    DmojiDlg = nullptr;
    DmojiChangeDlg = nullptr;
    DsenDlg = nullptr;
    DsenoffDlg = nullptr;
  }

  // Declared before the forms, so it is destroyed after them.
  testsupport::ScriptedDialogs dialogs;

 private:
  std::unique_ptr<TDmojiDlg> moji_ = std::make_unique<TDmojiDlg>();
  std::unique_ptr<TDmojiChangeDlg> mojiChange_ = std::make_unique<TDmojiChangeDlg>();
  std::unique_ptr<TDsenDlg> sen_ = std::make_unique<TDsenDlg>();
  std::unique_ptr<TDsenoffDlg> senoff_ = std::make_unique<TDsenoffDlg>();
};
