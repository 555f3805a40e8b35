// Tool window of the wall mode: the settings of the next wall; and the wall edit that the plan
// view's clicks end in.
#pragma once

#include "elements/wall_controls.h"
#include "model/element_records.h"
#include "platform/core/controls.h"

class TDkabeDlg : public plat::Form, public WallSettingsControls {
 public:
  TDkabeDlg();

  void FormCreate();
  void FormShow();
  void BdispClick();

  plat::Label Label19{this, "Label19"};  // 耐力要素
  plat::Label Label20{this, "Label20"};  // の表示
  plat::Button Bdisp{this, "Bdisp"};

 private:
  void ShowElementGroups(bool shown);
};

extern TDkabeDlg* DkabeDlg;

// The tool window's remembered settings: every WallRecord field from `opening` to `unitWeight`
// (the ends and `reserved` mean nothing here). Kept for the run, stored in no file.
extern WallRecord gNewWall;

// The window's width at creation over its design width, and whether the element groups show.
extern double gWallToolScale;
extern int gWallToolWide;
