// The figure's skeleton: scale and origin, frame, grid lines, labels, dimension chains and the
// scale note.
#include "figure_fixture.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;

TEST_F(FigureTest, ScaleAndOriginFollowTheExtentsOfAllPlans) {
  Grid(13, 10, 1.0);  // 12 m by 9 m
  const plat::DisplayList plan = Draw(FigurePlan);
  // k = min(1530 / 12, 204) = 127.5: the leftmost line 25u right of the frame's corner, the
  // lowest 155u below it.
  const auto lines = Ops(plan, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.style == plat::PenStyle::DashDot;
  });
  ASSERT_EQ(lines.size(), 13u + 10u);
  EXPECT_EQ(lines.front()->points[0].x, 459);
  EXPECT_EQ(lines.front()->points[1].y, 204 + 1632) << "down to the band below the plan";
  EXPECT_EQ(lines[13]->points[0].y, 1785) << "the Y lines start at the lowest";
  EXPECT_EQ(lines[14]->points[0].y, 1657) << "one metre up: 1785 − 127.5, truncated";
  const auto frame = OfKind(plan, DisplayOpKind::Rectangle);
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame[0]->points[0].x, 204);
  EXPECT_EQ(frame[0]->points[1].x, 204 + 1836) << "180 mm on the plan figure";
  const plat::DisplayList small = Draw(FigureGravity);
  EXPECT_EQ(OfKind(small, DisplayOpKind::Rectangle)[0]->points[1].x, 204 + 1223)
      << "120 mm: 1.2 × 1020 falls just short of 1224 and is truncated";

  // A span that the small frame fits at 20 mm per metre, or a smaller one, or none at all.
  for (double module : {5.0 / 12, 4.0 / 12, 0.0}) {
    Grid(13, 13, module);
    const plat::DisplayList figure = Draw(FigureGravity);
    const auto small = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Line && op.pen.style == plat::PenStyle::DashDot;
    });
    ASSERT_GE(small.size(), 2u) << module;
    EXPECT_NEAR(small[1]->points[0].x - small[0]->points[0].x, module * 204, 1)
        << "20 mm per metre, module " << module;
  }
}

TEST_F(FigureTest, PrintedFiguresCarryTheirTrueScale) {
  Grid(5, 5, 1.0);  // 4 m: the cap of 20 mm per metre holds
  gPrintFitFactor = 0.75;
  EXPECT_EQ(CountTexts(Draw(FigureGravity, 0, 0), u"SCALE = 1/   67"), 1u);
  EXPECT_EQ(CountTexts(Draw(FigureGravity, 0, 1), u"SCALE = 1/   67"), 0u) << "not previewed";
  const plat::DisplayList printed = Draw(FigurePlan, 0, 0);
  const auto note = Texts(printed, u"SCALE = 1/   67");
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0]->points[0].y, static_cast<int>(204 - 3.5 * 10.2));
}

TEST_F(FigureTest, LabelsCountFromTheNamingStartAndFromTheBottom) {
  Grid(3, 3, 1.0);
  gGridNaming = 2;
  const plat::DisplayList plan = Draw(FigurePlan);
  for (const char16_t* label : {u"X0", u"X1", u"X2", u"Y1", u"Y2", u"Y3"}) {
    EXPECT_EQ(Texts(plan, label).size(), 1u);
  }
  EXPECT_GT(Texts(plan, u"Y1")[0]->points[0].y, Texts(plan, u"Y3")[0]->points[0].y);
}

TEST_F(FigureTest, DimensionChainsStopAtTickedLinesAndTurnNarrowIntervals) {
  // X: 0, 0.455 (aux, no tick), 1.82 (aux), 2.73, ...; Y: 1 m lines, the lowest interval 0.455.
  Grid(13, 14, 1.0);
  for (int i = 0; i < 14; ++i) gGridX[i] = i * 0.91;
  gGridX[1] = 0.455;
  gGridKindX[1] = GridLineAuxNoTick;
  gGridKindX[2] = GridLineAux;
  gGridY[12] = 11.545;
  gGridY[13] = 12;
  const plat::DisplayList plan = Draw(FigurePlan);  // k = 127.5
  const int xAt1 = static_cast<int>((0.455 + (204 + 255) / 127.5) * 127.5);
  EXPECT_TRUE(Ops(plan, [](const DisplayOp& op) {
                return op.kind == DisplayOpKind::Line && op.points[0].x == xAt1;
              }).empty())
      << "a line marked 寸法表示 is not drawn";
  EXPECT_EQ(Ops(plan, [](const DisplayOp& op) {
              return op.kind == DisplayOpKind::Line && op.pen.style == plat::PenStyle::Dot;
            }).size(),
            1u);
  // The first interval of the X chain runs over the invisible line to the dotted one.
  const auto flat = Ops(plan, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Text && op.text == u"0.910" && op.font.log.escapement == 0;
  });
  EXPECT_EQ(flat.size(), 10u);
  ASSERT_EQ(Texts(plan, u"1.820").size(), 1u);
  EXPECT_EQ(Texts(plan, u"1.820")[0]->font.log.escapement, 0);
  const auto turned = Ops(plan, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Text && op.text == u"1.000" && op.font.log.escapement == 900;
  });
  EXPECT_EQ(turned.size(), 11u) << "whole metres of the Y chain stand upright";
  const auto narrowY = Texts(plan, u"0.455");
  ASSERT_EQ(narrowY.size(), 1u);
  EXPECT_EQ(narrowY[0]->font.log.escapement, 0) << "a narrow Y interval is written flat";
  EXPECT_EQ(narrowY[0]->points[0].x, static_cast<int>(204 + 12.5 * 10.2));
}

}  // namespace
