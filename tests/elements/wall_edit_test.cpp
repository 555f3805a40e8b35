/*
 * Runs wall editing the way a user does, by giving EditWallSegment two grid points, then reads the
 * results from the global records, the message list and the snapshot count. Between free points a
 * call adds a wall built from gNewWall, which the tool window's controls fill; on the two ends of
 * an existing wall it opens the change dialog instead. That dialog and the message boxes run
 * inside the call, so their scripts and answers are queued in `dialogs` beforehand. Records are
 * reached as gWalls[plan][0][index], with plan 0 the existing state and plans 1 and 2 the
 * retrofits.
 */
#include <functional>
#include <string>

#include "catalogue/wall_lookups.h"
#include "element_fixture.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "platform/core/display_list.h"
#include "platform/core/format.h"

namespace {

const std::u16string kNoEndColumns = u"両端に柱が無い壁は耐力無しとなります。";
const std::u16string kBraceInOpening = u"有開口壁に筋かいを入れますか。";
const std::u16string kDiagnosisOnly = u"診断専用壁要素は改修時の補強に使えません。";

class WallEdit : public ElementTest {
 protected:
  // Clicks the ends of an existing wall; the change dialog runs `script`.
  int Change(int x1, int y1, int x2, int y2, std::function<void(TDkabeChangeDlg&)> script) {
    // The script has to be queued first, since the dialog runs within EditWallSegment. The queued
    // function holds its own copy of it, and the cast relies on this form name belonging to
    // TDkabeChangeDlg.
    dialogs.Modal("DkabeChangeDlg",
                  [script](plat::Form& f) { script(static_cast<TDkabeChangeDlg&>(f)); });
    return EditWallSegment(x1, y1, x2, y2);
  }
  // Columns are appended to gColumns[plan][0] in the order given, so the third point can be
  // checked at index 2. A new wall without a column at both ends raises the kNoEndColumns question
  // unless it is a full opening.
  static void ColumnsAt(std::initializer_list<std::pair<int, int>> points, int plan = 0) {
    for (auto [x, y] : points) AddColumn(x, y, 0, plan);
  }
};

TEST_F(WallEdit, AWallBetweenTwoColumnsIsAddedWithoutAQuestion) {
  ColumnsAt({{2, 2}, {6, 2}});
  TDkabeDlg& t = *DkabeDlg;
  t.Cmenzai1.Choose(3);
  t.Csuji.Choose(6);
  t.Rtasuki.SetChecked(true);
  t.R20.SetChecked(true);
  t.Ctsuchi.Choose(4);
  t.Crddoubuchi.Choose(2);
  // The leading blank and the trailing letters are ignored, so " 2.75abc" is read as 2.75. Text
  // without a number at its start is refused instead, as the next test shows with "abc".
  t.Etakasa.SetText(u" 2.75abc");
  t.Rzentai.SetChecked(true);
  // The points are clicked from right to left and the wall keeps that direction: x1 is 6 and x2 is
  // 2, not sorted.
  EXPECT_EQ(EditWallSegment(6, 2, 2, 2), 1);
  ASSERT_EQ(Walls(), 1);
  const WallRecord& w = gWalls[0][0][0];
  EXPECT_EQ(w.x1, 6);
  EXPECT_EQ(w.x2, 2);
  EXPECT_EQ(w.boardLeft, 3);
  EXPECT_EQ(w.brace, 6);
  EXPECT_EQ(w.braceDirection, BraceCross);
  EXPECT_EQ(w.braceEnd, BraceEnd20);
  EXPECT_EQ(w.clayWall, 4);
  EXPECT_EQ(w.furringRight, Furring);
  EXPECT_DOUBLE_EQ(w.wallHeight, 2.75);
  EXPECT_EQ(w.deterioration, DeteriorationFull);
  EXPECT_EQ(gNewWall.boardLeft, 3) << "the tool window remembers its settings";
  EXPECT_DOUBLE_EQ(gNewWall.wallHeight, 2.75);
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(WallEdit, AHeightThatIsNoNumberKeepsTheChangeDialogOpen) {
  ColumnsAt({{2, 2}, {6, 2}});
  ASSERT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  dialogs
      .Modal("DkabeChangeDlg",
             [](plat::Form& f) {
               auto& d = static_cast<TDkabeChangeDlg&>(f);
               d.Etakasa.SetText(u"abc");
               // With "abc" OK raises the box and leaves the dialog open, so the same script can
               // correct the field and press OK again. In "2.5m" the unit is dropped.
               d.OKBtn.Click();
               EXPECT_TRUE(d.Visible());
               d.Etakasa.SetText(u"2.5m");
               d.OKBtn.Click();
             })
      .Message(plat::kIdOk, u"「壁の高さ」の「abc」は数値ではありません。");
  EditWallSegment(2, 2, 6, 2);
  EXPECT_DOUBLE_EQ(gWalls[0][0][0].wallHeight, 2.5);
}

// Lengths and heights show as "%5.2f" and are never below zero (0 .. 99.99), the weight as "%5.0f"
// (0 .. 99999), each to the file's thousandth: a number on either limit is taken, one past it
// or finer refused with the field named, the dialog open.
TEST_F(WallEdit, ANumberItsFieldCannotShowWholeIsRefused) {
  ColumnsAt({{2, 2}, {6, 2}});
  ASSERT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  using Edit = plat::Edit TDkabeChangeDlg::*;
  // Each case names a dialog field and the record member it fills through member pointers, so one
  // loop covers them all. `field` is the label the refusal quotes.
  const struct {
    Edit edit;
    std::u16string field;
    double WallRecord::*stored;
    std::u16string text;
    // The limit is a number, not the widest text of "%5.2f": 99.999 is taken although that format
    // rounds it to 100.00, while 100 is refused.
    bool taken;
    bool finer = false;  // refused for a fraction finer than the file keeps
  } cases[] = {
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"99.99", true},
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"100", false},
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"0", true},
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"-0.001", false},
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"-1.5", false},
      {&TDkabeChangeDlg::Esujitakasa, u"筋かい高さ", &WallRecord::braceHeight, u"-0.01", false},
      {&TDkabeChangeDlg::Ehidari, u"袖壁 始点側", &WallRecord::wingStart, u"99.99", true},
      {&TDkabeChangeDlg::Ehidari, u"袖壁 始点側", &WallRecord::wingStart, u"99.999", true},
      {&TDkabeChangeDlg::Ehidari, u"袖壁 始点側", &WallRecord::wingStart, u"100", false},
      {&TDkabeChangeDlg::Erdtakasa, u"右下面材の面材高さ", &WallRecord::boardRightHeight,
       u"100", false},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"99999", true},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"100000", false},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"0", true},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"-1", false},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"124.456", true},
      {&TDkabeChangeDlg::Eomosa, u"壁の重さ", &WallRecord::unitWeight, u"124.4561", false, true},
      {&TDkabeChangeDlg::Etakasa, u"壁の高さ", &WallRecord::wallHeight, u"2.4567", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.field + u" " + c.text));
    // 1 is neither the text of a case nor the correction 2, so the check below can tell a stored
    // value from one left untouched.
    gWalls[0][0][0].*c.stored = 1;
    dialogs.Modal("DkabeChangeDlg", [&c](plat::Form& f) {
      auto& d = static_cast<TDkabeChangeDlg&>(f);
      (d.*c.edit).SetEnabled(true);  // open to the user whatever the wall's kind
      (d.*c.edit).SetText(c.text);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), c.taken ? plat::kMrOk : plat::kMrNone) << "open after a refusal";
      // A refused text must be replaced before the dialog can close. 2 is in range for every field
      // here, so the second OK succeeds.
      if (!c.taken) {
        (d.*c.edit).SetText(u"2");
        d.OKBtn.Click();
      }
    });
    if (!c.taken) {
      // The weight has its own upper limit, while the heights and wing lengths share 99.999. A
      // number fails for range or for precision: 100000 is too large, 124.4561 lies in range but
      // has a fourth decimal.
      const std::u16string range =
          c.stored == &WallRecord::unitWeight
              ? u"0 から 99999 までの、小数点以下 3 桁までの数値"
              : u"0 から 99.999 までの、小数点以下 3 桁までの数値";
      const std::u16string why = c.finer ? u"」は小数点以下の桁数が多すぎます。\n"
                                         : u"」は入力できる範囲を超えています。\n";
      dialogs.Message(plat::kIdOk,
                      u"「" + c.field + u"」の「" + c.text + why + range + u"を入力して下さい。");
    }
    EditWallSegment(2, 2, 6, 2);
    // A taken text is stored in full, 124.456 and not the 124 that "%5.0f" shows. After a refusal
    // the record holds the 2 typed next.
    EXPECT_EQ(gWalls[0][0][0].*c.stored, c.taken ? std::stod(testsupport::ToUtf8(c.text)) : 2);
    if (!c.taken) {
      EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    }
  }
}

