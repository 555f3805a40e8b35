// The floor rating and floor check sheets, over results set as the evaluation leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "report/sheets/floor_check_page.h"
#include "report/sheets/floor_rating_page.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

// Each test starts with one storey: gTopFloor is set to 0 after the base SetUp, so Show(1) returns
// 0 as long as the storey's rows fit on one page. A test that wants more storeys raises it itself.
class FloorRatingPage : public sheettest::SheetPages {
 protected:
  FloorRatingPage() : SheetPages(kSectionFloorRating, DrawFloorRatingPage) {}
  void SetUp() override {
    SheetPages::SetUp();
    gTopFloor[0] = 0;
  }
};

// The rectangle is stored with its corners out of order, from (4, 2) to (1, 6), and must print as
// X1 Y6 X4 Y2: the smaller x with the larger y, then the larger x with the smaller y. Triangles
// are numbered from 1 again after the rectangles, so with a single rectangle a row 2 can only be
// the second triangle.
TEST_F(FloorRatingPage, RowsShowTheFloorAndBraceOfTheirOwnCode) {
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 4, .y1 = 2, .x2 = 1, .y2 = 6, .code = MakeFloorSpecCode(3, 2)});
  AppendRecord(gFloorSpecTris[0][0], gFloorSpecTriCount[0][0],
               FloorSpecTriRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .x3 = 5, .y3 = 6, .code = 5});
  AppendRecord(gFloorSpecTris[0][0], gFloorSpecTriCount[0][0],
               FloorSpecTriRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .x3 = 5, .y3 = 6, .code = 7});
  gFloorRigidity08[0][0][0] = 12, gFloorRigidity09[0][0][0] = 15.5;
  // The last index is the triangle's position in its own list, so this is the second triangle: its
  // row ends in 4.250, and the figure before it, left unset, prints as 0.000.
  gFloorRigidity11[0][0][1] = 4.25;
  gFloorRigidity04[0][0] = 1.234;
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(Title(), u"現況 平均床倍率（ 1階）");
  const std::u16string rect = Line(u" 1   ");
  EXPECT_TRUE(rect.starts_with(u" 1   " + std::u16string(gFloorSpecNames[3]).substr(0, 2)));
  EXPECT_NE(rect.find(FormatW(u" %3.2f+%3.2f = %3.2f    X1       Y6       X4       Y2       12.000    15.500",
                              gFloorSpecMultipliers[3], gHiuchiSpecMultipliers[2],
                              gFloorSpecMultipliers[3] + gHiuchiSpecMultipliers[2])),
            std::u16string::npos);
  EXPECT_NE(Line(u" 2   ").find(FormatW(u"%3.2f+", gFloorSpecMultipliers[7])), std::u16string::npos)
      << "the second triangle with its own code";
  EXPECT_TRUE(Line(u" 2   ").ends_with(u"  0.000     4.250"));
  EXPECT_TRUE(Has(u"           1階平均床倍率=   1.234"));
  for (int i = 0; i < 2; ++i) gFloorRigidity11[0][0][i] = 0;
}

// Rows 1 to 31 fill the first page, and Show returns 1 because rows 32 to 40 remain. The second
// page opens directly with row 32, ahead of any title, and the mean multiplier closes the list
// only there.
TEST_F(FloorRatingPage, ForyRectanglesRunOnAfterTheThirtyFirst) {
  for (int i = 0; i < 40; ++i)
    AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
                 FloorSpecRectRecord{.x1 = i, .y1 = 0, .x2 = i + 1, .y2 = 1, .code = 0});
  EXPECT_EQ(Show(1), 1);
  EXPECT_TRUE(Texts().back().starts_with(u"31   "));
  EXPECT_EQ(Show(2), 0);
  EXPECT_TRUE(Texts().front().starts_with(u"32   "));
  EXPECT_TRUE(Texts().back().starts_with(u"           1階平均床倍率="));
}

// Names shorter than their fields: the blanks of positions 7 to 12 and 27 to 31 are ideographic,
// from the first to the last, and those after them stay ASCII.
TEST_F(FloorRatingPage, ShortNamesArePaddedWithIdeographicBlanksInTheirFields) {
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1, .code = MakeFloorSpecCode(0, 0)});
  Show(1);
  // Counting from 0, the five characters of the row number and the two of 吹抜 put the first
  // ideographic blanks at 7 to 12. Nine ASCII spaces, the plus sign at 22 and the four characters
  // of 火打なし put the second ones at 27 to 31.
  const std::u16string wide6(6, u'\u3000'), wide5(5, u'\u3000');
  EXPECT_TRUE(Line(u" 1   ").starts_with(u" 1   吹抜" + wide6 + std::u16string(9, u' ') + u"+火打なし" +
                                          wide5 + std::u16string(8, u' ') + u" 0.00+0.00 = 0.00"))
      << plat::Utf16ToUtf8(Line(u" 1   "));
}

