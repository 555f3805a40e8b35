// A click that would add an element to a storey whose table is full: every kind says so, the
// same way, and adds nothing.
#include <utility>
#include <vector>

#include "editor/plan_coords.h"
#include "elements/Dyuka.h"
#include "main_window_fixture.h"

namespace {

class FullTables : public MainWindowTest {
 protected:
  // Goes through the form's own mouse handler, so the mode radio in force decides which element
  // the click belongs to.
  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }
};

TEST_F(FullTables, EveryKindTellsThatNothingWasAdded) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  struct Case {
    const char* what;
    plat::RadioButton& mode;
    // Selects the shape radio. It is set for each case, because the choice made for a triangle
    // would otherwise carry over to the next kind.
    bool triangles;
    // A reference to the live count of plan 0, storey 0, so that a case can raise it before the
    // clicks and read it afterwards.
    int& count;
    int capacity;
    std::vector<std::pair<int, int>> clicks;
  };
  const Case cases[] = {
      {"column", form.Rhashira, false, gColumnCount[0][0], kMaxColumns, {{10, 10}}},
      {"wall", form.Rkabe, false, gWallCount[0][0], kMaxWalls, {{10, 10}, {14, 10}}},
      {"roof rectangle", form.Ryaneyuka, false, gRoofFloorRectCount[0][0], kMaxRoofFloorRects,
       {{10, 10}, {14, 14}}},
      {"roof triangle", form.Ryaneyuka, true, gRoofFloorTriCount[0][0], kMaxRoofFloorTris,
       {{10, 10}, {14, 10}, {10, 14}}},
      {"diaphragm rectangle", form.Ryukashiyou, false, gFloorSpecRectCount[0][0],
       kMaxFloorSpecRects, {{10, 10}, {14, 14}}},
      {"diaphragm triangle", form.Ryukashiyou, true, gFloorSpecTriCount[0][0], kMaxFloorSpecTris,
       {{10, 10}, {14, 10}, {10, 14}}},
      {"text", form.Rshitsumei, false, gTextCount[0][0], kMaxTexts, {{10, 10}, {14, 10}}},
      {"foundation", form.Rkiso, false, gFoundationCount[0][0], kMaxFoundations,
       {{10, 10}, {14, 10}}},
      {"free line", form.Rjiyu, false, gFreeLineCount[0][0], kMaxFreeLines, {{10, 10}, {14, 14}}},
      {"gable", form.Rdodai, false, gGableCount[0][0], kMaxGables, {{10, 10}, {14, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearElementCounts();
    c.mode.SetChecked(true);
    (c.triangles ? DyukaDlg->area.Rsankaku : DyukaDlg->area.Rkukei).SetChecked(true);
    // Raising the count alone makes the table full; no records are filled in.
    c.count = c.capacity;
    // The answer has to be queued before the clicks, since the box opens while a click is being
    // handled.
    dialogs.Message(plat::kIdOk);
    // One click completes a column, two a line or rectangle, three a triangle.
    for (const auto& [i, j] : c.clicks) Click(i, j);
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_EQ(dialogs.Messages().back().text,
              u"この階の入力数が上限に達しています。\n\n入力は追加されませんでした。");
    EXPECT_EQ(dialogs.Messages().back().caption, u"入力エラー");
    EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbIconError);
    EXPECT_EQ(c.count, c.capacity);
    EXPECT_FALSE(form.Bmodoru.Enabled()) << "no undo snapshot";
  }
  // The last case leaves a count claiming records that were never entered.
  ClearElementCounts();
}

// One below the capacity the element is added without a word.
TEST_F(FullTables, TheLastFreePlaceStillTakesAnElement) {
  mokuzaikiForm->Rhashira.SetChecked(true);
  // The boundary from below: the new column takes index kMaxColumns - 1, the last one the table
  // has.
  gColumnCount[0][0] = kMaxColumns - 1;
  Click(10, 10);
  EXPECT_EQ(gColumnCount[0][0], kMaxColumns);
  EXPECT_TRUE(dialogs.Messages().empty());
  ClearElementCounts();
}

}  // namespace
