// The centre marks of a house in a snow region, computed as a repaint computes it, in both states
// of 積雪時: on the plan view and on the report's figures each mark stands on the centre computed
// for the state shown, in x and in y. The house's snow loads and joints move both centres, each
// in both coordinates and each its own way, so that a mark taken from the wrong state shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/mokuzaiki2012MAIN.h"
#include "calc/strength/house_builder.h"
#include "editor/plan_coords.h"
#include "model/palette.h"
#include "platform/core/display_list.h"
#include "report/page/report_page.h"
#include "report/report_sections.h"
#include "report/sheets/gravity_page.h"
#include "report/sheets/rigidity_page.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::DisplayList;
using plat::DisplayOp;
using plat::DisplayOpKind;

// A centre in metres from the origin lines, y upwards.
struct Centre {
  double x, y;
};

Centre Gravity(bool snow) {
  return snow ? Centre{gElementLoad13[0][0], gElementLoad14[0][0]}
              : Centre{gGravityCentreX[0][0], gGravityCentreY[0][0]};
}
Centre Rigidity(bool snow, int state) {
  return snow ? Centre{gWallTotals07[0][0][state], gWallTotals08[0][0][state]}
              : Centre{gWallTotals01[0][0][state], gWallTotals02[0][0][state]};
}

// Two storeys by the load take-off, 1 m of snow. Below: a floor over (0, 4)-(6, 10) and a roof
// over its corner (3, 4)-(6, 7), under the upper storey's roof on the same corner, so that the
// snow draws the centre of gravity towards that corner. P1 walls on both faces: along X from 1 to
// 3 on line 10 and along Y from 9 to 7 on line 0, between ≧3kN posts (joint Ⅱ, which snow reduces
// less); along X from 3 to 6 on line 4 and along Y from 5 to 7 on line 4 between 告示 posts (the
// same factor in both states): the snow moves the centre of rigidity towards the first two.
void BuildSnowHouse() {
  testhouse::HouseBuilder h(2);
  gDiagnosisMethod = MethodPrecise1;
  gRequiredStrengthMethod = ReqBuildingLaw;
  gSnowFactor = 0.26;
  const auto p1 = [](WallRecord& w) { w.boardLeft = w.boardRight = testhouse::kBoardP1; };
  h.Rect(0, 0, 4, 6, 10, 0).Rect(0, 3, 4, 6, 7, 3).Rect(1, 3, 4, 6, 7, 3);
  h.Column(0, 1, 10, ColumnPost, HardwareOver3kN).Column(0, 3, 10, ColumnPost, HardwareOver3kN);
  h.Column(0, 0, 9, ColumnPost, HardwareOver3kN).Column(0, 0, 7, ColumnPost, HardwareOver3kN);
  h.Column(0, 3, 4, ColumnPost, HardwareNotice).Column(0, 6, 4, ColumnPost, HardwareNotice);
  h.Column(0, 4, 5, ColumnPost, HardwareNotice).Column(0, 4, 7, ColumnPost, HardwareNotice);
  h.Wall(0, 1, 10, 3, 10, p1).Wall(0, 0, 9, 0, 7, p1);
  h.Wall(0, 3, 4, 6, 4, p1).Wall(0, 4, 5, 4, 7, p1);
  h.Column(1, 3, 4, ColumnPost, HardwareUnder3kN).Column(1, 6, 4, ColumnPost, HardwareUnder3kN);
  h.Column(1, 3, 7, ColumnPost, HardwareUnder3kN);
  h.Wall(1, 3, 4, 6, 4, p1).Wall(1, 3, 4, 3, 7, p1);
  h.Recompute();
}

// The middle of an op's first two points.
Centre Middle(const DisplayOp& op) {
  return {(op.points[0].x + op.points[1].x) / 2.0, (op.points[0].y + op.points[1].y) / 2.0};
}

std::vector<const DisplayOp*> Ops(const DisplayList& list,
                                  const std::function<bool(const DisplayOp&)>& match) {
  std::vector<const DisplayOp*> ops;
  for (const DisplayOp& op : list.ops)
    if (match(op)) ops.push_back(&op);
  return ops;
}

class SnowCentres : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSnowHouse();
    scale_ = gScaleDenominator;
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, &image_);
  }
  void TearDown() override {
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, nullptr);
    gSnowCase = 0, gSnowFactor = 0, gDistinguishBraceDirection = 0;
    SetPlanScale(scale_);
  }

  // The house's two states differ in both coordinates of both centres, by more than a mark's
  // rounding at either scale.
  static void ExpectStatesApart() {
    for (const auto& [plain, snow] : {std::pair{Gravity(false), Gravity(true)},
                                      std::pair{Rigidity(false, 0), Rigidity(true, 0)}}) {
      EXPECT_GT(std::abs(plain.x - snow.x), 0.15);
      EXPECT_GT(std::abs(plain.y - snow.y), 0.15);
      EXPECT_GT(std::abs(std::abs(plain.x - snow.x) - std::abs(plain.y - snow.y)), 0.05)
          << "x and y move by different amounts, so that a swap shows";
    }
  }

  testsupport::ScriptedDialogs dialogs;
  plat::Image image_{nullptr, "image"};
  int scale_ = 0;
};

