// The text lines of the sheets on the edges of a page: a line that just fits above the foot and
// one that does not, a row break on its limit and past it; and the storey sheets of the plan
// shown.
#include "report/sheets/sheet_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "editor/undo_ring.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "report/report_sections.h"
#include "sheet_pages.h"

namespace {

// A line of a page as the preview shows it.
struct Shown {
  std::u16string text;
  int y;
  plat::Color colour;
  int height, width;
  bool operator==(const Shown&) const = default;
};

using Write = std::function<void(ReportPages&, SheetLines&)>;

// Page n of the lines that `write` writes from the top of a sheet, in the body font, and
// whether pages follow it.
struct PageShown {
  std::vector<Shown> lines;
  bool more;
};
PageShown PageOfLines(int n, const Write& write) {
  plat::Image image(nullptr, "Image");
  SetPreviewImage(kSectionGravity, &image);
  bool more = false;
  {
    ReportPages pages(kSectionGravity, kPreviewScale, n);
    pages.Begin();
    SheetLines lines(pages, 20);
    lines.SelectBodyFont();
    lines.MoveTo(0);
    write(pages, lines);
    more = lines.Finished();
    if (!more) pages.End(false);
  }
  PageShown shown{{}, more};
  for (const plat::DisplayOp& op : image.Picture()->ops)
    if (op.kind == plat::DisplayOpKind::Text)
      shown.lines.push_back({op.text, op.points[0].y, op.font.color, op.font.log.height, op.font.log.width});
  SetPreviewImage(kSectionGravity, nullptr);
  return shown;
}

// Every page of those lines.
std::vector<std::vector<Shown>> PagesOfLines(const Write& write) {
  std::vector<std::vector<Shown>> pages;
  for (int n = 1; n < 20; ++n) {
    PageShown page = PageOfLines(n, write);
    pages.push_back(std::move(page.lines));
    if (!page.more) break;
  }
  return pages;
}

constexpr int kRunOnTop = 204;  // 20 mm in the preview's units

// The foot lies at 291 mm, 2968 units: a line of the 3 mm body font (30 units) whose cell ends
// on it stays on its page; one unit lower it starts the next page at 20 mm.
TEST(SheetLinesTest, ALineWhoseCellEndsOnTheFootStaysOnItsPage) {
  const struct {
    int y;
    bool fits;
  } cases[] = {{2937, true}, {2938, true}, {2939, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    const auto write = [&c](ReportPages&, SheetLines& lines) {
      lines.AdvanceUnits(c.y);
      lines.Line(0, u"row");
    };
    const std::vector<Shown> first = PageOfLines(1, write).lines, second = PageOfLines(2, write).lines;
    if (c.fits) {
      ASSERT_EQ(first.size(), 1u);
      EXPECT_EQ(first[0].y, c.y);
    } else {
      EXPECT_TRUE(first.empty());
      ASSERT_EQ(second.size(), 1u);
      EXPECT_EQ(second[0].y, kRunOnTop);
    }
  }
}

// The row break falls when the cursor lies below the limit: on 270 mm (2754 units) the next row
// stays; one unit below it, the row opens the next page, 4 mm under its top.
TEST(SheetLinesTest, ARowBreakFallsOnlyBelowItsLimit) {
  for (const int y : {2753, 2754, 2755}) {
    SCOPED_TRACE(y);
    const auto write = [y](ReportPages&, SheetLines& lines) {
      lines.AdvanceUnits(y);
      lines.BreakBelow(270);
      lines.Row(4, u"next");
    };
    const std::vector<Shown> first = PageOfLines(1, write).lines;
    if (y <= 2754) {
      ASSERT_EQ(first.size(), 1u);
      EXPECT_EQ(first[0].y, y + 40);
    } else {
      EXPECT_TRUE(first.empty());
      const std::vector<Shown> second = PageOfLines(2, write).lines;
      ASSERT_EQ(second.size(), 1u);
      EXPECT_EQ(second[0].y, kRunOnTop + 40);
    }
  }
}

// A sheet runs on in the font and colour it has when a line passes the foot: a table in red in
// the floor sheets' 2.5 × 1.25 mm font keeps both on the next page.
TEST(SheetLinesTest, ASheetRunsOnInItsFontAndColour) {
  constexpr plat::Color kRed = 0x0000FF;
  const std::vector<std::vector<Shown>> pages = PagesOfLines([](ReportPages& pages, SheetLines& lines) {
    pages.SelectFont(u"ＭＳ ゴシック", 2.5, 1.25, 400);
    lines.MoveTo(20);
    lines.SetColour(kRed);
    for (int row = 0; row < 80; ++row) {
      if (row == 0) lines.Row(4, u"first");
      lines.Line(4, u"row");
    }
  });
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_FALSE(pages[1].empty());
  for (const Shown& line : pages[1]) {
    EXPECT_EQ(line.colour, kRed);
    EXPECT_EQ(line.height, Mm(2.5, kPreviewScale));
    EXPECT_EQ(line.width, Mm(1.25, kPreviewScale));
  }
}

// Lines kept together for longer than a page: those that start a continuation page stay there
// when the page fills, rather than leave it empty; every line is shown once.
TEST(SheetLinesTest, LinesKeptTogetherOverAWholePageFillEveryPage) {
  const std::vector<std::vector<Shown>> pages = PagesOfLines([](ReportPages&, SheetLines& lines) {
    lines.MoveTo(20);
    lines.Row(4, u"row 0");
    for (int row = 1; row < 150; ++row) lines.Line(4, plat::FormatW(u"row %i", row));
  });
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::u16string> shown;
  for (const std::vector<Shown>& page : pages) {
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front().y, page.front().text == u"row 0" ? Mm(24, kPreviewScale) : kRunOnTop);
    for (const Shown& line : page) shown.push_back(line.text);
  }
  ASSERT_EQ(shown.size(), 150u);
  for (int row = 0; row < 150; ++row) EXPECT_EQ(shown[row], plat::FormatW(u"row %i", row));
}

// The storey sheets follow the storeys of the plan shown, not those of the existing state.
TEST(StoreySheets, AreThoseOfThePlanShown) {
  const struct {
    int existingTop, retrofitTop;
  } cases[] = {{0, 1}, {1, 0}};
  const int sections[] = {kSectionWallStrength, kSectionGravity, kSectionRigidity, kSectionNValue,
                          kSectionFloorRating, kSectionFloorCheck};
  for (const auto& c : cases) {
    testhouse::HouseBuilder house(2);
    house.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3);
    house.ColumnsOnGrid(0, 0, 6, 6, 10).ColumnsOnGrid(1, 0, 6, 6, 10);
    house.Wall(0, 0, 10, 6, 10, testhouse::P1Board).Wall(1, 0, 10, 6, 10, testhouse::P1Board);
    CopyPlanSlot(0, 1, 0, 0b111);
    gTopFloor[0] = c.existingTop, gTopFloor[1] = c.retrofitTop;
    gCurrentPlan = 1;
    house.Recompute();
    sheettest::LabelGrid();
    for (const int section : sections) {
      SCOPED_TRACE(::testing::Message() << "section " << section << ", 改修案１ of "
                                        << c.retrofitTop + 1 << " storeys");
      std::vector<std::u16string> storeys;
      for (const sheettest::Page& page : sheettest::PreviewPages(section))
        for (const std::u16string& text : page)
          if (text.starts_with(PlanTitlePrefix()) && text.ends_with(u"階）"))
            storeys.push_back(text.substr(text.size() - 5));
      const std::vector<std::u16string> expected =
          c.retrofitTop == 1 ? std::vector<std::u16string>{u"（ 1階）", u"（ 2階）"}
                             : std::vector<std::u16string>{u"（ 1階）"};
      EXPECT_EQ(storeys, expected);
    }
    gCurrentPlan = 0;
    ClearElementCounts();
  }
}

}  // namespace
