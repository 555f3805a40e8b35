/*
 * Exercises the entry, tool windows and drawing of foundations, gables and floor specification
 * areas. Edits take grid indices, read the class or settings last chosen in the tool window, and
 * either append a record to the table of the current plan and storey or remove the one with the
 * same corners; the tests then read those global tables and the number of undo snapshots. Message
 * boxes have to be scripted before the call that raises them. Drawing tests fill the tables
 * directly, draw into a recording canvas and compare pixel extents, colours and labels. The three
 * suites are aliases of one fixture.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "area_fixture.h"
#include "display_ops.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "model/catalogue_tables.h"
#include "model/palette.h"
#include "platform/core/display_list.h"
#include "platform/core/format.h"

namespace {

using testsupport::ToUtf8;

using elementtest::OpsOf;

// The extent of a polygon's corners.
struct Box {
  int left, top, right, bottom;
  bool operator==(const Box&) const = default;
};
// Starts from the first corner and widens over the rest, so the polygon must have at least one
// point. Comparing extents instead of corner lists leaves the corner order out of the check.
Box BoxOf(const plat::DisplayOp& op) {
  Box b{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
  for (plat::Point p : op.points) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

using Foundations = AreaElementTest;

// Two foundations are entered, then the first is entered again with its ends swapped, which
// removes it. The radio stands at class Ⅲ by then while the removed record is Ⅱ, so the class
// plays no part in the match.
TEST_F(Foundations, TheSameSegmentRemovesOnlyTheFirstStoreyTakesThem) {
  gElementMode = ModeFoundations;
  // A segment without length returns 0 and stores nothing, but still repaints once.
  EXPECT_EQ(EditFoundationSegment(2, 2, 2, 2), 0);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(EditFoundationSegment(1, 1, 4, 1), 1);
  DkisoDlg->Rkiso3.SetChecked(true);
  EXPECT_EQ(EditFoundationSegment(4, 1, 7, 5), 1);  // slanted is fine
  ASSERT_EQ(gFoundationCount[0][0], 2);
  EXPECT_EQ(gFoundations[0][0][0].type, FoundationII);
  EXPECT_EQ(gFoundations[0][0][1].type, FoundationIII);
  EXPECT_EQ(EditFoundationSegment(4, 1, 1, 1), 1);
  ASSERT_EQ(gFoundationCount[0][0], 1);
  // The remaining record has moved up to index 0: its x2 of 7 identifies it as the slanted one.
  EXPECT_EQ(gFoundations[0][0][0].x2, 7);
  // Two additions and one removal make three snapshots; the segment without length took none.
  EXPECT_EQ(Snapshots(), 3);
  Undo();
  EXPECT_EQ(gFoundationCount[0][0], 2);

  // Storeys count from 0, so this is the second one, where the edit must stop with its message and
  // leave the table empty.
  gCurrentFloor = 1;
  dialogs.Message(plat::kIdOk, u"基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。");
  EXPECT_EQ(EditFoundationSegment(1, 1, 4, 1), 0);
  EXPECT_EQ(dialogs.Messages().back().caption, u"基礎入力エラー");
  EXPECT_EQ(dialogs.Messages().back().flags, 16);
  EXPECT_EQ(gFoundationCount[0][1], 0);
}

TEST_F(Foundations, AFullStoreyStillLetsOneBeRemoved) {
  // The count alone makes the storey full. The one record that matters sits at index 5, so the
  // removal has to search past the start of the table.
  gFoundationCount[0][0] = kMaxFoundations;
  gFoundations[0][0][5] = {0, 1, 1, 4, 1, FoundationI};
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditFoundationSegment(10, 10, 12, 10), 0);
  EXPECT_EQ(Snapshots(), 0);
  // Still at the limit, the same ends reversed are accepted: a match is removed without running
  // into the limit that refused the new segment above.
  EXPECT_EQ(EditFoundationSegment(4, 1, 1, 1), 1);
  EXPECT_EQ(gFoundationCount[0][0], kMaxFoundations - 1);
}

// Every class: the window shows it by its radio (any other value by 基礎Ⅲ), and each radio, clicked
// while another one is checked, sets its class.
TEST_F(Foundations, ToolWindowShowsAndSetsTheClass) {
  plat::RadioButton* radios[] = {&DkisoDlg->Rkiso1, &DkisoDlg->Rkiso2, &DkisoDlg->Rkiso3};
  const std::pair<int, int> shownBy[] = {{FoundationI, 0}, {FoundationII, 1}, {FoundationIII, 2},
                                         {7, 2}};
  for (const auto& [type, shown] : shownBy) {
    SCOPED_TRACE(type);
    gNewFoundationType = type;
    DkisoDlg->Show(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(radios[i]->Checked(), i == shown) << i;
    DkisoDlg->Hide();
  }
  for (int i = 0; i < 3; ++i) {
    // Starts from a different class so that the click really changes the radio: for i = 2 the
    // window opens on class 0. The check below relies on the classes having the values 0 to 2 in
    // radio order.
    gNewFoundationType = (i + 1) % 3;
    DkisoDlg->Show(false);
    radios[i]->SetChecked(true);
    EXPECT_EQ(gNewFoundationType, i);
    DkisoDlg->Hide();
  }
}

// One foundation of each class and one of a class no window gives, in table order Ⅰ, Ⅱ, Ⅲ: drawn
// Ⅲ, Ⅱ, Ⅰ, each in its grey and with its label; the other class not at all.
TEST_F(Foundations, EveryClassInItsPassColourAndLabel) {
  gFoundations[0][0][0] = {0, 1, 1, 4, 1, FoundationI};
  gFoundations[0][0][1] = {0, 1, 3, 4, 3, FoundationII};
  gFoundations[0][0][2] = {0, 1, 5, 4, 5, FoundationIII};
  // Class 3 lies outside the three known ones; it counts as a record, yet must add neither a
  // polygon nor a label to the three expected.
  gFoundations[0][0][3] = {0, 1, 7, 4, 7, 3};
  gFoundationCount[0][0] = 4;
  gElementMode = ModeFoundations;
  plat::RecordingCanvas canvas;
  DrawFoundations(canvas);
  const auto polygons = OpsOf(canvas.List(), plat::DisplayOpKind::Polygon);
  const auto texts = OpsOf(canvas.List(), plat::DisplayOpKind::Text);
  ASSERT_EQ(polygons.size(), 3u);
  ASSERT_EQ(texts.size(), 3u);
  const plat::Color colours[] = {0xE0E0E0, 0xC0C0C0, 0xA0A0A0};
  const char* labels[] = {"基礎Ⅲ", "基礎Ⅱ", "基礎Ⅰ"};
  // The arrays follow the drawing order, not the table order, so index 0 is the foundation stored
  // third.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(polygons[i]->brush.color(), colours[i]) << i;
    EXPECT_EQ(polygons[i]->pen.color, colours[i]) << i;
    EXPECT_EQ(ToUtf8(texts[i]->text), labels[i]) << i;
  }
}

TEST_F(Foundations, BandsReachTwiceAFifthOfAModuleAroundTheSegment) {
  gGridX[1] = 1.887;  // 100 pixels at 1/75 (53 pixels per metre)
  gGridY[2] = 1.887;
  gFoundations[0][0][0] = {0, 0, 0, 1, 0, FoundationI};
  gFoundations[0][0][1] = {0, 0, 0, 0, 2, FoundationIII};  // vertical, below the first
  gFoundationCount[0][0] = 2;
  // Outside the foundation mode the bands are still drawn but the labels are not, which the empty
  // text list below confirms.
  gElementMode = ModeWalls;
  plat::RecordingCanvas canvas;
  DrawFoundations(canvas);
  const auto polygons = OpsOf(canvas.List(), plat::DisplayOpKind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  // 基礎Ⅲ first so that 基礎Ⅰ lies on top.
  EXPECT_EQ(polygons[0]->brush.color(), 0xE0E0E0u);
  EXPECT_EQ(polygons[1]->brush.color(), 0xA0A0A0u);
  EXPECT_EQ(polygons[1]->pen.color, 0xA0A0A0u);
  // The unit is 53 / 9 = 5.89 pixels and the band reaches two of them, 11.78, past the segment.
  // With one pixel added before truncation towards zero, −10.78 gives −10, 12.78 gives 12 and
  // 112.79 gives 112.
  EXPECT_EQ(BoxOf(*polygons[1]), (Box{-10, -10, 112, 12}));
  EXPECT_EQ(BoxOf(*polygons[0]), (Box{-10, -10, 12, 112}));
  EXPECT_TRUE(OpsOf(canvas.List(), plat::DisplayOpKind::Text).empty());

  gElementMode = ModeFoundations;
  plat::RecordingCanvas labelled;
  DrawFoundations(labelled);
  const auto texts = OpsOf(labelled.List(), plat::DisplayOpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(ToUtf8(texts[0]->text), "基礎Ⅲ");
  // Escapements are in tenths of a degree, so this label runs upwards at 89.9°, unlike the gable
  // labels, which use a full 900.
  EXPECT_EQ(texts[0]->font.log.escapement, 899);
  EXPECT_GT(texts[0]->points[0].x, 0);  // right of the vertical segment
  EXPECT_EQ(ToUtf8(texts[1]->text), "基礎Ⅰ");
  EXPECT_EQ(texts[1]->font.log.escapement, 0);
  EXPECT_EQ(texts[1]->font.log.height, 12);
  EXPECT_EQ(texts[1]->font.log.width, 6);
  EXPECT_EQ(texts[1]->points[0].y, 14);  // 2.5 F below the line: trunc(0 + 2.5 × 5.89)
  EXPECT_EQ(texts[1]->brush.style(), plat::BrushStyle::Clear);
}

using Gables = AreaElementTest;

TEST_F(Gables, TakeTheToolWindowsSettingsAndTheSameEndsRemoveThem) {
  DyagiriDlg->Show(false);
  EXPECT_EQ(ToUtf8(DyagiriDlg->Comosa.Text()), "     0");
  EXPECT_EQ(ToUtf8(DyagiriDlg->Ckoubai.Text()), "  0.00");
  EXPECT_TRUE(DyagiriDlg->Romosa1.Checked());
  EXPECT_EQ(EditGable(1, 1, 5, 1), 1);
  EXPECT_EQ(gGables[0][0][0].shape, GableMonopitch);
  EXPECT_EQ(gGables[0][0][0].weightClass, GableLight);
  // Changing the controls affects the next gable, not the stored one: the first keeps the
  // monopitch shape and light class it was entered with.
  DyagiriDlg->Rpara.SetChecked(true);
  DyagiriDlg->Romosa0.SetChecked(true);
  DyagiriDlg->Comosa.SetText(u" 950");
  DyagiriDlg->Ckoubai.SetText(u"0.35");
  DyagiriDlg->Ctakasa.SetText(u"roof");
  dialogs.Message(plat::kIdOk, u"「高さ」の「roof」は数値ではありません。\n"
                               u"0 から 999.99 までの、小数点以下 2 桁までの数値を入力して下さい。");
  EXPECT_EQ(EditGable(1, 3, 5, 3), 0) << "a height the window refuses makes no gable";
  EXPECT_EQ(gGableCount[0][0], 1);
  // A trailing unit is accepted: "1.5m" is stored as 1.5, whereas "roof", with no number in it,
  // blocked the edit above.
  DyagiriDlg->Ctakasa.SetText(u"1.5m");
  EXPECT_EQ(EditGable(1, 3, 5, 3), 1);
  const GableRecord& g = gGables[0][0][1];
  EXPECT_EQ(g.shape, GableParapet);
  EXPECT_EQ(g.weightClass, GableIndividual);
  EXPECT_EQ(g.unitWeight, 950.0);
  EXPECT_EQ(g.slope, 0.35);
  EXPECT_EQ(g.height, 1.5);
  // The first gable's ends reversed remove it although the window now shows a parapet with other
  // values, so shape, weight, slope and height are not compared.
  EXPECT_EQ(EditGable(5, 1, 1, 1), 1);
  EXPECT_EQ(gGableCount[0][0], 1);
  EXPECT_EQ(EditGable(3, 3, 3, 3), 0);
  // Counts the two gables added and the one removed. The refused height and the gable without
  // length left no snapshot.
  EXPECT_EQ(Snapshots(), 3);
  gGableCount[0][0] = kMaxGables;
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditGable(10, 10, 12, 10), 0);
  EXPECT_EQ(Snapshots(), 3);
}

// The tool window shows the weight as "%6.0f" (0 .. 999999), the slope and the height as "%6.2f"
// (-99.99 .. 999.99, a height never below zero, as the weight): a number on either limit is taken; one
// past it is kept as typed and refused when the user leaves the field, with the field and its
// range named.
TEST_F(Gables, TheToolWindowRefusesANumberItsFieldCannotShowWholeOrKeep) {
  // One row per number field: its control, the name its message uses, the global it writes, both
  // limits, a text just past each of them, and the wording of what the field takes.
  struct Case {
    plat::ComboBox* combo;
    std::u16string field;
    double* stored;
    std::u16string lo, hi, belowLo, aboveHi;
    std::u16string takes;
  };
  const Case cases[] = {
      {&DyagiriDlg->Comosa, u"矢切壁の重さ", &gNewGableUnitWeight, u"0", u"999999", u"-1",
       u"1000000", u"、小数点以下 2 桁までの数値"},
      {&DyagiriDlg->Ckoubai, u"勾配", &gNewGableSlope, u"-99.99", u"999.99", u"-100", u"1000",
       u"、小数点以下 2 桁までの数値"},
      {&DyagiriDlg->Ctakasa, u"高さ", &gNewGableHeight, u"0", u"999.99", u"-0.01", u"1000",
       u"、小数点以下 2 桁までの数値"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.field));
    c.combo->SetText(c.lo);
    // The value is stored as soon as the text changes, before the field is left. The comparison is
    // exact, so it must be the same double that parsing the text gives.
    EXPECT_EQ(*c.stored, std::stod(ToUtf8(c.lo)));
    c.combo->SetText(c.hi);
    EXPECT_EQ(*c.stored, std::stod(ToUtf8(c.hi)));
    for (const std::u16string& refused : {c.belowLo, c.aboveHi}) {
      c.combo->SetText(refused);
      // The upper limit was the last accepted text, so it must survive both refused ones.
      EXPECT_EQ(*c.stored, std::stod(ToUtf8(c.hi)));
      EXPECT_EQ(c.combo->Text(), refused) << "kept for correction";
      dialogs.Message(plat::kIdOk, u"「" + c.field + u"」の「" + refused +
                                       u"」は入力できる範囲を超えています。\n" + c.lo + u" から " +
                                       c.hi + u" までの" + c.takes + u"を入力して下さい。");
      c.combo->Leave();
    }
    // Replaces the refused text with a valid one before the next field is tried.
    c.combo->SetText(c.hi);
  }
  // Each takes the hundredths the file keeps, the weight too, and refuses a finer fraction.
  DyagiriDlg->Comosa.SetText(u"124.45");
  EXPECT_EQ(gNewGableUnitWeight, 124.45);
  DyagiriDlg->Comosa.SetText(u"124.456");
  EXPECT_EQ(gNewGableUnitWeight, 124.45);
  dialogs.Message(plat::kIdOk, u"「矢切壁の重さ」の「124.456」は小数点以下の桁数が多すぎます。");
  DyagiriDlg->Comosa.Leave();
}

TEST_F(Gables, AreDrawnAsABandOfAModuleNinthAndLabelledInTheirMode) {
  gGridX[1] = 1.887;
  gGridY[2] = 1.887;
  gGables[0][0][0] = {0, 1, 0, 0, 0, GableLight, GableDualPitch, 0, 0, 0};  // right to left
  gGables[0][0][1] = {0, 0, 0, 0, 2, GableLight, GableMonopitch, 0, 0, 0};
  gGableCount[0][0] = 2;
  gElementMode = ModeGables;
  plat::RecordingCanvas canvas;
  DrawGables(canvas);
  const auto polygons = OpsOf(canvas.List(), plat::DisplayOpKind::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0]->brush.color(), 0xA0A0C0u);  // 両流れ
  // One unit of 5.89 pixels on either side: −5.89 + 1 truncates to −4, 5.89 + 1 to 6 and 100.01 +
  // 5.89 + 1 to 106.
  EXPECT_EQ(BoxOf(*polygons[0]), (Box{-4, -4, 106, 6}));
  EXPECT_EQ(BoxOf(*polygons[1]), (Box{-4, -4, 6, 106}));
  const auto texts = OpsOf(canvas.List(), plat::DisplayOpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(ToUtf8(texts[0]->text), "両流れ");
  EXPECT_EQ(texts[0]->font.log.escapement, 0);
  EXPECT_EQ(texts[0]->points[0].y, 14);  // below the line
  EXPECT_EQ(ToUtf8(texts[1]->text), "片流れ");
  EXPECT_EQ(texts[1]->font.log.escapement, 900);
  EXPECT_EQ(texts[1]->points[0].x, 14);  // right of the line

  // Entered the other way round, a gable draws the same band and label.
  gGables[0][0][0] = {0, 0, 0, 1, 0, GableLight, GableDualPitch, 0, 0, 0};
  plat::RecordingCanvas forward;
  DrawGables(forward);
  EXPECT_EQ(OpsOf(forward.List(), plat::DisplayOpKind::Polygon)[0]->points.size(), 4u);
  EXPECT_EQ(BoxOf(*OpsOf(forward.List(), plat::DisplayOpKind::Polygon)[0]), BoxOf(*polygons[0]));
  EXPECT_EQ(OpsOf(forward.List(), plat::DisplayOpKind::Text)[0]->points[0].x,
            texts[0]->points[0].x);

  gElementMode = ModeWalls;
  plat::RecordingCanvas other;
  DrawGables(other);
  EXPECT_TRUE(OpsOf(other.List(), plat::DisplayOpKind::Text).empty());
}

using FloorSpecs = AreaElementTest;

TEST_F(FloorSpecs, CornersAddOrDeleteWhateverTheToolWindowShows) {
  DyukashiyouDlg->Show(false);
  DyukashiyouDlg->Chiuchi.Choose(2);
  EXPECT_EQ(EditFloorSpecRect(1, 1, 4, 3), 1);
  // Item 12 of Cshiyou, the one preselected on opening, plus 64 for item 2 of Chiuchi makes 76.
  // With item 3 the triangles below get 3 + 64 = 67.
  EXPECT_EQ(gFloorSpecRects[0][0][0].code, 76);
  DyukashiyouDlg->Cshiyou.Choose(3);
  // (4, 1)-(1, 3) is the other diagonal of (1, 1)-(4, 3). The corners decide the match, so the
  // area is deleted and the newly chosen code is not applied to it.
  EXPECT_EQ(EditFloorSpecRect(4, 1, 1, 3), 1);  // the same area, another diaphragm
  EXPECT_EQ(gFloorSpecRectCount[0][0], 0);
  EXPECT_EQ(EditFloorSpecRect(1, 1, 1, 3), 0);
  EXPECT_EQ(EditFloorSpecTriangle(0, 0, 1, 1, 2, 0), 1);
  // Spans the same box as the first triangle but has other corners, so it is added. The next call
  // gives the first triangle's corners in reverse and removes that one, leaving this one with y1 =
  // 1.
  EXPECT_EQ(EditFloorSpecTriangle(0, 1, 1, 0, 2, 0), 1);  // another triangle
  EXPECT_EQ(EditFloorSpecTriangle(2, 0, 1, 1, 0, 0), 1);
  ASSERT_EQ(gFloorSpecTriCount[0][0], 1);
  EXPECT_EQ(gFloorSpecTris[0][0][0].y1, 1);
  EXPECT_EQ(gFloorSpecTris[0][0][0].code, 3 + 64);
  // Three additions and two deletions; the rectangle without width took no snapshot.
  EXPECT_EQ(Snapshots(), 5);
  // The top storey takes them too; overlaps are nobody's concern.
  gTopFloor[0] = 0;
  EXPECT_EQ(EditFloorSpecRect(0, 0, 5, 5), 1);
  EXPECT_EQ(EditFloorSpecRect(1, 1, 5, 5), 1);
}

TEST_F(FloorSpecs, TheToolWindowListsTheCatalogueNames) {
  // The catalogue is global and outlives the test, so the whole name is saved and put back at the
  // end. The checks between are EXPECT, not ASSERT, so that a failure cannot skip the restoring
  // copy.
  char16_t saved[kSpecNameLength];
  std::copy(std::begin(gFloorSpecNames[17]), std::end(gFloorSpecNames[17]), saved);
  plat::CopyTerminated(gFloorSpecNames[17], kSpecNameLength, u"杉板張り");
  DyukashiyouDlg->Show(false);
  EXPECT_EQ(DyukashiyouDlg->Cshiyou.Items().size(), 22u);
  EXPECT_EQ(DyukashiyouDlg->Chiuchi.Items().size(), 15u);
  EXPECT_EQ(ToUtf8(DyukashiyouDlg->Cshiyou.Items()[17]), "17)杉板張り");
  EXPECT_EQ(DyukashiyouDlg->Cshiyou.ItemIndex(), 12);
  EXPECT_EQ(DyukashiyouDlg->Chiuchi.ItemIndex(), 0);
  EXPECT_EQ(ToUtf8(DyukashiyouDlg->Chiuchi.Items()[0]).substr(0, 3), " 0)");
  std::copy(std::begin(saved), std::end(saved), gFloorSpecNames[17]);
}

}  // namespace
