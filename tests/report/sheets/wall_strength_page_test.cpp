#include "report/sheets/wall_strength_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/strength/house_builder.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;
using testhouse::HouseBuilder;

using testhouse::kBoardP1;
using testhouse::P1Board;

class WallStrengthPage : public sheettest::SheetPages {
 protected:
  WallStrengthPage() : SheetPages(kSectionWallStrength, DrawWallStrengthPage) {}
  // The strength and stiffness of a row: its last two numbers.
  static std::u16string Tail(std::u16string_view row) { return std::u16string(row.substr(row.size() - 12)); }
};

// Two storeys of 6 × 4 m: below, two P1 walls on the south line, a bare one on the north line,
// a diagonal P1 wall with its heights set; above, one P1 wall.
HouseBuilder TwoStoreysWithADiagonal() {
  HouseBuilder h(2);
  h.Rect(0, 0, 6, 6, 10, 0).Rect(1, 0, 6, 6, 10, 3);
  h.ColumnsOnGrid(0, 0, 6, 6, 10).ColumnsOnGrid(1, 0, 6, 6, 10);
  h.Wall(0, 0, 10, 2, 10, P1Board).Wall(0, 2, 10, 6, 10, P1Board).Wall(0, 0, 6, 6, 6);
  h.Wall(0, 2, 9, 4, 7, [](WallRecord& w) {
    w.boardLeft = kBoardP1;
    w.wallHeight = 2.5;
    w.furringLeft = FurringN75;
  });
  h.Wall(1, 0, 10, 6, 10, P1Board);
  return h;
}

TEST_F(WallStrengthPage, RowsSubtotalsAndTotalsOfEachDirection) {
  TwoStoreysWithADiagonal().Recompute();
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Title(), u"現況 壁耐力剛性（ 1階）");
  const WallResult* r = gWallResults[0][0];
  // The south line: two rows, then their subtotal before the next line's row.
  const std::u16string first = Line(u" Ｘ      Y10"), second = Line(u" Ｘ      Y10", 1);
  EXPECT_EQ(first.substr(0, 39), u" Ｘ      Y10    X0     X2     外周壁無開口壁\u3000\u3000\u3000");
  EXPECT_EQ(Tail(first), FormatW(u"%6.3f %5.0f", r[0].strengthX[0], r[0].stiffnessX[0]));
  EXPECT_EQ(Line(u"      ").substr(146), FormatW(u"小計- %6.3f %5.0f", r[0].strengthX[0] + r[1].strengthX[0],
                                                   r[0].stiffnessX[0] + r[1].stiffnessX[0]));
  EXPECT_GT(YOf(u"      "), Starting(u" Ｘ      Y10", 1)->points[0].y);
  EXPECT_EQ(Starting(u" Ｘ      Y6 "), nullptr) << "a wall without strength has no row";
  // The diagonal wall: a row under each of its lines with half its strength, and its note.
  const std::u16string diagonal = FormatW(u"%6.3f %5.0f", r[3].strengthX[0] / 2, r[3].stiffnessX[0] / 2);
  EXPECT_EQ(Tail(Line(u" Ｘ      Y9 ")), diagonal);
  EXPECT_EQ(Tail(Line(u" Ｘ      Y7 ")), diagonal);
  EXPECT_TRUE(Has(u"  左上面材胴縁75下地  壁の高さ＝2.500"));
  EXPECT_EQ(Starting(u"  左上面材")->points[0].x, Mm(38, kPreviewScale));
  EXPECT_TRUE(Line(std::u16string(139, u' ') + u"Ｘ方向").ends_with(
      FormatW(u"= %7.3f %5.0f", gWallTotals37[0][0][0], gWallTotals03[0][0][0])));
  EXPECT_EQ(Starting(u"柱の耐力"), nullptr) << "method 1 lists no columns";
  EXPECT_EQ(Show(2), 0);
  EXPECT_EQ(Title(), u"現況 壁耐力剛性（ 2階）");
}

