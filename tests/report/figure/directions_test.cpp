// The side of the plan figure each sign puts a mark on: the north arrow's tip and 北 in every
// direction, the centres above or below, left or right of the origin lines, the free lines' ends,
// and the faces, labels and brace tips of walls and foundations entered either way.
#include "figure_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/palette.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;

// The plan figure of a 13 × 13 grid of one metre: 127.5 units per metre, grid line 0 at 459
// across and 255 down (the lowest line, 12, at 1785), u = 10.2.
constexpr double kK = 127.5, kU = 10.2;
constexpr double PageX(int i) { return 459 + i * kK; }
constexpr double PageY(int j) { return 255 + j * kK; }

struct Offset {
  double x, y;  // page units from a centre, y downwards
};

// The index of the first op that matches, or the list's size.
size_t IndexOf(const plat::DisplayList& list, const std::function<bool(const DisplayOp&)>& match) {
  size_t i = 0;
  while (i < list.ops.size() && !match(list.ops[i])) ++i;
  return i;
}

// ---- North arrow ----

// The tip touches the circle at the angle, counted counter-clockwise from the page's up; 北
// stands beyond the tip, its middle 1.4 radii from the centre, upright whatever the angle.
TEST_F(FigureTest, TheNorthArrowPointsItsAngleCounterClockwiseFromUpWithNorthBeyondItsTip) {
  const double r = kK / 2;  // half a metre
  const double half = std::sqrt(0.5);
  struct Case {
    std::u16string text;
    Offset tip;  // in radii
  };
  const Case cases[] = {
      {u"*0", {0, -1}},          {u"*90", {-1, 0}},          {u"*180", {0, 1}},
      {u"*270", {1, 0}},         {u"*45", {-half, -half}},   {u"*135", {-half, half}},
      {u"*225", {half, half}},   {u"*315", {half, -half}},   {u"*360", {0, -1}},
      {u"*abc", {0, -1}},        {u"*", {0, -1}},
  };
  const double cx = PageX(4), cy = PageY(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.text));
    ClearElementCounts();
    TextRecord arrow{.x1 = 4, .y1 = 4, .x2 = 4, .y2 = 4};
    std::copy(c.text.begin(), c.text.end(), arrow.text);
    AppendRecord(gTexts[0][0], gTextCount[0][0], arrow);
    const plat::DisplayList figure = Draw(FigurePlan);
    const size_t circle = IndexOf(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Ellipse && op.pen.width == 2 && op.pen.color == 0;
    });
    ASSERT_LT(circle + 4, figure.ops.size());
    const DisplayOp& ring = figure.ops[circle];
    EXPECT_NEAR(ring.points[0].x, cx - r, 1);
    EXPECT_NEAR(ring.points[0].y, cy - r, 1);
    EXPECT_NEAR(ring.points[1].x, cx + r, 1);
    EXPECT_NEAR(ring.points[1].y, cy + r, 1);
    // The triangle: tip, the two corners 160° either way round the circle, back to the tip.
    const DisplayOp* sides[3] = {&figure.ops[circle + 1], &figure.ops[circle + 2],
                                 &figure.ops[circle + 3]};
    for (const DisplayOp* side : sides) {
      ASSERT_EQ(side->kind, DisplayOpKind::Line);
      EXPECT_EQ(side->pen.width, 2);
    }
    const plat::Point tip = sides[0]->points[0];
    EXPECT_NEAR(tip.x, cx + c.tip.x * r, 1);
    EXPECT_NEAR(tip.y, cy + c.tip.y * r, 1);
    EXPECT_EQ(sides[2]->points[1].x, tip.x);
    EXPECT_EQ(sides[2]->points[1].y, tip.y);
    // The corners lie on the circle behind the centre, 20° either side of the tail.
    for (const plat::Point corner : {sides[1]->points[0], sides[1]->points[1]}) {
      const double along = ((corner.x - cx) * c.tip.x + (corner.y - cy) * c.tip.y) / r;
      EXPECT_NEAR(along, std::cos(160 * M_PI / 180), 0.03);
      EXPECT_NEAR(std::hypot(corner.x - cx, corner.y - cy), r, 1.5);
    }
    const auto across = [&](plat::Point p) { return (p.x - cx) * -c.tip.y + (p.y - cy) * c.tip.x; };
    EXPECT_LT(across(sides[1]->points[0]) * across(sides[1]->points[1]), 0)
        << "one corner on either side of the arrow's axis";
    const DisplayOp& north = figure.ops[circle + 4];
    ASSERT_EQ(north.kind, DisplayOpKind::Text);
    EXPECT_EQ(north.text, u"北");
    EXPECT_EQ(north.font.log.escapement, 0);
    EXPECT_EQ(north.font.log.height, 30) << "3u";
    const double w = north.font.log.width;  // half of a full-width character
    EXPECT_NEAR(north.points[0].x + w, cx + 1.4 * r * c.tip.x, 1);
    EXPECT_NEAR(north.points[0].y + 1.5 * kU, cy + 1.4 * r * c.tip.y, 1);
  }
}

