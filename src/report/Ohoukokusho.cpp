/*
 * Shows report pages as stretched images, one sheet per section, and steers which page is drawn
 * and how large. Showing the form, changing tab, turning a page and using the wheel all end in
 * FormPaint, which calls the selected section's draw function and then updates the page count,
 * buttons and label. Zooming takes another path: it only resizes the images and draws nothing.
 * Hidden tabs make the page control's index differ from the section number, so SelectedSection and
 * SelectSection translate between them.
 */
#include "report/Ohoukokusho.h"

#include <algorithm>
#include <string>

#include "model/settings.h"
#include "platform/core/dialogs.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "platform/core/typed_number.h"
#include "report/Dprint.h"
#include "report/report_sections.h"

TOhoukokushoDlg* OhoukokushoDlg = nullptr;

const double gPreviewPageWidth = kPreviewPageSizeFactor * kReportMetafileWidth;
const double gPreviewPageHeight = kPreviewPageSizeFactor * kReportMetafileHeight;
double gPreviewZoom = 1;
int gPreviewTab = 0;

namespace {

constexpr int kClientWidth = 984;
constexpr int kClientHeight = 762;
constexpr int kPanelWidth = 90;
// A sheet's client area within the page control: the tabs above, a border around.
constexpr int kSheetBorder = 4;
constexpr int kTabRowHeight = 24;
// The zoom's percentage is zoom × this.
constexpr double kZoomPercentFactor = 290;
// The page-width and whole-page zooms leave this much of the page control free.
constexpr int kZoomMarginX = 30;
// Equals the tab row plus both sheet borders (24 + 2 × 4), so a page fitted by height is exactly
// as tall as its sheet.
constexpr int kZoomMarginY = 32;
constexpr int kWheelScroll = 30;

}  // namespace

bool PrinterSetupDialog::Execute() { return plat::Dialogs().PrinterSetup(setup); }

TOhoukokushoDlg::TOhoukokushoDlg() : Form("OhoukokushoDlg") {
  SetCaption(u"報告書");
  SetClientSize(kClientWidth, kClientHeight);
  position = plat::FormPosition::MainFormCenter;
  borderIcons = plat::kBiSystemMenu | plat::kBiMaximize;
  // Sheet, scroll box and image i all belong to section i of the table; the rest of the class
  // relies on this shared index.
  for (int i = 0; i < kReportSections; ++i) {
    const ReportSectionEntry& entry = kReportSectionTable[i];
    TabSheets[i] =
        std::make_unique<plat::TabSheet>(&PageControl1, "TabSheet" + std::to_string(i + 1));
    TabSheets[i]->SetCaption(entry.caption);
    ScrollBoxes[i] = std::make_unique<plat::ScrollBox>(TabSheets[i].get(), entry.scrollBox);
    Images[i] = std::make_unique<plat::Image>(ScrollBoxes[i].get(), entry.image);
    // Stretching lets a zoom scale the page by changing the image's bounds alone.
    Images[i]->stretch = true;
    SetPreviewImage(i, Images[i].get());
  }
  Put(Label1, 8, 8, 74, 16, u"表示倍率");
  Put(Cbairitsu, 8, 26, 74, 24);
  Cbairitsu.SetItems({u"25%", u"50%", u"100%", u"200%", u"400%"});
  // Chosen while OnChange is still unconnected, so it starts no zoom; FormCreate replaces the text
  // with the page-width percentage.
  Cbairitsu.SetItemIndex(2);
  Put(Bpagewidth, 8, 62, 74, 26, u"ページ幅");
  Put(Bpageall, 8, 92, 74, 26, u"ページ全体");
  Put(Bprinter, 4, 140, 82, 26, u"プリンタの設定");
  Put(Bprint, 8, 170, 74, 26, u"印刷");
  PutDefaultButton(OKBtn, 8, 200, 74, 26, u"閉じる");
  Put(Lpage, 8, 248, 74, 16);
  Put(Bprevi, 8, 268, 74, 26, u"↑");
  Put(Bnext, 8, 298, 74, 26, u"↓");
  // Both page buttons stay off until the first FormPaint knows the page count.
  Bprevi.SetEnabled(false);
  Bnext.SetEnabled(false);
  // Needs the scroll boxes created above, and gives the page control the width that FormCreate's
  // zoom is computed from.
  LayOut();

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnResize = [this] { LayOut(); };
  OnMouseWheelDown = [this] { FormMouseWheelDown(); };
  OnMouseWheelUp = [this] { FormMouseWheelUp(); };
  PageControl1.OnChange = [this] { PageControl1Change(); };
  Cbairitsu.OnChange = [this] { CbairitsuChange(); };
  // Enter in the zoom box is the end of typing a zoom, not the 閉じる of the default button.
  Cbairitsu.OnEnterKey = [this] { CbairitsuChange(); };
  Bpagewidth.OnClick = [this] { BpagewidthClick(); };
  Bpageall.OnClick = [this] { BpageallClick(); };
  Bprinter.OnClick = [this] { BprinterClick(); };
  Bprint.OnClick = [this] { BprintClick(); };
  Bnext.OnClick = [this] { BnextClick(); };
  Bprevi.OnClick = [this] { BpreviClick(); };
}

