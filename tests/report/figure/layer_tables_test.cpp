// The plan figure's tables cell by cell and its limits on each side: the joint classes and
// hardware marks of the columns, their rings, outlines and marks in place, the foundation legend,
// the wall bands by deterioration and retrofit marks, the outline colours, the boards and braces,
// the clay lines and the walls' labels by brace, method and opening.
#include "figure_fixture.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/catalogue_tables.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;
using plat::Point;

bool At(const DisplayOp& op, std::initializer_list<Point> points) {
  return std::equal(op.points.begin(), op.points.end(), points.begin(), points.end(),
                    [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
}

// ---- Columns ----
// A column at grid node (2, 2) of the plan figure at σ = 10.2 with k = 127.5: its page point is
// (714, 510), r = trunc(0.06 k) = 7 and h = 3, so its square spans 707..721 by 503..517.

class ColumnFigure : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    AddColumn(0, 2, 2);
  }
  // The ops drawn around the column, away from the grid's labels and chains.
  static std::vector<const DisplayOp*> Near(const plat::DisplayList& list, DisplayOpKind kind) {
    return Ops(list, [kind](const DisplayOp& op) {
      return op.kind == kind && !op.points.empty() && op.points[0].x > 660 &&
             op.points[0].x < 760 && op.points[0].y > 460 && op.points[0].y < 560;
    });
  }
};

// Every bound of both threshold tables, on it and on either side: the fill takes the class of
// the bounds strictly below the value; the pull-out mark counts up to the bound itself, the
// N-value mark only below it, so the two differ exactly on an N-value bound.
TEST_F(ColumnFigure, EveryJointBoundGivesItsClassAndMark) {
  const plat::Color fills[11] = {0xFFFFFF, 0xF6CF6D, 0x9CCA82, 0x99FFCE, 0x00F2FF, 0x85D3FE,
                                 0x568EF6, 0xC19AF4, 0x8C00EC, 0x241CED, 0x969696};
  const char16_t* marks[11] = {u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)",
                               u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(×)"};
  const double pullOut[10] = {0, 3.44, 5.29, 7.41, 8.47, 9.53, 14.82, 19.58, 24.87, 29.64};
  const double nValue[10] = {0.000001, 0.650001, 1.000001, 1.400001, 1.600001,
                             1.800001, 2.800001, 3.700001, 4.700001, 5.600001};
  struct Case {
    int method;
    double value;
    int fill, mark;
  };
  std::vector<Case> cases;
  for (int i = 0; i < 10; ++i) {
    cases.push_back({1, pullOut[i] - 0.005, i, i});
    cases.push_back({1, pullOut[i], i, i});
    cases.push_back({1, pullOut[i] + 0.005, i + 1, i + 1});
    cases.push_back({0, nValue[i] - 0.0000005, i, i});
    cases.push_back({0, nValue[i], i, i + 1});
    cases.push_back({0, nValue[i] + 0.0000005, i + 1, i + 1});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " value " << c.value);
    gColumnHardwareMethod = c.method;
    gColumnResults[0][0][0].ToX = c.method == 1 ? c.value : 99;  // the other value never counts
    gColumnResults[0][0][0].NY = c.method == 0 ? c.value : 99;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto square = Near(figure, DisplayOpKind::Rectangle);
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square[0]->brush.color(), fills[c.fill]);
    const auto mark = Texts(figure, marks[c.mark]);
    ASSERT_EQ(mark.size(), 1u) << "mark " << c.mark;
    EXPECT_TRUE(At(*mark[0], {{725, 521}})) << "4 units right of and below the square";
  }
}

// The larger of the X and Y values counts, taken from the snow twins only when both the snow
// factor and the snow case are set.
TEST_F(ColumnFigure, TheSnowStateTakesTheSnowTwins) {
  gColumnHardwareMethod = 1;
  gColumnResults[0][0][0].ToX = 1, gColumnResults[0][0][0].ToY = 4;  // class 2, (は)
  gColumnAxialResults[0][0][0].ToXSnow = 10, gColumnAxialResults[0][0][0].ToYSnow = 6;  // 6, (と)
  for (const auto& [factor, snowCase, mark] :
       {std::tuple{0.0, 0, u"(は)"}, std::tuple{1.0, 0, u"(は)"}, std::tuple{0.0, 1, u"(は)"},
        std::tuple{1.0, 1, u"(と)"}}) {
    gSnowFactor = factor, gSnowCase = snowCase;
    EXPECT_EQ(CountTexts(Draw(FigurePlan), mark), 1u) << factor << " " << snowCase;
  }
}