// The strength class beside the joint fitting: the five-step class in the national mode,
// the four-step class in both older modes; no other figure of the row changes with the mode.
TEST_F(WallStrengthPage, StrengthClassOfEachMode) {
  TwoStoreysWithADiagonal().Recompute();
  gWallResults[0][0][0].strengthClass[0] = 1, gWallResults[0][0][0].strengthClassFine[0] = 3;
  std::u16string rows[3];
  for (const int mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
    gOperatingMode = mode;
    Show(1);
    rows[mode] = Line(u" Ｘ      Y10");
  }
  gOperatingMode = OperatingModeNational;
  EXPECT_EQ(rows[OperatingMode2004], rows[OperatingModeCity]);
  ASSERT_EQ(rows[OperatingModeNational].size(), rows[OperatingModeCity].size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < rows[OperatingModeCity].size(); ++i)
    if (rows[OperatingModeNational][i] != rows[OperatingModeCity][i]) differing.push_back(i);
  ASSERT_EQ(differing.size(), 1u);
  EXPECT_EQ(rows[OperatingModeNational][differing[0]], u'4');
  EXPECT_EQ(rows[OperatingModeCity][differing[0]], u'2');
}

// The subtotals the page adds up itself come to the calculation's direction totals, in both
// directions, on both storeys and in both passes: each wall counted once, a diagonal wall's two
// halves together once, a wall without strength not at all.
TEST_F(WallStrengthPage, SubtotalsAddUpToTheCalculationsTotals) {
  HouseBuilder h = TwoStoreysWithADiagonal();
  h.Wall(0, 0, 6, 0, 10, P1Board).Wall(0, 6, 6, 6, 10, P1Board).Wall(0, 3, 6, 3, 9, P1Board);
  h.Wall(1, 0, 6, 0, 10, P1Board).Wall(1, 3, 6, 5, 10, P1Board);
  gSnowFactor = 0.26;
  h.Recompute();
  const StoreyStateValues* totals[2][2][2] = {  // [pass][direction][strength, stiffness]
      {{&gWallTotals37, &gWallTotals03}, {&gWallTotals38, &gWallTotals04}},
      {{&gWallTotals39, &gWallTotals09}, {&gWallTotals40, &gWallTotals10}}};
  for (int page = 1; page <= 4; ++page) {
    const int pass = page > 2, storey = (page - 1) % 2;
    SCOPED_TRACE(::testing::Message() << "pass " << pass << " storey " << storey);
    Show(page);
    const auto subtotals = SubtotalsByDirection();
    double sums[2][2] = {};
    int lines[2] = {};
    for (int d = 0; d < 2; ++d) {
      for (const std::string& values : subtotals[d]) {
        sums[d][0] += std::stod(values.substr(0, 7));
        sums[d][1] += std::stod(values.substr(7));
      }
      lines[d] = static_cast<int>(subtotals[d].size());
    }
    for (int d = 0; d < 2; ++d) {
      ASSERT_GT(lines[d], 1) << d;
      EXPECT_GT((*totals[pass][d][0])[0][storey][0], 0) << d;
      EXPECT_NEAR(sums[d][0], (*totals[pass][d][0])[0][storey][0], 0.0005 * lines[d]) << d;
      EXPECT_NEAR(sums[d][1], (*totals[pass][d][1])[0][storey][0], 0.5 * lines[d]) << d;
    }
  }
}

TEST_F(WallStrengthPage, SnowRepeatsEveryStoreyWithItsValues) {
  HouseBuilder h = TwoStoreysWithADiagonal();
  gSnowFactor = 0.26;
  h.Recompute();
  const char16_t* titles[] = {u"現況 壁耐力剛性（ 1階）", u"現況 壁耐力剛性（ 2階）",
                              u"現況 壁耐力剛性（ 1階）   積雪時", u"現況 壁耐力剛性（ 2階）   積雪時"};
  for (int page = 1; page <= 4; ++page) {
    EXPECT_EQ(Show(page), page < 4 ? 1 : 0);
    EXPECT_EQ(Title(), titles[page - 1]);
  }
  Show(3);
  const WallResultExtra& e = gWallResultsExtra[0][0][0];
  EXPECT_EQ(Tail(Line(u" Ｘ      Y10")), FormatW(u"%6.3f %5.0f", e.snowStrengthX[0], e.snowStiffnessX[0]));
}

