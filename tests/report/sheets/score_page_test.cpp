/*
 * Draws the score sheet into a preview image and compares the recorded texts, positions, fonts and
 * colours with exact expected lines. The fixture writes the result tables by hand instead of
 * running the strength calculation, so an expected figure can be traced to one assignment. A test
 * changes a few globals, calls Show to redraw, and then finds lines by how they begin; a change
 * made after Show has no effect on the texts until the next Show. The tables are global, so a test
 * that sets one outside SetUp and TearDown puts it back at its end.
 */
#include "report/sheets/score_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/deterioration.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

class ScorePage : public sheettest::SheetPages {
 protected:
  ScorePage() : SheetPages(kSectionScore, DrawScorePage) {}
  // The base class empties the document first and the figures are laid over it. A top floor index
  // of 1 means two storeys, so a table row has four cells: X 1F, X 2F, Y 1F, Y 2F.
  void SetUp() override {
    SheetPages::SetUp();
    gTopFloor[0] = 1;
    gDiagnosisMethod = MethodPrecise1;
    gOperatingMode = OperatingModeNational;
    gBalanceMethod = BalanceEccentricity;
    gEvaluationMethod = 0, gOtherElementsBasis = 0;
    // 0.99999 and 1.2349 tell cutting from rounding: cut they print 0.999 and 1.234, rounded they
    // would print 1.000 and 1.235. The 1.2340 below must stay 1.234 and not drop to 1.233.
    gScoreTable19[0][0] = 0.99999, gScoreTable24[0][0] = 0.99999;
    gScoreTable20[0][0][0] = 1.0, gScoreTable20[0][1][0] = 1.2349;
    gScoreTable21[0][0][0] = 1.2340, gScoreTable21[0][1][0] = 2.5;
    gStoreyLoad31[0][0] = 30.5, gStoreyLoad31[0][1] = 12.25;
    // These figures are rounded, unlike the scores: 98.6 prints as 99. The means 109.5 and 142.5
    // print as 110 and 142, because a half goes to the even number.
    gScoreTable01[0][0][0] = 120.4, gScoreTable01[0][1][0] = 98.6;
    gScoreTable02[0][0][0] = 210, gScoreTable02[0][1][0] = 75;
    gScoreTable13[0][0] = 109.5, gScoreTable14[0][0] = 142.5;
  }
  // Tables that SetUp fills again for the next test need no reset here, apart from the two overall
  // scores.
  void TearDown() override {
    gTopFloor[0] = 0;
    gScoreTable19[0][0] = gScoreTable24[0][0] = 0;
    gSnowFactor = 0;
    gCurrentPlan = 0;
    SheetPages::TearDown();
  }
};

TEST_F(ScorePage, ZeroScoresAndFactorsPrintWithoutAMinusSign) {
  gSnowFactor = 0.312;
  // Printed plainly with three decimals, -0.0 and -1e-9 would both give -0.000. The 0.0004 is
  // positive and checks that a small score is cut to 0.000.
  gScoreTable19[0][0] = 0, gScoreTable24[0][0] = -0.0;
  gScoreTable20[0][0][0] = 0, gScoreTable21[0][1][0] = 0.0004;
  gScoreTable25[0][0][0] = -1e-9;
  gScoreTable05[0][0][0] = -0.0;  // Fsr
  Show(1);
  for (const std::u16string& text : Texts()) {
    EXPECT_EQ(text.find(u"-0.000"), std::u16string::npos) << plat::Utf16ToUtf8(text);
  }
  EXPECT_TRUE(Has(u"上部構造評点            0.000 ＝ 各階各方向評点の最小値"));
  // Both overall scores are zero here, and a tie is named as the score without snow.
  EXPECT_EQ(Line(u"当該建物"), u"当該建物の耐震診断評点  0.000 ＜－－ 雪なし時の上部構造評点");
  EXPECT_EQ(Line(u"評点 "), u"評点                    0.000      1.234       1.234      0.000");
  // Neither SetUp nor TearDown touches these two tables.
  gScoreTable05[0][0][0] = 0;
  gScoreTable25[0][0][0] = 0;
}