// Of a column's X and Y values the larger counts, whichever direction holds it, for the force
// and for the N value, in the state shown; the other state's values differ so as to show.
TEST_F(ColumnFigure, TheLargerOfXAndYCountsInEitherState) {
  struct Case {
    int method;
    bool snow;
    double x, y;
    std::u16string_view mark;
  };
  ColumnResult& c = gColumnResults[0][0][0];
  ColumnAxialResult& a = gColumnAxialResults[0][0][0];
  for (const Case& k : {Case{1, false, 10, 4, u"(と)"}, Case{1, false, 4, 10, u"(と)"},
                        Case{1, true, 10, 4, u"(と)"}, Case{1, true, 4, 10, u"(と)"},
                        Case{0, false, 1.5, 0.7, u"(ほ)"}, Case{0, false, 0.7, 1.5, u"(ほ)"},
                        Case{0, true, 1.5, 0.7, u"(ほ)"}, Case{0, true, 0.7, 1.5, u"(ほ)"}}) {
    SCOPED_TRACE(::testing::Message() << "method " << k.method << " snow " << k.snow << " "
                                      << k.x << " " << k.y);
    gColumnHardwareMethod = k.method;
    gSnowFactor = k.snow ? 1 : 0, gSnowCase = k.snow ? 1 : 0;
    // The state not shown holds class-2 values on both sides.
    c = ColumnResult{}, a = ColumnAxialResult{};
    c.ToX = c.ToY = a.ToXSnow = a.ToYSnow = 4;
    c.NX = c.NY = a.NXSnow = a.NYSnow = 0.7;
    if (k.method == 1) {
      (k.snow ? a.ToXSnow : c.ToX) = k.x;
      (k.snow ? a.ToYSnow : c.ToY) = k.y;
    } else {
      (k.snow ? a.NXSnow : c.NX) = k.x;
      (k.snow ? a.NYSnow : c.NY) = k.y;
    }
    const plat::DisplayList figure = Draw(FigurePlan);
    EXPECT_EQ(CountTexts(figure, k.mark), 1u);
    const auto square = Near(figure, DisplayOpKind::Rectangle);
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square[0]->brush.color(), k.method == 1 ? 0x568EF6u : 0x00F2FFu);
  }
}

// The hardware mark stands beside every column of the plan figure; on the rigidity figure only
// while the N values are to be shown.
TEST_F(ColumnFigure, HardwareMarksOnThePlanAlwaysAndOnTheRigidityFigureWhenAsked) {
  for (const auto& [type, show, marks] :
       {std::tuple{FigurePlan, 0, 1u}, std::tuple{FigurePlan, 1, 1u},
        std::tuple{FigureRigidity, 0, 0u}, std::tuple{FigureRigidity, 1, 1u}}) {
    gShowColumnNValue = show;
    EXPECT_EQ(CountTexts(Draw(type), u"(い)"), marks) << type << " " << show;
  }
}

