// Every number field of the element forms shows its value in its own format, and a value shown
// and left alone is stored as it was, down to the format's last digit. The values sit on that
// last digit (2.75, 0.45), where a format of one decimal fewer would round them; a value finer
// than the format shows every decimal the document keeps beyond it.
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

// A value finer than its field's format (the file keeps a wall's lengths to the millimetre, the
// fields' format shows centimetres) shows whole and is the wall's own as long as the user leaves
// its text alone: OK stores it exactly. A text typed over it is taken as typed.
TEST_F(WallFormats, TheChangeDialogKeepsAFinerValueLeftAloneAndTakesATypedOne) {
  const struct {
    plat::Edit WallSettingsControls::*edit;
    double WallRecord::*field;
    double stored;
    const char* shown;
    std::u16string typed;
    double taken;
  } cases[] = {
      {&WallSettingsControls::Ehidari, &WallRecord::wingStart, 0.456, "0.456", u"0.123", 0.123},
      {&WallSettingsControls::Emigi, &WallRecord::wingEnd, 1.354, "1.354", u"1.35", 1.35},
      {&WallSettingsControls::Etakasa, &WallRecord::wallHeight, 2.736, "2.736", u"2.7", 2.7},
      {&WallSettingsControls::Esujitakasa, &WallRecord::braceHeight, 2.651, "2.651", u"0", 0},
      {&WallSettingsControls::Etsuchitakasa, &WallRecord::clayHeight, 2.059, "2.059", u"1.999",
       1.999},
      {&WallSettingsControls::Elutakasa, &WallRecord::boardLeftHeight, 0.951, "0.951", u"0.95",
       0.95},
      {&WallSettingsControls::Erdtakasa, &WallRecord::boardRightHeight, 12.857, "12.857", u"1.5",
       1.5},
      {&WallSettingsControls::Eomosa, &WallRecord::unitWeight, 123.456, "123.456", u"123", 123},
  };
  AddWall(2, 2, 6, 2);
  // Untouched first (nothing typed), then each field typed over alone.
  for (int typedField = -1; typedField < static_cast<int>(std::size(cases)); ++typedField) {
    SCOPED_TRACE(typedField);
    WallRecord& w = gWalls[0][0][0];
    w.opening = WallWindow, w.weightClass = 2;
    for (const auto& c : cases) w.*c.field = c.stored;
    dialogs.Modal("DkabeChangeDlg", [&cases, typedField](plat::Form& f) {
      auto& d = static_cast<TDkabeChangeDlg&>(f);
      for (const auto& c : cases) EXPECT_EQ(ToUtf8((d.*c.edit).Text()), c.shown);
      if (typedField >= 0) (d.*cases[typedField].edit).Type(cases[typedField].typed);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), plat::kMrOk);
    });
    EditWallSegment(2, 2, 6, 2);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      const auto& c = cases[i];
      EXPECT_EQ(gWalls[0][0][0].*c.field, i == typedField ? c.taken : c.stored) << c.shown;
    }
  }
}

// ---- Roof and floor areas, gables ----

using AreaFormats = AreaElementTest;

// The tool window shows the loads "%6d" and the slope "%6.2f", a fraction beyond them whole; a
// new area takes the settings as they were.
TEST_F(AreaFormats, TheRoofFloorToolWindowShowsItsLoadsAndSlopeWhole) {
  struct Case {
    double live, extra, slope;
    const char *liveText, *extraText, *slopeText;
  };
  for (const Case& c : {Case{1800, 250, 0.45, "  1800", "   250", "  0.45"},
                        Case{1900.7, 99.9, 2.75, "1900.7", "  99.9", "  2.75"},
                        Case{180.375, 0.5, 0.375, "180.375", "   0.5", " 0.375"},
                        Case{35, 12345, -12.35, "    35", " 12345", "-12.35"}}) {
    SCOPED_TRACE(c.slopeText);
    ClearElementCounts();
    DyukaDlg->Show(false);
    gNewRoofFloorLiveLoad = c.live, gNewRoofFloorExtraLoad = c.extra, gNewRoofFloorSlope = c.slope;
    RepaintRoofFloorToolWindow();
    RoofFloorControls& a = DyukaDlg->area;
    ExpectShown<plat::Edit>({{&a.Ekaju, c.liveText}, {&a.Etsuika, c.extraText}});
    ExpectShown<plat::ComboBox>({{&a.Ckoubai, c.slopeText}});
    ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
    EXPECT_EQ(Rect(0).liveLoad, c.live);
    EXPECT_EQ(Rect(0).extraLoad, c.extra);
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

// A load or slope finer than its field's format (the file keeps thousandths in seven characters)
// shows whole and is the area's own as long as the user leaves its text alone: 設定 stores it
// exactly. A text typed over it is taken as typed.
TEST_F(AreaFormats, TheRoofFloorChangeDialogKeepsAFinerValueLeftAloneAndTakesATypedOne) {
  using Area = RoofFloorControls;
  const struct {
    plat::Edit Area::*edit;  // nullptr: the slope's combo box
    double RoofFloorRectRecord::*field;
    double stored;
    const char* shown;
    std::u16string typed;
    double taken;
  } cases[] = {
      {&Area::Ekaju, &RoofFloorRectRecord::liveLoad, 180.375, "180.375", u"900", 900},
      {&Area::Eomosa, &RoofFloorRectRecord::unitWeight, 250.625, "250.625", u"251", 251},
      {nullptr, &RoofFloorRectRecord::slope, 0.375, "0.375", u"0.5", 0.5},
      {&Area::Etsuika, &RoofFloorRectRecord::extraLoad, 25.125, "25.125", u"25", 25},
  };
  const auto text = [](Area& a, plat::Edit Area::*edit) {
    return std::u16string(edit ? (a.*edit).Text() : a.Ckoubai.Text());
  };
  const auto type = [](Area& a, plat::Edit Area::*edit, const std::u16string& t) {
    edit ? (a.*edit).Type(t) : a.Ckoubai.Type(t);
  };
  gNewRoofFloorType = 16;
  gNewRoofFloorWeight = RoofFloorIndividual;
  ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
  // Untouched first (nothing typed), then each field typed over alone.
  for (int typedField = -1; typedField < static_cast<int>(std::size(cases)); ++typedField) {
    SCOPED_TRACE(typedField);
    for (const auto& c : cases) Rect(0).*c.field = c.stored;
    dialogs.Modal("DyukachangeDlg", [&, typedField](plat::Form&) {
      TDyukachangeDlg& d = *DyukachangeDlg;
      for (const auto& c : cases) EXPECT_EQ(ToUtf8(text(d.area, c.edit)), c.shown);
      if (typedField >= 0) type(d.area, cases[typedField].edit, cases[typedField].typed);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), plat::kMrOk);
    });
    EditRoofFloorRect(1, 1, 4, 3);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      const auto& c = cases[i];
      EXPECT_EQ(Rect(0).*c.field, i == typedField ? c.taken : c.stored) << c.shown;
    }
    EXPECT_EQ(Rect(0).type, 16);
  }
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
                        Case{0, -0.65, 999.95, "     0", " -0.65", "999.95"}}) {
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
