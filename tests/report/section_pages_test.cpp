// The plan page's list of wall element kinds, the foundation page's title and the framing elevations'
// classes, beams, page breaks and printed scale, on tables set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/grid.h"
#include "report/figure/figure_symbols.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/controls.h"
#include "platform/core/display_list.h"
#include "platform/core/printer.h"
#include "report/page/print_header.h"
#include "report/page/report_page.h"
#include "report/report_sections.h"

namespace {

using plat::DisplayList;
using plat::DisplayOp;
using plat::DisplayOpKind;

class SectionPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearElementCounts();
    std::memset(gWallResults, 0, sizeof gWallResults);
    std::memset(gColumnResults, 0, sizeof gColumnResults);
    gCurrentPlan = 0;
    gTopFloor[0] = 0;
    gDiagnosisMethod = MethodPrecise1;
    gColumnHardwareMethod = 0;
    gSnowFactor = 0, gSnowCase = 0;
    ResetGrid();
    for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = i * 0.91;
    const int extents[kExtentEntries] = {0, 8, 0, 8, 0, 8, 0, 8};
    std::memcpy(gAllExtents, extents, sizeof extents);
    gStoreyHeights[0][0] = gStoreyHeights[0][1] = 2.8;
    gUsedGridLineCountX[0] = gUsedGridLineCountY[0] = 0;
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, &image_);
  }
  void TearDown() override {
    for (int s = 0; s < kReportSections; ++s) SetPreviewImage(s, nullptr);
    gCurrentPlan = 0;
  }

  WallRecord& AddWall(int storey, int x1, int y1, int x2, int y2) {
    WallRecord w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2, w.deterioration = DeteriorationNone;
    AppendRecord(gWalls[0][storey], gWallCount[0][storey], w);
    return gWalls[0][storey][gWallCount[0][storey] - 1];
  }
  void AddColumn(int storey, int x, int y) {
    AppendRecord(gColumns[0][storey], gColumnCount[0][storey],
                 ColumnRecord{.x = x, .y = y, .kind = ColumnPost, .deterioration = 2});
  }

  const DisplayList& Page() const { return *image_.Picture(); }
  std::vector<const DisplayOp*> Ops(bool (*match)(const DisplayOp&)) const {
    std::vector<const DisplayOp*> ops;
    for (const DisplayOp& op : Page().ops) {
      if (match(op)) ops.push_back(&op);
    }
    return ops;
  }
  const DisplayOp* Text(std::u16string_view text, int fromY = 0) const {
    for (const DisplayOp& op : Page().ops) {
      if (op.kind == DisplayOpKind::Text && op.text == text && op.points[0].y >= fromY) return &op;
    }
    return nullptr;
  }

  plat::Image image_{nullptr, "image"};
};

constexpr int kUserBoard = 34;  // その他1, blank: no strength
constexpr int kLegendTop = static_cast<int>(228 * kPreviewScale);

TEST_F(SectionPagesTest, PlanLegendListsEachElementKindOnceInCodeOrder) {
  WallRecord& cross = AddWall(0, 0, 0, 2, 0);
  cross.brace = 4, cross.braceEnd = BraceEndNailed, cross.braceDirection = BraceCross;  // 33
  WallRecord& boards = AddWall(0, 2, 0, 4, 0);
  boards.boardLeft = boards.boardRight = 3;
  WallRecord& unknown = AddWall(0, 4, 0, 6, 0);
  unknown.boardLeft = 1;
  unknown.clayWall = 2;
  DrawPlanPage(kPreviewScale, 1);
  const DisplayOp* brace = Text(u"B2W*", kLegendTop);
  ASSERT_NE(brace, nullptr) << "brace row 5, both ways, nailed";
  EXPECT_NE(Text(u"筋かい30x90たすき掛けくぎ打ち", kLegendTop), nullptr);
  const DisplayOp* clay = Text(u"T1", kLegendTop);
  const DisplayOp* board = Text(u"P1", kLegendTop);
  ASSERT_NE(clay, nullptr);
  ASSERT_NE(board, nullptr);
  EXPECT_LT(brace->points[0].y, clay->points[0].y) << "braces before clay before boards";
  EXPECT_LT(clay->points[0].y, board->points[0].y);
  int listed = 0;
  for (const DisplayOp& op : Page().ops) listed += op.text == u"P1" && op.points[0].y >= kLegendTop;
  EXPECT_EQ(listed, 1) << "the same board on both faces is one element kind";
  EXPECT_EQ(Text(u"??", kLegendTop), nullptr) << "不明 boards are listed only by the verification method";
  // Each brace item described by the catalogue row it maps to.
  WallRecord& b3 = AddWall(0, 6, 0, 8, 0);
  b3.brace = 5, b3.braceEnd = BraceEndStandard;
  AddWall(0, 0, 2, 2, 2).brace = 7;
  DrawPlanPage(kPreviewScale, 1);
  EXPECT_NE(Text(u"筋かい45x90一方向金物告示", kLegendTop), nullptr);
  EXPECT_NE(Text(u"その他1一方向くぎ打ち", kLegendTop), nullptr);

  gDiagnosisMethod = MethodNewVerification;
  DrawPlanPage(kPreviewScale, 1);
  const DisplayOp* uncertain = Text(u"??", kLegendTop);
  ASSERT_NE(uncertain, nullptr);
  const DisplayOp* strength = Text(u" 1.00", uncertain->points[0].y);
  ASSERT_NE(strength, nullptr);
  EXPECT_LT(strength->points[0].y - uncertain->points[0].y, 60);
}