// A wall whose numbers its fields cannot show (from a file) passes the change dialog's OK as long
// as the user leaves them alone.
TEST_F(WallEdit, ANumberTheUserDidNotTypePassesTheChangeDialog) {
  ColumnsAt({{2, 2}, {6, 2}});
  ASSERT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  // Both numbers lie past the limits of 99.999 and 99999. They go straight into the record because
  // the fields would refuse them if typed.
  gWalls[0][0][0].wallHeight = 123.0;
  gWalls[0][0][0].unitWeight = 123456.0;
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    d.Ehidari.SetText(u"0.5");
    d.OKBtn.Click();
    EXPECT_EQ(d.ModalResult(), plat::kMrOk);
  });
  EditWallSegment(2, 2, 6, 2);
  EXPECT_EQ(gWalls[0][0][0].wallHeight, 123.0);
  EXPECT_EQ(gWalls[0][0][0].unitWeight, 123456.0);
  EXPECT_EQ(gWalls[0][0][0].wingStart, 0.5);
}

// Typing "99999" into the tool window's height key by key raises no box between the keys (the
// script fails the test on any): the field keeps the text, the height its last number. Using it
// for a wall refuses once and adds nothing; leaving the field does not repeat it; a corrected
// height makes the wall.
TEST_F(WallEdit, TheToolWindowRefusesAHeightWhenLeftOrUsedNeverWhileTyping) {
  ColumnsAt({{2, 2}, {6, 2}});
  TDkabeDlg& t = *DkabeDlg;
  // Each string is the whole text after one more key. 9 and 99 are within 99.999 and reach
  // gNewWall, 999 and the longer ones do not, so the height stays at 99 while the field shows
  // 99999.
  for (std::u16string_view keys : {u"9", u"99", u"999", u"9999", u"99999"}) t.Etakasa.Type(keys);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(t.Etakasa.Text(), u"99999");
  EXPECT_EQ(gNewWall.wallHeight, 99);

  const std::u16string refusal =
      u"「壁の高さ」の「99999」は入力できる範囲を超えています。\n"
      u"0 から 99.999 までの、小数点以下 3 桁までの数値を入力して下さい。";
  // The box is scripted only after the typing, and once: the edit uses it up, and the Leave below
  // must not raise a second one.
  dialogs.Message(plat::kIdOk, refusal);
  // The edit has to judge the field's text. The stored height of 99 is valid and would build a
  // wall with a height the user did not enter.
  EXPECT_EQ(EditWallSegment(2, 2, 6, 2), 0);
  EXPECT_EQ(gWallCount[0][0], 0);
  EXPECT_EQ(Snapshots(), 0);
  t.Etakasa.Leave();
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);

  t.Etakasa.Type(u"100");
  dialogs.Message(plat::kIdOk, u"「壁の高さ」の「100」は入力できる範囲を超えています。");
  t.Etakasa.Leave();
  t.Etakasa.Type(u"2.5");
  t.Etakasa.Leave();
  EXPECT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  EXPECT_EQ(gWalls[0][0][0].wallHeight, 2.5);
}

