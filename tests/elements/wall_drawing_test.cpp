#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "elements/element_drawing.h"
#include "elements/wall_labels.h"
#include "platform/core/display_list.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;
using plat::Point;

constexpr plat::Color kExteriorSymbol = 0x55002B;

// At 1/75 a metre is 53 pixels and the symbol unit l = 53 / 9 = 5.89. The wall (2, 2)-(6, 2)
// runs from (96.46, 96.46) to (289.38, 96.46), its middle at 192.92.
class WallDrawing : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    gPixelsPerMetre = 53;
    gElementMode = ModeColumns;  // no labels unless a test asks for them
  }
  void TearDown() override {
    for (int i = 0; i < 4; ++i) gWallResults[0][0][i] = WallResult{};
    ResetOutlineSettings();
    ElementTest::TearDown();
  }

  std::vector<DisplayOp> Draw(void (*draw)(plat::Canvas&) = DrawWalls) {
    plat::RecordingCanvas canvas;
    draw(canvas);
    return canvas.List().ops;
  }
  static std::vector<DisplayOp> Of(const std::vector<DisplayOp>& ops, DisplayOpKind kind,
                                   plat::Color pen) {
    std::vector<DisplayOp> found;
    for (const DisplayOp& op : ops)
      if (op.kind == kind && op.pen.color == pen) found.push_back(op);
    return found;
  }
  static std::vector<Point> Pts(std::initializer_list<Point> points) { return points; }
  static std::vector<Point> Points(const std::vector<DisplayOp>& ops) {
    std::vector<Point> points;
    for (const DisplayOp& op : ops) points.insert(points.end(), op.points.begin(), op.points.end());
    return points;
  }
  static bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
  }
};

TEST_F(WallDrawing, TheBodyIsABandSetBackByOneUnit) {
  AddWall(2, 2, 6, 2);
  const std::vector<DisplayOp> ops = Draw();
  ASSERT_FALSE(ops.empty());
  const DisplayOp& body = ops[0];
  EXPECT_EQ(body.kind, DisplayOpKind::Polygon);
  EXPECT_TRUE(SamePoints(body.points, Pts({{103, 103}, {284, 103}, {284, 91}, {103, 91}})));
  EXPECT_EQ(body.brush.color(), 0xFFFFE6u) << "not deteriorated";
  EXPECT_EQ(body.pen.width, 2);
  // A solid wall shows its two long edges only.
  const auto edges = Of(ops, DisplayOpKind::Line, 0x000000);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_TRUE(SamePoints(edges[0].points, Pts({{103, 91}, {284, 91}})));
}

TEST_F(WallDrawing, BodyColoursByDeteriorationAndRetrofitFlags) {
  struct Case {
    int plan, deterioration, change, cautions, places, caution;
    bool unknown;
    plat::Color colour;
  } cases[] = {
      {0, 0, 0, 0, 1, 1, false, 0x4040FF},
      {0, 0, 0, 0, 1, 1, true, 0xF0C8F0},     // every element 不明
      {0, 2, 1, 0x0F, 1, 1, false, 0xFFFF40},  // existing state: cautions never count
      {1, 2, 1, 0x05, 0, 1, false, 0xB5FF6A},  // two caution bits, places off
      {1, 2, 1, 0x05, 1, 0, false, 0xFFFF40},  // cautions off
      {1, 1, 1, 0x0F, 1, 1, false, 0x00FFFF},
      {1, 2, 0, 0x0F, 1, 1, false, 0xFFFFE6},  // an unchanged wall
  };
  for (const Case& c : cases) {
    ClearElementCounts();
    gCurrentPlan = c.plan;
    WallRecord& w = AddWall(2, 2, 6, 2, 0, c.plan);
    w.deterioration = c.deterioration;
    if (c.unknown) w.brace = w.clayWall = w.boardLeft = w.boardRight = 1;
    gWallResults[c.plan][0][0].RetrofitChangeFlags = c.change;
    gWallResults[c.plan][0][0].RetrofitCautionFlags = c.cautions;
    gShowRetrofitPlaces = c.places;
    gShowRetrofitCaution = c.caution;
    EXPECT_EQ(Draw()[0].brush.color(), c.colour) << c.plan << " " << c.cautions;
    gWallResults[c.plan][0][0] = WallResult{};
  }
}

// The count f of retrofit marks on a wall of either retrofit plan: one for a changed wall while
// 改修箇所 is on, one more for each of the four caution bits while 改修注意 is on; bits above the
// four never count.
TEST_F(WallDrawing, EachCautionBitCountsOnEitherRetrofitPlan) {
  // Body colours by f = 0..5 and deterioration 劣化, 部分, なし.
  const plat::Color colours[6][3] = {
      {0x4040FF, 0x40FFFF, 0xFFFFE6}, {0x0000FF, 0x00FFFF, 0xFFFF40},
      {0x0000FF, 0x00FFFF, 0xB5FF6A}, {0x0000FF, 0x00FFFF, 0xFF9B9B},
      {0x0000FF, 0x00FFFF, 0xFF68E4}, {0x0000FF, 0x00FFFF, 0x9BBCFF}};
  struct Case {
    int cautions, places, caution, f;
  };
  std::vector<Case> cases = {{0x0F, 1, 1, 5}, {0x0F, 0, 1, 4}, {0x07, 0, 1, 3}, {0x0E, 1, 1, 4},
                             {0xF0, 1, 1, 1}, {0xF0, 0, 1, 0}, {0x0F, 0, 0, 0}, {0x0F, 1, 0, 1}};
  for (int bit = 0; bit < 8; ++bit) {
    cases.push_back({1 << bit, 0, 1, bit < 4 ? 1 : 0});
    cases.push_back({1 << bit, 1, 1, bit < 4 ? 2 : 1});
  }
  for (const int plan : {1, 2}) {
    for (const Case& c : cases) {
      for (int deterioration = 0; deterioration < 3; ++deterioration) {
        SCOPED_TRACE("plan " + std::to_string(plan) + " cautions " + std::to_string(c.cautions) +
                     " places " + std::to_string(c.places) + " caution " +
                     std::to_string(c.caution) + " deterioration " +
                     std::to_string(deterioration));
        ClearElementCounts();
        gCurrentPlan = plan;
        AddWall(2, 2, 6, 2, 0, plan).deterioration = deterioration;
        gWallResults[plan][0][0].RetrofitChangeFlags = 0x10;
        gWallResults[plan][0][0].RetrofitCautionFlags = c.cautions;
        gShowRetrofitPlaces = c.places;
        gShowRetrofitCaution = c.caution;
        const DisplayOp body = Draw()[0];
        EXPECT_EQ(body.brush.color(), colours[c.f][deterioration]);
        EXPECT_EQ(body.pen.color, colours[c.f][deterioration]);
        gWallResults[plan][0][0] = WallResult{};
      }
    }
  }
}

