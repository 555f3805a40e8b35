// Changes or deletes one column; the kind of a column is not changed here.
#pragma once

#include "elements/column_controls.h"
#include "platform/core/controls.h"

class ThashiraChangeDlg : public plat::Form, public ColumnSettingsControls {
 public:
  ThashiraChangeDlg();

  void FormActivate();
  void OKBtnClick();
  void BshoukyoClick();
  void CancelBtnClick();
  void CkaishuClick();

  plat::CheckBox Ckaishu{&Gzaishu, "Ckaishu"};  // 改修
  plat::Label Label4{this, "Label4"};          // 管柱⇔通し柱の変更は…
  plat::Label Lchuui{this, "Lchuui"};
  plat::Button Bshoukyo{this, "Bshoukyo"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
};

extern ThashiraChangeDlg* hashiraChangeDlg;

// The dialog's outcomes in gColumnDialogResult: as it opens (no wall with strength at the
// column, or one), and as its buttons close it.
enum ColumnDialogResult : int {
  kColumnDialogPlain = 0,
  kColumnDialogWarned = 1,
  kColumnDialogDelete = 2,
  kColumnDialogSet = 5,
  kColumnDialogCancel = 9,
};

// The column being changed: hardware, corner mode, species, X section, Y section, deterioration.
extern int gColumnEdit[6];
extern int gColumnDialogResult;
