/*
 * Records what DrawColumns and DrawOtherFloorColumns put on a canvas and checks the operations by
 * position, colour and order. SetUp places one post at grid point (2, 2); a test then changes the
 * global records, results or settings and calls Draw, which runs the drawing function on a fresh
 * recording canvas. The order of the operations matters to the checks: circles come before the
 * outline, so a plain post has its circle at index 0 and its outline at index 1.
 */
#include <string>
#include <vector>

#include "element_fixture.h"
#include "elements/element_drawing.h"
#include "platform/core/display_list.h"

namespace {

using plat::DisplayOp;
using plat::DisplayOpKind;

// At 1/75 (53 pixels a metre, r = 5) the column at grid point (2, 2) stands at 96.46: its square
// runs from 91 to 101.
class ColumnDrawing : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    // The grid step follows from the figures: 2 × 0.91 m × 53 = 96.46. The pixel values expected
    // in the tests rest on this scale.
    gPixelsPerMetre = 53;
    gElementMode = ModeGrid;
    gColumnHardwareMethod = 0;
    AddColumn(2, 2);
    // The test runs no corner step itself, so the code goes straight into the table. Its negative
    // sign marks the corner column, and the drawing answers with the inner square that ALonePost
    // expects as its third operation.
    gGridNodeCodes[0][0][2][2] = -ColumnPost;  // a lone column is a corner column
  }
  void TearDown() override {
    // The tables are globals and outlive the test; a result left here would give the next test's
    // post a joint class or a breakage mark.
    gColumnResults[0][0][0] = ColumnResult{};
    gGridNodeCodes[0][0][2][2] = 0;
    ResetOutlineSettings();
    ElementTest::TearDown();
  }
  // Returns the operations by value, so they stay valid after the canvas is gone.
  static std::vector<DisplayOp> Draw(void (*draw)(plat::Canvas&) = DrawColumns) {
    plat::RecordingCanvas canvas;
    draw(canvas);
    return canvas.List().ops;
  }
  // The boxes are squares on the diagonal, so one pair of numbers checks both axes. On a wrong
  // point count ASSERT_EQ leaves only this helper: that keeps the indexing below inside the
  // vector, while the calling test goes on.
  static void ExpectBox(const DisplayOp& op, DisplayOpKind kind, int a, int b) {
    EXPECT_EQ(op.kind, kind);
    ASSERT_EQ(op.points.size(), 2u);
    EXPECT_EQ(op.points[0].x, a);
    EXPECT_EQ(op.points[0].y, a);
    EXPECT_EQ(op.points[1].x, b);
    EXPECT_EQ(op.points[1].y, b);
  }
  // Gives the first text drawn, or null when there is none. Where a joint label and a column
  // number are both drawn this is the label, as the number comes last. The pointer leads into the
  // caller's vector and dies with it.
  static const DisplayOp* TextOf(const std::vector<DisplayOp>& ops) {
    for (const DisplayOp& op : ops)
      if (op.kind == DisplayOpKind::Text) return &op;
    return nullptr;
  }
};

TEST_F(ColumnDrawing, ALonePost) {
  const std::vector<DisplayOp> ops = Draw();
  ASSERT_EQ(ops.size(), 3u);
  ExpectBox(ops[0], DisplayOpKind::Ellipse, 88, 105);
  EXPECT_EQ(ops[0].brush.color(), 0xB4B4F6u);
  ExpectBox(ops[1], DisplayOpKind::Rectangle, 91, 103);
  EXPECT_EQ(ops[1].pen.color, 0x000000u);
  EXPECT_EQ(ops[1].pen.width, 2);
  EXPECT_EQ(ops[1].brush.color(), 0xFFFFFFu);
  ExpectBox(ops[2], DisplayOpKind::Rectangle, 93, 101);  // the corner column's inner square
  EXPECT_EQ(ops[2].pen.width, 1);
}

