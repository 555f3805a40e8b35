#include "report/sheets/rigidity_page.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/strength/house_builder.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "sheet_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::FormatW;
using testhouse::HouseBuilder;

using testhouse::kBoardP1;
using testhouse::P1Board;

class RigidityPage : public sheettest::SheetPages {
 protected:
  RigidityPage() : SheetPages(kSectionRigidity, DrawRigidityPage) {}
  // The numbers of a row as it prints them.
  static std::u16string Row(std::u16string_view label, double l, double d, double ld, double dc,
                            double ldd) {
    return FormatW(u" Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                   label, l, d, ld, dc, ldd);
  }
};

// A box of 6 × 4 m with columns on every node and P1 boards: two walls on the south line, one
// on the north, one diagonal inside, and the two ends.
HouseBuilder Box() {
  HouseBuilder h(1);
  h.Rect(0, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  h.Wall(0, 0, 10, 2, 10, P1Board).Wall(0, 2, 10, 6, 10, P1Board).Wall(0, 0, 6, 6, 6, P1Board);
  h.Wall(0, 2, 9, 4, 7, P1Board);
  h.Wall(0, 0, 6, 0, 10, P1Board).Wall(0, 6, 6, 6, 10, P1Board);
  return h;
}

TEST_F(RigidityPage, WallsOfOneLineShareARowAndADiagonalGivesHalfToEachOfItsLines) {
  Box().Recompute();
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(Title(), u"現況 剛心･偏心率（ 1階）");
  const WallResult* r = gWallResults[0][0];
  // Y10: the two south walls summed; the distances of the second.
  EXPECT_EQ(Line(u" Ｘ   Y10"),
            Row(u"Y10", r[0].stiffnessX[0] + r[1].stiffnessX[0], r[1].offsetY1[0],
                r[0].momentX1[0] + r[1].momentX1[0], r[1].torsionArmY1[0],
                r[0].torsionX1[0] + r[1].torsionX1[0]));
  // The diagonal wall under its two lines, each with half its stiffness and its own end.
  EXPECT_EQ(Line(u" Ｘ   Y9 "), Row(u"Y9", r[3].stiffnessX[0] / 2, r[3].offsetY1[0], r[3].momentX1[0],
                                       r[3].torsionArmY1[0],
                                       (r[3].torsionX1[0] + r[3].torsionX2[0]) / 2));
  EXPECT_EQ(Line(u" Ｘ   Y7 "), Row(u"Y7", r[3].stiffnessX[0] / 2, r[3].offsetY2[0], r[3].momentX2[0],
                                       r[3].torsionArmY2[0],
                                       (r[3].torsionX1[0] + r[3].torsionX2[0]) / 2));
  // The rows add up to the storey's totals.
  EXPECT_NE(Line(u"    計  ΣLx=").find(FormatW(u"ΣLx=%10.3f     ΣLxY=%10.3f", gWallTotals03[0][0][0],
                                               gWallTotals06[0][0][0])),
            std::u16string::npos);
  // Y10, Y9, Y7 and Y6 hold the whole stiffness of the X walls.
  EXPECT_DOUBLE_EQ(gWallTotals03[0][0][0], r[0].stiffnessX[0] + r[1].stiffnessX[0] +
                                               r[2].stiffnessX[0] + r[3].stiffnessX[0]);
  // National mode: no Fep.
  EXPECT_EQ(Line(u"ねじり剛性").find(u"Fep"), std::u16string::npos);
  gOperatingMode = OperatingModeCity;
  Show(1);
  EXPECT_NE(Line(u"ねじり剛性").find(u"Fep="), std::u16string::npos);
  gOperatingMode = OperatingModeNational;
}

TEST_F(RigidityPage, ADirectionWithoutStiffWallsStillShowsTheOriginLineWithZeros) {
  HouseBuilder h(1);
  h.Rect(0, 0, 6, 6, 10, 3).ColumnsOnGrid(0, 0, 6, 6, 10);
  h.Wall(0, 0, 6, 0, 10, P1Board).Wall(0, 0, 10, 6, 10);
  h.Recompute();
  Show(1);
  EXPECT_EQ(Line(u" Ｘ "), Row(u"Y10", 0, 0, 0, 0, 0));
  EXPECT_EQ(Starting(u" Ｘ ", 1), nullptr);
}

TEST_F(RigidityPage, WithSnowEveryStoreyIsShownTwiceWithoutSnowFirst) {
  HouseBuilder h(3);
  for (int f = 0; f < 3; ++f) h.Rect(f, 0, 6, 6, 10, f == 2 ? 3 : 0);
  gSnowFactor = 0.312;
  h.Recompute();
  const char16_t* titles[] = {u"現況 剛心･偏心率（ 1階）  雪なし時", u"現況 剛心･偏心率（ 2階）  雪なし時",
                              u"現況 剛心･偏心率（ 3階）  雪なし時", u"現況 剛心･偏心率（ 1階）  積雪時",
                              u"現況 剛心･偏心率（ 2階）  積雪時",   u"現況 剛心･偏心率（ 3階）  積雪時"};
  for (int page = 1; page <= 6; ++page) {
    EXPECT_EQ(Show(page), page < 6 ? 1 : 0) << page;
    EXPECT_EQ(Title(), titles[page - 1]) << page;
    EXPECT_EQ(TextsFromTitle().size(), 3u) << "no walls: the title and the torsion lines";
  }
}

// The torsion totals of a three-storey plan with snow, each of them distinct in every storey and
// state: total NN of storey s holds NN + s / 10, so that a value printed from another total, state
// or storey shows.
void DistinctTorsionTotals() {
  StoreyStateValues* const totals[] = {&gWallTotals15, &gWallTotals18, &gWallTotals19,
                                       &gWallTotals20, &gWallTotals21, &gWallTotals22,
                                       &gWallTotals25, &gWallTotals26, &gWallTotals27,
                                       &gWallTotals28, &gWallTotals33, &gWallTotals34,
                                       &gWallTotals35, &gWallTotals36};
  const int numbers[] = {15, 18, 19, 20, 21, 22, 25, 26, 27, 28, 33, 34, 35, 36};
  for (int t = 0; t < 14; ++t)
    for (int s = 0; s < 3; ++s) (*totals[t])[0][s][0] = numbers[t] + (s + 1) / 10.0;
}

// Each storey page of each state prints Kr, rex, Rex and Fep of X on the first torsion line and
// rey, Rey and Fep of Y on the second, those of its storey and state, in every operating mode.
TEST_F(RigidityPage, TorsionLinesPrintTheirStoreysAndStatesOwnValues) {
  HouseBuilder h(3);
  for (int f = 0; f < 3; ++f) h.Rect(f, 0, 6, 6, 10, f == 2 ? 3 : 0);
  gSnowFactor = 0.312;
  h.Recompute();
  DistinctTorsionTotals();
  for (const OperatingMode mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
    gOperatingMode = mode;
    const bool fep = mode != OperatingModeNational;
    for (int page = 1; page <= 6; ++page) {
      SCOPED_TRACE(std::to_string(mode) + " page " + std::to_string(page));
      Show(page);
      const double s = ((page - 1) % 3 + 1) / 10.0;
      const bool snow = page > 3;
      // Without snow: Kr 15, rex 19, Rex 21, Fep 33; rey 20, Rey 22, Fep 34. With snow: 18, 25,
      // 27, 35; 26, 28, 36.
      std::u16string x = FormatW(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                                 (snow ? 18 : 15) + s, (snow ? 25 : 19) + s, (snow ? 27 : 21) + s);
      std::u16string y = FormatW(u"                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f",
                                 (snow ? 26 : 20) + s, (snow ? 28 : 22) + s);
      if (fep) {
        x += FormatW(u"   Fep=%6.3f", (snow ? 35 : 33) + s);
        y += FormatW(u"   Fep=%6.3f", (snow ? 36 : 34) + s);
      }
      EXPECT_EQ(Line(u"ねじり剛性"), x);
      EXPECT_EQ(Line(u"                                   rey="), y);
    }
  }
  gOperatingMode = OperatingModeNational;
}

TEST_F(RigidityPage, RowsPastTheBottomRunOnAtTheTopOfTheNextPage) {
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 40, 60, 3).ColumnsOnGrid(0, 0, 0, 1, 60);
  for (int y = 0; y <= 60; ++y) h.Wall(0, 0, y, 1, y, P1Board);
  h.Recompute();
  EXPECT_EQ(Show(1), 1);
  const auto last = TextOps().back();
  EXPECT_GT(last->points[0].y, Mm(270, kPreviewScale)) << "the row that passed 270 mm stays";
  EXPECT_EQ(Show(2), 0);
  EXPECT_EQ(TextOps().front()->points[0].y, plat::TruncToInt(Mm(20, kPreviewScale) + 3.5 * kPreviewScale));
  EXPECT_EQ(Texts().front().substr(0, 5), u" Ｘ   ");
}

}  // namespace