// ---- Centre markers ----

// A centre's x counts rightwards and its y upwards from the crossing of the origin lines; the
// range of the eccentricity stands on the centre of gravity, 0.15 rey across and 0.15 rex high.
TEST_F(FigureTest, CentresLieOnTheSideOfTheOriginLinesTheirSignsGive) {
  const int originX = gOriginLineX, originY = gOriginLineY;
  gOriginLineX = 6, gOriginLineY = 6;
  const double ox = PageX(6), oy = PageY(6);
  struct Case {
    double gx, gy, rx, ry;
    bool snow;
  };
  const Case cases[] = {
      {2, 3, -1, 2, false},  {-2, 3, 1, -2, false}, {2, -3, -3, -1, false},
      {-2, -3, 3, 1, false}, {-2, 1, 1, -3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gx << "," << c.gy << " " << c.rx << "," << c.ry
                                      << (c.snow ? " snow" : ""));
    gSnowFactor = c.snow ? 0.5 : 0, gSnowCase = c.snow ? 1 : 0;
    // The state not shown holds the opposite centres, so that a wrong state shows.
    (c.snow ? gElementLoad13 : gGravityCentreX)[0][0] = c.gx;
    (c.snow ? gElementLoad14 : gGravityCentreY)[0][0] = c.gy;
    (c.snow ? gGravityCentreX : gElementLoad13)[0][0] = -c.gx;
    (c.snow ? gGravityCentreY : gElementLoad14)[0][0] = -c.gy;
    (c.snow ? gWallTotals07 : gWallTotals01)[0][0][0] = c.rx;
    (c.snow ? gWallTotals08 : gWallTotals02)[0][0][0] = c.ry;
    (c.snow ? gWallTotals01 : gWallTotals07)[0][0][0] = -c.rx;
    (c.snow ? gWallTotals02 : gWallTotals08)[0][0][0] = -c.ry;
    gWallTotals19[0][0][0] = 2, gWallTotals20[0][0][0] = 4;  // rex, rey
    for (int type : {FigurePlan, FigureRigidity}) {
      SCOPED_TRACE(type);
      const double k = type == FigurePlan ? kK : 85, u = type == FigurePlan ? kU : 6.8;
      // The small figure: 85 units per metre, grid line 0 at 374 across and 238 down.
      const double x0 = type == FigurePlan ? ox : 374 + 6 * 85;
      const double y0 = type == FigurePlan ? oy : 238 + 6 * 85;
      const plat::DisplayList figure = Draw(type);
      const auto ring = [&figure](plat::Color colour) {
        return Ops(figure, [colour](const DisplayOp& op) {
          return op.kind == DisplayOpKind::Ellipse && op.pen.color == colour;
        });
      };
      const auto gravity = ring(0x0000FF), rigidity = ring(0xFF0000);
      ASSERT_EQ(gravity.size(), 1u);
      ASSERT_EQ(rigidity.size(), 1u);
      const auto middle = [](const DisplayOp* op) {
        return Offset{(op->points[0].x + op->points[1].x) / 2.0,
                      (op->points[0].y + op->points[1].y) / 2.0};
      };
      EXPECT_NEAR(middle(gravity[0]).x, x0 + c.gx * k, 1.5);
      EXPECT_NEAR(middle(gravity[0]).y, y0 - c.gy * k, 1.5);
      EXPECT_NEAR(middle(rigidity[0]).x, x0 + c.rx * k, 1.5);
      EXPECT_NEAR(middle(rigidity[0]).y, y0 - c.ry * k, 1.5);
      EXPECT_NEAR(gravity[0]->points[1].x - gravity[0]->points[0].x, 3 * u, 1);
      const auto range = Ops(figure, [](const DisplayOp& op) {
        return op.kind == DisplayOpKind::Rectangle && op.pen.style == plat::PenStyle::DashDotDot;
      });
      ASSERT_EQ(range.size(), 1u);
      EXPECT_NEAR(range[0]->points[0].x, x0 + c.gx * k - 0.6 * k, 1.5);
      EXPECT_NEAR(range[0]->points[1].x, x0 + c.gx * k + 0.6 * k, 1.5);
      EXPECT_NEAR(range[0]->points[0].y, y0 - c.gy * k - 0.3 * k, 1.5);
      EXPECT_NEAR(range[0]->points[1].y, y0 - c.gy * k + 0.3 * k, 1.5);
    }
  }
  gOriginLineX = originX, gOriginLineY = originY;
  for (StoreyValues* v : {&gGravityCentreX, &gGravityCentreY, &gElementLoad13, &gElementLoad14})
    (*v)[0][0] = 0;
  for (auto* v : {&gWallTotals01, &gWallTotals02, &gWallTotals07, &gWallTotals08, &gWallTotals19,
                  &gWallTotals20})
    (*v)[0][0][0] = 0;
}

