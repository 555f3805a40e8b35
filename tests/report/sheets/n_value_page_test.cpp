/*
 * Checks the column N-value sheet against column results written by hand, without running the
 * evaluation. The fixture places one column on each storey; a test then fills in that column's
 * results, draws a page with Show and compares the text lines, their widths and fonts.
 * gColumnHardwareMethod selects what is listed: N values for 0, converted N values for 1, no
 * columns for 2.
 */
#include "report/sheets/n_value_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

class NValuePage : public sheettest::SheetPages {
 protected:
  NValuePage() : SheetPages(kSectionNValue, DrawNValuePage) {}
  void SetUp() override {
    SheetPages::SetUp();
    gTopFloor[0] = 1;
    gColumnHardwareMethod = 0;
    // Three storeys get a column although gTopFloor is 1, so a test for three storeys only has to
    // raise gTopFloor. The reset with {} must come before UpperNo[0] is set, or it would wipe out
    // the -1.
    for (int f = 0; f < 3; ++f) {
      AppendRecord(gColumns[0][f], gColumnCount[0][f], ColumnRecord{.x = 3, .y = 4});
      gColumnOrder[0][f][0] = 0;
      gColumnResults[0][f][0] = {};
      gColumnResults[0][f][0].UpperNo[0] = -1;
    }
  }
  void TearDown() override {
    gTopFloor[0] = 0;
    for (int f = 0; f < 3; ++f) gColumnResults[0][f][0] = {};
    SheetPages::TearDown();
  }
  // The judgement at the end of the first column line, for values in X and Y.
  std::u16string Judged(double x, double y) {
    // Index 1 is the top storey, drawn as page 2. Both pairs of values are set so that the helper
    // serves methods 0 and 1 alike.
    ColumnResult& r = gColumnResults[0][1][0];
    r.NX = r.ToX = x, r.NY = r.ToY = y;
    Show(2);
    std::u16string judged = Line(u"  1   ");
    judged = judged.substr(judged.size() - 18);  // the last field, 18 wide
    return judged.substr(0, judged.find_last_not_of(u' ') + 1);
  }
};

// Neighbouring cases enclose a limit: under method 1, 9.53 still takes Ｓ－ＨＤ１０ and 9.54 the next
// size, while 29.65 is past the last one.
TEST_F(NValuePage, TheHardwareFollowsTheLargerValue) {
  const struct {
    int method;
    double x, y;
    std::u16string_view name;
  } cases[] = {{1, 9.53, 1.0, u"(へ)Ｓ－ＨＤ１０"}, {1, 2.0, 9.54, u"(と)Ｓ－ＨＤ１５"},
               {1, 0.0, -3.0, u"(い)カスガイ"},     {1, 29.64, 0, u"(ぬ)Ｓ－ＨＤ１５×２"},
               {1, 29.65, 0, u"不可"},              {0, 0.65, 0.1, u"(ろ)ＣＰＬ"},
               {0, 5.6, 0, u"(ぬ)Ｓ－ＨＤ１５×２"}, {0, 0, 5.7, u"不可"},
               {0, 0, 0, u"(い)カスガイ"}};
  for (const auto& c : cases) {
    gColumnHardwareMethod = c.method;
    EXPECT_EQ(Judged(c.x, c.y), c.name) << c.x << " " << c.y;
  }
}

// The first upper column's 0.750 is 3 / (1 + 3) from its two distances. The second upper column
// gets a line of its own, and its distances, both zero, give 0.000.
TEST_F(NValuePage, StoreysWithColumnsAboveCarryTheirBlocks) {
  ColumnResult& r = gColumnResults[0][0][0];
  r.A1X = 1.5, r.CoefB1 = 0.8, r.UpperCount = 2, r.UpperNo[0] = 4, r.UpperNo[1] = 7;
  r.UpperDistA[0] = 1, r.UpperDistB[0] = 3, r.A2X[1] = 0.25, r.CoefL = 0.6, r.NX = 1.2;
  EXPECT_EQ(Show(1), 1);
  EXPECT_EQ(Title(), u"現況 柱Ｎ値（ 1階）");
  EXPECT_EQ(Line(u"  1   "),
            u"  1   X3    Y4       1.500   0.000  0.800      4   0.000   0.000   1.000   3.000   0.750"
            u"    0.000   0.000  0.000   0.600    1.200   0.000 (に)羽子板(釘なし)       ");
  EXPECT_EQ(Line(std::u16string(45, u' ')),
            std::u16string(45, u' ') + u"  7   0.000   0.000   0.000   0.000   0.000    0.250   0.000  0.000");
  EXPECT_EQ(Starting(u"  1   ")->font.log.width, Mm(1.2, kPreviewScale));
  Show(2);
  EXPECT_EQ(Line(u"  1   ").size(), 41u + 44u) << "block 1 and the tail";
  EXPECT_EQ(Texts()[1], u"柱      通り　           A1");
}

TEST_F(NValuePage, ThreeStoreysNarrowTheGroundStoreysFontAndSnowAddsParentheses) {
  gTopFloor[0] = 2;
  gSnowFactor = 0.26;
  gColumnHardwareMethod = 1;
  gColumnResults[0][0][0].TopCount = 2, gColumnResults[0][0][0].TopNo[1] = 9;
  gColumnAxialResults[0][0][0].ToXSnow = 9.6;
  Show(1);
  EXPECT_EQ(Title(), u"現況 柱変換Ｎ値（ 1階）");
  // The note is indented by 183 characters, the 41 of block 1 and two blocks of 71, so it stands
  // above the tail, where the snow values are printed in parentheses.
  EXPECT_EQ(Texts()[1], std::u16string(41 + 142, u' ') + u"(   カッコ内の数値は積雪時   )");
  EXPECT_EQ(Starting(u"  1   ")->font.log.width, Mm(0.85, kPreviewScale));
  EXPECT_EQ(Line(u"  1   ").size(), 41u + 71u + 71u + 44u);
  EXPECT_TRUE(Line(std::u16string(116, u' '), 1).ends_with(u"\r\n")) << "after the snow note";
  EXPECT_EQ(Line(std::u16string(183, u' ') + u"(", 1),
            std::u16string(183, u' ') + u"(  0.000    9.600   0.000 (と)Ｓ－ＨＤ１５         )");
  // Neither SetUp nor TearDown of this fixture resets the snow factor or the axial results, so
  // they are cleared here.
  gSnowFactor = 0;
  gColumnAxialResults[0][0][0] = {};
}

TEST_F(NValuePage, TheAllowableStressMethodListsNoColumns) {
  gColumnHardwareMethod = 2;
  Show(1);
  EXPECT_EQ(Texts().size(), 3u) << "the title and the header lines";
  gColumnHardwareMethod = 0;
}

}  // namespace
