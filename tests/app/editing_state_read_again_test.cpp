// The editing state a user's edits leave, against the same document saved and read again: the
// current storey is one the house has, hand-entered areas are what the file keeps, and the grid's
// positions are whole millimetres as the file keeps them, whichever grid operation placed them.
#include <algorithm>
#include <functional>
#include <string>

#include "editor/plan_coords.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "projectfile/project_file.h"
#include "shown_document.h"

namespace {

using shown::Differences;
using shown::Shown;
using shown::TakeShown;
using testsupport::ToUtf8;

class EditingStateReadAgain : public shown::ShownDocumentTest {
 protected:
  // A left click at grid point (i, j) of the plan view.
  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }
  // Columns at both ends, then the wall between them, as the column and wall modes enter them.
  void DrawWall(int i1, int j1, int i2, int j2) {
    mokuzaikiForm->Rhashira.SetChecked(true);
    Click(i1, j1);
    Click(i2, j2);
    mokuzaikiForm->Rkabe.SetChecked(true);
    Click(i1, j1);
    Click(i2, j2);
  }
  // 概要, with `choose` setting its controls before OK.
  void Outline(const std::function<void(TgaiyouDlg&)>& choose) {
    dialogs.Modal("gaiyouDlg", [choose](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      choose(d);
      d.OKBtn.Click();
    });
    mokuzaikiForm->Bgaiyou.Click();
  }
  // What the pointer in the middle of the segment (i1, j1)-(i2, j2) shows in the status bar.
  std::string HoverBetween(int i1, int j1, int i2, int j2) {
    const plat::Point a = GridToPixel(i1, j1), b = GridToPixel(i2, j2);
    mokuzaikiForm->SheetMouseMove((a.x + b.x) / 2, (a.y + b.y) / 2);
    return ToUtf8(mokuzaikiForm->StatusBar.SimpleText());
  }
  // The live document after the repaints that follow an edit, and the same saved under `name`
  // and given to a new run, there with the element mode the user had chosen; `offCentre`:
  // whether that run is asked to move the drawing. The undo buttons and 上書 tell the history,
  // which a file does not keep.
  void TakeLiveAndReadAgain(const std::string& name, bool offCentre = true) {
    for (int i = 0; i < 3; ++i) Paint();
    live = TakeShown();
    const int mode = gElementMode;
    StartWith(SaveDocument(name), offCentre);
    if (mode >= 0) mokuzaikiForm->ModeRadio(mode).SetChecked(true);
    for (int i = 0; i < 3; ++i) Paint();
    read = TakeShown();
    for (Shown* s : {&live, &read})
      for (const char* history : {"Bmodoru", "Bsusumu", "Buwagaki"}) s->looks.erase(history);
  }
  Shown live, read;
};

// A three-storey house drawn on storey 3, then made one storey by 概要: the current storey is the
// one storey left, its radio checked and enabled, and the next wall goes to it; read again, the
// same storey is current and everything shows alike.
TEST_F(EditingStateReadAgain, TheCurrentStoreyFollowsTheTopStoreyDown) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  Outline([](TgaiyouDlg& d) { d.storeys[0].Select(2); });
  form.R3kai.SetChecked(true);
  ASSERT_EQ(gCurrentFloor, 2);
  DrawWall(2, 2, 6, 2);
  ASSERT_EQ(gWallCount[0][2], 1);

  Outline([](TgaiyouDlg& d) { d.storeys[0].Select(0); });
  EXPECT_EQ(gCurrentFloor, 0);
  EXPECT_TRUE(form.R1kai.Checked());
  EXPECT_TRUE(form.R1kai.Enabled());
  EXPECT_FALSE(form.R3kai.Checked());
  EXPECT_FALSE(form.R3kai.Enabled());
  Paint();
  EXPECT_EQ(HoverBetween(2, 2, 6, 2), "") << "storey 3's wall is not under the pointer";
  DrawWall(2, 6, 6, 6);
  EXPECT_EQ(gWallCount[0][0], 1) << "the wall goes to the storey the house has";
  EXPECT_EQ(gWallCount[0][2], 1);
  Paint();
  const std::string hovered = HoverBetween(2, 6, 6, 6);
  EXPECT_NE(hovered.find("位置:最上階"), std::string::npos) << hovered;

  TakeLiveAndReadAgain("one_storey_left");
  EXPECT_EQ(gCurrentFloor, 0);
  EXPECT_TRUE(mokuzaikiForm->R1kai.Checked());
  EXPECT_EQ(Differences(live, read), "");
  mokuzaikiForm->Rkabe.SetChecked(true);
  Paint();
  EXPECT_EQ(HoverBetween(2, 6, 6, 6), hovered);
}

// Every storey of a three-storey house against each lower storey count: a current storey above
// the new top gives way to the top, one on or below it stays; the radio checked is the current
// storey's and enabled, the radios above the top disabled.
TEST_F(EditingStateReadAgain, EachLowerStoreyCountKeepsTheCurrentStoreyWithinIt) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  for (int top = 0; top < 2; ++top) {
    for (int current = 0; current < 3; ++current) {
      SCOPED_TRACE("top " + std::to_string(top) + ", current " + std::to_string(current));
      Outline([](TgaiyouDlg& d) { d.storeys[0].Select(2); });
      form.FloorControlsOf(current).radio.SetChecked(true);
      Outline([top](TgaiyouDlg& d) { d.storeys[0].Select(top); });
      const int expected = std::min(current, top);
      EXPECT_EQ(gCurrentFloor, expected);
      for (int floor = 0; floor < 3; ++floor) {
        EXPECT_EQ(form.FloorControlsOf(floor).radio.Checked(), floor == expected) << floor;
        EXPECT_EQ(form.FloorControlsOf(floor).radio.Enabled(), floor <= top) << floor;
      }
    }
  }
}

}  // namespace