TEST_F(ScorePage, RowsCarryOneCellPerStoreyAndDirectionAndScoresAreCutNeverRounded) {
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(Title(), u"現況 低減係数･上部構造評点");
  EXPECT_TRUE(Has(u"方向                     Ｘ                     Ｙ"));
  EXPECT_TRUE(Has(u"階                      １階       ２階        １階       ２階"));
  EXPECT_TRUE(Has(u"必要耐力               30.500     12.250      30.500     12.250"));
  EXPECT_TRUE(Has(u"層間変形角             1/ 120     1/  99      1/ 210     1/  75"));
  EXPECT_TRUE(Has(u"rs    　　　　           120         99         210         75"));
  EXPECT_TRUE(Has(u"rsの平均                      110                    142"));
  EXPECT_TRUE(Has(u"評点                    1.000      1.234       1.234      2.500"));
  EXPECT_TRUE(Has(u"上部構造評点            0.999 ＝ 各階各方向評点の最小値"));
  EXPECT_EQ(Starting(u"当該建物"), nullptr) << "no governing line without snow";
  // The national mode: Fe, no Fep or Fef; pitch 7 mm, text 4 mm.
  EXPECT_NE(Starting(u"低減係数(Fe)"), nullptr);
  EXPECT_EQ(Starting(u"偏心率低減係数(Fep)"), nullptr);
  EXPECT_EQ(Starting(u"床仕様低減係数(Fef)"), nullptr);
  EXPECT_EQ(YOf(u"剛性率(Rs)") - YOf(u"rsの平均"), Mm(7, kPreviewScale));
  EXPECT_EQ(Starting(u"剛性率(Rs)")->font.log.height, Mm(4, kPreviewScale));
  // Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x000080 a
  // dark red.
  EXPECT_EQ(Starting(u"低減係数(Fsr)")->font.color, 0xFF0000u) << "blue";
  EXPECT_EQ(Starting(u"低減係数(Fe)")->font.color, 0x000080u) << "maroon";
}

TEST_F(ScorePage, OneStoreyShowsItsOwnColumnsAndABlankMeanRs) {
  gTopFloor[0] = 0;
  Show(1);
  EXPECT_TRUE(Has(u"階                      １階        １階"));
  EXPECT_EQ(Starting(u"rsの平均"), nullptr);
  // The blank after rs keeps this search off the row of the means.
  EXPECT_EQ(YOf(u"剛性率(Rs)") - YOf(u"rs "), 2 * Mm(7, kPreviewScale)) << "its line is kept";
}

TEST_F(ScorePage, SnowAddsASecondPassAndTheGoverningScore) {
  gSnowFactor = 0.26;
  Show(1);
  EXPECT_NE(Starting(u"雪なし時"), nullptr);
  EXPECT_EQ(Starting(u"雪なし時")->font.log.weight, 800);
  EXPECT_EQ(Starting(u"積雪時")->font.log.weight, 400);
  EXPECT_EQ(YOf(u"剛性率(Rs)") - YOf(u"rsの平均"), Mm(4, kPreviewScale));
  EXPECT_EQ(Starting(u"剛性率(Rs)")->font.log.height, Mm(3, kPreviewScale));
  EXPECT_NE(Starting(u"評点(積雪時)"), nullptr);
  EXPECT_TRUE(Has(u"当該建物の耐震診断評点  0.999 ＜－－ 雪なし時の上部構造評点"));
  // A snow score below the other takes over the governing line, in figure and in name.
  gScoreTable24[0][0] = 0.5;
  Show(1);
  EXPECT_TRUE(Has(u"当該建物の耐震診断評点  0.500 ＜－－ 積雪時の上部構造評点"));
}

