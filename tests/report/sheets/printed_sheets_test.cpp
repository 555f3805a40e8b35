// Calculation sheets printed to a PDF file and read back as a viewer shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "calc/strength/house_builder.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report/page/report_page.h"
#include "report/print_job.h"
#include "report/report_sections.h"
#include "retrofit_house.h"
#include "sheet_pages.h"

namespace {

using canvastest::CommandOutput;

// Drives the real print path end to end: each test builds a house in the program's global state,
// recomputes it, prints report sections through the Qt print job to a PDF, and searches the text
// that pdftotext reads back. The fixture's Print methods turn a document into one string per page,
// and Packed makes those strings searchable. Recompute has to come before Print, since the sheets
// show calculated results. The state is global, so values a test sets last until something resets
// them.
class PrintedSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("sheets_pdf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
  }
  void TearDown() override {
    // The copy for keeping has to come before remove_all, which deletes the printed files.
    plat::SetPrinterFactory({});
    // MOKU_KEEP_PDF names a folder that keeps the printed files for a look.
    if (const char* keep = std::getenv("MOKU_KEEP_PDF"))
      for (const auto& file : std::filesystem::directory_iterator(dir_))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(dir_);
    gSnowFactor = 0;
    ClearElementCounts();
  }
  // The text of each printed page of one section.
  std::vector<std::string> Print(int section, const std::string& name) {
    const int sections[] = {section};
    return Print(sections, name);
  }
  // The text of each printed page of sections printed in one document.
  std::vector<std::string> Print(std::span<const int> sections, const std::string& name) {
    // The path goes into a shell command in single quotes below, so a name must not contain one.
    const std::string pdf = (dir_ / name).string();
    sheettest::LabelGrid();
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A failed print goes on and shows up in the page count too.
    EXPECT_TRUE(PrintSections(sections, {.printerName = "PDF:" + pdf}));
    std::vector<std::string> pages;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    std::size_t start = 0;
    // pdftotext ends each page with a form feed, so "A\fB\f" gives the two pages A and B. Text
    // after the last form feed is dropped, and empty output gives no pages.
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
      pages.push_back(text.substr(start, end - start));
    return pages;
  }
  // A page's text without the blanks that the viewer puts between spaced glyphs.
  static std::string Packed(std::string page) {
    // Only the ASCII space goes and line breaks stay, so expected strings are written without
    // spaces and must lie within one printed line.
    std::erase(page, ' ');
    return page;
  }

  std::filesystem::path dir_;
};

TEST_F(PrintedSheets, RequiredStrengthPrintsTheStoreySheetAndBothDerivations) {
  testhouse::HouseBuilder house(1);
  gRequiredStrengthMethod = ReqBuildingLaw;
  // 0.312 is 1.2 m of snow at 0.26 per metre. It brings the second derivation page, whose line
  // reads 1.20 × 1.3 = 1.56.
  gSnowFactor = 0.312;
  house.Rect(0, 0, 7, 4, 10, 3).Wall(0, 0, 10, 4, 10).Wall(0, 0, 7, 0, 10);
  house.Recompute();
  const std::vector<std::string> pages = Print(kSectionRequiredStrength, "required.pdf");
  // ASSERT stops the test here, as indexing a missing page below would be out of range.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(Packed(pages[0]).find("現況必要耐力（1階重量）"), std::string::npos);
  EXPECT_NE(Packed(pages[0]).find("外周壁無開口壁"), std::string::npos);
  EXPECT_NE(Packed(pages[1]).find("現況必要耐力雪なし時"), std::string::npos);
  EXPECT_NE(Packed(pages[2]).find("現況必要耐力積雪時"), std::string::npos);
  EXPECT_NE(Packed(pages[2]).find("1.20ｍ×1.3＝1.56"), std::string::npos);
}

TEST_F(PrintedSheets, GravityAndRigidityPrintAPageEachForEveryStorey) {
  testhouse::HouseBuilder house(2);
  house.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  // All three walls stand on the lower storey, the last one diagonal, yet the upper storey still
  // gets its page.
  house.Wall(0, 0, 10, 6, 10, board).Wall(0, 0, 6, 0, 10, board).Wall(0, 2, 9, 4, 7, board);
  house.Recompute();
  const std::vector<std::string> gravity = Print(kSectionGravity, "gravity.pdf");
  ASSERT_EQ(gravity.size(), 2u);
  EXPECT_NE(Packed(gravity[1]).find("現況重心（2階）"), std::string::npos);
  const std::vector<std::string> rigidity = Print(kSectionRigidity, "rigidity.pdf");
  ASSERT_EQ(rigidity.size(), 2u);
  EXPECT_NE(Packed(rigidity[0]).find("偏心率（1階）"), std::string::npos);
  EXPECT_NE(Packed(rigidity[0]).find("ΣLx="), std::string::npos);
}

