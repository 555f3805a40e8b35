/*
 * Checks how report pages are laid out by drawing them into recorded display lists and comparing
 * the recorded operations. StoreyPages runs one loop of Begin, title and End for both outputs:
 * with a page number it leaves a single page in the section's preview image, with page number 0 it
 * sends all pages to the report printer. The image or printer has to be registered before
 * ReportPages draws. Plan, top floor and building name are globals shared with the code under
 * test, so tests set what they need and put the plan back to 0.
 */
#include "report/page/report_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "report/page/print_header.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::DisplayList;
using plat::DisplayOp;
using plat::DisplayOpKind;

constexpr int kSection = kSectionGravity;

// A section with one page per storey of the current plan, titled with the storey.
int StoreyPages(double scale, int pageNumber) {
  // The top floor is a zero-based index: 2 means three storeys, hence the inclusive loop and the
  // storey + 1 in the title.
  const int top = gTopFloor[gCurrentPlan];
  ReportPages pages(kSection, scale, pageNumber);
  for (int storey = 0; storey <= top; ++storey) {
    pages.Begin();
    DrawPageTitle(pages, plat::FormatW(u"%s重心（%2i階）", PlanTitlePrefix(), storey + 1), 5, 2.5);
    // The argument says whether another page follows. A true result ends the section early with 1,
    // which tells the caller that the page asked for is drawn and more remain.
    if (pages.End(storey < top)) return 1;
  }
  return 0;
}

int OnePage(double scale, int pageNumber) {
  ReportPages pages(kSection, scale, pageNumber);
  pages.Begin();
  DrawPageTitle(pages, u"表", 6, 3);
  pages.End(false);
  return 0;
}

std::vector<std::u16string> Texts(const DisplayList& page) {
  std::vector<std::u16string> texts;
  for (const DisplayOp& op : page.ops) {
    if (op.kind == DisplayOpKind::Text) texts.push_back(op.text);
  }
  return texts;
}

// Finds the first text that begins with `start`, or null if there is none. The pointer reaches
// into page.ops, so it is good only as long as the page is.
const DisplayOp* TextOp(const DisplayList& page, std::u16string_view start) {
  for (const DisplayOp& op : page.ops) {
    if (op.kind == DisplayOpKind::Text && op.text.starts_with(start)) return &op;
  }
  return nullptr;
}

class ReportPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPreviewImage(kSection, &image_);
    gCurrentPlan = 0;
    gTopFloor[0] = 2;
  }
  void TearDown() override {
    // image_ dies with the fixture, so the section must let go of the pointer here.
    SetPreviewImage(kSection, nullptr);
    gCurrentPlan = 0;
    gTopFloor[0] = 0;
  }
  // Needs a page drawn beforehand, since the picture is dereferenced directly.
  std::vector<std::u16string> ShownTexts() const { return Texts(*image_.Picture()); }

  plat::Image image_{nullptr, "Ijushin"};
};

TEST(MillimetreDrawing, EveryCoordinateIsTruncatedNeverRounded) {
  plat::RecordingCanvas canvas;
  DrawRectAtMm(canvas, 10.2, 20, 10, 40.05, 20);
  // Negative values tell truncation from flooring: -0.19 × 10.2 = -1.938 must give -1, not -2.
  // Likewise 29.41 × 10.2 = 299.98 stays 299.
  DrawLineAtMm(canvas, 10.2, 0.19, 1.99, -0.19, 29.41);
  DrawTextAtMm(canvas, 23.328, 20, 10, u"題");
  const auto& ops = canvas.List().ops;
  ASSERT_EQ(ops.size(), 3u);
  // Points per operation: two corners for the rectangle, two ends for the line, one origin for the
  // text.
  const std::vector<std::pair<int, int>> expected[] = {
      {{204, 102}, {408, 204}}, {{1, 20}, {-1, 299}}, {{466, 233}}};
  for (size_t i = 0; i < ops.size(); ++i) {
    ASSERT_EQ(ops[i].points.size(), expected[i].size());
    for (size_t p = 0; p < expected[i].size(); ++p) {
      EXPECT_EQ(ops[i].points[p].x, expected[i][p].first) << i;
      EXPECT_EQ(ops[i].points[p].y, expected[i][p].second) << i;
    }
  }
}

