/*
 * Drives the print dialog by clicking its buttons and compares what reaches a recording printer
 * with the expected page titles, page numbers and document names. The choice of sections, the
 * confirmed printer set-up, the current plan and the building name are globals, so the tests set
 * them before the click that reads them. Answers to the set-up, modal and message dialogs are
 * likewise scripted before the click that opens them. CheckOnly makes the choice of sections, and
 * PrintedOf reduces the recorded pages to text that can be compared.
 */
#include "report/Dprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/settings.h"
#include "platform/core/display_list.h"
#include "platform/core/printer.h"
#include "report_forms_fixture.h"

namespace {

using PrintDialogTest = ReportFormsTest;
using testsupport::RecordedPrinting;

// The titles printed, page by page, and the page numbers of the running headers.
struct Printed {
  // Both lists gain one entry per page, so entry i of each belongs to the same page.
  std::vector<std::u16string> titles;
  std::vector<std::u16string> headers;
};

Printed PrintedOf(const plat::RecordingPrinter& printer) {
  Printed printed;
  for (const auto& page : printer.Pages()) {
    std::u16string title, first, header;
    for (const auto& list : page) {
      for (const plat::DisplayOp& op : list.ops) {
        if (op.kind != plat::DisplayOpKind::Text) continue;
        // Tested before the title, so that the running header is not taken for the page's first
        // text. Only the first match is the header; a later text with the same beginning is
        // treated like any other.
        if (header.empty() && op.text.starts_with(u"つみき判定丸2012")) {
          header = op.text;
          continue;
        }
        if (first.empty()) first = op.text;
        // The title: the first text that begins with the plan's name; the forms (the covers)
        // begin with their heading instead.
        if (title.empty() && op.text.starts_with(PlanTitlePrefix())) title = op.text;
      }
    }
    printed.titles.push_back(title.empty() ? first : title);
    // Four characters hold "P. 1". A page without a running header makes find return npos and
    // substr throw std::out_of_range, so every page given to PrintedOf needs one.
    printed.headers.push_back(header.substr(header.find(u"P."), 4));
  }
  return printed;
}

constexpr char16_t kCoverHeading[] =
    u"木造住宅の耐震診断と補強方法〈財団法人　日本建築防災協会〉に基づく";

// Clears every box through the dialog's own button, then ticks the named ones, so earlier choices
// do not leak in. The assertion returns from this helper only: after a bad name the calling test
// still runs on, with the remaining boxes unticked.
void CheckOnly(TDprintDlg& dialog, std::initializer_list<const char*> names) {
  dialog.Button2.Click();
  for (const char* name : names) {
    // The cast gives null both for an unknown name and for a control that is not a check box.
    auto* box = dynamic_cast<plat::CheckBox*>(dialog.Find(name));
    ASSERT_NE(box, nullptr) << name;
    box->SetChecked(true);
  }
}

TEST_F(PrintDialogTest, TheFormHasItsLayout) {
  EXPECT_EQ(Print().Caption(), u"印刷");
  EXPECT_EQ(Print().ClientWidth(), 428);
  EXPECT_EQ(Print().ClientHeight(), 215);
  EXPECT_EQ(Print().CheckBoxes[7]->Name(), "Cjikugumi");
  EXPECT_EQ(Print().CheckBoxes[8]->Caption(), u"柱引抜力");
  EXPECT_TRUE(Print().OKBtn.isDefault);
  EXPECT_TRUE(Print().CancelBtn.isCancel);
}

TEST_F(PrintDialogTest, ShowingReflectsTheSelectionThePlanAndTheSwitches) {
  gPrintPages[3] = 1;
  gCurrentPlan = 1;
  gVerificationEnabled = 0;
  Print().FormShow();
  // Flag p drives box p, so the single flag set above must tick box 3 and leave the others clear.
  for (int p = 0; p < kPrintSections; ++p) EXPECT_EQ(Print().CheckBoxes[p]->Checked(), p == 3);
  EXPECT_TRUE(Print().R2.Checked());
  EXPECT_FALSE(Print().R1.Checked());
  EXPECT_FALSE(Print().R2.Enabled()) << "the plan cannot be changed here";
  EXPECT_TRUE(Print().GroupBox1.Visible());
  EXPECT_FALSE(Print().GroupBox4.Visible());
  // Plan 1 selected R2; plan 7 selects R3.
  gCurrentPlan = 7;
  Print().FormShow();
  EXPECT_TRUE(Print().R3.Checked());
  Print().Button1.Click();
  for (const auto& box : Print().CheckBoxes) EXPECT_TRUE(box->Checked());
  Print().Button2.Click();
  for (const auto& box : Print().CheckBoxes) EXPECT_FALSE(box->Checked());
  gCurrentPlan = 0;
}

TEST_F(PrintDialogTest, AnEmptySelectionClosesAndPrintsNothing) {
  RecordedPrinting printing(4760, 6814, 600);
  // Set beforehand so that the zeros expected below prove that OK wrote the empty choice back.
  gPrintPages[0] = 1;
  dialogs.Modal("DprintDlg", [this](plat::Form&) {
    Print().Button2.Click();
    Print().OKBtn.Click();
  });
  EXPECT_EQ(Print().ShowModal(), plat::kMrOk);
  for (int flag : gPrintPages) EXPECT_EQ(flag, 0);
  EXPECT_TRUE(printing.Setups().empty());
  EXPECT_EQ(printing.Printer().DocumentsEnded(), 0);
}

TEST_F(PrintDialogTest, TheFirstJobAsksForThePrinterThenPrintsOneDocument) {
  RecordedPrinting printing(4760, 6814, 600);
  // The one scripted answer, given when OK opens the set-up during the click.
  dialogs.PrinterSetup(plat::PrinterSetupState{.printerName = "office"});
  CheckOnly(Print(), {"Choukoku", "Chyouten", "Cplan"});
  Print().OKBtn.Click();
  EXPECT_EQ(gPrinterSetupDone, 1);
  ASSERT_EQ(printing.Setups().size(), 1u);
  EXPECT_EQ(printing.Setups()[0].printerName, "office");
  EXPECT_EQ(printing.Printer().DocumentsEnded(), 1);
  const Printed printed = PrintedOf(printing.Printer());
  // Three ticked boxes give four pages: one cover, one plan for each of two storeys, and one score
  // page. They follow the order of the sections, not of the ticks, since Chyouten was ticked
  // before Cplan but prints last. The numbering runs on across sections.
  EXPECT_EQ(printed.titles, (std::vector<std::u16string>{kCoverHeading, u"現況 平面図（ 1階）",
                                                         u"現況 平面図（ 2階）",
                                                         u"現況 低減係数･上部構造評点"}));
  EXPECT_EQ(printed.headers,
            (std::vector<std::u16string>{u"P. 1", u"P. 2", u"P. 3", u"P. 4"}));
  EXPECT_EQ(gPrintPages[0] + gPrintPages[1] + gPrintPages[11], 3);

  // Confirmed once, the set-up does not open by itself again.
  CheckOnly(Print(), {"Chikinuki", "Cjikugumi"});
  Print().OKBtn.Click();
  // The four pages of the first job are absent: the recorder's pages are those of the latest
  // document.
  EXPECT_EQ(PrintedOf(printing.Printer()).titles,
            (std::vector<std::u16string>{u"現況 柱Ｎ値軸組図（Ｙ通り）", u"現況 柱Ｎ値軸組図（Ｘ通り）",
                                         u"現況 柱Ｎ値（ 1階）", u"現況 柱Ｎ値（ 2階）"}))
      << "the elevations before the pull-out tables";
}

TEST_F(PrintDialogTest, ACancelledSetUpPrintsNothing) {
  RecordedPrinting printing(4760, 6814, 600);
  // An empty answer stands for cancelling the set-up.
  dialogs.PrinterSetup(std::nullopt);
  CheckOnly(Print(), {"Ckiso"});
  Print().OKBtn.Click();
  EXPECT_EQ(gPrinterSetupDone, 0);
  EXPECT_TRUE(printing.Setups().empty());
  // The ticked boxes are therefore stored before the set-up is asked for, and cancelling does not
  // undo that.
  EXPECT_EQ(gPrintPages[2], 1) << "the choice is kept";
}

TEST_F(PrintDialogTest, TheTwoSingleSectionButtonsPrintWithoutTheSetUp) {
  RecordedPrinting printing(4760, 6814, 600);
  // A flag neither button should touch; it shows whether they overwrite the dialog's stored
  // choice.
  gPrintPages[4] = 1;
  Print().Bkaberyou.Click();
  EXPECT_EQ(PrintedOf(printing.Printer()).titles,
            (std::vector<std::u16string>{u"現況 必要壁量（ 1階床面積）", u"現況 必要壁量（ 2階床面積）",
                                         u"現況 必要壁量", u"現況 存在壁量（ 1階）",
                                         u"現況 存在壁量（ 2階）", u"現況 壁量判定"}));
  Print().Bkenshou.Click();
  EXPECT_EQ(PrintedOf(printing.Printer()).titles,
            (std::vector<std::u16string>{u"新耐震木造住宅検証法 結果表"}));
  EXPECT_EQ(printing.Printer().DocumentsEnded(), 2);
  EXPECT_EQ(gPrintPages[4], 1) << "untouched";
  EXPECT_EQ(gPrinterSetupDone, 0);
}

// Every document is named after the program and the building, which the print queue shows; a
// building name that fills its field is named whole.
TEST_F(PrintDialogTest, EveryDocumentIsNamedAfterTheProgramAndTheBuilding) {
  RecordedPrinting printing(4760, 6814, 600);
  // As long as the whole array, leaving no room for a terminating null, so the name has to be read
  // with the array's size as a limit.
  const std::u16string full(std::size(gBuildingName), u'邸');
  const struct {
    std::u16string building;
    std::u16string name;
  } cases[] = {{u"山田邸", u"つみき判定丸2012 - 山田邸"},
               {u"", u"つみき判定丸2012"},
               {full, u"つみき判定丸2012 - " + full}};
  for (const auto& c : cases) {
    // Cleared first because copy writes no terminator, and a shorter name would keep the tail of
    // the previous one.
    std::fill(std::begin(gBuildingName), std::end(gBuildingName), u'\0');
    std::copy(c.building.begin(), c.building.end(), gBuildingName);
    Print().Bkenshou.Click();
    EXPECT_EQ(printing.Printer().Title(), c.name);
  }
  // Marks the set-up as confirmed, so OK prints without asking. The building name is still the
  // full one from the last case.
  gPrinterSetupDone = 1;
  CheckOnly(Print(), {"Ckiso"});
  Print().OKBtn.Click();
  EXPECT_EQ(printing.Printer().Title(), u"つみき判定丸2012 - " + full) << "the 計算書 too";
  gBuildingName[0] = u'\0';
}

// A printer that cannot be opened, or that gives no resolution.
class BrokenPrinter : public plat::RecordingPrinter {
 public:
  BrokenPrinter(int dpi, bool opens) : RecordingPrinter(4760, 6814, dpi), opens_(opens) {}
  // When opens_ is false the base class is not called, so no document is started in the recorder.
  bool BeginDoc() override { return opens_ && RecordingPrinter::BeginDoc(); }

 private:
  bool opens_;
};

TEST_F(PrintDialogTest, APrinterThatCannotPrintIsToldAndNothingIsPrinted) {
  const struct {
    int dpi;
    bool opens;
    std::u16string message;
  } cases[] = {{600, false, u"印刷を開始できません。"}, {0, true, u"解像度を取得できません。"}};
  for (const auto& c : cases) {
    auto printer = std::make_shared<BrokenPrinter>(c.dpi, c.opens);
    // The lambda holds the same shared printer that the test inspects after the click.
    plat::SetPrinterFactory([printer](const plat::PrinterSetupState&) { return printer; });
    dialogs.Message(plat::kIdOk, c.message);
    Print().Bkenshou.Click();
    EXPECT_EQ(printer->DocumentsEnded(), 0);
    EXPECT_FALSE(printer->Printing());
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_EQ(dialogs.Messages().back().flags, 32);
  }
  // Removes the factory, which would otherwise outlive this test and keep handing out the last
  // broken printer.
  plat::SetPrinterFactory({});
}

}  // namespace
