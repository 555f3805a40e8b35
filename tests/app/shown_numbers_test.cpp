// What a window shows of a number is never taken for the number: the element tool windows shown
// again and again, 要素の取得 and 要素の貼付, and a document read from its file carry every number
// whole into the next element, the pasted wall and the change dialogs, and each field shows every
// decimal the document keeps (2.456 where its format would say " 2.46").
#include <string>

#include "editor/plan_coords.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "model/plan_tables.h"
#include "shown_document.h"

namespace {

using testsupport::ToUtf8;
using WallNumberEdit = plat::Edit WallSettingsControls::*;

// A wall's numbers, each finer than its field's format, and the texts that show them whole.
const struct {
  WallNumberEdit edit;
  double WallRecord::*field;
  double value;
  const char* text;
} kFineWallNumbers[] = {
    {&WallSettingsControls::Ehidari, &WallRecord::wingStart, 0.456, "0.456"},
    {&WallSettingsControls::Emigi, &WallRecord::wingEnd, 1.354, "1.354"},
    {&WallSettingsControls::Etakasa, &WallRecord::wallHeight, 2.805, "2.805"},
    {&WallSettingsControls::Esujitakasa, &WallRecord::braceHeight, 2.651, "2.651"},
    {&WallSettingsControls::Etsuchitakasa, &WallRecord::clayHeight, 2.059, "2.059"},
    {&WallSettingsControls::Elutakasa, &WallRecord::boardLeftHeight, 0.951, "0.951"},
    {&WallSettingsControls::Erdtakasa, &WallRecord::boardRightHeight, 12.857, "12.857"},
    {&WallSettingsControls::Eomosa, &WallRecord::unitWeight, 123.456, "123.456"},
};

WallRecord FineWindowWall(int x1, int y1, int x2, int y2) {
  WallRecord w{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .opening = WallWindow,
               .deterioration = DeteriorationNone, .weightClass = 2};
  for (const auto& n : kFineWallNumbers) w.*n.field = n.value;
  return w;
}

void ExpectFineWallShown(WallSettingsControls& c) {
  for (const auto& n : kFineWallNumbers) EXPECT_EQ(ToUtf8((c.*n.edit).Text()), n.text);
}

void ExpectFineWallNumbers(const WallRecord& w) {
  for (const auto& n : kFineWallNumbers) EXPECT_EQ(w.*n.field, n.value) << n.text;
}

class ShownNumbers : public shown::ShownDocumentTest {
 protected:
  void SetUp() override {
    ShownDocumentTest::SetUp();
    gNewWall = WallRecord{.deterioration = DeteriorationNone};
    for (GridPoint p : {GridPoint{2, 2}, GridPoint{6, 2}, GridPoint{2, 6}, GridPoint{6, 6}})
      AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = p.x, .y = p.y, .kind = 1});
  }
  void Clicks(std::initializer_list<GridPoint> points) {
    for (GridPoint p : points) {
      const plat::Point at = GridToPixel(p.x, p.y);
      mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, at.x, at.y);
    }
  }
  static const WallRecord& Wall(int i) { return gWalls[0][0][i]; }
};

// 壁の高さ typed to the millimetre with a brace, then 柱 and 壁 twice between the walls: the window
// shows the height whole each time, and every wall takes it as typed.
TEST_F(ShownNumbers, AHeightTypedToTheMillimetreOutlastsEveryShowingOfTheWallWindow) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  form.Rkabe.SetChecked(true);
  TDkabeDlg& t = *DkabeDlg;
  t.Etakasa.Type(u"2.456");
  t.Csuji.Choose(3);
  Clicks({{2, 2}, {6, 2}});
  for (int showing = 0; showing < 2; ++showing) {
    form.Rhashira.SetChecked(true);
    form.Rkabe.SetChecked(true);
    EXPECT_EQ(ToUtf8(t.Etakasa.Text()), "2.456") << showing;
    EXPECT_EQ(gNewWall.wallHeight, 2.456) << showing;
  }
  Clicks({{2, 6}, {6, 6}});
  Clicks({{2, 2}, {2, 6}});
  ASSERT_EQ(gWallCount[0][0], 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Wall(i).wallHeight, 2.456) << i;
    EXPECT_EQ(Wall(i).brace, 3) << i;
  }
  EXPECT_TRUE(dialogs.Done());
}