// At the starting size the page control is 984 - 90 = 894 wide and each sheet 886 by 730. The
// lower limits of 0 keep a very small window from producing negative sizes. A resize leaves the
// zoom as it was.
void TOhoukokushoDlg::LayOut() {
  const int width = std::max(0, ClientWidth() - kPanelWidth);
  PageControl1.SetBounds(0, 0, width, ClientHeight());
  Panel1.SetBounds(width, 0, kPanelWidth, ClientHeight());
  const int sheetWidth = std::max(0, width - 2 * kSheetBorder);
  const int sheetHeight = std::max(0, ClientHeight() - kTabRowHeight - 2 * kSheetBorder);
  for (auto& box : ScrollBoxes) box->SetBounds(0, 0, sheetWidth, sheetHeight);
}

void TOhoukokushoDlg::FormCreate() { BpagewidthClick(); }

void TOhoukokushoDlg::SetZoom(double zoom) {
  gPreviewZoom = zoom;
  // Guards against CbairitsuChange reading the rounded text back: a zoom of 0.342 is shown as 99,
  // which would return as about 0.3414.
  settingZoomText_ = true;
  Cbairitsu.SetText(plat::FormatW(u"%3.0f%", gPreviewZoom * kZoomPercentFactor));
  settingZoomText_ = false;
  SizePreviewImages(gPreviewPageWidth * gPreviewZoom, gPreviewPageHeight * gPreviewZoom);
}

// At the starting size this makes the page about 894 - 30 = 864 pixels wide, whatever its height.
void TOhoukokushoDlg::BpagewidthClick() {
  SetZoom((PageControl1.Width() - kZoomMarginX) / gPreviewPageWidth);
}

// The smaller of the two ratios is the one at which both width and height fit.
void TOhoukokushoDlg::BpageallClick() {
  SetZoom(std::min((PageControl1.Width() - kZoomMarginX) / gPreviewPageWidth,
                   (PageControl1.Height() - kZoomMarginY) / gPreviewPageHeight));
}

// The leading number of the text, read as every typed number is ("200%" reads 200); a text it
// refuses gives a zoom of 0.
void TOhoukokushoDlg::CbairitsuChange() {
  // The text is being set by SetZoom, which sizes the images itself.
  if (settingZoomText_) return;
  const double percent = plat::ReadTypedNumber(Cbairitsu.Text()).value;
  // The inverse of SetZoom's percentage: 200 gives a zoom of about 0.69. The text isn't rewritten,
  // so typing can go on undisturbed.
  gPreviewZoom = percent / kZoomPercentFactor;
  SizePreviewImages(gPreviewPageWidth * gPreviewZoom, gPreviewPageHeight * gPreviewZoom);
}

void TOhoukokushoDlg::SizePreviewImages(double width, double height) {
  // A page control narrower than the zoom margin yields a negative zoom; the image then shrinks to
  // nothing instead of getting a negative size.
  const int w = std::max(0, plat::TruncToInt(width));
  const int h = std::max(0, plat::TruncToInt(height));
  // All sheets are resized, not just the selected one, so a tab change needs no sizing. Each also
  // returns to its top left corner.
  for (int i = 0; i < kReportSections; ++i) {
    ScrollBoxes[i]->SetHorzPosition(0);
    ScrollBoxes[i]->SetVertPosition(0);
    Images[i]->SetBounds(0, 0, w, h);
    ScrollBoxes[i]->SetRange(w, h);
  }
}