TEST_F(SectionPagesTest, PlanLegendShowsAtMostSixteenElementKinds) {
  for (int row = 2; row < 2 + 20; ++row) AddWall(0, 0, 0, 1, 0).boardLeft = row;
  DrawPlanPage(kPreviewScale, 1);
  int samples = 0;
  for (const DisplayOp& op : Page().ops) {
    samples += op.kind == DisplayOpKind::Text && op.points[0].y >= kLegendTop &&
               op.font.log.height == static_cast<int>(2.5 * kPreviewScale) &&
               op.points[0].x > static_cast<int>(95 * kPreviewScale);
  }
  EXPECT_EQ(samples, 16);
}

// The samples of the plan legend: the second list column carries entries 8 to 15; the outline of
// each opening sample takes the colour of its own column and row (the 耐力無 row its own); the
// joint-class discs Ⅰ, Ⅱ and Ⅲ、Ⅳ the hardware colours 告示, ≧3kN and ＜3kN; a board's line the
// width of its row; a kind without strength shows no strength.
TEST_F(SectionPagesTest, PlanLegendSamplesTakeTheirColoursAndWidths) {
  for (int row = 2; row < 2 + 20; ++row) AddWall(0, 0, 0, 1, 0).boardLeft = row;
  DrawPlanPage(kPreviewScale, 1);
  for (int row = 2; row < 2 + 16; ++row) {
    const std::u16string name(ElementName(gBoardElements, kBoardRows, row));
    int shown = 0;
    for (const DisplayOp& op : Page().ops)
      shown += op.kind == DisplayOpKind::Text && op.text == name && op.points[0].y >= kLegendTop;
    EXPECT_EQ(shown, 1) << row;
  }
  const auto mm = [](double v) { return static_cast<int>(v * kPreviewScale); };
  // The first line of each opening sample is one of its long edges.
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < (column == 0 ? 8 : 7); ++row) {
      const int x = mm(40 + 25 * column), y = mm(236 + 7 * row);
      const DisplayOp* edge = nullptr;
      for (const DisplayOp& op : Page().ops) {
        if (op.kind == DisplayOpKind::Line && op.points[0].y != op.points[1].y) continue;
        if (op.kind != DisplayOpKind::Line || op.points[0].x < x || op.points[0].x > x + mm(5) ||
            std::abs(op.points[0].y - y) > mm(1.5))
          continue;
        edge = &op;
        break;
      }
      ASSERT_NE(edge, nullptr) << column << " " << row;
      EXPECT_EQ(edge->pen.color, gWallOutlineColours[row == 7 ? 14 : 7 * column + row]) << column << " " << row;
    }
  }
  const double discs[3] = {80, 93, 106};
  const plat::Color hardware[3] = {gColumnHardwareColours[2], gColumnHardwareColours[1],
                                   gColumnHardwareColours[0]};
  for (int i = 0; i < 3; ++i) {
    const int cx = mm(discs[i]), cy = mm(222);
    bool found = false;
    for (const DisplayOp& op : Page().ops)
      found |= op.kind == DisplayOpKind::Ellipse && std::abs((op.points[0].x + op.points[1].x) / 2 - cx) <= 1 &&
               std::abs((op.points[0].y + op.points[1].y) / 2 - cy) <= 1 &&
               op.brush.color() == hardware[i];
    EXPECT_TRUE(found) << i;
  }

  ClearElementCounts();
  for (const int row : {6, 7, 26, kUserBoard}) AddWall(0, 0, 0, 1, 0).boardLeft = row;
  DrawPlanPage(kPreviewScale, 1);
  for (const auto& [row, width] : {std::pair{6, 3}, std::pair{7, 2}, std::pair{26, 1}}) {
    bool found = false;
    for (const DisplayOp& op : Page().ops)
      found |= op.kind == DisplayOpKind::Line && op.points[0].y >= kLegendTop &&
               op.pen.color == gBoardColours[row] && op.pen.width == width;
    EXPECT_TRUE(found) << row;
  }
  EXPECT_EQ(Text(u" 0.00", kLegendTop), nullptr) << "a board without strength";
}