// ---- The plan view ----

// The plan view's pixel of a centre: truncated, y downwards from the origin line.
plat::Point Pixel(Centre c) {
  return {static_cast<int>((c.x + gGridX[gOriginLineX]) * gPixelsPerMetre),
          static_cast<int>((gGridY[gOriginLineY] - c.y) * gPixelsPerMetre)};
}

// The plan view draws the centre of gravity without snow in both states; 積雪時 moves the centres
// of rigidity (each loading state's when the senses are told apart) to the snow state's, in its
// own colour, while the range of 0.15 keeps its place on the centre of gravity and its no-snow
// radii.
TEST_F(SnowCentres, ThePlanViewDrawsTheRigidityOfTheStateShown) {
  ExpectStatesApart();
  SetPlanScale(30);  // where a tenth of a radius is more than a pixel
  for (const int distinguish : {0, 1}) {
    for (const bool snow : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (snow ? "積雪時" : "無積雪時") << " senses "
                                        << distinguish);
      gSnowCase = snow ? 1 : 0;
      gDistinguishBraceDirection = distinguish;
      plat::RecordingCanvas canvas;
      mokuzaikiForm->Sheet.Paint(canvas);
      const DisplayList& view = canvas.List();
      const auto ring = [&view](plat::Color colour, int width) {
        return Ops(view, [=](const DisplayOp& op) {
          return op.kind == DisplayOpKind::Ellipse && op.pen.color == colour &&
                 op.pen.width == width && op.brush.style() == plat::BrushStyle::Clear;
        });
      };
      const plat::Point g = Pixel(Gravity(false));
      const auto gravity = ring(gCentreMarkColours[6], 3);
      ASSERT_EQ(gravity.size(), 1u);
      EXPECT_EQ(gravity[0]->points[0].x, g.x - 7);
      EXPECT_EQ(gravity[0]->points[0].y, g.y - 7);
      EXPECT_EQ(gravity[0]->points[1].x, g.x + 7);
      EXPECT_EQ(gravity[0]->points[1].y, g.y + 7);
      const int first = distinguish ? 1 : 0, last = distinguish ? 4 : 0;
      for (int t = first; t <= last; ++t) {
        SCOPED_TRACE(t);
        const plat::Color colour = distinguish ? gCentreMarkColours[t + 1]
                                               : gCentreMarkColours[snow ? 1 : 0];
        const plat::Point c = Pixel(Rigidity(snow, t));
        const auto rigidity = ring(colour, distinguish ? 1 : 3);
        ASSERT_EQ(rigidity.size(), 1u);
        const int near = distinguish ? 6 : 7, far = distinguish ? 7 : 8;
        EXPECT_EQ(rigidity[0]->points[0].x, c.x - near);
        EXPECT_EQ(rigidity[0]->points[0].y, c.y - near);
        EXPECT_EQ(rigidity[0]->points[1].x, c.x + far);
        EXPECT_EQ(rigidity[0]->points[1].y, c.y + far);
        const auto range = Ops(view, [colour](const DisplayOp& op) {
          return op.kind == DisplayOpKind::Rectangle && op.pen.color == colour && op.pen.width == 1;
        });
        ASSERT_EQ(range.size(), 1u);
        const double hx = gWallTotals20[0][0][t] * gPixelsPerMetre * 0.15;
        const double hy = gWallTotals19[0][0][t] * gPixelsPerMetre * 0.15;
        EXPECT_EQ(range[0]->points[0].x, static_cast<int>(g.x - hx));
        EXPECT_EQ(range[0]->points[0].y, static_cast<int>(g.y - hy));
        EXPECT_EQ(range[0]->points[1].x, static_cast<int>(g.x + hx) + 1);
        EXPECT_EQ(range[0]->points[1].y, static_cast<int>(g.y + hy) + 1);
      }
    }
  }
}

// ---- The report's figures ----

// A page of the preview that carries a plan figure of the ground storey, and the figure's size.
struct FigurePage {
  const char* section;
  std::function<void()> draw;
  double frameMm;  // 150 for the plan figure, 100 for the sheets' figures
  bool snowPass;   // a page that exists only where snow falls
};