TEST_F(WallEdit, TheSamePointAndAWallOfNoLengthStoreNothing) {
  EXPECT_EQ(EditWallSegment(3, 3, 3, 3), 0);
  gGridX[4] = gGridX[3];  // two lines at one position
  // The indices 3 and 4 differ, but gGridX now gives both the same position, so the length is 0.
  // Comparing indices alone would let this wall through.
  EXPECT_EQ(EditWallSegment(3, 3, 4, 3), 0);
  EXPECT_EQ(Walls(), 0);
  EXPECT_EQ(repaints, 2);
}

TEST_F(WallEdit, CrossingsAndOverlapsAreRefused) {
  // Columns at the ends keep the column question out of the way. Only 4, 2 has none, and the edit
  // ending there is refused for the overlap without that question, as two boxes are all that come
  // up.
  ColumnsAt({{2, 2}, {6, 2}, {4, 0}, {4, 4}, {6, 6}, {8, 2}});
  AddWall(2, 2, 6, 2);
  dialogs.Message(plat::kIdOk, u"壁が交差しているか重なっています。")
      .Message(plat::kIdOk, u"壁が交差しているか重なっています。");
  EXPECT_EQ(EditWallSegment(4, 0, 4, 4), 0);  // crosses
  // This wall would run from 8 to 4 and share the stretch from 4 to 6 with the existing one. The
  // last edit below lies on the same line too, but only touches at 6.
  EXPECT_EQ(EditWallSegment(8, 2, 4, 2), 0);  // overlaps over a length
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].caption, u"壁入力エラー");
  EXPECT_EQ(dialogs.Messages()[0].flags, 16);
  EXPECT_EQ(EditWallSegment(6, 2, 6, 6), 1) << "a shared end is no crossing";
  EXPECT_EQ(EditWallSegment(6, 2, 8, 2), 1);
}

TEST_F(WallEdit, AnEndWithoutAColumnAsks) {
  ColumnsAt({{2, 2}});
  dialogs.Message(plat::kIdNo, kNoEndColumns).Message(plat::kIdYes, kNoEndColumns);
  EXPECT_EQ(EditWallSegment(2, 2, 5, 2), 0);
  EXPECT_EQ(Walls(), 0);
  EXPECT_EQ(EditWallSegment(2, 2, 5, 2), 1);
  EXPECT_EQ(dialogs.Messages()[0].flags, 36);
  EXPECT_EQ(dialogs.Messages()[0].caption, u"壁入力問い合わせ");
  // A full opening needs no columns.
  DkabeDlg->Rzenkaikou.SetChecked(true);
  EXPECT_EQ(EditWallSegment(2, 5, 5, 5), 1);
  DkabeDlg->Rmukaikou.SetChecked(true);
}

TEST_F(WallEdit, AColumnInsideTheWallIsRefusedButNotOneAtAnEndOrBeyond) {
  ColumnsAt({{2, 2}, {8, 2}, {10, 2}, {2, 8}, {8, 8}, {5, 5}});
  EXPECT_EQ(EditWallSegment(2, 2, 8, 2), 1) << "the column at 10 lies beyond the end";
  dialogs.Message(plat::kIdOk, u"柱に重なります。");
  // On the way from 2, 8 to 8, 2 the two grid indices add up to 10, which 5, 5 meets. The columns
  // at the ends do not count as inside.
  EXPECT_EQ(EditWallSegment(2, 8, 8, 2), 0) << "the diagonal passes the column at 5, 5";
  EXPECT_EQ(dialogs.Messages()[0].flags, 32);
  EXPECT_EQ(Walls(), 1);
}

TEST_F(WallEdit, ABraceInAWindowAsks) {
  ColumnsAt({{2, 2}, {6, 2}});
  DkabeDlg->Rmado.SetChecked(true);
  DkabeDlg->Csuji.Choose(4);
  // Window and brace together raise the question. No drops the new wall, Yes adds it.
  dialogs.Message(plat::kIdNo, kBraceInOpening).Message(plat::kIdYes, kBraceInOpening);
  EXPECT_EQ(EditWallSegment(2, 2, 6, 2), 0);
  EXPECT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  EXPECT_EQ(gWalls[0][0][0].opening, WallWindow);
  DkabeDlg->Rmukaikou.SetChecked(true);
  DkabeDlg->Csuji.Choose(0);
}