// A wall whose every element is 不明 is listed as code 1: the 不明 board's symbol and name with
// the strength 2.00, on a band in the 不明 board's colour; the verification method adds code 2
// for its 不明 boards, the same symbol with 1.00 and no band. A wall with one element known is
// no code 1.
TEST_F(SectionPagesTest, PlanLegendListsAnAllUnknownWallWithItsOwnStrength) {
  WallRecord& w = AddWall(0, 0, 0, 2, 0);
  w.brace = w.clayWall = w.boardLeft = w.boardRight = 1;
  const auto strengths = [this] {
    std::vector<std::u16string> shown;
    for (const DisplayOp& op : Page().ops)
      if (op.kind == DisplayOpKind::Text && op.points[0].y >= kLegendTop &&
          op.font.log.height == static_cast<int>(2 * kPreviewScale) && op.text.starts_with(u" "))
        shown.push_back(op.text);
    return shown;
  };
  const auto bands = [this] {
    int n = 0;
    for (const DisplayOp& op : Page().ops)
      n += op.kind == DisplayOpKind::Rectangle && op.points[0].y >= kLegendTop &&
           op.brush.color() == gBoardColours[1] && op.pen.color == gBoardColours[1];
    return n;
  };
  AddWall(0, 2, 0, 4, 0) = w;  // 不明 on the same storey but the right face boarded
  WallRecord& boarded = gWalls[0][0][1];
  boarded.x1 = 2, boarded.x2 = 4, boarded.boardRight = 3;
  w.boardRight = 0;
  DrawPlanPage(kPreviewScale, 1);
  EXPECT_EQ(strengths(), std::vector<std::u16string>{u" 5.20"})
      << "only a wall all of whose elements are 不明 has the code";
  w.boardRight = 1;
  DrawPlanPage(kPreviewScale, 1);
  EXPECT_EQ(strengths(), (std::vector<std::u16string>{u" 2.00", u" 5.20"}));
  EXPECT_NE(Text(u"??", kLegendTop), nullptr);
  EXPECT_NE(Text(std::u16string(ElementName(gBoardElements, kBoardRows, 1)), kLegendTop), nullptr);
  EXPECT_EQ(bands(), 1);
  gDiagnosisMethod = MethodNewVerification;
  DrawPlanPage(kPreviewScale, 1);
  EXPECT_EQ(strengths(), (std::vector<std::u16string>{u" 2.00", u" 1.00", u" 5.20"}));
  EXPECT_EQ(bands(), 1);
}