TEST_F(ScorePage, TheRowsFollowTheMethodAndTheMode) {
  gOperatingMode = OperatingModeCity;
  Show(1);
  EXPECT_EQ(Starting(u"偏心率低減係数(Fep)", 1)->font.color, 0x000080u) << "in both tables";
  EXPECT_NE(Starting(u"床仕様低減係数(Fef)"), nullptr);
  EXPECT_EQ(Starting(u"低減係数(Fe)"), nullptr);

  gDiagnosisMethod = MethodGeneral;
  gBalanceMethod = BalanceFourDivision;
  gCurrentPlan = 1;
  gTopFloor[1] = 1;
  gDeteriorationFactor = 0.9, gRetrofitDeteriorationFactor = 0.95;
  Show(1);
  EXPECT_NE(Starting(u"[ 配置などによる低減係数 ]"), nullptr);
  EXPECT_EQ(Starting(u"偏心率(Re)"), nullptr);
  EXPECT_EQ(Starting(u"無開口壁率による耐力"), nullptr);
  EXPECT_NE(Starting(u"強さ"), nullptr);
  EXPECT_TRUE(Has(u"劣化度　　              0.950      0.950       0.950      0.950"));
  gOtherElementsBasis = 1;
  gStoreyLoad03[1][0] = 0.5;
  gStoreyLoad31[1][0] = 10;
  Show(1);
  // 0.5 from one table times the load of 10 from the other gives 5.000.
  EXPECT_TRUE(Line(u"無開口壁率による耐力").starts_with(u"無開口壁率による耐力    5.000"));
  gTopFloor[1] = 0;
  gStoreyLoad03[1][0] = 0, gStoreyLoad31[1][0] = 0;
}

// Both older modes show Fep and Fef in the factor table and in the score table, and no Fe; the
// national mode the reverse. Each row carries its own direction's figure (X 1F, X 2F, Y 1F, Y 2F).
TEST_F(ScorePage, FactorRowsOfEachMode) {
  // Just the first storey is filled, so the second storey's cells must show 0.000, and a figure
  // taken from the wrong direction or storey would be seen.
  gWallTotals33[0][0][0] = 0.81, gWallTotals34[0][0][0] = 0.72;
  gWallTotals31[0][0][0] = 0.95, gWallTotals32[0][0][0] = 0.85;
  gFloorRigidity00[0][0][0] = 0.63, gFloorRigidity01[0][0][0] = 0.54;
  for (const int mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
    SCOPED_TRACE(mode);
    gOperatingMode = mode;
    Show(1);
    const bool older = mode != OperatingModeNational;
    // The index picks the n-th row with that label: 0 in the factor table, 1 in the score table.
    for (const int table : {0, 1}) {
      SCOPED_TRACE(table);
      EXPECT_EQ(Starting(u"偏心率低減係数(Fep)", table) != nullptr, older);
      EXPECT_EQ(Starting(u"床仕様低減係数(Fef)", table) != nullptr, older);
      EXPECT_EQ(Starting(u"低減係数(Fe) ", table) != nullptr, !older);
      if (older) {
        EXPECT_EQ(Line(u"偏心率低減係数(Fep)", table), u"偏心率低減係数(Fep)     0.810      0.000       0.720      0.000");
        EXPECT_EQ(Line(u"床仕様低減係数(Fef)", table), u"床仕様低減係数(Fef)     0.950      0.000       0.850      0.000");
      } else {
        EXPECT_EQ(Line(u"低減係数(Fe) ", table), u"低減係数(Fe) 　　　     0.630      0.000       0.540      0.000");
      }
    }
  }
  gWallTotals33[0][0][0] = gWallTotals34[0][0][0] = 0;
  gWallTotals31[0][0][0] = gWallTotals32[0][0][0] = 0;
  gFloorRigidity00[0][0][0] = gFloorRigidity01[0][0][0] = 0;
}

// The longest page, with snow, does not fit: it runs on to a second page.
TEST_F(ScorePage, APageThatDoesNotFitRunsOn) {
  gSnowFactor = 0.26;
  gOperatingMode = OperatingModeCity;
  gTopFloor[0] = 2;
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Show(2), 0);
  EXPECT_TRUE(Texts().back().starts_with(u"当該建物の耐震診断評点"));
  gSnowFactor = 0;
  EXPECT_EQ(Show(1), 0) << "without snow it fits";
}

}  // namespace
