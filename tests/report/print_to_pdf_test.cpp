// The whole road of a printed report: the print dialog's job on a PDF file, read back with
// poppler's tools as a user's viewer would show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/settings.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report_forms_fixture.h"

namespace {

using canvastest::CommandOutput;

class PrintToPdfTest : public ReportFormsTest {
 protected:
  void SetUp() override {
    ReportFormsTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("report_pdf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    plat::SetPrinterFactory(plat::qt::OpenPrintJob);
    std::copy_n(u"山田邸", 4, gBuildingName);
  }
  void TearDown() override {
    plat::SetPrinterFactory({});
    gBuildingName[0] = u'\0';
    std::filesystem::remove_all(dir_);
    ReportFormsTest::TearDown();
  }
  std::string Pdf() const { return (dir_ / "report.pdf").string(); }

  std::filesystem::path dir_;
};

struct Word {
  double xMin, yMin, xMax;
  std::string text;
};

// The words of each page as pdftotext places them, in millimetres from the paper's corner.
std::vector<std::vector<Word>> PagesOf(const std::string& bbox) {
  constexpr double kMmPerPoint = 25.4 / 72;
  std::vector<std::vector<Word>> pages;
  const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
  for (std::sregex_iterator it(bbox.begin(), bbox.end(), item), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back({std::stod(m[1]) * kMmPerPoint, std::stod(m[2]) * kMmPerPoint,
                              std::stod(m[3]) * kMmPerPoint, m[4]});
    }
  }
  return pages;
}

TEST_F(PrintToPdfTest, TwoSectionsMakeOneDocumentWithTheRunningHeaderOnEveryPage) {
  const plat::PrinterSetupState setup{.printerName = "PDF:" + Pdf()};
  gPrinterSetupDone = 1;
  Preview().PrinterSetupDialog1.setup = setup;
  Print().Button2.Click();
  Print().CheckBoxes[0]->SetChecked(true);  // 表紙
  Print().CheckBoxes[1]->SetChecked(true);  // 平面図, two storeys
  Print().OKBtn.Click();

  // Where the layout lands: the printable area of A4, margins alike on both sides, and the
  // 204.05 × 291.04 mm layout page fitted into it.
  const plat::qt::PrintJob probe(setup);
  const double dpi = probe.PixelsPerInchX();
  const double mmPerPixel = 25.4 / dpi;
  const double left = (210 - probe.PageWidth() * mmPerPixel) / 2;
  const double top = (297 - probe.PageHeight() * mmPerPixel) / 2;
  const double fit = std::min(probe.PageWidth() / dpi * 360 / 2892,
                              probe.PageHeight() / dpi * 360 / 4125);
  const double headerEnd = left + (probe.PageWidth() - 500) * mmPerPixel;

  const auto pages = PagesOf(CommandOutput("pdftotext -bbox '" + Pdf() + "' -"));
  ASSERT_EQ(pages.size(), 3u) << "the cover and two plan pages";
  // The first word below the header: the cover's heading at (47, 8) mm, the plan pages' title
  // at (20, 10) mm of the layout, its third word the section's first character.
  const struct {
    const char* first;
    const char* third;
    double x, y;
  } titles[] = {{"木造住宅の耐震診断と補強方法〈財団法人", nullptr, 47, 8},
                {"現", "平", 20, 10},
                {"現", "平", 20, 10}};
  for (size_t p = 0; p < pages.size(); ++p) {
    // The header's line, then the title's 10 mm further down. A blank-padded field of the time
    // may split it into one word more.
    std::vector<Word> header, title;
    for (const Word& word : pages[p]) {
      (std::abs(word.yMin - pages[p][0].yMin) < 1 ? header : title).push_back(word);
    }
    ASSERT_GE(header.size(), 9u) << p;
    ASSERT_GE(title.size(), 3u) << p;
    EXPECT_EQ(header[0].text, "つみき判定丸2012");
    EXPECT_EQ(header[3].text, "山田邸");
    EXPECT_EQ(header[4].text, "P.");
    EXPECT_EQ(header[5].text, std::to_string(p + 1)) << "page numbers run on over the sections";
    std::string when;
    for (size_t w = 7; w < header.size(); ++w) when += header[w].text + " ";
    EXPECT_TRUE(std::regex_match(when, std::regex(R"(\d{4}/ ?\d+/ ?\d+ +\d+: ?\d+: ?\d+ )")))
        << when;
    EXPECT_NEAR(header[0].yMin, top, 1.0);
    EXPECT_NEAR(header.back().xMax, headerEnd, 1.0) << "500 printer pixels from the right edge";
    EXPECT_EQ(title[0].text, titles[p].first);
    if (titles[p].third) {
      EXPECT_EQ(title[2].text, titles[p].third);
    }
    EXPECT_NEAR(title[0].xMin, left + titles[p].x * fit, 1.0) << p;
    EXPECT_NEAR(title[0].yMin, top + titles[p].y * fit, 1.0) << p;
  }
}

}  // namespace