// ---- Free lines ----

// An offset moves its own end by metres at the figure's scale, x to the right, y downwards.
TEST_F(FigureTest, FreeLineOffsetsMoveEachEndRightAndDownByTheirSigns) {
  const struct {
    double x1, y1, x2, y2;
  } cases[] = {{0.5, -0.25, -0.5, 0.25}, {-0.5, 0.25, 0.5, -0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2);
    ClearElementCounts();
    AppendRecord(gFreeLines[0][0], gFreeLineCount[0][0],
                 FreeLineRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 4, .offsetX1 = c.x1,
                                .offsetY1 = c.y1, .offsetX2 = c.x2, .offsetY2 = c.y2,
                                .style = LineThin, .color = 0x00FF00});
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto line = Ops(figure, [](const DisplayOp& op) { return op.pen.color == 0x00FF00; });
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0]->points[0].x, PageX(2) + c.x1 * kK, 1);
    EXPECT_NEAR(line[0]->points[0].y, PageY(2) + c.y1 * kK, 1);
    EXPECT_NEAR(line[0]->points[1].x, PageX(6) + c.x2 * kK, 1);
    EXPECT_NEAR(line[0]->points[1].y, PageY(4) + c.y2 * kK, 1);
  }
}

// ---- Walls ----

struct WallCase {
  int x1, y1, x2, y2;
  bool vertical;
};
// A horizontal and a vertical wall, each entered from either end.
constexpr WallCase kWallCases[] = {
    {2, 4, 6, 4, false}, {6, 4, 2, 4, false}, {4, 2, 4, 6, true}, {4, 6, 4, 2, true}};

std::string Trace(const WallCase& c) {
  return std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " + std::to_string(c.x2) + "," +
         std::to_string(c.y2);
}

// The left or upper face's board lies on the left of a vertical wall and above a horizontal one,
// the right or lower face's on the other side, whichever end the wall was entered from.
TEST_F(FigureTest, BoardsLieOnTheFaceTheirSideNamesWhicheverEndTheWallStartsFrom) {
  const double d = 0.06 * kK;
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(Trace(c));
    ClearElementCounts();
    WallRecord& w = AddWall(0, c.x1, c.y1, c.x2, c.y2);
    w.boardLeft = 2, w.boardRight = 5;  // not mounted inset: 1.3 d off the wall line
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto board = [&figure](plat::Color colour) {
      const auto lines = Ops(figure, [colour](const DisplayOp& op) {
        return op.kind == DisplayOpKind::Line && op.pen.color == colour;
      });
      EXPECT_EQ(lines.size(), 1u);
      return lines.empty() ? plat::Point{} : lines[0]->points[0];
    };
    const plat::Point left = board(gBoardColours[2]), right = board(gBoardColours[5]);
    const double line = c.vertical ? PageX(4) : PageY(4);
    const double across[2] = {static_cast<double>(c.vertical ? left.x : left.y),
                              static_cast<double>(c.vertical ? right.x : right.y)};
    EXPECT_NEAR(across[0], line - 1.3 * d + 1, 1) << "left or upper";
    EXPECT_NEAR(across[1], line + 1.3 * d + 1, 1) << "right or lower";
  }
}

