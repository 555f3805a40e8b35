// The wall-quantity section over results set as the strength calculation and the evaluation
// leave them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "report/sheets/wall_quantity_page.h"
#include "sheet_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::FormatW;

// Half-width padding, written as a count so that long runs of spaces in an expected line can be
// compared with the sheet's columns.
std::u16string Blanks(int n) { return std::u16string(n, u' '); }
// The padding of a full-width field.
std::u16string Ideographic(int n) { return std::u16string(n, u'\u3000'); }

// Page numbers in these tests follow from the storey count of the plan shown: one floor-area sheet
// per storey, the required sheet, one existing-wall sheet per storey, then the judgement. Two
// storeys give pages 1-2, 3, 4-5 and 6; one storey gives 1, 2, 3 and 4. A floor-area list that
// runs on to another page moves the later sheets back by one.
class WallQuantityPage : public sheettest::SheetPages {
 protected:
  WallQuantityPage() : SheetPages(kSectionWallQuantity, DrawWallQuantityPage) {}
  // Starts as a light two-storey plan with computed floor areas. The list counts must be zero,
  // because ListWall appends at the current count, and the results must be zero, because ListWall
  // fills in just a few fields of each one.
  void SetUp() override {
    SheetPages::SetUp();
    gTopFloor[0] = 1, gWeightClass[0] = WeightLight;
    gVerySoftGround = 0, gManualFloorAreaFlag = 0, gEvaluationMethod = 0;
    gRequiredStrengthMethod = ReqStrengthTable;
    std::memset(gWallListCountX, 0, sizeof gWallListCountX);
    std::memset(gWallListCountY, 0, sizeof gWallListCountY);
    std::memset(gWallResults, 0, sizeof gWallResults);
    // What earlier tests of the run left in the results.
    for (StoreyValues* t :
         {&gWallTotals43, &gWallTotals44, &gWallTotals53, &gWallTotals54, &gWallTotals55,
          &gWallTotals56, &gWallTotals59, &gWallTotals60, &gWallTotals61, &gWallTotals62,
          &gWallTotals63, &gWallTotals64, &gStoreyLoad12, &gStoreyLoad13, &gStoreyLoad14,
          &gStoreyLoad15, &gStoreyLoad16, &gStoreyLoad36, &gStoreyLoad37, &gStoreyLoad38,
          &gStoreyLoad39, &gStoreyLoad40, &gStoreyLoad48, &gStoreyLoad53, &gStoreyLoad54,
          &gStoreyLoad55, &gStoreyLoad56, &gFloorAreas01})
      std::memset(*t, 0, sizeof *t);
    std::memset(gComputedRegionAreas, 0, sizeof gComputedRegionAreas);
    std::memset(gWallTotals41, 0, sizeof gWallTotals41);
    std::memset(gWallTotals42, 0, sizeof gWallTotals42);
    for (AreaValues* t : {&gElementLoad15, &gElementLoad16, &gElementLoad27, &gElementLoad28})
      std::memset(*t, 0, sizeof *t);
  }
  void TearDown() override {
    SheetPages::TearDown();
    // The switches go back to their defaults, but hand-entered areas are not cleared here, so a
    // test that enters some clears them itself.
    gVerySoftGround = 0, gManualFloorAreaFlag = 0, gEvaluationMethod = 0;
    std::memset(gWallListCountX, 0, sizeof gWallListCountX);
    std::memset(gWallListCountY, 0, sizeof gWallListCountY);
  }

  // A wall of storey 0 with its multiplier and quantity, listed under `key` in its direction.
  static void ListWall(bool alongX, int x1, int y1, int x2, int y2, double multiplier,
                       double quantity, int key, double baseStrength = 2.0) {
    // The index is read before the append, so that it is the position the new wall gets and its
    // result lies at the same index as its record.
    const int i = gWallCount[0][0];
    WallRecord w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    AppendRecord(gWalls[0][0], gWallCount[0][0], w);
    WallResult& r = gWallResults[0][0][i];
    r.baseStrength[0] = baseStrength, r.multiplier[0] = multiplier, r.wallLength = quantity;
    (alongX ? r.multiplierLengthX : r.multiplierLengthY)[0] = quantity;
    // A list entry pairs a wall's index with the number of the grid line it is printed under. The
    // two arrays share one count, so they must be filled together; a diagonal wall needs two
    // entries with different keys.
    int& count = alongX ? gWallListCountX[0][0] : gWallListCountY[0][0];
    (alongX ? gWallListX : gWallListY)[0][0][count] = i;
    (alongX ? gWallListKeyX : gWallListKeyY)[0][0][count] = key;
    ++count;
  }
  // Every ratio of a storey sufficient, so that only what a test changes decides the verdict.
  static void Sufficient(int storey) {
    // These are the storey ratios (43, 44), the end-region ratios (59 to 62) and the wall-ratio
    // ratios (63, 64). For the first two groups 1.0 is exactly the passing limit, so lowering a
    // single value is enough to make that check fall short.
    for (StoreyValues* t : {&gWallTotals43, &gWallTotals44, &gWallTotals59, &gWallTotals60,
                            &gWallTotals61, &gWallTotals62, &gWallTotals63, &gWallTotals64})
      (*t)[0][storey] = 1.0;
  }
};