// A figure of `frame` units whose frame's corner stands 20 mm from the page's corner: the plan's
// extent fits the frame at k units per metre (20 mm at most), its least X line 25 figure
// millimetres right of the corner, its greatest Y line 155 below.
struct Figure {
  double k, x0, y0;
  explicit Figure(double frame) {
    const double scale = kPreviewScale, u = frame / 150, edge = 20 * scale;
    const int minX = gAllExtents[kExtentMinX], maxX = gAllExtents[kExtentMaxX];
    const int minY = gAllExtents[kExtentMinY], maxY = gAllExtents[kExtentMaxY];
    const double span = std::max(gGridX[maxX] - gGridX[minX], gGridY[maxY] - gGridY[minY]);
    k = std::min(frame / span, 20 * scale);
    x0 = gGridX[minX] - (edge + 25 * u) / k;
    y0 = gGridY[maxY] - (edge + 155 * u) / k;
  }
  // The page point of a centre, truncated.
  Centre At(Centre c) const {
    return {std::trunc((c.x + gGridX[gOriginLineX] - x0) * k),
            std::trunc((gGridY[gOriginLineY] - c.y - y0) * k)};
  }
};

// The figures of the plan page, the gravity page and both passes of the rigidity page put the
// centre of gravity and the centre of rigidity of the state 積雪時 chooses, and the range of 0.15
// (no-snow radii) on that state's centre of gravity.
TEST_F(SnowCentres, TheReportFiguresDrawBothCentresOfTheStateShown) {
  ExpectStatesApart();
  const FigurePage pages[] = {
      {"平面図", [] { DrawPlanPage(kPreviewScale, 1); }, 150, false},
      {"重心", [] { DrawGravityPage(kPreviewScale, 1); }, 100, false},
      {"剛心･偏心率 雪なし時", [] { DrawRigidityPage(kPreviewScale, 1); }, 100, false},
      {"剛心･偏心率 積雪時", [] { DrawRigidityPage(kPreviewScale, 3); }, 100, true},
  };
  // 積雪時 chosen where no snow falls (a snow factor set to 0 since) shows the state without snow.
  struct State {
    const char* name;
    double snowFactor;
    int snowCase;
    bool snow;
  };
  const State states[] = {{"無積雪時", 0.26, 0, false},
                          {"積雪時", 0.26, 1, true},
                          {"積雪時 without snow", 0, 1, false}};
  for (const FigurePage& page : pages) {
    for (const State& state : states) {
      if (page.snowPass && state.snowFactor == 0) continue;
      SCOPED_TRACE(::testing::Message() << page.section << " " << state.name);
      gSnowFactor = state.snowFactor, gSnowCase = state.snowCase;
      const bool snow = state.snow;
      page.draw();
      const DisplayList& list = *image_.Picture();
      const double frame = page.frameMm * kPreviewScale, u = frame / 150;
      const Figure figure(frame);
      const double k = figure.k;
      // The figure's marks: the legend below the frame has samples in the same colours.
      const double bottom = 20 * kPreviewScale + 1.2 * frame;
      const auto inFigure = [&list, bottom](const std::function<bool(const DisplayOp&)>& match) {
        return Ops(list, [&](const DisplayOp& op) { return op.points[0].y < bottom && match(op); });
      };
      const auto ring = [&](plat::Color colour) {
        return inFigure([colour](const DisplayOp& op) {
          return op.kind == DisplayOpKind::Ellipse && op.pen.color == colour;
        });
      };
      const Centre g = figure.At(Gravity(snow)), r = figure.At(Rigidity(snow, 0));
      const auto gravity = ring(gCentreMarkColours[6]), rigidity = ring(gCentreMarkColours[0]);
      ASSERT_EQ(gravity.size(), 1u);
      ASSERT_EQ(rigidity.size(), 1u);
      EXPECT_NEAR(Middle(*gravity[0]).x, g.x, 1);
      EXPECT_NEAR(Middle(*gravity[0]).y, g.y, 1);
      EXPECT_NEAR(gravity[0]->points[1].x - gravity[0]->points[0].x, 3 * u, 1);
      EXPECT_NEAR(Middle(*rigidity[0]).x, r.x, 1);
      EXPECT_NEAR(Middle(*rigidity[0]).y, r.y, 1);
      const auto range = inFigure([](const DisplayOp& op) {
        return op.kind == DisplayOpKind::Rectangle && op.pen.style == plat::PenStyle::DashDotDot;
      });
      ASSERT_EQ(range.size(), 1u);
      const double hx = 0.15 * gWallTotals20[0][0][0] * k, hy = 0.15 * gWallTotals19[0][0][0] * k;
      EXPECT_NEAR(range[0]->points[0].x, g.x - hx, 1);
      EXPECT_NEAR(range[0]->points[1].x, g.x + hx, 1);
      EXPECT_NEAR(range[0]->points[0].y, g.y - hy, 1);
      EXPECT_NEAR(range[0]->points[1].y, g.y + hy, 1);
    }
  }
}

}  // namespace
