// The plan, foundation and framing pages of a small two-storey house, computed as a repaint
// computes it: checked on the recorded pages and in a printed PDF.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/main_steps.h"
#include "editor/grid_lines.h"
#include "editor/undo_ring.h"
#include "house_fixture.h"
#include "platform/core/controls.h"
#include "platform/core/cp932.h"
#include "platform/core/display_list.h"
#include "platform/qt/canvas_probes.h"
#include "platform/qt/replay.h"
#include "report/page/report_page.h"
#include "report/print_job.h"
#include "report/report_sections.h"

namespace {

using plat::DisplayList;
using plat::DisplayOp;
using plat::DisplayOpKind;

int Unit(double mm) { return static_cast<int>(mm * kPreviewScale); }

// Keeps drawing order and duplicates, which the label comparisons and the K1 to K3 counts rely on.
// The strings are copies and outlive the next page drawn.
std::vector<std::u16string> Texts(const DisplayList& page) {
  std::vector<std::u16string> texts;
  for (const DisplayOp& op : page.ops) {
    if (op.kind == DisplayOpKind::Text) texts.push_back(op.text);
  }
  return texts;
}

// The first text op of `text` at or below `fromY`.
const DisplayOp* TextOp(const DisplayList& page, std::u16string_view text, int fromY = 0) {
  // First means first drawn, not topmost. The pointer leads into the page's own list, so use it
  // before another page is drawn.
  for (const DisplayOp& op : page.ops) {
    if (op.kind == DisplayOpKind::Text && op.text == text && op.points[0].y >= fromY) return &op;
  }
  return nullptr;
}

// Matches a whole text op, never a part of one: X1 is not found in X10.
bool Contains(const std::vector<std::u16string>& texts, std::u16string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each test draws a page with one of the Draw functions and then reads it back through Page(). A
// new draw replaces the picture, so whatever is needed from the old page has to be checked or
// copied before.
class HousePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reporthouse::BuildTwoStoreyHouse();
    // One image serves all sections, as a test looks at one page at a time.
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, &image_);
  }
  void TearDown() override {
    // The sections hold a bare pointer to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, nullptr);
  }
  const DisplayList& Page() const { return *image_.Picture(); }

  plat::Image image_{nullptr, "image"};
};

TEST_F(HousePagesTest, PlanSectionShowsEachStoreyWithItsLegend) {
  // The return value tells whether another page follows: 1 after the first storey, 0 after the
  // second.
  ASSERT_EQ(DrawPlanPage(kPreviewScale, 1), 1) << "the second storey follows";
  const std::vector<std::u16string> first = Texts(Page());
  const DisplayOp* title = TextOp(Page(), u"現況 平面図（ 1階）");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->points[0].x, 204);
  EXPECT_EQ(title->points[0].y, 102);
  const DisplayOp* legend = TextOp(Page(), u"凡例");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->points[0].y, Unit(202));
  // The room entered as @和室 is expected without its leading sign.
  for (const char16_t* text : {u"X1", u"X5", u"Y1", u"Y4", u"0.910", u"居間", u"和室",
                               u"北", u"[基礎]", u"基礎の表示は耐力のある壁下のみ", u"(い)"}) {
    EXPECT_TRUE(Contains(first, text)) << plat::Utf16ToUtf8(text);
  }
  // The storey's wall element kinds, sorted by code: braces, clay, boards.
  const std::u16string kinds[] = {u"B2*", u"B2W", u"B3W", u"B4W", u"T3", u"P1", u"HB"};
  int previousY = 0, previousX = 0;
  for (const std::u16string& symbol : kinds) {
    // The same symbols may stand beside the walls in the plan, so the search starts at 228 mm,
    // down in the legend.
    const DisplayOp* op = TextOp(Page(), symbol, Unit(228));
    ASSERT_NE(op, nullptr) << plat::Utf16ToUtf8(symbol);
    // On one row the next symbol must stand more than 50 units to the right; where the legend
    // wraps, x may fall back but y must grow.
    EXPECT_TRUE(op->points[0].x > previousX + 50 || op->points[0].y > previousY)
        << plat::Utf16ToUtf8(symbol);
    previousX = op->points[0].x, previousY = op->points[0].y;
  }
  EXPECT_TRUE(Contains(first, u"筋かい30x90一方向くぎ打ち"));
  EXPECT_TRUE(Contains(first, u"土壁7～9cm"));

  EXPECT_EQ(DrawPlanPage(kPreviewScale, 2), 0);
  const std::vector<std::u16string> second = Texts(Page());
  EXPECT_TRUE(Contains(second, u"現況 平面図（ 2階）"));
  EXPECT_FALSE(Contains(second, u"[基礎]")) << "the foundation legend is the first storey's";
  EXPECT_FALSE(Contains(second, u"居間"));
}