TEST_F(WallQuantityPage, ATwoStoreyPlanHasSixPagesInTheirOrder) {
  // The result is 1 while more pages follow and 0 on the last one, which is what lets a preview
  // stop paging.
  const struct {
    int page, result;
    const char16_t* title;
  } pages[] = {{1, 1, u"現況 必要壁量（ 1階床面積）"}, {2, 1, u"現況 必要壁量（ 2階床面積）"},
               {3, 1, u"現況 必要壁量"},              {4, 1, u"現況 存在壁量（ 1階）"},
               {5, 1, u"現況 存在壁量（ 2階）"},      {6, 0, u"現況 壁量判定"}};
  for (const auto& p : pages) {
    EXPECT_EQ(Show(p.page), p.result) << p.page;
    EXPECT_EQ(Title(), p.title) << p.page;
  }
  Show(1);
  EXPECT_TRUE(Has(u"(2):軽い跳出ﾊﾞﾙｺﾆｰ")) << "the legend names balconies in half-width katakana";
  EXPECT_TRUE(Has(u"　計" + Blanks(77) + u"   0.000     0.000"))
      << "a storey without areas still has its totals and regions";
  EXPECT_TRUE(Has(u"方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ"));
}

TEST_F(WallQuantityPage, EavesAreListedUnderTheBuildingLawOnly) {
  gTopFloor[0] = 0;
  // This rectangle is entered from its right end to its left, the two after it from left to right.
  // The rows print the same corners either way: smaller X with larger Y first, then larger X with
  // smaller Y, here X1 Y5 X3 Y2.
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 3, .y1 = 2, .x2 = 1, .y2 = 5, .type = 1});
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 5, .type = 12});
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 5, .type = 4, .extraLoad = 620});
  AppendRecord(gRoofFloorTris[0][0], gRoofFloorTriCount[0][0],
               RoofFloorTriRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .x3 = 5, .y3 = 6, .type = 17});
  // Element results lie at the index of their record: 0 and 2 are the first and third rectangles,
  // and the eaves at index 1 stay at 0. The totals set below agree with the listed rows: 6 + 10 +
  // 4 = 20 of area and 0 + 10 + 1.6 = 11.6 of floor area.
  gElementLoad15[0][0][0] = 6, gElementLoad16[0][0][0] = 0;
  gElementLoad15[0][0][2] = 10, gElementLoad16[0][0][2] = 10;
  gElementLoad27[0][0][0] = 4, gElementLoad28[0][0][0] = 1.6;
  gStoreyLoad48[0][0] = 20, gFloorAreas01[0][0] = 11.6;
  Show(1);
  // A cut-out shows its factor 0; the additional area is area × load ÷ 1000 ÷ 3.1 (light).
  EXPECT_EQ(Line(u" 1     "), u" 1     吹抜部" + Ideographic(10) +
                                 u"0.00     X1        Y5        X3        Y2          6.000     0.000        0     0.000");
  EXPECT_EQ(Line(u" 2     "), u"(none)") << "eaves are left out, and the next row keeps its number";
  EXPECT_EQ(Line(u" 3     "), u" 3     重い屋根" + Ideographic(9) +
                                 u"1.00     X1        Y5        X3        Y2         10.000    10.000      620     2.000");
  // Triangles are numbered from 1 again, so the first of them is the second text that begins with
  // 1. Its factor of 0.40 turns the area of 4.000 into 1.600.
  EXPECT_EQ(Line(u" 1     ", 1), u" 1     重い跳出バルコニー" + Ideographic(4) +
                                     u"0.40   X1     Y2     X3     Y4     X5     Y6       4.000     1.600        0     0.000");
  EXPECT_TRUE(Has(u"　計" + Blanks(77) + u"  20.000    11.600"));

  // The same records are drawn again; the change of method alone brings the eaves row back under
  // the number 2 that was skipped before.
  gRequiredStrengthMethod = ReqBuildingLaw;
  Show(1);
  EXPECT_TRUE(Line(u" 2     ").starts_with(u" 2     非常に重い軒庇" + Ideographic(6) + u"0.00"));
}

TEST_F(WallQuantityPage, ARowPastTheLimitEndsItsPageAndTheNextBeginsTheContinuation) {
  gTopFloor[0] = 0;
  for (int i = 0; i < 40; ++i)
    AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
                 RoofFloorRectRecord{.x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1, .type = 0});
  EXPECT_EQ(Show(1), 1);
  // The row number at the start of the last text is kept, so that the continuation can be required
  // to begin with the very next one: no row lost and none printed twice.
  const int last = plat::ParseLeadingInt(std::u16string_view(Texts().back()));
  EXPECT_GT(TextOps().back()->points[0].y, Mm(270, kPreviewScale)) << "drawn on its page";
  EXPECT_EQ(Show(2), 1);
  EXPECT_EQ(TextOps().front()->points[0].y, Mm(20, kPreviewScale) + 40) << "20 mm, then the row's 4";
  EXPECT_EQ(plat::ParseLeadingInt(std::u16string_view(Texts().front())), last + 1);
  // The line of region areas closes the floor-area sheet after the rows that ran on, and the
  // required sheet therefore moves from page 2 to page 3.
  EXPECT_EQ(Texts().back(), u"　　　　   0.000     0.000  　　　　   0.000     0.000");
  EXPECT_EQ(Show(3), 1);
  EXPECT_EQ(Texts().front(), u"現況 必要壁量");
}