TEST_F(PrintedSheets, CoverPrintsItsFormAndTheDeteriorationSheetAndTheVerificationFormItsOwn) {
  testhouse::HouseBuilder house(2);
  house.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  house.Wall(0, 0, 10, 6, 10, [](WallRecord& w) { w.brace = 4, w.braceEnd = BraceEndNailed; });
  house.Recompute();
  // The scores as the evaluation leaves them.
  gScoreTable20[0][0][0] = 1.2345, gScoreIndexA[0] = 0, gScoreTable19[0][0] = 0.6999;
  const std::vector<std::string> cover = Print(kSectionCover, "cover.pdf");
  // The cover is printed before this switch, since it needs the general method. The 85 prints as
  // 0.85.
  gDiagnosisMethod = MethodNewVerification, gVerificationDeterioration = 85;
  const std::vector<std::string> verification = Print(kSectionVerificationCover, "verification.pdf");
  // Cleared before the checks, because a failed ASSERT leaves the test at once and would carry the
  // scores into later tests.
  gScoreTable20[0][0][0] = gScoreTable19[0][0] = 0;
  gVerificationDeterioration = 0;

  ASSERT_EQ(cover.size(), 2u) << "the general method adds the deterioration sheet";
  const std::string form = Packed(cover[0]);
  for (const char* text : {"「一般診断法」による診断", "基本項目", "金物無し", "総合評点",
                           "1.234一応倒壊しない", "評点＝0.69倒壊する可能性が高い"})
    EXPECT_NE(form.find(text), std::string::npos) << text;
  EXPECT_NE(Packed(cover[1]).find("劣化度による低減係数"), std::string::npos);
  EXPECT_NE(Packed(cover[1]).find("合計"), std::string::npos);
  ASSERT_EQ(verification.size(), 1u);
  EXPECT_NE(Packed(verification[0]).find("新耐震木造住宅検証法結果表"), std::string::npos);
  EXPECT_NE(Packed(verification[0]).find("0.85"), std::string::npos);
}

TEST_F(PrintedSheets, WallQuantityPrintsItsSixPagesWithTheVerdictLast) {
  testhouse::HouseBuilder house(2);
  house.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  house.Wall(0, 0, 10, 6, 10, board).Wall(0, 0, 6, 0, 10, board);
  house.Recompute();
  const std::vector<std::string> pages = Print(kSectionWallQuantity, "wall_quantity.pdf");
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_NE(Packed(pages[0]).find("現況必要壁量（1階床面積）"), std::string::npos);
  EXPECT_NE(Packed(pages[3]).find("Ｘ方向壁量計＝"), std::string::npos);
  EXPECT_NE(Packed(pages[5]).find("現況壁量判定---"), std::string::npos);
}

// The whole report of a two-storey house with a retrofit plan that went through its project file:
// every section in one document, in the order asked, each beginning on a page of its own and
// printing there what it prints alone (but for the header's page number and time).
TEST_F(PrintedSheets, TheWholeReportOfARetrofitPlanPrintsEverySectionToOnePdf) {
  ASSERT_TRUE(testhouse::BuildRetrofitHouse());
  int sections[kReportSections];
  std::iota(sections, sections + kReportSections, 0);
  const std::vector<std::string> whole = Print(sections, "whole_report.pdf");
  // Drops every ASCII digit, not just those of the header, so this comparison covers wording and
  // layout order but no calculated figures.
  const auto withoutDigits = [](const std::string& page) {
    std::string text = Packed(page);
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
  };
  // Runs on across sections: if the first prints 3 pages alone, the second is compared from
  // whole[3].
  std::size_t at = 0;
  for (const int section : sections) {
    const std::vector<std::string> alone = Print(section, "section.pdf");
    // An empty section would skip the inner loop and pass unnoticed.
    ASSERT_FALSE(alone.empty()) << section;
    for (std::size_t k = 0; k < alone.size(); ++k, ++at) {
      ASSERT_LT(at, whole.size()) << section;
      EXPECT_EQ(withoutDigits(whole[at]), withoutDigits(alone[k])) << section << " page " << k;
    }
  }
  // Catches surplus pages at the end of the whole report, which the loop never reaches.
  EXPECT_EQ(at, whole.size());
  // A plan missing from both printings would still compare equal, so the retrofit plan's own
  // verdict is looked for separately.
  EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const std::string& page) {
    return Packed(page).find("補強計画壁量判定---") != std::string::npos;
  }));
}

}  // namespace