// The bay of fittings 10 and 11 stands 4l out on the −sIO·N side, in the outline colour: the
// wing walls' edges, the two front lines at (4 ± 0.5)l, the jambs and the two sides. The window
// (2, 2)-(10, 2) with wings of 0.91 m: S1 (144.69, 96.46), S2 (434.07, 96.46), l = 5.89.
TEST_F(WallDrawing, TheBayWindowsOutline) {
  using Line = std::vector<Point>;
  const std::vector<Line> outwards = {
      {{103, 91}, {151, 91}},   {{103, 103}, {151, 103}},  // wing edges at the first end
      {{477, 91}, {429, 91}},   {{477, 103}, {429, 103}},  // and at the second
      {{151, 70}, {429, 70}},   {{151, 76}, {429, 76}},    // front lines (−0.5 − 4)l, (0.5 − 4)l
      {{151, 91}, {151, 103}},  {{429, 91}, {429, 103}},   // jambs
      {{151, 70}, {151, 91}},   {{429, 70}, {429, 91}},    // sides
  };
  std::vector<Line> inwards = outwards;  // flipped 内外: the bay below the wall
  inwards[4] = {{151, 118}, {429, 118}};  // (−0.5 + 4)l below
  inwards[5] = {{151, 123}, {429, 123}};
  inwards[8] = {{151, 123}, {151, 103}};
  inwards[9] = {{429, 123}, {429, 103}};
  for (const int fitting : {10, 11}) {
    for (const int flip : {0, 1}) {
      SCOPED_TRACE("fitting " + std::to_string(fitting) + " flip " + std::to_string(flip));
      ClearElementCounts();
      WallRecord& w = AddWall(2, 2, 10, 2);
      w.opening = WallWindow;
      w.fitting = fitting;
      w.flipInOut = flip;
      w.wingStart = w.wingEnd = 0.91;
      const auto outline = Of(Draw(), DisplayOpKind::Line, 0x401000);
      const std::vector<Line>& expected = flip ? inwards : outwards;
      ASSERT_EQ(outline.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(SamePoints(outline[i].points, expected[i]))
            << "stroke " << i << ": " << outline[i].points[0].x << "," << outline[i].points[0].y
            << " → " << outline[i].points[1].x << "," << outline[i].points[1].y;
      }
    }
  }
}

TEST_F(WallDrawing, BraceWedges) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.brace = 4;  // 90x30 nailed: colour class 3
  const auto one = Of(Draw(), DisplayOpKind::Polygon, 0xB5E4F4);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_TRUE(SamePoints(one[0].points, Pts({{246, 93}, {141, 97}, {246, 101}})));

  w.braceDirection = BraceCross;
  w.braceEnd = BraceEndStandard;  // class 2
  const auto cross = Of(Draw(), DisplayOpKind::Polygon, 0x3CBAE3);
  ASSERT_EQ(cross.size(), 2u);
  // Both wedges point at the middle.
  EXPECT_TRUE(SamePoints(cross[0].points, Pts({{150, 93}, {193, 97}, {150, 101}})));
  EXPECT_TRUE(SamePoints(cross[1].points, Pts({{237, 101}, {193, 97}, {237, 93}})));

  // 方杖添柱: squares at the ends, wedges whose bases are truncated without the added pixel.
  w.brace = 9;
  const auto knee = Of(Draw(), DisplayOpKind::Polygon, 0xE33CE3);
  ASSERT_EQ(knee.size(), 4u);
  EXPECT_TRUE(SamePoints(knee[0].points, Pts({{101, 93}, {110, 93}, {110, 101}, {101, 101}})));
  EXPECT_TRUE(SamePoints(knee[1].points, Pts({{144, 92}, {110, 97}, {144, 100}})));

  // 方杖添無: two wedges from the quarter points E1 (144.69) and E2 (241.15), 0.75l further out,
  // pointing at P1 + 0.75U and P2 − 0.75U.
  w.brace = 10;
  std::vector<DisplayOp> free;
  for (const DisplayOp& op : Draw())
    if (op.kind == DisplayOpKind::Polygon && op.points.size() == 3) free.push_back(op);
  ASSERT_EQ(free.size(), 2u);
  EXPECT_TRUE(SamePoints(free[0].points, Pts({{141, 93}, {101, 97}, {141, 101}})));
  EXPECT_TRUE(SamePoints(free[1].points, Pts({{246, 93}, {285, 97}, {246, 101}})));
}

