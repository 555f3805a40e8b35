// Every number field of the element forms shows its value in its own format, and a value shown
// and left alone is stored as it was, down to the format's last digit. The values sit on that
// last digit (2.75, 0.45), where a format of one decimal fewer would round them.
#include <array>
#include <string>

#include "area_fixture.h"
#include "element_fixture.h"
#include "element_forms_fixture.h"
#include "elements/element_edits.h"

namespace {

using testsupport::ToUtf8;

// One number field: the text it must show for the value the form was given.
template <class Control>
struct Shown {
  Control* control;
  const char* text;
};

template <class Control>
void ExpectShown(std::initializer_list<Shown<Control>> fields) {
  for (const Shown<Control>& f : fields) {
    EXPECT_EQ(ToUtf8(f.control->Text()), f.text) << f.control->Name();
  }
}

// ---- Walls: lengths and heights "%5.2f", the weight "%5.0f" ----

class WallFormats : public ElementTest {
 protected:
  // A window wall between two columns, with every number on its format's last digit.
  static WallRecord Numbers() {
    return WallRecord{.opening = WallWindow, .wingStart = 0.45, .wingEnd = 1.35,
                      .wallHeight = 2.75, .braceHeight = 2.65, .clayHeight = 2.05,
                      .boardLeftHeight = 0.95, .boardRightHeight = 12.85,
                      .deterioration = DeteriorationNone, .weightClass = 2, .unitWeight = 1234};
  }
  static void ExpectNumbers(WallSettingsControls& c) {
    ExpectShown<plat::Edit>({{&c.Ehidari, " 0.45"},
                             {&c.Emigi, " 1.35"},
                             {&c.Etakasa, " 2.75"},
                             {&c.Esujitakasa, " 2.65"},
                             {&c.Etsuchitakasa, " 2.05"},
                             {&c.Elutakasa, " 0.95"},
                             {&c.Erdtakasa, "12.85"},
                             {&c.Eomosa, " 1234"}});
  }
  static void ExpectStored(const WallRecord& w) {
    const WallRecord n = Numbers();
    EXPECT_EQ(w.wingStart, n.wingStart);
    EXPECT_EQ(w.wingEnd, n.wingEnd);
    EXPECT_EQ(w.wallHeight, n.wallHeight);
    EXPECT_EQ(w.braceHeight, n.braceHeight);
    EXPECT_EQ(w.clayHeight, n.clayHeight);
    EXPECT_EQ(w.boardLeftHeight, n.boardLeftHeight);
    EXPECT_EQ(w.boardRightHeight, n.boardRightHeight);
    EXPECT_EQ(w.unitWeight, n.unitWeight);
  }
  void SetUp() override {
    ElementTest::SetUp();
    AddColumn(2, 2), AddColumn(6, 2);
  }
};

TEST_F(WallFormats, TheToolWindowShowsTheNextWallsNumbersAndANewWallTakesThemWhole) {
  DkabeDlg->Hide();
  gNewWall = Numbers();
  DkabeDlg->Show(false);
  ExpectNumbers(*DkabeDlg);
  ASSERT_EQ(EditWallSegment(2, 2, 6, 2), 1);
  ExpectStored(gWalls[0][0][0]);
}

TEST_F(WallFormats, TheChangeDialogShowsTheWallsNumbersAndOkKeepsThemWhole) {
  WallRecord& w = AddWall(2, 2, 6, 2);
  const WallRecord n = Numbers();
  w.opening = n.opening, w.wingStart = n.wingStart, w.wingEnd = n.wingEnd;
  w.weightClass = n.weightClass, w.unitWeight = n.unitWeight, w.wallHeight = n.wallHeight;
  w.braceHeight = n.braceHeight, w.clayHeight = n.clayHeight;
  w.boardLeftHeight = n.boardLeftHeight, w.boardRightHeight = n.boardRightHeight;
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    ExpectNumbers(d);
    d.OKBtn.Click();
  });
  EditWallSegment(2, 2, 6, 2);
  ExpectStored(gWalls[0][0][0]);
}

// 要素の貼付 writes the tool window's numbers in the same formats.
TEST_F(WallFormats, PastingTheNextWallsElementsShowsItsNumbersInTheSameFormats) {
  AddWall(2, 2, 6, 2).opening = WallWindow;
  gNewWall = Numbers();
  dialogs.Modal("DkabeChangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabeChangeDlg&>(f);
    d.Bput.Click();
    ExpectNumbers(d);
    d.OKBtn.Click();
  });
  EditWallSegment(2, 2, 6, 2);
  ExpectStored(gWalls[0][0][0]);
}

// ---- Roof and floor areas, gables ----

using AreaFormats = AreaElementTest;

