// Changes or deletes one roof or floor area; the area's shape cannot change.
#pragma once

#include "elements/roof_floor_controls.h"
#include "elements/roof_floor_types.h"
#include "platform/core/controls.h"

class TDyukachangeDlg : public plat::Form {
 public:
  TDyukachangeDlg();

  void FormShow();
  void OKBtnClick();
  void BshoukyoClick();
  void CancelBtnClick();

  RoofFloorControls area{this};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
  plat::Button Bshoukyo{this, "Bshoukyo"};
};

extern TDyukachangeDlg* DyukachangeDlg;

// What the dialog ends with.
enum RoofFloorDialogResult : int {
  RoofFloorDialogSet = 0,
  RoofFloorDialogCancel = 1,
  RoofFloorDialogDelete = 100,
};

// The area the dialog shows: its index in its table, its shape (0 rectangle, 1 triangle) and a
// working copy of its settings, written back by the edit function after the dialog has closed.
extern int gRoofFloorDialogIndex;
extern int gRoofFloorDialogResult;  // RoofFloorDialogResult
extern int gRoofFloorDialogShape;
extern RoofFloorSettings gRoofFloorEdit;