TEST_F(WallStrengthPage, TheTraditionalMethodListsColumnsAndLeavesOutOpenings) {
  HouseBuilder h = TwoStoreysWithADiagonal();
  h.Wall(0, 0, 6, 0, 10, [](WallRecord& w) {
    w.boardLeft = kBoardP1;
    w.opening = 1;
  });
  gEvaluationMethod = 1;
  h.Recompute();
  gColumnResults[0][0][0].ColumnStrengthX = 2.0;
  gColumnResults[0][0][0].ColumnStiffnessX = 300;
  gColumns[0][0][0].deterioration = DeteriorationFull;
  Show(1);
  gEvaluationMethod = 0;
  EXPECT_EQ(Title(), u"現況 壁・柱耐力剛性（ 1階）");
  EXPECT_EQ(Starting(u" Ｙ      X0 "), nullptr) << "a wall with an opening";
  EXPECT_NE(Starting(u"柱の耐力"), nullptr);
  const std::vector<std::u16string> texts = Texts();
  const auto heading = std::find(texts.begin(), texts.end(), u"柱の耐力");
  ASSERT_NE(heading, texts.end());
  const std::u16string column = *(heading + 1);
  EXPECT_NE(column.find(u"2.00   300"), std::u16string::npos);
  EXPECT_NE(column.find(u"劣化  0.00  0.00   0.000 "), std::u16string::npos);
  EXPECT_TRUE(column.ends_with(u" 0.000     0"));
}

// The columns' rows along X run from the highest Y line down, along one line from the smallest X,
// whatever their order in the table.
TEST_F(WallStrengthPage, TheColumnsAlongXRunByDescendingYThenAscendingX) {
  HouseBuilder h = TwoStoreysWithADiagonal();
  gEvaluationMethod = 1;
  h.Recompute();
  const struct {
    int x, y;
    double strength;
  } shown[] = {{6, 10, 1.0}, {3, 6, 3.0}, {0, 10, 2.0}};
  for (int i = 0; i < gColumnCount[0][0]; ++i) {
    const ColumnRecord& c = gColumns[0][0][i];
    gColumnResults[0][0][i].ColumnStrengthX = 0;
    for (const auto& s : shown)
      if (c.x == s.x && c.y == s.y) gColumnResults[0][0][i].ColumnStrengthX = s.strength;
  }
  Show(1);
  gEvaluationMethod = 0;
  const std::vector<std::u16string> texts = Texts();
  const auto heading = std::find(texts.begin(), texts.end(), u"柱の耐力");
  ASSERT_GE(std::distance(heading, texts.end()), 4) << "the heading and three rows";
  const std::u16string_view rows[] = {u" Ｘ      Y10    X0 ", u" Ｘ      Y10    X6 ", u" Ｘ      Y6     X3 "};
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(heading[k + 1].starts_with(rows[k])) << plat::Utf16ToUtf8(heading[k + 1]);
}

TEST_F(WallStrengthPage, ABreakFallsBeforeARowNeverBetweenARowAndItsNote) {
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 2, 60, 0).ColumnsOnGrid(0, 0, 0, 1, 60);
  for (int y = 0; y <= 60; ++y) h.Wall(0, 0, y, 1, y, [](WallRecord& w) {
    w.boardLeft = kBoardP1;
    w.wallHeight = 2.5;
  });
  h.Recompute();
  EXPECT_EQ(Show(1), 1);
  const std::vector<std::u16string> texts = Texts();
  std::size_t lastRow = 0;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i].starts_with(u" Ｘ ")) lastRow = i;
  ASSERT_LT(lastRow + 1, texts.size());
  EXPECT_TRUE(texts[lastRow + 1].starts_with(u"  壁の高さ")) << "the last row keeps its note";
  Show(2);
  EXPECT_TRUE(Texts().front().starts_with(u" Ｘ ")) << "no title or heading";
  EXPECT_EQ(TextOps().front()->points[0].y, Mm(24, kPreviewScale));
}

}  // namespace