TEST_F(WallQuantityPage, TheRequiredSheetPrintsTheStoredProductsWithThePagesOwnFactor) {
  gWeightClass[0] = WeightVeryHeavy;
  gVerySoftGround = 1;
  gFloorAreas01[0][0] = 50, gFloorAreas01[0][1] = 30;
  // The stored products fit the printed factor of 1.5: 50 × 0.33 × 1.5 = 24.75, and for the region
  // 7.5 × 0.21 × 1.5 = 2.3625, stored as 2.363. Region index 2 with storey index 1 is the row イ of
  // the second storey.
  gStoreyLoad12[0][0] = 0.33, gStoreyLoad36[0][0] = 24.75;
  gComputedRegionAreas[2][0][1] = 7.5, gStoreyLoad15[0][1] = 0.21, gStoreyLoad39[0][1] = 2.363;
  Show(3);
  EXPECT_TRUE(Has(u"（軟弱地盤割り増し係数）  1.5 倍"));
  EXPECT_TRUE(Has(u"　　　　　　　　　　建物の重さ区分  重い" + Blanks(8) + u"　　　建物階数　２階建" + Blanks(5)));
  EXPECT_TRUE(Has(u"床面積当り必要壁量　２階(kＮ／㎡) ＝0.21"));
  EXPECT_LT(YOf(u"床面積当り必要壁量　２階"), YOf(u"床面積当り必要壁量　１階"));
  EXPECT_TRUE(Has(u"床面積当り必要壁量　１階(kＮ／㎡) ＝0.33"));
  EXPECT_TRUE(Has(u"〈建物全体の必要壁量〉"));
  EXPECT_TRUE(Has(u"階　 Ａ(㎡)　　　 (ｍ/㎡) 　　  α 　　　　 (ｍ)"));
  EXPECT_TRUE(Has(u" 1   50.000　×   0.330　×   1.500　＝　  24.750"));
  EXPECT_TRUE(Has(u" 2  Ｙ　 イ   7.500　×   0.210　×   1.500　＝    2.363"));
  EXPECT_LT(YOf(u" 2  Ｘ　 ａ"), YOf(u" 1  Ｘ　 ａ")) << "from the top storey down";
  EXPECT_EQ(YOf(u"［必要壁量の算出］"), Mm(20, kPreviewScale) + 30);

  // The area column now takes the hand-entered values and the headings say so. Nothing is
  // recalculated, so the stored products still belong to the earlier areas and just the beginning
  // of each line is compared.
  gManualFloorAreaFlag = 1;
  gManualFloorAreas[0][0] = 35.2;
  gManualRegionAreas[2][0][1] = 4;
  Show(3);
  EXPECT_TRUE(Has(u"〈建物全体の必要壁量〉 床面積修正入力"));
  EXPECT_TRUE(Has(u"〈領域毎の必要壁量〉 床面積修正入力"));
  EXPECT_TRUE(Has(u"階　 Ａ(㎡)　　　　(ｍ)　 　　  α 　　　　 (ｍ)"));
  EXPECT_TRUE(Line(u" 1   ").starts_with(u" 1   35.200"));
  EXPECT_TRUE(Line(u" 2  Ｙ　 イ").starts_with(u" 2  Ｙ　 イ   4.000"));
  gManualFloorAreas[0][0] = 0, gManualRegionAreas[2][0][1] = 0;
}

// A hand-entered area below zero, which a file may hold, counts as 0 in the calculation and on
// the required sheet: each storey's and each region's line shows an area and a required wall
// quantity of 0, never a quantity below zero.
TEST_F(WallQuantityPage, AHandEnteredAreaBelowZeroCountsAsZero) {
  testhouse::HouseBuilder h(2);
  h.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  gManualFloorAreaFlag = 1;
  for (int s = 0; s < 2; ++s) {
    // The values differ by storey and region, from -35.25 and -36.25 for the storeys down to -7.5
    // for the last region. Recompute must run after they are set, since the required quantities on
    // the sheet are the calculation's results.
    gManualFloorAreas[0][s] = -35.25 - s;
    for (int k = 0; k < kRegions; ++k) gManualRegionAreas[k][0][s] = -4.5 - k;
  }
  h.Recompute();
  Show(3);
  const char16_t* regions[kRegions] = {u"Ｘ　 ａ", u"Ｘ　 ｂ", u"Ｙ　 イ", u"Ｙ　 ロ"};
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    // With a coefficient of 0 the product would be 0 for whatever area, and the checks below would
    // prove nothing about negative input.
    EXPECT_GT(gStoreyLoad12[0][s], 0) << "a quantity per area that a negative area would turn";
    // The blanks after the number tell the lines apart: a storey's line has four before its area,
    // a region's line has two and then its direction. The checks compare both ends of a line and
    // leave the coefficient and factor between them free.
    const std::u16string storey = FormatW(u"%2i ", s + 1);
    const std::u16string line = Line(storey + u"   ");
    EXPECT_TRUE(line.starts_with(storey + u"   0.000　×")) << testsupport::ToUtf8(line);
    EXPECT_TRUE(line.ends_with(u"＝　   0.000")) << testsupport::ToUtf8(line);
    for (const char16_t* region : regions) {
      const std::u16string start = FormatW(u"%2i  ", s + 1) + region;
      const std::u16string row = Line(start);
      EXPECT_TRUE(row.starts_with(start + u"   0.000　×")) << testsupport::ToUtf8(row);
      EXPECT_TRUE(row.ends_with(u"＝    0.000")) << testsupport::ToUtf8(row);
    }
  }
  gManualFloorAreaFlag = 0;
  std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
  for (int k = 0; k < kRegions; ++k) std::memset(gManualRegionAreas[k], 0, sizeof gManualRegionAreas[k]);
}