// The eight operations are four circles, the outline, two lines of the cross and the dotted arc.
// The circles shrink from 80-113 through 83-109 to 85-108, so a later one leaves the rim of the
// earlier ones in view. The inner square is missing because the node code is positive.
TEST_F(ColumnDrawing, MarksOfBreakageDeteriorationCornerModeAndKind) {
  ColumnRecord& c = gColumns[0][0][0];
  gColumnResults[0][0][0].BreakageRisk = 1;
  c.deterioration = DeteriorationFull;
  c.cornerMode = CornerForced;
  c.hardware = HardwareNotice;
  c.kind = ColumnThrough23;
  // Makes 27: ColumnThrough23 is 3, HardwareNotice is 2 and counts fourfold, and 16 flags the
  // floor above, which brings the cross.
  gGridNodeCodes[0][0][2][2] = 3 + 4 * 2 + 16;  // under an upper floor, not a corner
  const std::vector<DisplayOp> ops = Draw();
  ASSERT_EQ(ops.size(), 8u);
  ExpectBox(ops[0], DisplayOpKind::Ellipse, 80, 113);
  EXPECT_EQ(ops[0].brush.color(), 0x969696u);
  ExpectBox(ops[1], DisplayOpKind::Ellipse, 83, 109);
  EXPECT_EQ(ops[1].brush.color(), 0x4040FFu);
  ExpectBox(ops[2], DisplayOpKind::Ellipse, 85, 108);
  EXPECT_EQ(ops[2].brush.color(), 0xFF80FFu);
  EXPECT_EQ(ops[3].brush.color(), 0xF6CF6Du) << "告示";
  ExpectBox(ops[4], DisplayOpKind::Rectangle, 91, 103);
  EXPECT_EQ(ops[5].kind, DisplayOpKind::Line);  // the cross of the floor above
  EXPECT_EQ(ops[6].kind, DisplayOpKind::Line);
  EXPECT_EQ(ops[7].kind, DisplayOpKind::Arc);
  EXPECT_EQ(ops[7].pen.style, plat::PenStyle::Dot);
  ASSERT_EQ(ops[7].points.size(), 4u);
  EXPECT_EQ(ops[7].points[0].x, 86);
  EXPECT_EQ(ops[7].points[1].x, 107);
  EXPECT_EQ(ops[7].points[2].x, 86);
  EXPECT_EQ(ops[7].points[3].x, 86);
}

TEST_F(ColumnDrawing, TheSectionColoursTheOutline) {
  gColumns[0][0][0].sectionY = 3;  // ≧135mm in Y
  const std::vector<DisplayOp> ops = Draw();
  EXPECT_EQ(ops[1].pen.color, 0x9C0A53u);
  EXPECT_EQ(ops[1].pen.width, 3);
}

// A value exactly on a threshold can give fill and label different classes. N = 0.650001 exceeds
// just the threshold 0.000001, so the fill is class 1, while the label counts the equal threshold
// too and shows class 2, (は). Pull-out 3.44 gives class 1 for both. Method 2 ignores even 40 and
// 9.
TEST_F(ColumnDrawing, JointClassFillAndLabel) {
  gElementMode = ModeColumns;
  struct Case {
    int method;
    double pullOut, nValue;
    plat::Color fill;
    const char16_t* label;
  } cases[] = {
      {1, 3.44, 0, 0xF6CF6D, u"(ろ)"},         {1, 30, 0, 0x969696, u"(×)"},
      {0, 0, 0.650001, 0xF6CF6D, u"(は)"},     {0, 0, 0, 0xFFFFFF, u"(い)"},
      {0, 0, 5.7, 0x969696, u"(×)"},           {2, 40, 9, 0xFFFFFF, nullptr},
  };
  for (const Case& c : cases) {
    gColumnHardwareMethod = c.method;
    gColumnResults[0][0][0].ToY = c.pullOut;
    gColumnResults[0][0][0].NX = c.nValue;
    const std::vector<DisplayOp> ops = Draw();
    EXPECT_EQ(ops[1].brush.color(), c.fill) << c.method << " " << c.pullOut << " " << c.nValue;
    const DisplayOp* label = TextOf(ops);
    if (!c.label) {
      // Without a joint label the first text may still be the column's number, which this mode
      // draws too.
      EXPECT_TRUE(label == nullptr || label->text == u"  1");
      continue;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.label);
    EXPECT_EQ(label->points[0].x, 105);
    EXPECT_EQ(label->font.log.height, 8);
  }
}

// 積雪時 where snow falls classes a column by the larger of its two snow values, fill and label
// alike; without snow falling the switch leaves the values without snow.
TEST_F(ColumnDrawing, TheSnowCaseClassesByTheSnowValues) {
  gElementMode = ModeColumns;
  // Of the snow values the larger counts: 9.0 exceeds five pull-out thresholds (0, 3.44, 5.29,
  // 7.41, 8.47) and gives (へ); 1.5 exceeds four N thresholds and gives (ほ). The smaller ones, 1
  // and 0.1, would both give (ろ).
  gColumnResults[0][0][0].ToX = 3.44, gColumnResults[0][0][0].NX = 0.650001;
  gColumnAxialResults[0][0][0].ToXSnow = 1, gColumnAxialResults[0][0][0].ToYSnow = 9.0;
  gColumnAxialResults[0][0][0].NXSnow = 0.1, gColumnAxialResults[0][0][0].NYSnow = 1.5;
  struct Case {
    double snowFactor;
    int snowCase, method;
    plat::Color fill;
    const char16_t* label;
  } cases[] = {
      {0.26, 0, 1, 0xF6CF6D, u"(ろ)"}, {0.26, 1, 1, 0x85D3FE, u"(へ)"}, {0, 1, 1, 0xF6CF6D, u"(ろ)"},
      {0.26, 0, 0, 0xF6CF6D, u"(は)"}, {0.26, 1, 0, 0x00F2FF, u"(ほ)"}, {0, 1, 0, 0xF6CF6D, u"(は)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.snowFactor << " " << c.snowCase << " " << c.method);
    gSnowFactor = c.snowFactor, gSnowCase = c.snowCase, gColumnHardwareMethod = c.method;
    const std::vector<DisplayOp> ops = Draw();
    EXPECT_EQ(ops[1].brush.color(), c.fill);
    const DisplayOp* label = TextOf(ops);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.label);
  }
  // The fixture's TearDown names gColumnResults but not gColumnAxialResults, so the snow values go
  // back here.
  gSnowFactor = 0, gSnowCase = 0;
  gColumnAxialResults[0][0][0] = ColumnAxialResult{};
}

