#include "report/sheets/gravity_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "sheet_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::FormatW;
using testhouse::HouseBuilder;

class GravityPage : public sheettest::SheetPages {
 protected:
  GravityPage() : SheetPages(kSectionGravity, DrawGravityPage) {}
};

// Three storeys of 4 × 3 m: a light roof on top, light floors below, and on the first storey a
// largest rectangle and a triangle.
HouseBuilder ThreeStoreys() {
  HouseBuilder house(3);
  house.Rect(0, 0, 7, 4, 10, 0).Rect(0, 0, 7, 4, 10, 6).Rect(0, 4, 10, 0, 7, 0);
  house.Tri(0, 0, 7, 4, 7, 0, 5, 3);
  house.Rect(1, 0, 7, 4, 10, 0).Rect(2, 0, 7, 4, 10, 3);
  return house;
}

TEST_F(GravityPage, RowsSkipTheLargestRectangleAndSumTheStoreysFromThePagesUp) {
  gGravityCentreRule = 1;
  ThreeStoreys().Recompute();
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Title(), u"現況 重心（ 1階）");
  EXPECT_EQ(Starting(u" 2 "), nullptr) << "the largest rectangle";
  // The third rectangle was drawn from its upper right: the same corners as the first.
  const std::u16string first = Line(u" 1 "), third = Line(u" 3 ");
  EXPECT_EQ(first.substr(3), third.substr(3));
  EXPECT_EQ(first.substr(0, 18), u" 1   軽い床\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000");
  // 12 m² of light floor weighted 2.15.
  EXPECT_NE(first.find(u"2.15    X0       Y10      X4       Y7       12.000   25.800"),
            std::u16string::npos) << testsupport::ToUtf8(first);
  EXPECT_NE(Line(u" 1 ", 1).find(u"1.43  X0    Y7    X4    Y7    X0    Y5    "), std::u16string::npos)
      << "the triangle's corners as stored";
  // Three storey lines, and the page's own centre beside the quotient's operands.
  for (int s = 1; s <= 3; ++s) EXPECT_NE(Starting(FormatW(u"       %2i階", s)), nullptr) << s;
  EXPECT_TRUE(Line(u"           Xg=").ends_with(FormatW(u"=%8.3f", gGravityCentreY[0][0])));
  // The total of the three storeys, each sum its own: area, moment in X, moment in Y.
  double sum = 0, sumX = 0, sumY = 0;
  for (int s = 0; s < 3; ++s)
    sum += gStoreyLoad79[0][s], sumX += gStoreyLoad82[0][s], sumY += gStoreyLoad83[0][s];
  ASSERT_NE(sumX, sumY);
  EXPECT_EQ(Line(u"       　計"),
            FormatW(u"       　計　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
                    sum, sumX, sumY));
  Show(3);
  EXPECT_EQ(Title(), u"現況 重心（ 3階）");
  EXPECT_NE(Starting(u"        3階"), nullptr);
  EXPECT_EQ(Starting(u"        2階"), nullptr) << "only the storey itself on the top page";
}

TEST_F(GravityPage, WithoutOwnWeightsTheStoreyLinesCarryTheWeightTableFactor) {
  HouseBuilder house(2);
  house.Rect(0, 0, 7, 4, 10, 0).Rect(1, 0, 7, 4, 10, 3);
  gGravityCentreRule = 0;
  gWeightClass[0] = WeightHeavy;
  house.Recompute();
  Show(1);
  EXPECT_NE(Starting(u"  1階 重量表係数=2.60"), nullptr);
  EXPECT_NE(Starting(u"  2階 重量表係数=2.00"), nullptr);
  EXPECT_TRUE(Line(u" 　計").starts_with(FormatW(u" 　計　Σ面積*係数=%8.3f",
                                                  2.6 * gStoreyLoad49[0][0] + 2.0 * gStoreyLoad49[0][1])));
  gGravityCentreRule = 1;
}

