#include "editor/plan_coords.h"

#include <climits>

#include "grid_fixture.h"

namespace {

using PlanCoordsTest = GridTest;

// The scales out of range never come here: the scale combo refuses them.
TEST_F(PlanCoordsTest, PixelsPerMetreAre4000ByTheScale) {
  const struct {
    int scale;
    double pixelsPerMetre;
  } cases[] = {{30, 133}, {50, 80}, {75, 53}, {100, 40}, {150, 26}, {200, 20}};
  for (const auto& c : cases) {
    SetPlanScale(c.scale);
    EXPECT_EQ(gScaleDenominator, c.scale);
    EXPECT_EQ(gPixelsPerMetre, c.pixelsPerMetre) << "1/" << c.scale;
  }
}

TEST_F(PlanCoordsTest, GridToPixelTruncatesAndBoundsTheIndex) {
  EXPECT_EQ(GridXToPixel(1), 48);  // 0.910 m × 53 = 48.23
  EXPECT_EQ(GridToPixel(1, 2).y, 96);
  EXPECT_EQ(GridXToPixel(250), GridXToPixel(199));
  EXPECT_EQ(GridYToPixel(-5), 0);
  gGridX[3] = -0.5;
  EXPECT_EQ(GridXToPixel(3), -26);  // toward zero, not down
  gGridX[4] = 1e300;
  EXPECT_EQ(GridXToPixel(4), INT_MAX);
}

struct SnapCase {
  int scale;
  int x;
  int y;
  std::optional<GridPoint> expected;
};

void ExpectSnaps(const SnapCase& c) {
  SetPlanScale(c.scale);
  const std::optional<GridPoint> snapped = SnapToGrid(c.x, c.y);
  ASSERT_EQ(snapped.has_value(), c.expected.has_value()) << "1/" << c.scale << " at " << c.x << ", " << c.y;
  if (snapped) {
    EXPECT_EQ(snapped->x, c.expected->x) << "1/" << c.scale << " at " << c.x;
    EXPECT_EQ(snapped->y, c.expected->y) << "1/" << c.scale << " at " << c.y;
  }
}

TEST_F(PlanCoordsTest, SnapsToTheLineWhoseZoneHoldsThePosition) {
  const SnapCase cases[] = {
      // 1/75, lines 0.910 m apart: line 1's zone is 0.455 .. 1.365 m.
      {75, 48, 48, GridPoint{1, 1}},
      {75, 25, 100, GridPoint{1, 2}},        // 0.472 m: just inside line 1's zone
      {75, 24, 100, std::nullopt},           // 0.453 m: near line 0, in no zone
      {75, 100, 24, std::nullopt},           // the same in Y alone
      {75, 9573, 9573, GridPoint{198, 198}}, // 180.62 m, below the midpoint 180.635 m
      {75, 9574, 100, std::nullopt},         // beyond line 198's zone: not line 199
      // 1/30: 1500 px is 11.28 m, between lines 12 (10.92) and 13 (11.83).
      {30, 1500, 1500, GridPoint{12, 12}},
      {30, 61, 61, GridPoint{1, 1}},         // 0.459 m
      {30, 60, 121, std::nullopt},           // 0.451 m
      {30, 24024, 24025, std::nullopt},      // X 180.632 m is line 198, Y 180.639 m no line
      // 1/100, the editor's own example: 37.5 m snaps to line 41 (37.31 m).
      {100, 1500, 1500, GridPoint{41, 41}},
  };
  for (const SnapCase& c : cases) ExpectSnaps(c);
}

TEST_F(PlanCoordsTest, APositionOnAZoneBoundTakesTheLowerLine) {
  // Lines 2 m apart put every bound on a whole metre that both scales reach exactly.
  for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = 2.0 * i;
  const SnapCase cases[] = {
      {75, 53 * 3, 53 * 3, GridPoint{1, 1}},      // 3 m: between lines 1 and 2
      {75, 53 * 3 + 1, 53 * 5, GridPoint{2, 2}},  // just past it, and 5 m between 2 and 3
      {75, 53, 53 * 2, std::nullopt},             // 1 m: the lower bound of line 1's zone
      {30, 133 * 3, 133 * 3, GridPoint{1, 1}},
      {30, 133 * 395, 133 * 395, GridPoint{197, 197}},  // the last bound shared by two zones
      {30, 133 * 397 - 1, 133 * 395 + 1, GridPoint{198, 198}},
      {30, 133 * 397, 133 * 3, std::nullopt},  // line 198's outer bound, as line 1's below
      {30, 133 * 397 + 1, 133 * 3, std::nullopt},
      {30, 133, 133 * 3, std::nullopt},
  };
  for (const SnapCase& c : cases) ExpectSnaps(c);
}

TEST_F(PlanCoordsTest, SheetCoversTheWholeGrid) {
  EXPECT_EQ(SheetSizeOfGridSpan(), (SheetSize{9597, 9597}));  // 181.09 m × 53
  EXPECT_EQ(SheetSizeToLastLine(), (SheetSize{9597, 9597}));
  SetPlanScale(30);
  EXPECT_EQ(SheetSizeOfGridSpan(), (SheetSize{24084, 24084}));
  // Line 0 off the origin: the fit takes the span, the scale change the last line's position.
  for (int i = 0; i < kGridLines; ++i) gGridX[i] += 1.0;
  EXPECT_EQ(SheetSizeOfGridSpan().width, 24084);
  EXPECT_EQ(SheetSizeToLastLine().width, 24217);
}

TEST_F(PlanCoordsTest, ScrollPositionsKeepTheirProportion) {
  const struct {
    int position, oldRange, newRange, expected;
  } cases[] = {
      {100, 1000, 2000, 200},
      {333, 1000, 500, 166},             // truncated
      {5, 2, -3, -7},                     // toward zero
      {100, 0, 2000, 100},                // no old range: the position stays
      {2000000000, 1, 2, INT_MAX},        // the product needs 64 bits, the result is bounded
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RescaleScrollPosition(c.position, c.oldRange, c.newRange), c.expected)
        << c.position << " of " << c.oldRange << " to " << c.newRange;
  }
}

}  // namespace