// The rings, largest first, each in its colour and at its radius: 3r for a wall ending on the
// column, 2.3r for deterioration, 2r for a manual corner setting, about 1.5r for the hardware.
TEST_F(ColumnFigure, RingsStandInTheirPlacesAndColours) {
  struct Case {
    const char* what;
    int wallEnd, deterioration, cornerMode, hardware;
    std::vector<std::pair<plat::Color, std::vector<Point>>> rings;
  };
  const std::pair<plat::Color, std::vector<Point>> hardware0 = {0xB4B4F6, {{703, 499}, {726, 522}}};
  const Case cases[] = {
      {"a sound column with hardware below 3 kN", 0, DeteriorationNone, 0, 0, {hardware0}},
      {"every ring", 1, DeteriorationFull, 1, 0,
       {{0x969696, {{692, 488}, {737, 533}}},
        {0x4040FF, {{696, 492}, {732, 528}}},
        {0xFF80FF, {{699, 495}, {730, 526}}},
        hardware0}},
      {"部分 and a corner set by hand the other way", 0, DeteriorationPartial, 2, 1,
       {{0x40FFFF, {{696, 492}, {732, 528}}},
        {0xFF80FF, {{699, 495}, {730, 526}}},
        {0x28DAFF, {{703, 499}, {726, 522}}}}},
      {"hardware over 5 kN", 0, DeteriorationNone, 0, 2, {{0xF6CF6D, {{703, 499}, {726, 522}}}}},
      {"a hardware code past the table counts modulo 4", 0, DeteriorationNone, 0, 4, {hardware0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnRecord& column = gColumns[0][0][0];
    column.deterioration = c.deterioration, column.cornerMode = c.cornerMode;
    column.hardware = c.hardware;
    gColumnResults[0][0][0].BreakageRisk = c.wallEnd;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto rings = Near(figure, DisplayOpKind::Ellipse);
    ASSERT_EQ(rings.size(), c.rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
      EXPECT_EQ(rings[i]->brush.color(), c.rings[i].first) << i;
      EXPECT_EQ(rings[i]->pen.color, c.rings[i].first) << i;
      const std::vector<Point>& p = c.rings[i].second;
      EXPECT_TRUE(At(*rings[i], {p[0], p[1]})) << i << ": " << rings[i]->points[0].x << ","
                                                << rings[i]->points[0].y << " "
                                                << rings[i]->points[1].x << ","
                                                << rings[i]->points[1].y;
    }
    const auto square = Near(figure, DisplayOpKind::Rectangle);
    ASSERT_FALSE(square.empty());
    EXPECT_TRUE(At(*square[0], {{707, 503}, {723, 519}}));
  }
}

// The outline by section class, the larger of the X section and the Y section less one (Y 0
// stands for the X section): black and 2 wide for class 0, 9 wide in its colour otherwise.
TEST_F(ColumnFigure, EverySectionClassHasItsOutline) {
  struct Case {
    int sectionX, sectionY;
    plat::Color colour;
    int width;
  };
  for (const Case& c : {Case{0, 0, 0x000000, 2}, Case{0, 1, 0x000000, 2}, Case{1, 0, 0x9C0A0A, 9},
                        Case{2, 0, 0x9C0A53, 9}, Case{3, 0, 0x9C0A9C, 9}, Case{4, 0, 0x530A9C, 9},
                        Case{5, 0, 0x0A0A9C, 9}, Case{0, 2, 0x9C0A0A, 9}, Case{0, 6, 0x0A0A9C, 9},
                        Case{3, 3, 0x9C0A9C, 9}, Case{2, 4, 0x9C0A9C, 9}}) {
    SCOPED_TRACE(::testing::Message() << "X " << c.sectionX << " Y " << c.sectionY);
    gColumns[0][0][0].sectionX = c.sectionX, gColumns[0][0][0].sectionY = c.sectionY;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto square = Near(figure, DisplayOpKind::Rectangle);
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square[0]->pen.color, c.colour);
    EXPECT_EQ(square[0]->pen.width, c.width);
  }
}

// The node code: negative for a corner column (the inner square), of magnitude 16 or more inside
// a roof or floor area (the diagonals), on each side of both limits; and the through-column
// circles, solid for storeys 1-2, dotted for 2-3.
TEST_F(ColumnFigure, NodeCodesAndThroughColumnsMarkTheSquare) {
  struct Case {
    int node;
    bool inner, diagonals;
  };
  for (const Case& c : {Case{0, false, false}, Case{-1, true, false}, Case{15, false, false},
                        Case{16, false, true}, Case{-15, true, false}, Case{-16, true, true}}) {
    SCOPED_TRACE(c.node);
    gGridNodeCodes[0][0][2][2] = c.node;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto rectangles = Near(figure, DisplayOpKind::Rectangle);
    EXPECT_EQ(rectangles.size(), c.inner ? 2u : 1u);
    if (c.inner) {
      EXPECT_TRUE(At(*rectangles[1], {{710, 506}, {720, 516}}));
      EXPECT_EQ(rectangles[1]->pen.color, 0x000000u);
      EXPECT_EQ(rectangles[1]->pen.width, 1);
    }
    const auto lines = Near(figure, DisplayOpKind::Line);
    EXPECT_EQ(lines.size(), c.diagonals ? 2u : 0u);
    if (c.diagonals && lines.size() == 2) {
      EXPECT_TRUE(At(*lines[0], {{707, 503}, {721, 517}}));
      EXPECT_TRUE(At(*lines[1], {{707, 517}, {721, 503}}));
    }
  }
  gGridNodeCodes[0][0][2][2] = 0;
  for (const auto& [kind, style] : {std::pair{ColumnThrough12, plat::PenStyle::Solid},
                                   std::pair{ColumnThrough23, plat::PenStyle::Dot}}) {
    gColumns[0][0][0].kind = kind;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto circle = Near(figure, DisplayOpKind::Arc);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_TRUE(At(*circle[0], {{700, 496}, {729, 525}, {700, 496}, {700, 496}}));
    EXPECT_EQ(circle[0]->pen.style, style);
  }
  gColumns[0][0][0].kind = ColumnPost;
  EXPECT_TRUE(Near(Draw(FigurePlan), DisplayOpKind::Arc).empty());
}

// ---- Foundations ----

// The legend on a plan of 4 m (k = 20σ = 204): six swatches 150..160 mm across, each 0.18 m of
// the plan above and below its middle at 101.5 + 5r mm, in the six band colours, with the class
// label at 154 mm, 1 mm above the middle; the labels of the element colours stand on white.
TEST_F(FigureTest, TheFoundationLegendStandsOnItsMillimetres) {
  Grid(5, 5, 1.0);
  const struct {
    plat::Color colour;
    int top, bottom, labelY;
    const char16_t* label;
    plat::BrushStyle labelBrush;
  } rows[6] = {
      {0xA0A0A0, 998, 1072, 1025, u"K1", plat::BrushStyle::Clear},
      {0xC0C0C0, 1049, 1123, 1076, u"K2", plat::BrushStyle::Clear},
      {0xE0E0E0, 1100, 1174, 1127, u"K3", plat::BrushStyle::Clear},
      {0x8080A0, 1151, 1225, 1178, u"K1", plat::BrushStyle::Solid},
      {0xA0A0C0, 1202, 1276, 1229, u"K2", plat::BrushStyle::Solid},
      {0xC0C0E0, 1253, 1327, 1280, u"K3", plat::BrushStyle::Solid},
  };
  const plat::DisplayList figure = Draw(FigureFoundation);
  const auto swatches = Ops(figure, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.points[0].x == 1530;
  });
  const auto labels = Ops(figure, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Text && op.points[0].x == 1570;
  });
  ASSERT_EQ(swatches.size(), 6u);
  ASSERT_EQ(labels.size(), 6u);
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(At(*swatches[r], {{1530, rows[r].top}, {1632, rows[r].bottom}}))
        << swatches[r]->points[0].y << " " << swatches[r]->points[1].y;
    EXPECT_EQ(swatches[r]->brush.color(), rows[r].colour);
    EXPECT_EQ(swatches[r]->brush.style(), plat::BrushStyle::Solid);
    EXPECT_EQ(labels[r]->points[0].y, rows[r].labelY);
    EXPECT_EQ(labels[r]->text, rows[r].label);
    EXPECT_EQ(labels[r]->brush.style(), rows[r].labelBrush);
    EXPECT_EQ(labels[r]->font.log.height, 25);
    EXPECT_EQ(labels[r]->font.log.width, 12);
    EXPECT_EQ(labels[r]->font.log.escapement, 0);
  }
}

