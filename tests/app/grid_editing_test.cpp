/*
 * Drives the editing of the grid through its dialogs and mouse handlers: inserting a line,
 * changing a cell's width, deleting lines, choosing a module, turning the plan and recentring the
 * drawing. A test sets the global state, queues the answers to the dialogs and message boxes it
 * expects, acts, and then reads the global grid and tables. Answers come before the act because
 * the dialogs open and close inside the call. The grid, module and sub-mode are globals, so a loop
 * over cases has to reset what the case before it changed.
 */
#include "app/grid_editing.h"

#include <string>
#include <vector>

#include "app/Dmodule.h"
#include "app/Dtoorishinn.h"
#include "app/axis.h"
#include "editor/grid_lines.h"
#include "editor/grid_renumbering.h"
#include "editor/plan_coords.h"
#include "editor/undo_ring.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "platform/core/format.h"

namespace {

using plat::MouseButton;

// How the user closes the axis dialog: the text typed (none keeps the proposal), the ticks, or
// キャンセル.
struct AxisEntry {
  // Null and empty differ: null leaves the proposal in the field, while u"" blanks it, which the
  // dialog refuses.
  const char16_t* text = nullptr;
  bool mainLine = false;
  bool dimension = false;
  // Takes precedence: the text and the ticks are then not entered at all.
  bool cancel = false;
};

class GridEditTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Taken after the base set-up. A test that moves lines on purpose takes it again before it
    // calls GridUnchanged().
    before_ = Grid();
  }
  // The module outlives the document; the next test starts with the usual one.
  void TearDown() override {
    // The module has to be restored first, since ResetGrid() spaces the lines by it.
    gModule = 0.910;
    ResetGrid();
    MainWindowTest::TearDown();
  }

  void Answer(const AxisEntry& entry) {
    // The entry is captured by value: the script runs when the dialog opens, after a temporary
    // such as the one in Answer({u"1.5"}) is gone.
    dialogs.Modal("axisDlg", [entry](plat::Form& f) {
      auto& axis = static_cast<TaxisDlg&>(f);
      if (entry.cancel) return axis.CancelBtn.Click();
      if (entry.text) axis.newnum.SetText(entry.text);
      // Both ticks are written even when false, so nothing ticked earlier in the same dialog
      // object gets into this entry.
      axis.tourishinset.SetChecked(entry.mainLine);
      axis.tosize.SetChecked(entry.dimension);
      axis.OKBtn.Click();
    });
  }

  // All X positions followed by all Y positions, so that one comparison covers both directions.
  static std::vector<double> Grid() {
    std::vector<double> grid(std::begin(gGridX), std::end(gGridX));
    grid.insert(grid.end(), std::begin(gGridY), std::end(gGridY));
    return grid;
  }
  // Compares exactly, without a tolerance: a line that was moved and put back with a rounding
  // difference counts as changed.
  bool GridUnchanged() const { return Grid() == before_; }

  // A click at grid point (i, j) moved by (dx, dy) pixels.
  void Click(MouseButton button, int i, int j, int dx = 0, int dy = 0) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(button, p.x + dx, p.y + dy);
  }

  std::vector<double> before_;
};

TEST_F(GridEditTest, TheAxisDialogRefusesADistanceThatIsNoNumber) {
  gGridEditMode = GridAddX;
  dialogs
      .Modal("axisDlg",
             [](plat::Form& f) {
               auto& axis = static_cast<TaxisDlg&>(f);
               axis.newnum.SetText(u"abc");
               axis.OKBtn.Click();
               // The refusal leaves the dialog open, so the same script can go on and retype.
               EXPECT_TRUE(axis.Visible());
               // Full-width digits and a trailing unit are accepted; this reads as 0.3.
               axis.newnum.SetText(u"０．３ｍ");
               axis.OKBtn.Click();
             })
      .Message(plat::kIdOk, u"「新軸の左側からの距離」の「abc」は数値ではありません。");
  axisDlg->ShowModal();
  EXPECT_EQ(gAxisNewValue, 0.3);
}