TEST_F(WallEdit, SolidWallsHaveNoFittingDisplay) {
  TDkabeDlg& t = *DkabeDlg;
  t.Rto.SetChecked(true);
  t.Cishou.Choose(5);
  t.Ehidari.SetText(u"0.455");
  t.Cnaigai.SetChecked(true);
  EXPECT_TRUE(t.Cishou.Enabled());
  // Going back to a wall without an opening disables the fitting list and clears the wing length
  // and the in-out flip, in the controls and in gNewWall alike, before a wall is built.
  t.Rmukaikou.SetChecked(true);
  EXPECT_FALSE(t.Cishou.Enabled());
  EXPECT_EQ(t.Ehidari.Text(), u"0.00");
  EXPECT_FALSE(t.Cnaigai.Checked());
  EXPECT_EQ(gNewWall.wingStart, 0);
  EXPECT_EQ(gNewWall.flipInOut, 0);
  ColumnsAt({{2, 2}, {6, 2}});
  EditWallSegment(2, 2, 6, 2);
  EXPECT_EQ(gWalls[0][0][0].wingStart, 0);
  EXPECT_EQ(gWalls[0][0][0].fitting, 0);
}

TEST_F(WallEdit, OkReversesTheEndsAndStoresTheDialogsSettings) {
  ColumnsAt({{2, 2}, {6, 2}});
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.boardLeft = 3;
  // The wall runs from 2 to 6 but is clicked from 6 to 2. It is found in either direction, and OK
  // adopts the clicked one.
  EXPECT_EQ(Change(6, 2, 2, 2,
                   [](TDkabeChangeDlg& d) {
                     EXPECT_EQ(d.Cmenzai1.ItemIndex(), 3);
                     EXPECT_FALSE(d.GroupBox2.Visible()) << "the existing state";
                     d.Cmenzai2.Choose(2);
                     d.OKBtn.Click();
                   }),
            1);
  EXPECT_EQ(w.x1, 6);
  EXPECT_EQ(w.x2, 2);
  // Turning the ends does not swap the faces: the left board stays 3 and the right one gets the 2
  // chosen in the dialog.
  EXPECT_EQ(w.boardLeft, 3);
  EXPECT_EQ(w.boardRight, 2);
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(WallEdit, TheDialogsChecksStopOk) {
  // No columns are placed, because changing a wall does not raise the question about its ends.
  AddWall(2, 2, 6, 2).opening = WallWindow;
  Change(2, 2, 6, 2, [this](TDkabeChangeDlg& d) {
    // A full opening may not hold an element that carries load, so board 5 is refused and the wall
    // stays a window.
    d.Rzenkaikou.SetChecked(true);
    d.Cmenzai1.Choose(5);
    dialogs.Message(plat::kIdOk, u"耐力無壁には耐力要素は入れられません。");
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[0][0][0].opening, WallWindow);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    d.Rzenkaikou.SetChecked(true);
    d.Cmenzai1.Choose(1);  // 不明 carries nothing
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[0][0][0].opening, WallFullOpening);
  Change(2, 2, 6, 2, [this](TDkabeChangeDlg& d) {
    d.Rmado.SetChecked(true);
    d.Csuji.Choose(5);
    dialogs.Message(plat::kIdNo, kBraceInOpening);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[0][0][0].brace, 0);
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(WallEdit, DeleteCancelAndBringToFront) {
  AddWall(2, 2, 6, 2).boardLeft = 4;
  AddWall(6, 2, 6, 6);
  AddWall(2, 2, 2, 6);
  EXPECT_EQ(Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.CancelBtn.Click(); }), 1);
  EXPECT_EQ(Walls(), 3);
  EXPECT_EQ(Snapshots(), 0);
  // Button3 moves the wall from index 0 to the end of the list. The other two slide down to 0 and
  // 1, and the moved wall keeps board 4 and takes the clicked direction.
  EXPECT_EQ(Change(6, 2, 2, 2, [](TDkabeChangeDlg& d) { d.Button3.Click(); }), 1);
  ASSERT_EQ(Walls(), 3);
  const WallRecord& front = gWalls[0][0][2];
  EXPECT_EQ(front.boardLeft, 4);
  EXPECT_EQ(front.x1, 6) << "the clicked order";
  EXPECT_EQ(gWalls[0][0][0].x2, 6);
  // Bringing to the front takes two snapshots and deleting takes one, hence 2 here and 3 after the
  // delete.
  EXPECT_EQ(Snapshots(), 2);
  EXPECT_EQ(Change(6, 6, 6, 2, [](TDkabeChangeDlg& d) { d.Bshoukyo.Click(); }), 1);
  EXPECT_EQ(Walls(), 2);
  EXPECT_EQ(Snapshots(), 3);
  Undo();
  EXPECT_EQ(Walls(), 3);
}

// A wall read from a file may overlap another; bringing it to the front keeps it.
TEST_F(WallEdit, BringingAnOverlappingWallToTheFrontNeverLosesIt) {
  AddWall(2, 2, 6, 2);
  // The two walls share the stretch from 4 to 6, which would be refused for a newly drawn wall. If
  // that check also stopped the move to the front, the wall could get lost.
  AddWall(4, 2, 8, 2).brace = 3;
  Change(4, 2, 8, 2, [](TDkabeChangeDlg& d) { d.Button3.Click(); });
  ASSERT_EQ(Walls(), 2);
  EXPECT_EQ(gWalls[0][0][1].brace, 3);
}

TEST_F(WallEdit, ElementsAreCopiedBetweenTheDialogAndTheToolWindow) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.opening = WallDoor;
  w.wingStart = 0.45;
  w.furringLeft = FurringN75;
  w.boardLeft = 7;
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.Bget.Click(); });
  EXPECT_EQ(gNewWall.opening, WallDoor);
  EXPECT_EQ(gNewWall.boardLeft, 7);
  EXPECT_EQ(gNewWall.furringLeft, FurringN75);
  EXPECT_DOUBLE_EQ(gNewWall.wingStart, 0.45);
  DkabeDlg->Hide();
  DkabeDlg->Show(false);
  EXPECT_TRUE(DkabeDlg->Rto.Checked());
  EXPECT_EQ(DkabeDlg->Ehidari.Text(), u" 0.45");
  AddColumn(2, 6);
  AddColumn(6, 6);
  EditWallSegment(2, 6, 6, 6);
  EXPECT_EQ(gWalls[0][0][1].boardLeft, 7);
  EXPECT_DOUBLE_EQ(gWalls[0][0][1].wingStart, 0.45);

  gNewWall.clayWall = 3;
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    // Bput copies the other way, from gNewWall into the dialog's controls. The wall itself changes
    // only on OK, so after the Cancel its clayWall is still 0.
    d.Bput.Click();
    EXPECT_EQ(d.Ctsuchi.ItemIndex(), 3);
    d.CancelBtn.Click();
  });
  EXPECT_EQ(w.clayWall, 0);
  DkabeDlg->Rmukaikou.SetChecked(true);
}