// The centre samples and the foundation bars of the legend: the gravity X and ring in 0000FF at
// (172, 207) mm, the rigidity plus and ring in FF0000 at (147, 207) mm, both 0.5 mm wide; the
// eccentricity range a dash-dot-dot FF0000 rectangle from (165, 202) to (179, 212) mm; the bars
// of 基礎Ⅰ, Ⅱ and Ⅲ in A0A0A0, C0C0C0 and E0E0E0 from (143 + 20k, 220) to (157 + 20k, 224) mm.
TEST_F(SectionPagesTest, PlanLegendCentreSamplesAndFoundationBarsTakeTheirColours) {
  const auto mm = [](double v) { return static_cast<int>(v * kPreviewScale); };
  DrawPlanPage(kPreviewScale, 1);
  const auto centred = [](const DisplayOp& op, int cx, int cy) {
    return std::abs((op.points[0].x + op.points[1].x) / 2 - cx) <= 1 &&
           std::abs((op.points[0].y + op.points[1].y) / 2 - cy) <= 1;
  };
  const struct {
    double x;
    plat::Color colour;
  } centres[] = {{172, 0x0000FF}, {147, 0xFF0000}};
  for (const auto& c : centres) {
    SCOPED_TRACE(c.x);
    int lines = 0, rings = 0;
    for (const DisplayOp& op : Page().ops) {
      if (op.kind != DisplayOpKind::Line && op.kind != DisplayOpKind::Ellipse) continue;
      if (!centred(op, mm(c.x), mm(207))) continue;
      EXPECT_EQ(op.pen.color, c.colour);
      EXPECT_EQ(op.pen.width, mm(0.5));
      (op.kind == DisplayOpKind::Line ? lines : rings)++;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(rings, 1);
  }
  std::vector<const DisplayOp*> range, bars;
  for (const DisplayOp& op : Page().ops) {
    if (op.kind != DisplayOpKind::Rectangle) continue;
    if (op.points[0].x == mm(165) && op.points[0].y == mm(202)) range.push_back(&op);
    if (op.points[0].y == mm(220) && op.points[1].y == mm(224)) bars.push_back(&op);
  }
  ASSERT_EQ(range.size(), 1u);
  EXPECT_EQ(range[0]->points[1].x, mm(179));
  EXPECT_EQ(range[0]->points[1].y, mm(212));
  EXPECT_EQ(range[0]->pen.color, 0xFF0000u);
  EXPECT_EQ(range[0]->pen.width, 1);
  EXPECT_EQ(range[0]->pen.style, plat::PenStyle::DashDotDot);
  const plat::Color colours[3] = {0xA0A0A0, 0xC0C0C0, 0xE0E0E0};
  ASSERT_EQ(bars.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(bars[k]->points[0].x, mm(143 + 20 * k)) << k;
    EXPECT_EQ(bars[k]->points[1].x, mm(157 + 20 * k)) << k;
    EXPECT_EQ(bars[k]->brush.color(), colours[k]) << k;
    EXPECT_EQ(bars[k]->pen.style, plat::PenStyle::Clear) << k;
  }
}

// The description of every brace item 2..10 with each end, one way and crosswise: the mapped
// catalogue row's brace description, たすき掛け or 一方向, and the end's name.
TEST_F(SectionPagesTest, PlanLegendDescribesEveryBraceItemAndEnd) {
  // By item 2..10 and end: the nailed ends of items 4 and 5 map to rows 5 and 7, whose
  // descriptions are their neighbours'.
  const char16_t* rows[9] = {u"鉄筋9mmφ",    u"筋かい15x90", u"筋かい30x90",
                             u"筋かい45x90", u"筋かい90x90", u"その他1",
                             u"その他2",     u"方杖90x90添柱付き", u"方杖90x90添柱無し"};
  const char16_t* ends[4] = {u"くぎ打ち", u"金物1.5", u"金物2.0", u"金物告示"};
  WallRecord& w = AddWall(0, 0, 0, 2, 0);
  for (int item = 2; item <= 10; ++item) {
    for (int end = 0; end < 4; ++end) {
      for (const int direction : {BraceOneWay, BraceCross}) {
        w.brace = item, w.braceEnd = end, w.braceDirection = direction;
        DrawPlanPage(kPreviewScale, 1);
        const std::u16string expected = std::u16string(rows[item - 2]) +
                                        (direction == BraceCross ? u"たすき掛け" : u"一方向") +
                                        ends[end];
        EXPECT_NE(Text(expected, kLegendTop), nullptr)
            << item << " " << end << " " << direction;
      }
    }
  }
}

// Every fixed text of the legend at its place in millimetres and in its font height: heads,
// column symbols, centre symbols, foundation classes (ground storey only) and the wall rows.
TEST_F(SectionPagesTest, PlanLegendPutsEveryFixedTextInItsPlace) {
  const struct {
    const char16_t* text;
    double x, y, height;
    bool groundOnly;
  } texts[] = {{u"凡例", 20, 202, 3.5, false},          {u"[柱]", 20, 208, 3.5, false},
               {u"管柱(最上階)", 20, 214, 3, false},   {u"管柱(階下)", 20, 220, 3, false},
               {u"出隅柱", 50, 214, 3, false},         {u"通し柱", 50, 220, 3, false},
               {u"接合部Ⅰ", 74, 214, 3, false},       {u"Ⅱ", 91, 214, 3, false},
               {u"Ⅲ、Ⅳ", 100, 214, 3, false},         {u"重心", 155, 203, 3, false},
               {u"剛心", 135, 203, 3, false},           {u"偏心率0.15の範囲", 181, 205, 2.5, false},
               {u"[基礎]", 125, 215, 3.5, true},        {u"基礎Ⅰ", 145, 215, 3, true},
               {u"基礎Ⅱ", 165, 215, 3, true},          {u"基礎Ⅲ", 185, 215, 3, true},
               {u"基礎の表示は耐力のある壁下のみ", 143, 226, 2.5, true},
               {u"[壁]", 20, 228, 3.5, false},          {u"無開口の壁", 20, 234, 3, false},
               {u"マド(＜1m)", 20, 241, 3, false},      {u"マド(＜2m)", 20, 248, 3, false},
               {u"マド(≧2m)", 20, 255, 3, false},       {u" 戸 (＜1m)", 20, 262, 3, false},
               {u" 戸 (＜2m)", 20, 269, 3, false},      {u" 戸 (≧2m)", 20, 276, 3, false},
               {u"耐力無の壁", 20, 283, 3, false},      {u"外周壁", 41, 230, 3, false},
               {u" 間仕切壁", 64, 230, 3, false}};
  const auto mm = [](double v) { return static_cast<int>(v * kPreviewScale); };
  gTopFloor[0] = 1;
  for (int storey = 0; storey < 2; ++storey) {
    DrawPlanPage(kPreviewScale, storey + 1);
    for (const auto& t : texts) {
      SCOPED_TRACE(::testing::Message() << "storey " << storey << " x " << t.x << " y " << t.y);
      std::vector<const DisplayOp*> found;
      for (const DisplayOp& op : Page().ops)
        if (op.kind == DisplayOpKind::Text && op.text == t.text) found.push_back(&op);
      if (t.groundOnly && storey > 0) {
        EXPECT_TRUE(found.empty());
        continue;
      }
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0]->points[0].x, mm(t.x));
      EXPECT_EQ(found[0]->points[0].y, mm(t.y));
      EXPECT_EQ(found[0]->font.log.height, mm(t.height));
    }
  }
  gTopFloor[0] = 0;
}