TEST_F(GridEditTest, TheAxisDialogShowsTheCellAndTheProposalsOfItsSubMode) {
  gGridEditMode = GridAddX;
  dialogs.Modal("axisDlg", [](plat::Form& f) {
    auto& axis = static_cast<TaxisDlg&>(f);
    EXPECT_EQ(axis.Caption(), u"Ｘ座標追加");
    EXPECT_EQ(axis.memo2.Caption(), u"新軸の左側からの距離＝");
    EXPECT_EQ(axis.OKBtn.Caption(), u"追加");
    EXPECT_EQ(axis.oldnum.Caption(), u"0.91");
    EXPECT_EQ(axis.newnum.Text(), u"0.455");
    // The proposals are sixths of the 0.91 m cell, from five down to one: 0.91 × 5/6 = 0.758, 0.91
    // × 1/6 = 0.152. The same distances follow as negative values, which count from the right-hand
    // line.
    EXPECT_EQ(axis.newnum.Items(),
              (std::vector<std::u16string>{u" 0.758", u" 0.607", u" 0.455", u" 0.303", u" 0.152",
                                           u"-0.152", u"-0.303", u"-0.455", u"-0.607",
                                           u"-0.758"}));
    EXPECT_TRUE(axis.tourishinset.Enabled());
    axis.CancelBtn.Click();
  });
  EXPECT_EQ(EditGridLine(10, 201), 0);

  gGridEditMode = GridChangeY;
  dialogs.Modal("axisDlg", [](plat::Form& f) {
    auto& axis = static_cast<TaxisDlg&>(f);
    EXPECT_EQ(axis.Caption(), u"Ｙ座標変更");
    EXPECT_EQ(axis.memo3.Caption(), u"マイナス値は無効");
    EXPECT_EQ(axis.newnum.Text(), u"0.91");
    EXPECT_FALSE(axis.tosize.Enabled());
    axis.CancelBtn.Click();
  });
  EXPECT_EQ(EditGridLine(201, 10), 0);
  EXPECT_TRUE(GridUnchanged());
}

