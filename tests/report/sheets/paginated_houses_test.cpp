// A table of houses (each method, one to three storeys, with and without snow) whose every
// section runs over several pages: the printer breaks each section where the preview does, the
// printed PDF keeps every word within the printable area of its page, and no page shows a
// negative zero, ends on a table's heading or holds totals alone; the same for houses whose lists
// end at every position near the foot of a page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/strength/varied_houses.h"
#include "platform/core/cp932.h"
#include "platform/core/printer.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report/page/report_page.h"
#include "report/print_job.h"
#include "report/house/house_fixture.h"
#include "report/report_sections.h"
#include "sheet_pages.h"

namespace {

using sheettest::Page;
using sheettest::PreviewPages;
using sheettest::TextsOf;

using testhouse::House;
using testhouse::kHouses;

void BuildHouse(const House& h, int width = 12) {
  testhouse::BuildVariedHouse(h, width).Recompute();
  sheettest::LabelGrid();
}

// A printer of A4 at 600 dpi less 5 mm margins, as the print job meets it.
std::vector<Page> PrintedPages(int section) {
  auto printer = std::make_shared<plat::RecordingPrinter>(4724, 6780, 600);
  plat::SetPrinterFactory([printer](const plat::PrinterSetupState&) { return printer; });
  const int sections[] = {section};
  EXPECT_TRUE(PrintSections(sections, {}));
  plat::SetPrinterFactory({});
  std::vector<Page> pages;
  for (const std::vector<plat::DisplayList>& played : printer->Pages()) {
    Page texts;
    for (const plat::DisplayList& list : played)
      for (std::u16string& text : TextsOf(list)) texts.push_back(std::move(text));
    pages.push_back(texts);
  }
  return pages;
}

class PaginatedHouses : public ::testing::TestWithParam<House> {
 protected:
  void TearDown() override {
    gSnowFactor = 0, gSnowCase = 0;
    ClearElementCounts();
  }
};

TEST_P(PaginatedHouses, PrinterBreaksEverySectionWherePreviewDoes) {
  BuildHouse(GetParam());
  int runOn = 0;
  for (int section = 0; section < kReportSections; ++section) {
    const std::vector<Page> preview = PreviewPages(section);
    const std::vector<Page> printed = PrintedPages(section);
    const std::string name = plat::Utf16ToUtf8(kReportSectionTable[section].caption);
    ASSERT_EQ(printed.size(), preview.size()) << name;
    for (std::size_t p = 0; p < preview.size(); ++p)
      EXPECT_EQ(printed[p], preview[p]) << name << " page " << p + 1;
    runOn += preview.size() > 1;
  }
  EXPECT_GE(runOn, 4) << "the house is large enough for the sheets to run on";
}

// Where the printable area lies on the PDF's A4 paper, in millimetres.
struct Printable {
  double left, top, right, bottom;
};

Printable PrintableArea(const plat::PrinterSetupState& setup) {
  const plat::qt::PrintJob probe(setup);
  const double mmPerPixel = 25.4 / probe.PixelsPerInchX();
  const double width = probe.PageWidth() * mmPerPixel, height = probe.PageHeight() * mmPerPixel;
  const double left = (210 - width) / 2, top = (297 - height) / 2;
  return {left, top, left + width, top + height};
}

TEST_P(PaginatedHouses, PrintedWordsStayWithinThePrintableArea) {
  const House& house = GetParam();
  if (house.storeys == 1 && !house.snow) GTEST_SKIP() << "the table's larger houses suffice";
  BuildHouse(house, 6);  // every format of every section, in fewer pages
  const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                    ("paginated_" + std::to_string(::getpid()) + ".pdf");
  const plat::PrinterSetupState setup{.printerName = "PDF:" + pdf.string()};
  std::vector<int> sections;
  std::size_t previewPages = 0;
  for (int section = 0; section < kReportSections; ++section) {
    sections.push_back(section);
    previewPages += PreviewPages(section).size();
  }
  plat::SetPrinterFactory(plat::qt::OpenPrintJob);
  ASSERT_TRUE(PrintSections(sections, setup));
  const Printable area = PrintableArea(setup);
  plat::SetPrinterFactory({});
  const std::string bbox = canvastest::CommandOutput("pdftotext -bbox '" + pdf.string() + "' -");
  // MOKU_KEEP_PDF names a folder that keeps the printed reports for a look.
  if (const char* keep = std::getenv("MOKU_KEEP_PDF"))
    std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (std::string(house.name) + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(pdf);

  // The words of pdftotext's boxes, read by hand: the output runs to megabytes.
  constexpr double kMmPerPoint = 25.4 / 72, kSlack = 0.3;
  std::size_t pages = 0, words = 0;
  for (std::size_t at = bbox.find('<'); at != std::string::npos; at = bbox.find('<', at + 1)) {
    if (bbox.compare(at, 6, "<page ") == 0) ++pages;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (bbox.compare(at, 6, "<word ") != 0 ||
        std::sscanf(bbox.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                    &x1, &y1, &x2, &y2) != 4)
      continue;
    ++words;
    x1 *= kMmPerPoint, y1 *= kMmPerPoint, x2 *= kMmPerPoint, y2 *= kMmPerPoint;
    if (x1 >= area.left - kSlack && x2 <= area.right + kSlack && y1 >= area.top - kSlack &&
        y2 <= area.bottom + kSlack)
      continue;
    const std::size_t text = bbox.find('>', at) + 1;
    ADD_FAILURE() << "page " << pages << ": \"" << bbox.substr(text, bbox.find('<', text) - text)
                  << "\" at " << x1 << ".." << x2 << " × " << y1 << ".." << y2;
  }
  EXPECT_EQ(pages, previewPages);
  EXPECT_GT(words, 1000u);
}

// The lines of a sheet's pages at its left margin, below the title, with each page's title.
struct SheetPage {
  std::u16string title;
  Page lines;
};

std::vector<SheetPage> SheetPagesOf(int section, double marginMm) {
  plat::Image image(nullptr, "Image");
  SetPreviewImage(section, &image);
  std::vector<SheetPage> pages;
  for (int n = 1; n < 100; ++n) {
    const int more = kReportSectionTable[section].draw(kPreviewScale, n);
    SheetPage page;
    for (const plat::DisplayOp& op : image.Picture()->ops) {
      if (op.kind != plat::DisplayOpKind::Text) continue;
      if (op.text.starts_with(PlanTitlePrefix())) {
        page.title = op.text;
      } else if (op.points[0].x == Mm(marginMm, kPreviewScale) && op.points[0].y > Mm(10, kPreviewScale)) {
        page.lines.push_back(op.text);
      }
    }
    pages.push_back(page);
    if (more == 0) break;
  }
  SetPreviewImage(section, nullptr);
  return pages;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A row of a list: an optional space, its number, then three spaces or more. (Scanned by hand:
// a regular expression here takes most of the sanitized suite's time.)
bool IsRow(const std::u16string& line) {
  std::size_t at = line.starts_with(u' ') ? 1 : 0;
  const std::size_t number = at;
  while (at < line.size() && IsDigit(line[at])) ++at;
  if (at == number) return false;
  const std::size_t spaces = at;
  while (at < line.size() && line[at] == u' ') ++at;
  return at - spaces >= 3;
}
bool IsHeading(const std::u16string& line) {
  for (const char16_t* start : {u"矩形", u"No.", u"三角", u"壁　", u"矢切等"})
    if (line.starts_with(start)) return true;
  return line.starts_with(u"          ") && line.find(u"(㎡)") != std::u16string::npos;
}

// For every count of areas over a few pages' worth, then a table of one triangle, under the area
// and the weight methods: no page ends on a table's heading, and no continuation page starts
// with the totals.
TEST(RunOnSheets, HeadingKeepsItsFirstRowAndTotalsTheirLastRow) {
  int breaks = 0;
  for (const RequiredStrengthMethod method : {ReqStrengthTable, ReqBuildingLaw}) {
    for (int areas = 24; areas <= 64; ++areas) {
      testhouse::HouseBuilder house(1);
      gRequiredStrengthMethod = method;
      gBalanceMethod = BalanceFourDivision;
      gSnowFactor = 0.312;
      for (int i = 0; i < areas; ++i) house.Rect(0, i % 8, 2 + i / 8, i % 8 + 1, 3 + i / 8, 0);
      house.Tri(0, 0, 2, 2, 2, 0, 0, 3);  // a table of one row, the storey's last
      for (int x = 0; x < 8; ++x) house.Wall(0, x, 2, x + 1, 2).Wall(0, x, 10, x + 1, 10);
      house.Recompute();
      sheettest::LabelGrid();
      const struct {
        int section;
        double marginMm;
      } sheets[] = {{kSectionRequiredStrength, 20}, {kSectionWallQuantity, 20}, {kSectionGravity, 5}};
      for (const auto& [section, marginMm] : sheets) {
        std::u16string sheet;
        for (const SheetPage& page : SheetPagesOf(section, marginMm)) {
          if (!page.title.empty()) sheet = page.title;
          const bool areaSheet = sheet.ends_with(u"床面積）") || sheet.ends_with(u"重量）") ||
                                 sheet.find(u"重心") != std::u16string::npos;
          if (!areaSheet || page.lines.empty()) continue;
          const std::string where = plat::Utf16ToUtf8(sheet) + " of " + std::to_string(areas);
          EXPECT_FALSE(IsHeading(page.lines.back())) << where << plat::Utf16ToUtf8(page.lines.back());
          if (page.title.empty()) {
            ++breaks;
            EXPECT_TRUE(IsRow(page.lines.front()) || IsHeading(page.lines.front()))
                << where << ": " << plat::Utf16ToUtf8(page.lines.front());
          }
        }
      }
      gSnowFactor = 0;
      ClearElementCounts();
    }
  }
  EXPECT_GT(breaks, 40) << "the counts run the tables over pages";
}

TEST(RunOnSheets, ColumnFramingShowsEveryPageItPrints) {
  BuildHouse({"frames", 3, MethodGeneral, ReqStrengthTable, false});
  const std::vector<Page> preview = PreviewPages(kSectionColumnFrame);
  const std::vector<Page> printed = PrintedPages(kSectionColumnFrame);
  ASSERT_GE(preview.size(), 4u) << "the X lines run on too";
  EXPECT_EQ(printed.size(), preview.size());
  EXPECT_EQ(preview.back().size() > 0 && preview.back() == printed.back(), true);
  ClearElementCounts();
}

// --- what no page may show

// A number printed as zero with a minus sign: "-0", "-0.0", "-0.000", not "-0.001" or "10-0".
// A number that reads as minus zero: "-0", "-0." or "-0.00", with no digit or point either side.
bool HasNegativeZero(const std::u16string& text) {
  const auto numeric = [](char16_t c) { return IsDigit(c) || c == u'.'; };
  for (std::size_t at = text.find(u"-0"); at != std::u16string::npos; at = text.find(u"-0", at + 1)) {
    if (at > 0 && numeric(text[at - 1])) continue;
    std::size_t end = at + 2;
    if (end < text.size() && text[end] == u'.')
      for (++end; end < text.size() && text[end] == u'0';) ++end;
    if (end == text.size() || !numeric(text[end])) return true;
  }
  return false;
}

// The scans that the checks below rest on, on the edges of what they take.
TEST(PageScans, NegativeZerosAndListRowsAreFoundAsPrinted) {
  for (const char16_t* zero : {u"-0", u"-0.", u"-0.000", u" -0 kN", u"(-0.0)", u"計-0"})
    EXPECT_TRUE(HasNegativeZero(zero)) << plat::Utf16ToUtf8(zero);
  for (const char16_t* other : {u"0", u"-0.05", u"-01", u"1-0", u".-0", u"-0.0.", u"- 0"})
    EXPECT_FALSE(HasNegativeZero(other)) << plat::Utf16ToUtf8(other);
  for (const char16_t* row : {u"1   ", u" 12   壁", u"123     x"})
    EXPECT_TRUE(IsRow(row)) << plat::Utf16ToUtf8(row);
  for (const char16_t* other : {u"", u"12  x", u"  12   x", u"x12   ", u"    "})
    EXPECT_FALSE(IsRow(other)) << plat::Utf16ToUtf8(other);
}

std::u16string Trimmed(const std::u16string& text) {
  const std::size_t first = text.find_first_not_of(u" \u3000");
  if (first == std::u16string::npos) return {};
  return text.substr(first, text.find_last_not_of(u" \u3000") - first + 1);
}

// The lines that close a table: rules, subtotals and totals, and the results summed from them.
bool IsTotalOrRule(const std::u16string& text) {
  const std::u16string t = Trimmed(text);
  if (t.empty()) return false;
  if (t.find_first_not_of(u"─") == std::u16string::npos) return true;
  for (const char16_t* mark : {u"計", u"Σ", u"平均床倍率", u"偏心率"})
    if (t.find(mark) != std::u16string::npos) return true;
  return t.starts_with(u"Xg=");
}

// The column heads of the sheets' tables.
bool IsTableHeading(const std::u16string& text) {
  for (const char16_t* start : {u" 方 補強", u" 向 番号", u"方向  通り名", u"矩形", u"No.", u"三角",
                                u"壁　", u"矢切等", u"柱の耐力", u"　　方　", u"階　向"})
    if (text.starts_with(start)) return true;
  return text.starts_with(u"          ") &&
         (text.find(u"(㎡)") != std::u16string::npos || text.find(u"LxY") != std::u16string::npos ||
          text.find(u"LyX") != std::u16string::npos);
}

// What is wrong on the preview's pages of a section: a negative zero, a page that ends on a
// table's heading, a continuation page (one without the title) that begins with totals or a
// rule, or holds nothing else.
std::vector<std::string> FaultsOf(int section, const std::vector<Page>& pages) {
  std::vector<std::string> faults;
  const std::string name = plat::Utf16ToUtf8(kReportSectionTable[section].caption);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const std::string where = name + " page " + std::to_string(p + 1) + "/" +
                              std::to_string(pages.size()) + ": ";
    bool titled = false, onlyTotals = true;
    for (const std::u16string& text : page) {
      if (HasNegativeZero(text)) faults.push_back(where + plat::Utf16ToUtf8(text));
      titled |= text.starts_with(PlanTitlePrefix());
      onlyTotals &= Trimmed(text).empty() || IsTotalOrRule(text);
    }
    if (page.empty()) continue;
    if (IsTableHeading(page.back()))
      faults.push_back(where + "ends on the heading " + plat::Utf16ToUtf8(page.back()));
    if (!titled && (onlyTotals || IsTotalOrRule(page.front())))
      faults.push_back(where + "begins with " + plat::Utf16ToUtf8(page.front()));
  }
  return faults;
}

std::vector<std::string> FaultsOf(int section) { return FaultsOf(section, PreviewPages(section)); }

std::string Listed(const std::vector<std::string>& faults) {
  std::string list;
  for (const std::string& fault : faults) list += fault + "\n";
  return list;
}

TEST_P(PaginatedHouses, NoSectionPrintsANegativeZeroOrAPageOfTotalsAlone) {
  BuildHouse(GetParam());
  for (int section = 0; section < kReportSections; ++section)
    EXPECT_EQ(Listed(FaultsOf(section)), "");
}

// The small two-storey house of the plan pages' tests, with walls of every kind and fitting.
TEST(SmallHouse, NoSectionPrintsANegativeZeroOrAPageOfTotalsAlone) {
  reporthouse::BuildTwoStoreyHouse();
  for (int section = 0; section < kReportSections; ++section)
    EXPECT_EQ(Listed(FaultsOf(section)), "");
  ClearElementCounts();
}

// Houses whose lists end at every position near the foot of a page: `walls` boarded walls of one
// module, `perLine` to a line along X, then three along Y, so that the Y list's last row and the
// totals below it fall 4 mm lower with each wall more.
void BuildWallList(int walls, int perLine, int evaluationMethod) {
  testhouse::HouseBuilder house(1);
  gEvaluationMethod = evaluationMethod;
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  for (int k = 0; k < walls; ++k)
    house.Wall(0, k % perLine, 2 + k / perLine, k % perLine + 1, 2 + k / perLine, board);
  for (int k = 0; k < 3; ++k) house.Wall(0, 0, 2 + k, 0, 3 + k, board);
  house.ColumnsOnGrid(0, 0, 2, perLine, 2 + (walls - 1) / perLine);
  house.Rect(0, 0, 2, perLine, 2 + (walls - 1) / perLine + 1, 3);
  house.Recompute();
  sheettest::LabelGrid();
}

// The sections of the wall lists and the tables per grid line, for every count of walls over
// two pages: never a page of totals alone, never a heading at a page's foot; and the count runs
// the lists' last rows past the foot, where they take their totals onto the next page.
TEST(RunOnSheets, ListsEndingAtEveryPositionNearTheFootKeepTheirTotals) {
  int carried = 0;
  for (const int evaluationMethod : {0, 1}) {
    for (const int perLine : {1, 9}) {
      for (int walls = perLine == 1 ? 20 : 40; walls <= (perLine == 1 ? 75 : 125); ++walls) {
        BuildWallList(walls, perLine, evaluationMethod);
        // The wall-strength sheet's pages are looked at twice, and paged through once.
        const std::vector<Page> pages = PreviewPages(kSectionWallStrength);
        for (const int section : {kSectionWallStrength, kSectionRigidity, kSectionWallQuantity,
                                  kSectionFloorCheck}) {
          EXPECT_EQ(Listed(section == kSectionWallStrength ? FaultsOf(section, pages)
                                                           : FaultsOf(section)),
                    "")
              << walls << " walls, " << perLine << " to a line, method " << evaluationMethod;
        }
        // The wall-strength sheet's last page, when it runs on: its rows and what follows them.
        const Page& last = pages.back();
        const auto rows = std::count_if(last.begin(), last.end(), [](const std::u16string& t) {
          return t.starts_with(u" Ｙ ") || t.starts_with(u" Ｘ ");
        });
        carried += pages.size() > 1 && rows == 1 && IsTotalOrRule(last.back());
        ClearElementCounts();
      }
    }
  }
  gEvaluationMethod = 0;
  EXPECT_GT(carried, 3) << "some lists end so near the foot that their last row goes along";
}

// The two houses of the fault report: 9 × 4 modules boarded on every module under evaluation
// method 1, and 3 walls along X with 114 along Y.
TEST(RunOnSheets, TotalsOfTheReportedHousesStayWithTheirLastRows) {
  const auto board = [](WallRecord& w) { w.boardLeft = 3; };
  {
    testhouse::HouseBuilder house(1);
    gEvaluationMethod = 1;
    for (int y = 0; y <= 4; ++y)
      for (int x = 0; x < 9; ++x) house.Wall(0, x, y, x + 1, y, board);
    for (int x = 0; x <= 9; ++x)
      for (int y = 0; y < 4; ++y) house.Wall(0, x, y, x, y + 1, board);
    house.ColumnsOnGrid(0, 0, 0, 9, 4);
    house.Rect(0, 0, 0, 9, 4, 3);
    house.Recompute();
    sheettest::LabelGrid();
    EXPECT_EQ(Listed(FaultsOf(kSectionWallStrength)), "");
    gEvaluationMethod = 0;
    ClearElementCounts();
  }
  {
    testhouse::HouseBuilder house(1);
    for (int x = 0; x < 3; ++x) house.Wall(0, x, 0, x + 1, 0, board);
    for (int k = 0; k < 114; ++k) house.Wall(0, k % 19, k / 19, k % 19, k / 19 + 1, board);
    house.ColumnsOnGrid(0, 0, 0, 19, 6);
    house.Rect(0, 0, 0, 19, 6, 3);
    house.Recompute();
    sheettest::LabelGrid();
    EXPECT_EQ(Listed(FaultsOf(kSectionWallQuantity)), "");
    ClearElementCounts();
  }
}

INSTANTIATE_TEST_SUITE_P(TableOfHouses, PaginatedHouses, ::testing::ValuesIn(kHouses),
                         [](const ::testing::TestParamInfo<House>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
