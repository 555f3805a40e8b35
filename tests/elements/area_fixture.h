// The element forms of the area, diaphragm, foundation and gable modes made afresh for a test, on
// an empty document with a module grid at 1/75, the dialogs scripted and the plan view's repaint
// requests counted.
#pragma once

#include <gtest/gtest.h>

#include "editor/plan_coords.h"
#include "editor/plan_view.h"
#include "editor/tool_windows.h"
#include "editor/undo_ring.h"
#include "elements/Dkiso.h"
#include "elements/Dsekisai.h"
#include "elements/Dtsuika.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/Dyukashiyou.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "support/scripted_dialogs.h"

// Gives each test an empty plan 0 with known settings and a full set of forms. The state is
// global, so whatever a test changes beyond the values set here it has to put back itself.
class AreaElementTest : public ::testing::Test {
 protected:
  // Static so that the repaint callback, which captures nothing, can count in it.
  static inline int repaints = 0;

  void SetUp() override {
    ResetGrid();
    ClearElementCounts();
    // At 1/75 a metre is 53 pixels, the factor behind the pixel positions in the tests.
    SetPlanScale(75);
    gCurrentPlan = 0;
    gCurrentFloor = 0;
    gTopFloor[0] = 1;
    gElementMode = ModeRoofFloor;
    gShapeTriangle = 0;
    gClickCount = 0;
    gDiagnosisMethod = MethodPrecise1;
    gRequiredStrengthMethod = ReqBuildingLaw;
    gBalanceMethod = BalanceEccentricity;
    gNewRoofFloorType = 0;
    gNewRoofFloorOutside = 0;
    gNewRoofFloorWeight = RoofFloorLight;
    gNewRoofFloorLiveLoad = gNewRoofFloorExtraLoad = gNewRoofFloorSlope = 0.0;
    gNewRoofFloorUnitWeight = 0.0;
    gNewFloorSpec = 12;
    gNewHorizontalBrace = 0;
    gNewFoundationType = FoundationII;
    gNewGableShape = GableMonopitch;
    gNewGableWeight = GableLight;
    gNewGableUnitWeight = gNewGableSlope = gNewGableHeight = 0.0;
    ClearUndoRing();
    repaints = 0;
    gInvalidatePlanView = [] { ++repaints; };
    // The forms are reached through these globals and owned by the fixture, which deletes them in
    // TearDown.
    DyukaDlg = new TDyukaDlg();
    DyukachangeDlg = new TDyukachangeDlg();
    DsekisaiDlg = new TDsekisaiDlg();
    DtsuikaDlg = new TDtsuikaDlg();
    DyukashiyouDlg = new TDyukashiyouDlg();
    DkisoDlg = new TDkisoDlg();
    DyagiriDlg = new TDyagiriDlg();
  }

  void TearDown() override {
    // Deleted in the reverse order of creation. The pointers are cleared afterwards, so that none
    // is left pointing to a deleted form.
    delete DyagiriDlg;
    delete DkisoDlg;
    delete DyukashiyouDlg;
    delete DtsuikaDlg;
    delete DsekisaiDlg;
    delete DyukachangeDlg;
    delete DyukaDlg;
    DyukaDlg = nullptr;
    DyukachangeDlg = nullptr;
    DsekisaiDlg = nullptr;
    DtsuikaDlg = nullptr;
    DyukashiyouDlg = nullptr;
    DkisoDlg = nullptr;
    DyagiriDlg = nullptr;
    gInvalidatePlanView = nullptr;
    ClearElementCounts();
    ClearUndoRing();
    gTopFloor[0] = 0;
    gElementMode = ModeNone;
    gDiagnosisMethod = MethodPrecise1;
    gRequiredStrengthMethod = ReqBuildingLaw;
    gBalanceMethod = BalanceEccentricity;
  }

  // Snapshots taken since the test began (fewer than the ring holds).
  static int Snapshots() { return gUndoTop; }

  static int Rects(int floor = 0) { return gRoofFloorRectCount[0][floor]; }
  static int Tris(int floor = 0) { return gRoofFloorTriCount[0][floor]; }
  // Returns a reference into the table, so a test can change a record in place. The index is not
  // checked against the count.
  static RoofFloorRectRecord& Rect(int i, int floor = 0) { return gRoofFloorRects[0][floor][i]; }
  static RoofFloorTriRecord& Tri(int i, int floor = 0) { return gRoofFloorTris[0][floor][i]; }

  // As a member it exists before SetUp and until after TearDown, so it covers the creation and
  // deletion of the forms as well.
  testsupport::ScriptedDialogs dialogs;
};
