#include "report/sheets/required_strength_sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/strength/floor_quantities.h"
#include "calc/strength/house_builder.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "sheet_pages.h"

namespace {

using testhouse::HouseBuilder;

class RequiredStrengthSheets : public sheettest::SheetPages {
 protected:
  RequiredStrengthSheets() : SheetPages(kSectionRequiredStrength, DrawRequiredStrengthPage) {}
};

// A two-storey house of 4 × 3 m below and 3 × 3 m above under the table method.
HouseBuilder TwoStoreys() {
  HouseBuilder house(2);
  house.Rect(0, 0, 7, 4, 10, 0).Rect(1, 0, 7, 3, 10, 3).Rect(0, 4, 7, 5, 10, 3);
  return house;
}

TEST_F(RequiredStrengthSheets, TwoStoreysGiveTwoStoreySheetsThenTheDerivation) {
  TwoStoreys().Recompute();
  const struct {
    int page, result;
    std::u16string title;
  } cases[] = {{1, 1, u"現況 必要耐力（ 1階床面積）"},
               {2, 1, u"現況 必要耐力（ 2階床面積）"},
               {3, 0, u"現況 必要耐力"},
               {9, 0, u"現況 必要耐力"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Show(c.page), c.result) << c.page;
    EXPECT_EQ(Title(), c.title) << c.page;
  }
}

// The rows print what the calculation left for the same document.
TEST_F(RequiredStrengthSheets, AreaRowsPrintTheCalculationsAreas) {
  TwoStoreys().Recompute();
  Show(1);
  EXPECT_EQ(TextsFromTitle()[1], u"(0):軽い床");
  EXPECT_EQ(TextsFromTitle()[20], u"(19):個別荷重の跳出バルコニー");
  // 4 × 3 m of light floor; area coefficient 1.
  // The padding of the type's name is ideographic; the lower left corner is (0, 10).
  EXPECT_EQ(Line(u" 1 "), u" 1     軽い床\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                          u"1.00     X0        Y10       X4        Y7         12.000    12.000"
                          u"        0     0.000");
  EXPECT_EQ(gStoreyLoad48[0][0], 15.0);
  EXPECT_EQ(Line(u"　計"), plat::FormatW(u"　計　　　                                                                       %8.3f  %8.3f",
                                          15.0, gStoreyLoad80[0][0]));
}

TEST_F(RequiredStrengthSheets, EavesGetNoRowButKeepTheirNumbersAndCornersPrintTheSameEitherWay) {
  HouseBuilder house(1);
  house.Rect(0, 0, 7, 4, 10, 0).Rect(0, 4, 7, 5, 10, 11).Rect(0, 7, 10, 2, 5, 3, 0, 620);
  house.Recompute();
  Show(1);
  EXPECT_EQ(Starting(u" 2 "), nullptr) << "重い軒庇";
  // Drawn from its upper-right corner to its lower-left: the lower left is (2, 10).
  const std::u16string row = Line(u" 3 ");
  EXPECT_NE(row.find(u"X2        Y10       X7        Y5 "), std::u16string::npos) << std::string(row.begin(), row.end());
  // 5 × 5 m with 620 N/m² added: 25 × 620 / 1000 / 3.1 = 5 m² more.
  EXPECT_TRUE(row.ends_with(u"    620     5.000"));

  // The eaves are types 10 to 13, rectangles and triangles alike; their neighbours 9 and 14 are not.
  for (const int type : {9, 10, 13, 14}) {
    SCOPED_TRACE(type);
    HouseBuilder eaves(1);
    eaves.Rect(0, 0, 7, 4, 10, 0).Rect(0, 4, 7, 5, 10, type).Tri(0, 0, 7, 4, 7, 0, 5, type);
    eaves.Recompute();
    Show(1);
    const bool listed = type == 9 || type == 14;
    EXPECT_EQ(Starting(u" 2 ") != nullptr, listed) << "rectangle";
    EXPECT_EQ(Starting(u" 1 ", 1) != nullptr, listed) << "triangle";
  }
}

// Each area method prints the coefficient of its own table (types 5 and 17..19 differ) and the
// calculation area it gives (area × coefficient), for rectangles and triangles alike; the additional area divides by
// the divisor of the building's weight class.
TEST_F(RequiredStrengthSheets, EachMethodPrintsItsOwnCoefficientAndEachClassItsOwnDivisor) {
  const struct {
    int method, type;
    double coefficient;
  } coefficients[] = {{ReqSimpleWeightTable, 5, 0.67}, {ReqStrengthTable, 5, 0.67},
                      {ReqSimpleStrengthTable, 5, 0},  {ReqSimpleWeightTable, 18, 0.4},
                      {ReqStrengthTable, 17, 0.4},     {ReqSimpleStrengthTable, 19, 1},
                      {ReqSimpleStrengthTable, 3, 1}};
  for (const auto& c : coefficients) {
    SCOPED_TRACE(::testing::Message() << c.method << " " << c.type);
    HouseBuilder house(1);
    gRequiredStrengthMethod = c.method;
    // 4 × 2 m and a triangle of half of it.
    house.Rect(0, 0, 7, 4, 10, 0).Rect(0, 0, 5, 4, 7, c.type).Tri(0, 0, 7, 4, 7, 0, 5, c.type);
    house.Recompute();
    Show(1);
    const std::u16string rect = Line(u" 2 "), tri = Line(u" 1 ", 1);
    EXPECT_EQ(rect.substr(20, 4), plat::FormatW(u"%4.2f", c.coefficient));
    EXPECT_TRUE(rect.ends_with(plat::FormatW(u"  %8.3f        0     0.000", 8 * c.coefficient)));
    EXPECT_EQ(tri.substr(20, 4), plat::FormatW(u"%4.2f", c.coefficient));
    EXPECT_EQ(tri.substr(24, 40), u"   X0     Y7     X4     Y7     X0     Y5") << "in record order";
    EXPECT_TRUE(tri.ends_with(plat::FormatW(u"  %8.3f        0     0.000", 4 * c.coefficient)));
    EXPECT_TRUE(Line(u"　計").ends_with(plat::FormatW(u"  %8.3f", 12 + 12 * c.coefficient)))
        << "the total of the calculation areas";
  }
  // 620 N/m² added on 5 × 5 m (15.5 kN) and on half of it (7.75 kN), over 3.1, 3.9 or 5.25 kN/m².
  const struct {
    int weightClass;
    const char16_t *rect, *tri;
  } divisors[] = {{WeightLight, u"    620     5.000", u"    620     2.500"},
                  {WeightHeavy, u"    620     3.974", u"    620     1.987"},
                  {WeightVeryHeavy, u"    620     2.952", u"    620     1.476"}};
  for (const auto& d : divisors) {
    SCOPED_TRACE(d.weightClass);
    HouseBuilder house(1);
    gWeightClass[0] = d.weightClass;
    house.Rect(0, 0, 10, 5, 5, 3, 0, 620).Tri(0, 0, 5, 5, 5, 0, 0, 3, 0, 620);
    house.Recompute();
    Show(1);
    EXPECT_TRUE(Line(u" 1 ").ends_with(d.rect)) << "rectangle";
    EXPECT_TRUE(Line(u" 1 ", 1).ends_with(d.tri)) << "triangle";
  }
  gWeightClass[0] = WeightLight;
}

// The simple weight table alone lists its part totals: the roofs' plain area, the plain area of
// what bears walls (floors and roofs) and the calculation area of what weighs as floor (floors and
// the light balcony at 0.4).
TEST_F(RequiredStrengthSheets, TheSimpleWeightTableAloneListsItsPartTotals) {
  for (const int method : {ReqSimpleWeightTable, ReqStrengthTable, ReqSimpleStrengthTable}) {
    SCOPED_TRACE(method);
    HouseBuilder house(1);
    gRequiredStrengthMethod = method;
    house.Rect(0, 0, 10, 4, 7, 0).Rect(0, 0, 5, 5, 10, 3).Rect(0, 4, 10, 6, 9, 2);
    house.Recompute();
    Show(1);
    if (method != ReqSimpleWeightTable) {
      EXPECT_EQ(Starting(u"　屋根計"), nullptr);
      EXPECT_EQ(Starting(u"　壁計"), nullptr);
      EXPECT_EQ(Starting(u"　床計"), nullptr);
      continue;
    }
    EXPECT_TRUE(Line(u"　屋根計").ends_with(u"    25.000"));
    EXPECT_TRUE(Line(u"　壁計").ends_with(u"    37.000"));
    EXPECT_TRUE(Line(u"　床計").ends_with(u"    12.800"));
  }
}

// Each area method prints the area coefficient of its own table and takes it into the area of
// the calculation: the simple strength table counts no attic storage and whole balconies of
// the heavier classes. A 3 × 2 m rectangle of every type but the eaves, which get no row; the
// largest rectangle and point loads add no area to the calculation.
TEST_F(RequiredStrengthSheets, EachAreaMethodPrintsAndTakesTheCoefficientOfItsOwnTable) {
  constexpr double kTables[2][20] = {
      {1, 1, 0.4, 1, 1, 0.67, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.4, 0.4, 0.4},
      {1, 1, 0.4, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}};
  for (const int method : {ReqSimpleWeightTable, ReqStrengthTable, ReqSimpleStrengthTable}) {
    for (int type = 0; type < 20; ++type) {
      if (type >= 10 && type <= 13) continue;
      SCOPED_TRACE(::testing::Message() << "method " << method << " type " << type);
      HouseBuilder house(1);
      gRequiredStrengthMethod = method;
      house.Rect(0, 0, 8, 3, 10, type).Recompute();
      Show(1);
      const double coefficient = kTables[method == ReqSimpleStrengthTable][type];
      // The plain area leaves out attic storage too.
      const bool plain = type < 5 || type > 7, required = type != 6 && type != 7;
      const std::u16string row = Line(u" 1 ");
      ASSERT_GT(row.size(), 40u);
      EXPECT_EQ(row.substr(20, 4), plat::FormatW(u"%4.2f", coefficient));
      EXPECT_EQ(row.substr(row.size() - 37, 18),
                plat::FormatW(u"%8.3f  %8.3f", 6.0 * plain, 6.0 * coefficient * required));
    }
  }
}

// The note of a missing largest rectangle follows the storey whose rectangle the method's shape
// factor takes: the second storey's under the strength table, the first's under the other two.
TEST_F(RequiredStrengthSheets, TheMissingLargestRectangleIsThatOfTheMethodsStorey) {
  constexpr int kLargestRectangle = 6;
  for (const int method : {ReqSimpleWeightTable, ReqStrengthTable, ReqSimpleStrengthTable}) {
    for (const bool first : {false, true}) {
      for (const bool second : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " rectangle on 1F " << first
                                          << " on 2F " << second);
        HouseBuilder house = TwoStoreys();
        gRequiredStrengthMethod = method;
        if (first) house.Rect(0, 0, 7, 4, 10, kLargestRectangle);
        if (second) house.Rect(1, 0, 7, 3, 10, kLargestRectangle);
        house.Recompute();
        Show(3);
        const bool missing = method == ReqStrengthTable ? !second : !first;
        EXPECT_EQ(Line(u"（形状割り増し係数）").ends_with(u"    （検討階の最大矩形未入力）"), missing);
      }
    }
  }
}

