#include "settings/kaberyou.h"

TkaberyouDlg* kaberyouDlg = nullptr;

TkaberyouDlg::TkaberyouDlg() : Form("kaberyouDlg") {
  SetCaption(u"壁量計算");
  DesignAsDialog(566, 487);
  TabSheet1.SetCaption(u"現況");
  TabSheet2.SetCaption(u"改修案１");
  TabSheet3.SetCaption(u"改修案２");
}