// Each storey's page shows that storey's own mean floor multiplier.
TEST_F(FloorRatingPage, EachStoreyShowsItsOwnMeanMultiplier) {
  // A top floor index of 2 means three storeys. Each fits on one page, so page f + 1 shows storey
  // index f; the three means differ so that a wrong index shows up.
  gTopFloor[0] = 2;
  const double mean[3] = {1.234, 0.875, 2.5};
  for (int f = 0; f < 3; ++f) gFloorRigidity04[0][f] = mean[f];
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(Show(f + 1), f < 2 ? 1 : 0) << "the pages of the storeys above follow";
    EXPECT_TRUE(Has(FormatW(u"           %i階平均床倍率=%8.3f", f + 1, mean[f]))) << f;
  }
  for (int f = 0; f < 3; ++f) gFloorRigidity04[0][f] = 0;
}

// No rectangle or triangle is appended, so no area row precedes the totals line, which must still
// be printed, in weight 800.
TEST_F(FloorRatingPage, AStoreyWithoutAreasShowsItsTotalsInTheFontInForce) {
  Show(1);
  EXPECT_EQ(Starting(u"　計")->font.log.weight, 800);
}

// Two storeys on a grid from X2 to X4 and Y5 to Y7, which gives each direction three axes and two
// intervals. Values of an interval are stored under the axis it starts from: index 5 is Y5 to Y6,
// index 6 is Y6 to Y7. In the check flags -1 is a pass and 0 prints NG, so a row that should pass
// needs its flags set to -1 explicitly.
class FloorCheckPage : public sheettest::SheetPages {
 protected:
  FloorCheckPage() : SheetPages(kSectionFloorCheck, DrawFloorCheckPage) {}
  void SetUp() override {
    SheetPages::SetUp();
    gTopFloor[0] = 1;
    for (int f = 0; f < 2; ++f) {
      gPlanExtents[kExtentMinX][0][f] = 2, gPlanExtents[kExtentMaxX][0][f] = 4;
      gPlanExtents[kExtentMinY][0][f] = 5, gPlanExtents[kExtentMaxY][0][f] = 7;
    }
    // The figures agree with one another: (40 - 15) / 50 is the 0.5 put in gStoreyLoad01, and the
    // storey heading prints all four.
    gStoreyLoad31[0][0] = 40, gStoreyLoad31[0][1] = 15, gStoreyLoad80[0][0] = 50;
    gStoreyLoad01[0][0] = 0.5;
    // Both storeys get a value for axis Y5 because storey 1's row prints its own 3.250 beside the
    // 1.500 of the storey above. Storey 2 is the top one and prints dashes in that second place.
    gFloorStrip31[0][0][5][0] = 3.25, gFloorStrip31[0][1][5][0] = 1.5;
    gFloorStrip25[0][0][5] = 8;
    gFloorStrip27[0][0][5] = 1.2;
    gFloorStrip01[0][0][5][0] = 2.5, gFloorCheck09[0][0][5] = 0.85, gFloorCheck01[0][0][5] = 0;
    gFloorCheck11[0][0][5] = 1.0, gFloorCheck03[0][0][5] = -1;
    gFloorCheck02[0][0][5] = gFloorCheck04[0][0][5] = -1;
    gFloorCheck10[0][0][6] = 5000, gFloorCheck01[0][0][6] = gFloorCheck02[0][0][6] = -1;
    gFloorCheck03[0][0][6] = gFloorCheck04[0][0][6] = -1;
  }
  void TearDown() override {
    gTopFloor[0] = 0;
    gFloorCheck01[0][0][5] = -1, gFloorCheck09[0][0][5] = 0, gFloorCheck10[0][0][6] = 0;
    SheetPages::TearDown();
  }
};

// The strength 2.352 is the multiplier 1.2 times 1.96. Its NG comes from gFloorCheck01, the one
// flag of that interval left at 0, while the 5000 of the next interval is cut to 999.999.
TEST_F(FloorCheckPage, AxesIntervalsAndVerdicts) {
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Title(), u"現況 床耐力検定（ 1階）");
  EXPECT_TRUE(Has(u" 1階　(必要耐力  40.000－上階必要耐力  15.000)／(床面積  50.000)＝(単位面積あたりの層せん断力   0.500)"));
  EXPECT_TRUE(Has(u" 1  Ｘ  Y5      3.250   1.500"));
  EXPECT_TRUE(Has(u"    2.352  ( 1.200)      2.500     0.850         0.000     1.000  <-- NG"));
  EXPECT_EQ(Starting(u"    2.352")->points[0].x, Mm(80, kPreviewScale));
  // The fixture sets only the 8; the 4.000 beside it equals 8 times the 0.5 of gStoreyLoad01.
  EXPECT_TRUE(Has(u"                                 8.000     4.000"));
  EXPECT_TRUE(Has(u"    0.000  ( 0.000)      0.000   999.999         0.000     0.000"))
      << "ratios are printed within ±999.999";
  // The last axis of each direction has no interval after it.
  const std::vector<std::u16string> texts = Texts();
  const auto y7 = std::find(texts.begin(), texts.end(), u" 1  Ｘ  Y7      0.000   0.000");
  ASSERT_NE(y7, texts.end());
  EXPECT_TRUE((y7 + 1)->starts_with(u"　　方"));
  EXPECT_EQ(texts.back(), u" 1  Ｙ  X4      0.000   0.000");
  EXPECT_EQ(Show(2), 0);
  EXPECT_TRUE(Has(u" 2階　(必要耐力  15.000)／(床面積   0.000)＝(単位面積あたりの層せん断力   0.000)"));
  EXPECT_TRUE(Has(u" 2  Ｘ  Y5      1.500  ------"));
}