// The number and the element code stand above a horizontal wall and left of a vertical one, the
// value below or right of it, each centred on the wall's middle, running left to right or upwards.
TEST_F(FigureTest, WallLabelsStandOnTheirSidesWhicheverEndTheWallStartsFrom) {
  const double d = 0.06 * kK;
  const Offset mid{PageX(4), PageY(4)};  // both walls have their middle at grid point (4, 4)
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(Trace(c));
    ClearElementCounts();
    WallRecord& w = AddWall(0, c.x1, c.y1, c.x2, c.y2);
    w.boardLeft = 3;  // P1
    gWallResults[0][0][0].reducedStrength[0] = 4.5;
    gWallResults[0][0][0].RetrofitWallNumber = 7;
    const plat::DisplayList figure = Draw(FigurePlan);
    // Along the wall: rightwards, or upwards on a vertical wall; across: down, or to the right.
    const Offset along = c.vertical ? Offset{0, -1} : Offset{1, 0};
    const Offset across = c.vertical ? Offset{1, 0} : Offset{0, 1};
    struct Label {
      std::u16string_view text;
      double across;  // from the wall line to the text's top edge, across the wall
      double shift;   // the value's five units right and down
    };
    for (const Label& l : {Label{u"[ 7]", -(1.5 * d + 4 * kU), 0},
                           Label{u"P1", -(1.5 * d + 2 * kU), 0}, Label{u" 4.50", d, 5}}) {
      SCOPED_TRACE(testsupport::ToUtf8(std::u16string(l.text)));
      const auto text = Texts(figure, l.text);
      ASSERT_EQ(text.size(), 1u);
      EXPECT_EQ(text[0]->font.log.escapement, c.vertical ? 900 : 0);
      const double half = l.text.size() * text[0]->font.log.width / 2.0;
      const plat::Point at = text[0]->points[0];
      EXPECT_NEAR(at.x, mid.x - half * along.x + l.across * across.x + l.shift, 1.5);
      EXPECT_NEAR(at.y, mid.y - half * along.y + l.across * across.y + l.shift, 1.5);
    }
  }
}

// A one-way brace's triangle points at the end the wall was entered from.
TEST_F(FigureTest, AOneWayBracePointsAtTheWallsFirstEnd) {
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(Trace(c));
    ClearElementCounts();
    WallRecord& w = AddWall(0, c.x1, c.y1, c.x2, c.y2);
    w.brace = 3, w.braceDirection = BraceOneWay;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto brace = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Polygon && op.brush.color() == gBraceColours[1];
    });
    ASSERT_EQ(brace.size(), 1u);
    ASSERT_EQ(brace[0]->points.size(), 3u);
    // The tip stands 3/4 d short of the quarter point towards the first end, the base 3/4 d
    // past the three-quarter point.
    const double first = c.vertical ? PageY(c.y1) : PageX(c.x1);
    const double second = c.vertical ? PageY(c.y2) : PageX(c.x2);
    const double towards = second > first ? 1 : -1, d = 0.06 * kK;
    std::vector<double> along;
    for (const plat::Point p : brace[0]->points) along.push_back(c.vertical ? p.y : p.x);
    std::sort(along.begin(), along.end(), [first](double a, double b) {
      return std::abs(a - first) < std::abs(b - first);
    });
    EXPECT_NEAR(along[0], first + (second - first) / 4 - towards * 0.75 * d + 1, 1.5);
    EXPECT_NEAR(along[1], first + 3 * (second - first) / 4 + towards * 0.75 * d + 1, 1.5);
    EXPECT_NEAR(along[2], along[1], 1);
  }
}

// ---- Foundations ----

// A band's label is centred along the wall with its top edge a millimetre above a horizontal
// wall, or left of a vertical one, whichever end the wall starts from.
TEST_F(FigureTest, FoundationLabelsStandAboveOrLeftOfTheirWallWhicheverEndItStartsFrom) {
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(Trace(c));
    ClearElementCounts();
    AddWall(0, c.x1, c.y1, c.x2, c.y2);
    gWallResults[0][0][0].strengthX[0] = 1;
    gWallResults[0][0][0].foundationClass = 1;
    const plat::DisplayList figure = Draw(FigureFoundation);  // 85 units per metre
    const auto label = Texts(figure, u"K2");
    ASSERT_EQ(label.size(), 3u) << "the band's and the two swatches'";
    const plat::Point at = label[0]->points[0];
    const double w = label[0]->font.log.width;  // half of two half-width characters
    const double sigma = 10.2, midX = 374 + 4 * 85.0, midY = 238 + 4 * 85.0;
    if (c.vertical) {
      EXPECT_EQ(label[0]->font.log.escapement, 900);
      EXPECT_NEAR(at.x, midX - sigma, 1);
      EXPECT_NEAR(at.y, midY + w, 1);
    } else {
      EXPECT_EQ(label[0]->font.log.escapement, 0);
      EXPECT_NEAR(at.x, midX - w, 1);
      EXPECT_NEAR(at.y, midY - sigma, 1);
    }
  }
}

}  // namespace