// A wall band of every class and a foundation element of every type, each in its own colour,
// classes drawn from Ⅲ to Ⅰ, the element of a class after the walls of that class.
TEST_F(FigureTest, EveryFoundationClassHasItsBandColour) {
  Grid(5, 5, 1.0);
  for (int c = 0; c < 3; ++c) {
    AddWall(0, 0, c + 1, 4, c + 1);
    gWallResults[0][0][c].strengthX[0] = 1;
    gWallResults[0][0][c].foundationClass = c;
    AppendRecord(gFoundations[0][0], gFoundationCount[0][0],
                 FoundationRecord{.x1 = c + 1, .y1 = 0, .x2 = c + 1, .y2 = 4, .type = c});
  }
  const plat::Color expected[6] = {0xE0E0E0, 0xC0C0E0, 0xC0C0C0, 0xA0A0C0, 0xA0A0A0, 0x8080A0};
  const plat::DisplayList figure = Draw(FigureFoundation);
  const auto bands = OfKind(figure, DisplayOpKind::Polygon);
  ASSERT_EQ(bands.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bands[i]->brush.color(), expected[i]) << i;
  EXPECT_EQ(bands[0]->pen.style, plat::PenStyle::Clear) << "a wall band has no outline";
  EXPECT_EQ(bands[1]->pen.color, 0xC0C0E0u) << "an element band is outlined in its colour";
  // The plan figure lays the wall bands alone under the walls, Ⅲ first.
  const plat::DisplayList plan = Draw(FigurePlan);
  const auto under = Ops(plan, [](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Polygon && op.pen.style == plat::PenStyle::Clear;
  });
  ASSERT_EQ(under.size(), 3u);
  EXPECT_EQ(under[0]->brush.color(), 0xE0E0E0u);
  EXPECT_EQ(under[2]->brush.color(), 0xA0A0A0u);
}

// ---- Walls ----