// The labels and coefficient lines of the required sheet for every storey count and weight
// class: each storey's line with its building-law quantity per floor area, from the top storey
// down (a very heavy building takes the heavy label and values).
TEST_F(WallQuantityPage, EveryStoreyCountAndWeightClassHasItsLabelsAndCoefficients) {
  const char16_t* weights[] = {u"軽い", u"重い", u"重い"};
  const char16_t* storeys[] = {u"平屋建", u"２階建", u"３階建"};
  // By storey count, the storeys from the top down, by weight class.
  const struct {
    // The outer index is the top floor and the inner one the line from the top, so a one-storey
    // plan uses one entry and a three-storey plan three. Entries beyond the top floor are empty
    // and the loops, which stop at it, do not read them.
    int storey;
    const char16_t* values[3];
  } rows[3][3] = {{{0, {u"0.11", u"0.15", u"0.15"}}},
                  {{1, {u"0.15", u"0.21", u"0.21"}}, {0, {u"0.29", u"0.33", u"0.33"}}},
                  {{2, {u"0.18", u"0.24", u"0.24"}},
                   {1, {u"0.34", u"0.39", u"0.39"}},
                   {0, {u"0.46", u"0.50", u"0.50"}}}};
  const char16_t* names[] = {u"１階", u"２階", u"３階"};
  for (int top = 0; top < 3; ++top) {
    for (int weight = 0; weight < 3; ++weight) {
      SCOPED_TRACE(::testing::Message() << "top " << top << " weight " << weight);
      gTopFloor[0] = top, gWeightClass[0] = weight;
      // One floor-area sheet per storey comes first, top + 1 of them, so the required sheet is
      // page top + 2. The title is asserted before the lines are compared, because a wrong page
      // would make the failures below misleading.
      Show(top + 2);
      ASSERT_EQ(Title(), u"現況 必要壁量");
      EXPECT_TRUE(Has(u"　　　　　　　　　　建物の重さ区分  " + std::u16string(weights[weight]) +
                      Blanks(8) + u"　　　建物階数　" + storeys[top] +
                      Blanks(8 - static_cast<int>(std::u16string_view(storeys[top]).size()))));
      // Whole lists are compared, so a missing line, an extra one or a wrong order fails as well
      // as a wrong figure.
      std::vector<std::u16string> expected;
      for (int i = 0; i <= top; ++i)
        expected.push_back(u"床面積当り必要壁量　" + std::u16string(names[rows[top][i].storey]) +
                           u"(kＮ／㎡) ＝" + rows[top][i].values[weight]);
      std::vector<std::u16string> shown;
      for (const std::u16string& t : Texts())
        if (t.starts_with(u"床面積当り必要壁量")) shown.push_back(t);
      EXPECT_EQ(shown, expected);
    }
  }
  gTopFloor[0] = 1, gWeightClass[0] = WeightLight;
}

TEST_F(WallQuantityPage, WallsAreGroupedByLineWithSubtotals) {
  gTopFloor[0] = 0;
  const int y1 = 1, y2 = 2;
  // Line Y1 holds two walls, whose subtotal is 1.82 + 0.91 = 2.730.
  ListWall(true, 0, y1, 2, y1, 2.0, 1.82, y1);
  ListWall(true, 2, y1, 3, y1, 1.0, 0.91, y1);
  ListWall(true, 0, y2, 4, y2, 0, 0, y2);  // strength but no multiplier: a group of its own
  ListWall(true, 0, 3, 2, 4, 1.5, 1.2, 3);  // diagonal, under both of its lines
  ListWall(true, 0, 3, 2, 4, 1.5, 1.2, 4);
  // The last two calls made two records of one diagonal wall. The entry under Y4 is pointed at the
  // record of the Y3 entry and the second record is dropped, so both lines share wall 3. The list
  // count stays at 5, and the next wall takes index 4.
  gWallListX[0][0][4] = gWallListX[0][0][3], --gWallCount[0][0];
  ListWall(false, 2, 3, 2, 5, 1.0, 2.0, 2);  // a partition along Y with a window
  gWallResults[0][0][4].wallTypeCode = 9;
  // The direction's total is set by hand to what the lines hold: 2.73 for Y1 plus 1.2 for the
  // diagonal, which prints as 0.600 under Y3 and 0.600 under Y4.
  gWallTotals41[0][0][0] = 3.93;
  Show(3);
  EXPECT_EQ(Line(u" Ｙ      X2"), u" Ｙ      X2     Y3     Y5     間仕切壁マド＜１ｍ" + Ideographic(1) + Blanks(18) +
                                      u"2.000  1.00    2.000 ");
  const std::u16string subtotal = Blanks(76) + u"小計-  ";
  EXPECT_TRUE(Has(subtotal + u"2.730"));
  EXPECT_LT(YOf(subtotal + u"2.730"), YOf(u" Ｘ      Y3")) << "the Y2 wall printed nothing";
  EXPECT_EQ(Line(u" Ｘ      Y1     X0     X2"), u" Ｘ      Y1     X0     X2     外周壁無開口壁" +
                                                    Ideographic(3) + Blanks(18) + u"1.820  2.00    1.820 ");
  EXPECT_TRUE(Line(u" Ｘ      Y3").ends_with(u"0.600 "));
  EXPECT_TRUE(Line(u" Ｘ      Y4").ends_with(u"0.600 "));
  EXPECT_TRUE(Has(subtotal + u"0.600"));
  EXPECT_TRUE(Has(Blanks(69) + u"Ｘ方向　計=   3.930"));
  // The direction totals come from the stored tables and not from the list: the one for Y was left
  // at zero and prints 0.000, although the Y list's own subtotal is 2.000.
  EXPECT_TRUE(Has(u"　  Ｘ方向壁量計＝    3.930      Ｙ方向壁量計＝    0.000"));
  EXPECT_TRUE(Has(subtotal + u"2.000")) << "the Y list's subtotal";
}