TEST_F(WallDrawing, BoardLinesByStrengthAndMounting) {
  const WallElementRecord saved[3] = {gBoardElements[2], gBoardElements[3], gBoardElements[4]};
  gBoardElements[2].baseStrength = 3.0;
  gBoardElements[3].baseStrength = 5.0;
  gBoardElements[4].baseStrength = 5.01;
  gBoardElements[4].mounting = 2;  // 真壁
  struct Case {
    int left, right, width, y;
    plat::Color colour;
  } cases[] = {{2, 0, 1, 89, 0xF48000}, {3, 0, 2, 89, 0x241CED}, {0, 4, 3, 101, 0x22A0F2},
               {4, 0, 3, 93, 0x22A0F2}};
  for (const Case& c : cases) {
    ClearElementCounts();
    WallRecord& w = AddWall(2, 2, 6, 2);
    w.boardLeft = c.left;
    w.boardRight = c.right;
    const int row = c.left + c.right;
    const auto lines = Of(Draw(), DisplayOpKind::Line, c.colour);
    ASSERT_EQ(lines.size(), 1u) << row;
    EXPECT_EQ(lines[0].pen.width, c.width) << row;
    EXPECT_TRUE(SamePoints(lines[0].points, Pts({{97, c.y}, {290, c.y}}))) << row;
  }
  // Entered from right to left the upper board stays on the upper side.
  ClearElementCounts();
  AddWall(6, 2, 2, 2).boardLeft = 2;
  const auto reversed = Of(Draw(), DisplayOpKind::Line, 0xF48000);
  ASSERT_EQ(reversed.size(), 1u);
  EXPECT_EQ(reversed[0].points[0].y, 89);
  for (int i = 0; i < 3; ++i) gBoardElements[2 + i] = saved[i];
}

TEST_F(WallDrawing, ClayLineWidthFollowsTheScale) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.clayWall = 5;
  EXPECT_EQ(Of(Draw(), DisplayOpKind::Line, 0x244C75).at(0).pen.width, 5);
  gPixelsPerMetre = 20;  // 1/200: l = 2.22
  EXPECT_EQ(Of(Draw(), DisplayOpKind::Line, 0x244C75).at(0).pen.width, 2);
  w.clayWall = 2;
  EXPECT_EQ(Of(Draw(), DisplayOpKind::Line, 0x244C75).at(0).pen.width, 0);
}

// A door with the simple display draws its axis along a, not U: entered right to left it reaches
// one unit beyond each end.
TEST_F(WallDrawing, TheSimpleDoorSignFollowsTheLineNotTheEntry) {
  AddWall(6, 2, 2, 2).opening = WallDoor;
  const auto symbol = Of(Draw(), DisplayOpKind::Line, kExteriorSymbol);
  ASSERT_EQ(symbol.size(), 2u);  // the long tick and the axis
  EXPECT_TRUE(SamePoints(symbol[0].points, Pts({{193, 85}, {193, 109}})));
  EXPECT_TRUE(SamePoints(symbol[1].points, Pts({{296, 97}, {91, 97}})));
}

struct FittingShape {
  int lines, arcs, polylineSteps;
};

// Every fitting of a door (opening 2) with its strokes in the symbol colour, and the mirror
// images that the flips make.
TEST_F(WallDrawing, TheTwelveFittingsAndTheirFlips) {
  const FittingShape shapes[12] = {
      {2, 0, 0},  // simple: tick and axis
      {3, 0, 0},  // two sashes and the tick
      {3, 0, 0},  // stroke, dotted panel, tick
      {6, 0, 0},  // three sashes, three ticks
      {5, 0, 0},  // three sashes, two ticks
      {2, 1, 0},  // leaf, tick
      {3, 2, 0},  // two leaves, tick
      {3, 1, 0},  // two leaves, tick
      {5, 2, 0},  // four leaves, tick
      {2, 0, 12},  // middle line, zigzag, tick
      {3, 0, 0},  // two sashes, tick
      {6, 0, 0},  // three sashes, three ticks
  };
  for (int fitting = 0; fitting < 12; ++fitting) {
    ClearElementCounts();
    WallRecord& w = AddWall(2, 2, 10, 2);
    w.opening = WallDoor;
    w.fitting = fitting;
    const std::vector<DisplayOp> plain = Draw();
    const auto lines = Of(plain, DisplayOpKind::Line, kExteriorSymbol);
    const auto arcs = Of(plain, DisplayOpKind::Arc, kExteriorSymbol);
    EXPECT_EQ(static_cast<int>(lines.size()), shapes[fitting].lines + shapes[fitting].polylineSteps)
        << "fitting " << fitting;
    EXPECT_EQ(static_cast<int>(arcs.size()), shapes[fitting].arcs) << "fitting " << fitting;
    if (fitting == 0) continue;  // the simple display ignores both flips

    // 内外 mirrors the sign across the axis y = 97, 左右 along the wall about the middle x = 290
    // (in pixels, give or take the truncation).
    const auto mirrors = [&](int flipInOut, int flipLeftRight, auto mirror) {
      w.flipInOut = flipInOut;
      w.flipLeftRight = flipLeftRight;
      const std::vector<Point> flipped = Points(Of(Draw(), DisplayOpKind::Line, kExteriorSymbol));
      const std::vector<Point> original = Points(lines);
      ASSERT_EQ(original.size(), flipped.size());
      for (Point p : original) {
        const Point m = mirror(p);
        EXPECT_TRUE(std::any_of(flipped.begin(), flipped.end(), [m](Point q) {
          return std::abs(m.x - q.x) <= 2 && std::abs(m.y - q.y) <= 2;
        })) << "fitting " << fitting << " point " << p.x << "," << p.y;
      }
    };
    mirrors(1, 0, [](Point p) { return Point{p.x, 194 - p.y}; });
    mirrors(0, 1, [](Point p) { return Point{581 - p.x, p.y}; });
  }
}

