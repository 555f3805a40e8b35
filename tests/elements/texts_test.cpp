/*
 * Checks how room names and north arrows are entered, limited, saved and drawn. EditTextAt takes
 * the string in the tool window, has it confirmed in a modal change dialog and appends a record,
 * or removes the text that already occupies the same box. Dialog and message handlers must
 * therefore be registered before the call that opens them. A leading "*" makes a text a north
 * arrow with an angle and a leading "@" a vertical text. Drawing is checked through the operations
 * a recording canvas collects.
 */
#include "elements/texts.h"

#include <string>

#include "element_forms_fixture.h"
#include "display_ops.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "platform/core/display_list.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "projectfile/project_file.h"

namespace {

// Adds scripted dialog answers and direct access to the text table. The two readers follow the
// current plan and storey, so a test that switches either sees another list through them.
class TextsTest : public ElementFormsTest {
 protected:
  // Confirms the change dialog with OK, checking that it starts from the tool window's string.
  void ExpectConfirmed(std::u16string shown, std::u16string entered = {}) {
    // The handler runs when the dialog opens, after this function has returned, so it captures
    // both strings by value. An empty entered string means that the shown one is confirmed
    // unchanged.
    dialogs.Modal("DmojiChangeDlg", [shown, entered](plat::Form& f) {
      auto& dlg = static_cast<TDmojiChangeDlg&>(f);
      EXPECT_EQ(testsupport::ToUtf8(dlg.name.Text()), testsupport::ToUtf8(shown));
      if (!entered.empty()) dlg.name.SetText(entered);
      dlg.OKBtn.Click();
    });
  }
  // Writes a record straight into the current plan's table on the given storey, bypassing the
  // dialog, the north arrow rules and the limit check of EditTextAt.
  static void AddText(int floor, std::u16string_view text, int x1 = 1, int y1 = 1, int x2 = 2,
                      int y2 = 2) {
    TextRecord r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    plat::CopyTerminated(r.text, kTextLength, text);
    AppendRecord(gTexts[gCurrentPlan][floor], gTextCount[gCurrentPlan][floor], r);
  }
  // The conversion to a string stops at the first zero unit, so this must not be used on a record
  // whose text has no terminator.
  static std::u16string TextAt(int i) { return gTexts[gCurrentPlan][gCurrentFloor][i].text; }
  static int Count() { return gTextCount[gCurrentPlan][gCurrentFloor]; }
};

TEST_F(TextsTest, ANewTextIsConfirmedInTheChangeDialogAndAppended) {
  DmojiDlg->name.SetText(u"居間");
  ExpectConfirmed(u"居間");
  EXPECT_EQ(EditTextAt(3, 5, 6, 8), 1);
  ASSERT_EQ(Count(), 1);
  const TextRecord& r = gTexts[0][0][0];
  EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{3, 5, 6, 8}));
  EXPECT_EQ(TextAt(0), u"居間");
  EXPECT_TRUE(CanUndo());

  // Cancelled: nothing added, yet the edit ran.
  dialogs.Modal("DmojiChangeDlg", [](plat::Form& f) { static_cast<TDmojiChangeDlg&>(f).CancelBtn.Click(); });
  EXPECT_EQ(EditTextAt(1, 1, 1, 1), 1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(TextsTest, TheOtherDiagonalRemovesATextAndOffersItsStringAgain) {
  AddText(0, u"和室", 3, 5, 6, 8);
  DmojiDlg->name.SetText(u"玄関");
  // The stored text runs from (3, 5) to (6, 8); these ends span the same box along its other
  // diagonal, and that is enough to match. The tool window's 玄関 is not entered but replaced by the
  // removed string.
  EXPECT_EQ(EditTextAt(3, 8, 6, 5), 1);  // no dialog, no question
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(DmojiDlg->name.Text(), u"和室");
  Undo();
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(TextAt(0), u"和室");
}

TEST_F(TextsTest, NorthArrowRulesOfOneStoreyAndOfTheOtherStorey) {
  // One attempt to enter an arrow on a storey, with arrows possibly present there and on one other
  // storey.
  struct Case {
    int floor;
    std::u16string existingHere, existingOther;
    int otherFloor;
    std::u16string entered;
    std::u16string message;  // empty: accepted
  };
  // One storey holds a single arrow, and arrows on neighbouring storeys must agree. In the last
  // row the arrow on storey 0 does not bind storey 2, because storey 1 between them has none.
  const Case cases[] = {
      {0, u"*0", u"", 1, u"*90", u"方位は一つのみ入力出来ます。"},
      {1, u"", u"*0", 0, u"*90", u"他階の方位が異なります。"},
      {1, u"", u"*0", 0, u"*0", u""},
      {0, u"", u"*90", 1, u"*90", u""},
      // The top storey is held to the one below it, never to a storey beyond the plan's three.
      {2, u"", u"*0", 1, u"*90", u"他階の方位が異なります。"},
      {2, u"", u"*0", 0, u"*90", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.entered) + " on floor " + std::to_string(c.floor));
    ClearElementCounts();
    gCurrentFloor = c.floor;
    // Existing arrows lie at (9, 9) and the new one goes to (4, 4), so the edit cannot match one
    // of them and turn into a removal.
    if (!c.existingHere.empty()) AddText(c.floor, c.existingHere, 9, 9, 9, 9);
    if (!c.existingOther.empty()) AddText(c.otherFloor, c.existingOther, 9, 9, 9, 9);
    DmojiDlg->name.SetText(c.entered);
    // Registered for the refused rows too: the arrow rules are applied to the string after the
    // dialog has confirmed it.
    ExpectConfirmed(c.entered);
    if (!c.message.empty()) dialogs.Message(plat::kIdOk, c.message);
    const int before = Count();
    EXPECT_EQ(EditTextAt(4, 4, 4, 4), c.message.empty() ? 1 : 0);
    EXPECT_EQ(Count(), before + (c.message.empty() ? 1 : 0));
  }
  // Messages are kept in the order they appeared, so the first belongs to the first row, the
  // second arrow on one storey.
  EXPECT_EQ(dialogs.Messages().front().caption, u"方位入力エラー");
  EXPECT_EQ(dialogs.Messages().front().flags, plat::kMbIconError);
}