TEST_F(GridEditTest, EntriesAreCheckedBeforeTheGridChanges) {
  struct Case {
    const char* name;
    int mode;
    AxisEntry entry;
    // When the box asks about a value that is too small or too large, No keeps the value and Yes
    // gives it up, which ends here with result 0.
    std::vector<std::pair<int, std::u16string>> boxes;  // answer, part of the text
    // 1 when the grid was changed, 0 when the entry was refused, given up or cancelled.
    int result;
    int line;  // the line whose position is checked (cell 10 of the clicked direction)
    double position;
    // Not looked at when the result is 0; the whole grid is compared instead.
    int kind;
  };
  // The lines on either side of cell 10, at 8.19 m and 9.10 m.
  const double left = 9 * 0.910, right = 10 * 0.910;
  const Case cases[] = {
      {"proposal", GridAddX, {}, {}, 1, 10, left + 0.455, GridLineAux},
      {"main line", GridAddX, {u"0.3", true}, {}, 1, 10, left + 0.3, GridLineMain},
      {"from the right", GridAddX, {u"-0.303"}, {}, 1, 10, left + 0.607, GridLineAux},
      {"too small, kept", GridAddX, {u"-1.0"}, {{plat::kIdNo, u"入力値が小さすぎです。"}}, 1, 10,
       left - 0.09, GridLineAux},
      {"too small, corrected", GridAddX, {u"0.05"}, {{plat::kIdYes, u"小さすぎ"}}, 0, 10, right, 0},
      {"the cell's width", GridAddX, {u"0.91"},
       {{plat::kIdOk, u"軸間距離より大きい入力値は無効です。"}}, 0, 10, right, 0},
      {"near the right", GridAddX, {u"0.85"}, {{plat::kIdYes, u"入力値が大きすぎです。"}}, 0, 10,
       right, 0},
      {"empty", GridAddX, {u""}, {{plat::kIdOk, u"入力値（＝０ or 空白）は無効です。"}}, 0, 10,
       right, 0},
      {"cancelled", GridAddX, {.cancel = true}, {}, 0, 10, right, 0},
      {"Y from below", GridAddY, {u"0.2", false, true}, {}, 1, 10, right - 0.2,
       GridLineAuxNoTick},
      {"wide cell, kept", GridChangeX, {u"5.0"}, {{plat::kIdNo, u"大きすぎ"}}, 1, 9, right - 5.0,
       GridLineMain},
      {"negative width", GridChangeX, {u"-1"}, {{plat::kIdOk, u"マイナス値は入力出来ません。"}}, 0,
       9, left, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGrid();
    // Taken again for each case, because the copy must match the grid that was just reset.
    before_ = Grid();
    gGridEditMode = c.mode;
    Answer(c.entry);
    for (const auto& [answer, text] : c.boxes) dialogs.Message(answer, text);
    const bool inY = c.mode == GridAddY || c.mode == GridChangeY;
    // The cell goes into the argument of the direction being edited, with 201 in the other.
    EXPECT_EQ(inY ? EditGridLine(201, 10) : EditGridLine(10, 201), c.result);
    const GridLines lines = LinesOf(inY ? GridAxis::Y : GridAxis::X);
    EXPECT_NEAR(lines.position[c.line], c.position, 1e-9);
    if (c.result == 0) {
      EXPECT_TRUE(GridUnchanged());
    } else {
      EXPECT_EQ(lines.kind[c.line], c.kind);
    }
  }
}

TEST_F(GridEditTest, AChangedCellRightOfTheMiddleMovesTheLinesRightOfIt) {
  gGridEditMode = GridChangeX;
  Answer({u"1.5"});
  EXPECT_EQ(EditGridLine(120, 201), 1);
  EXPECT_DOUBLE_EQ(gGridX[119], 119 * 0.910);
  EXPECT_NEAR(gGridX[120], 119 * 0.910 + 1.5, 1e-9);
  // The extra width, 1.5 - 0.91 = 0.59 m, is carried on to the last line.
  EXPECT_NEAR(gGridX[199], 199 * 0.910 + 0.59, 1e-9);
}

// The mouse passes 201 for a click exactly on a line; no line beyond 199 is read or written.
TEST_F(GridEditTest, AClickWithoutACellOrWithTheLastLineInUseInsertsNothing) {
  for (int mode : {GridAddX, GridChangeX, GridAddY, GridChangeY})
    for (int cell : {0, 200, 201}) {
      gGridEditMode = mode;
      EXPECT_EQ(EditGridLine(cell, cell), 0);
    }
  // The text ends on the last X line. It sits in another plan and storey to show that the check
  // looks beyond the one on screen.
  AppendRecord(gTexts[2][1], gTextCount[2][1], TextRecord{.x1 = 50, .y1 = 5, .x2 = 199, .y2 = 6});
  gGridEditMode = GridAddX;
  dialogs.Message(plat::kIdOk, u"最後の通り芯にデータが在るため");
  EXPECT_EQ(EditGridLine(30, 201), 0);
  EXPECT_TRUE(GridUnchanged());
  // An insertion would have had to push this index to 200, past the end of the grid.
  EXPECT_EQ(gTexts[2][1][0].x2, 199);

  // The check is made for each direction separately: the text's Y indices are 5 and 6, so a Y line
  // can still be inserted.
  gGridEditMode = GridAddY;
  Answer({});
  EXPECT_EQ(EditGridLine(30, 30), 1) << "the Y lines have room";
}

TEST_F(GridEditTest, ARightClickInTheDeleteModeDeletesTheUnusedLinesUnderIt) {
  mokuzaikiForm->Rtoorishin.SetChecked(true);
  DtoorishinnDlg->Rdel.SetChecked(true);
  ASSERT_EQ(gGridEditMode, GridDeleteOrKind);
  // Beyond both lines deleted first, X 80 and Y 150, so the two deletions show which side gets
  // renumbered.
  AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = 90, .y = 160});
  gModified = 0;

  // Two pixels off the crossing still counts as on both lines, so one click deletes an X line and
  // a Y line.
  Click(MouseButton::Right, 80, 150, 2, -2);
  EXPECT_DOUBLE_EQ(gGridX[80], 79 * 0.910);
  EXPECT_DOUBLE_EQ(gGridY[150], 151 * 0.910);
  EXPECT_EQ(gColumns[0][0][0].x, 90) << "above the deleted low line";
  EXPECT_EQ(gColumns[0][0][0].y, 159) << "above the deleted high line";
  EXPECT_EQ(gModified, 1);

  before_ = Grid();
  dialogs.Message(plat::kIdOk, u"データの在る軸は消去出来ません。");
  Click(MouseButton::Right, 90, 50);
  EXPECT_TRUE(GridUnchanged()) << "a used X line keeps the Y line too";

  dialogs.Message(plat::kIdOk, u"データの在る軸は消去出来ません。");
  Click(MouseButton::Right, 50, 159);
  EXPECT_DOUBLE_EQ(gGridX[50], 48 * 0.910) << "the X line goes";
  EXPECT_EQ(gColumns[0][0][0].x, 90);
  EXPECT_EQ(gColumns[0][0][0].y, 159);
}