TEST_F(WallEdit, TakingTheElementsCopiesTheLastRowsAndShowsThemInTheVisibleToolWindow) {
  // The last row of every list, and on the left face the board row past the lists, which only a
  // file gives a wall: the windows cannot show it, and the next wall copies it as the wall has it.
  WallRecord& w = AddWall(2, 2, 6, 2);
  w.boardLeft = 44, w.boardRight = 43, w.brace = 10, w.clayWall = 5;
  w.furringLeft = 2, w.furringRight = 1, w.braceEnd = BraceEndStandard;
  ASSERT_TRUE(DkabeDlg->Visible());
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.Bget.Click(); });
  const TDkabeDlg& t = *DkabeDlg;
  // The indices are read after the copy. Board 44 has no list entry and shows as -1, while 43 is
  // the last entry that can be shown.
  const struct {
    const char* list;
    int shown, expected;
  } lists[] = {{"Cmenzai1", t.Cmenzai1.ItemIndex(), -1},
               {"Cmenzai2", t.Cmenzai2.ItemIndex(), 43},
               {"Csuji", t.Csuji.ItemIndex(), 10},
               {"Ctsuchi", t.Ctsuchi.ItemIndex(), 5},
               {"Cludoubuchi", t.Cludoubuchi.ItemIndex(), 2},
               {"Crddoubuchi", t.Crddoubuchi.ItemIndex(), 1}};
  for (const auto& l : lists) EXPECT_EQ(l.shown, l.expected) << l.list;
  EXPECT_TRUE(t.Rkitei.Checked());
  // The -1 of the list must not be written back. gNewWall holds 44 itself, and the wall built next
  // takes it from there.
  EXPECT_EQ(gNewWall.boardLeft, 44);

  AddColumn(2, 6);
  AddColumn(6, 6);
  EditWallSegment(2, 6, 6, 6);
  const WallRecord& built = gWalls[0][0][1];
  EXPECT_EQ(built.boardLeft, 44);
  EXPECT_EQ(built.boardRight, 43);
  EXPECT_EQ(built.brace, 10);
  EXPECT_EQ(built.clayWall, 5);
}