TEST_F(TextsTest, AFullStoreyRefusesWithItsMessageBeforeTheTextDialog) {
  // Gives the texts different boxes, for example (23, 1)-(23, 6) for i = 123. With x below 100
  // none of them matches the box at 150, so the edit has to be an addition.
  for (int i = 0; i < kMaxTexts; ++i) AddText(0, u"x", i % 100, i / 100, i % 100, i / 100 + 5);
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditTextAt(150, 150, 151, 151), 0);
  EXPECT_EQ(Count(), kMaxTexts);
  EXPECT_FALSE(CanUndo());
}

TEST_F(TextsTest, AStringLongerThanARecordIsCutAtACharacter) {
  // 78 units, then a character of two units that would end past the 79th.
  std::u16string longText(78, u'あ');
  // This character is a surrogate pair. Units 79 and 80 would hold it, but the last unit of the
  // record is for the terminator, so cutting at 79 would leave half a character; the whole pair is
  // dropped instead.
  longText += u"\U0002000B";
  longText += u"tail";
  ExpectConfirmed(u"", longText);
  EditTextAt(1, 1, 2, 2);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(TextAt(0), std::u16string(78, u'あ'));
  EXPECT_LE(DmojiDlg->name.Text().size(), std::size_t{kTextLength - 1});
}

// The tool window takes 39 characters and the change dialog's combo 40, what the project file
// keeps: a text typed to the limit is saved and read back whole.
TEST_F(TextsTest, TypingStopsAtWhatTheFileKeeps) {
  // Longer than both limits and made of one repeated character, so the expected result is the same
  // whether typing in the dialog replaces the offered string or extends it.
  const std::u16string typed(50, u'室');
  DmojiDlg->name.Type(typed);
  EXPECT_EQ(DmojiDlg->name.Text(), typed.substr(0, 39));
  dialogs.Modal("DmojiChangeDlg", [&typed](plat::Form& f) {
    auto& dlg = static_cast<TDmojiChangeDlg&>(f);
    dlg.name.Type(typed);
    EXPECT_EQ(dlg.name.Text(), typed.substr(0, 40));
    dlg.OKBtn.Click();
  });
  EditTextAt(1, 1, 2, 2);
  ASSERT_EQ(Count(), 1);
  const std::string saved = ProjectFileBytes();
  // Empties the tables first, so that the text found afterwards can only have come from the bytes
  // read back.
  ClearElementCounts();
  // The reader is given the bytes after the first four. The view points into saved, which has to
  // stay alive during the call.
  ASSERT_TRUE(ReadProjectFileBytes(std::string_view(saved).substr(4), true));
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(TextAt(0), typed.substr(0, 40));
}

