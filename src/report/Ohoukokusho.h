// The report preview: one tab per report section, showing the section's pages one at a time,
// with the zoom, the page buttons, the printer set-up and the print dialog.
#pragma once

#include <string>

#include <array>
#include <memory>

#include "model/plan_tables.h"
#include "platform/core/controls.h"
#include "platform/core/printer.h"
#include "report/print_job.h"

// The size of a page image at zoom 1, in screen pixels.
constexpr double kPreviewPageSizeFactor = 1.0;
extern const double gPreviewPageWidth;
extern const double gPreviewPageHeight;
// Image size = page size × zoom; shown as a percentage of zoom × 290.
extern double gPreviewZoom;
// The section of the last paint or page button.
extern int gPreviewTab;

// The platform's printer set-up dialog; the chosen printer stays for the run.
struct PrinterSetupDialog {
  plat::PrinterSetupState setup;
  // True when the user confirmed a printer.
  bool Execute();
};

class TOhoukokushoDlg : public plat::Form {
 public:
  TOhoukokushoDlg();

  void FormCreate();
  void FormShow();
  void FormPaint();
  void BpagewidthClick();
  void BpageallClick();
  void CbairitsuChange();
  void BnextClick();
  void BpreviClick();
  void PageControl1Change();
  void FormMouseWheelDown();
  void FormMouseWheelUp();
  void BprinterClick();
  void BprintClick();
  void SizePreviewImages(double width, double height);

  // The section (0..13, hidden tabs counted) of the selected tab sheet, or -1; selecting a
  // section's sheet.
  int SelectedSection() const;
  void SelectSection(int section);

  plat::PageControl PageControl1{this, "PageControl1"};
  // Tabs 0..13: 表紙, 平面図, 基礎, 必要耐力, 壁耐力剛性, 重心, 剛心･偏心率, 柱引抜力,
  // 柱引抜軸組図, 床耐力, 床耐力検定, 上部構造評点, 壁量計算, 検証法表紙; in each a scroll box
  // holding the section's image.
  std::array<std::unique_ptr<plat::TabSheet>, kReportSections> TabSheets;
  std::array<std::unique_ptr<plat::ScrollBox>, kReportSections> ScrollBoxes;
  std::array<std::unique_ptr<plat::Image>, kReportSections> Images;

  plat::Panel Panel1{this, "Panel1"};
  plat::Label Label1{&Panel1, "Label1"};
  plat::ComboBox Cbairitsu{&Panel1, "Cbairitsu"};
  plat::Button Bpagewidth{&Panel1, "Bpagewidth"};
  plat::Button Bpageall{&Panel1, "Bpageall"};
  plat::Button Bprinter{&Panel1, "Bprinter"};
  plat::Button Bprint{&Panel1, "Bprint"};
  plat::BitBtn OKBtn{&Panel1, "OKBtn"};
  plat::Label Lpage{&Panel1, "Lpage"};
  plat::Button Bprevi{&Panel1, "Bprevi"};
  plat::Button Bnext{&Panel1, "Bnext"};

  PrinterSetupDialog PrinterSetupDialog1;

 private:
  // The page control fills the client area left of the right-hand panel.
  void LayOut();
  // 壁量計算 and 検証法表紙 only when the about box's switches are on.
  void ShowTabsBySwitches();
  void SetZoom(double zoom);

  bool settingZoomText_ = false;
};

extern TOhoukokushoDlg* OhoukokushoDlg;
