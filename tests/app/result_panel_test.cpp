// The repaint puts the evaluation into the labels of the main window's result panel.
#include "calc/evaluation/result_panel.h"
#include "main_window_fixture.h"
#include "model/element_records.h"
#include "model/settings.h"

namespace {

class ResultPanelTest : public MainWindowTest {};

TEST_F(ResultPanelTest, ARepaintShowsTheEvaluationOfTheDocument) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  EXPECT_EQ(form.L1hyox.Caption(), u"99.99");
  // A roof of 4 × 4 modules with one braced wall: no diaphragm, so the floor fails.
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 10, .y1 = 10, .x2 = 14, .y2 = 14, .type = 3});
  AppendRecord(gWalls[0][0], gWallCount[0][0],
               WallRecord{.x1 = 10, .y1 = 10, .x2 = 12, .y2 = 10, .brace = 5});
  gTopFloor[0] = 0;
  Paint();
  const ResultPanel& panel = gResultPanel;
  ASSERT_TRUE(panel.evaluated);
  EXPECT_EQ(form.L1hyox.Caption(), panel.scoreX[0].text);
  EXPECT_EQ(form.L1hyox.FontColor(), panel.scoreX[0].fontColor);
  EXPECT_EQ(form.L1hyoy.Caption(), u"  0.00");  // no Y wall
  EXPECT_EQ(form.L1hyoy.FontColor(), plat::MakeColor(183, 0, 0));
  EXPECT_EQ(form.Label4.Caption(), u"偏心率");
  EXPECT_EQ(form.Lqflag.Caption(), u"NG ");
  EXPECT_EQ(form.Lqflag.FontColor(), plat::MakeColor(255, 0, 0));
  EXPECT_EQ(form.Lqflag2.Caption(), panel.floorStoreys[0].text);
  EXPECT_EQ(form.Lqflag2.BackColor(), panel.floorStoreyColour[0]);
  EXPECT_EQ(form.Pkoumen.Caption(), u"柔床");
  EXPECT_EQ(form.Pkoumen.FontColor(), plat::MakeColor(255, 255, 0));
  EXPECT_EQ(form.Ljuusokuy1.Caption(), u" 0.000");
  EXPECT_EQ(form.Lshibunok.Caption(), u"NG");
  EXPECT_EQ(form.Lkabewariai.Caption(), u"  0.00 %");
  EXPECT_EQ(form.Lnflag.Caption(), u"OK");  // one storey: nothing to support

  // The four-division method: the next repaint shows it at once.
  gBalanceMethod = BalanceFourDivision;
  Paint();
  EXPECT_EQ(form.L1henx.Caption(), u"  -.--");
  EXPECT_EQ(form.Label12.Caption(), u"４分割法");
  gBalanceMethod = BalanceEccentricity;
}

}  // namespace