TEST_F(TextsTest, AnUnterminatedTextIsReadWithinItsRecord) {
  AddText(0, u"", 1, 1, 2, 2);
  // Overwrites the terminator as well. Drawing and removal must then stop at the record's length
  // instead of searching for a zero, and another record follows in the table.
  std::fill(std::begin(gTexts[0][0][0].text), std::end(gTexts[0][0][0].text), u'A');
  AddText(0, u"next", 3, 3, 4, 4);
  plat::RecordingCanvas canvas;
  DrawTexts(canvas);
  const auto& ops = canvas.List().ops;
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, std::u16string(kTextLength, u'A'));
  // Removing it offers its whole string again.
  EditTextAt(1, 1, 2, 2);
  EXPECT_EQ(DmojiDlg->name.Text().size(), std::size_t{kTextLength});
}

TEST_F(TextsTest, ClearAllEmptiesOnlyTheCurrentStoreyOfTheCurrentPlanAndCanBeUndone) {
  gCurrentPlan = 1;
  gCurrentFloor = 1;
  ClearUndoRing();
  AddText(1, u"居間");
  AddText(1, u"台所");
  AddText(0, u"玄関");
  // Puts a text on the same storey of the other plan. Together with the one on the lower storey of
  // this plan it shows that clearing stays within both indices.
  gTextCount[0][1] = 0;
  AppendRecord(gTexts[0][1], gTextCount[0][1], gTexts[1][1][0]);

  // Answering No must leave the texts and the modified flag untouched; the Yes below clears the
  // two texts and sets the flag.
  dialogs.Message(plat::kIdNo, u"この階の全ての室名等を消去します。");
  DmojiDlg->Ballclear.Click();
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(gModified, 0);

  dialogs.Message(plat::kIdYes);
  DmojiDlg->Ballclear.Click();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(gTextCount[1][0], 1);
  EXPECT_EQ(gTextCount[0][1], 1);
  EXPECT_EQ(gModified, 1);
  EXPECT_EQ(dialogs.Messages().back().caption, u"全て消去の確認");
  Undo();
  EXPECT_EQ(Count(), 2);
  gCurrentPlan = 0;
  gCurrentFloor = 0;
}

TEST_F(TextsTest, NorthArrowAngleIsTheLeadingInteger) {
  // Blanks and a sign may precede the digits and whatever follows them is ignored, so "* -45x"
  // gives −45. Without digits the angle is 0.
  const std::pair<std::u16string_view, int> cases[] = {
      {u"*0", 0}, {u"*90", 90}, {u"*180", 180}, {u"*270", 270}, {u"*abc", 0}, {u"* -45x", -45}, {u"*", 0}};
  for (auto [text, angle] : cases) EXPECT_EQ(NorthArrowAngle(text), angle);
}

// --- Drawing ---

using elementtest::OpsOf;

