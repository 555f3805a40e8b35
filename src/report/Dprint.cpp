/*
 * Turns the check boxes of a modal form into a list of section numbers and passes it to
 * PrintReport. FormShow loads the boxes from gPrintPages and OKBtnClick stores them back, so a
 * choice outlives the form's closing. Boxes and gPrintPages are indexed by print position;
 * SectionAtPrintPosition converts to the section number that the table and the print job use. The
 * printer settings belong to OhoukokushoDlg, which must exist before a set-up or a print starts.
 */
#include "report/Dprint.h"

#include <span>
#include <string>
#include <vector>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/form_layout.h"
#include "report/Ohoukokusho.h"
#include "report/print_job.h"

TDprintDlg* DprintDlg = nullptr;

int gPrintPages[kPrintSections] = {};
int gPrinterSetupDone = 0;

namespace {

constexpr int kClientWidth = 428;
constexpr int kClientHeight = 215;
constexpr int kBoxColumns = 3;

// A cancel clears the flag even if a printer was confirmed earlier, so the next OKBtnClick asks
// again.
bool RunPrinterSetup() {
  gPrinterSetupDone = OhoukokushoDlg->PrinterSetupDialog1.Execute() ? 1 : 0;
  return gPrinterSetupDone == 1;
}

void PrintOnTheSetUpPrinter(std::span<const int> sections) {
  PrinterSetupDialog& printer = OhoukokushoDlg->PrinterSetupDialog1;
  PrintReport(sections, printer.setup);
}

}  // namespace

TDprintDlg::TDprintDlg() : Form("DprintDlg") {
  FrameDialog(*this, u"印刷", kClientWidth, kClientHeight);
  Put(GroupBox2, 8, 4, 300, 205, u"計算書");
  for (int p = 0; p < kPrintSections; ++p) {
    // Box p stands for print position p, not section p: the two orders differ, for instance in the
    // pull-out force and its framing elevation.
    const ReportSectionEntry& entry = kReportSectionTable[SectionAtPrintPosition(p)];
    CheckBoxes[p] = std::make_unique<plat::CheckBox>(&GroupBox2, entry.checkBox);
    // Three boxes to a row, filled row by row: p = 7 is column 1 of row 2, so it lands at x = 12 +
    // 96 = 108, y = 20 + 42 = 62 within GroupBox2.
    Put(*CheckBoxes[p], 12 + p % kBoxColumns * 96, 20 + p / kBoxColumns * 21, 94, 18,
        entry.caption);
  }
  Put(GroupBox3, 8, 108, 284, 44, u"印刷対象 （ここでは変更出来ません）");
  Put(R1, 12, 18, 84, 18, u"現況");
  Put(R2, 100, 18, 84, 18, u"改修案１");
  Put(R3, 188, 18, 84, 18, u"改修案２");
  // The radios only display the current plan; FormShow sets them and no handler reads them.
  for (plat::RadioButton* radio : {&R1, &R2, &R3}) radio->SetEnabled(false);
  Put(Button1, 8, 164, 68, 28, u"全て選択");
  Put(Button2, 80, 164, 68, 28, u"全て解除");
  PutCancelButton(CancelBtn, 152, 164, 68, 28);
  PutDefaultButton(OKBtn, 224, 164, 68, 28, u"印刷");
  OKBtn.bold = true;
  Put(GroupBox1, 316, 4, 104, 56, u"壁量計算");
  Put(Bkaberyou, 16, 20, 72, 26, u"印刷");
  Bkaberyou.modalResult = plat::kMrOk;
  Put(GroupBox4, 316, 64, 104, 56, u"検証法表紙");
  Put(Bkenshou, 16, 20, 72, 26, u"印刷");
  Bkenshou.modalResult = plat::kMrOk;
  Put(Bprinter, 316, 176, 104, 28, u"プリンタの設定");

  OnShow = [this] { FormShow(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Bprinter.OnClick = [this] { BprinterClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Bkaberyou.OnClick = [this] { BkaberyouClick(); };
  Bkenshou.OnClick = [this] { BkenshouClick(); };
}

// Ticks changed before a cancel are dropped here, because only OKBtnClick writes gPrintPages.
void TDprintDlg::FormShow() {
  for (int p = 0; p < kPrintSections; ++p) CheckBoxes[p]->SetChecked(gPrintPages[p] == 1);
  (gCurrentPlan == 0 ? R1 : gCurrentPlan == 1 ? R2 : R3).SetChecked(true);
  GroupBox1.SetVisible(gWallQuantityEnabled == 1);
  GroupBox4.SetVisible(gVerificationEnabled == 1);
}

void TDprintDlg::CheckAll(bool checked) {
  for (auto& box : CheckBoxes) box->SetChecked(checked);
}

void TDprintDlg::Button1Click() { CheckAll(true); }

void TDprintDlg::Button2Click() { CheckAll(false); }

void TDprintDlg::BprinterClick() { RunPrinterSetup(); }

// The printer set-up runs by itself before the first job, until the user confirms one.
void TDprintDlg::OKBtnClick() {
  std::vector<int> sections;
  for (int p = 0; p < kPrintSections; ++p) {
    // Stored before the early returns below, so the ticks are remembered even when the printer
    // set-up is cancelled and nothing prints.
    gPrintPages[p] = CheckBoxes[p]->Checked() ? 1 : 0;
    if (gPrintPages[p] == 1) sections.push_back(SectionAtPrintPosition(p));
  }
  // With no box ticked neither the set-up dialog nor a print job starts.
  if (sections.empty()) return;
  if (gPrinterSetupDone == 0 && !RunPrinterSetup()) return;
  PrintOnTheSetUpPrinter(sections);
}

void TDprintDlg::PrintAlone(int section) {
  // PrintReport receives a view of this local array, valid only until this method returns.
  // gPrintPages stays as it is, so a lone print doesn't disturb the remembered ticks.
  const int sections[] = {section};
  PrintOnTheSetUpPrinter(sections);
}

void TDprintDlg::BkaberyouClick() { PrintAlone(kSectionWallQuantity); }

void TDprintDlg::BkenshouClick() { PrintAlone(kSectionVerificationCover); }