// The strokes of the fittings at their points, worked out from the wall frame of the door or
// window (2, 2)-(10, 2): P1 (96.46, 96.46), P2 (482.3, 96.46), l = 5.89, U = (l, 0), N = (0, l),
// M (289.38, 96.46), D = 385.84; each point drawn at (trunc(x + 1), trunc(y + 1)).
TEST_F(WallDrawing, FittingSymbolsAtTheirPoints) {
  struct Arc {
    std::vector<Point> points;  // box corners, start, end
  };
  struct Case {
    const char* what;
    int fitting, opening, flipInOut;
    std::vector<std::vector<Point>> lines;  // among the symbol strokes
    std::vector<Arc> arcs;                  // all of them
  } cases[] = {
      // R = D − 2l = 374.06, k = sin 60° × R / l + 1 = 56.01: the tip M − kN, the hinge
      // F2 − U − N, the closed point F1 − N. The tip turns to the closed point the short way:
      // from T to C, or from C to T when the leaf opens to the other side.
      {"片開き", 5, WallDoor, 0,
       {{{290, -232}, {477, 91}}, {{290, 85}, {290, 109}}},
       {{{{103, -282}, {852, 466}, {290, -232}, {97, 91}}}}},
      {"片開き 内外", 5, WallDoor, 1,
       {{{290, 427}, {477, 103}}},
       {{{{103, -270}, {852, 478}, {97, 103}, {290, 427}}}}},
      // R = D / 2 − l = 187.03; ks = sin 75° × R / l + 1 = 31.68, kc = cos 75° × R / l + 1 = 9.22:
      // the knee F2 − kc U − ks N, the leaves to the hinge and to F2 − 2kc U − N.
      {"片折れ戸", 7, WallDoor, 0,
       {{{429, -89}, {477, 91}}, {{429, -89}, {374, 91}}},
       {{{{290, -95}, {665, 279}, {429, -89}, {290, 91}}}}},
      // Sashes 0.2l off the axis, each (2/3)l past the middle; the long tick of a door.
      {"引き違い", 1, WallDoor, 0,
       {{{103, 96}, {294, 96}}, {{286, 98}, {477, 98}}, {{290, 85}, {290, 109}}},
       {}},
      // The bay 4l out: the sashes at (25/6)l and (23/6)l, the short tick at M − 4N and the line
      // P1 + U + N → P2 − U + N of a window.
      {"出窓2", 10, WallWindow, 0,
       {{{103, 72}, {294, 72}}, {{286, 74}, {477, 74}}, {{290, 68}, {290, 79}},
        {{103, 103}, {477, 103}}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearElementCounts();
    WallRecord& w = AddWall(2, 2, 10, 2);
    w.opening = c.opening;
    w.fitting = c.fitting;
    w.flipInOut = c.flipInOut;
    const std::vector<DisplayOp> ops = Draw();
    const auto lines = Of(ops, DisplayOpKind::Line, kExteriorSymbol);
    for (const auto& line : c.lines)
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const DisplayOp& op) { return SamePoints(op.points, line); }))
          << "no stroke " << line[0].x << "," << line[0].y << " → " << line[1].x << ","
          << line[1].y;
    const auto arcs = Of(ops, DisplayOpKind::Arc, kExteriorSymbol);
    ASSERT_EQ(arcs.size(), c.arcs.size());
    for (size_t i = 0; i < arcs.size(); ++i)
      EXPECT_TRUE(SamePoints(arcs[i].points, c.arcs[i].points)) << "arc " << i;
  }
}

TEST_F(WallDrawing, FittingSpecifics) {
  WallRecord& w = AddWall(2, 2, 10, 2);
  w.opening = WallWindow;
  w.fitting = 2;  // １本引き: a dotted panel, no tick for a window
  auto ops = Draw();
  const auto symbol = Of(ops, DisplayOpKind::Line, kExteriorSymbol);
  ASSERT_EQ(symbol.size(), 2u);
  EXPECT_EQ(symbol[1].pen.style, plat::PenStyle::Dot);
  w.fitting = 12;  // none: the body only
  ops = Draw();
  EXPECT_EQ(ops.size(), 1u);
  w.opening = WallFullOpening;
  w.fitting = 0;  // the two edges
  ops = Draw();
  EXPECT_EQ(Of(ops, DisplayOpKind::Line, 0xC8B8B5).size(), 2u);
  EXPECT_TRUE(Of(ops, DisplayOpKind::Line, kExteriorSymbol).empty());
  gWallResults[0][0][0].wallTypeCode = 8;  // a partition
  ops = Draw();
  EXPECT_EQ(Of(ops, DisplayOpKind::Line, 0xB4B4C8).size(), 2u);
}

