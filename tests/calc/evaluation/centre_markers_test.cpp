// The centre markers drawn on a recording canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "../strength/house_builder.h"
#include "calc/strength/strength_steps.h"
#include "model/palette.h"
#include "platform/core/display_list.h"

namespace {

using plat::DisplayOpKind;
using plat::Point;
using testhouse::HouseBuilder;

// At 1/75 (53 pixels per metre) with the origin lines at X 0 and Y 10 of the 1 m grid: the
// centre of gravity 300.5 / 53 m right of and (530 − 200.5) / 53 m above the origin lies on the
// pixel (300, 200).
struct Markers {
  HouseBuilder h{1};
  Markers() {
    gPixelsPerMetre = 53;
    for (auto* t : {&gWallTotals01, &gWallTotals02, &gWallTotals07, &gWallTotals08,
                    &gWallTotals19, &gWallTotals20})
      std::memset(*t, 0, sizeof *t);
    gGravityCentreX[0][0] = 300.5 / 53, gGravityCentreY[0][0] = (530 - 200.5) / 53;
  }
  // A centre of rigidity on the pixel (x, y) in loading state t, with elastic radii.
  void Rigidity(int t, int x, int y, double rex = 2.0, double rey = 2.0, bool snow = false) {
    (snow ? gWallTotals07 : gWallTotals01)[0][0][t] = (x + 0.5) / 53;
    (snow ? gWallTotals08 : gWallTotals02)[0][0][t] = (530 - y - 0.5) / 53;
    gWallTotals19[0][0][t] = rex, gWallTotals20[0][0][t] = rey;
  }
  std::vector<plat::DisplayOp> Draw() {
    plat::RecordingCanvas canvas;
    DrawCentreMarkers(canvas);
    return canvas.List().ops;
  }
};

using Points = std::vector<std::pair<int, int>>;
Points P(std::initializer_list<std::pair<int, int>> points) { return points; }
Points Of(const plat::DisplayOp& op) {
  Points p;
  for (const Point& q : op.points) p.emplace_back(q.x, q.y);
  return p;
}

TEST(CentreMarkers, GravityRigidityAndTheEccentricityRectangle) {
  Markers m;
  m.Rigidity(0, 320, 210);
  const auto ops = m.Draw();
  ASSERT_EQ(ops.size(), 7u);
  // The gravity cross ±7.1 (truncated) and its circle, red and 3 wide.
  EXPECT_EQ(Of(ops[0]), P({{292, 192}, {307, 207}}));
  EXPECT_EQ(Of(ops[1]), P({{307, 192}, {292, 207}}));
  EXPECT_EQ(ops[2].kind, DisplayOpKind::Ellipse);
  EXPECT_EQ(Of(ops[2]), P({{293, 193}, {307, 207}}));
  EXPECT_EQ(ops[2].pen.color, gCentreMarkColours[6]);
  EXPECT_EQ(ops[2].pen.width, 3);
  EXPECT_EQ(ops[2].brush.style(), plat::BrushStyle::Clear);
  // The centre of rigidity of state 0: a cross of ±10 and a circle, blue and 3 wide.
  EXPECT_EQ(Of(ops[3]), P({{310, 210}, {330, 210}}));
  EXPECT_EQ(Of(ops[4]), P({{320, 200}, {320, 220}}));
  EXPECT_EQ(Of(ops[5]), P({{313, 203}, {328, 218}}));
  EXPECT_EQ(ops[5].pen.color, gCentreMarkColours[0]);
  // 2.0 m × 53 × 0.15 = 15.9 pixels each way from (300, 200): 284 to trunc(315.9) + 1.
  EXPECT_EQ(ops[6].kind, DisplayOpKind::Rectangle);
  EXPECT_EQ(Of(ops[6]), P({{284, 184}, {316, 216}}));
  EXPECT_EQ(ops[6].pen.width, 1);
}

TEST(CentreMarkers, SnowStateAndCentresAtTheOrigin) {
  Markers m;
  gSnowCase = 1;
  m.Rigidity(0, 320, 210, 2.0, 1.0, true);
  gGravityCentreX[0][0] = gGravityCentreY[0][0] = 0;
  auto ops = m.Draw();
  // No gravity cross; the rectangle (no-snow radii) is centred on the sheet's top left pixel.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(Of(ops[0]), P({{310, 210}, {330, 210}})) << "at the snow centre";
  EXPECT_EQ(ops[2].pen.color, gCentreMarkColours[1]);
  EXPECT_EQ(Of(ops[3]), P({{-7, -15}, {8, 16}}));
  gSnowCase = 0;
  // A centre of rigidity exactly at the origin draws nothing, rectangle included.
  ops = m.Draw();
  EXPECT_TRUE(ops.empty());
}

TEST(CentreMarkers, EachSenseOfLoadingWhenTheyAreToldApart) {
  Markers m;
  gDistinguishBraceDirection = 1;
  m.Rigidity(0, 100, 100);  // state 0 is not drawn
  m.Rigidity(1, 320, 210);
  m.Rigidity(4, 340, 230);
  const auto ops = m.Draw();
  // Gravity (3), then per drawn state: cross (2), circle, two arrowheads (2 + 2), rectangle.
  ASSERT_EQ(ops.size(), 3u + 2 * 8);
  EXPECT_EQ(Of(ops[5]), P({{314, 204}, {327, 217}}));
  EXPECT_EQ(ops[5].pen.color, gCentreMarkColours[2]);
  EXPECT_EQ(ops[5].pen.width, 1);
  // State 1 (X forward, Y forward): arrowheads at the left and upper ends.
  EXPECT_EQ(Of(ops[6]), P({{314, 208}, {310, 210}}));
  EXPECT_EQ(Of(ops[7]), P({{310, 210}, {315, 213}}));
  EXPECT_EQ(Of(ops[8]), P({{318, 204}, {320, 200}}));
  // State 4 (X backward, Y backward): at the right and lower ends, in its own colour.
  EXPECT_EQ(Of(ops[14]), P({{346, 228}, {350, 230}}));
  EXPECT_EQ(Of(ops[16]), P({{338, 236}, {340, 240}}));
  EXPECT_EQ(ops[18].pen.color, gCentreMarkColours[5]);
  EXPECT_EQ(ops[18].kind, DisplayOpKind::Rectangle);
  gDistinguishBraceDirection = 0;
}

// Centres on an origin line (one coordinate exactly 0) are drawn: only (0, 0) is left out.
TEST(CentreMarkers, ACentreOnAnOriginLineIsStillDrawn) {
  Markers m;
  gGravityCentreX[0][0] = 0;
  gDistinguishBraceDirection = 1;
  m.Rigidity(1, 320, 210);
  gWallTotals01[0][0][1] = 0;
  const auto ops = m.Draw();
  EXPECT_EQ(ops.size(), 3u + 8);  // the gravity cross and circle, then state 1
  gDistinguishBraceDirection = 0;
}

}  // namespace
