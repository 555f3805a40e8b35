// Every edit of one character of what an element form's number field shows gives exactly the text
// the user made: a tool window takes its number as it is typed, or refuses it in words when the
// field is left and when an element is made of it; a change dialog keeps its number at OK, or
// refuses it in words and stays open.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "area_fixture.h"
#include "element_fixture.h"
#include "element_forms_fixture.h"
#include "elements/element_edits.h"
#include "elements/load_picker.h"
#include "support/field_edits.h"

namespace {

using testsupport::Edited;
using testsupport::EditsOf;
using testsupport::Expected;
using testsupport::Outcome;
using testsupport::ScriptedDialogs;
using testsupport::Start;
using testsupport::Takes;
using testsupport::ToUtf8;

// What each field takes, from its format and the decimals its file keeps: loads and weights
// "%5.0f" or "%6d", slopes "%6.2f", the wall's lengths "%5.2f", the free line's offsets "%7.3f",
// each to the file's thousandths; the gable's fields to its hundredths. Loads, weights, lengths
// and heights are never below zero.
constexpr Takes kLoad{0, 99999, 3, false, u"0 から 99999 までの、小数点以下 3 桁までの数値", 7};
constexpr Takes kSlope{-99.999, 999.999, 3, false,
                       u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値", 7};
constexpr Takes kGableWeight{0, 999999, 2, false,
                             u"0 から 999999 までの、小数点以下 2 桁までの数値", 7};
constexpr Takes kGableSlope{-99.99, 999.99, 2, false,
                            u"-99.99 から 999.99 までの、小数点以下 2 桁までの数値", 7};
constexpr Takes kGableHeight{0, 999.99, 2, false, u"0 から 999.99 までの、小数点以下 2 桁までの数値", 7};
constexpr Takes kLength{0, 99.999, 3, false, u"0 から 99.999 までの、小数点以下 3 桁までの数値", 7};
constexpr Takes kOffset{-99.999, 999.999, 3, false,
                        u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値", 7};

void TypeInto(plat::Control& c, std::u16string_view text, std::size_t caret) {
  if (auto* edit = dynamic_cast<plat::Edit*>(&c)) {
    edit->Type(text, caret);
  } else {
    dynamic_cast<plat::ComboBox&>(c).Type(text, caret);
  }
}

std::u16string TextOf(plat::Control& c) {
  if (auto* edit = dynamic_cast<plat::Edit*>(&c)) return edit->Text();
  return dynamic_cast<plat::ComboBox&>(c).Text();
}

// A field of a tool window: its control, the value behind it, how the window shows that value,
// what it takes and the values it starts from (at the format, finer with the file's decimals,
// long, below zero).
struct ToolField {
  std::u16string name;
  plat::Control& control;
  double& value;
  std::function<void()> show;
  const Takes& takes;
  std::vector<double> starts;
};

// Makes an element of a tool window's numbers: the value it took, or nothing when none was made.
using Make = std::function<std::optional<double>()>;

// Each edit of what the field shows from each start: the text made, the number taken as typed (or
// the last one kept), the refusal when the field is left, and, with `make`, when it is used.
void EditInToolWindow(const ToolField& f, ScriptedDialogs& dialogs, const Make& make = nullptr) {
  for (double value : f.starts) {
    f.value = value;
    f.show();
    const Start start{value, TextOf(f.control)};
    for (const Edited& e : EditsOf(start.text)) {
      const Outcome expected = Expected(f.name, f.takes, start, e.typed, false);
      SCOPED_TRACE(ToUtf8(f.name + u" \"" + start.text + u"\" -> \"" + e.typed + u"\""));
      TypeInto(f.control, e.typed, e.caret);
      EXPECT_EQ(TextOf(f.control), e.typed);
      EXPECT_EQ(f.value, expected.value.value_or(value));
      if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
      f.control.Leave();
      EXPECT_TRUE(dialogs.Done());
      if (make) {
        if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
        EXPECT_EQ(make(), expected.value);
        EXPECT_TRUE(dialogs.Done());
      }
      // Back to the value, shown afresh.
      TypeInto(f.control, u"0", 1);
      f.value = value;
      f.show();
      ASSERT_EQ(TextOf(f.control), start.text);
    }
  }
  // The window left with a number that every use takes.
  f.value = 0;
  f.show();
}

// A field of a dialog ended by OK: its control's name, the value it shows (times `sign`: a Y
// offset shows upwards) and keeps, what it takes, the values it starts from with their texts.
struct DialogField {
  std::u16string name;
  const char* control;
  std::function<double&()> value;
  double sign;
  const Takes& takes;
  std::vector<Start> starts;
};

plat::Button& ButtonOf(plat::Form& form, const char* name) {
  return dynamic_cast<plat::Button&>(*form.Find(name));
}

// Each edit of what the field shows from each start, and the start left alone, then OK: the text
// made, and the value OK keeps, or the one refusal, after which the dialog stays open and
// キャンセル keeps the value.
// `shownPasses`: the dialog takes back a shown value beyond the field's bounds.
void EditThroughOk(plat::Form& form, const DialogField& f, ScriptedDialogs& dialogs,
                   bool shownPasses) {
  for (const Start& start : f.starts) {
    std::vector<Edited> edits = EditsOf(start.text);
    edits.push_back({start.text, start.text.size()});  // left alone
    for (const Edited& e : edits) {
      const Outcome expected = Expected(f.name, f.takes, start, e.typed, shownPasses);
      SCOPED_TRACE(ToUtf8(f.name + u" \"" + start.text + u"\" -> \"" + e.typed + u"\""));
      f.value() = f.sign * start.value;
      dialogs.Modal(form.Name(), [&](plat::Form& d) {
        plat::Control& c = *d.Find(f.control);
        EXPECT_EQ(TextOf(c), start.text);
        TypeInto(c, e.typed, e.caret);
        EXPECT_EQ(TextOf(c), e.typed);
        ButtonOf(d, "OKBtn").Click();
        EXPECT_EQ(d.ModalResult() == plat::kMrNone, !expected.value) << "open after a refusal";
        if (d.ModalResult() == plat::kMrNone) ButtonOf(d, "CancelBtn").Click();
      });
      if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
      form.ShowModal();
      EXPECT_TRUE(dialogs.Done());
      EXPECT_EQ(f.value(), f.sign * expected.value.value_or(start.value));
    }
  }
}

class ElementFieldEdits : public AreaElementTest {};

// The area and gable tool windows: the loads show "%6d", the slope "%6.2f", each with the file's
// thousandths; the gable's weight "%6.0f", slope and height "%6.2f", with the file's hundredths.
// The area's individual weight shows what the user typed.
TEST_F(ElementFieldEdits, EveryEditOfWhatAToolWindowShowsGivesTheTextTheUserMade) {
  DyukaDlg->Show(false);
  DyukaDlg->RomosaClick(RoofFloorIndividual);
  RoofFloorControls& a = DyukaDlg->area;
  TDyagiriDlg& g = *DyagiriDlg;
  const auto area = [] { DyukaDlg->FormPaint(); };
  const auto gable = [] { DyagiriDlg->FormPaint(); };
  const auto typedWeight = [&a] {
    a.Eomosa.Type(plat::FormatW(u"%g", gNewRoofFloorUnitWeight));
  };
  const ToolField fields[] = {
      {u"積載荷重", a.Ekaju, gNewRoofFloorLiveLoad, area, kLoad, {600, 123.456, -1234.5}},
      {u"追加荷重", a.Etsuika, gNewRoofFloorExtraLoad, area, kLoad, {250, 99.999}},
      {u"重さ（固定荷重）", a.Eomosa, gNewRoofFloorUnitWeight, typedWeight, kLoad,
       {600, 123.456, -1234.5}},
      {u"勾配", a.Ckoubai, gNewRoofFloorSlope, area, kSlope, {0.4, 0.455, 123.456}},
      {u"矢切壁の重さ", g.Comosa, gNewGableUnitWeight, gable, kGableWeight,
       {600, 123.45, 1234.56}},
      {u"勾配", g.Ckoubai, gNewGableSlope, gable, kGableSlope, {0.4, 12.35}},
      {u"高さ", g.Ctakasa, gNewGableHeight, gable, kGableHeight, {2.5, 2.45}},
  };
  for (const ToolField& f : fields) EditInToolWindow(f, dialogs);
}

// The area change dialog: the loads and the weight show "%5.0f", the slope "%5.2f" (taking the
// slopes the tool window takes), each with the file's thousandths.
TEST_F(ElementFieldEdits, EveryEditOfWhatTheAreaChangeDialogShowsGivesTheTextTheUserMade) {
  const auto setting = [](double RoofFloorSettings::*field) {
    return [field]() -> double& { return gRoofFloorEdit.*field; };
  };
  const std::vector<Start> loads = {
      {600, u"  600"}, {123.456, u"123.456"}, {1234567, u"1234567"}, {-1234.5, u"-1234.5"}};
  const DialogField fields[] = {
      {u"積載荷重", "Ekaju", setting(&RoofFloorSettings::liveLoad), 1, kLoad, loads},
      {u"重さ（固定荷重）", "Eomosa", setting(&RoofFloorSettings::unitWeight), 1, kLoad, loads},
      {u"追加荷重", "Etsuika", setting(&RoofFloorSettings::extraLoad), 1, kLoad, loads},
      {u"勾配", "Ckoubai", setting(&RoofFloorSettings::slope), 1, kSlope,
       {{0.4, u" 0.40"}, {0.455, u"0.455"}, {1234.57, u"1234.57"}, {-0.5, u"-0.50"}}},
  };
  gRoofFloorEdit = RoofFloorSettings{.weightClass = RoofFloorIndividual};
  for (const DialogField& f : fields) EditThroughOk(*DyukachangeDlg, f, dialogs, true);
}

// The load pickers' values, opened from the area tool window: a row's load or a typed one, each
// edited; OK refuses what the window's load field would refuse, and writes what it takes into
// that field, which takes its number.
TEST_F(ElementFieldEdits, EveryEditOfWhatALoadPickerShowsGivesTheTextTheUserMade) {
  DyukaDlg->Show(false);
  RoofFloorControls& a = DyukaDlg->area;
  struct Picker {
    TLoadPickerDlg& form;
    plat::Edit& target;
    double& value;
  };
  const Picker pickers[] = {{*DsekisaiDlg, a.Ekaju, gNewRoofFloorLiveLoad},
                            {*DtsuikaDlg, a.Etsuika, gNewRoofFloorExtraLoad}};
  // A row's load (-1: the typed text instead).
  struct PickerStart {
    int row;
    Start start;
  };
  const PickerStart starts[] = {
      {1, {800, u"800"}}, {6, {3900, u"3900"}}, {-1, {123.456, u"123.456"}}};
  for (const Picker& p : pickers) {
    const std::u16string name(p.form.Label3.Caption());
    for (const PickerStart& s : starts) {
      for (const Edited& e : EditsOf(s.start.text)) {
        const Outcome expected = Expected(name, kLoad, s.start, e.typed, false);
        SCOPED_TRACE(ToUtf8(name + u" \"" + s.start.text + u"\" -> \"" + e.typed + u"\""));
        TypeInto(p.target, u"0", 1);
        dialogs.Modal(p.form.Name(), [&](plat::Form&) {
          if (s.row >= 0) {
            p.form.Lkind.SetItemIndex(s.row);
            p.form.LkindClick();
          } else {
            p.form.Evalue.Type(s.start.text);
          }
          EXPECT_EQ(p.form.Evalue.Text(), s.start.text);
          p.form.Evalue.Type(e.typed, e.caret);
          EXPECT_EQ(p.form.Evalue.Text(), e.typed);
          p.form.OKBtn.Click();
          EXPECT_EQ(p.form.ModalResult() == plat::kMrNone, !expected.value);
          if (p.form.ModalResult() == plat::kMrNone) p.form.CancelBtn.Click();
        });
        if (!expected.value) dialogs.Message(plat::kIdOk, expected.refusal);
        p.target.OnDblClick();
        EXPECT_TRUE(dialogs.Done());
        EXPECT_EQ(p.target.Text(), expected.value ? e.typed : u"0");
        EXPECT_EQ(p.value, expected.value.value_or(0));
      }
    }
  }
}

class WallFieldEdits : public ElementTest {};

// Lengths and heights "%5.2f", never typed below zero, the weight "%5.0f", each with the file's
// thousandths, in the tool window (taken as typed, refused when left and when a wall is made of
// it) and the change dialog (kept at OK).
const std::vector<Start> kLengthStarts = {
    {2.75, u" 2.75"}, {2.455, u"2.455"}, {123.456, u"123.456"}, {-1.5, u"-1.50"}};
const std::vector<Start> kWeightStarts = {
    {600, u"  600"}, {123.456, u"123.456"}, {1234567, u"1234567"}, {-1234.5, u"-1234.5"}};

struct WallNumber {
  std::u16string name;
  const char* control;
  double WallRecord::*field;
};
const WallNumber kWallNumbers[] = {
    {u"袖壁 始点側", "Ehidari", &WallRecord::wingStart},
    {u"袖壁 終点側", "Emigi", &WallRecord::wingEnd},
    {u"壁の高さ", "Etakasa", &WallRecord::wallHeight},
    {u"筋かい高さ", "Esujitakasa", &WallRecord::braceHeight},
    {u"土壁の塗られている高さ", "Etsuchitakasa", &WallRecord::clayHeight},
    {u"左上面材の面材高さ", "Elutakasa", &WallRecord::boardLeftHeight},
    {u"右下面材の面材高さ", "Erdtakasa", &WallRecord::boardRightHeight},
    {u"壁の重さ", "Eomosa", &WallRecord::unitWeight},
};

bool IsWeight(const WallNumber& n) { return n.field == &WallRecord::unitWeight; }

TEST_F(WallFieldEdits, EveryEditOfWhatTheWallToolWindowShowsGivesTheTextTheUserMade) {
  AddColumn(2, 2);
  AddColumn(6, 2);
  gNewWall.opening = WallWindow;  // the wing walls open to the user
  const auto show = [] { DkabeDlg->FormShow(); };
  for (const WallNumber& n : kWallNumbers) {
    std::vector<double> starts;
    for (const Start& s : IsWeight(n) ? kWeightStarts : kLengthStarts) starts.push_back(s.value);
    const Make wall = [&n]() -> std::optional<double> {
      const int before = Walls();
      EditWallSegment(2, 2, 6, 2);
      if (Walls() == before) return std::nullopt;
      const double made = gWalls[0][0][Walls() - 1].*n.field;
      gWallCount[0][0] = before;
      return made;
    };
    EditInToolWindow({n.name, *DkabeDlg->Find(n.control), gNewWall.*n.field, show,
                      IsWeight(n) ? kLoad : kLength, starts},
                     dialogs, wall);
    ClearUndoRing();
  }
}

TEST_F(WallFieldEdits, EveryEditOfWhatTheWallChangeDialogShowsGivesTheTextTheUserMade) {
  gWallEdit = WallRecord{.opening = WallWindow, .deterioration = DeteriorationNone};
  gWallDialogIndex = 0;
  for (const WallNumber& n : kWallNumbers) {
    const DialogField f{n.name, n.control,
                        [&n]() -> double& { return gWallEdit.*n.field; }, 1,
                        IsWeight(n) ? kLoad : kLength, IsWeight(n) ? kWeightStarts : kLengthStarts};
    EditThroughOk(*DkabeChangeDlg, f, dialogs, true);
  }
  ClearUndoRing();
}

class FreeLineFieldEdits : public ElementFormsTest {};

// The free line's offsets show "%7.3f", the Y offsets upwards; each is taken as typed, and OK
// refuses what the field cannot keep, a shown offset beyond its bounds too.
TEST_F(FreeLineFieldEdits, EveryEditOfWhatAnOffsetShowsGivesTheTextTheUserMade) {
  const std::vector<Start> starts = {
      {0.455, u"  0.455"}, {1.5, u"  1.500"}, {1234.5, u"1234.500"}, {-99.999, u"-99.999"},
      {-0.303, u" -0.303"}};
  const auto offset = [](int which) {
    return [which]() -> double& { return gNewLineOffsets[which]; };
  };
  const DialogField fields[] = {
      {u"１点目オフセット Ｘ座標", "Cox1", offset(0), 1, kOffset, starts},
      {u"２点目オフセット Ｙ座標", "Coy2", offset(3), -1, kOffset, starts},
  };
  for (const DialogField& f : fields) EditThroughOk(*DsenoffDlg, f, dialogs, false);
}

}  // namespace
