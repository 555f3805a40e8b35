#include "editor/grid_lines.h"

#include <cstdio>
#include <functional>

#include "editor/notices.h"
#include "grid_fixture.h"
#include "platform/core/display_list.h"
#include "support/scripted_dialogs.h"

namespace {

std::u16string Label(const char16_t (&label)[kGridLabelSize]) { return label; }

std::vector<int> PlanExtents(int plan, int floor) {
  std::vector<int> extents;
  for (int k = 0; k < kExtentEntries; ++k) extents.push_back(gPlanExtents[k][plan][floor]);
  return extents;
}

using plat::DisplayOp;
using plat::DisplayOpKind;

// The points of an op, flattened: x1, y1, x2, y2 ...
std::vector<int> Coords(const DisplayOp& op) {
  std::vector<int> coords;
  for (const plat::Point& p : op.points) {
    coords.push_back(p.x);
    coords.push_back(p.y);
  }
  return coords;
}

class GridLinesTest : public GridTest {
 protected:
  // A drawing over X lines 2..6 and Y lines 3..8.
  static void AddFrame() {
    AddWall(2, 3, 6, 3);
    AddWall(2, 3, 2, 8);
  }

  void Paint() {
    canvas = plat::RecordingCanvas();
    CheckGridAndExtents();
    DrawGridLines(canvas);
  }

  std::vector<DisplayOp> Ops(DisplayOpKind kind) const {
    std::vector<DisplayOp> found;
    for (const DisplayOp& op : canvas.List().ops) {
      if (op.kind == kind) found.push_back(op);
    }
    return found;
  }

  // The op that wrote `text`, if any.
  std::optional<DisplayOp> Text(std::u16string_view text) const {
    for (const DisplayOp& op : Ops(DisplayOpKind::Text)) {
      if (op.text == text) return op;
    }
    return std::nullopt;
  }