TEST_F(HousePagesTest, FoundationSectionIsOnePageWithItsSixLegendTexts) {
  EXPECT_EQ(DrawFoundationPage(kPreviewScale, 3), 0);
  EXPECT_NE(TextOp(Page(), u"現況 基礎図"), nullptr);
  const char16_t* legend[] = {u"基礎Ⅰ（耐力壁下）", u"基礎Ⅱ（耐力壁下）", u"基礎Ⅲ（耐力壁下）",
                              u"基礎Ⅰ（個別入力）", u"基礎Ⅱ（個別入力）", u"基礎Ⅲ（個別入力）"};
  for (int i = 0; i < 6; ++i) {
    const DisplayOp* op = TextOp(Page(), legend[i]);
    ASSERT_NE(op, nullptr) << i;
    EXPECT_EQ(op->points[0].x, Unit(165));
    // The rows are 5 mm apart, from 100 mm for the first to 125 mm for the sixth.
    EXPECT_EQ(op->points[0].y, Unit(100 + 5 * i));
  }
  const std::vector<std::u16string> texts = Texts(Page());
  // Each class has two swatches, one in its row for walls and one in its row for separate entries.
  // More than two K1 therefore means that walls carry the class, and exactly two K3 that nothing
  // in the plan does.
  EXPECT_GT(std::count(texts.begin(), texts.end(), u"K1"), 2) << "the walls take class I";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"K2"), 2 + 1)
      << "two swatches and the foundation entered on its own";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"K3"), 2);
}

TEST_F(HousePagesTest, FramingElevationsOfTheYLinesThenOfTheXLines) {
  // Counts the unfilled rectangles outlined in this one colour, of which each elevation has one;
  // the count is thus the number of lines shown.
  const auto boxes = [this] {
    int count = 0;
    for (const DisplayOp& op : Page().ops) {
      count += op.kind == DisplayOpKind::Rectangle && op.pen.color == 0xC0C0C0 &&
               op.brush.style() == plat::BrushStyle::Clear;
    }
    return count;
  };
  ASSERT_EQ(DrawColumnFramePage(kPreviewScale, 1), 1);
  EXPECT_NE(TextOp(Page(), u"現況 柱Ｎ値軸組図（Ｙ通り）"), nullptr);
  EXPECT_EQ(boxes(), 7) << "every Y line from 4 to 10 carries a column";
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 2), 0);
  EXPECT_NE(TextOp(Page(), u"現況 柱Ｎ値軸組図（Ｘ通り）"), nullptr);
  EXPECT_EQ(boxes(), 6);
  for (size_t i = 1; i < Page().ops.size(); ++i) {  // after the white ground
    const DisplayOp& op = Page().ops[i];
    for (const plat::Point& p : op.points) {
      EXPECT_LE(p.x, Unit(204)) << "nothing runs off the page";
      EXPECT_LE(p.y, Unit(291));
    }
  }
}