TEST_F(RequiredStrengthSheets, RowsPastTheBottomContinueOnAPageOfTheirOwn) {
  HouseBuilder house(1);
  for (int i = 0; i < 40; ++i) house.Rect(0, i, 1, i + 1, 2, 0);
  house.Recompute();
  EXPECT_EQ(Show(1), 1);
  const plat::DisplayOp* last = TextOps().back();
  EXPECT_GT(last->points[0].y, Mm(270, kPreviewScale)) << "the row passing 270 mm stays";
  const std::u16string lastRow = last->text;
  EXPECT_EQ(Show(2), 1) << "the continuation page, then the derivation";
  const plat::DisplayOp* first = TextOps().front();
  EXPECT_EQ(first->points[0].y, Mm(24, kPreviewScale)) << "a row below 20 mm, no title or legend";
  EXPECT_EQ(first->text.substr(0, 3), plat::FormatW(u"%2i ", std::stoi(std::string(lastRow.begin(), lastRow.begin() + 2)) + 1));
  EXPECT_EQ(Show(3), 0);
  EXPECT_EQ(Title(), u"現況 必要耐力");
}

// The building law weighs every element on the storey sheets.
TEST_F(RequiredStrengthSheets, TheBuildingLawWeighsAreasWallsAndGables) {
  HouseBuilder house(1);
  gRequiredStrengthMethod = ReqBuildingLaw;
  house.Rect(0, 0, 7, 4, 10, 16, 1800, 50);
  gRoofFloorRects[0][0][0].unitWeight = 650.9;
  house.Wall(0, 0, 10, 4, 10);
  house.Wall(0, 0, 7, 4, 7, [](WallRecord& w) {
    w.wallHeight = 2.5;
    w.weightClass = WallIndividual;
    w.unitWeight = 800;
  });
  house.Gable(0, 0, 10, 4, 10, GableIndividual, GableParapet, 0, 1.0);
  gGables[0][0][0].unitWeight = 600;
  house.Gable(0, 0, 7, 4, 7, GableLight, GableParapet, 0, 1.0);
  house.Recompute();
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Title(), u"現況 必要耐力（ 1階重量）");
  // 12 m² × (650 + 1800 + 50) N/m² = 30 kN: the individual dead load counts in whole N/m².
  EXPECT_TRUE(Line(u" 1 ").ends_with(u"  12.000     650    1800      50　  30.000"));
  // A wall of height 0 takes the storey's 3 m; the outer wall's light load is 600 N/m².
  EXPECT_TRUE(Has(u" 1     外周壁無開口壁             X0         Y10        X4         Y10         4.000   3.000  12.000     600     7.200"));
  EXPECT_TRUE(Has(u" 2     外周壁無開口壁             X0         Y7         X4         Y7          4.000   2.500  10.000     800     8.000"));
  EXPECT_TRUE(Has(u"　                                                                                        1階壁計  ＝    15.200"));
  // An individual 600 N/m² gable and a light one show alike.
  EXPECT_TRUE(Has(u" 1     ﾊﾟﾗﾍﾟｯﾄ             X0         Y10        X4         Y10         4.000   1.000   0.000     600     2.400"));
  EXPECT_TRUE(Has(u" 2     ﾊﾟﾗﾍﾟｯﾄ             X0         Y7         X4         Y7          4.000   1.000   0.000     600     2.400"));
  Show(2);
  EXPECT_TRUE(Has(u" 1    30.000　  15.200÷2(上部)  　   4.800  　" +
                  plat::FormatW(u"%8.3f", gStoreyLoad50[0][0] / 1000)));
}