  plat::RecordingCanvas canvas;
};

TEST_F(GridLinesTest, ExtentsFoldEveryPlanAndFloorOfTheDocument) {
  AddWall(10, 20, 15, 20);
  AddColumn(5, 30, 2, 2);
  RoofFloorTriRecord triangle{};
  triangle.x1 = 12, triangle.y1 = 8, triangle.x2 = 14, triangle.y2 = 9, triangle.x3 = 13, triangle.y3 = 40;
  AppendRecord(gRoofFloorTris[1][1], gRoofFloorTriCount[1][1], triangle);
  FoundationRecord foundation{};
  foundation.x1 = 50, foundation.y1 = 60, foundation.x2 = 52, foundation.y2 = 60;
  AppendRecord(gFoundations[0][1], gFoundationCount[0][1], foundation);
  // Neither texts nor undo snapshots count.
  TextRecord text{};
  text.x1 = 0, text.y1 = 0, text.x2 = 199, text.y2 = 199;
  AppendRecord(gTexts[1][0], gTextCount[1][0], text);
  AddWall(1, 1, 190, 190, kUndoSlotBase, 0);

  CheckGridAndExtents();

  EXPECT_EQ(PlanExtents(0, 0), (std::vector<int>{10, 15, 20, 20, 10, 15, 20, 20}));
  EXPECT_EQ(PlanExtents(2, 2), (std::vector<int>{5, 5, 30, 30, 199, 0, 199, 0}));
  EXPECT_EQ(PlanExtents(1, 2), (std::vector<int>{199, 0, 199, 0, 199, 0, 199, 0}));
  EXPECT_EQ(std::vector<int>(gAllExtents, gAllExtents + kExtentEntries),
            (std::vector<int>{5, 52, 8, 60, 10, 15, 20, 20}));
}

TEST_F(GridLinesTest, IndicesAndCountsFromBadRecordsAreBounded) {
  AddColumn(500, -3);
  AddWall(3, 4, 3, 9, 0, 1);
  CheckGridAndExtents();
  EXPECT_EQ(gAllExtents[kExtentMaxX], 199);
  EXPECT_EQ(gAllExtents[kExtentMinY], 0);

  gWallCount[0][2] = -4;
  gColumnCount[2][2] = 10000000;  // only the table's 300 records are read
  CheckGridAndExtents();
  gAllExtents[kExtentMinX] = -20;  // the annotation bounds what it reads as well
  gAllExtents[kExtentMaxY] = 1000;
  DrawGridLines(canvas);
  EXPECT_FALSE(canvas.List().ops.empty());
}

TEST_F(GridLinesTest, ADrawingOnOneLineHasNoAnnotation) {
  AddWall(5, 3, 5, 9);
  gGridX[100] = gGridX[99];  // a short interval is not reported either
  gOriginLineX = 77, gOriginLineY = 88;  // what an earlier drawing left
  gGridLabelX[5][0] = u'?';
  Paint();
  EXPECT_TRUE(canvas.List().ops.empty());
  EXPECT_EQ(Label(gGridLabelX[5]), u"");
  EXPECT_EQ(gOriginLineX, 0) << "no area: the drawing names no origin line";
  EXPECT_EQ(gOriginLineY, 0);
  EXPECT_EQ(gGridWarningArmed, 1);
  ShowPendingNotices();  // fails the test if anything was raised
}

TEST_F(GridLinesTest, MainLinesAreNumberedFromTheOriginLines) {
  AddFrame();
  Paint();
  EXPECT_EQ(Label(gGridLabelX[1]), u"");
  EXPECT_EQ(Label(gGridLabelX[2]), u"X 0");
  EXPECT_EQ(Label(gGridLabelX[6]), u"X 4");
  EXPECT_EQ(Label(gGridLabelX[7]), u"");
  // Y lines count upwards on the screen: the largest index is the first.
  EXPECT_EQ(Label(gGridLabelY[8]), u"Y 0");
  EXPECT_EQ(Label(gGridLabelY[3]), u"Y 5");
  EXPECT_EQ(Label(gGridLabelY[2]), u"");
  EXPECT_EQ(gOriginLineX, 2);
  EXPECT_EQ(gOriginLineY, 8);
  EXPECT_TRUE(Text(u"X0"));

  gGridNaming = 3;
  Paint();
  EXPECT_EQ(Label(gGridLabelX[2]), u"X 1");
  EXPECT_EQ(Label(gGridLabelY[8]), u"Y 1");
  EXPECT_EQ(Coords(Text(u"X1").value()), (std::vector<int>{90, 485}));
  EXPECT_FALSE(Text(u"X0"));
  EXPECT_TRUE(Text(u"Y1"));
  EXPECT_EQ(gOriginLineX, 2);
  EXPECT_EQ(gOriginLineY, 8);
}

// Bit 0 of the naming starts the X numbers at 1, bit 1 the Y numbers, each on its own.
TEST_F(GridLinesTest, EachNamingBitStartsItsOwnDirection) {
  struct Case {
    int naming;
    const char16_t *firstX, *subX, *lastX, *circleX, *firstY, *lastY, *circleY;
  };
  const Case cases[] = {
      {0, u"X 0", u"X 1-1", u"X 3", u"X0", u"Y 0", u"Y 5", u"Y0"},
      {1, u"X 1", u"X 2-1", u"X 4", u"X1", u"Y 0", u"Y 5", u"Y0"},
      {2, u"X 0", u"X 1-1", u"X 3", u"X0", u"Y 1", u"Y 6", u"Y1"},
      {3, u"X 1", u"X 2-1", u"X 4", u"X1", u"Y 1", u"Y 6", u"Y1"},
  };
  AddFrame();
  gGridKindX[4] = GridLineAux;  // the sub-number follows the main line's number
  for (const Case& c : cases) {
    SCOPED_TRACE(c.naming);
    gGridNaming = c.naming;
    Paint();
    EXPECT_EQ(Label(gGridLabelX[2]), c.firstX);
    EXPECT_EQ(Label(gGridLabelX[4]), c.subX);
    EXPECT_EQ(Label(gGridLabelX[6]), c.lastX);
    EXPECT_EQ(Label(gGridLabelY[8]), c.firstY);
    EXPECT_EQ(Label(gGridLabelY[3]), c.lastY);
    EXPECT_EQ(Coords(Text(c.circleX).value()), (std::vector<int>{90, 485}));
    EXPECT_EQ(Coords(Text(c.circleY).value()), (std::vector<int>{-15, 379}));
    EXPECT_EQ(gOriginLineX, 2);
    EXPECT_EQ(gOriginLineY, 8);
  }
}

TEST_F(GridLinesTest, AuxiliaryLinesTakeSubNumbers) {
  AddFrame();
  const int kindsX[] = {GridLineAux, GridLineAuxNoTick, GridLineMain, GridLineAux, GridLineAux};
  std::copy(std::begin(kindsX), std::end(kindsX), gGridKindX + 2);
  for (int j = 3; j <= 8; ++j) gGridKindY[j] = GridLineAux;
  gOriginLineY = 123;  // what an earlier drawing left
  Paint();
  const char16_t* expected[] = {u"XX-1", u"XX-2", u"X 0", u"X 0-1", u"X 0-2"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Label(gGridLabelX[2 + i]), expected[i]) << "line " << 2 + i;
  EXPECT_EQ(Label(gGridLabelY[8]), u"YY-1");
  EXPECT_EQ(Label(gGridLabelY[3]), u"YY-6");
  EXPECT_EQ(gOriginLineX, 4);
  EXPECT_EQ(gOriginLineY, 0) << "no main Y line: the origin is line 0";
}

TEST_F(GridLinesTest, AnInsertedLineIsSubNumberedAndMeasured) {
  // A line inserted 0.455 m right of line 4, as the grid editor inserts one.
  for (int i = kLastGridLine; i > 5; --i) gGridX[i] = gGridX[i - 1];
  gGridX[5] = gGridX[4] + 0.455;
  gGridKindX[5] = GridLineAux;
  AddWall(2, 3, 7, 3);
  AddWall(2, 3, 2, 8);
  Paint();
  EXPECT_EQ(Label(gGridLabelX[4]), u"X 2");
  EXPECT_EQ(Label(gGridLabelX[5]), u"X 2-1");
  EXPECT_EQ(Label(gGridLabelX[6]), u"X 3");
  // 0.455 m is below 75 / 119 m: its text stands vertically beside the chain.
  const DisplayOp text = Text(u"0.455").value();
  EXPECT_EQ(text.font.log.escapement, 900);
  EXPECT_EQ(Coords(text), (std::vector<int>{198, 453}));  // 3.8675 m × 53 − 6, 8.58 m × 53 − 1
}

TEST_F(GridLinesTest, AnnotationStandsBelowAndLeftOfTheDrawing) {
  AddFrame();
  Paint();
  // X line 2 at 1.82 m (96.46 px); the lowest line, Y 8, at 7.28 m.
  const DisplayOp circleText = Text(u"X0").value();
  EXPECT_EQ(Coords(circleText), (std::vector<int>{90, 485}));
  EXPECT_EQ(circleText.font.log.height, 16);
  EXPECT_EQ(circleText.font.log.width, 6);
  EXPECT_EQ(circleText.font.log.faceName, u"ＭＳ ゴシック");
  EXPECT_EQ(circleText.brush.color(), 0xFFFFFFu);
  const std::vector<DisplayOp> ellipses = Ops(DisplayOpKind::Ellipse);
  ASSERT_GE(ellipses.size(), 2u);
  EXPECT_EQ(Coords(ellipses[0]), (std::vector<int>{81, 476, 111, 506}));  // the circle
  EXPECT_EQ(Coords(ellipses[1]), (std::vector<int>{94, 452, 99, 457}));   // the chain's dot
  EXPECT_EQ(ellipses[1].brush.color(), 0x000000u);
  const std::vector<DisplayOp> lines = Ops(DisplayOpKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Coords(lines[0]), (std::vector<int>{96, 438, 96, 476}));  // the leader
  EXPECT_EQ(lines[0].pen.color, 0x202020u);

  // Y 0 is line 8; its circle stands two metres left of X line 2, off the sheet's edge.
  EXPECT_EQ(Coords(Text(u"Y0").value()), (std::vector<int>{-15, 379}));

  int horizontal = 0;
  int vertical = 0;
  for (const DisplayOp& op : Ops(DisplayOpKind::Text)) {
    if (op.text != u"0.910") continue;
    if (op.font.log.escapement == 0 && ++horizontal == 1) {
      EXPECT_EQ(Coords(op), (std::vector<int>{105, 441}));
    }
    if (op.font.log.escapement == 900 && ++vertical == 1) {
      EXPECT_EQ(Coords(op), (std::vector<int>{14, 376}));
    }
  }
  EXPECT_EQ(horizontal, 4);  // the X chain, written along it
  EXPECT_EQ(vertical, 5);    // the Y chain, written along it
}

TEST_F(GridLinesTest, ALineWithoutTickIsLeftOutOfTheChain) {
  AddFrame();
  gGridKindX[4] = GridLineAuxNoTick;
  Paint();
  EXPECT_TRUE(Text(u"1.820"));
  EXPECT_EQ(Coords(Text(u"X2").value())[0], 235) << "line 5 takes the next number";
  for (const DisplayOp& op : Ops(DisplayOpKind::Line)) EXPECT_NE(op.points[0].x, 192) << "a leader on line 4";
  for (const DisplayOp& op : Ops(DisplayOpKind::Ellipse)) EXPECT_NE(op.points[0].x, 190) << "a dot on line 4";
}

TEST_F(GridLinesTest, SmallScalesDrawNoChain) {
  AddFrame();
  SetPlanScale(150);
  Paint();
  EXPECT_FALSE(Text(u"0.910"));
  EXPECT_EQ(Ops(DisplayOpKind::Ellipse).size(), 11u);  // the circles of 5 X and 6 Y lines
}

// The chain is drawn down to 1/100; an interval up to 75 / 119 m (0.6303) stands upright at 1/75,
// at 1/100 up to 0.8403 m.
TEST_F(GridLinesTest, TheChainsScaleAndUprightIntervalLimits) {
  struct Case {
    int scale;
    double interval;
    bool chain;
    int escapement;
  };
  const Case cases[] = {{75, 0.630, true, 900},  {75, 0.631, true, 0},   {100, 0.840, true, 900},
                        {100, 0.841, true, 0},   {150, 0.630, false, 0}, {200, 0.841, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.interval));
    SetUp();
    gGridX[5] = gGridX[4] + c.interval;
    AddFrame();
    SetPlanScale(c.scale);
    Paint();
    char text[16];
    std::snprintf(text, sizeof text, "%5.3f", c.interval);
    const std::optional<DisplayOp> op = Text(std::u16string(text, text + 5));
    ASSERT_EQ(op.has_value(), c.chain);
    if (c.chain) {
      EXPECT_EQ(op->font.log.escapement, c.escapement);
    }
  }
}