// A line's subtotal is printed when the next line begins only when it holds something: after a
// line of walls that all have multiplier 0, and between two such lines, no 小計 line; the list's
// last subtotal is printed whatever it holds.
TEST_F(WallQuantityPage, LinesWhoseWallsAllHaveMultiplierZeroGetNoSubtotal) {
  gTopFloor[0] = 0;
  // The keys put nothing but zero walls on Y2, Y3 and Y5, and Y3 has two of them, so a line is
  // judged by its sum and not by its number of walls. In the other direction both lines are zero,
  // which leaves the closing subtotal alone.
  ListWall(true, 0, 1, 2, 1, 2.0, 1.82, 1);
  ListWall(true, 0, 2, 4, 2, 0, 0, 2);
  ListWall(true, 0, 3, 4, 3, 0, 0, 3);
  ListWall(true, 2, 3, 3, 3, 0, 0, 3);
  ListWall(true, 0, 4, 1, 4, 1.0, 0.91, 4);
  ListWall(true, 0, 5, 4, 5, 0, 0, 5);
  ListWall(false, 0, 1, 0, 4, 0, 0, 0);
  ListWall(false, 1, 1, 1, 4, 0, 0, 1);
  Show(3);
  // Picks out the subtotals and direction totals in the order they were drawn, without their
  // leading blanks, so that one comparison covers both which lines appear and where they stand.
  const auto subtotals = [this] {
    std::vector<std::u16string> lines;
    for (const std::u16string& t : Texts())
      if (t.starts_with(Blanks(76) + u"小計-") || t.find(u"方向　計=") != std::u16string::npos)
        lines.push_back(t.substr(t.find_first_not_of(u' ')));
    return lines;
  };
  // Y1's at Y2, Y4's at Y5, and the last line's (Y5's) after the list.
  const std::vector<std::u16string> expected = {u"小計-  1.820", u"小計-  0.910", u"小計-  0.000",
                                                u"Ｘ方向　計=   0.000", u"小計-  0.000",
                                                u"Ｙ方向　計=   0.000"};
  EXPECT_EQ(subtotals(), expected);
  EXPECT_LT(YOf(Blanks(76) + u"小計-  1.820"), YOf(u" Ｘ      Y4")) << "printed when Y2 begins";
}