// Each storey's sheet totals its own walls and gables, and its roofs and floors only when it has
// any; a partition is named as one; eaves are
// weighed at their full area; a gable shows its slope.
TEST_F(RequiredStrengthSheets, EachStoreySheetTotalsItsOwnWallsAndGables) {
  HouseBuilder house(2);
  gRequiredStrengthMethod = ReqBuildingLaw;
  house.Rect(0, 0, 7, 4, 10, 0).Rect(0, 4, 7, 5, 10, 10).Tri(0, 0, 7, 4, 7, 0, 6, 10);
  house.Wall(0, 0, 10, 4, 10).Wall(0, 2, 7, 2, 10);
  house.Gable(0, 0, 10, 4, 10, GableLight, GableParapet, 0, 0.5);
  house.Wall(1, 0, 7, 4, 7);
  house.Gable(1, 0, 7, 4, 7, GableLight, GableMonopitch, 0.4, 0.5);
  house.Recompute();
  Show(1);
  // 4 m × 3 m outside at 600 N/m² and 3 m × 3 m inside at 350 N/m²; 4 m × 0.5 m of parapet.
  EXPECT_TRUE(Line(u" 1 ", 2).starts_with(u" 1     外周壁無開口壁 "));
  EXPECT_TRUE(Line(u" 2 ", 1).starts_with(u" 2     間仕切壁無開口壁 "));
  EXPECT_TRUE(Line(u"　 ", 1).ends_with(u" 1階壁計  ＝    10.350"));
  EXPECT_TRUE(Line(u"　 ", 2).ends_with(u" 1階矢切等計  ＝     1.200"));
  // The eaves: 1 × 3 m and a triangle of 4 × 1 m ÷ 2.
  EXPECT_NE(Line(u" 2 ").find(u"      3.000 "), std::u16string::npos);
  EXPECT_NE(Line(u" 1 ", 1).find(u"      2.000 "), std::u16string::npos);
  Show(2);
  // No roof or floor: no sum of them. 4 m × 2.8 m; a monopitch gable 0.6 × 4 × (4 × 0.4 ÷ 2 + 0.5) kN.
  EXPECT_TRUE(Line(u"　 ").ends_with(u" 2階壁計  ＝     6.720"));
  EXPECT_TRUE(Line(u"　 ", 1).ends_with(u" 2階矢切等計  ＝     3.120"));
  EXPECT_TRUE(Line(u" 1 ", 1).ends_with(u"  0.500   0.400     600     3.120"));
  Show(3);
  EXPECT_TRUE(Has(u"            　   6.720÷2(下部)")) << "the lower half of the upper storey's walls";
}

// The weights the sheets list add up to the storey weights the calculation took: for each storey
// its roof and floor weights, half its own walls, half the walls above and its gables. Walls of
// every weight class on the outline and inside, of the storey's height and of their own; gables
// of every class and shape.
TEST_F(RequiredStrengthSheets, ListedWeightsAddUpToTheCalculationsStoreyWeights) {
  HouseBuilder house(2);
  gRequiredStrengthMethod = ReqBuildingLaw;
  house.Rect(0, 0, 7, 4, 10, 0).Rect(1, 0, 7, 4, 10, 3);
  const auto heavy = [](WallRecord& w) { w.weightClass = WallHeavy; };
  const auto own = [](WallRecord& w) {
    w.weightClass = WallIndividual, w.unitWeight = 730, w.wallHeight = 2.4;
  };
  for (int storey = 0; storey < 2; ++storey) {
    house.Wall(storey, 0, 10, 4, 10).Wall(storey, 0, 7, 4, 7, heavy).Wall(storey, 0, 7, 0, 10, own);
    house.Wall(storey, 2, 7, 2, 10, heavy).Wall(storey, 3, 7, 3, 10);  // partitions
  }
  house.Gable(0, 0, 10, 4, 10, GableLight, GableMonopitch, 0.4, 0.5);
  house.Gable(0, 4, 7, 4, 10, GableHeavy, GableDualPitch, 0.5, 0.3);
  house.Gable(1, 0, 7, 4, 7, GableIndividual, GableParapet, 0, 0.8);
  gGables[0][1][0].unitWeight = 420;
  house.Gable(1, 0, 10, 4, 7, GableLight, GableDualPitch, 0.3, 0.2);
  // Classes past the tables, as a damaged file may hold them, weigh as the calculation weighs them.
  house.Wall(0, 1, 7, 1, 10, [](WallRecord& w) { w.weightClass = 3; });
  house.Gable(0, 0, 7, 0, 10, 5, GableParapet, 0, 0.6);
  gGables[0][0][2].unitWeight = 300;
  house.Recompute();
  Show(3);
  const auto value = [](const std::u16string& line, size_t at) {
    return std::stod(std::string(line.begin() + at, line.begin() + at + 8));
  };
  double wallsAbove = 0;
  for (int s = 1; s >= 0; --s) {
    SCOPED_TRACE(s);
    const std::u16string row = Line(plat::FormatW(u"%2i  ", s + 1));
    ASSERT_GE(row.size(), 49u);
    const double roofFloor = value(row, 4), walls = value(row, 13), gables = value(row, 30);
    EXPECT_GT(walls, 0);
    EXPECT_GT(gables, 0);
    EXPECT_NEAR(value(row, 41), gStoreyLoad50[0][s] / 1000, 0.0005);
    EXPECT_NEAR(roofFloor + walls / 2 + wallsAbove / 2 + gables, gStoreyLoad50[0][s] / 1000, 0.002)
        << std::string(row.begin(), row.end());
    wallsAbove = walls;
  }
}