TEST_F(WallDrawing, AWallOfNoLengthDrawsNothing) {
  gGridX[3] = gGridX[2];
  AddWall(2, 2, 3, 2);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(WallDrawing, SymbolTexts) {
  const auto symbol = [](auto& table, int row) { return std::u16string(CatalogueText(table[row].symbol)); };
  // Every brace item with every end (the last an end outside the four): the catalogue row it
  // names, and whether "*" marks its ends.
  constexpr int kNone = -1;
  const struct {
    int row;
    bool nailed;
  } named[12][5] = {
      {{kNone, false}, {kNone, false}, {kNone, false}, {kNone, false}, {kNone, false}},
      {{1, false}, {1, false}, {1, false}, {1, false}, {1, false}},
      {{2, false}, {2, false}, {2, false}, {2, false}, {2, false}},
      {{3, false}, {3, false}, {3, false}, {3, false}, {3, false}},
      {{5, true}, {4, false}, {4, false}, {4, false}, {4, false}},
      {{7, true}, {7, true}, {6, false}, {6, false}, {6, false}},
      {{8, true}, {8, true}, {8, true}, {8, false}, {8, false}},
      {{9, false}, {9, false}, {9, false}, {9, false}, {9, false}},
      {{10, false}, {10, false}, {10, false}, {10, false}, {10, false}},
      {{11, false}, {11, false}, {11, false}, {11, false}, {11, false}},
      {{12, false}, {12, false}, {12, false}, {12, false}, {12, false}},
      {{kNone, false}, {kNone, false}, {kNone, false}, {kNone, false}, {kNone, false}},
  };
  for (int item = 0; item < 12; ++item) {
    for (int end = 0; end < 5; ++end) {
      const auto& n = named[item][end];
      const std::u16string expected =
          (n.row == kNone ? u"" : symbol(gBraceElements, n.row)) + (n.nailed ? u"*" : u"");
      EXPECT_EQ(WallSymbolText(WallRecord{.brace = item, .braceEnd = end}), expected)
          << "item " << item << " end " << end;
    }
  }
  WallRecord w{};
  w.brace = 4;
  w.braceEnd = BraceEndNailed;
  EXPECT_EQ(WallSymbolText(w), symbol(gBraceElements, 5) + u"*");
  w.braceEnd = BraceEndStandard;
  EXPECT_EQ(WallSymbolText(w), symbol(gBraceElements, 4));
  w.brace = 2;
  w.braceDirection = BraceCross;
  EXPECT_EQ(WallSymbolText(w), symbol(gBraceElements, 2) + u"W");
  w.brace = 5;
  w.braceEnd = BraceEnd15;
  EXPECT_EQ(WallSymbolText(w), symbol(gBraceElements, 7) + u"W*");
  w = WallRecord{.clayWall = 2, .boardLeft = 2};
  EXPECT_EQ(WallSymbolText(w), symbol(gBoardElements, 2) + symbol(gClayWallElements, 2));
}

TEST_F(WallDrawing, LabelsOnlyInTheWallMode) {
  const WallElementRecord saved = gBoardElements[2];
  gBoardElements[2].baseStrength = 2.5;
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.boardLeft = 2;
  gWallResults[0][0][0].effectiveLength = 3.64;
  gShowWallReduction = 0;  // the base strength
  auto texts = [&] {
    std::vector<DisplayOp> found;
    for (const DisplayOp& op : Draw())
      if (op.kind == DisplayOpKind::Text) found.push_back(op);
    return found;
  };
  EXPECT_TRUE(texts().empty());
  gElementMode = ModeWalls;
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, std::u16string(CatalogueText(gBoardElements[2].symbol)));
  EXPECT_EQ(t[1].text, u" 2.50");
  EXPECT_EQ(t[1].font.log.escapement, 0);
  plat::RecordingCanvas measure;
  measure.font.log = plat::LogFont{.height = 12, .width = 6};
  const int half = measure.TextWidth(u" 2.50") / 2;
  // Under the middle (192.92, 96.46): one unit down and five pixels right and down.
  EXPECT_EQ(t[1].points[0].x, 197 - half);
  EXPECT_EQ(t[1].points[0].y, 107);

  // The reduced value, where the wall does not count, is no text.
  gShowWallReduction = 1;
  gWallResults[0][0][0].effectiveLength = 0;
  EXPECT_EQ(texts().size(), 1u);
  // The general method by the solid-wall ratio labels no wall with an opening.
  gDiagnosisMethod = MethodGeneral;
  gOtherElementsBasis = 1;
  w.opening = WallWindow;
  for (const DisplayOp& op : Draw()) EXPECT_NE(op.kind, DisplayOpKind::Text);
  gBoardElements[2] = saved;
}

// Of every element mode only the wall mode labels the walls.
TEST_F(WallDrawing, OnlyTheWallModeOfAllModesLabels) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.boardLeft = 2;
  for (int mode = ModeNone; mode <= ModeGables; ++mode) {
    SCOPED_TRACE(mode);
    gElementMode = mode;
    int texts = 0;
    for (const DisplayOp& op : Draw()) texts += op.kind == DisplayOpKind::Text;
    EXPECT_EQ(texts > 0, mode == ModeWalls);
  }
}

TEST_F(WallDrawing, AVerticalWallsLabelsRunUp) {
  AddWall(2, 6, 2, 2).boardLeft = 2;
  gElementMode = ModeWalls;
  for (const DisplayOp& op : Draw()) {
    if (op.kind == DisplayOpKind::Text) {
      EXPECT_EQ(op.font.log.escapement, 900);
    }
  }
}