// Every threshold of both methods, on it and on each side: the fill counts the thresholds the
// value exceeds; the label counts a pull-out force up to and including a threshold, an N value
// strictly below one.
TEST_F(ColumnDrawing, EveryJointClassThresholdOfBothMethods) {
  gElementMode = ModeColumns;
  const double pullOuts[10] = {0, 3.44, 5.29, 7.41, 8.47, 9.53, 14.82, 19.58, 24.87, 29.64};
  const double nValues[10] = {0.000001, 0.650001, 1.000001, 1.400001, 1.600001,
                              1.800001, 2.800001, 3.700001, 4.700001, 5.600001};
  const plat::Color fills[11] = {0xFFFFFF, 0xF6CF6D, 0x9CCA82, 0x99FFCE, 0x00F2FF, 0x85D3FE,
                                 0x568EF6, 0xC19AF4, 0x8C00EC, 0x241CED, 0x969696};
  const char16_t* labels[11] = {u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)",
                                u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(×)"};
  struct Case {
    int method;
    double value;
    int fill, label;
  };
  std::vector<Case> cases;
  // Around pull-out 3.44 (k = 1), 3.439 and 3.44 give class 1 for fill and label, 3.441 gives
  // class 2. Around N 0.650001, both are 1 just below; on it the fill stays 1 and the label is
  // already 2; just above, both are 2.
  for (int k = 0; k < 10; ++k) {
    cases.push_back({1, pullOuts[k] - 0.001, k == 0 ? 0 : k, k});
    cases.push_back({1, pullOuts[k], k, k});
    cases.push_back({1, pullOuts[k] + 0.001, k + 1, k + 1});
    cases.push_back({0, nValues[k] - 0.0000005, k, k});
    cases.push_back({0, nValues[k], k, k + 1});
    cases.push_back({0, nValues[k] + 0.0000005, k + 1, k + 1});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.value));
    gColumnHardwareMethod = c.method;
    // Pull-out goes in by X and N by Y, the reverse of JointClassFillAndLabel, so the two tests
    // together cover both directions.
    gColumnResults[0][0][0].ToX = c.method == 1 ? c.value : 0;
    gColumnResults[0][0][0].NY = c.method == 0 ? c.value : 0;
    const std::vector<DisplayOp> ops = Draw();
    EXPECT_EQ(ops[1].brush.color(), fills[c.fill]);
    const DisplayOp* label = TextOf(ops);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, labels[c.label]);
  }
}

TEST_F(ColumnDrawing, NumbersInTheColumnModeLabelsInTheWallModeBySwitch) {
  gElementMode = ModeColumns;
  gColumnOrder[0][0][0] = 0;
  std::vector<DisplayOp> ops = Draw();
  ASSERT_EQ(ops.back().kind, DisplayOpKind::Text);
  EXPECT_EQ(ops.back().text, u"  1");
  EXPECT_EQ(ops.back().points[0].x, 74);
  EXPECT_EQ(ops.back().points[0].y, 78);
  gElementMode = ModeWalls;
  gShowColumnNValue = 0;
  // Switched off, the wall mode writes no text; switched on, it writes the joint label, here (い)
  // because the N value is 0.
  EXPECT_EQ(TextOf(Draw()), nullptr);
  gShowColumnNValue = 1;
  ops = Draw();
  ASSERT_NE(TextOf(ops), nullptr);
  EXPECT_EQ(TextOf(ops)->text, u"(い)");
}

TEST_F(ColumnDrawing, OtherStoreysColumnsAreCrossed) {
  AddColumn(4, 4, 2);  // a storey above the number of storeys
  std::vector<DisplayOp> ops = Draw(DrawOtherFloorColumns);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].pen.color, 0xE0E0E0u);
  EXPECT_EQ(ops[0].pen.width, 2);
  gElementMode = ModeFoundations;
  ops = Draw(DrawOtherFloorColumns);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].pen.color, 0x000000u);
  // This is the place of SetUp's post at (2, 2), not of (4, 4): in the foundations mode the lowest
  // storey's post is crossed and the column on storey index 2 is not.
  EXPECT_EQ(ops[0].points[0].x, 91);
  EXPECT_EQ(ops[0].points[1].x, 101);
}

}  // namespace