// Every board row's legend sample alone on a storey: its line over the whole sample length, in
// the row's colour, 1.3 r above the centre line (0.7 r for the rows 32 to 35), as wide as its
// kind draws it: 3 for rows 6, 8 and 10; 2 for 7, 9, 11 to 25, 30, 31 and 34 to 41; else 1.
// The 不明 row (listed by the verification method) is one of the last.
TEST_F(SectionPagesTest, PlanLegendDrawsEveryBoardRowAtItsKindsWidth) {
  const auto mm = [](double v) { return static_cast<int>(v * kPreviewScale); };
  const int x1 = mm(95), y = mm(236);
  const double u = 20 * kPreviewScale, r = 0.06 * u;  // a plan of 7.3 m: 20 units a metre
  const auto widthOf = [](int row) {
    if (row == 6 || row == 8 || row == 10) return 3;
    if (row == 7 || row == 9 || (row >= 11 && row <= 25) || row == 30 || row == 31 ||
        (row >= 34 && row <= 41))
      return 2;
    return 1;
  };
  WallRecord& w = AddWall(0, 0, 0, 1, 0);
  for (int row = 1; row < kBoardRows; ++row) {
    SCOPED_TRACE(row);
    w.boardLeft = row;
    gDiagnosisMethod = row == 1 ? MethodNewVerification : MethodPrecise1;
    DrawPlanPage(kPreviewScale, 1);
    std::vector<const DisplayOp*> lines;
    for (const DisplayOp& op : Page().ops)
      if (op.kind == DisplayOpKind::Line && op.points[0].x == x1 && op.points[0].y < y &&
          op.points[0].y == op.points[1].y && op.points[0].y > y - mm(3))
        lines.push_back(&op);
    ASSERT_EQ(lines.size(), 1u) << "the board line alone starts at the sample's end";
    const DisplayOp& line = *lines[0];
    EXPECT_EQ(line.pen.width, widthOf(row));
    EXPECT_EQ(line.pen.color, gBoardColours[row]);
    EXPECT_EQ(line.points[0].y,
              static_cast<int>(y - static_cast<int>((row >= 32 && row <= 35 ? 0.7 : 1.3) * r)));
    EXPECT_EQ(line.points[1].x, static_cast<int>(x1 + 0.91 * u));
  }
  gDiagnosisMethod = MethodPrecise1;
}

TEST_F(SectionPagesTest, FoundationPageTitleFollowsThePlan) {
  gCurrentPlan = 2;
  EXPECT_EQ(DrawFoundationPage(kPreviewScale, 1), 0);
  EXPECT_NE(Text(u"補強計画案２ 基礎図"), nullptr);
  EXPECT_NE(Text(u"基礎Ⅲ（個別入力）"), nullptr) << "the legend of an empty plan";
}

TEST_F(SectionPagesTest, ElevationPostsTakeTheJointClassAndStoreysWithTwoPostsABeam) {
  gTopFloor[0] = 1;
  AddColumn(0, 0, 4);
  AddColumn(0, 4, 4);
  AddColumn(1, 0, 4);
  AddWall(0, 0, 4, 4, 4);
  gColumnResults[0][0][0].NX = 0.7, gColumnResults[0][0][0].NY = 1.2;
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 1), 1);
  const auto posts = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 5 && op.pen.color != 0;
  });
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0]->pen.color, 0x99FFCEu) << "N value 1.2: class 3";
  EXPECT_EQ(posts[1]->pen.color, 0xF6CF6Du) << "no force: class 0 in the colour of class 1";
  EXPECT_NE(Text(u"(に)"), nullptr);
  EXPECT_NE(Text(u"(い)"), nullptr);
  const auto beams = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 5 && op.pen.color == 0 &&
           op.points[0].y == op.points[1].y;
  });
  EXPECT_EQ(beams.size(), 1u + 2u) << "the base line and the ground storey's two beams";
  const auto panels = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.brush.color() == 0xE6E6E6;
  });
  EXPECT_EQ(panels.size(), 1u) << "a wall without strength";
}

// Under hardware method 2 a post has no class: class 0, coloured as class 1 and marked (い),
// however large its N value or force; the title is the N-value one.
TEST_F(SectionPagesTest, ElevationPostsOfHardwareMethodTwoAreClassZero) {
  AddColumn(0, 0, 4);
  AddColumn(0, 4, 4);
  gColumnResults[0][0][0].NX = 1.2, gColumnResults[0][0][0].ToY = 10;
  gColumnResults[0][0][1].NY = 6, gColumnResults[0][0][1].ToX = 40;
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  gColumnHardwareMethod = 2;
  DrawColumnFramePage(kPreviewScale, 1);
  EXPECT_NE(Text(u"現況 柱Ｎ値軸組図（Ｙ通り）"), nullptr);
  const auto posts = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 5 && op.pen.color != 0;
  });
  ASSERT_EQ(posts.size(), 2u);
  for (const DisplayOp* post : posts) EXPECT_EQ(post->pen.color, 0xF6CF6Du);
  const auto marks = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Text && op.text.starts_with(u"(");
  });
  ASSERT_EQ(marks.size(), 2u);
  for (const DisplayOp* mark : marks) EXPECT_EQ(mark->text, u"(い)");
}

// Columns on the line beyond the walls' extent (a porch post past the last wall) are not drawn.
TEST_F(SectionPagesTest, ElevationsLeaveOutColumnsBeyondTheWallsExtent) {
  gAllExtents[kWallExtentMinX] = 2, gAllExtents[kWallExtentMaxX] = 6;
  for (int x : {1, 2, 6, 7}) AddColumn(0, x, 4);
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  DrawColumnFramePage(kPreviewScale, 1);
  const auto posts = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 5 && op.pen.color != 0;
  });
  EXPECT_EQ(posts.size(), 2u) << "the posts on X lines 2 and 6";
}