// Every cell of the band colours: deterioration 劣化, 部分, なし, plus 3 for a retrofit place
// shown, plus 3 for each caution bit 0..3 shown on a retrofit plan. Higher bits count nothing.
TEST_F(FigureTest, EveryBandIndexHasItsColour) {
  const plat::Color bands[18] = {0x4040FF, 0x40FFFF, 0xFFFFE6, 0x0000FF, 0x00FFFF, 0xFFFF40,
                                 0x0000FF, 0x00FFFF, 0xB5FF6A, 0x0000FF, 0x00FFFF, 0xFF9B9B,
                                 0x0000FF, 0x00FFFF, 0xFF68E4, 0x0000FF, 0x00FFFF, 0x9BBCFF};
  struct Case {
    int plan, change, caution, places, showCaution, index;
  };
  std::vector<Case> cases;
  const int cautions[5] = {0x00, 0x08, 0x05, 0x0E, 0x0F};  // none to all four bits
  for (int n = 0; n < 5; ++n) cases.push_back({1, 0x02, cautions[n], 1, 1, 3 + 3 * n});
  for (const Case& c : std::initializer_list<Case>{
           {1, 0x00, 0x0F, 1, 1, 0},   // no change: no mark at all
           {1, 0x02, 0x10, 1, 1, 3},   // bit 4 is no caution
           {1, 0x02, 0x01, 1, 1, 6},  {1, 0x02, 0x02, 1, 1, 6}, {1, 0x02, 0x04, 1, 1, 6},
           {1, 0x02, 0x0F, 0, 1, 12},  // places hidden: the cautions alone
           {1, 0x02, 0x0F, 1, 0, 3},   // cautions hidden
           {0, 0x02, 0x0F, 1, 1, 3},   // the existing state counts no cautions
       })
    cases.push_back(c);
  for (const int deterioration : {DeteriorationFull, DeteriorationPartial, DeteriorationNone}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "deterioration " << deterioration << " plan " << c.plan
                                        << " change " << c.change << " caution " << c.caution
                                        << " places " << c.places << " show " << c.showCaution);
      ClearElementCounts();
      gCurrentPlan = c.plan;
      WallRecord w{};
      w.x1 = 1, w.y1 = 1, w.x2 = 3, w.y2 = 1, w.deterioration = deterioration;
      AppendRecord(gWalls[c.plan][0], gWallCount[c.plan][0], w);
      gWallResults[c.plan][0][0].RetrofitChangeFlags = c.change;
      gWallResults[c.plan][0][0].RetrofitCautionFlags = c.caution;
      gShowRetrofitPlaces = c.places, gShowRetrofitCaution = c.showCaution;
      const plat::DisplayList figure = Draw(FigurePlan);
      const auto band = Ops(figure, [](const DisplayOp& op) {
        return op.kind == DisplayOpKind::Polygon && op.pen.width == 2;
      });
      ASSERT_EQ(band.size(), 1u);
      const int index = deterioration + c.index;
      EXPECT_EQ(band[0]->brush.color(), bands[index]) << "index " << index;
      EXPECT_EQ(band[0]->pen.color, bands[index]);
    }
  }
  gCurrentPlan = 0;
  std::memset(gWallResults, 0, sizeof gWallResults);
}

// Every outline colour by no-strength flag, partition and opening: the outline pair of the simple
// symbol, d = 7.65 either side of a wall from (586.5, 382.5) to (841.5, 382.5), shifted by one unit.
TEST_F(FigureTest, EveryOutlineColourByOpeningPartitionAndStrengthFlag) {
  const plat::Color colours[8] = {0x000000, 0x401000, 0x802000, 0xC8B8B5,
                                  0x00002B, 0x000040, 0x000055, 0xB4B4C8};
  for (int noStrength = 0; noStrength < 2; ++noStrength) {
    for (int partition = 0; partition < 2; ++partition) {
      for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(::testing::Message() << "no strength " << noStrength << " partition "
                                          << partition << " opening " << opening);
        ClearElementCounts();
        WallRecord& w = AddWall(0, 1, 1, 3, 1);
        w.noStrength = noStrength, w.opening = opening, w.fitting = 0;
        gWallResults[0][0][0].wallTypeCode = partition ? 8 + opening : opening;
        const plat::DisplayList figure = Draw(FigurePlan);
        for (const auto& edge : {std::pair{Point{595, 391}, Point{834, 391}},
                                 std::pair{Point{595, 375}, Point{834, 375}}}) {
          const auto outline = Ops(figure, [&edge](const DisplayOp& op) {
            return op.kind == DisplayOpKind::Line && At(op, {edge.first, edge.second});
          });
          ASSERT_EQ(outline.size(), 1u) << edge.first.y;
          EXPECT_EQ(outline[0]->pen.color, colours[4 * partition + opening]);
        }
      }
    }
  }
}