TEST_F(ReportPageTest, APerStoreySectionShowsThePageAskedForAndTellsWhetherMoreFollow) {
  // A number past the end, 5 of 3, falls back to the last page and reports that nothing follows.
  const struct {
    int page;
    int result;
    std::u16string title;
  } cases[] = {{1, 1, u"現況 重心（ 1階）"},
               {2, 1, u"現況 重心（ 2階）"},
               {3, 0, u"現況 重心（ 3階）"},
               {5, 0, u"現況 重心（ 3階）"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StoreyPages(kPreviewScale, c.page), c.result) << c.page;
    // Comparing the whole list also proves that titles of the pages passed over do not stay in the
    // picture.
    EXPECT_EQ(ShownTexts(), std::vector<std::u16string>{c.title}) << c.page;
  }
  gTopFloor[0] = 0;
  EXPECT_EQ(StoreyPages(kPreviewScale, 1), 0) << "a one-storey plan has one page";
  for (int page : {1, 2, 7}) EXPECT_EQ(OnePage(kPreviewScale, page), 0);
}

TEST_F(ReportPageTest, APreviewPageStartsWhiteWithTheTitleOnAnOpaqueGroundAndNoHeader) {
  gCurrentPlan = 1;
  // The result is ignored because the fixture sets the top floor of plan 0 only; page 1 is enough
  // here.
  StoreyPages(kPreviewScale, 1);
  const DisplayList& page = *image_.Picture();
  EXPECT_EQ(page.width, 2100);
  EXPECT_EQ(page.height, 2970);
  ASSERT_EQ(page.ops.size(), 2u) << "the ground and the title";
  const DisplayOp& ground = page.ops[0];
  EXPECT_EQ(ground.kind, DisplayOpKind::Rectangle);
  EXPECT_EQ(ground.pen.color, 0xFFFFFFu);
  EXPECT_EQ(ground.brush.style(), plat::BrushStyle::Solid);
  EXPECT_EQ(ground.brush.color(), 0xFFFFFFu);
  EXPECT_GT(ground.points[1].x, 2100 * 20) << "far beyond the page";
  EXPECT_GT(ground.points[1].y, 2970 * 20);

  const DisplayOp& title = page.ops[1];
  EXPECT_EQ(title.text, u"補強計画 重心（ 1階）");
  EXPECT_EQ(title.points[0].x, 204);
  EXPECT_EQ(title.points[0].y, 102);
  EXPECT_EQ(title.font.log.faceName, u"ＭＳ ゴシック");
  EXPECT_EQ(title.font.log.height, 51);  // 5 mm × 10.2, truncated
  // 2.5 mm × 10.2 = 25.5, truncated.
  EXPECT_EQ(title.font.log.width, 25);
  EXPECT_EQ(title.font.log.weight, 800);
  EXPECT_FALSE(title.font.log.italic);
  EXPECT_EQ(title.font.log.charSet, 128);
  EXPECT_EQ(title.font.color, 0x000000u);
  EXPECT_EQ(title.brush.style(), plat::BrushStyle::Solid);
}

TEST_F(ReportPageTest, ThePageFontRecordStartsItalicInTheJapaneseCharacterSet) {
  ReportPages pages(kSection, kPreviewScale, 1);
  pages.Begin();
  EXPECT_TRUE(pages.FontRecord().italic);
  EXPECT_EQ(pages.FontRecord().charSet, 128);
  EXPECT_EQ(pages.FontRecord().height, 0);
  pages.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400, true);
  // 3 mm × 10.2 = 30.6 gives 30, and 1.5 mm gives 15.3, so 15.
  EXPECT_EQ(pages.Canvas().font.log.height, 30);
  EXPECT_EQ(pages.Canvas().font.log.width, 15);
  EXPECT_TRUE(pages.Canvas().font.log.italic);
}