// Each storey stands in its own band, 13 mm above the one below, whatever its height: its posts
// and panels there, its posts classed by its own columns' values.
TEST_F(SectionPagesTest, ElevationsDrawEachStoreyInItsOwnBand) {
  gTopFloor[0] = 1;
  for (int storey : {0, 1}) {
    AddColumn(storey, 0, 4);
    AddWall(storey, 0, 4, 2, 4);
  }
  gColumnResults[0][0][0].NX = 1.2;  // class 3 below, class 0 above
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  DrawColumnFramePage(kPreviewScale, 1);
  const auto posts = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 5 && op.pen.color != 0;
  });
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]->pen.color, 0x99FFCEu);
  EXPECT_EQ(posts[1]->pen.color, 0xF6CF6Du);
  EXPECT_NEAR(posts[0]->points[0].y - posts[1]->points[0].y, 13 * kPreviewScale, 1);
  EXPECT_NEAR(posts[0]->points[1].y - posts[1]->points[1].y, 13 * kPreviewScale, 1);
  const auto panels = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Rectangle && op.brush.color() == 0xE6E6E6 &&
           op.brush.style() == plat::BrushStyle::Solid;
  });
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_NEAR(panels[0]->points[0].y - panels[1]->points[0].y, 13 * kPreviewScale, 1);
  EXPECT_EQ(panels[0]->points[0].y, posts[0]->points[0].y) << "a panel fills its storey's band";
  EXPECT_EQ(panels[1]->points[1].y, posts[1]->points[1].y);
}

// The elevations' scale is 75 mm across the larger extent of the walls, whatever else the
// drawing reaches: walls over 8 × 0.91 m give u = 765 / 7.28 units a metre, 75 mm from the first tick to the last.
TEST_F(SectionPagesTest, ElevationsAreScaledToTheWallsExtent) {
  const int extents[kExtentEntries] = {0, 20, 0, 20, 0, 8, 0, 8};
  std::memcpy(gAllExtents, extents, sizeof extents);
  AddColumn(0, 0, 4);
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  DrawColumnFramePage(kPreviewScale, 1);
  const auto ticks = Ops([](const DisplayOp& op) {
    return op.kind == DisplayOpKind::Line && op.pen.width == 1 && op.pen.color == 0 &&
           op.points[0].x == op.points[1].x && op.points[1].y - op.points[0].y == 81;  // 8 mm
  });
  ASSERT_EQ(ticks.size(), 9u) << "the X lines of the walls' extent";
  EXPECT_NEAR(ticks[8]->points[0].x - ticks[0]->points[0].x, 765, 2) << "75 mm";
}

// The wall panels of an elevation: the colour of the class of the larger of the wall's two
// strengths (of the snow state when it is shown), per 1.2 and at most class 5; a brace in the
// colour of its item and end, one-way from the top of the second end down to the first, both ways
// crossed, a knee brace without a diagonal.
TEST_F(SectionPagesTest, ElevationPanelsTakeTheirStrengthClassAndBraces) {
  std::memset(gWallResultsExtra, 0, sizeof gWallResultsExtra);
  AddWall(0, 0, 4, 2, 4);
  WallRecord& oneWay = AddWall(0, 2, 4, 4, 4);
  oneWay.brace = 4, oneWay.braceEnd = BraceEndNailed;
  WallRecord& cross = AddWall(0, 4, 4, 6, 4);
  cross.brace = 5, cross.braceEnd = BraceEnd20, cross.braceDirection = BraceCross;
  AddWall(0, 6, 4, 8, 4).brace = 9;
  const double strengths[4][2] = {{0, 3.5}, {7.3, 1}, {1.19, 1.2}, {0.5, 0}};
  for (int i = 0; i < 4; ++i) {
    gWallResults[0][0][i].strengthX[0] = strengths[i][0];
    gWallResults[0][0][i].strengthY[0] = strengths[i][1];
    gWallResultsExtra[0][0][i].snowStrengthY[0] = 2.4 * (i + 1);  // classes 2, 4, 5, 5
  }
  gUsedGridLineCountY[0] = 1;
  gUsedGridLinesY[0] = 4;
  const auto panels = [this] {
    std::vector<plat::Color> colours;
    for (const DisplayOp& op : Page().ops)
      if (op.kind == DisplayOpKind::Rectangle && op.brush.style() == plat::BrushStyle::Solid &&
          op.pen.color == 0)
        colours.push_back(op.brush.color());
    return colours;
  };
  DrawColumnFramePage(kPreviewScale, 1);
  EXPECT_EQ(panels(), (std::vector<plat::Color>{gWallClassColours[2], gWallClassColours[5],
                                                gWallClassColours[1], gWallClassColours[0]}));
  const auto braces = Ops([](const DisplayOp& op) { return op.kind == DisplayOpKind::Line && op.pen.width == 4; });
  ASSERT_EQ(braces.size(), 3u) << "one way, both ways, and none for the knee brace";
  EXPECT_EQ(braces[0]->pen.color, gBraceColours[3]);
  EXPECT_GT(braces[0]->points[0].x, braces[0]->points[1].x) << "from the second end's top";
  EXPECT_LT(braces[0]->points[0].y, braces[0]->points[1].y);
  EXPECT_EQ(braces[1]->pen.color, gBraceColours[4]);
  EXPECT_EQ(braces[2]->pen.color, gBraceColours[4]);
  EXPECT_EQ(braces[1]->points[0].x, braces[2]->points[1].x) << "crossed";

  gSnowFactor = 0.39;
  DrawColumnFramePage(kPreviewScale, 1);
  EXPECT_EQ(panels(), (std::vector<plat::Color>{gWallClassColours[2], gWallClassColours[5],
                                                gWallClassColours[1], gWallClassColours[0]}))
      << "the snow state only when it is shown";
  gSnowCase = 1;
  DrawColumnFramePage(kPreviewScale, 1);
  EXPECT_EQ(panels(), (std::vector<plat::Color>{gWallClassColours[2], gWallClassColours[4],
                                                gWallClassColours[5], gWallClassColours[5]}));
  gSnowFactor = 0, gSnowCase = 0;
}