// The board line's width on each side of 3 and 5 kN/m, its colour by row, and its offset: 1.3 d
// off the wall line, 0.7 d for an inset (真壁) board, on the upper face for the left/upper board.
TEST_F(FigureTest, BoardLinesByStrengthMountingAndRow) {
  WallElementRecord saved[kBoardRows];
  std::copy(std::begin(gBoardElements), std::end(gBoardElements), saved);
  AddWall(0, 1, 1, 3, 1);  // page y 382.5, d = 7.65
  struct Case {
    double strength;
    int mounting, width, y;
  };
  for (const Case& c : {Case{2.9, 0, 1, 373}, Case{3.0, 0, 1, 373}, Case{3.1, 0, 2, 373},
                        Case{5.0, 1, 2, 373}, Case{5.1, 0, 3, 373}, Case{4.0, MountingInset, 2, 378}}) {
    SCOPED_TRACE(::testing::Message() << c.strength << " mounting " << c.mounting);
    gBoardElements[3].baseStrength = c.strength;
    gBoardElements[3].mounting = c.mounting;
    gWalls[0][0][0].boardLeft = 3;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto board = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Line && op.pen.color == 0x241CED;
    });
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]->pen.width, c.width);
    EXPECT_EQ(board[0]->points[0].y, c.y);  // 382.5 − f·7.65 + 1, truncated
    EXPECT_EQ(board[0]->points[1].y, c.y);
  }
  std::copy(std::begin(saved), std::end(saved), gBoardElements);

  // Every row's colour, on the right/lower face.
  const plat::Color colours[45] = {
      0xFFFFFF, 0xF0C8F0, 0xF48000, 0x241CED, 0x22A0F2, 0x808000, 0x408000, 0x808040, 0xFF8080,
      0xFF0080, 0x800080, 0x008080, 0x004080, 0x0E0B9E, 0x7996F6, 0x00A0AB, 0x00A0AB, 0x241CED,
      0x241CED, 0x22A0F2, 0x0080FF, 0x00A0AB, 0xF48000, 0x00A0AB, 0x527CA6, 0x9A95F7, 0x95D0F9,
      0x00A0AB, 0x00A0AB, 0x00A0AB, 0x00A0AB, 0x00A0AB, 0x527CA6, 0x527CA6, 0x808080, 0x808080,
      0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xB4C3B4};
  gWalls[0][0][0].boardLeft = 0;
  for (int row = 2; row < kBoardRows; ++row) {
    gWalls[0][0][0].boardRight = row;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto board = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Line && op.points.size() == 2 &&
             op.points[0].y == op.points[1].y && op.points[0].y > 384 && op.points[0].y < 396 &&
             op.points[0].x > 580 && op.points[0].x < 600 && op.pen.color != 0x000000;
    });
    ASSERT_EQ(board.size(), 1u) << row;
    EXPECT_EQ(board[0]->pen.color, colours[row]) << row;
  }
}

// Every cell of the brace colour classes, by brace item and end.
TEST_F(FigureTest, EveryBraceItemAndEndHasItsColour) {
  const plat::Color colours[11] = {0xC0C0C0, 0x3CE38F, 0x3CBAE3, 0xB5E4F4, 0x3C3CE3, 0xB5B5F4,
                                   0xE33CE3, 0xF4B5F4, 0xFF8000, 0x9F009F, 0xE33CE3};
  const int classes[9][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 2, 2, 2}, {5, 5, 4, 4},
                             {7, 7, 7, 6}, {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10},
                             {10, 10, 10, 10}};
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  for (int item = 2; item <= 10; ++item) {
    for (int end = 0; end < 4; ++end) {
      w.brace = item, w.braceEnd = end, w.braceDirection = BraceOneWay;
      const plat::DisplayList figure = Draw(FigurePlan);
      const auto marks = Ops(figure, [](const DisplayOp& op) {
        return op.kind == DisplayOpKind::Polygon && op.pen.width == 1 &&
               op.pen.style == plat::PenStyle::Solid;
      });
      ASSERT_FALSE(marks.empty()) << item << " " << end;
      EXPECT_EQ(marks[0]->brush.color(), colours[classes[item - 2][end]]) << item << " " << end;
    }
  }
}

// ---- Element marks and labels ----