// The subtotals the existing-wall sheet adds up itself come to the calculation's existing wall
// quantity of each direction: every wall once, a diagonal wall's two halves together once.
TEST_F(WallQuantityPage, SubtotalsAddUpToTheCalculationsWallQuantities) {
  testhouse::HouseBuilder h(1);
  // One wall type has a board on one side and the other a brace, so the sums mix different
  // strengths and a figure taken from the wrong wall is likely to show.
  const auto p1 = [](WallRecord& w) { w.boardLeft = 3; };
  const auto brace = [](WallRecord& w) { w.brace = 4, w.braceEnd = BraceEndStandard; };
  h.Rect(0, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  h.Wall(0, 0, 10, 2, 10, p1).Wall(0, 2, 10, 6, 10, brace).Wall(0, 0, 6, 6, 6, p1);
  // The wall from X2 Y9 to X4 Y7 is the diagonal. In the X direction its halves fall under Y9 and
  // Y7, in the Y direction under X2 and X4, and each pair must add up to one whole.
  h.Wall(0, 2, 9, 4, 7, p1).Wall(0, 0, 6, 0, 10, brace).Wall(0, 6, 6, 6, 10, p1);
  h.Wall(0, 3, 6, 3, 10, p1);
  h.Recompute();
  Show(3);
  // Index 0 holds what stands before the X direction's total, the X walls; index 1 holds what
  // follows it, the Y walls.
  const auto subtotals = SubtotalsByDirection();
  double sums[2] = {};
  int lines[2] = {};
  for (int d = 0; d < 2; ++d) {
    for (const std::string& values : subtotals[d]) sums[d] += std::stod(values);
    lines[d] = static_cast<int>(subtotals[d].size());
  }
  for (int d = 0; d < 2; ++d) {
    // With a single subtotal in a direction the addition across lines would not be tested.
    ASSERT_GT(lines[d], 1) << d;
    const double total = (d == 0 ? gWallTotals41 : gWallTotals42)[0][0][0];
    EXPECT_GT(total, 0) << d;
    // A subtotal printed with three decimals is off by up to 0.0005, so the tolerance grows with
    // the number of lines: four lines allow 0.002.
    EXPECT_NEAR(sums[d], total, 0.0005 * lines[d]) << d;
  }
}

TEST_F(WallQuantityPage, TheTraditionalMethodListsWallsWithoutOpeningsOnly) {
  gTopFloor[0] = 0;
  ListWall(false, 5, 0, 5, 2, 2.0, 1.82, 5);
  // The record is changed directly after it was listed, which works because the list holds the
  // wall's index and the sheet looks the record up while it draws.
  gWalls[0][0][0].opening = WallWindow;
  gWalls[0][0][0].brace = 4, gWalls[0][0][0].braceEnd = BraceEndNailed;
  // The change flags with the number 3 make the row show ( 3) between its direction and its grid
  // line, which the search below relies on.
  gWallResults[0][0][0].RetrofitChangeFlags = 0xFF, gWallResults[0][0][0].RetrofitWallNumber = 3;
  Show(3);
  const std::u16string row = Line(u" Ｙ ( 3) X5");
  // The record holds brace 4, yet the symbol expected is that of row 5 of the brace table, the row
  // for nailed ends.
  EXPECT_NE(row.find(std::u16string(gBraceElements[5].symbol) + u" *"), std::u16string::npos)
      << "a B2 brace with nailed ends shows the nailed row with *";
  // Under this method a wall with an opening leaves the list. It was the one wall listed, so no Y
  // row remains at all.
  gEvaluationMethod = 1;
  Show(3);
  EXPECT_EQ(Line(u" Ｙ "), u"(none)");
}

TEST_F(WallQuantityPage, TheJudgementTakesOneAsPassingAndFailsTheVerdictOnAStorey) {
  Sufficient(0), Sufficient(1);
  // Three drawings separate the causes of the verdict. First a storey ratio of 0.999 fails it.
  // Then the storeys suffice and region ａ stays short at 0.8, which the wall-ratio ratio of 0.67
  // makes good. Last, with 0.49 in its place, the four-division check fails and takes the verdict
  // with it.
  gWallTotals43[0][1] = 0.999;
  gWallTotals59[0][0] = 0.8, gWallTotals60[0][0] = 1.2, gWallTotals63[0][0] = 0.67;
  Show(6);
  EXPECT_TRUE(Has(u"方向" + Blanks(21) + u"Ｘ" + Blanks(21) + u"Ｙ"));
  EXPECT_TRUE(Has(u"階" + Blanks(22) + u"１階       ２階        １階       ２階"));
  EXPECT_TRUE(Has(u"壁量充足率　" + Blanks(12) + u"1.000      0.999       1.000      1.000"));
  EXPECT_TRUE(Has(u"壁量判定　　       　　　Ｏ         Ｘ          Ｏ         Ｏ"));
  EXPECT_TRUE(Line(u" 1   Ｘ　　ａ").ends_with(u"     0.800     Ｘ"));
  EXPECT_TRUE(Has(u"       　　" + Blanks(68) + u"     0.670    Ｏ"))
      << "ａ short, ｂ sufficient and a wall-ratio ratio of 0.67 pass";
  EXPECT_TRUE(Has(u"現況 壁量判定 --- 不適合"));
  EXPECT_EQ(Starting(u"現況 壁量判定 ---")->font.log.weight, 800);

  gWallTotals43[0][1] = 1.0;
  Show(6);
  EXPECT_TRUE(Has(u"現況 壁量判定 --- 適合")) << "a short region alone does not fail the verdict";

  gWallTotals63[0][0] = 0.49;
  Show(6);
  EXPECT_TRUE(Has(u"現況 壁量判定 --- 不適合"));
}

// Each threshold on its limit and a thousandth either side, in each direction: a ratio passes
// from 1.000, a four-division check passes with both end regions sufficient or from a wall-ratio
// ratio of 0.500; only the storey ratios and the four-division checks decide the verdict.
TEST_F(WallQuantityPage, EveryJudgementThresholdPassesOnItsLimit) {
  struct Case {
    double first, second, wallRatioRatio;
    const char16_t *firstSymbol, *secondSymbol, *check;
  };
  // The first case passes with a wall-ratio ratio of 0, so two sufficient regions need no help
  // from it. Where a region is short the ratio decides: 0.5 passes and 0.499 fails. The last case
  // has the second region far short at 0.4 and still passes, at 0.501.
  const Case cases[] = {
      {1.0, 1.0, 0.0, u"Ｏ", u"Ｏ", u"Ｏ"},    {0.999, 1.0, 0.0, u"Ｘ", u"Ｏ", u"Ｘ"},
      {1.0, 0.999, 0.0, u"Ｏ", u"Ｘ", u"Ｘ"},  {1.001, 1.001, 0.0, u"Ｏ", u"Ｏ", u"Ｏ"},
      {0.999, 1.0, 0.5, u"Ｘ", u"Ｏ", u"Ｏ"},  {0.999, 1.0, 0.499, u"Ｘ", u"Ｏ", u"Ｘ"},
      {1.0, 0.4, 0.501, u"Ｏ", u"Ｘ", u"Ｏ"},
  };
  gTopFloor[0] = 0;
  for (const bool alongX : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (alongX ? "X " : "Y ") << c.first << " " << c.second
                                        << " " << c.wallRatioRatio);
      // Setting the sufficient values afresh clears what the previous case or direction lowered,
      // and keeps the storey ratios at 1.0, so the four-division check alone decides the verdict
      // in this loop.
      Sufficient(0);
      (alongX ? gWallTotals59 : gWallTotals61)[0][0] = c.first;
      (alongX ? gWallTotals60 : gWallTotals62)[0][0] = c.second;
      (alongX ? gWallTotals63 : gWallTotals64)[0][0] = c.wallRatioRatio;
      Show(4);
      const std::u16string first = alongX ? u" 1   Ｘ　　ａ" : u" 1   Ｙ　　１";
      const std::u16string second = alongX ? u" 1   Ｘ　　ｂ" : u" 1   Ｙ　　２";
      EXPECT_TRUE(Line(first).ends_with(FormatW(u"%10.3f     ", c.first) + c.firstSymbol));
      EXPECT_TRUE(Line(second).ends_with(FormatW(u"%10.3f     ", c.second) + c.secondSymbol));
      // The search covers the whole page, but it cannot hit the other direction's row: that one
      // prints 1.000, a value none of the cases uses for the wall-ratio ratio.
      EXPECT_TRUE(Has(u"       　　" + Blanks(68) + FormatW(u"%10.3f    ", c.wallRatioRatio) +
                      c.check));
      const bool passes = std::u16string_view(c.check) == u"Ｏ";
      EXPECT_TRUE(Has(passes ? u"現況 壁量判定 --- 適合" : u"現況 壁量判定 --- 不適合"));
    }
  }
  // The storey ratio of each direction on its limit and just below.
  for (const bool alongX : {true, false}) {
    for (const double ratio : {1.0, 0.999}) {
      SCOPED_TRACE(::testing::Message() << (alongX ? "X " : "Y ") << ratio);
      Sufficient(0);
      (alongX ? gWallTotals43 : gWallTotals44)[0][0] = ratio;
      Show(4);
      const char16_t* symbol = ratio >= 1.0 ? u"Ｏ" : u"Ｘ";
      // The symbol under test goes in its own direction's column while the other column keeps its
      // pass, so swapped columns would fail here.
      EXPECT_TRUE(Has(u"壁量判定　　       　　　" + std::u16string(alongX ? symbol : u"Ｏ") +
                      Blanks(10) + (alongX ? u"Ｏ" : symbol)));
      EXPECT_TRUE(Has(ratio >= 1.0 ? u"現況 壁量判定 --- 適合" : u"現況 壁量判定 --- 不適合"));
    }
  }
}