// An X line's elevation: titled by the hardware method, labelled with the X line's own label; its
// axis runs along Y, measuring each interval as a positive length, turned when narrow; an
// auxiliary line is a stop of the chain without a labelled circle.
TEST_F(SectionPagesTest, ElevationAxesLabelAndMeasureTheOtherDirection) {
  decltype(gGridLabelX) labelsX, labelsY;
  std::memcpy(labelsX, gGridLabelX, sizeof labelsX);
  std::memcpy(labelsY, gGridLabelY, sizeof labelsY);
  const auto setLabel = [](char16_t* field, std::u16string_view text) {
    std::copy(text.begin(), text.end(), field);
    field[text.size()] = 0;
  };
  setLabel(gGridLabelX[0], u"XA");
  setLabel(gGridLabelY[5], u"YQ");
  setLabel(gGridLabelY[6], u"YR");
  gGridKindY[5] = GridLineAux;
  gGridY[3] = gGridY[2] + 0.3;
  setLabel(gGridLabelY[4], u"YS");
  AddColumn(0, 0, 4);
  gUsedGridLineCountX[0] = gUsedGridLineCountY[0] = 1;
  gUsedGridLinesX[0] = 0;
  gUsedGridLinesY[0] = 4;
  gColumnHardwareMethod = 1;
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 1), 1);
  EXPECT_NE(Text(u"現況 柱変換Ｎ値軸組図（Ｙ通り）"), nullptr);
  EXPECT_NE(Text(u"YS 通り"), nullptr) << "a Y line's elevation is named by its Y label";
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 2), 0);
  EXPECT_NE(Text(u"現況 柱変換Ｎ値軸組図（Ｘ通り）"), nullptr);
  EXPECT_NE(Text(u"XA 通り"), nullptr);
  EXPECT_NE(Text(u"YR"), nullptr);
  EXPECT_EQ(Text(u"YQ"), nullptr) << "an auxiliary line has no circle";
  ASSERT_NE(Text(u"YS"), nullptr);
  EXPECT_LT(Text(u"YR")->points[0].x, Text(u"YS")->points[0].x) << "Y runs right to left";
  const DisplayOp* narrow = Text(u"0.300");
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(narrow->font.log.escapement, 900);
  const DisplayOp* wide = Text(u"0.910");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->font.log.escapement, 0);
  for (const DisplayOp& op : Page().ops) EXPECT_FALSE(op.text.starts_with(u"-")) << "lengths are positive";
  std::memcpy(gGridLabelX, labelsX, sizeof labelsX);
  std::memcpy(gGridLabelY, labelsY, sizeof labelsY);
  gColumnHardwareMethod = 0;
  ResetGrid();
  for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = i * 0.91;
}

TEST_F(SectionPagesTest, ElevationsFlowOverPagesWithoutTheirTitle) {
  for (int i = 0; i < 12; ++i) {
    AddColumn(0, 0, i);
    gUsedGridLinesY[i] = i;
  }
  gUsedGridLineCountY[0] = 12;
  int pages = 0;
  while (DrawColumnFramePage(kPreviewScale, pages + 1) == 1) {
    ++pages;
    if (pages > 10) break;
  }
  EXPECT_EQ(pages + 1, 3) << "two pages of Y lines, one of X lines";
  DrawColumnFramePage(kPreviewScale, 2);
  EXPECT_EQ(Text(u"現況 柱Ｎ値軸組図（Ｙ通り）"), nullptr) << "no title on a continuation page";
  for (const DisplayOp& op : Page().ops) {
    if (&op == &Page().ops.front()) continue;
    for (const plat::Point& p : op.points) EXPECT_LE(p.y, static_cast<int>(291 * kPreviewScale));
  }
}