TEST_F(WallDrawing, SideBandsAndTheirRatios) {
  gOtherElementsBasis = 1;
  gAllExtents[kExtentMinX] = 2, gAllExtents[kExtentMaxX] = 4;
  gAllExtents[kExtentMinY] = 2, gAllExtents[kExtentMaxY] = 4;
  for (int band = 8; band < 12; ++band)
    for (int i = 0; i < 6; ++i) gWallBandValues[band][0][0][i] = -1;
  gWallBandValues[8][0][0][2] = WallSolid;
  gWallBandValues[8][0][0][3] = WallWindow;
  gQuarterSums[0][0][0] = 1.82;
  gQuarterSums[4][0][0] = 0.91;
  const std::vector<DisplayOp> ops = Draw();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].pen.color, 0xA2B5ECu);
  EXPECT_EQ(ops[0].pen.mode, plat::PenMode::Mask);
  EXPECT_EQ(ops[0].pen.width, 5);
  EXPECT_TRUE(SamePoints(ops[0].points, Pts({{96, 69}, {144, 69}})));  // (1.82 - 0.5) × 53
  EXPECT_EQ(ops[1].pen.color, 0xECC7A2u);
  EXPECT_EQ(ops[2].text, u" 0.91 /  1.82 = 50.00%");
  EXPECT_EQ(ops[2].font.log.escapement, 1800);
  EXPECT_EQ(ops[2].brush.color(), 0xECA2D2u);
  gQuarterSums[0][0][0] = gQuarterSums[4][0][0] = 0;
  for (int i = 2; i < 4; ++i) gWallBandValues[8][0][0][i] = -1;
}

// Where the three labels of a wall stand. With the frame's middle m of the end points, the unit
// normal n down the screen and the direction t along the wall, the upper texts end their cell at
// m − 1.5l·n and the value starts at m + l·n + (5, 5), each centred by half its width w.
// All four sides, every opening's colour, and each side's label with its direction and origin.
// Extents X and Y 2..4: lines at 96, 144, 192 pixels; the bands half a metre out at 69 and 219.
TEST_F(WallDrawing, SideBandsOnEverySideInEveryOpeningsColour) {
  gOtherElementsBasis = 1;
  gAllExtents[kExtentMinX] = 2, gAllExtents[kExtentMaxX] = 4;
  gAllExtents[kExtentMinY] = 2, gAllExtents[kExtentMaxY] = 4;
  for (int band = 8; band < 12; ++band)
    for (int i = 0; i < 6; ++i) gWallBandValues[band][0][0][i] = -1;
  gWallBandValues[8][0][0][2] = WallDoor;          // top
  gWallBandValues[9][0][0][3] = WallFullOpening;   // bottom
  gWallBandValues[10][0][0][2] = WallSolid;        // left
  gWallBandValues[10][0][0][3] = WallWindow;
  gWallBandValues[11][0][0][2] = WallFullOpening;  // right
  gWallBandValues[11][0][0][3] = WallDoor;
  const double walled[4] = {1.82, 0.91, 1.82, 1.82}, solid[4] = {0, 0, 0.91, 1.82};
  for (int k = 0; k < 4; ++k) gQuarterSums[k][0][0] = walled[k], gQuarterSums[k + 4][0][0] = solid[k];
  const std::vector<DisplayOp> ops = Draw();
  struct Band {
    std::vector<Point> points;
    plat::Color colour;
  };
  const Band bands[] = {
      {{{96, 69}, {144, 69}}, 0xA2ECEC},   {{{144, 219}, {192, 219}}, 0xB5ECA2},
      {{{69, 96}, {69, 144}}, 0xA2B5EC},   {{{219, 96}, {219, 144}}, 0xB5ECA2},
      {{{69, 144}, {69, 192}}, 0xECC7A2},  {{{219, 144}, {219, 192}}, 0xA2ECEC},
  };
  struct Label {
    const char16_t* text;
    int escapement;
    Point origin;
  };
  const Label labels[] = {
      {u" 0.00 /  1.82 =  0.00%", 1800, {96, 69}},
      {u" 0.00 /  0.91 =  0.00%", 0, {192, 219}},
      {u" 0.91 /  1.82 = 50.00%", 2700, {69, 192}},
      {u" 1.82 /  1.82 = 100.00%", 900, {219, 96}},
  };
  ASSERT_EQ(ops.size(), std::size(bands) + std::size(labels));
  for (std::size_t i = 0; i < std::size(bands); ++i) {
    SCOPED_TRACE("band " + std::to_string(i));
    EXPECT_TRUE(SamePoints(ops[i].points, bands[i].points));
    EXPECT_EQ(ops[i].pen.color, bands[i].colour);
  }
  for (std::size_t k = 0; k < std::size(labels); ++k) {
    SCOPED_TRACE("label " + std::to_string(k));
    const DisplayOp& op = ops[std::size(bands) + k];
    EXPECT_EQ(op.text, labels[k].text);
    EXPECT_EQ(op.font.log.escapement, labels[k].escapement);
    EXPECT_TRUE(SamePoints(op.points, {labels[k].origin}));
  }
  for (int k = 0; k < 8; ++k) gQuarterSums[k][0][0] = 0;
  for (int band = 8; band < 12; ++band)
    for (int i = 0; i < 6; ++i) gWallBandValues[band][0][0][i] = -1;
}