TEST_F(ReportPageTest, PrintingPlaysEveryPageWithTheRunningHeaderAndBreaksBetweenThem) {
  plat::RecordingPrinter printer(4760, 6814, 600);
  ASSERT_TRUE(printer.BeginDoc());
  SetReportPrinter(&printer);
  // With an empty name only the blanks round it remain, which is why the header is searched as "[
  // P." below.
  gBuildingName[0] = u'\0';
  const double scale = PrinterScale(printer);
  EXPECT_EQ(StoreyPages(scale, 0), 0);
  // The printer is local to this test, so it is unregistered before it goes out of scope.
  SetReportPrinter(nullptr);
  printer.EndDoc();

  ASSERT_EQ(printer.Pages().size(), 3u) << "two new pages between three";
  for (size_t p = 0; p < 3; ++p) {
    ASSERT_EQ(printer.Pages()[p].size(), 1u);
    const DisplayList& page = printer.Pages()[p][0];
    const DisplayOp* header = TextOp(page, u"つみき判定丸2012 Ver4.3.8 [   P.");
    ASSERT_NE(header, nullptr) << p;
    EXPECT_NE(header->text.find(plat::FormatW(u"P.%2i ]", static_cast<int>(p + 1))),
              std::u16string::npos);
    EXPECT_EQ(header->font.log.faceName, u"ＭＳ 明朝");
    EXPECT_EQ(header->font.log.height, 69);  // 3 mm at 23.328 pixels a millimetre
    EXPECT_EQ(header->font.log.width, 34);
    EXPECT_TRUE(header->font.log.italic);
    EXPECT_EQ(header->points[0].y, 0);
    plat::RecordingCanvas measure;
    measure.font = header->font;
    // The header is right-aligned: its measured width and a fixed 500 pixels are taken off the
    // page width. Measuring needs the header's own font.
    EXPECT_EQ(header->points[0].x, 4760 - measure.TextWidth(header->text) - 500);
    EXPECT_EQ(&page.ops[1], header) << "right after the ground";
    const DisplayOp* title = TextOp(page, u"現況 重心");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->brush.style(), plat::BrushStyle::Clear) << "transparent after the header";
    EXPECT_EQ(title->points[0].x, 466);
    EXPECT_EQ(title->points[0].y, 233);
  }
}

TEST(PrintFit, TheLayoutPageIsFittedIntoThePrintableArea) {
  // The smaller ratio wins. Width: 4760 / 600 × 360 / 2892 = 0.98755; height: 6814 / 600 × 360 /
  // 4125 = 0.99113.
  EXPECT_NEAR(PrintFitFactor(4760, 6814, 600), 0.98755, 0.00001);
  plat::RecordingPrinter printer(4760, 6814, 600);
  // 600 / 25.4 pixels a millimetre × 0.98755.
  EXPECT_NEAR(PrinterScale(printer), 23.328, 0.001);
  EXPECT_NEAR(gPrintFitFactor, 0.98755, 0.00001);
  EXPECT_NEAR(PrintFitFactor(9000, 9000, 1200), 9000.0 / 1200 / (4125.0 / 360), 1e-12)
      << "bound by the height";
  EXPECT_EQ(PrintFitFactor(4760, 6814, 0), 0) << "no resolution, no division";
}

TEST(PageHeader, FieldsArePaddedWithBlanks) {
  std::tm time{};
  time.tm_year = 2025 - 1900;
  // Months count from 0, so 2 prints as " 3".
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(PageHeaderText(u"山田邸", 3, time),
            u"つみき判定丸2012 Ver4.3.8 [ 山田邸  P. 3 ] 2025/ 3/ 5  9: 5: 7");
}

TEST(PlanPrefix, FollowsTheCurrentPlan) {
  const std::pair<int, std::u16string_view> cases[] = {
      {0, u"現況 "}, {1, u"補強計画 "}, {2, u"補強計画案２ "}};
  for (const auto& [plan, prefix] : cases) {
    gCurrentPlan = plan;
    EXPECT_EQ(PlanTitlePrefix(), prefix);
  }
  // No fixture resets the plan for this test, so it does so itself.
  gCurrentPlan = 0;
}

}  // namespace