// 改修案１ adds a column on X line 3 (labelled X 4), which the existing state does not use: the
// framing elevations of the plan shown are those of the lines that plan uses, computed as a
// repaint computes them, with the retrofit's own line among the X lines and not on the
// existing state's pages.
TEST_F(HousePagesTest, TheElevationsFollowTheLinesThatThePlanShownUses) {
  CopyPlanSlot(0, 1, 0, 0b11);
  AppendRecord(gColumns[1][0], gColumnCount[1][0],
               ColumnRecord{.x = 3, .y = 7, .kind = ColumnPost, .deterioration = DeteriorationNone});
  // Picks the elevation captions out of the page's texts, in drawing order, so the comparisons
  // below check the sequence as well as the set.
  const auto labels = [this] {
    std::vector<std::u16string> shown;
    for (const std::u16string& t : Texts(Page()))
      if (t.ends_with(u" 通り")) shown.push_back(t);
    return shown;
  };
  const std::vector<std::u16string> existingX = {u"X 1 通り", u"X 2 通り", u"X 3 通り",
                                                 u"X 5 通り", u"X 7 通り", u"X 9 通り"};
  std::vector<std::u16string> retrofitX = existingX;
  retrofitX.insert(retrofitX.begin() + 3, u"X 4 通り");
  const std::vector<std::u16string> y = {u"Y 1 通り", u"Y 2 通り", u"Y 3 通り", u"Y 4 通り",
                                         u"Y 5 通り", u"Y 6 通り", u"Y 7 通り"};
  // The retrofit comes first, so that its extra line would show on the existing state's pages if
  // it were left in the list.
  for (const int plan : {1, 0}) {
    SCOPED_TRACE(plan);
    // The two calls below take no plan argument and work on the current one, so it is set before
    // them.
    gCurrentPlan = plan;
    CheckGridAndExtents();
    RecomputeCurrentPlan();
    ASSERT_EQ(DrawColumnFramePage(kPreviewScale, 1), 1);
    EXPECT_EQ(labels(), y);
    EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 2), 0);
    EXPECT_NE(TextOp(Page(), plan == 1 ? u"補強計画 柱Ｎ値軸組図（Ｘ通り）" : u"現況 柱Ｎ値軸組図（Ｘ通り）"),
              nullptr);
    EXPECT_EQ(labels(), plan == 1 ? retrofitX : existingX);
  }
}

TEST_F(HousePagesTest, PrintedSectionsGiveTheirPagesInOneDocument) {
  // The process number keeps test runs at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("house_pdf_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "report.pdf").string();
  plat::SetPrinterFactory(plat::qt::OpenPrintJob);
  const int sections[] = {kSectionPlan, kSectionFoundation, kSectionColumnFrame};
  ASSERT_TRUE(PrintSections(sections, {.printerName = "PDF:" + pdf}));
  plat::SetPrinterFactory({});
  const std::string text = canvastest::CommandOutput("pdftotext -layout '" + pdf + "' -");
  // Copies the PDF out for viewing when the variable names a target; this has to come before the
  // directory is removed.
  if (const char* keep = std::getenv("MOKU_KEEP_PDF")) std::filesystem::copy_file(
      pdf, keep, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(dir);
  std::vector<std::string> pages;
  // pdftotext ends a page with a form feed. Without a last one, end becomes the text's size and
  // start passes it, which stops the loop: "a\fb" gives "a" and "b".
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    std::string page = text.substr(start, end - start);
    // The layout mode pads with spaces and the titles contain some of their own, so all are
    // dropped and the expected strings below are written without them.
    std::erase(page, ' ');
    pages.push_back(page);
  }
  // Only blank pages at the end are dropped; one in the middle still counts and fails the check
  // below.
  while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
    pages.pop_back();
  }
  ASSERT_EQ(pages.size(), 5u) << "two plan pages, the foundation page, two elevation pages";
  const char* titles[] = {"現況平面図（1階）", "現況平面図（2階）", "現況基礎図",
                          "現況柱Ｎ値軸組図（Ｙ通り）", "現況柱Ｎ値軸組図（Ｘ通り）"};
  for (size_t p = 0; p < pages.size(); ++p) {
    EXPECT_NE(pages[p].find(titles[p]), std::string::npos) << p << "\n" << pages[p];
    // The page numbers run on across the sections, so the foundation page is P.3.
    EXPECT_NE(pages[p].find("P." + std::to_string(p + 1)), std::string::npos) << p;
  }
  // The house spans 7.28 m, and 150 mm / 7.28 is about 20.6 mm per metre, so the cap of 20 mm per
  // metre holds, which is 1/50.
  EXPECT_TRUE(std::regex_search(pages[0], std::regex(R"(SCALE=1/50)")));
}

}  // namespace