TEST_F(WallQuantityPage, AOneStoreyJudgementHasTwoColumnsAndOneBlock) {
  gTopFloor[0] = 0;
  // The sheet follows the plan shown: the title names the second plan, and its own top floor makes
  // page 4 the last one.
  gCurrentPlan = 2;
  gTopFloor[2] = 0;
  EXPECT_EQ(Show(4), 0);
  EXPECT_EQ(Texts().front(), u"補強計画案２ 壁量判定");
  EXPECT_TRUE(Has(u"方向" + Blanks(21) + u"Ｘ" + Blanks(10) + u"Ｙ"));
  EXPECT_TRUE(Has(u"床面積(㎡)　" + Blanks(12) + u"0.000       0.000"));
  EXPECT_EQ(Line(u" 2   "), u"(none)");
  EXPECT_TRUE(Has(u"補強計画案２ 壁量判定 --- 不適合")) << "a required quantity of 0 gives 0, which fails";
  gCurrentPlan = 0;
}

// Distinct values in every storey, region and direction, so that a figure taken from a
// neighbour shows: the region areas of the floor-area sheet, the region rows of the required
// sheet and every row of the judgement sheet, with hand-entered areas.
TEST_F(WallQuantityPage, EveryStoreyRegionAndDirectionShowsItsOwnFigures) {
  gVerySoftGround = 1;
  // The arrays are ordered by region: the two of X first, then the two of Y. The same index k
  // therefore picks matching areas, coefficients, quantities and ratios.
  StoreyValues* const areas[4] = {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55, &gStoreyLoad56};
  StoreyValues* const coefficients[4] = {&gStoreyLoad13, &gStoreyLoad14, &gStoreyLoad15, &gStoreyLoad16};
  StoreyValues* const required[4] = {&gStoreyLoad37, &gStoreyLoad38, &gStoreyLoad39, &gStoreyLoad40};
  StoreyValues* const existing[4] = {&gWallTotals53, &gWallTotals54, &gWallTotals55, &gWallTotals56};
  StoreyValues* const ratios[4] = {&gWallTotals59, &gWallTotals60, &gWallTotals61, &gWallTotals62};
  // A value of storey s, region k and kind n that no other shares.
  const auto value = [](int s, int k, int n) { return 100 * n + 10 * s + k + 0.125; };
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 4; ++k) {
      (*areas[k])[0][s] = value(s, k, 1), gComputedRegionAreas[k][0][s] = value(s, k, 2);
      gManualRegionAreas[k][0][s] = value(s, k, 3), (*coefficients[k])[0][s] = value(s, k, 4);
      (*required[k])[0][s] = value(s, k, 5), (*existing[k])[0][s] = value(s, k, 6);
      (*ratios[k])[0][s] = value(s, k, 7);
    }
    // Kind 8 holds the figures of a whole storey, and here the second argument numbers the
    // quantity instead of a region. The 9 used last is the highest that still keeps the storeys
    // apart.
    gFloorAreas01[0][s] = value(s, 0, 8), gManualFloorAreas[0][s] = value(s, 1, 8);
    gStoreyLoad12[0][s] = value(s, 2, 8), gStoreyLoad36[0][s] = value(s, 3, 8);
    gWallTotals41[0][s][0] = value(s, 4, 8), gWallTotals42[0][s][0] = value(s, 5, 8);
    gWallTotals43[0][s] = value(s, 6, 8), gWallTotals44[0][s] = value(s, 7, 8);
    gWallTotals63[0][s] = value(s, 8, 8), gWallTotals64[0][s] = value(s, 9, 8);
  }
  const char16_t* regionRows[4] = {u"%2i  Ｘ　 ａ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                   u"%2i  Ｘ　 ｂ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                   u"%2i  Ｙ　 イ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                   u"%2i  Ｙ　 ロ%8.3f　×%8.3f　×%8.3f　＝ %8.3f"};
  const char16_t* judgementRows[4] = {u"%2i   Ｘ　　ａ", u"%2i   Ｘ　　ｂ", u"%2i   Ｙ　　１", u"%2i   Ｙ　　２"};
  for (const int manual : {0, 1}) {
    SCOPED_TRACE(manual);
    gManualFloorAreaFlag = manual;
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      // The floor-area sheet shows its own region areas, kind 1, with hand entry on or off; on the
      // other two sheets the area column switches between the computed kind 2 and the entered kind
      // 3.
      Show(s + 1);
      EXPECT_TRUE(Has(FormatW(u"　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f", value(s, 0, 1),
                              value(s, 1, 1), value(s, 2, 1), value(s, 3, 1))));
      Show(3);
      for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Has(FormatW(regionRows[k], s + 1, value(s, k, manual ? 3 : 2), value(s, k, 4),
                                1.5, value(s, k, 5))))
            << k;
      // The ratios compared here are all above 700, so a pass mark closes each region's row.
      Show(6);
      for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Line(FormatW(judgementRows[k], s + 1))
                        .starts_with(FormatW(judgementRows[k], s + 1) +
                                     FormatW(u"%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     Ｏ",
                                             value(s, k, manual ? 3 : 2), value(s, k, 4), 1.5,
                                             value(s, k, 5), value(s, k, 6), value(s, k, 7))))
            << k;
    }
    Show(6);
    // Builds one direction's pair of cells, first storey then second. Rows without a direction of
    // their own repeat the same pair under X and Y, while the existing quantity and the ratio take
    // neighbouring numbers, 4 and 5, 6 and 7.
    const auto row = [&](const char16_t* label, int n) {
      return FormatW(label, value(0, n, 8)) + FormatW(u" %10.3f", value(1, n, 8));
    };
    const int area = manual ? 1 : 0;
    EXPECT_TRUE(Has(row(u"床面積(㎡)　       %10.3f", area) + u"  " + row(u"%10.3f", area)));
    EXPECT_TRUE(Has(row(u"壁量係数(m/㎡)     %10.3f", 2) + u"  " + row(u"%10.3f", 2)));
    EXPECT_TRUE(Has(u"軟弱地盤割増係数        1.500      1.500       1.500      1.500"));
    EXPECT_TRUE(Has(row(u"必要壁量(ｍ)       %10.3f", 3) + u"  " + row(u"%10.3f", 3)));
    EXPECT_TRUE(Has(row(u"存在壁量(ｍ)       %10.3f", 4) + u"  " + row(u"%10.3f", 5)));
    EXPECT_TRUE(Has(row(u"壁量充足率　       %10.3f", 6) + u"  " + row(u"%10.3f", 7)));
  }
  // The hand-entered areas outlive the fixture, so they are cleared here.
  for (int k = 0; k < 4; ++k) std::memset(gManualRegionAreas[k], 0, sizeof gManualRegionAreas[k]);
  std::memset(gManualFloorAreas, 0, sizeof gManualFloorAreas);
}