TEST_F(RequiredStrengthSheets, WithoutSnowNoTableCarriesSnowColumnsAndWithSnowTwoDerivationsFollow) {
  HouseBuilder house(1);
  gRequiredStrengthMethod = ReqBuildingLaw;
  house.Rect(0, 0, 7, 4, 10, 3);
  house.Recompute();
  Show(1);
  for (const std::u16string& t : Texts()) EXPECT_EQ(t.find(u"積雪"), std::u16string::npos);
  EXPECT_EQ(Show(2), 0);
  EXPECT_EQ(Title(), u"現況 必要耐力");

  gSnowFactor = 0.312;  // 1.2 m of snow
  house.Recompute();
  Show(1);
  EXPECT_TRUE(Line(u"矩形").ends_with(u"      積雪時"));
  // A roof carries 12 m² × 0.312 × 5 kN/m² more.
  const std::u16string snowWeight = plat::FormatW(u"%8.3f", 12 * 0.7 + 12 * 0.312 * 5.0);
  EXPECT_TRUE(Line(u" 1 ").ends_with(u"   (" + snowWeight + u")"));
  EXPECT_TRUE(Line(u"　 ").ends_with(u"   (" + snowWeight + u")")) << "the storey's sum with snow";
  EXPECT_EQ(Show(2), 1);
  EXPECT_EQ(Title(), u"現況 必要耐力　雪なし時");
  EXPECT_EQ(Line(u" 1  "), u" 1     8.400　   0.000÷2(上部)  　   0.000  　" +
                               plat::FormatW(u"%8.3f", gStoreyLoad50[0][0] / 1000));
  EXPECT_EQ(Show(3), 0);
  EXPECT_EQ(Title(), u"現況 必要耐力　積雪時");
  EXPECT_TRUE(Line(u" 1  ").starts_with(u" 1  " + snowWeight + u"　")) << "the storey weights with snow";
  EXPECT_TRUE(Has(u"（積雪深さによる加算）　  1.20 ｍ × 1.3 ＝ 1.56 kＮ／㎡"));
  EXPECT_EQ(Starting(u"（積雪深さによる加算）", 1), nullptr) << "the depth alone";
}

TEST_F(RequiredStrengthSheets, TheTableMethodDerivesTheStoreysRequiredStrength) {
  TwoStoreys().Recompute();
  Show(3);
  EXPECT_EQ(Texts()[1], u"［必要耐力の算出］");
  EXPECT_EQ(TextOps()[1]->points[0].y, Mm(20, kPreviewScale) + 30);
  EXPECT_TRUE(Has(u"（軟弱地盤割り増し係数）  1.0 倍"));
  EXPECT_TRUE(Has(plat::FormatW(
      u"　　　　　　　　　　Ｒf ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
      gStoreyLoad80[0][1], gStoreyLoad80[0][0], gRatioRf1)));
  EXPECT_TRUE(Has(plat::FormatW(u"　　　　　　　　　　Ｋ2 ＝1.3 ＋0.07／Ｒf         ＝　%8.5f", gFactorK2)));
  EXPECT_TRUE(Has(plat::FormatW(u"床面積当り必要耐力　２階(kＮ／㎡) ＝0.28×Ｋ2　　 ＝　%9.5f", gStoreyLoad05[0][1])));
  EXPECT_TRUE(Has(plat::FormatW(u"床面積当り必要耐力　１階(kＮ／㎡) ＝0.72×Ｋ1　　 ＝　%9.5f", gStoreyLoad05[0][0])));
  // The storey table from the top storey down, each row ending in the storey's Qr.
  const std::u16string row2 = Line(u" 2 "), row1 = Line(u" 1 ");
  EXPECT_TRUE(row2.ends_with(plat::FormatW(u"＝　%8.5f", gStoreyLoad31[0][1])));
  EXPECT_TRUE(row1.ends_with(plat::FormatW(u"＝　%8.5f", gStoreyLoad31[0][0])));
  EXPECT_LT(Starting(u" 2 ")->points[0].y, Starting(u" 1 ")->points[0].y);
}

