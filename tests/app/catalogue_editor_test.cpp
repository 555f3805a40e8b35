#include <gtest/gtest.h>

#include "catalogue/Dkabetsuika.h"
#include "main_window_fixture.h"
#include "model/catalogue_tables.h"
#include "model/result_tables.h"

namespace {

// The user edits a board of his own in the catalogue editor: the next repaint gives every wall
// with that board the new strength, and the document is to be saved: the file keeps the catalogue.
TEST_F(MainWindowTest, ACatalogueEditTakesEffectAtTheNextRepaint) {
  const WallElementRecord kept = gBoardElements[34];
  AppendRecord(gWalls[0][0], gWallCount[0][0],
               WallRecord{.x1 = 2, .y1 = 5, .x2 = 4, .y2 = 5, .boardLeft = 34});
  Paint();
  EXPECT_EQ(gWallResults[0][0][0].baseStrength[0], 0);
  gModified = 0;

  dialogs.Modal("DkabetsuikaDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabetsuikaDlg&>(f);
    d.ElementEdit(ElementTable::Boards, 34, ColumnStrength).SetText(u"5.00");
    d.ElementEdit(ElementTable::Boards, 34, ColumnStiffness).SetText(u"900");
    d.OKBtn.Click();
  });
  mokuzaikiForm->Bkabetsuika.Click();
  EXPECT_TRUE(mokuzaikiForm->Sheet.Invalidated());
  Paint();
  EXPECT_EQ(gWallResults[0][0][0].baseStrength[0], 5.0);
  EXPECT_EQ(gWallResults[0][0][0].baseStiffness[0], 900.0);
  EXPECT_EQ(gModified, 1);
  gBoardElements[34] = kept;
}

}  // namespace