// Every strength row of an interval that fails prints its NG, from either side: the first and
// the second row of the first and the later intervals, along X as along Y, and only that row.
TEST_F(FloorCheckPage, EveryFailingRowPrintsItsNgFromEitherSide) {
  struct Interval {
    bool alongX;
    int line;
    double multiplier[2];  // each of its two rows, told apart by its multiplier
  };
  const Interval intervals[] = {
      {true, 5, {1.2, 1.5}}, {true, 6, {0.5, 0.75}}, {false, 2, {1.0, 2.0}}, {false, 3, {0.25, 0.125}}};
  // Indexed by row, then by side: gFloorCheck01 and gFloorCheck03 are the lower and upper checks
  // of the first row along X, gFloorCheck02 and gFloorCheck04 those of the second. The Y table
  // follows the same order.
  LineInts* const flagsX[2][2] = {{&gFloorCheck01, &gFloorCheck03}, {&gFloorCheck02, &gFloorCheck04}};
  LineInts* const flagsY[2][2] = {{&gFloorCheck05, &gFloorCheck07}, {&gFloorCheck06, &gFloorCheck08}};
  for (const Interval& at : intervals) {
    LineValues* const multipliers[2] = {at.alongX ? &gFloorStrip27 : &gFloorStrip29,
                                        at.alongX ? &gFloorStrip28 : &gFloorStrip30};
    for (int row = 0; row < 2; ++row) (*multipliers[row])[0][0][at.line] = at.multiplier[row];
  }
  for (const Interval& at : intervals) {
    for (int row = 0; row < 2; ++row) {
      for (int side = 0; side < 2; ++side) {  // the lower side's check, then the upper side's
        SCOPED_TRACE(::testing::Message() << (at.alongX ? "X " : "Y ") << at.line << " row "
                                          << row + 1 << (side == 0 ? " lower" : " upper"));
        // All eight flag arrays of the storey are filled with -1 before one entry is set to 0,
        // which also removes the failure the fixture plants at interval 5. Without this, flags
        // from the fixture or an earlier case would add further NG rows.
        for (auto* flags : {&flagsX, &flagsY})
          for (auto& pair : *flags)
            for (LineInts* f : pair) std::fill(std::begin((*f)[0][0]), std::end((*f)[0][0]), -1);
        (*(at.alongX ? flagsX : flagsY)[row][side])[0][0][at.line] = 0;
        Show(1);
        std::vector<std::u16string> failed;
        for (const std::u16string& t : Texts())
          if (t.ends_with(u"  <-- NG")) failed.push_back(t);
        ASSERT_EQ(failed.size(), 1u);
        const double m = at.multiplier[row];
        EXPECT_TRUE(failed[0].starts_with(FormatW(u" %8.3f  (%6.3f)", m * 1.96, m)));
      }
    }
  }
}

TEST_F(FloorCheckPage, TheYDirectionStartsANewPageBelow250mm) {
  // 25 intervals of 9 mm from 31 mm: the X part ends near 260 mm.
  for (int f = 0; f < 2; ++f) gPlanExtents[kExtentMaxY][0][f] = 30;
  EXPECT_EQ(Show(1), 1);
  EXPECT_GT(TextOps().back()->points[0].y, Mm(250, kPreviewScale));
  EXPECT_TRUE(Texts().back().starts_with(u" 1  Ｘ  Y30 "));
  EXPECT_EQ(Starting(u" 1  Ｙ "), nullptr);
  // Page 2 still belongs to storey 1, whose whole Y part was put off. Page numbers match storeys
  // only while each storey fits on one page.
  Show(2);
  EXPECT_TRUE(Texts()[0].starts_with(u"　　方")) << "the Y headings open the continuation page";
  EXPECT_NE(Starting(u" 1  Ｙ  X2 "), nullptr);
}

}  // namespace
