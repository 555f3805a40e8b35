/*
 * Enters, removes and draws free lines through EditFreeLine, the offset dialog and the tool
 * window. The style, colour and four offsets of the next line wait in globals, which the forms
 * write and EditFreeLine puts into the new record. The offsets run first X, first Y, second X,
 * second Y. Dialogs and messages are scripted before the call that raises them, so a test reads as
 * answers first, action second.
 */
#include <string>

#include "element_forms_fixture.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "platform/core/display_list.h"
#include "platform/core/number.h"

namespace {

class FreeLinesTest : public ElementFormsTest {
 protected:
  static int Count() { return gFreeLineCount[gCurrentPlan][gCurrentFloor]; }
  static const FreeLineRecord& Line(int i) { return gFreeLines[gCurrentPlan][gCurrentFloor][i]; }
  // The offset dialog: the four values it shows, then what the script types, then OK or Cancel.
  void ExpectOffsets(std::array<std::u16string, 4> shown, std::u16string_view combo,
                     std::u16string typed, bool ok = true) {
    // The captures are by value because the script runs when a later EditFreeLine opens the
    // dialog, after this function has returned. combo is a view, so its characters must still
    // exist by then; the callers pass literals.
    dialogs.Modal("DsenoffDlg", [=](plat::Form& f) {
      auto& dlg = static_cast<TDsenoffDlg&>(f);
      for (int which = 0; which < 4; ++which)
        EXPECT_EQ(testsupport::ToUtf8(dlg.OffsetCombo(which).Text()), testsupport::ToUtf8(shown[which]));
      // An empty name types nothing. The name is narrowed character by character for Find, which
      // is enough for ASCII names.
      if (!combo.empty()) static_cast<plat::ComboBox*>(dlg.Find(std::string(combo.begin(), combo.end())))->SetText(typed);
      (ok ? dlg.OKBtn : dlg.CancelBtn).Click();
    });
  }
};

const std::array<std::u16string, 4> kZeros = {u"  0.000", u"  0.000", u"  0.000", u"  0.000"};

TEST_F(FreeLinesTest, ALineTakesTheToolWindowsStyleAndColourAndItsClickOrder) {
  gNewLineStyle = LineChain;
  gNewLineColor = 0x0000FF;
  EXPECT_EQ(EditFreeLine(5, 2, 1, 3), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ((std::array{Line(0).x1, Line(0).y1, Line(0).x2, Line(0).y2}), (std::array{5, 2, 1, 3}));
  EXPECT_EQ(Line(0).style, LineChain);
  EXPECT_EQ(Line(0).color, 0x0000FF);
  // The same point twice adds nothing.
  EXPECT_EQ(EditFreeLine(4, 4, 4, 4), 0);
  EXPECT_EQ(Count(), 1);
}

// Lines are matched by their grid ends alone: the first line carries the offset 0.5 and is still
// found. Removing it moves the second line to index 0, and Undo puts the first back there with its
// offset.
TEST_F(FreeLinesTest, TheEndsInReverseOrderRemoveALineWhateverItsOffsets) {
  gNewLineOffsets[0] = 0.5;
  EditFreeLine(1, 1, 4, 3);
  EditFreeLine(2, 2, 6, 2);
  EXPECT_EQ(EditFreeLine(4, 3, 1, 1), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Line(0).x1, 2);
  Undo();
  EXPECT_EQ(Count(), 2);
  EXPECT_DOUBLE_EQ(Line(0).offsetX1, 0.5);
}

TEST_F(FreeLinesTest, TheOffsetDialogShowsYUpwardsAndTheLineKeepsItDownwards) {
  gFreeLineOffsetOn = 1;
  ExpectOffsets(kZeros, u"Coy1", u"0.303");
  EditFreeLine(2, 4, 6, 4);
  ASSERT_EQ(Count(), 1);
  EXPECT_DOUBLE_EQ(Line(0).offsetY1, -0.303);
  EXPECT_DOUBLE_EQ(Line(0).offsetX1, 0.0);

  // The first end is drawn 0.303 m higher than its grid point.
  plat::RecordingCanvas canvas;
  DrawFreeLines(canvas);
  // SetUp leaves ModeNone, so no guide is drawn and the line is the sole operation.
  ASSERT_EQ(canvas.List().ops.size(), 1u);
  const plat::Point p1 = GridToPixel(2, 4), p2 = GridToPixel(6, 4);
  // The fraction of a pixel is cut, not rounded: 0.303 * 53 is 16.059, so a p1.y of 100 would give
  // 83.941 and be drawn at 83.
  EXPECT_EQ(canvas.List().ops[0].points[0].y, plat::TruncToInt(p1.y - 0.303 * 53));
  EXPECT_EQ(canvas.List().ops[0].points[1].y, p2.y);

  // The offsets went with that line: the next one starts from 0.000.
  ExpectOffsets(kZeros, u"", u"");
  EditFreeLine(1, 1, 2, 2);
  EXPECT_EQ(Count(), 2);
}

TEST_F(FreeLinesTest, ADialogShownAgainShowsTheValuesTyped) {
  // Index 1 is the first end's Y, so -0.303 must show as 0.303, while the X at index 2 keeps its
  // sign.
  gNewLineOffsets[1] = -0.303;
  gNewLineOffsets[2] = 0.156;
  DsenoffDlg->FormShow();
  EXPECT_EQ(DsenoffDlg->Coy1.Text(), u"  0.303");
  EXPECT_EQ(DsenoffDlg->Cox2.Text(), u"  0.156");
  // The global follows the text as it changes. A unit after the number is ignored, and a text
  // without a number leaves the last good value in place.
  DsenoffDlg->Cox1.SetText(u"0.5m");
  EXPECT_EQ(gNewLineOffsets[0], 0.5);
  DsenoffDlg->Cox1.SetText(u"abc");
  EXPECT_EQ(gNewLineOffsets[0], 0.5);
  EXPECT_EQ(DsenoffDlg->Cox1.Text(), u"abc");
  // OK uses the offsets: a refused one keeps the dialog open until it is corrected.
  dialogs.Modal("DsenoffDlg", [](plat::Form& f) {
    auto& d = static_cast<TDsenoffDlg&>(f);
    d.Cox1.SetText(u"abc");
    d.OKBtn.Click();
    EXPECT_EQ(d.ModalResult(), plat::kMrNone);
    d.Cox1.SetText(u"0.25");
    d.OKBtn.Click();
  });
  // Queued after the script but before ShowModal runs it, so the answer is waiting when the first
  // OK is refused.
  dialogs.Message(plat::kIdOk, u"「１点目オフセット Ｘ座標」の「abc」は数値ではありません。\n"
                               u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値を入力して下さい。");
  EXPECT_EQ(DsenoffDlg->ShowModal(), plat::kMrOk);
  EXPECT_EQ(gNewLineOffsets[0], 0.25);
}

// An offset shows as "%7.3f" (-99.999 .. 999.999): a number on either limit is taken, one past it
// kept as typed and refused with the field named when the user leaves the field (the second
// end's Y is stored negated).
TEST_F(FreeLinesTest, AnOffsetItsFieldCannotShowWholeIsRefused) {
  plat::ComboBox& y2 = DsenoffDlg->Coy2;
  // The limits differ because the minus sign takes one of the seven characters.
  for (std::u16string_view taken : {u"-99.999", u"999.999"}) {
    y2.SetText(taken);
    EXPECT_EQ(gNewLineOffsets[3], -std::stod(testsupport::ToUtf8(std::u16string(taken))));
  }
  for (std::u16string_view refused : {u"1000", u"-100"}) {
    y2.SetText(refused);
    // Both refused texts leave the last value taken, 999.999 with its sign turned.
    EXPECT_EQ(gNewLineOffsets[3], -999.999);
    EXPECT_EQ(y2.Text(), refused);
    dialogs.Message(plat::kIdOk, u"「２点目オフセット Ｙ座標」の「" + std::u16string(refused) +
                                     u"」は入力できる範囲を超えています。\n"
                                     u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値を入力して下さい。");
    y2.Leave();
  }
}

TEST_F(FreeLinesTest, OffsetsBeyondAMetreAskFirst) {
  struct Case {
    double offset;
    int answer;  // 0: no question
    int added;
  };
  // Exactly one metre either way asks nothing; 1.001 does. No adds no line and keeps the offset,
  // while Yes adds the line and the offset returns to 0.
  const Case cases[] = {{1.0, 0, 1}, {-1.0, 0, 1}, {1.001, plat::kIdNo, 0}, {-1.001, plat::kIdYes, 1}};
  for (const Case& c : cases) {
    // Each case uses the same two points, so earlier lines are cleared for Count to speak for this
    // case alone.
    ClearElementCounts();
    gNewLineOffsets[3] = c.offset;
    if (c.answer) dialogs.Message(c.answer, u"元の位置と離れますが。");
    EditFreeLine(1, 1, 3, 3);
    EXPECT_EQ(Count(), c.added) << c.offset;
    EXPECT_DOUBLE_EQ(gNewLineOffsets[3], c.added ? 0.0 : c.offset);
    gNewLineOffsets[3] = 0;
  }
  // The first message comes from the 1.001 case, as the two before it raise none.
  EXPECT_EQ(dialogs.Messages().front().caption, u"オフセット入力問い合わせ");
  EXPECT_EQ(dialogs.Messages().front().flags, plat::kMbYesNo | plat::kMbIconQuestion);
}

TEST_F(FreeLinesTest, ACancelledDialogKeepsWhatWasTypedForTheNextLine) {
  gFreeLineOffsetOn = 1;
  ExpectOffsets(kZeros, u"Cox1", u"0.455", false);
  // The result is 1 although the cancel added nothing, so the count has to be checked as well.
  EXPECT_EQ(EditFreeLine(1, 1, 3, 3), 1);
  EXPECT_EQ(Count(), 0);
  // The flag was set directly, without the box. Ticking first makes the unticking a change
  // whatever state the box was in.
  DsenDlg->Csenoff.SetChecked(true);
  DsenDlg->Csenoff.SetChecked(false);
  EXPECT_EQ(gFreeLineOffsetOn, 0);
  EditFreeLine(1, 1, 3, 3);
  ASSERT_EQ(Count(), 1);
  EXPECT_DOUBLE_EQ(Line(0).offsetX1, 0.455);
}

TEST_F(FreeLinesTest, OffsetsAreKeptForTheNextLineWhenTheUserAsksForIt) {
  // Without this tick the offset would return to 0 once the line is added.
  DsenoffDlg->Coffflag.SetChecked(true);
  gNewLineOffsets[0] = 0.2;
  EditFreeLine(1, 1, 3, 3);
  EXPECT_DOUBLE_EQ(gNewLineOffsets[0], 0.2);
}

TEST_F(FreeLinesTest, AFullStoreyRefusesWithItsMessage) {
  for (int i = 0; i < kMaxFreeLines; ++i) {
    FreeLineRecord r{};
    // Each filler runs from (i, 0) to (i, 1), so none shares its ends with another or with the
    // line tried below, which would otherwise count as a removal.
    r.x1 = i, r.x2 = i, r.y2 = 1;
    // Appending straight to the table takes no undo snapshot, so CanUndo below tells about the
    // refused edit alone.
    AppendRecord(gFreeLines[0][0], gFreeLineCount[0][0], r);
  }
  gFreeLineOffsetOn = 1;  // no offset dialog
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditFreeLine(150, 150, 151, 151), 0);
  EXPECT_FALSE(CanUndo());
}

TEST_F(FreeLinesTest, EachStyleHasItsPenAndOnlyTheFreeLineModeShowsTheGuide) {
  // Thin and thick share the solid pen and differ in width, 1 against 3.
  const std::pair<int, plat::PenStyle> styles[] = {
      {LineThin, plat::PenStyle::Solid},   {LineThick, plat::PenStyle::Solid},
      {LineDotted, plat::PenStyle::Dot},   {LineChain, plat::PenStyle::Dash},
      {LineDashDot, plat::PenStyle::DashDot}, {LineDashDotDot, plat::PenStyle::DashDotDot}};
  for (auto [style, pen] : styles) {
    gNewLineStyle = style;
    gNewLineColor = 0x123456;
    // The style doubles as the row, which gives each line its own ends.
    EditFreeLine(1, style, 5, style);
  }
  gElementMode = ModeFreeLines;
  plat::RecordingCanvas canvas;
  DrawFreeLines(canvas);
  // Six lines give two operations each, the guide first: line i has its guide at 2 * i and itself
  // at 2 * i + 1.
  ASSERT_EQ(canvas.List().ops.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    const plat::DisplayOp& guide = canvas.List().ops[i * 2];
    const plat::DisplayOp& line = canvas.List().ops[i * 2 + 1];
    EXPECT_EQ(guide.pen.color, 0xC000FFu);
    EXPECT_EQ(guide.pen.style, plat::PenStyle::Dot);
    EXPECT_EQ(line.pen.style, styles[i].second);
    EXPECT_EQ(line.pen.width, styles[i].first == LineThick ? 3 : 1);
    EXPECT_EQ(line.pen.color, 0x123456u);
  }
}

TEST_F(FreeLinesTest, TheToolWindowSetsStyleAndColour) {
  DsenDlg->Show();
  // Rows count from 0, so 4 is the fifth style.
  DsenDlg->Cshurui.Choose(4);
  EXPECT_EQ(gNewLineStyle, LineDashDot);
  dialogs.Color(0x00FF00);
  DsenDlg->Bcolor.Click();
  EXPECT_EQ(gNewLineColor, 0x00FF00);
  EXPECT_EQ(DsenDlg->sencolor.BackColor(), 0x00FF00u);
  // No colour picked: the earlier one must stand.
  dialogs.Color(std::nullopt);
  DsenDlg->Bcolor.Click();
  EXPECT_EQ(gNewLineColor, 0x00FF00);
  DsenDlg->Hide();
}

}  // namespace