TEST_F(WallDrawing, LabelPositions) {
  const WallElementRecord saved = gBoardElements[2];
  gBoardElements[2].baseStrength = 2.5;
  gElementMode = ModeWalls;
  gShowWallStrength = 1;
  plat::RecordingCanvas measure;
  measure.font.log = plat::LogFont{.height = 12, .width = 6};
  const auto half = [&](std::u16string_view text) { return measure.TextWidth(text) / 2; };
  const std::u16string symbol(CatalogueText(gBoardElements[2].symbol));
  const double r = std::sqrt(0.5), l = 53.0 / 9;
  struct Case {
    const char* what;
    int x2, y2, showElements, snowCase;
    std::u16string upper, value;
    // Expected origins from the half widths of the upper text and the value.
    Point (*upperAt)(int w, double r, double l);
    Point (*valueAt)(int w, double r, double l);
  } cases[] = {
      // Along X from (96.46, 96.46) to (289.38, 96.46): m = (192.92, 96.46), n = (0, 1).
      {"symbols above a horizontal wall", 6, 2, 1, 0, symbol, u" 3.25",
       [](int w, double, double l) { return Point{int(192.92 - w), int(96.46 - 1.5 * l - 12)}; },
       [](int w, double, double l) { return Point{int(197.92 - w), int(101.46 + l)}; }},
      {"the change number instead", 6, 2, 0, 0, u"[ 7]", u" 3.25",
       [](int w, double, double l) { return Point{int(192.92 - w), int(96.46 - 1.5 * l - 12)}; },
       [](int w, double, double l) { return Point{int(197.92 - w), int(101.46 + l)}; }},
      // A switch a file holds as 2 is off, as its box shows it.
      {"the change number for a switch of 2", 6, 2, 2, 0, u"[ 7]", u" 3.25",
       [](int w, double, double l) { return Point{int(192.92 - w), int(96.46 - 1.5 * l - 12)}; },
       [](int w, double, double l) { return Point{int(197.92 - w), int(101.46 + l)}; }},
      {"the snow value", 6, 2, 1, 1, symbol, u" 2.75",
       [](int w, double, double l) { return Point{int(192.92 - w), int(96.46 - 1.5 * l - 12)}; },
       [](int w, double, double l) { return Point{int(197.92 - w), int(101.46 + l)}; }},
      // Falling to the right at 45° to (289.38, 289.38): m = (192.92, 192.92), n = (−r, r),
      // t = (r, r): the symbols stand up and to the right of the wall, the value down-left.
      {"a wall falling to the right", 6, 6, 1, 0, symbol, u" 3.25",
       [](int w, double r, double l) {
         const int ox = int(w * r - 12 * r), oy = int(w * r + 12 * r);
         return Point{int(192.92 + 1.5 * l * r - ox), int(192.92 - 1.5 * l * r - oy)};
       },
       [](int w, double r, double l) {
         const int o = int(w * r);
         return Point{int(192.92 - l * r + 5 - o), int(192.92 + l * r + 5 - o)};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearElementCounts();
    WallRecord& w = AddWall(2, 2, c.x2, c.y2);
    w.boardLeft = 2;
    WallResult& result = gWallResults[0][0][0];
    result.effectiveLength = 3.64, result.reducedStrength[CaseUndirected] = 3.25;
    result.RetrofitWallNumber = 7;
    gWallResultsExtra[0][0][0].snowReducedStrength[CaseUndirected] = 2.75;
    gShowWallReduction = 1, gShowWallElements = c.showElements;
    gSnowFactor = 0.26, gSnowCase = c.snowCase;
    std::vector<DisplayOp> texts;
    for (const DisplayOp& op : Draw())
      if (op.kind == DisplayOpKind::Text) texts.push_back(op);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.upper);
    EXPECT_EQ(texts[1].text, c.value);
    const Point upper = c.upperAt(half(c.upper), r, l), value = c.valueAt(half(c.value), r, l);
    EXPECT_EQ(texts[0].points[0].x, upper.x);
    EXPECT_EQ(texts[0].points[0].y, upper.y);
    EXPECT_EQ(texts[1].points[0].x, value.x);
    EXPECT_EQ(texts[1].points[0].y, value.y);
  }
  gSnowFactor = 0, gSnowCase = 0;
  gWallResultsExtra[0][0][0] = WallResultExtra{};
  gBoardElements[2] = saved;
}

// Each side's label starts at a corner of the extents on its band's line, 0.5 m out, and reads
// away from the building: extents (2, 2)-(4, 4) on the 0.91 m grid at 53 pixels a metre.
TEST_F(WallDrawing, SideBandLabelOrigins) {
  gOtherElementsBasis = 1;
  gAllExtents[kExtentMinX] = 2, gAllExtents[kExtentMaxX] = 4;
  gAllExtents[kExtentMinY] = 2, gAllExtents[kExtentMaxY] = 4;
  for (int band = 8; band < 12; ++band)
    for (int i = 0; i < 6; ++i) gWallBandValues[band][0][0][i] = -1;
  for (int side = 0; side < 4; ++side)
    gQuarterSums[side][0][0] = 2.0, gQuarterSums[side + 4][0][0] = 0.5 * (side + 1);
  struct Expected {
    std::u16string_view text;
    int escapement;
    Point origin;
  } expected[] = {
      {u" 0.50 /  2.00 = 25.00%", 1800, {96, 69}},   // top: (X(2), (1.82 − 0.5) × 53)
      {u" 1.00 /  2.00 = 50.00%", 0, {192, 219}},     // bottom: (X(4), (3.64 + 0.5) × 53)
      {u" 1.50 /  2.00 = 75.00%", 2700, {69, 192}},   // left: ((1.82 − 0.5) × 53, Y(4))
      {u" 2.00 /  2.00 = 100.00%", 900, {219, 96}},  // right: ((3.64 + 0.5) × 53, Y(2))
  };
  std::vector<DisplayOp> texts;
  for (const DisplayOp& op : Draw())
    if (op.kind == DisplayOpKind::Text) texts.push_back(op);
  ASSERT_EQ(texts.size(), 4u);
  for (int side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(texts[side].text, expected[side].text);
    EXPECT_EQ(texts[side].font.log.escapement, expected[side].escapement);
    EXPECT_EQ(texts[side].points[0].x, expected[side].origin.x);
    EXPECT_EQ(texts[side].points[0].y, expected[side].origin.y);
  }
  for (int k = 0; k < 8; ++k) gQuarterSums[k][0][0] = 0;
}

TEST_F(WallDrawing, OtherStoreysWalls) {
  gCurrentFloor = 1;
  AddWall(2, 2, 6, 2, 0);
  AddWall(2, 2, 2, 6, 2);  // above the number of storeys: drawn all the same
  AddWall(6, 2, 6, 6, 1);  // the current storey: not here
  gWallResults[0][0][0].strengthX[0] = 2.5;
  gWallResults[0][0][0].strengthY[0] = 3.7;
  gElementMode = ModeWalls;
  gShowOtherFloorWalls = 1;
  auto ops = Draw(DrawOtherFloorWalls);
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].pen.color, 0xC5E7DEu);
  EXPECT_EQ(ops[0].pen.width, 26);
  EXPECT_EQ(ops[1].pen.color, 0xE0E0E0u);
  EXPECT_EQ(ops[1].pen.width, 3);
  EXPECT_TRUE(SamePoints(ops[1].points, Pts({{96, 96}, {289, 96}})));
  EXPECT_EQ(ops[2].pen.width, 3) << "no strength: a thin line of class 0";
  gShowOtherFloorWalls = 0;
  EXPECT_EQ(Draw(DrawOtherFloorWalls).size(), 2u);
  gElementMode = ModeFoundations;
  ops = Draw(DrawOtherFloorWalls);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].pen.color, 0x000000u);
  EXPECT_TRUE(SamePoints(ops[0].points, Pts({{289, 96}, {289, 289}})));
}

