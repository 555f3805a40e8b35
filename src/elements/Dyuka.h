// Tool window of the roof and floor area mode: the settings of the next area.
#pragma once

#include "elements/roof_floor_controls.h"
#include "elements/roof_floor_types.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

class TDyukaDlg : public plat::Form {
 public:
  TDyukaDlg();
  ~TDyukaDlg() override;

  // Everything from the settings (on every show); the loads, slope, shape and indicator (on
  // every repaint, which the plan view's paint and the use and class choices ask for).
  void FormShow();
  void FormPaint();

  void RkukeiClick();
  void RsankakuClick();
  void CshiyouChange();
  void CgaishuClick();
  void RomosaClick(int weightClass);
  void EkajuDblClick();
  void EtsuikaDblClick();

  RoofFloorControls area{this};

 private:
  // The type of the use shown with the class chosen.
  void RederiveType();
  // What the repaint put into 積載荷重, 追加荷重 and 勾配: the values they stand for while the
  // user leaves them alone.
  plat::ShownNumber shownLiveLoad_, shownExtraLoad_, shownSlope_;
};

extern TDyukaDlg* DyukaDlg;

// The settings of the next area, kept for the run; the document reset sets the type (and the
// shared gShapeTriangle) back to 0.
extern int gNewRoofFloorType;     // RoofFloorType
extern int gNewRoofFloorOutside;  // 1 = not enclosed by the outer walls
extern int gNewRoofFloorWeight;   // RoofFloorWeightClass
extern double gNewRoofFloorLiveLoad;
extern double gNewRoofFloorExtraLoad;
extern double gNewRoofFloorSlope;
extern double gNewRoofFloorUnitWeight;

// The settings a new area takes.
RoofFloorSettings NewRoofFloorSettings();

// Which window the load pickers write into: 0 this tool window, 1 the change dialog.
extern int gRoofFloorDialogTarget;