// Brace items 7 and 8 (その他１, その他２) stand for the user's catalogue rows 9 and 10: the lookups,
// the change dialog's live values and the wall's labels all read those rows.
TEST_F(WallEdit, TheUsersBraceRowsServeBraceItemsSevenAndEight) {
  const WallElementRecord saved[] = {gBraceElements[9], gBraceElements[10]};
  const struct {
    int item;
    double strength, stiffness, multiplier;
    const char16_t* symbol;
  } rows[] = {{7, 2.25, 415, 1.35, u"Ua"}, {8, 3.75, 705, 2.15, u"Ub"}};
  for (int k = 0; k < 2; ++k) {
    // Items 4 and 5 each stand for two rows, one of them for nailed ends, so the later items lie
    // two below their row: 7 + 2 = 9 and 8 + 2 = 10.
    WallElementRecord& r = gBraceElements[9 + k];
    r.baseStrength = rows[k].strength, r.stiffness = rows[k].stiffness;
    r.wallMultiplier = rows[k].multiplier;
    plat::CopyTerminated(r.symbol, kElementSymbolLength, rows[k].symbol);
  }
  gDiagnosisMethod = MethodPrecise1;
  gShowWallReduction = 0;
  WallRecord& w = AddWall(2, 2, 6, 2);
  gWallResults[0][0][0].effectiveLength = 3.64;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    // Items 7 and 8 have no separate row for nailed ends, so both kinds of end must give the same
    // numbers.
    for (const int end : {BraceEndNailed, BraceEndStandard}) {
      const auto lookup = [&](auto fn) {
        return fn(WallSolid, 0, row.item, end, BraceOneWay, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3.64, 0,
                  0);
      };
      EXPECT_DOUBLE_EQ(lookup(GetWallBaseStrength), row.strength);
      EXPECT_DOUBLE_EQ(lookup(GetWallBaseStiffness), row.stiffness);
      EXPECT_DOUBLE_EQ(lookup(GetWallMultiplier), row.multiplier);
    }
    Change(2, 2, 6, 2, [&row](TDkabeChangeDlg& d) {
      d.Csuji.Choose(row.item);
      EXPECT_EQ(d.Ltairyoku.Caption(), plat::FormatW(u"%5.2f", row.strength));
      EXPECT_EQ(d.Lgousei.Caption(), plat::FormatW(u"%5.0f", row.stiffness));
      d.OKBtn.Click();
    });
    ASSERT_EQ(w.brace, row.item);
    // The canvas records drawing operations instead of painting them, so the texts can be picked
    // out. Exactly two are expected, the symbol and then the strength.
    plat::RecordingCanvas canvas;
    DrawWalls(canvas);
    std::vector<std::u16string> labels;
    for (const plat::DisplayOp& op : canvas.List().ops)
      if (op.kind == plat::DisplayOpKind::Text) labels.push_back(op.text);
    EXPECT_EQ(labels, (std::vector<std::u16string>{row.symbol,
                                                   plat::FormatW(u"%5.2f", row.strength)}));
  }
  // The results and the catalogue rows are global, so they are put back for the tests that follow.
  gWallResults[0][0][0] = {};
  gBraceElements[9] = saved[0], gBraceElements[10] = saved[1];
  ResetOutlineSettings();
}

TEST_F(WallEdit, TheDialogShowsTheStrengthOfTheSettingsOnScreen) {
  AddWall(2, 2, 6, 2);
  const WallElementRecord saved = gBoardElements[2];
  gWallResults[0][0][0].effectiveLength = 3.64;
  gBoardElements[2].baseStrength = 2.4;
  gBoardElements[2].stiffness = 480;
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    // Without an element the strength is 0. Choosing board 2 shows its 2.4 and 480 before OK is
    // pressed, so the captions come from the controls and not from the stored wall.
    EXPECT_EQ(d.Ltairyoku.Caption(), u" 0.00");
    d.Cmenzai1.Choose(2);
    EXPECT_EQ(d.Ltairyoku.Caption(), u" 2.40");
    EXPECT_EQ(d.Lgousei.Caption(), u"  480");
    d.CancelBtn.Click();
  });
  gWallResults[0][0][0].effectiveLength = 0;
  gBoardElements[2] = saved;
}

TEST_F(WallEdit, DiagnosisOnlyElementsInARetrofitAsk) {
  // The last argument of AddWall is the plan. Both retrofit walls lie in plan 1, and only the
  // first has a wall at the same points in plan 0.
  gCurrentPlan = 1;
  const int saved = gBoardElements[5].diagnosisOnly;
  gBoardElements[5].diagnosisOnly = 1;
  AddWall(2, 2, 6, 2, 0, 0).boardLeft = 5;  // the existing state has it here
  AddWall(2, 2, 6, 2, 0, 1);
  AddWall(2, 6, 6, 6, 0, 1);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    EXPECT_TRUE(d.GroupBox2.Visible());
    d.Cmenzai1.Choose(5);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[1][0][0].boardLeft, 5) << "kept from the existing state: no question";
  Change(2, 6, 6, 6, [this](TDkabeChangeDlg& d) {
    d.Cmenzai1.Choose(5);
    dialogs.Message(plat::kIdNo, kDiagnosisOnly);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[1][0][1].boardLeft, 0) << "No takes the change back";
  EXPECT_EQ(dialogs.Messages().back().caption, u"診断専用壁要素");
  gBoardElements[5].diagnosisOnly = saved;
}

TEST_F(WallEdit, ANoticeRuleTurnsTheEndColumnsOfARetrofitWall) {
  gCurrentPlan = 2;
  ColumnsAt({{2, 2}, {6, 2}, {4, 4}}, 2);
  AddWall(2, 2, 6, 2, 0, 2);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.CancelBtn.Click(); });
  EXPECT_EQ(gColumns[2][0][0].hardware, HardwareUnder3kN);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    // RadioButton2 applies the rule this one time. OK turns both end columns to HardwareNotice,
    // leaves the column at 4, 4 alone, and keeps the flag at 1 until the next dialog is confirmed.
    d.RadioButton2.SetChecked(true);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gForceNoticeAtWallEnds, 1);
  EXPECT_EQ(gColumns[2][0][0].hardware, HardwareNotice);
  EXPECT_EQ(gColumns[2][0][1].hardware, HardwareNotice);
  EXPECT_EQ(gColumns[2][0][2].hardware, HardwareUnder3kN);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    EXPECT_TRUE(d.RadioButton1.Checked()) << "告示にする（今回のみ） applies once";
    d.OKBtn.Click();
  });
  EXPECT_EQ(gForceNoticeAtWallEnds, 0);
}