TEST_F(GridEditTest, TheToolWindowChoosesTheSubModeAndShowsTheModule) {
  // Set before the tool window opens, to show that the window takes its checked radio from the
  // current sub-mode.
  gGridEditMode = GridChangeY;
  gModule = 0.955;
  mokuzaikiForm->Rtoorishin.SetChecked(true);
  TDtoorishinnDlg& tool = *DtoorishinnDlg;
  ASSERT_TRUE(tool.Visible());
  EXPECT_TRUE(tool.Rychange.Checked());
  EXPECT_EQ(tool.Lmodule.Caption(), u"0.955");
  tool.Rxadd.SetChecked(true);
  EXPECT_EQ(gGridEditMode, GridAddX);
  EXPECT_FALSE(tool.Rychange.Checked()) << "one sub-mode across the groups";
  tool.Rdel.SetChecked(true);
  EXPECT_EQ(gGridEditMode, GridDeleteOrKind);
  EXPECT_FALSE(tool.Rxadd.Checked());
}

TEST_F(GridEditTest, TheModuleDialogTakesModulesFrom0_6To1_82) {
  struct Case {
    std::u16string text;
    double taken;
    const char16_t* refusal;  // nullptr: taken
  };
  // Both limits are included. The typed value is compared unrounded: 0.5999 would show as 0.600
  // but is refused. An empty field is refused as too small, text without a number gets its own
  // message, and a trailing unit is ignored.
  const Case cases[] = {{u"0.6", 0.6, nullptr},
                        {u"0.5999", 0.910, u"モジュール値は'0.600'以上にして下さい。"},
                        {u"1.82", 1.82, nullptr},
                        {u"1.821", 0.910, u"モジュール値は'1.820'以下にして下さい。"},
                        {u"", 0.910, u"'0.600'以上"},
                        {u"1.0m", 1.0, nullptr},
                        {u"abc", 0.910,
                         u"「モジュール」の「abc」は数値ではありません。\n"
                         u"0.6 から 1.82 までの、小数点以下 3 桁までの数値を入力して下さい。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::ToUtf8(c.text));
    gModule = 0.910;
    // Must follow the module, which gives the spacing: every case then starts from an even 0.910 m
    // grid.
    ResetGrid();
    gModified = 0;
    dialogs.Modal("DmoduleDlg", [&c](plat::Form& f) {
      auto& module = static_cast<TDmoduleDlg&>(f);
      EXPECT_EQ(module.Cmodule.Text(), u"0.910");
      EXPECT_TRUE(module.Rnone.Checked());
      module.Cmodule.SetText(c.text);
      module.OKBtn.Click();
      if (!c.refusal) return;
      // No modal result means the dialog has not closed; the script has to cancel it, or it would
      // stay open.
      EXPECT_EQ(module.ModalResult(), plat::kMrNone) << "open for the user to retype";
      EXPECT_TRUE(module.Cmodule.Focused());
      EXPECT_TRUE(module.Cmodule.AllSelected());
      module.CancelBtn.Click();
    });
    if (c.refusal) dialogs.Message(plat::kIdOk, c.refusal);
    DtoorishinnDlg->Bikkatsu.Click();
    EXPECT_EQ(gModule, c.taken);
    EXPECT_NEAR(gGridX[7], 7 * c.taken, 1e-9);
    EXPECT_EQ(gModified, c.refusal ? 0 : 1) << "a new module is a change to save";
    if (c.refusal) {
      EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    }
    EXPECT_EQ(DtoorishinnDlg->Lmodule.Caption(), plat::FormatW(u"%5.3f", c.taken));
  }
}

// The module shows to the millimetre ("%5.3f") in the dialog and the tool window; OK without a
// touch keeps it, so the grid stays where it is.
TEST_F(GridEditTest, AModuleShownToTheMillimetreIsKeptByOkWithoutATouch) {
  for (double module : {0.955, 1.225, 0.605}) {
    SCOPED_TRACE(module);
    gModule = module;
    // Spaced by hand to match the module, so that a correct OK has nothing to move.
    for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = i * module;
    dialogs.Modal("DmoduleDlg", [module](plat::Form& f) {
      auto& dialog = static_cast<TDmoduleDlg&>(f);
      EXPECT_EQ(testsupport::ToUtf8(dialog.Cmodule.Text()),
                module == 0.955 ? "0.955" : module == 1.225 ? "1.225" : "0.605");
      dialog.OKBtn.Click();
    });
    DtoorishinnDlg->Bikkatsu.Click();
    EXPECT_EQ(gModule, module);
    EXPECT_NEAR(gGridX[7], 7 * module, 1e-9);
    EXPECT_EQ(testsupport::ToUtf8(DtoorishinnDlg->Lmodule.Caption()),
              module == 0.955 ? "0.955" : module == 1.225 ? "1.225" : "0.605");
  }
}

TEST_F(GridEditTest, TheModuleDialogsRadiosChooseTheReSpacing) {
  // Makes one cell half a module wide; the loop then sets the lines after it a full module apart.
  gGridX[2] = gGridX[1] + 0.455;
  for (int i = 3; i < kGridLines; ++i) gGridX[i] = gGridX[i - 1] + 0.910;
  dialogs.Modal("DmoduleDlg", [](plat::Form& f) {
    auto& module = static_cast<TDmoduleDlg&>(f);
    // Re-spaces in proportion: the half cell becomes 0.455 × 1.0 / 0.910 = 0.5 m and stays half of
    // its neighbour.
    module.Rhirei.SetChecked(true);
    module.Cmodule.Choose(4);  // 1.000
    module.OKBtn.Click();
  });
  DtoorishinnDlg->Bikkatsu.Click();
  EXPECT_NEAR(gGridX[2] - gGridX[1], 0.5, 1e-9);
  EXPECT_NEAR(gGridX[3] - gGridX[2], 1.0, 1e-9);
}

TEST_F(GridEditTest, TheQuarterTurnIsAChangeToSave) {
  AppendRecord(gColumns[1][0], gColumnCount[1][0], ColumnRecord{.x = 3, .y = 4});
  gModified = 0;
  // Gives the turn a snapshot to discard; without one, the disabled undo button below would prove
  // nothing.
  PushUndo();
  DtoorishinnDlg->Bkaiten.Click();
  EXPECT_EQ(gColumns[1][0][0].x, 4);
  // The old Y index becomes the new X, and the new Y is the last line less the old X: 199 - 3 =
  // 196.
  EXPECT_EQ(gColumns[1][0][0].y, 196);
  EXPECT_EQ(gModified, 1);
  EXPECT_TRUE(mokuzaikiForm->Sheet.Invalidated());
  EXPECT_FALSE(mokuzaikiForm->Bmodoru.Enabled()) << "the snapshots held the old indices";
}

class RecentreTest : public GridEditTest {
 protected:
  // A module of 1 m puts line i at i metres: the grid's centre lies at 99.5 m.
  void SetUp() override {
    GridEditTest::SetUp();
    gModule = 1.0;
    ResetGrid();
    gModified = 0;
  }
  static void AddColumns(int x1, int y1, int x2, int y2) {
    // The two columns go into different plans and storeys, so the drawing's extents have to be
    // gathered across all of them.
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = x1, .y = y1});
    AppendRecord(gColumns[2][1], gColumnCount[2][1], ColumnRecord{.x = x2, .y = y2});
    // Brings the extents up to date with the records just added; the offer to recentre relies on
    // them.
    CheckGridAndExtents();
  }
};