// An interval of exactly 0.1 m is short as the double arithmetic gives it: 3.1 − 0.1 ≤ 3.0.
TEST_F(GridLinesTest, AnIntervalOfOneTenthIsShort) {
  for (const double next : {3.1, 3.0999, 3.1001}) {
    SCOPED_TRACE(next);
    SetUp();
    AddFrame();
    gGridX[4] = 3.0;
    gGridX[5] = next;
    Paint();
    EXPECT_EQ(gGridWarningArmed, next > 3.1 ? 1 : 0);
    testsupport::ScriptedDialogs dialogs;
    if (next <= 3.1) dialogs.Message(plat::kIdOk, u"(  X 2 )-(  X 3 )の間隔が0.1未満です。");
    ShowPendingNotices();
  }
}

struct IntervalCase {
  const char* name;
  std::function<void()> spoil;
  std::u16string names;
};

TEST_F(GridLinesTest, AShortIntervalIsNoticedAfterThePaintAndOnce) {
  const IntervalCase cases[] = {
      {"X", [] { gGridX[5] = gGridX[4] + 0.05; }, u"(  X 2 )-(  X 3 )"},
      {"reversed Y after X, lower line first",
       [] {
         gGridX[5] = gGridX[4] + 0.05;
         gGridY[6] = gGridY[5] - 0.2;
       },
       u"(  Y 2 )-(  Y 3 )"},
      {"outside the drawing", [] { gGridX[150] = gGridX[149]; }, u"(      )-(      )"},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    AddFrame();
    c.spoil();
    Paint();  // a box opened here would fail the test
    EXPECT_EQ(gGridWarningArmed, 0);
    {
      testsupport::ScriptedDialogs dialogs;
      dialogs.Message(plat::kIdOk);
      ShowPendingNotices();
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      EXPECT_EQ(dialogs.Messages()[0].text,
                c.names + u"の間隔が0.1未満です。\n\n入力ミスの場合は削除して下さい。\n\n"
                          u"通り芯の設定まで、このメッセージは表示されません。");
      EXPECT_EQ(dialogs.Messages()[0].caption, u"通り芯データの確認");
      EXPECT_EQ(dialogs.Messages()[0].flags, plat::kMbIconInformation);
    }
    Paint();
    ShowPendingNotices();  // nothing more until the notice is armed again
  }
  gGridWarningArmed = 1;
  Paint();
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(plat::kIdOk, u"の間隔が0.1未満です。");
  ShowPendingNotices();
}

TEST(NoticesTest, WaitingNoticesShowOnceEachInOrder) {
  RaiseNotice(u"A", u"cap", plat::kMbIconInformation);
  RaiseNotice(u"B", u"cap", plat::kMbIconInformation);
  RaiseNotice(u"A", u"cap", plat::kMbIconInformation);
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(plat::kIdOk, u"A").Message(plat::kIdOk, u"B");
  ShowPendingNotices();
  ShowPendingNotices();
}

}  // namespace