// Which brace or clay wall counts as diagnosis-only in a retrofit: brace items 3, 4 and 5 with
// nailed ends, and 10 (rows 3, 5, 7, 12), whatever the brace catalogue says; a clay wall by its
// row's flag. The question comes when the existing state's wall at the same points lacks it.
TEST_F(WallEdit, DiagnosisOnlyBracesAndClayWalls) {
  const int savedClay2 = gClayWallElements[2].diagnosisOnly;
  const int savedClay3 = gClayWallElements[3].diagnosisOnly;
  // One flagged and one unflagged row are set up here, so the clay cases do not depend on the
  // catalogue's start values.
  gClayWallElements[2].diagnosisOnly = 0;
  gClayWallElements[3].diagnosisOnly = 1;
  struct Side {
    int brace, braceEnd, clay;
  };
  // The question depends on the row that item and ends select together, not on the flag alone.
  // Item 4 nailed is row 5 and item 5 nailed is row 7, so going from one to the other asks
  // although both are diagnosis-only. Item 4 with standard ends is another row again, so nailing
  // it asks as well.
  struct Case {
    const char* what;
    Side existing, retrofit;
    bool asks;
  } cases[] = {
      {"item 3", {0, 0, 0}, {3, BraceEndStandard, 0}, true},
      {"item 3 kept", {3, BraceEndStandard, 0}, {3, BraceEndStandard, 0}, false},
      {"item 4 nailed", {0, 0, 0}, {4, BraceEndNailed, 0}, true},
      {"item 4 standard", {0, 0, 0}, {4, BraceEndStandard, 0}, false},
      {"item 5 nailed", {0, 0, 0}, {5, BraceEndNailed, 0}, true},
      {"item 5 with 1.5 ends", {0, 0, 0}, {5, BraceEnd15, 0}, false},
      {"item 9", {0, 0, 0}, {9, BraceEndStandard, 0}, false},
      {"item 10", {0, 0, 0}, {10, BraceEndStandard, 0}, true},
      {"another diagnosis-only row", {4, BraceEndNailed, 0}, {5, BraceEndNailed, 0}, true},
      {"the same row", {4, BraceEndNailed, 0}, {4, BraceEndNailed, 0}, false},
      {"item 4 nailed over standard", {4, BraceEndStandard, 0}, {4, BraceEndNailed, 0}, true},
      {"a flagged clay row", {0, 0, 2}, {0, 0, 3}, true},
      {"the flagged clay row kept", {0, 0, 3}, {0, 0, 3}, false},
      {"an unflagged clay row", {0, 0, 3}, {0, 0, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the lists makes the walls of each case index 0 in their plans.
    ClearElementCounts();
    gCurrentPlan = 1;
    WallRecord& existing = AddWall(2, 2, 6, 2, 0, 0);
    existing.brace = c.existing.brace, existing.braceEnd = c.existing.braceEnd;
    existing.clayWall = c.existing.clay;
    AddWall(2, 2, 6, 2, 0, 1);
    const size_t before = dialogs.Messages().size();
    Change(2, 2, 6, 2, [&](TDkabeChangeDlg& d) {
      d.Csuji.Choose(c.retrofit.brace);
      d.BraceEndRadios()[c.retrofit.braceEnd]->SetChecked(true);
      d.Ctsuchi.Choose(c.retrofit.clay);
      // The answer is Yes, so the new setting is stored in every case and only the number of boxes
      // differs.
      if (c.asks) dialogs.Message(plat::kIdYes, kDiagnosisOnly);
      d.OKBtn.Click();
    });
    EXPECT_EQ(dialogs.Messages().size(), before + (c.asks ? 1 : 0));
    EXPECT_EQ(gWalls[1][0][0].brace, c.retrofit.brace);
    EXPECT_EQ(gWalls[1][0][0].clayWall, c.retrofit.clay);
  }
  gClayWallElements[2].diagnosisOnly = savedClay2;
  gClayWallElements[3].diagnosisOnly = savedClay3;
}

TEST_F(WallEdit, TheChangeDialogShowsTheWallsCautions) {
  AddWall(2, 2, 6, 2);
  for (const int bits : {0x5, 0xA, 0x0, 0xF}) {
    SCOPED_TRACE(bits);
    gWallResults[0][0][0].RetrofitCautionFlags = bits;
    Change(2, 2, 6, 2, [bits](TDkabeChangeDlg& d) {
      // Label n belongs to bit n - 1. For 0x5, 5 >> 2 & 1 is 1 and Lchuui3 shows, while 5 >> 1 & 1
      // is 0 and Lchuui2 is hidden.
      const plat::Label* labels[] = {&d.Lchuui1, &d.Lchuui2, &d.Lchuui3, &d.Lchuui4};
      for (int bit = 0; bit < 4; ++bit)
        EXPECT_EQ(labels[bit]->Visible(), (bits >> bit & 1) != 0) << "bit " << bit;
      d.CancelBtn.Click();
    });
  }
  gWallResults[0][0][0].RetrofitCautionFlags = 0;
}

// On the second retrofit plan the dialog shows that plan's cautions, each label by its own bit,
// and the end-column rule.
TEST_F(WallEdit, TheSecondRetrofitPlansWallShowsItsOwnCautions) {
  gCurrentPlan = 2;
  AddWall(2, 2, 6, 2, 0, 2);
  for (int bit = 0; bit < 4; ++bit) {
    SCOPED_TRACE(bit);
    // The other plans get all four bits, so a dialog that read the wrong plan would show every
    // label.
    gWallResults[0][0][0].RetrofitCautionFlags = 0xF;
    gWallResults[1][0][0].RetrofitCautionFlags = 0xF;
    // Bits 4 to 7 are set too and must not light a label: for bit 2 the value is 0xF4, and only
    // Lchuui3 shows.
    gWallResults[2][0][0].RetrofitCautionFlags = 1 << bit | 0xF0;
    Change(2, 2, 6, 2, [bit](TDkabeChangeDlg& d) {
      const plat::Label* labels[] = {&d.Lchuui1, &d.Lchuui2, &d.Lchuui3, &d.Lchuui4};
      for (int label = 0; label < 4; ++label)
        EXPECT_EQ(labels[label]->Visible(), label == bit) << "label " << label + 1;
      EXPECT_TRUE(d.GroupBox2.Visible());
      d.CancelBtn.Click();
    });
  }
  for (int plan = 0; plan < kPlans; ++plan) gWallResults[plan][0][0].RetrofitCautionFlags = 0;
}

TEST_F(WallEdit, TakingTheElementsLeavesTheToolWindowsNoStrength) {
  for (const int toolWindow : {0, 1}) {
    SCOPED_TRACE(toolWindow);
    ClearElementCounts();
    WallRecord& w = AddWall(2, 2, 6, 2);
    // Wall and tool window get opposite values, so a copy in either direction would be noticed.
    w.noStrength = 1 - toolWindow;
    w.boardLeft = 4;
    gNewWall.noStrength = toolWindow;
    EXPECT_EQ(Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.Bget.Click(); }), 1);
    EXPECT_EQ(gWallDialogResult, 1);
    EXPECT_EQ(gNewWall.boardLeft, 4);
    EXPECT_EQ(gNewWall.noStrength, toolWindow);
    EXPECT_EQ(w.noStrength, 1 - toolWindow);
  }
  gNewWall.noStrength = 0;
}