// The floor-area sheet weighs each triangle with the wall quantity's own factor, and the
// additional area divides by the divisor of the weight class.
TEST_F(WallQuantityPage, FloorAreaRowsTakeTheFloorFactorAndTheClassesDivisor) {
  gTopFloor[0] = 0;
  AppendRecord(gRoofFloorTris[0][0], gRoofFloorTriCount[0][0],
               RoofFloorTriRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .x3 = 5, .y3 = 6, .type = 2});
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 5, .type = 1, .extraLoad = 620});
  gElementLoad27[0][0][0] = 4, gElementLoad15[0][0][0] = 10;
  // The load part is the same in all three cases, 10 × 620 ÷ 1000 = 6.2. Divided by 3.1 it gives
  // 2.000 for the light class; 1.590 and 1.181 answer to divisors of about 3.9 and 5.25 for the
  // heavier ones.
  const struct {
    int weightClass;
    const char16_t* extraArea;
  } cases[] = {{WeightLight, u"    620     2.000"}, {WeightHeavy, u"    620     1.590"},
               {WeightVeryHeavy, u"    620     1.181"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weightClass);
    gWeightClass[0] = c.weightClass;
    Show(1);
    // The second text beginning with 1 is the triangle. Its number takes 7 characters and its name
    // field 13, so the factor starts at character 20.
    EXPECT_EQ(Line(u" 1     ", 1).substr(20, 4), u"0.00") << "a light balcony adds no floor area";
    EXPECT_TRUE(Line(u" 1     ").ends_with(c.extraArea));
  }
  gWeightClass[0] = WeightLight;
}

}  // namespace