// The element text of every brace item and end, one way and crosswise: the brace's symbol, "W"
// for a crosswise brace of item 2 or more (不明 has none), then "*" for a weak end: a nailed
// 30x90, a 45x90 with くぎ打 or 1.5 ends, a 90x90 with any end but 規定.
TEST_F(FigureTest, EveryBraceItemAndEndHasItsElementText) {
  const char16_t* oneWay[11][4] = {
      {u"", u"", u"", u""},
      {u"??", u"??", u"??", u"??"},
      {u"BT", u"BT", u"BT", u"BT"},
      {u"B1", u"B1", u"B1", u"B1"},
      {u"B2*", u"B2", u"B2", u"B2"},
      {u"B3*", u"B3*", u"B3", u"B3"},
      {u"B4*", u"B4*", u"B4*", u"B4"},
      {u"Ba", u"Ba", u"Ba", u"Ba"},
      {u"Bb", u"Bb", u"Bb", u"Bb"},
      {u"B5", u"B5", u"B5", u"B5"},
      {u"B5", u"B5", u"B5", u"B5"}};
  const char16_t* crosswise[11][4] = {
      {u"", u"", u"", u""},
      {u"??", u"??", u"??", u"??"},
      {u"BTW", u"BTW", u"BTW", u"BTW"},
      {u"B1W", u"B1W", u"B1W", u"B1W"},
      {u"B2W*", u"B2W", u"B2W", u"B2W"},
      {u"B3W*", u"B3W*", u"B3W", u"B3W"},
      {u"B4W*", u"B4W*", u"B4W*", u"B4W"},
      {u"BaW", u"BaW", u"BaW", u"BaW"},
      {u"BbW", u"BbW", u"BbW", u"BbW"},
      {u"B5W", u"B5W", u"B5W", u"B5W"},
      {u"B5W", u"B5W", u"B5W", u"B5W"}};
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  for (int item = 0; item <= 10; ++item) {
    for (int end = 0; end < 4; ++end) {
      for (int direction : {BraceOneWay, BraceCross}) {
        SCOPED_TRACE(::testing::Message() << "item " << item << " end " << end << " direction "
                                          << direction);
        w.brace = item, w.braceEnd = end, w.braceDirection = direction;
        const plat::DisplayList figure = Draw(FigurePlan);
        const auto labels = Ops(figure, [](const DisplayOp& op) {
          return op.kind == DisplayOpKind::Text && op.font.log.height == 20;  // 2u
        });
        const std::u16string_view expected =
            (direction == BraceCross ? crosswise : oneWay)[item][end];
        ASSERT_EQ(labels.size(), expected.empty() ? 0u : 1u);
        if (!expected.empty()) {
          EXPECT_EQ(labels[0]->text, expected);
        }
      }
    }
  }
}

// The clay line of each clay row: rows 2 to 5 only (不明 and the rows never offered draw none),
// trunc(row × d / 5) wide, d = 7.65.
TEST_F(FigureTest, ClayLinesStandForRowsTwoToFiveByTheirThickness) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  for (const auto& [row, width] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 3},
                                   std::pair{3, 4}, std::pair{4, 6}, std::pair{5, 7},
                                   std::pair{6, 0}, std::pair{14, 0}}) {
    w.clayWall = row;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto clay = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Line && op.pen.color == 0x244C75;
    });
    ASSERT_EQ(clay.size(), width == 0 ? 0u : 1u) << row;
    if (width != 0) {
      EXPECT_EQ(clay[0]->pen.width, width) << row;
    }
  }
}

// Which labels a wall keeps, by method, opening and the basis of the other elements: only the
// general method takes the element text off a wall with an opening, and on 無開口壁率 (basis 1)
// every label of it; a solid wall keeps all three under every method.
TEST_F(FigureTest, OpeningsLoseTheirLabelsUnderTheGeneralMethodAlone) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  w.brace = 3;
  gWallResults[0][0][0].reducedStrength[0] = 1.6;
  gWallResults[0][0][0].RetrofitWallNumber = 7;
  const auto shown = [this] {
    const plat::DisplayList figure = Draw(FigurePlan);
    return std::tuple{CountTexts(figure, u"[ 7]"), CountTexts(figure, u"B1"),
                      CountTexts(figure, u" 1.60")};
  };
  using Labels = std::tuple<size_t, size_t, size_t>;  // number, element text, value
  const Labels all{1, 1, 1};
  for (int method : {MethodPrecise2, MethodPrecise1, MethodNewVerification}) {
    for (int opening : {WallSolid, WallWindow, WallDoor, WallFullOpening}) {
      for (int basis : {0, 1}) {
        gDiagnosisMethod = method, w.opening = opening, gOtherElementsBasis = basis;
        EXPECT_EQ(shown(), all) << method << " " << opening << " " << basis;
      }
    }
  }
  gDiagnosisMethod = MethodGeneral;
  struct Case {
    int opening, basis;
    Labels labels;
  };
  for (const Case& c : {Case{WallSolid, 0, all}, Case{WallSolid, 1, all},
                        Case{WallWindow, 0, {1u, 0u, 1u}}, Case{WallWindow, 1, {0u, 0u, 0u}},
                        Case{WallDoor, 0, {1u, 0u, 1u}}, Case{WallDoor, 1, {0u, 0u, 0u}},
                        Case{WallFullOpening, 0, {1u, 0u, 1u}},
                        Case{WallFullOpening, 1, {0u, 0u, 0u}}}) {
    w.opening = c.opening, gOtherElementsBasis = c.basis;
    EXPECT_EQ(shown(), c.labels) << c.opening << " " << c.basis;
  }
}