TEST_F(WallEdit, ACancelLeavesTheColumnsWhileAlwaysNoticeIsInForce) {
  gCurrentPlan = 2;
  ColumnsAt({{2, 2}, {6, 2}}, 2);
  AddWall(2, 2, 6, 2, 0, 2);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    d.RadioButton3.SetChecked(true);  // 常に告示にする
    d.OKBtn.Click();
  });
  ASSERT_EQ(gColumns[2][0][0].hardware, HardwareNotice);
  // The columns are set back by hand, so a Cancel that applied the standing rule would show.
  gColumns[2][0][0].hardware = gColumns[2][0][1].hardware = HardwareUnder3kN;
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    EXPECT_TRUE(d.RadioButton3.Checked());
    d.CancelBtn.Click();
  });
  EXPECT_EQ(gForceNoticeAtWallEnds, 1);
  EXPECT_EQ(gColumns[2][0][0].hardware, HardwareUnder3kN);
  EXPECT_EQ(gColumns[2][0][1].hardware, HardwareUnder3kN);
  // Still in force at the next confirmation.
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) { d.OKBtn.Click(); });
  EXPECT_EQ(gColumns[2][0][1].hardware, HardwareNotice);
  Change(2, 2, 6, 2, [](TDkabeChangeDlg& d) {
    d.RadioButton1.SetChecked(true);
    d.OKBtn.Click();
  });
  EXPECT_EQ(gForceNoticeAtWallEnds, 0);
}

// The element groups open to the left: the window's right edge stays where it was.
TEST_F(WallEdit, TheToolWindowWidensToTheLeft) {
  TDkabeDlg& t = *DkabeDlg;
  // A left edge of 1000 leaves room for the growth of 697 - 300 = 397, which moves that edge to
  // about 603.
  t.SetLeft(1000);
  const int right = t.Left() + t.Width();
  EXPECT_EQ(t.Width(), 300);
  EXPECT_FALSE(t.Gsuji.Visible());
  t.Bdisp.Click();
  EXPECT_EQ(gWallToolWide, 1);
  EXPECT_EQ(t.Width(), 697);
  EXPECT_TRUE(t.Gsuji.Visible() && t.Glum.Visible() && t.Grdm.Visible() && t.Gtsuchi.Visible());
  EXPECT_NEAR(t.Left() + t.Width(), right, 2);
  t.Bdisp.Click();
  EXPECT_EQ(t.Width(), 300);
  EXPECT_NEAR(t.Left() + t.Width(), right, 2);
  EXPECT_FALSE(t.Glum.Visible());
}


// Closed by its frame, the dialog stores nothing, yet the wall takes the clicked order.
TEST_F(WallEdit, TheFrameKeepsTheSettingsButTakesTheClickedOrder) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  EXPECT_EQ(Change(6, 2, 2, 2,
                   [](TDkabeChangeDlg& d) {
                     d.Cmenzai1.Choose(3);
                     // The board chosen just before is dropped, while the ends are turned without
                     // a snapshot being taken.
                     d.Close();
                   }),
            1);
  EXPECT_EQ(w.x1, 6);
  EXPECT_EQ(w.boardLeft, 0);
  EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
