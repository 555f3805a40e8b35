#include "platform/core/raster_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace plat;

// One row of a coverage as text: '.' none, 'p' pen, 'g' gap, 'b' brush.
std::string Row(const Coverage& c, int y, int from, int to) {
  std::string s;
  for (int x = from; x < to; ++x) s += ".pgb"[static_cast<int>(c.At(x, y))];
  return s;
}

int Count(const Coverage& c) {
  int n = 0;
  for (int y = c.Box().top; y < c.Box().bottom; ++y) {
    for (int x = c.Box().left; x < c.Box().right; ++x) n += c.At(x, y) != Ink::None;
  }
  return n;
}

const PixelRect kClip{0, 0, 64, 64};

TEST(RasterGeometry, StylePatternsRunOnAcrossSegments) {
  // Dots are 3 on, 3 off; the second segment goes on where the first stopped.
  const Coverage dots =
      StrokePath(kClip, {{0, 0}, {8, 0}, {8, 1}, {20, 1}}, false, {1, PenStyle::Dot, false});
  EXPECT_EQ(Row(dots, 0, 0, 9), "ppp...ppp");
  EXPECT_EQ(Row(dots, 1, 8, 21), "...ppp...ppp.");
  // Under a solid brush the gaps are painted too.
  const Coverage dashes = StrokePath(kClip, {{0, 3}, {30, 3}}, false, {1, PenStyle::Dash, true});
  EXPECT_EQ(Row(dashes, 3, 16, 30),
            "ppgggggg"
            "pppppp");
}

TEST(RasterGeometry, WidePensAreRoundAndTakeTheirWidth) {
  const Coverage even = StrokePath(kClip, {{10, 10}, {20, 10}}, false, {2, PenStyle::Dash, false});
  EXPECT_EQ(Row(even, 9, 8, 23), "..ppppppppppp..");  // styles draw solid on wide pens
  EXPECT_EQ(Row(even, 10, 8, 23), ".pppppppppppp..");
  EXPECT_EQ(Row(even, 11, 8, 23), "...............");
  const Coverage odd = StrokePath(kClip, {{10, 30}, {10, 30}}, false, {3, PenStyle::Solid, false});
  EXPECT_EQ(Count(odd), 9);  // a dot of a 3-pixel pen
}

TEST(RasterGeometry, PolygonsFillPixelCentresByTheEvenOddRule) {
  const Coverage square =
      FillPolygon(kClip, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, BrushStyle::Solid);
  EXPECT_EQ(Count(square), 100);
  EXPECT_EQ(square.At(9, 9), Ink::Brush);
  EXPECT_EQ(square.At(10, 9), Ink::None);
  // A self-crossing star leaves its middle empty.
  const Coverage star =
      FillPolygon(kClip, {{30, 2}, {40, 40}, {10, 15}, {50, 15}, {20, 40}}, BrushStyle::Solid);
  EXPECT_EQ(star.At(30, 22), Ink::None);
  EXPECT_EQ(star.At(30, 5), Ink::Brush);
}

TEST(RasterGeometry, HatchesFollowThePixelGridNotTheShape) {
  const Coverage a = FillRect(kClip, {0, 0, 16, 16}, BrushStyle::Cross);
  const Coverage b = FillRect(kClip, {3, 5, 16, 16}, BrushStyle::Cross);
  for (int y = 5; y < 16; ++y) EXPECT_EQ(Row(a, y, 3, 16), Row(b, y, 3, 16));
  EXPECT_EQ(Row(a, 3, 0, 8), "bbbbbbbb");
  EXPECT_EQ(Row(a, 4, 0, 8), "....b...");
  const Coverage diagonal = FillRect(kClip, {0, 0, 8, 8}, BrushStyle::DiagCross);
  EXPECT_EQ(Row(diagonal, 0, 0, 8), "b......b");
  EXPECT_EQ(Row(diagonal, 3, 0, 8), "...bb...");
}

TEST(RasterGeometry, FarCoordinatesAreCutToTheClip) {
  // Lines and shapes from garbage coordinates cost no more than the clip's pixels.
  const Coverage line = StrokePath(kClip, {{-2000000000, 5}, {2000000000, 5}}, false, {});
  EXPECT_EQ(Count(line), 64);
  const Coverage wide = StrokePath(kClip, {{-2000000000, -2000000000}, {2000000000, 2000000000}},
                                   false, {5, PenStyle::Solid, false});
  EXPECT_GT(Count(wide), 64 * 4);
  const Coverage ellipse =
      StrokeEllipse(kClip, {-2000000000, -2000000000, 2000000000, 2000000000}, {});
  EXPECT_EQ(Count(ellipse), 0);  // the clip lies inside, away from the outline
  const Coverage fill =
      FillEllipse(kClip, {-2000000000, -2000000000, 2000000000, 2000000000}, BrushStyle::Solid);
  EXPECT_EQ(Count(fill), 64 * 64);
}

TEST(RasterGeometry, ArcsRunCounterClockwiseBetweenTheirRays) {
  const PixelRect box{0, 0, 41, 41};  // centre (20, 20)
  // From the ray to the right round through the top to the ray to the left: the upper half.
  const Sweep upper{{40, 20}, {0, 20}};
  const Coverage arc = StrokeEllipse(kClip, box, {}, &upper);
  EXPECT_NE(arc.At(20, 0), Ink::None);
  EXPECT_EQ(arc.At(20, 40), Ink::None);
  const Sweep lower{{0, 20}, {40, 20}};
  const Coverage other = StrokeEllipse(kClip, box, {}, &lower);
  EXPECT_EQ(other.At(20, 0), Ink::None);
  EXPECT_NE(other.At(20, 40), Ink::None);
  // Equal rays draw the whole ellipse.
  const Sweep whole{{40, 20}, {30, 20}};
  EXPECT_EQ(Count(StrokeEllipse(kClip, box, {}, &whole)), Count(StrokeEllipse(kClip, box, {})));
}

}  // namespace