// The tool window shows the loads "%6d" of their whole part and the slope "%6.2f"; a new area
// takes what it shows.
TEST_F(AreaFormats, TheRoofFloorToolWindowShowsWholeLoadsAndTheSlopeToItsHundredth) {
  struct Case {
    double live, extra, slope;
    const char *liveText, *extraText, *slopeText;
    double liveKept, extraKept;
  };
  for (const Case& c : {Case{1800, 250, 0.45, "  1800", "   250", "  0.45", 1800, 250},
                        Case{1900.7, 99.9, 2.75, "  1900", "    99", "  2.75", 1900, 99},
                        Case{-35, 12345, -12.35, "   -35", " 12345", "-12.35", -35, 12345}}) {
    SCOPED_TRACE(c.slopeText);
    ClearElementCounts();
    DyukaDlg->Show(false);
    gNewRoofFloorLiveLoad = c.live, gNewRoofFloorExtraLoad = c.extra, gNewRoofFloorSlope = c.slope;
    RepaintRoofFloorToolWindow();
    RoofFloorControls& a = DyukaDlg->area;
    ExpectShown<plat::Edit>({{&a.Ekaju, c.liveText}, {&a.Etsuika, c.extraText}});
    ExpectShown<plat::ComboBox>({{&a.Ckoubai, c.slopeText}});
    ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
    EXPECT_EQ(Rect(0).liveLoad, c.liveKept);
    EXPECT_EQ(Rect(0).extraLoad, c.extraKept);
    EXPECT_EQ(Rect(0).slope, c.slope);
  }
}

// The change dialog shows the loads "%5.0f" and the slope "%5.2f", for a rectangle and a
// triangle alike; OK without a touch stores them as they were.
TEST_F(AreaFormats, TheRoofFloorChangeDialogShowsTheAreasNumbersAndOkKeepsThemWhole) {
  gNewRoofFloorType = 16;
  gNewRoofFloorWeight = RoofFloorIndividual;
  const auto check = [this](auto& area, const auto& edit) {
    area.liveLoad = 1800, area.unitWeight = 12345, area.slope = 0.45, area.extraLoad = 250;
    dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
      RoofFloorControls& a = DyukachangeDlg->area;
      ExpectShown<plat::Edit>({{&a.Ekaju, " 1800"}, {&a.Eomosa, "12345"}, {&a.Etsuika, "  250"}});
      ExpectShown<plat::ComboBox>({{&a.Ckoubai, " 0.45"}});
      DyukachangeDlg->OKBtn.Click();
    });
    edit();
    EXPECT_EQ(area.liveLoad, 1800.0);
    EXPECT_EQ(area.unitWeight, 12345.0);
    EXPECT_EQ(area.slope, 0.45);
    EXPECT_EQ(area.extraLoad, 250.0);
    area.slope = -2.75;
    dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
      ExpectShown<plat::ComboBox>({{&DyukachangeDlg->area.Ckoubai, "-2.75"}});
      DyukachangeDlg->OKBtn.Click();
    });
    edit();
    EXPECT_EQ(area.slope, -2.75);
  };
  const auto rect = [] { return EditRoofFloorRect(1, 1, 4, 3); };
  ASSERT_EQ(rect(), 1);
  check(Rect(0), rect);
  const auto tri = [] { return EditRoofFloorTriangle(6, 1, 8, 1, 6, 3); };
  ASSERT_EQ(tri(), 1);
  check(Tri(0), tri);
}

// The gable window shows the weight "%6.0f", the slope and the height "%6.2f" whenever it
// paints; a gable entered without a touch takes them as they were.
TEST_F(AreaFormats, TheGableWindowShowsItsNumbersAndANewGableTakesThemWhole) {
  struct Case {
    double weight, slope, height;
    const char *weightText, *slopeText, *heightText;
  };
  for (const Case& c : {Case{950, 0.45, 2.75, "   950", "  0.45", "  2.75"},
                        Case{123456, 12.35, 0.05, "123456", " 12.35", "  0.05"},
                        Case{-1234, -0.65, 999.95, " -1234", " -0.65", "999.95"}}) {
    SCOPED_TRACE(c.slopeText);
    ClearElementCounts();
    gNewGableUnitWeight = c.weight, gNewGableSlope = c.slope, gNewGableHeight = c.height;
    DyagiriDlg->FormPaint();
    ExpectShown<plat::ComboBox>({{&DyagiriDlg->Comosa, c.weightText},
                                 {&DyagiriDlg->Ckoubai, c.slopeText},
                                 {&DyagiriDlg->Ctakasa, c.heightText}});
    ASSERT_EQ(EditGable(1, 1, 5, 1), 1);
    EXPECT_EQ(gGables[0][0][0].unitWeight, c.weight);
    EXPECT_EQ(gGables[0][0][0].slope, c.slope);
    EXPECT_EQ(gGables[0][0][0].height, c.height);
  }
}

// ---- Free-line offsets "%7.3f", Y shown upwards ----

TEST_F(ElementFormsTest, TheOffsetDialogShowsOffsetsToTheMillimetreAndOkKeepsThemWhole) {
  gFreeLineOffsetOn = 1;
  const std::array<double, 4> offsets = {0.455, -0.156, -0.607, 0.755};
  std::copy(offsets.begin(), offsets.end(), gNewLineOffsets);
  dialogs.Modal("DsenoffDlg", [](plat::Form& f) {
    auto& d = static_cast<TDsenoffDlg&>(f);
    ExpectShown<plat::ComboBox>(
        {{&d.Cox1, "  0.455"}, {&d.Coy1, "  0.156"}, {&d.Cox2, " -0.607"}, {&d.Coy2, " -0.755"}});
    d.OKBtn.Click();
  });
  ASSERT_EQ(EditFreeLine(2, 4, 6, 4), 1);
  const FreeLineRecord& line = gFreeLines[0][0][0];
  EXPECT_EQ(line.offsetX1, offsets[0]);
  EXPECT_EQ(line.offsetY1, offsets[1]);
  EXPECT_EQ(line.offsetX2, offsets[2]);
  EXPECT_EQ(line.offsetY2, offsets[3]);
}

}  // namespace
