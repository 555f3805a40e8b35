/*
 * The controls write the style, colour and offset switch of the next free line straight into
 * globals, with no OK step. Showing the window copies style and colour back into the controls.
 */
#include "elements/Dsen.h"

#include "model/element_records.h"
#include "platform/core/dialogs.h"
#include "platform/core/form_layout.h"

TDsenDlg* DsenDlg = nullptr;
int gNewLineStyle = 0;
int gNewLineColor = 0;
int gFreeLineOffsetOn = 0;
double gNewLineOffsets[4] = {};

TDsenDlg::TDsenDlg() : Form("DsenDlg") {
  SetCaption(u"自由線の設定");
  DesignAsToolWindow(250, 70);
  Put(Label1, 8, 12, 64, 16, u"線の種類");
  Put(Cshurui, 72, 8, 100, 22);
  Cshurui.style = plat::ComboBox::Style::DropDownList;
  // The item's index is stored as the style, so the order here must stay that of LineStyle.
  Cshurui.SetItems({u"細線", u"太線", u"点線", u"鎖線", u"１点鎖線", u"２点鎖線"});
  Put(sencolor, 8, 38, 64, 24);
  Put(Bcolor, 80, 38, 80, 24, u"色変更");
  Put(Csenoff, 168, 40, 78, 20, u"オフセット");
  OnShow = [this] { FormShow(); };
  Cshurui.OnChange = [this] { CshuruiChange(); };
  Bcolor.OnClick = [this] { BcolorClick(); };
  Csenoff.OnClick = [this] { CsenoffClick(); };
}

void TDsenDlg::FormShow() {
  Cshurui.SetItemIndex(gNewLineStyle);
  sencolor.SetBackColor(static_cast<plat::Color>(gNewLineColor));
}

void TDsenDlg::CshuruiChange() {
  // An index below LineThin, as when nothing is selected, leaves the style as it was.
  if (Cshurui.ItemIndex() >= LineThin) gNewLineStyle = Cshurui.ItemIndex();
}

void TDsenDlg::BcolorClick() {
  plat::Color colour = static_cast<plat::Color>(gNewLineColor);
  if (!plat::Dialogs().ChooseColor(colour)) return;
  // Only the low 24 bits are kept: 0x020000FF would be stored as 0x0000FF.
  gNewLineColor = static_cast<int>(colour & 0xFFFFFF);
  sencolor.SetBackColor(colour & 0xFFFFFF);
}

void TDsenDlg::CsenoffClick() { gFreeLineOffsetOn = Csenoff.Checked() ? 1 : 0; }