TEST_F(SectionPagesTest, RecordsAsReadFromAFileStayWithinEveryTable) {
  gTopFloor[0] = 7;
  WallRecord& w = AddWall(0, -4, 900, 5000, -1);
  w.brace = 77, w.braceEnd = -9, w.braceDirection = 5, w.clayWall = 99;
  w.boardLeft = -3, w.boardRight = 200, w.opening = 9, w.fitting = 50, w.deterioration = 9;
  WallRecord& z = AddWall(1, 3, 3, 3, 3);  // no length at all
  z.opening = WallDoor, z.fitting = 6, z.brace = 9, z.boardLeft = 44;
  AppendRecord(gColumns[0][0], gColumnCount[0][0],
               ColumnRecord{.x = -7, .y = 9999, .kind = 9, .hardware = -7, .cornerMode = 5,
                            .sectionX = 99, .sectionY = -4, .deterioration = -1});
  gColumnOrder[0][0][0] = 250;
  gStoreyHeights[0][0] = 1e300;
  gUsedGridLineCountX[0] = 5000;
  gUsedGridLineCountY[0] = -5;
  gUsedGridLinesX[0] = -30;
  gAllExtents[kWallExtentMinX] = -50;
  gAllExtents[kWallExtentMaxX] = 7000;
  EXPECT_EQ(DrawPlanPage(kPreviewScale, 1), 1);
  EXPECT_EQ(DrawPlanPage(kPreviewScale, 3), 0) << "three storeys at most";
  DrawFoundationPage(kPreviewScale, 1);
  // The X lines, as many as the table holds, run on two boxes to a page and the walk ends.
  int page = 1;
  while (DrawColumnFramePage(kPreviewScale, page) == 1 && page < 1000) ++page;
  EXPECT_LT(page, 1000);
  EXPECT_GT(page, kMaxUsedGridLines / 2);
  gStoreyHeights[0][0] = 2.8;
}

// A printer that records what it is given.
class ListPrinter : public plat::Printer {
 public:
  bool BeginDoc() override { return true; }
  void NewPage() override { ++newPages; }
  bool EndDoc() override { return true; }
  int PageWidth() const override { return 4760; }
  int PageHeight() const override { return 6814; }
  int PixelsPerInchX() const override { return 600; }
  int PageNumber() const override { return newPages + 1; }
  void PlayPage(const plat::DisplayList& page) override { pages.push_back(page); }
  std::vector<plat::DisplayList> pages;
  int newPages = 0;
};

TEST_F(SectionPagesTest, PrintedElevationsStateTheirScaleAfterTheFit) {
  ListPrinter printer;
  SetReportPrinter(&printer);
  const auto denominator = [&printer](double fit) {
    gPrintFitFactor = fit;
    printer.pages.clear();
    printer.newPages = 0;
    DrawColumnFramePage(10, 0);
    for (const DisplayOp& op : printer.pages.at(0).ops) {
      if (op.text.starts_with(u"SCALE = 1/")) return std::stoi(std::string(op.text.begin() + 10, op.text.end()));
    }
    return 0;
  };
  const int full = denominator(1.0);
  EXPECT_EQ(printer.newPages, 1) << "the X lines begin a new printer page";
  EXPECT_EQ(printer.pages.size(), 2u);
  EXPECT_NEAR(denominator(0.5), 2 * full, 1);
  SetReportPrinter(nullptr);
}

// No used Y line: the Y direction is its titled page alone; twelve X lines need two pages, on
// the printer and in the preview alike.
TEST_F(SectionPagesTest, XLineElevationsFlowOverPagesToo) {
  for (int i = 0; i < 12; ++i) {
    AddColumn(0, i, 0);
    gUsedGridLinesX[i] = i;
    const std::u16string label = u"X" + std::u16string(1, static_cast<char16_t>(u'a' + i));
    std::copy(label.begin(), label.end(), gGridLabelX[i]);
    gGridLabelX[i][label.size()] = 0;
  }
  gUsedGridLineCountX[0] = 12;
  const std::u16string_view titleY = u"現況 柱Ｎ値軸組図（Ｙ通り）";
  const std::u16string_view titleX = u"現況 柱Ｎ値軸組図（Ｘ通り）";
  struct Content {
    bool y, x;
    std::vector<std::u16string> labels;
  };
  const auto contentOf = [&](const DisplayList& page) {
    Content c{false, false, {}};
    for (const DisplayOp& op : page.ops) {
      if (op.kind != DisplayOpKind::Text) continue;
      c.y |= op.text == titleY, c.x |= op.text == titleX;
      if (op.text.ends_with(u" 通り")) c.labels.push_back(op.text);
    }
    return c;
  };
  // Every line once, in ascending order, over the two X pages, and some on each.
  const auto expectTwoXPages = [](const Content& first, const Content& second) {
    EXPECT_TRUE(first.x);
    EXPECT_FALSE(second.x) << "no title on a continuation page";
    EXPECT_FALSE(first.labels.empty());
    EXPECT_FALSE(second.labels.empty());
    std::vector<std::u16string> labels = first.labels;
    labels.insert(labels.end(), second.labels.begin(), second.labels.end());
    ASSERT_EQ(labels.size(), 12u);
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(labels[i], u"X" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u" 通り");
  };

  ListPrinter printer;
  SetReportPrinter(&printer);
  DrawColumnFramePage(10, 0);
  SetReportPrinter(nullptr);
  ASSERT_EQ(printer.pages.size(), 3u);
  EXPECT_EQ(printer.newPages, 2);
  const Content printedY = contentOf(printer.pages[0]);
  EXPECT_TRUE(printedY.y);
  EXPECT_TRUE(printedY.labels.empty());
  expectTwoXPages(contentOf(printer.pages[1]), contentOf(printer.pages[2]));

  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 1), 1);
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 2), 1) << "a continuation page follows";
  const Content first = contentOf(Page());
  EXPECT_EQ(DrawColumnFramePage(kPreviewScale, 3), 0);
  expectTwoXPages(first, contentOf(Page()));
}

}  // namespace