// 要素の取得 in one wall's dialog, with the tool window in view, then 要素の貼付 in another's:
// the pasted wall takes the source's numbers exactly, and so does the next new wall.
TEST_F(ShownNumbers, TakenAndPastedNumbersAreTheSourceWallsOwn) {
  mokuzaikiForm->Rkabe.SetChecked(true);
  ASSERT_TRUE(DkabeDlg->Visible());
  AppendRecord(gWalls[0][0], gWallCount[0][0], FineWindowWall(2, 2, 6, 2));
  AppendRecord(gWalls[0][0], gWallCount[0][0],
               WallRecord{.x1 = 2, .y1 = 6, .x2 = 6, .y2 = 6, .opening = WallWindow});
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    ExpectFineWallShown(d);
    d.Bget.Click();
  });
  Clicks({{2, 2}, {6, 2}});
  ExpectFineWallShown(*DkabeDlg);
  ExpectFineWallNumbers(gNewWall);
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    d.Bput.Click();
    ExpectFineWallShown(d);
    d.OKBtn.Click();
  });
  Clicks({{2, 6}, {6, 6}});
  ExpectFineWallNumbers(Wall(1));
  mokuzaikiForm->Rhashira.SetChecked(true);
  mokuzaikiForm->Rkabe.SetChecked(true);
  Clicks({{2, 2}, {2, 6}});
  ASSERT_EQ(gWallCount[0][0], 3);
  ExpectFineWallNumbers(Wall(2));
  EXPECT_TRUE(dialogs.Done());
}

// A wall and a roof with numbers finer than their fields' formats, saved and read by a new run:
// each change dialog shows every decimal the file kept, and OK keeps them.
TEST_F(ShownNumbers, NumbersReadFromAFileShowEveryDecimalInTheChangeDialogs) {
  AppendRecord(gWalls[0][0], gWallCount[0][0], FineWindowWall(2, 2, 6, 2));
  AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
               RoofFloorRectRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 6, .type = 9,
                                   .liveLoad = 180.375, .weightClass = RoofFloorIndividual,
                                   .unitWeight = 250.625, .slope = 0.375, .extraLoad = 25.125});
  StartWith(SaveDocument("fine"));
  ASSERT_EQ(gWallCount[0][0], 1);
  ASSERT_EQ(gRoofFloorRectCount[0][0], 1);

  mokuzaikiForm->Rkabe.SetChecked(true);
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    ExpectFineWallShown(d);
    d.OKBtn.Click();
  });
  Clicks({{2, 2}, {6, 2}});
  ExpectFineWallNumbers(Wall(0));

  mokuzaikiForm->Ryaneyuka.SetChecked(true);
  DyukaDlg->area.Rkukei.SetChecked(true);
  dialogs.Modal("DyukachangeDlg", [](plat::Form& f) {
    RoofFloorControls& a = static_cast<TDyukachangeDlg&>(f).area;
    EXPECT_EQ(ToUtf8(a.Ekaju.Text()), "180.375");
    EXPECT_EQ(ToUtf8(a.Eomosa.Text()), "250.625");
    EXPECT_EQ(ToUtf8(a.Ckoubai.Text()), "0.375");
    EXPECT_EQ(ToUtf8(a.Etsuika.Text()), "25.125");
    static_cast<TDyukachangeDlg&>(f).OKBtn.Click();
  });
  Clicks({{2, 2}, {6, 6}});
  const RoofFloorRectRecord& r = gRoofFloorRects[0][0][0];
  EXPECT_EQ(r.liveLoad, 180.375);
  EXPECT_EQ(r.unitWeight, 250.625);
  EXPECT_EQ(r.slope, 0.375);
  EXPECT_EQ(r.extraLoad, 25.125);
  EXPECT_TRUE(dialogs.Done());
}

}  // namespace