TEST_F(TextsTest, AOnePointTextShowsItsGuideCircleOnlyInTheTextModeAndIsCentred) {
  AddText(0, u"居間", 4, 3, 4, 3);
  const plat::Point p = GridToPixel(4, 3);
  // The text must look the same in both modes; the circle alone depends on the mode.
  for (int mode : {ModeText, ModeWalls}) {
    gElementMode = mode;
    plat::RecordingCanvas canvas;
    DrawTexts(canvas);
    const auto arcs = OpsOf(canvas.List(), plat::DisplayOpKind::Arc);
    const auto texts = OpsOf(canvas.List(), plat::DisplayOpKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // Two full-width characters of width 6 take 24 pixels.
    EXPECT_EQ(texts[0]->points[0].x, p.x - 12);
    EXPECT_EQ(texts[0]->points[0].y, p.y - 5);
    EXPECT_EQ(texts[0]->font.log.faceName, u"ＭＳ ゴシック");
    EXPECT_EQ(texts[0]->font.log.height, 12);
    EXPECT_EQ(texts[0]->font.log.width, 6);
    EXPECT_EQ(texts[0]->brush.style(), plat::BrushStyle::Clear);
    if (mode == ModeText) {
      ASSERT_EQ(arcs.size(), 1u);
      // The radius is a quarter metre: 13 pixels at 1/75.
      EXPECT_EQ(arcs[0]->points[0].x, p.x - 13);
      EXPECT_EQ(arcs[0]->points[1].y, p.y + 13);
      EXPECT_EQ(arcs[0]->pen.color, 0xC000FFu);
      EXPECT_EQ(arcs[0]->pen.style, plat::PenStyle::Dot);
    } else {
      EXPECT_TRUE(arcs.empty());
      EXPECT_TRUE(OpsOf(canvas.List(), plat::DisplayOpKind::Line).empty());
    }
  }
}

TEST_F(TextsTest, AVerticalTextRunsDownwardsCentredOnTheBoxHeight) {
  AddText(0, u"@便所", 2, 2, 2, 6);
  const plat::Point top = GridToPixel(2, 2), bottom = GridToPixel(2, 6);
  plat::RecordingCanvas canvas;
  DrawTexts(canvas);
  const auto texts = OpsOf(canvas.List(), plat::DisplayOpKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // The "@" is a marker and is not drawn. It selects the vertical variant of the font, and an
  // escapement of −900 tenths of a degree turns the line to run downwards.
  EXPECT_EQ(texts[0]->text, u"便所");
  EXPECT_EQ(texts[0]->font.log.faceName, u"@ＭＳ ゴシック");
  EXPECT_EQ(texts[0]->font.log.escapement, -900);
  EXPECT_EQ(texts[0]->points[0].x, top.x + 7);
  // Two characters of 12 pixels make a run of 24, so it starts 12 above the middle of the box.
  EXPECT_EQ(texts[0]->points[0].y, (top.y + bottom.y) / 2 - 12);
}

TEST_F(TextsTest, ANorthArrowIsACircleWithAnArrowAndNorthBeyondItsTip) {
  // R is half a metre, 26.5 pixels at 1/75, truncated only at the end.
  const double r = 26.5;
  // Screen y grows downwards, so a tip at (0, −r) points up. Angles turn anticlockwise from there:
  // 90 points left and 270 right. The label's −6 is half of its 12 pixel cell, centring it 1.4 r
  // from the centre.
  struct Case {
    std::u16string_view text;
    double tipX, tipY, northX, northY;  // from the centre, before truncation
  };
  const Case cases[] = {
      {u"*abc", 0, -r, -6, -6 - 1.4 * r},  // no angle: up
      {u"*90", -r, 0, -6 - 1.4 * r, -6},
      {u"*270", r, 0, -6 + 1.4 * r, -6},
  };
  const plat::Point c = GridToPixel(5, 5);
  for (const Case& k : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(k.text));
    ClearElementCounts();
    AddText(0, k.text, 5, 5, 5, 5);
    plat::RecordingCanvas canvas;
    DrawTexts(canvas);
    const auto ellipses = OpsOf(canvas.List(), plat::DisplayOpKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // The sum is truncated, not the radius: for a centre of 241, 241 − 26.5 gives 214, while a
    // radius cut to 26 first would give 215.
    EXPECT_EQ(ellipses[0]->points[0].x, plat::TruncToInt(c.x - r));
    EXPECT_EQ(ellipses[0]->points[1].y, plat::TruncToInt(c.y + r));
    EXPECT_EQ(ellipses[0]->pen.width, 2);
    EXPECT_EQ(ellipses[0]->brush.style(), plat::BrushStyle::Clear);
    const auto lines = OpsOf(canvas.List(), plat::DisplayOpKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->points[0].x, plat::TruncToInt(c.x + k.tipX));
    EXPECT_EQ(lines[0]->points[0].y, plat::TruncToInt(c.y + k.tipY));
    EXPECT_EQ(lines[2]->points[1].y, lines[0]->points[0].y);  // closed at the tip
    const auto texts = OpsOf(canvas.List(), plat::DisplayOpKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, u"北");
    // The label stays upright whichever way the arrow points.
    EXPECT_EQ(texts[0]->font.log.escapement, 0);
    EXPECT_EQ(texts[0]->points[0].x, plat::TruncToInt(c.x + k.northX));
    EXPECT_EQ(texts[0]->points[0].y, plat::TruncToInt(c.y + k.northY));
  }
}

}  // namespace