// The factors each method's sheet states: the soft ground's 1.5 and the mixed structure's 1.2
// stand on the factor lines and in every storey row; the shape line of a two-storey plan names
// the second storey's short side under the second method and the first storey's otherwise, with
// the first storey's shape factor.
TEST_F(RequiredStrengthSheets, FactorLinesAndRowsShowEachFactorOfThePlan) {
  for (const int method : {ReqStrengthTable, ReqSimpleStrengthTable, ReqBuildingLaw}) {
    SCOPED_TRACE(method);
    HouseBuilder house(2);
    gRequiredStrengthMethod = method;
    gVerySoftGround = 1, gMixedStructure = 2;
    house.Rect(0, 0, 5, 8, 10, 0).Rect(1, 0, 7, 8, 10, 3);
    house.Recompute();
    ASSERT_NE(gShortSideLength[0][0], gShortSideLength[0][1]);
    if (method == ReqStrengthTable) {
      ASSERT_NE(gShapeFactor[0][0], gShapeFactor[0][1]);
    }
    Show(3);
    EXPECT_TRUE(Has(u"（軟弱地盤割り増し係数）  1.5 倍"));
    EXPECT_TRUE(Has(u"（混構造割り増し）　　　  1.2 倍"));
    if (method == ReqBuildingLaw) {
      EXPECT_TRUE(Line(u" 2  ", 2).ends_with(plat::FormatW(u"   0.200　　    1.500　 %8.3f", gStoreyLoad31[0][1])));
      continue;
    }
    const bool second = method == ReqStrengthTable;
    if (!second) {
      EXPECT_EQ(Line(u"床面積当り必要耐力　２階"),
                plat::FormatW(u"床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f", gStoreyLoad05[0][1]))
          << "no base value or K under the simple table";
      EXPECT_EQ(Starting(u"　　　　　　　　　　Ｋ"), nullptr);
    }
    EXPECT_TRUE(Line(u"（形状割り増し係数）")
                    .starts_with(plat::FormatW(second ? u"（形状割り増し係数）　　　２階短辺長さ＝%7.3f 　１階形状係数＝%6.2f"
                                                      : u"（形状割り増し係数）　　　１階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                                               gShortSideLength[0][second ? 1 : 0], gShapeFactor[0][0])));
    for (int s = 0; s < 2; ++s) {
      EXPECT_TRUE(Line(plat::FormatW(u"%2i %8.3f", s + 1, gStoreyLoad80[0][s]))
                      .ends_with(plat::FormatW(u"×   1.500　×%8.3f　×   1.200　＝　%8.5f", gShapeFactor[0][s],
                                               gStoreyLoad31[0][s])))
          << s;
    }
  }
  gVerySoftGround = 0, gMixedStructure = 0;
}

// Under the simple weight table a storey 8 × 5 m (1.15) below one 8 × 3 m (1.3): storey 1 takes
// the lower half of storey 2's walls with storey 2's factor and area, on both derivation sheets.
// With snow every balcony, roof and eaves type, and only they, weighs 5 kN/m² per 1 m of snow
// more, on its own row, in the storey's 屋根床等計 and in the storey weight the 積雪時 derivation
// takes: a 3 × 2 m rectangle of each type beside a 3 × 3 m light floor, under 1 m of snow.
TEST_F(RequiredStrengthSheets, WithSnowBalconiesRoofsAndEavesAndNoOtherTypeCarryItsWeight) {
  const auto carriesSnow = [](int t) { return (t >= 2 && t <= 4) || (t >= 8 && t <= 13) || t >= 17; };
  for (int type = 0; type < 20; ++type) {
    SCOPED_TRACE(::testing::Message() << "type " << type);
    HouseBuilder house(1);
    gRequiredStrengthMethod = ReqBuildingLaw;
    gSnowFactor = 0.26;
    house.Rect(0, 0, 8, 3, 10, type).Rect(0, 0, 4, 3, 7, 0).Recompute();
    Show(1);
    const double weight = GetFloorElementUnitWeight(type, 0) * 6 / 1000;
    const double floor = GetFloorElementUnitWeight(0, 0) * 9 / 1000;
    const double snow = carriesSnow(type) ? 6 * 0.26 * 5.0 : 0;
    EXPECT_TRUE(Line(u" 1 ").ends_with(plat::FormatW(u"　%8.3f   (%8.3f)", weight, weight + snow)))
        << plat::Utf16ToUtf8(Line(u" 1 "));
    EXPECT_TRUE(Line(u" 2 ").ends_with(plat::FormatW(u"　%8.3f   (%8.3f)", floor, floor)));
    const std::u16string sum = plat::FormatW(u" 1階屋根床等計  ＝  %8.3f   (%8.3f)", floor + weight,
                                             floor + weight + snow);
    EXPECT_TRUE(Line(u"　 ").ends_with(sum)) << plat::Utf16ToUtf8(Line(u"　 "));
    Show(3);
    const double storey = floor + weight + snow;  // no walls or gables
    EXPECT_EQ(Line(u" 1  "),
              plat::FormatW(u" 1  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f", storey, 0.0, 0.0, storey));
  }
}

TEST_F(RequiredStrengthSheets, TheWallsAboveWeighWithTheirOwnStoreysShape) {
  HouseBuilder house(2);
  gRequiredStrengthMethod = ReqSimpleWeightTable;
  gSnowFactor = 0.26;
  house.Rect(0, 0, 5, 8, 10, 0).Rect(1, 0, 7, 8, 10, 3);
  house.Recompute();
  // Walls 0.75 + 0.20 kN/m²: 0.95 × 1.3 × 24 / 2 = 14.82 above, 0.95 × 1.15 × 40 / 2 = 21.85 below.
  const auto row = [](int storey, const char16_t* half, double shape, double area, double weight) {
    return plat::FormatW(u"%2i階%s   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f", storey, half, 0.95,
                         shape, area, weight);
  };
  const std::u16string lines[] = {row(2, u"上部", 1.3, 24, 14.82), row(2, u"下部", 1.3, 24, 14.82),
                                  row(1, u"上部", 1.15, 40, 21.85)};
  for (const int page : {3, 4}) {
    Show(page);
    for (const std::u16string& line : lines) EXPECT_EQ(Line(line.substr(0, 5)), line) << page;
    EXPECT_EQ(Starting(u" 1階下部"), nullptr) << page;
  }
}

// A storey 8 m wide whose upper storey covers its lower and right end regions only: the regions
// differ in area and in the required strength per area, and the snow adds to each.
HouseBuilder FourRegions() {
  HouseBuilder house(2);
  gSnowFactor = 0.39;
  gBalanceMethod = BalanceFourDivision;
  house.Rect(0, 0, 6, 8, 10, 0).Rect(0, 6, 2, 8, 6, 0).Rect(1, 4, 7, 8, 10, 3);
  house.Wall(0, 0, 10, 4, 10).Wall(1, 4, 7, 8, 7);
  return house;
}

// Each line of the storey and region tables of both derivation sheets shows the results of its
// own storey, region and snow state.
TEST_F(RequiredStrengthSheets, TheAreaMethodsTablesShowEachStoreyRegionAndState) {
  for (const int method : {ReqStrengthTable, ReqSimpleStrengthTable}) {
    SCOPED_TRACE(method);
    HouseBuilder house = FourRegions();
    gRequiredStrengthMethod = method;
    house.Recompute();
    ASSERT_NE(gStoreyLoad54[0][0], gStoreyLoad55[0][0]);
    ASSERT_NE(gStoreyLoad07[0][0], gStoreyLoad08[0][0]);
    const StoreyValues* areas[4] = {&gStoreyLoad53, &gStoreyLoad54, &gStoreyLoad55, &gStoreyLoad56};
    const StoreyValues* perArea[4] = {&gStoreyLoad06, &gStoreyLoad07, &gStoreyLoad08, &gStoreyLoad09};
    const StoreyValues* required[2][4] = {
        {&gStoreyLoad32, &gStoreyLoad33, &gStoreyLoad34, &gStoreyLoad35},
        {&gStoreyLoad42, &gStoreyLoad43, &gStoreyLoad44, &gStoreyLoad45}};
    const char16_t* regions[4] = {u"Ｘ　 ａ", u"Ｘ　 ｂ", u"Ｙ　 イ", u"Ｙ　 ロ"};
    for (const int snow : {0, 1}) {
      Show(3 + snow);
      EXPECT_EQ(Has(u"（積雪深さによる加算）　  0.39Ｚ"), snow == 1);
      for (int s = 0; s < 2; ++s) {
        const double storeyQr = (snow ? gStoreyLoad41 : gStoreyLoad31)[0][s];
        EXPECT_TRUE(Line(plat::FormatW(u"%2i %8.3f　×", s + 1, gStoreyLoad80[0][s]))
                        .ends_with(plat::FormatW(snow ? u"  %8.5f" : u"　%8.5f", storeyQr)))
            << snow << " " << s;
        for (int r = 0; r < 4; ++r) {
          const std::u16string row = Line(plat::FormatW(u"%2i  ", s + 1) + regions[r]);
          EXPECT_TRUE(row.starts_with(plat::FormatW(u"%2i  ", s + 1) + regions[r] +
                                      plat::FormatW(u"%8.3f　×%8.5f", (*areas[r])[0][s],
                                                    (*perArea[r])[0][s])))
              << snow << " " << s << " " << r;
          EXPECT_TRUE(row.ends_with(plat::FormatW(snow ? u"  %8.5f" : u"　%8.5f",
                                                  (*required[snow][r])[0][s])))
              << snow << " " << s << " " << r;
        }
      }
    }
  }
  gBalanceMethod = BalanceEccentricity;
}

// The building law's snow sheet shows the snow state's supported weights, weight ratios, Ai and
// required strength, beside the sheet without snow.
TEST_F(RequiredStrengthSheets, TheBuildingLawsSnowSheetShowsTheSnowState) {
  HouseBuilder house = FourRegions();
  gRequiredStrengthMethod = ReqBuildingLaw;
  house.Recompute();
  ASSERT_NE(gStoreyLoad17[0][1], gStoreyLoad24[0][1]);
  ASSERT_NE(gStoreyLoad18[0][1], gStoreyLoad25[0][1]);
  ASSERT_NE(gStoreyLoad19[0][1], gStoreyLoad26[0][1]);
  for (const int snow : {0, 1}) {
    Show(3 + snow);
    const auto& w = snow ? gStoreyLoad24 : gStoreyLoad17;
    const auto& ratio = snow ? gStoreyLoad25 : gStoreyLoad18;
    const auto& ai = snow ? gStoreyLoad26 : gStoreyLoad19;
    const auto& qr = snow ? gStoreyLoad41 : gStoreyLoad31;
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(::testing::Message() << snow << " " << s);
      EXPECT_TRUE(Has(plat::FormatW(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f", s + 1, w[0][s],
                                    ratio[0][s], gStoreyLoad20[0], ai[0][s])));
      EXPECT_TRUE(Has(plat::FormatW(u"%2i  %8.3f　%8.3f　%8.3f　%8.3f　    　%8.3f　　 %8.3f　 %8.3f",
                                    s + 1, w[0][s], 1.0, gStoreyLoad22[0], ai[0][s], 0.2, 1.0,
                                    qr[0][s])));
      EXPECT_TRUE(Line(plat::FormatW(u"%2i  ", s + 1), 0)
                      .ends_with(plat::FormatW(u"%8.3f", (snow ? gStoreyLoad52 : gStoreyLoad50)[0][s] / 1000)))
          << "the storey weight";
    }
  }
  gBalanceMethod = BalanceEccentricity;
}

// The simple weight table's heading names the building's weight class and storeys, whatever the
// parts weigh and whatever the edition and method; the building law's sheet has no such heading.
TEST_F(RequiredStrengthSheets, TheSimpleWeightTableNamesTheWeightClassAndTheStoreys) {
  const struct {
    int method, storeys, weightClass, roofOption;
    const char16_t* heading;  // nullptr: none
  } cases[] = {
      {ReqSimpleWeightTable, 3, WeightHeavy, 0, u"重い        　　　建物階数　３階建     "},
      {ReqSimpleWeightTable, 1, WeightLight, 2, u"軽い        　　　建物階数　平屋建     "},
      {ReqSimpleWeightTable, 2, WeightVeryHeavy, 1, u"非常に重い     　　　建物階数　２階建     "},
      {ReqBuildingLaw, 2, WeightHeavy, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.method << " " << c.storeys);
    HouseBuilder house(c.storeys);
    gRequiredStrengthMethod = c.method;
    gOperatingMode = OperatingModeCity, gDiagnosisMethod = MethodPrecise1, gRoofWallSpec[0] = 3;
    gWeightClass[0] = c.weightClass, gPartWeights[0][0] = c.roofOption;
    for (int s = 0; s < c.storeys; ++s) house.Rect(s, 0, 5, 8, 10, s + 1 == c.storeys ? 3 : 0);
    house.Recompute();
    Show(c.storeys + 1);
    if (c.heading) {
      EXPECT_EQ(Line(u"　　　　　　　　　　建物の重さ区分"), u"　　　　　　　　　　建物の重さ区分  " + std::u16string(c.heading));
      EXPECT_LT(YOf(u"〈各部の重量〉"), YOf(u"　　　　　　　　　　建物の重さ区分"));
    } else {
      EXPECT_EQ(Starting(u"　　　　　　　　　　建物の重さ区分"), nullptr);
      EXPECT_EQ(Starting(u"〈各部の重量〉"), nullptr);
    }
  }
  gOperatingMode = OperatingModeNational, gDiagnosisMethod = MethodGeneral;
  gRoofWallSpec[0] = 0, gWeightClass[0] = WeightLight, gPartWeights[0][0] = 0;
}

// The weight methods' Rt line: Tc of the ground class, the building's height (the storeys' 3.0,
// 2.8 and 2.8 m) and its period, 0.03 H, or (0.02 + 0.01 (H - h1) / H) H over a storey of RC or
// steel, whose Rt of 1.0 (T below Tc) stands elsewhere.
TEST_F(RequiredStrengthSheets, TheRtLineGivesTcTheHeightAndThePeriod) {
  const struct {
    int method, storeys, ground, mixed;
    const char16_t* line;
  } cases[] = {
      {ReqBuildingLaw, 2, GroundNormal, 0, u"     0.600　　　建物の固有周期 T＝0.03 × 建物高さ    5.800 ＝    0.174"},
      {ReqSimpleWeightTable, 1, 0, 0, u"     0.400　　　建物の固有周期 T＝0.03 × 建物高さ    3.000 ＝    0.090"},
      {ReqBuildingLaw, 3, 2, 1, u"     0.800　　　建物の固有周期 T＝0.03 × 建物高さ    8.600 ＝    0.228"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.method << " " << c.storeys);
    HouseBuilder house(c.storeys);
    gRequiredStrengthMethod = c.method;
    for (int s = 0; s < c.storeys; ++s) house.Rect(s, 0, 5, 8, 10, s + 1 == c.storeys ? 3 : 0);
    gGroundClass = c.ground, gMixedStructure = c.mixed;
    house.Recompute();
    Show(c.storeys + 1);
    EXPECT_EQ(Line(u"　　　　　　　　　　Tc＝"), u"　　　　　　　　　　Tc＝" + std::u16string(c.line));
  }
  gGroundClass = GroundNormal, gMixedStructure = 0;
}

TEST_F(RequiredStrengthSheets, ThreeStoreysUnderTheSimpleTableShowItsBaseValuesWithoutK) {
  HouseBuilder house(3);
  gRequiredStrengthMethod = ReqSimpleStrengthTable;
  for (int f = 0; f < 3; ++f) house.Rect(f, 0, 7, 4, 10, 0);
  house.Recompute();
  Show(4);
  EXPECT_EQ(Starting(u"　　　　　　　　　 Ｒf1"), nullptr);
  EXPECT_TRUE(Line(u"床面積当り必要耐力　３階").starts_with(u"床面積当り必要耐力　３階(kＮ／㎡) ＝0.43×Ｋ6"));
  EXPECT_TRUE(Line(u"床面積当り必要耐力　２階").starts_with(u"床面積当り必要耐力　２階(kＮ／㎡) ＝0.98×Ｋ4×Ｋ5"));
  EXPECT_TRUE(Line(u"床面積当り必要耐力　１階").starts_with(u"床面積当り必要耐力　１階(kＮ／㎡) ＝1.34×Ｋ3"));
}

// The city edition's precise method names the roof and walls and takes its own base values for
// one and two storeys, under either area method; its general method, and the other editions,
// name the weight class.
TEST_F(RequiredStrengthSheets, TheCityEditionsPreciseMethodTakesItsRoofAndWallTable) {
  const struct {
    int mode, diagnosis, method, storeys, roofAndWall;
    const char16_t *heading, *first, *second;
  } cases[] = {
      {OperatingModeCity, MethodPrecise1, ReqStrengthTable, 1, 1, u"軽い屋根 重い外壁", u"0.29", nullptr},
      {OperatingModeCity, MethodPrecise1, ReqSimpleStrengthTable, 1, 3, u"重い屋根 重い外壁", u"0.40", nullptr},
      {OperatingModeCity, MethodPrecise1, ReqStrengthTable, 2, 1, u"軽い屋根 重い外壁", u"0.72×Ｋ1", u"0.29×Ｋ2"},
      {OperatingModeCity, MethodPrecise1, ReqSimpleStrengthTable, 2, 2, u"重い屋根 軽い外壁", u"0.71×Ｋ1", u"0.33×Ｋ2"},
      {OperatingModeCity, MethodGeneral, ReqStrengthTable, 2, 2, u"軽い", u"0.72×Ｋ1", u"0.28×Ｋ2"},
      {OperatingMode2004, MethodPrecise1, ReqStrengthTable, 1, 2, u"軽い", u"0.28", nullptr},
      {OperatingModeNational, MethodPrecise1, ReqStrengthTable, 2, 3, u"軽い", u"0.72×Ｋ1", u"0.28×Ｋ2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.diagnosis << " " << c.method << " "
                                      << c.storeys << " " << c.roofAndWall);
    HouseBuilder house(c.storeys);
    gOperatingMode = c.mode, gDiagnosisMethod = c.diagnosis, gRequiredStrengthMethod = c.method;
    gRoofWallSpec[0] = c.roofAndWall;
    for (int s = 0; s < c.storeys; ++s) house.Rect(s, 0, 5, 8, 10, s == 0 ? 0 : 3);
    house.Recompute();
    Show(c.storeys + 1);
    EXPECT_TRUE(Line(u"　　　　　　　　　　建物の重さ区分").starts_with(u"　　　　　　　　　　建物の重さ区分  " + std::u16string(c.heading) + u" "));
    EXPECT_TRUE(Line(u"床面積当り必要耐力　１階").starts_with(u"床面積当り必要耐力　１階(kＮ／㎡) ＝" + std::u16string(c.first)));
    if (c.second) {
      EXPECT_TRUE(Line(u"床面積当り必要耐力　２階").starts_with(u"床面積当り必要耐力　２階(kＮ／㎡) ＝" + std::u16string(c.second)));
      EXPECT_TRUE(Line(u"床面積当り必要耐力　２階").ends_with(plat::FormatW(u"%9.5f", gStoreyLoad05[0][1])));
    }
    EXPECT_TRUE(Line(u"床面積当り必要耐力　１階").ends_with(plat::FormatW(c.storeys == 1 ? u"%7.3f" : u"%9.5f", gStoreyLoad05[0][0])));
  }
  gOperatingMode = OperatingModeNational, gRoofWallSpec[0] = 0;
}

// The area methods' class heading of a one-storey house: the weight class with the attic's
// note of each setting, or under the city edition's precise method each roof and wall class.
TEST_F(RequiredStrengthSheets, TheAreaMethodsHeadingNamesEachRoofAndWallClassAndAtticNote) {
  const std::u16string lead = u"　　　　　　　　　　建物の重さ区分  ";
  const std::u16string storeys = u"　　　建物階数　平屋建" + std::u16string(5, u' ');
  const struct {
    int mode, diagnosis, roofAndWall, attic;
    std::u16string heading;
  } cases[] = {
      {OperatingModeNational, MethodGeneral, 0, 0,
       u"軽い" + std::u16string(8, u' ') + storeys + u"　" + std::u16string(40, u' ')},
      {OperatingModeNational, MethodGeneral, 0, 1,
       u"軽い" + std::u16string(8, u' ') + storeys + u"　１ランク上の重量の建物とする。" +
           std::u16string(25, u' ')},
      {OperatingModeCity, MethodPrecise1, 0, 1, u"軽い屋根 軽い外壁" + std::u16string(9, u' ') + storeys},
      {OperatingModeCity, MethodPrecise1, 1, 0, u"軽い屋根 重い外壁" + std::u16string(9, u' ') + storeys},
      {OperatingModeCity, MethodPrecise1, 2, 0, u"重い屋根 軽い外壁" + std::u16string(9, u' ') + storeys},
      {OperatingModeCity, MethodPrecise1, 3, 0, u"重い屋根 重い外壁" + std::u16string(9, u' ') + storeys},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.diagnosis << " " << c.roofAndWall
                                      << " " << c.attic);
    HouseBuilder house(1);
    gOperatingMode = c.mode, gDiagnosisMethod = c.diagnosis, gRequiredStrengthMethod = ReqStrengthTable;
    gRoofWallSpec[0] = c.roofAndWall, gAtticStorage[0] = c.attic, gWeightClass[0] = WeightLight;
    house.Rect(0, 0, 5, 8, 10, 0);
    house.Recompute();
    Show(2);
    EXPECT_EQ(Line(lead), lead + c.heading);
  }
  gOperatingMode = OperatingModeNational, gDiagnosisMethod = MethodGeneral;
  gRoofWallSpec[0] = 0, gAtticStorage[0] = 0;
}

// The very heavy building's K formulas: two storeys take them in every edition but the city
// edition, three storeys in the national edition only; the base values follow the weight class.
TEST_F(RequiredStrengthSheets, VeryHeavyKFormulasFollowTheEditionAndTheStoreys) {
  const struct {
    int mode, storeys;
    const char16_t *k, *first;
  } cases[] = {
      {OperatingModeNational, 2, u"　　　　　　　　　　Ｋ2 ＝1.06＋0.15／Ｒf", u"1.22×Ｋ1"},
      {OperatingMode2004, 2, u"　　　　　　　　　　Ｋ2 ＝1.06＋0.15／Ｒf", u"1.22×Ｋ1"},
      {OperatingModeCity, 2, u"　　　　　　　　　　Ｋ2 ＝1.3 ＋0.07／Ｒf", u"1.22×Ｋ1"},
      {OperatingModeNational, 3, u"　　　　　　　　　　Ｋ3 ＝(0.36＋0.64×Ｒf1)×(0.68＋0.32×Ｒf2)", u"1.80×Ｋ3"},
      {OperatingMode2004, 3, u"　　　　　　　　　　Ｋ3 ＝(0.25＋0.75×Ｒf1)×(0.65＋0.35×Ｒf2)", u"1.80×Ｋ3"},
      {OperatingModeCity, 3, u"　　　　　　　　　　Ｋ3 ＝(0.25＋0.75×Ｒf1)×(0.65＋0.35×Ｒf2)", u"1.80×Ｋ3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.storeys);
    HouseBuilder house(c.storeys);
    gOperatingMode = c.mode, gDiagnosisMethod = MethodGeneral;
    gWeightClass[0] = WeightVeryHeavy;
    // 40, 24 and 16 m²: Rf1 0.6, Rf2 2/3.
    house.Rect(0, 0, 5, 8, 10, 0).Rect(1, 0, 7, 8, 10, 0).Rect(2, 0, 8, 8, 10, 3);
    house.Recompute();
    Show(c.storeys + 1);
    EXPECT_TRUE(Has(plat::FormatW(c.storeys == 2 ? u"%ls         ＝　%8.5f" : u"%ls＝　%8.5f", c.k,
                                  c.storeys == 2 ? gFactorK2 : gFactorK3)));
    EXPECT_TRUE(Line(u"床面積当り必要耐力　１階").starts_with(u"床面積当り必要耐力　１階(kＮ／㎡) ＝" + std::u16string(c.first)));
    if (c.storeys == 3) {
      EXPECT_TRUE(Has(plat::FormatW(u"　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                                    16.0, 24.0, 16.0 / 24)));
      EXPECT_TRUE(Line(u"床面積当り必要耐力　３階").starts_with(u"床面積当り必要耐力　３階(kＮ／㎡) ＝0.64×Ｋ6"));
      EXPECT_TRUE(Line(u"床面積当り必要耐力　２階").starts_with(u"床面積当り必要耐力　２階(kＮ／㎡) ＝1.22×Ｋ4×Ｋ5"));
    }
  }
  gOperatingMode = OperatingModeNational, gWeightClass[0] = WeightLight;
}

// The simple weight table weighs each part with the unit of its own option: the roof's, the
// outer and the inner walls' together, the floor's with the live load; with snow the roof takes
// 5 kN/m² per unit of the snow factor more. The floors below the top storey are listed each with
// its own area; the heading names the weight class, and the area methods' heading the attic.
TEST_F(RequiredStrengthSheets, TheSimpleWeightTableWeighsEachPartByItsOption) {
  HouseBuilder house(2);
  gRequiredStrengthMethod = ReqSimpleWeightTable;
  gWeightClass[0] = WeightVeryHeavy;
  gPartWeights[0][0] = 2, gPartWeights[0][1] = 1, gPartWeights[0][2] = 2;
  gSnowFactor = 0.39;
  // 40 m² of floor below, 24 m² of roof above.
  house.Rect(0, 0, 5, 8, 10, 0).Rect(1, 0, 7, 8, 10, 3);
  house.Recompute();
  Show(3);
  EXPECT_TRUE(Line(u"　　　　　　　　　　建物の重さ区分").starts_with(u"　　　　　　　　　　建物の重さ区分  非常に重い"));
  EXPECT_TRUE(Has(u" 2     2.400　×  24.000  ＝　  57.600"));
  EXPECT_TRUE(Line(u" 2階上部").starts_with(u" 2階上部      1.650  × "));
  EXPECT_TRUE(Has(u" 2     1.200　×  40.000＝　  48.000"));
  Show(4);
  EXPECT_TRUE(Has(u" 2 (   2.400　＋   1.950 )　×　  24.000　＝  104.400"));

  HouseBuilder attic(1);
  gAtticStorage[0] = 1;
  attic.Rect(0, 0, 5, 8, 10, 0);
  attic.Recompute();
  Show(2);
  EXPECT_TRUE(Line(u"　　　　　　　　　　建物の重さ区分").ends_with(u"　１ランク上の重量の建物とする。" + std::u16string(25, u' ')));
  gWeightClass[0] = WeightLight, gAtticStorage[0] = 0;
}

}  // namespace
