/*
 * Checks how a mouse button released on the plan view turns into an edit: the pixel becomes grid
 * indices, the element mode and the number of points already taken decide what happens, and the
 * finished sequence calls one entry of the edit table. The fixture fills that table with
 * recorders, so the tests compare texts such as "Wall(3,5,7,5)" and no element is really added.
 * The tests steer and read the editor's globals directly: mode, click count, hover kind and
 * modified flag. A completed sequence leaves the click count at 0 and the hover kind at 2.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
#include "app/grid_editing.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "platform/core/display_list.h"

namespace {

using plat::MouseButton;

// The calls recorded since the last clear, oldest first. It is global because the recorders
// capture nothing and so have no fixture object to write to.
std::vector<std::string> gEdits;

// Writes a comma after each number and then turns the last one into the bracket: "Wall(3,5,7,5,"
// becomes "Wall(3,5,7,5)". At least one argument is needed, or the opening bracket would be
// overwritten.
std::string Call(const char* name, std::initializer_list<int> args) {
  std::string text = std::string(name) + "(";
  for (int a : args) text += std::to_string(a) + ",";
  text.back() = ')';
  return text;
}

class MouseTest : public MainWindowTest {
 protected:
  // The base goes first, since it makes the forms and resets the editing state. The real edit
  // table was saved when the fixture was constructed, so the base's TearDown can put it back after
  // this replacement.
  void SetUp() override {
    MainWindowTest::SetUp();
    // The entries are matched to the table by position alone. Several take the same four integers,
    // so two swapped recorders would still compile and merely record the wrong name.
    gEditFunctions = {
        [](int p, int q) {
          return Record(Call("Grid", {p, q}));
        },
        [](int x, int y) {
          return Record(Call("Column", {x, y}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("Wall", {a, b, c, d}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("RoofRect", {a, b, c, d}));
        },
        [](int a, int b, int c, int d, int e, int f) {
          return Record(Call("RoofTri", {a, b, c, d, e, f}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("SpecRect", {a, b, c, d}));
        },
        [](int a, int b, int c, int d, int e, int f) {
          return Record(Call("SpecTri", {a, b, c, d, e, f}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("Text", {a, b, c, d}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("Foundation", {a, b, c, d}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("FreeLine", {a, b, c, d}));
        },
        [](int a, int b, int c, int d) {
          return Record(Call("Gable", {a, b, c, d}));
        },
    };
    gEdits.clear();
  }

  // Static, so that the lambdas can call it without an object. It answers 1 for every edit.
  static int Record(std::string call) {
    gEdits.push_back(std::move(call));
    return 1;
  }

  // A click on the grid point (i, j), at 1/75.
  void Click(int i, int j, MouseButton button = MouseButton::Left) {
    // The pixel is computed from the grid point itself, so the click lands on the point and snaps
    // back to (i, j).
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(button, p.x, p.y);
  }
};

TEST_F(MouseTest, EachModeCompletesItsSequenceWithGridIndices) {
  struct Case {
    int mode;
    int triangle;
    std::vector<std::pair<int, int>> clicks;
    std::string edit;
  };
  // Points arrive in the order clicked, not sorted: SpecRect(9,1,3,4) keeps its larger x first.
  // Two wall clicks on the same point have no length and give a column there instead.
  const Case cases[] = {
      {ModeColumns, 0, {{3, 5}}, "Column(3,5)"},
      {ModeWalls, 0, {{3, 5}, {7, 5}}, "Wall(3,5,7,5)"},
      {ModeWalls, 0, {{4, 4}, {4, 4}}, "Column(4,4)"},
      {ModeRoofFloor, 0, {{2, 2}, {6, 8}}, "RoofRect(2,2,6,8)"},
      {ModeRoofFloor, 1, {{2, 2}, {6, 2}, {4, 8}}, "RoofTri(2,2,6,2,4,8)"},
      {ModeFloorSpec, 0, {{9, 1}, {3, 4}}, "SpecRect(9,1,3,4)"},
      {ModeFloorSpec, 1, {{1, 1}, {5, 1}, {1, 6}}, "SpecTri(1,1,5,1,1,6)"},
      {ModeText, 0, {{4, 9}, {6, 2}}, "Text(4,9,6,2)"},
      {ModeFoundations, 0, {{10, 10}, {10, 20}}, "Foundation(10,10,10,20)"},
      {ModeFreeLines, 0, {{1, 198}, {198, 1}}, "FreeLine(1,198,198,1)"},
      {ModeGables, 0, {{5, 5}, {9, 5}}, "Gable(5,5,9,5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    gEdits.clear();
    gElementMode = c.mode;
    gShapeTriangle = c.triangle;
    gClickCount = 0;
    gModified = 0;
    // Runs over all clicks but the last. For a column, with its single click, the body is skipped
    // and the click below is the whole sequence.
    for (size_t k = 0; k + 1 < c.clicks.size(); ++k) {
      Click(c.clicks[k].first, c.clicks[k].second);
      EXPECT_TRUE(gEdits.empty()) << "click " << k << " only takes its point";
      EXPECT_EQ(gModified, 0);
    }
    Click(c.clicks.back().first, c.clicks.back().second);
    EXPECT_EQ(gEdits, std::vector<std::string>{c.edit});
    EXPECT_EQ(gClickCount, 0);
    EXPECT_EQ(gModified, 1);
    EXPECT_EQ(gHoverKind, 2);
  }
}

// The points belong to no mode: the first is taken while walls are chosen, and the mode at the
// completing click decides which edit receives both.
TEST_F(MouseTest, APendingSequenceSurvivesAModeChange) {
  mokuzaikiForm->Rkabe.SetChecked(true);
  Click(3, 3);
  mokuzaikiForm->Rshitsumei.SetChecked(true);
  Click(8, 6);
  EXPECT_EQ(gEdits, std::vector<std::string>{"Text(3,3,8,6)"});
}

TEST_F(MouseTest, AColumnComesAtEveryClickWhateverSequenceIsPending) {
  // A wall's first point, and the first two corners of a triangle, left pending.
  for (const int pending : {1, 2}) {
    SCOPED_TRACE(pending);
    gEdits.clear();
    if (pending == 1) mokuzaikiForm->Rkabe.SetChecked(true);
    if (pending == 2) {
      mokuzaikiForm->Ryaneyuka.SetChecked(true);
      gShapeTriangle = 1;
    }
    // Leaves one point at (2,2), or two at (2,2) and (3,2), before the mode changes to columns.
    for (int k = 0; k < pending; ++k) Click(2 + k, 2);
    ASSERT_EQ(gClickCount, pending);
    mokuzaikiForm->Rhashira.SetChecked(true);
    Click(6, 7);
    Click(8, 9);
    // Neither edit contains a pending point, and the count is back at 0, so the abandoned sequence
    // cannot leak into a later one.
    EXPECT_EQ(gEdits, (std::vector<std::string>{"Column(6,7)", "Column(8,9)"}));
    EXPECT_EQ(gClickCount, 0);
  }
}

TEST_F(MouseTest, ModesWithoutAnEditOnlyCountTheirClicks) {
  for (int mode : {ModeNone, ModeBeams}) {
    gElementMode = mode;
    gClickCount = 0;
    // The count runs 1, 2 and then wraps to 0 at the third click, so it stays within the three
    // points a triangle needs even where no edit ends the sequence.
    for (int expected : {1, 2, 0, 1}) {
      Click(4, 4);
      EXPECT_EQ(gClickCount, expected);
    }
  }
  EXPECT_TRUE(gEdits.empty());
  EXPECT_EQ(gModified, 0);
}

TEST_F(MouseTest, TheRubberBandStartsAtTheSnappedPoints) {
  gElementMode = ModeRoofFloor;
  gShapeTriangle = 1;
  Click(2, 3);
  const plat::Point first = GridToPixel(2, 3);
  // Each x has its y three places further on: the first point is at 0 and 3, the second at 2 and
  // 5. These are pixels, while gSecondPointX holds a grid index.
  EXPECT_EQ(gRubberBandPixels[0], first.x);
  EXPECT_EQ(gRubberBandPixels[3], first.y);
  EXPECT_EQ(gHoverKind, 0);
  Click(6, 7);
  const plat::Point second = GridToPixel(6, 7);
  EXPECT_EQ(gRubberBandPixels[2], second.x);
  EXPECT_EQ(gRubberBandPixels[5], second.y);
  EXPECT_EQ(gSecondPointX, 6);
}

// (5, 5) lies nearer line 0 than line 1: in no snap zone. What needs a grid point does nothing
// there; a right click still clears the sequence and edits what is under the pointer.
TEST_F(MouseTest, AClickBesideEveryGridPointRunsOnlyWhatNeedsNoPoint) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  gElementMode = ModeColumns;
  f.SheetMouseUp(MouseButton::Left, 5, 5);
  EXPECT_TRUE(gEdits.empty());
  EXPECT_EQ(gModified, 0);

  // The first wall point snaps and is counted; the click beside the grid then leaves the count at
  // 1, so the wall can still be completed.
  gElementMode = ModeWalls;
  Click(2, 2);
  f.SheetMouseUp(MouseButton::Left, 5, 5);
  EXPECT_EQ(gClickCount, 1) << "no point to complete the wall with";
  plat::RecordingCanvas canvas;
  f.Sheet.Paint(canvas);  // the view is drawn: only the right click invalidates it
  f.SheetMouseUp(MouseButton::Right, 5, 5);
  EXPECT_EQ(gClickCount, 0);
  EXPECT_EQ(gModified, 1);
  EXPECT_EQ(gHoverKind, 2);
  EXPECT_TRUE(f.Sheet.Invalidated()) << "the abandoned rubber band goes";

  gWallCount[0][0] = 1;
  gWalls[0][0][0].x1 = 3, gWalls[0][0][0].y1 = 5, gWalls[0][0][0].x2 = 7, gWalls[0][0][0].y2 = 5;
  // Set again because the right click before left it at 2. Kind 1 with index 0 names the wall just
  // put into the table.
  gHoverKind = 1;
  gHoverIndex = 0;
  f.SheetMouseUp(MouseButton::Right, 5, 5);
  EXPECT_EQ(gEdits, std::vector<std::string>{"Wall(3,5,7,5)"}) << "the wall's own points";
  gElementMode = ModeColumns;
  // The same hovered wall now yields nothing: in column mode a right click needs a snapped point,
  // and (5, 5) has none.
  gHoverKind = 1;
  f.SheetMouseUp(MouseButton::Right, 5, 5);
  EXPECT_EQ(gEdits.size(), 1u) << "a column is edited at the snapped point only";
  gWallCount[0][0] = 0;

  gElementMode = ModeNone;
  gClickCount = 0;
  f.SheetMouseUp(MouseButton::Middle, 5, 5);
  EXPECT_EQ(gClickCount, 1) << "the middle button only counts";
  f.SheetMouseUp(MouseButton::Left, 5, 5);
  EXPECT_EQ(gClickCount, 1);
}

TEST_F(MouseTest, AtOneHundredAClickSnapsToTheNearestLine) {
  mokuzaikiForm->SCALE.Choose(3);
  gElementMode = ModeColumns;
  mokuzaikiForm->SheetMouseUp(MouseButton::Left, 1500, 1500);
  EXPECT_EQ(gEdits, std::vector<std::string>{"Column(41,41)"});
}

TEST_F(MouseTest, ARightClickEditsTheElementUnderThePointer) {
  gElementMode = ModeWalls;
  gWallCount[0][0] = 1;
  gWalls[0][0][0].x1 = 3, gWalls[0][0][0].y1 = 5, gWalls[0][0][0].x2 = 7, gWalls[0][0][0].y2 = 5;
  gRoofFloorTriCount[0][0] = 1;
  gRoofFloorTris[0][0][0] = {.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .x3 = 5, .y3 = 6};

  Click(2, 2);  // a pending first point
  // The hover is set by hand, as no mouse movement comes before the click. The click is at (9, 9),
  // away from the wall, yet the edit gets the wall's own end points.
  gHoverKind = 1;
  gHoverIndex = 0;
  Click(9, 9, MouseButton::Right);
  EXPECT_EQ(gEdits, std::vector<std::string>{"Wall(3,5,7,5)"});
  EXPECT_EQ(gClickCount, 0);
  EXPECT_EQ(gHoverKind, 2);

  gElementMode = ModeRoofFloor;
  // Kind 3 reads gHoverTriIndex instead of gHoverIndex and passes the three stored corners on.
  gHoverKind = 3;
  gHoverTriIndex = 0;
  Click(9, 9, MouseButton::Right);
  EXPECT_EQ(gEdits.back(), "RoofTri(1,2,3,4,5,6)");

  gElementMode = ModeColumns;
  gHoverKind = 1;
  Click(12, 13, MouseButton::Right);
  EXPECT_EQ(gEdits.back(), "Column(12,13)");

  gEdits.clear();
  gElementMode = ModeWalls;
  gModified = 0;
  // One wall exists, so 1 is just past the end; -1 and 500 lie outside as well. The kind is set
  // inside the loop because a right click changes it.
  for (int index : {1, -1, 500}) {  // no such wall
    gHoverKind = 1;
    gHoverIndex = index;
    Click(9, 9, MouseButton::Right);
  }
  gHoverKind = 0;  // nothing under the pointer
  Click(9, 9, MouseButton::Right);
  EXPECT_TRUE(gEdits.empty());
  // The right clicks set the flag although none of them reached an edit.
  EXPECT_EQ(gModified, 1);
  gWallCount[0][0] = 0;
  gRoofFloorTriCount[0][0] = 0;
}

TEST_F(MouseTest, GridClicksGoToTheGridEditWithCellIndices) {
  // Between two lines the cell carries the higher line's number, so 4.5 gives 5 and 7.5 gives 8. A
  // click exactly on a line lies in no cell and is passed on as 201.
  gElementMode = ModeGrid;
  gGridEditMode = GridAddX;
  // Half-way between lines 4 and 5, and between lines 7 and 8.
  mokuzaikiForm->SheetMouseUp(MouseButton::Left, static_cast<int>(4.5 * 0.91 * 53),
                              static_cast<int>(7.5 * 0.91 * 53));
  mokuzaikiForm->SheetMouseUp(MouseButton::Left, 0, 0);  // exactly on lines 0
  mokuzaikiForm->SheetMouseUp(MouseButton::Right, 300, 300);
  EXPECT_EQ(gEdits, (std::vector<std::string>{"Grid(5,8)", "Grid(201,201)"}))
      << "a right click edits nothing";
  EXPECT_EQ(gModified, 1);
  EXPECT_EQ(gClickCount, 0);
}

TEST_F(MouseTest, TheDeleteSubModeCyclesKindsOnTheLeftAndDeletesOnTheRight) {
  gElementMode = ModeGrid;
  gGridEditMode = GridDeleteOrKind;
  gGridWarningArmed = 0;
  const int x = static_cast<int>((60 * 0.91 + 0.05) * 53);  // 0.05 m beside line 60
  const int y = static_cast<int>(10.5 * 0.91 * 53);         // far from every Y line
  // The kind changes in the table at once, without a call to the grid edit: the one record at the
  // end comes from the right click.
  for (int expected : {GridLineAux, GridLineAuxNoTick, GridLineMain}) {
    mokuzaikiForm->SheetMouseUp(MouseButton::Left, x, y);
    EXPECT_EQ(gGridKindX[60], expected);
  }
  EXPECT_EQ(gGridKindY[10] + gGridKindY[11], 0);
  EXPECT_EQ(gGridWarningArmed, 1);
  mokuzaikiForm->SheetMouseUp(MouseButton::Right, x, y);
  // The X line is given by its index, and 200 stands in the Y place, where no line was near.
  EXPECT_EQ(gEdits, std::vector<std::string>{"Grid(60,200)"});
}

}  // namespace