TEST_F(RecentreTest, ADrawingLessThan2MetresOffTheCentreIsLeftWhereItIs) {
  gGridX[103] = 102.8;  // the drawing's centre lies at 101.4 m, 1.9 m right
  AddColumns(100, 98, 103, 101);
  OfferRecentreData();
  EXPECT_EQ(gColumns[0][0][0].x, 100);
  EXPECT_EQ(gModified, 0);
  const TmokuzaikiForm& form = *mokuzaikiForm;
  // The view is scrolled to the middle of the sheet even though the drawing was not moved.
  EXPECT_EQ(form.Gamen.VertPosition(), gSheetScrollY);
  EXPECT_EQ(gSheetScrollY, std::max(0, (form.Sheet.Height() - form.Gamen.Height()) / 2));
}

TEST_F(RecentreTest, ADrawing2MetresOffIsMovedByWholeCellsOnYes) {
  // Exactly 2.0 m off across, so the limit itself already brings up the question.
  AddColumns(100, 98, 103, 101);  // centre 101.5 m across, 99.5 m down
  dialogs.Message(plat::kIdNo, u"データ位置が偏っています。");
  OfferRecentreData();
  EXPECT_EQ(gColumns[0][0][0].x, 100);

  dialogs.Message(plat::kIdYes, u"データ位置が偏っています。");
  OfferRecentreData();
  EXPECT_EQ(gColumns[0][0][0].x, 97) << "three cells are the first span beyond 2 m";
  EXPECT_EQ(gColumns[0][0][0].y, 99) << "a centred direction moves one cell";
  // The column in the other plan and storey moves by the same three cells, so the plans stay
  // aligned.
  EXPECT_EQ(gColumns[2][1][0].x, 100);
  // The lines keep their positions; the move changes the indices held in the records.
  EXPECT_DOUBLE_EQ(gGridX[0], 0.0);
  EXPECT_DOUBLE_EQ(gGridX[100], 100.0);
  EXPECT_EQ(gModified, 1) << "closing asks to save the move";
}

// The texts, free lines and gables lie outside the extents, but move with everything else.
TEST_F(RecentreTest, AMoveThatWouldPushAnyElementOffTheGridIsRefused) {
  AddColumns(10, 98, 100, 101);
  AppendRecord(gTexts[1][2], gTextCount[1][2], TextRecord{.x1 = 20, .y1 = 90, .x2 = 198, .y2 = 91});
  dialogs.Message(plat::kIdYes, u"データ位置が偏っています。")
      .Message(plat::kIdOk, u"データの範囲が大き過ぎて位置の移動が出来ません。");
  OfferRecentreData();
  // The refusal comes before anything moves: neither the column, which had room, nor the text has
  // shifted.
  EXPECT_EQ(gColumns[0][0][0].x, 10);
  EXPECT_EQ(gTexts[1][2][0].x2, 198);
  EXPECT_EQ(gModified, 0);
}

}  // namespace