// The value label: the reduced strength on the plan figure; on the rigidity figure the wall's
// stiffness, its reduced stiffness times its effective length (1.5 × 1.82 = 2.73); none at 0.
TEST_F(FigureTest, TheValueIsTheStrengthOnThePlanAndTheStiffnessOnTheRigidityFigure) {
  AddWall(0, 1, 1, 3, 1);
  WallResult& r = gWallResults[0][0][0];
  r.reducedStrength[0] = 4.5, r.reducedStiffness[0] = 1.5, r.effectiveLength = 1.82;
  const auto values = [this](int type) {
    const plat::DisplayList figure = Draw(type);
    std::vector<std::u16string> texts;
    const int height = type == FigurePlan ? 20 : 13;  // 2u of either figure
    for (const DisplayOp* op : Ops(figure, [height](const DisplayOp& op) {
           return op.kind == DisplayOpKind::Text && op.font.log.height == height;
         }))
      texts.push_back(op->text);
    return texts;
  };
  EXPECT_EQ(values(FigurePlan), std::vector<std::u16string>{u" 4.50"});
  EXPECT_EQ(values(FigureRigidity), std::vector<std::u16string>{u" 2.73"});
  r.reducedStiffness[0] = 2, r.effectiveLength = 0.91;
  EXPECT_EQ(values(FigureRigidity), std::vector<std::u16string>{u" 1.82"});
  r.reducedStiffness[0] = 0;
  EXPECT_TRUE(values(FigureRigidity).empty());
  EXPECT_EQ(values(FigurePlan), std::vector<std::u16string>{u" 4.50"});
}


// Elements left 不明 (row 1) carry no mark: neither a brace triangle nor a board line; only
// their symbols in the element text tell them.
TEST_F(FigureTest, UnknownElementsDrawNoMark) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  const auto marks = [this] {
    const plat::DisplayList figure = Draw(FigurePlan);
    return CountOps(figure, [](const DisplayOp& op) { return op.kind != DisplayOpKind::Text; });
  };
  const size_t bare = marks();
  for (int WallRecord::*field : {&WallRecord::brace, &WallRecord::clayWall,
                                 &WallRecord::boardLeft, &WallRecord::boardRight}) {
    w.*field = 1;
    EXPECT_EQ(marks(), bare);
    w.*field = 0;
  }
}

// The knee braces: with a post (item 9) a square beside each column and a triangle from its
// tip at 9/4 d; without (item 10) only the triangles, their tips at 3/4 d from the ends.
// The wall runs from page x 586.5; d = 7.65; vertices shift one unit.
TEST_F(FigureTest, KneeBracesWithAndWithoutTheirPosts) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  for (const auto& [item, squares, tipX] : {std::tuple{9, 2u, 604}, std::tuple{10, 0u, 593}}) {
    w.brace = item;
    const plat::DisplayList figure = Draw(FigurePlan);
    const auto shapes = Ops(figure, [](const DisplayOp& op) {
      return op.kind == DisplayOpKind::Polygon && op.brush.color() == 0xE33CE3;
    });
    const auto corners = [&shapes](size_t n) {
      return static_cast<size_t>(std::count_if(shapes.begin(), shapes.end(), [n](const DisplayOp* op) {
        return op->points.size() == n;
      }));
    };
    EXPECT_EQ(corners(4), squares) << item;
    ASSERT_EQ(corners(3), 2u) << item;
    const auto first = *std::find_if(shapes.begin(), shapes.end(),
                                     [](const DisplayOp* op) { return op->points.size() == 3; });
    EXPECT_EQ(first->points[0].x, tipX) << item;
  }
}

// The labels stand on the wall's middle, not the opening's, in 2u × u (20 × 10 on the plan
// figure): side lengths that move the opening leave them where they were.
TEST_F(FigureTest, LabelsStandOnTheWallsMiddleWhereverItsOpening) {
  WallRecord& w = AddWall(0, 1, 1, 3, 1);
  w.opening = WallWindow, w.fitting = 1, w.brace = 3;
  gWallResults[0][0][0].reducedStrength[0] = 1.6;
  gWallResults[0][0][0].RetrofitWallNumber = 7;
  const auto labels = [this] {
    const plat::DisplayList figure = Draw(FigurePlan);
    std::vector<std::tuple<std::u16string, int, int, int>> found;
    for (const DisplayOp* op : Ops(figure, [](const DisplayOp& op) {
           return op.kind == DisplayOpKind::Text && op.font.log.height == 20;
         }))
      found.emplace_back(op->text, op->points[0].x, op->points[0].y, op->font.log.width);
    return found;
  };
  const auto centred = labels();
  ASSERT_EQ(centred.size(), 3u);
  for (const auto& label : centred) EXPECT_EQ(std::get<3>(label), 10);
  w.wingStart = 0.8, w.wingEnd = 0.2;
  EXPECT_EQ(labels(), centred);
}

}  // namespace