// Every type's name and weighting factor, as a triangle (the rows show triangles of every type),
// under each row of factors: the area factors without own weights, the simple table's with the
// simple strength table, the gravity factors with own weights.
TEST_F(GravityPage, EveryTypeWithTheFactorOfItsRule) {
  const char* names[20] = {"軽い床", "吹抜部", "軽い跳出バルコニー", "軽い屋根", "重い屋根",
                           "小屋裏収納", "最大矩形", "独立荷重", "非常に重い屋根",
                           "個別荷重の屋根", "軽い軒庇", "重い軒庇", "非常に重い軒庇",
                           "個別荷重の軒庇", "重い床", "非常に重い床", "個別荷重の床",
                           "重い跳出バルコニー", "非常に重い跳出バルコニー",
                           "個別荷重の跳出バルコニー"};
  struct Rule {
    int gravityRule, method;
    const char* factors[20];
  } rules[] = {
      {0, ReqStrengthTable, {"1.00", "1.00", "0.40", "1.00", "1.00", "0.67", "0.00", "1.00",
                             "1.00", "1.00", "0.00", "0.00", "0.00", "0.00", "1.00", "1.00",
                             "1.00", "0.40", "0.40", "0.40"}},
      {0, ReqSimpleStrengthTable, {"1.00", "1.00", "0.40", "1.00", "1.00", "0.00", "0.00",
                                   "1.00", "1.00", "1.00", "0.00", "0.00", "0.00", "0.00",
                                   "1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}},
      {1, ReqStrengthTable, {"2.15", "1.00", "0.86", "1.43", "2.00", "1.44", "0.00", "1.00",
                             "3.23", "3.23", "1.43", "2.00", "3.23", "3.23", "2.60", "2.85",
                             "2.85", "1.04", "1.14", "1.14"}},
  };
  for (const Rule& rule : rules) {
    HouseBuilder house(1);
    for (int t = 0; t < 20; ++t) house.Tri(0, t, 0, t + 1, 0, t, 1, t);
    house.Recompute();
    gGravityCentreRule = rule.gravityRule;
    gRequiredStrengthMethod = rule.method;
    Show(1);
    for (int t = 0; t < 20; ++t) {
      SCOPED_TRACE(::testing::Message() << "rule " << rule.gravityRule << " method "
                                        << rule.method << " type " << t);
      const std::u16string line = Line(FormatW(u"%2i   ", t + 1));
      EXPECT_TRUE(line.substr(5).starts_with(plat::Utf8ToUtf16(names[t])))
          << testsupport::ToUtf8(line);
      EXPECT_EQ(testsupport::ToUtf8(line.substr(18, 4)), rule.factors[t]);
    }
  }
  gGravityCentreRule = 1;
}

// A storey with more rows than the page holds runs on to a page of its own, in the same font,
// and the section gains that page only.
TEST_F(GravityPage, RowsThatDoNotFitRunOnToANewPage) {
  HouseBuilder house(1);
  for (int i = 0; i < 40; ++i) house.Rect(0, i, 0, i + 1, 1, 0);
  house.Recompute();
  EXPECT_EQ(Show(1), 1);
  EXPECT_LE(TextOps().back()->points[0].y + Mm(3, kPreviewScale), Mm(sheettest::kFootMm, kPreviewScale));
  EXPECT_EQ(Show(2), 0);
  // From 142 mm, two heading lines and rows of 4 mm (40 units each): row 36 is the first whose
  // 3 mm reach past 291 mm; it runs on a row's advance below 20 mm, and the sums follow.
  EXPECT_TRUE(TextOps().front()->text.starts_with(u"36   ")) << plat::Utf16ToUtf8(TextOps().front()->text);
  EXPECT_EQ(TextOps().front()->points[0].y, Mm(20 + 4, kPreviewScale));
  EXPECT_EQ(TextOps().front()->font.log.height, Mm(3, kPreviewScale));
  EXPECT_TRUE(Line(u"           Xg=").starts_with(u"           Xg="));
  ClearElementCounts();
  house.Rect(0, 0, 0, 1, 1, 0).Recompute();
  EXPECT_EQ(Show(1), 0) << "a storey that fits keeps its one page";
}

}  // namespace