// A hidden sheet keeps its place: the section of a sheet is its fixed position.
void TOhoukokushoDlg::FormShow() {
  // Read before the tabs change, because the page control's index counts visible tabs only and
  // would point to another section afterwards.
  const int section = SelectedSection();
  ShowTabsBySwitches();
  // If the selected section has just been hidden, or none was selected, the first one is shown.
  SelectSection(section >= 0 && TabSheets[section]->TabVisible() ? section : 0);
  FormPaint();
}

void TOhoukokushoDlg::ShowTabsBySwitches() {
  TabSheets[kSectionWallQuantity]->SetTabVisible(gWallQuantityEnabled == 1);
  TabSheets[kSectionVerificationCover]->SetTabVisible(gVerificationEnabled == 1);
}

int TOhoukokushoDlg::SelectedSection() const {
  int shown = PageControl1.TabIndex();
  if (shown < 0) return -1;
  for (int i = 0; i < kReportSections; ++i) {
    // The order of the tests matters: the countdown runs for visible tabs only. With section 12
    // hidden and 13 visible, tab index 12 reaches 0 at i = 13.
    if (TabSheets[i]->TabVisible() && shown-- == 0) return i;
  }
  return -1;
}

// The switches may have changed since the last show: the tabs follow them first.
void TOhoukokushoDlg::SelectSection(int section) {
  ShowTabsBySwitches();
  // An unknown or hidden section leaves the selection alone.
  if (section < 0 || section >= kReportSections || !TabSheets[section]->TabVisible()) return;
  int shown = 0;
  // The visible tabs before the section give its tab index, the reverse of SelectedSection: with
  // 12 hidden, section 13 is tab 12.
  for (int i = 0; i < section; ++i) shown += TabSheets[i]->TabVisible() ? 1 : 0;
  PageControl1.SetTabIndex(shown);
}

// The count is the section's own from its first showing on; a page past the end (the document
// lost pages since) shows as the last, which the page function then draws.
void TOhoukokushoDlg::FormPaint() {
  const int k = SelectedSection();
  if (k < 0) return;
  gPreviewTab = k;
  const int result = kReportSectionTable[k].draw(kPreviewScale, gPreviewTabPage[k]);
  // A result of 1 means that more pages follow. Page 1 without it is the only page, which spares
  // the counting pass.
  gPreviewTabPageCount[k] = result == 1 || gPreviewTabPage[k] > 1
                                ? PreviewPageCount(k, kReportSectionTable[k].draw)
                                : 1;
  // Also catches a step past either end by the page buttons. The clamp needs a count of at least
  // 1.
  gPreviewTabPage[k] = std::clamp(gPreviewTabPage[k], 1, gPreviewTabPageCount[k]);
  Bnext.SetEnabled(gPreviewTabPage[k] < gPreviewTabPageCount[k]);
  Bprevi.SetEnabled(gPreviewTabPage[k] > 1);
  Lpage.SetCaption(plat::FormatW(u"[%i/%i]", gPreviewTabPage[k], gPreviewTabPageCount[k]));
}

void TOhoukokushoDlg::BnextClick() {
  const int k = SelectedSection();
  if (k < 0) return;
  // No limit is tested here: FormPaint disables the button on the last page and clamps the number.
  ++gPreviewTabPage[k];
  FormPaint();
}

void TOhoukokushoDlg::BpreviClick() {
  const int k = SelectedSection();
  if (k < 0) return;
  --gPreviewTabPage[k];
  FormPaint();
}

void TOhoukokushoDlg::PageControl1Change() { FormPaint(); }

void TOhoukokushoDlg::FormMouseWheelDown() {
  // Every sheet scrolls along, not only the visible one.
  for (auto& box : ScrollBoxes) box->SetVertPosition(box->VertPosition() + kWheelScroll);
  FormPaint();
}

void TOhoukokushoDlg::FormMouseWheelUp() {
  for (auto& box : ScrollBoxes) box->SetVertPosition(box->VertPosition() - kWheelScroll);
  FormPaint();
}

// Sets the flag that the print dialog tests: a confirmation here spares its first job the set-up,
// a cancel makes it ask again.
void TOhoukokushoDlg::BprinterClick() { gPrinterSetupDone = PrinterSetupDialog1.Execute() ? 1 : 0; }

void TOhoukokushoDlg::BprintClick() { DprintDlg->ShowModal(); }
