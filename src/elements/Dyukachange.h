// Changes or deletes one roof or floor area; the area's shape cannot change.
#pragma once

#include "elements/roof_floor_controls.h"
#include "elements/roof_floor_types.h"
#include <string>
#include <string_view>

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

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

 private:
  // The number fields 積載荷重, 重さ（固定荷重）, 勾配, 追加荷重, and what showing put in them: a
  // value the user left alone is the area's own, whatever its field's range and format.
  static constexpr int kNumbers = 4;
  static constexpr int kSlope = 2;  // the combo; the others are edits
  plat::Edit* NumberEdit(int i);
  void SetNumberText(int i, std::u16string_view text);
  std::u16string_view NumberText(int i);
  // Each field refuses a typed number when it is left or its value is used.
  void CheckNumbers();
  plat::ShownNumber shown_[kNumbers];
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