// The strength classes of the map, on each side of every 1.2 kN step, and the band's width for
// any strength above 0.
TEST_F(WallDrawing, OtherStoreysStrengthClassesOnTheirSteps) {
  const plat::Color classes[6] = {0xE0E0E0, 0xE7E2C5, 0xD6E7C5, 0xC5E7DE, 0xC5DAE7, 0xC5C5E7};
  struct Case {
    double strength;
    int cls, width;
  };
  const Case cases[] = {{0, 0, 3},    {0.001, 0, 26}, {1.19, 0, 26}, {1.2, 1, 26}, {2.39, 1, 26},
                        {2.4, 2, 26}, {3.59, 2, 26},  {3.6, 3, 26},  {4.79, 3, 26}, {4.8, 4, 26},
                        {5.99, 4, 26}, {6.0, 5, 26},  {100, 5, 26}};
  gCurrentFloor = 1;
  AddWall(2, 2, 6, 2, 0);
  gElementMode = ModeWalls;
  gShowOtherFloorWalls = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    gWallResults[0][0][0].strengthY[0] = c.strength;
    const auto ops = Draw(DrawOtherFloorWalls);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].pen.color, classes[c.cls]);
    EXPECT_EQ(ops[0].pen.width, c.width);
  }
}

// Only the wall mode with 他階壁 on draws the map; only the foundation mode draws the current
// storey, in black; every other mode the other storeys in grey.
TEST_F(WallDrawing, OtherStoreysWallsInEveryMode) {
  gCurrentFloor = 1;
  AddWall(2, 2, 6, 2, 0);
  AddWall(6, 2, 6, 6, 1);
  gWallResults[0][0][0].strengthX[0] = 2.5;
  for (int mode = ModeNone; mode <= ModeGables; ++mode) {
    for (const int show : {0, 1}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(show));
      gElementMode = mode;
      gShowOtherFloorWalls = show;
      const auto ops = Draw(DrawOtherFloorWalls);
      const bool map = mode == ModeWalls && show == 1;
      ASSERT_EQ(ops.size(), map ? 2u : 1u);
      const DisplayOp& line = ops.back();
      EXPECT_EQ(line.pen.width, 3);
      if (mode == ModeFoundations) {
        EXPECT_EQ(line.pen.color, 0x000000u);
        EXPECT_TRUE(SamePoints(line.points, Pts({{289, 96}, {289, 289}})));
      } else {
        EXPECT_EQ(line.pen.color, 0xE0E0E0u);
        EXPECT_TRUE(SamePoints(line.points, Pts({{96, 96}, {289, 96}})));
      }
      if (map) {
        EXPECT_EQ(ops[0].pen.color, 0xD6E7C5u);
      }
    }
  }
}

// The snow strengths count only while a snow factor is set and the snow case is chosen.
TEST_F(WallDrawing, OtherStoreysSnowStrengthsBySetting) {
  gCurrentFloor = 1;
  AddWall(2, 2, 6, 2, 0);
  gElementMode = ModeWalls;
  gShowOtherFloorWalls = 1;
  gWallResults[0][0][0].strengthX[0] = 1.3;       // class 1
  gWallResultsExtra[0][0][0].snowStrengthY[0] = 5.0;  // class 4
  struct Case {
    double factor;
    int snowCase;
    plat::Color colour;
  };
  for (const Case& c : {Case{0, 0, 0xE7E2C5}, Case{0, 1, 0xE7E2C5}, Case{1.5, 0, 0xE7E2C5},
                        Case{1.5, 1, 0xC5DAE7}}) {
    SCOPED_TRACE(std::to_string(c.factor) + " " + std::to_string(c.snowCase));
    gSnowFactor = c.factor;
    gSnowCase = c.snowCase;
    EXPECT_EQ(Draw(DrawOtherFloorWalls)[0].pen.color, c.colour);
  }
  gWallResultsExtra[0][0][0] = WallResultExtra{};
  gSnowFactor = 0;
  gSnowCase = 0;
}

}  // namespace
