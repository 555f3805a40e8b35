// Every option of every element tool window reaches the element that the plan view's clicks
// enter next: used at once, after the window was hidden and shown again, and after the element
// mode was left and chosen again (which hides and shows the window too). Each table holds, per
// option, the field of the new element it sets and the value that field takes; where showing the
// window again shows the remembered settings instead of the control's state, or the mode switch
// sets the option itself, the table says what the element takes then.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
#include "elements/Dhashira.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dmojichange.h"
#include "elements/Dsekisai.h"
#include "elements/Dsen.h"
#include "elements/Dsenoff.h"
#include "elements/Dtsuika.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "main_window_fixture.h"
#include "model/plan_tables.h"
#include "model/settings.h"

namespace {

// Plays tables of user actions on the element tool windows and compares one field of the element
// that plan view clicks then enter. Each test builds its Option rows and passes them to Check with
// the mode radio, the window and a callback that enters one element. Check performs a row's
// action, takes the route given by the test parameter, calls the callback and compares. The rows
// of a table share the window and the remembered settings, so they form a sequence: a row without
// an action reads another field of the state the rows before it left, and moving a row can change
// what later rows expect.
enum class Route { Direct, HiddenAndShown, ModeChanged };

// The routes a row holds for: some rules speak of the window as it is, some of its next showing.
enum class Pinned { Always, DirectOnly, ShownAgainOnly };

// Rows are filled by position, so the order of the members is part of every table. In {"通し柱(1-2)",
// ..., kind, 2, {}, 1} the element takes 2, the empty braces leave shownAgain unset, and 1 is what
// it takes after a mode change. Value is double by default, so that integer and decimal fields fit
// in one table.
template <typename Record, typename Value = double>
struct Option {
  const char* what;           // what the user does in the window
  std::function<void()> set;  // empty: the settings of the row before, another field
  std::function<Value(const Record&)> field;
  Value expected;
  // What the element takes once the window was shown again, where that differs.
  std::optional<Value> shownAgain = std::nullopt;
  // What it takes after the mode was left and chosen again, where the switch sets it itself.
  std::optional<Value> modeChanged = std::nullopt;
  Pinned pinned = Pinned::Always;
};

// Turns a pointer to a member into a row's field function. Integers convert to double without loss
// at the sizes used here, so the exact comparison in Check holds for codes as well as for
// decimals.
template <typename Record, typename T>
std::function<double(const Record&)> MemberValue(T Record::*member) {
  return [member](const Record& r) { return static_cast<double>(r.*member); };
}

// What a row's user does: checks a radio, ticks or unticks a box, chooses an item, types a text.
std::function<void()> Checks(plat::RadioButton& radio) {
  // The action runs later, inside Check, and refers to the control itself, so the window must live
  // as long as the rows.
  return [&radio] { radio.SetChecked(true); };
}
std::function<void()> Ticks(plat::CheckBox& box, bool ticked) {
  return [&box, ticked] { box.SetChecked(ticked); };
}
std::function<void()> Chooses(plat::ComboBox& list, int item) {
  return [&list, item] { list.Choose(item); };
}
template <typename Field>
std::function<void()> Types(Field& field, std::u16string text) {
  // The text is captured by value because the parameter is gone by the time the row runs; the
  // field is the window's own and is captured by reference.
  return [&field, text] { field.Type(text); };
}

std::string NameOf(Route route) {
  switch (route) {
    case Route::Direct: return "Direct";
    case Route::HiddenAndShown: return "HiddenAndShown";
    case Route::ModeChanged: return "ModeChanged";
  }
  return "";
}
// Gives the test cases readable suffixes, such as Walls/ModeChanged instead of Walls/2. GoogleTest
// accepts only letters, digits and underscores here.
std::string RouteName(const testing::TestParamInfo<Route>& info) { return NameOf(info.param); }
// GoogleTest finds this by argument-dependent lookup and prints the route's name in its messages.
// It must stay in the namespace of Route.
void PrintTo(Route route, std::ostream* os) { *os << NameOf(route); }

class ToolWindowOptions : public MainWindowTest, public testing::WithParamInterface<Route> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Runs after the base set-up so that these values are the last ones written before the test.
    StartSettings();
    // The top floor is an index, so 2 gives three storeys. The column rows need them to switch to
    // the second storey and enter a 通し柱(2-3).
    gTopFloor[0] = 2;
    // A click counted earlier would make the first click of this test the second point of an
    // element.
    gClickCount = 0;
  }

  // The settings of the next element of every kind as a run starts with them.
  static void StartSettings() {
    // 2 is なし, as in the wall rows. The members not named take their defaults.
    gNewWall = WallRecord{.deterioration = 2};
    std::fill(std::begin(gNewColumn), std::end(gNewColumn), 0);
    gNewColumn[0] = 1;
    gNewColumnDeterioration = 2;
    gNewRoofFloorType = 0;
    gNewRoofFloorOutside = 0;
    gNewRoofFloorWeight = 0;
    gNewRoofFloorLiveLoad = gNewRoofFloorExtraLoad = gNewRoofFloorSlope = 0.0;
    gNewRoofFloorUnitWeight = 0.0;
    gShapeTriangle = 0;
    // This start value and the two others that are 1, for the foundation and the gable weight, are
    // what the first rows of those tables expect with nothing chosen: row 12, 基礎Ⅱ and 軽い.
    gNewFloorSpec = 12;
    gNewHorizontalBrace = 0;
    gNewFoundationType = 1;
    gNewGableShape = 0;
    gNewGableWeight = 1;
    gNewGableUnitWeight = gNewGableSlope = gNewGableHeight = 0.0;
    gNewLineStyle = 0;
    gNewLineColor = 0;
    gFreeLineOffsetOn = 0;
    std::fill(std::begin(gNewLineOffsets), std::end(gNewLineOffsets), 0.0);
  }

  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    // The handler is called directly with the pixel position of the grid point; a left button
    // release alone enters a point.
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }

  // Runs the rows in order in the mode of `mode`, each by the test's route, entering one element
  // with `enter` (which returns it) and comparing the row's field.
  template <typename Record, typename Value>
  void Check(plat::RadioButton& mode, plat::Form& window,
             const std::vector<Option<Record, Value>>& rows, const std::function<Record()>& enter) {
    TmokuzaikiForm& form = *mokuzaikiForm;
    // The mode to switch to and back from must differ from the one tested: 柱 serves for every
    // window but its own, which uses 壁. The addresses are compared because `mode` refers to the
    // form's own radio.
    plat::RadioButton& otherMode = &mode == &form.Rhashira ? form.Rkabe : form.Rhashira;
    mode.SetChecked(true);
    // A failure returns from Check only. The calling test goes on, so the shape test still tries
    // its second window.
    ASSERT_TRUE(window.Visible());
    for (const auto& row : rows) {
      SCOPED_TRACE(row.what);
      // The action comes before the route, so that hiding the window or leaving the mode has the
      // new state to keep or lose.
      if (row.set) row.set();
      Value expected = row.expected;
      switch (GetParam()) {
        case Route::Direct: break;
        case Route::HiddenAndShown:
          window.Hide();
          window.Show(false);
          expected = row.shownAgain.value_or(expected);
          break;
        case Route::ModeChanged:
          otherMode.SetChecked(true);
          // Leaving the mode has to hide the window; otherwise choosing the mode again would not
          // test a new showing.
          EXPECT_FALSE(window.Visible());
          mode.SetChecked(true);
          // A mode change also shows the window again, so the expectation falls back in steps:
          // modeChanged, then shownAgain, then expected. 重さ 重い expects 1 directly and 0 by both
          // other routes; 通し柱(1-2) expects 2 after hiding and showing but 1 after the mode change.
          expected = row.modeChanged.value_or(row.shownAgain.value_or(expected));
          break;
      }
      // A pinned row is skipped only now, after its action and the route have run, because later
      // rows build on the state it leaves. Only entering and comparing are left out.
      if ((row.pinned == Pinned::DirectOnly && GetParam() != Route::Direct) ||
          (row.pinned == Pinned::ShownAgainOnly && GetParam() == Route::Direct))
        continue;
      // Dialog answers that the row's action queued are used up here, when the clicks open the
      // dialogs. An action must therefore queue exactly what its own element asks for.
      const Record entered = enter();
      EXPECT_EQ(row.field(entered), expected);
    }
  }

  // The one element of a storey table after two clicks, the table emptied first.
  template <typename Record, int Capacity>
  Record EnterSegment(Record (&records)[kPlanSlots][kFloors][Capacity],
                      int (&counts)[kPlanSlots][kFloors], GridPoint a, GridPoint b) {
    // Setting the count to 0 is enough to empty the table, and the new element then lands in slot
    // 0. The table's capacity is deduced from the array reference, so one function serves every
    // two-click element.
    counts[0][gCurrentFloor] = 0;
    Click(a.x, a.y);
    Click(b.x, b.y);
    // The ASSERT macros cannot be used in a function that returns a value. After a failure here
    // the record returned is whatever slot 0 still held, so the comparison that follows says
    // nothing.
    EXPECT_EQ(counts[0][gCurrentFloor], 1) << "no element entered";
    return records[0][gCurrentFloor][0];
  }
};

using Wall = Option<WallRecord>;

// The rows go through the window group by group. After many changes a row without an action checks
// that a neighbouring setting stayed, for example that ticking 内外 leaves 左右 ticked. 無開口 comes
// after the wings, the fitting and both flips have been set, so that its clearing of them can be
// seen.
TEST_P(ToolWindowOptions, Walls) {
  // Columns stand at both ends of the wall that each row enters. EnterSegment empties only the
  // wall table, so they last for the whole test.
  for (GridPoint p : {GridPoint{2, 2}, GridPoint{6, 2}})
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = p.x, .y = p.y, .kind = 1});
  TDkabeDlg& t = *DkabeDlg;
  const auto opening = MemberValue(&WallRecord::opening);
  const auto flipInOut = MemberValue(&WallRecord::flipInOut);
  const auto flipLeftRight = MemberValue(&WallRecord::flipLeftRight);
  const auto wingStart = MemberValue(&WallRecord::wingStart);
  const auto wingEnd = MemberValue(&WallRecord::wingEnd);
  const auto brace = MemberValue(&WallRecord::brace);
  const auto direction = MemberValue(&WallRecord::braceDirection);
  const auto braceEnd = MemberValue(&WallRecord::braceEnd);
  const auto boardLeft = MemberValue(&WallRecord::boardLeft);
  const auto weightClass = MemberValue(&WallRecord::weightClass);
  const auto deterioration = MemberValue(&WallRecord::deterioration);
  // 要素の取得 in another wall's change dialog writes the remembered settings, which the window
  // shows at its next showing, each number whole (millimetres, a weight's fraction from a file).
  const auto taken = [this] {
    AppendRecord(gWalls[0][0], gWallCount[0][0],
                 WallRecord{.x1 = 2, .y1 = 8, .x2 = 6, .y2 = 8, .opening = 3, .fitting = 3,
                            .wingStart = 0.456, .wingEnd = 0.3, .flipInOut = 1,
                            .flipLeftRight = 1, .brace = 4, .braceEnd = 2, .braceDirection = 1,
                            .clayWall = 3, .wallHeight = 2.456, .deterioration = 1,
                            .weightClass = 1, .unitWeight = 123.456});
    // The answer must be queued before the clicks, since the second click opens the dialog. Only
    // Bget is pressed and not OK: the take alone has to write the remembered settings.
    dialogs.Modal("DkabeChangeDlg",
                  [](plat::Form& f) { static_cast<TDkabeChangeDlg&>(f).Bget.Click(); });
    // Clicking both ends of an existing wall opens its change dialog instead of entering a new
    // wall.
    Click(2, 8);
    Click(6, 8);
  };
  // Only the first of these rows passes an action; the others read further fields of the same
  // take. Under the Direct route the take still happens, but nothing is compared, because the
  // window shows the taken settings only at its next showing.
  const auto takenRow = [](const char* what, std::function<double(const WallRecord&)> field,
                           double expected, std::function<void()> set = {}) {
    return Wall{what, std::move(set), std::move(field), expected, {}, {}, Pinned::ShownAgainOnly};
  };
  // The weight and deterioration radios store nothing of their own: a showing checks the
  // remembered 軽い and なし again.
  const std::vector<Wall> rows = {
      {"窓（垂壁腰壁）", Checks(t.Rmado), opening, 1},
      {"戸（垂れ壁付）", Checks(t.Rto), opening, 2},
      {"建具 片開き", Chooses(t.Cishou, 5), MemberValue(&WallRecord::fitting), 5},
      {"建具 出窓4", Chooses(t.Cishou, 11), MemberValue(&WallRecord::fitting), 11},
      {"袖壁 始点側 0.455", Types(t.Ehidari, u"0.455"), wingStart, 0.455},
      {"袖壁 終点側 0.91", Types(t.Emigi, u"0.91"), wingEnd, 0.91},
      {"袖壁 終点側 0.91, 始点側 0.455 kept", {}, wingStart, 0.455},
      // Each box is ticked and unticked while the other shows the other state.
      {"左右", Ticks(t.Csayuu, true), flipLeftRight, 1},
      {"左右, 内外 left alone", {}, flipInOut, 0},
      {"内外", Ticks(t.Cnaigai, true), flipInOut, 1},
      {"内外, 左右 still checked", {}, flipLeftRight, 1},
      {"左右 unchecked", Ticks(t.Csayuu, false), flipLeftRight, 0},
      {"左右 unchecked, 内外 still checked", {}, flipInOut, 1},
      {"左右 again", Ticks(t.Csayuu, true), flipLeftRight, 1},
      {"内外 unchecked", Ticks(t.Cnaigai, false), flipInOut, 0},
      {"内外 unchecked, 左右 still checked", {}, flipLeftRight, 1},
      {"全開口", Checks(t.Rzenkaikou), opening, 3},
      {"全開口 keeps 左右", {}, flipLeftRight, 1},
      {"内外 again", Ticks(t.Cnaigai, true), flipInOut, 1},
      {"無開口", Checks(t.Rmukaikou), opening, 0},
      {"無開口 unchecks 内外", {}, flipInOut, 0},
      {"無開口 unchecks 左右", {}, flipLeftRight, 0},
      {"無開口 clears 袖壁 始点側", {}, wingStart, 0},
      {"無開口 clears 袖壁 終点側", {}, wingEnd, 0},
      {"無開口 sets 建具 to 簡易表示", {}, MemberValue(&WallRecord::fitting), 0, {}, {},
       Pinned::DirectOnly},
      {"筋かい item 6", Chooses(t.Csuji, 6), brace, 6},
      {"筋かい, the last item", Chooses(t.Csuji, 10), brace, 10},
      {"筋かい 無し", Chooses(t.Csuji, 0), brace, 0},
      {"筋かい高さ 2.25", Types(t.Esujitakasa, u"2.25"), MemberValue(&WallRecord::braceHeight), 2.25},
      {"たすき掛け", Checks(t.Rtasuki), direction, 1},
      {"たすき掛け, 端部 left at くぎ打", {}, braceEnd, 0},
      {"一方向", Checks(t.Rkatasuji), direction, 0},
      {"端部 1.5", Checks(t.R15), braceEnd, 1},
      {"端部 1.5, 一方向 kept", {}, direction, 0},
      {"端部 2.0", Checks(t.R20), braceEnd, 2},
      {"端部 規定", Checks(t.Rkitei), braceEnd, 3},
      {"端部 くぎ打", Checks(t.Rkugi), braceEnd, 0},
      {"土壁 item 4", Chooses(t.Ctsuchi, 4), MemberValue(&WallRecord::clayWall), 4},
      {"塗られている高さ 1.8", Types(t.Etsuchitakasa, u"1.8"), MemberValue(&WallRecord::clayHeight),
       1.8},
      {"左上面材 row 3", Chooses(t.Cmenzai1, 3), boardLeft, 3},
      {"左上面材 row 43, the last", Chooses(t.Cmenzai1, 43), boardLeft, 43},
      {"左上面材 row 43, 右下面材 left at 無し", {}, MemberValue(&WallRecord::boardRight), 0},
      {"左上面材 胴縁N75", Chooses(t.Cludoubuchi, 1), MemberValue(&WallRecord::furringLeft), 1},
      {"左上面材 面材高さ 1.2", Types(t.Elutakasa, u"1.2"),
       MemberValue(&WallRecord::boardLeftHeight), 1.2},
      {"右下面材 row 7", Chooses(t.Cmenzai2, 7), MemberValue(&WallRecord::boardRight), 7},
      {"右下面材 row 7, 左上面材 kept", {}, boardLeft, 43},
      {"右下面材 胴縁", Chooses(t.Crddoubuchi, 2), MemberValue(&WallRecord::furringRight), 2},
      {"右下面材 胴縁, 左上面材 胴縁N75 kept", {}, MemberValue(&WallRecord::furringLeft), 1},
      {"右下面材 面材高さ 0.9", Types(t.Erdtakasa, u"0.9"),
       MemberValue(&WallRecord::boardRightHeight), 0.9},
      {"壁の高さ 2.75", Types(t.Etakasa, u"2.75"), MemberValue(&WallRecord::wallHeight), 2.75},
      {"壁の高さ 2.456", Types(t.Etakasa, u"2.456"), MemberValue(&WallRecord::wallHeight), 2.456},
      {"壁の高さ 2.456 kept", {}, MemberValue(&WallRecord::wallHeight), 2.456},
      {"重さ 重い", Checks(t.Romosa2), weightClass, 1, 0},
      {"重さ 個別", Checks(t.Romosa0), weightClass, 2, 0},
      {"重さ 個別 450", Types(t.Eomosa, u"450"), MemberValue(&WallRecord::unitWeight), 450, {}, {},
       Pinned::DirectOnly},
      {"重さ 軽い", Checks(t.Romosa1), weightClass, 0},
      {"劣化", Checks(t.Rzentai), deterioration, 0, 2},
      {"部分", Checks(t.Rbubun), deterioration, 1, 2},
      {"なし", Checks(t.Rnashi), deterioration, 2},
      takenRow("要素の取得: 全開口", opening, 3, taken),
      takenRow("要素の取得: 建具", MemberValue(&WallRecord::fitting), 3),
      takenRow("要素の取得: 袖壁 始点側", wingStart, 0.456),
      takenRow("要素の取得: 袖壁 終点側", wingEnd, 0.3),
      takenRow("要素の取得: 内外", flipInOut, 1),
      takenRow("要素の取得: 左右", flipLeftRight, 1),
      takenRow("要素の取得: 筋かい", brace, 4),
      takenRow("要素の取得: 端部 2.0", braceEnd, 2),
      takenRow("要素の取得: たすき掛け", direction, 1),
      takenRow("要素の取得: 土壁", MemberValue(&WallRecord::clayWall), 3),
      takenRow("要素の取得: 重い", weightClass, 1),
      takenRow("要素の取得: 部分", deterioration, 1),
      takenRow("要素の取得: 重さ 123.456", MemberValue(&WallRecord::unitWeight), 123.456),
      takenRow("要素の取得: 壁の高さ 2.456", MemberValue(&WallRecord::wallHeight), 2.456),
  };
  // The template arguments are written out because a lambda does not let the compiler deduce
  // std::function<Record()>. Emptying the table for each row also removes the wall that the take
  // added.
  Check<WallRecord, double>(mokuzaikiForm->Rkabe, t, rows, [this] {
    return EnterSegment(gWalls, gWallCount, {2, 2}, {6, 2});
  });
}

using Column = Option<ColumnRecord>;

// The rows change the storey as they go. 通し柱(2-3) gives 管柱 (1) on the first storey and its own
// kind 3 on the second, and the rows for hardware, corner, species, section and deterioration run
// after the return to the first storey.
TEST_P(ToolWindowOptions, Columns) {
  TDhashiraDlg& t = *DhashiraDlg;
  TmokuzaikiForm& form = *mokuzaikiForm;
  const auto kind = MemberValue(&ColumnRecord::kind);
  const auto hardware = MemberValue(&ColumnRecord::hardware);
  const auto corner = MemberValue(&ColumnRecord::cornerMode);
  const auto species = MemberValue(&ColumnRecord::species);
  const auto deterioration = MemberValue(&ColumnRecord::deterioration);
  // The mode switch (and the storey switch) checks 管柱 again; the other groups keep their state.
  const std::vector<Column> rows = {
      {"通し柱(1-2)", Checks(t.Rtoushi), kind, 2, {}, 1},
      {"通し柱(2-3) on the first storey becomes 管柱", Checks(t.Rtoushi2), kind, 1},
      {"通し柱(2-3) on the second storey",
       [&] {
         // The storey comes first: switching it checks 管柱 again and would undo the radio chosen
         // below.
         form.R2kai.SetChecked(true);
         t.Rtoushi2.SetChecked(true);
       },
       kind, 3, {}, 1},
      {"通し柱(1-2) on the second storey", Checks(t.Rtoushi), kind, 2, {}, 1},
      {"the first storey again: 管柱", Checks(form.R1kai), kind, 1},
      {"通し柱(1-2), then 管柱",
       [&] {
         // Another radio is checked first, so that the kind 1 expected here comes from choosing 管柱
         // and not from the state the row before left.
         t.Rtoushi.SetChecked(true);
         t.Rkuda.SetChecked(true);
       },
       kind, 1},
      {"≧３ｋＮ", Checks(t.RVP), hardware, 1},
      {"告示", Checks(t.Rkokuji), hardware, 2},
      {"＜３ｋＮ", Checks(t.Rkugi), hardware, 0},
      {"出隅柱", Checks(t.Rdesumi1), corner, 1},
      {"一般柱", Checks(t.Rdesumi2), corner, 2},
      {"一般柱, 金物 kept", {}, hardware, 0},
      {"自動", Checks(t.Rdesumi0), corner, 0},
      {"no species checked: スギ", {}, species, 0},
      {"ヒノキ", Checks(t.Rhinoki), species, 1},
      {"ケヤキ", Checks(t.Rkeyaki), species, 2},
      {"スギ", Checks(t.Rsugi), species, 0},
      {"X方向 ≧240mm", Chooses(t.Cxdanmen, 5), MemberValue(&ColumnRecord::sectionX), 5},
      {"Y方向 ≧240mm", Chooses(t.Cydanmen, 6), MemberValue(&ColumnRecord::sectionY), 6},
      {"Y方向 ≧120mm", Chooses(t.Cydanmen, 2), MemberValue(&ColumnRecord::sectionY), 2},
      {"Y方向 ≧120mm, X方向 kept", {}, MemberValue(&ColumnRecord::sectionX), 5},
      {"Y方向 ＝X方向", Chooses(t.Cydanmen, 0), MemberValue(&ColumnRecord::sectionY), 0},
      {"劣化", Checks(t.Rzentai), deterioration, 0},
      {"部分", Checks(t.Rbubun), deterioration, 1},
      {"なし", Checks(t.Rnashi), deterioration, 2},
  };
  Check<ColumnRecord, double>(form.Rhashira, t, rows, [this] {
    // A column takes a single click, so EnterSegment does not fit. Every storey is emptied because
    // the rows move between storeys and a through column concerns more than one.
    for (int floor = 0; floor < kFloors; ++floor) gColumnCount[0][floor] = 0;
    Click(3, 3);
    EXPECT_EQ(gColumnCount[0][gCurrentFloor], 1) << "no column entered";
    return gColumns[0][gCurrentFloor][0];
  });
}

using Area = Option<RoofFloorRectRecord>;

// The type stored joins the use with its weight class and follows no simple formula, so the rows
// try the classes one by one. 屋根 gives 3, 4, 8 and 9 for 軽い, 重い, 非常に重い and 個別, while 床 gives 0,
// 14, 15 and 16. The weight class is stored beside it as 0 to 3.
TEST_P(ToolWindowOptions, RoofAndFloorAreas) {
  RoofFloorControls& t = DyukaDlg->area;
  const auto type = MemberValue(&RoofFloorRectRecord::type);
  const auto weightClass = MemberValue(&RoofFloorRectRecord::weightClass);
  const auto unitWeight = MemberValue(&RoofFloorRectRecord::unitWeight);
  const auto liveLoad = MemberValue(&RoofFloorRectRecord::liveLoad);
  const auto extraLoad = MemberValue(&RoofFloorRectRecord::extraLoad);
  const auto use = [&t](int item) { return Chooses(t.Cshiyou, item); };
  // Entering with 最大矩形 asks this for each element, so every row that stays in that use has to
  // queue its own Yes.
  const auto largestRect = [this] { dialogs.Message(plat::kIdYes, u"最大矩形の入力ですか？"); };
  // The loads a picker row gives, chosen by a double click on the load's edit.
  const auto picked = [this](plat::Edit& edit, const char* picker, int row) {
    return [this, &edit, picker, row] {
      // Queued before the double click below, which opens the picker. Both load pickers are
      // handled through their common type TLoadPickerDlg, and the name passed in says which of
      // them must appear.
      dialogs.Modal(picker, [row](plat::Form& f) {
        auto& d = static_cast<TLoadPickerDlg&>(f);
        d.Lkind.Choose(row);
        d.OKBtn.Click();
      });
      edit.OnDblClick();
    };
  };
  // A use without a weight class shows no class radio: a showing leaves the class at 4.
  const std::vector<Area> rows = {
      {"3) 屋根 軽い", use(3), type, 3},
      {"3) 屋根 軽い: class 軽い", {}, weightClass, 0},
      {"重い", Checks(t.Romosa2), type, 4},
      {"重い: class 重い", {}, weightClass, 1},
      {"非常に重い", Checks(t.Romosa3), type, 8},
      {"非常に重い: class 非常に重い", {}, weightClass, 2},
      {"個別 450",
       [&t] {
         // The class is chosen before the weight is typed because a class radio can clear the
         // weight, as the later 軽い row shows.
         t.Romosa0.SetChecked(true);
         t.Eomosa.Type(u"450");
       },
       type, 9},
      {"個別 450: class 個別", {}, weightClass, 3},
      {"個別 450: the dead load", {}, unitWeight, 450},
      {"軽い", Checks(t.Romosa1), type, 3},
      {"軽い clears the dead load", {}, unitWeight, 0},
      {"0) 床", use(0), type, 0},
      {"床 重い", Checks(t.Romosa2), type, 14},
      {"床 非常に重い", Checks(t.Romosa3), type, 15},
      {"床 個別", Checks(t.Romosa0), type, 16},
      {"床 軽い", Checks(t.Romosa1), type, 0},
      {"2) 跳ね出しバルコニー", use(2), type, 2},
      {"バルコニー 重い", Checks(t.Romosa2), type, 17},
      {"バルコニー 非常に重い", Checks(t.Romosa3), type, 18},
      {"バルコニー 個別", Checks(t.Romosa0), type, 19},
      {"4) 軒庇等 個別", use(4), type, 13},
      {"軒庇等 重い", Checks(t.Romosa2), type, 11},
      {"軒庇等 非常に重い", Checks(t.Romosa3), type, 12},
      {"軒庇等 軽い", Checks(t.Romosa1), type, 10},
      {"1) 吹抜部", use(1), type, 1},
      {"吹抜部: the class of the radio checked", {}, weightClass, 0, 4},
      {"5) 小屋裏収納等", use(5), type, 5},
      {"7) 独立荷重", use(7), type, 7},
      {"6) 最大矩形",
       [&] {
         // A live load is typed before the use changes, so that the 0 expected in the next row
         // means 最大矩形 dropped the 600 and not that the field was empty.
         t.Ekaju.Type(u"600");
         use(6)();
         largestRect();
       },
       type, 6},
      {"最大矩形 takes no live load", largestRect, liveLoad, 0},
      {"3) 屋根 again", use(3), type, 3},
      {"外周壁に囲まれない部分", Ticks(t.Cgaishu, true), MemberValue(&RoofFloorRectRecord::outsideWalls),
       1},
      {"外周壁に囲まれない部分 unchecked", Ticks(t.Cgaishu, false),
       MemberValue(&RoofFloorRectRecord::outsideWalls), 0},
      {"勾配 0.4 from the list", Chooses(t.Ckoubai, 4), MemberValue(&RoofFloorRectRecord::slope), 0.4},
      {"勾配 0.45 typed", Types(t.Ckoubai, u"0.45"), MemberValue(&RoofFloorRectRecord::slope), 0.45},
      {"積載荷重 600", Types(t.Ekaju, u"600"), liveLoad, 600},
      {"追加荷重 1100", Types(t.Etsuika, u"1100"), extraLoad, 1100},
      {"追加荷重 1100, 積載荷重 kept", {}, liveLoad, 600},
      {"積載荷重 12", Types(t.Ekaju, u"12"), liveLoad, 12},
      {"積載荷重 picked: 教室", picked(t.Ekaju, "DsekisaiDlg", 2), liveLoad, 1100},
      {"積載荷重 picked: 無し・その他", picked(t.Ekaju, "DsekisaiDlg", 7), liveLoad, 0},
      {"追加荷重 picked: 客室（その他）", picked(t.Etsuika, "DtsuikaDlg", 5), extraLoad, 2100},
      {"追加荷重 picked: 倉庫", picked(t.Etsuika, "DtsuikaDlg", 6), extraLoad, 3900},
  };
  Check<RoofFloorRectRecord, double>(mokuzaikiForm->Ryaneyuka, *DyukaDlg, rows, [this] {
    return EnterSegment(gRoofFloorRects, gRoofFloorRectCount, {2, 2}, {6, 5});
  });
}

// How many areas of each shape three clicks make.
struct Shapes {
  // Stands in for an element record in Check, so that the shape rows can compare how many areas
  // were entered instead of a field.
  int rects = 0, tris = 0;
};
using Shape = Option<Shapes>;

// The same three clicks tell the shapes apart: a triangle needs three points and a rectangle two.
// Each choice is checked from both sides, one area of the chosen shape and none of the other.
TEST_P(ToolWindowOptions, TheShapeRadiosChooseRectanglesOrTriangles) {
  struct Window {
    plat::RadioButton& mode;
    plat::Form& form;
    plat::RadioButton &rect, &triangle;
    // References to the count tables themselves, so that the callback below empties and reads the
    // tables of the window under test.
    int (&rects)[kPlanSlots][kFloors];
    int (&tris)[kPlanSlots][kFloors];
  };
  TmokuzaikiForm& main = *mokuzaikiForm;
  const Window windows[] = {
      {main.Ryaneyuka, *DyukaDlg, DyukaDlg->area.Rkukei, DyukaDlg->area.Rsankaku,
       gRoofFloorRectCount, gRoofFloorTriCount},
      {main.Ryukashiyou, *DyukashiyouDlg, DyukashiyouDlg->Rkukei, DyukashiyouDlg->Rsankaku,
       gFloorSpecRectCount, gFloorSpecTriCount},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.form.Name());
    const auto triangles = [](const Shapes& s) { return s.tris; };
    const auto rectangles = [](const Shapes& s) { return s.rects; };
    const std::vector<Option<Shapes, int>> rows = {
        {"三角形", Checks(w.triangle), triangles, 1},
        {"三角形: no rectangle", {}, rectangles, 0},
        {"矩形", Checks(w.rect), rectangles, 1},
        {"矩形: no triangle", {}, triangles, 0},
    };
    Check<Shapes, int>(w.mode, w.form, rows, [this, &w] {
      // Both shapes are emptied, on the first storey only, since no row here changes the storey.
      w.rects[0][0] = w.tris[0][0] = 0;
      // With 矩形 the third click is already the first point of another rectangle. Without this the
      // next row would begin with that point pending and its clicks would be out of step.
      gClickCount = 0;
      Click(2, 2);
      Click(6, 5);
      Click(2, 5);
      return Shapes{w.rects[0][0], w.tris[0][0]};
    });
  }
}

using Diaphragm = Option<FloorSpecRectRecord>;

// Each choice replaces its own part of the code and keeps the other. 仕様 3 gives 3; 火打ち 2 adds 64
// and makes 67; 仕様 21 makes 21 + 64 = 85; 火打ち 14 makes 21 + 448 = 469; 仕様 0 leaves 448, and 火打ち 0
// brings it to 0.
TEST_P(ToolWindowOptions, FloorDiaphragms) {
  TDyukashiyouDlg& t = *DyukashiyouDlg;
  const auto code = MemberValue(&FloorSpecRectRecord::code);
  // The code is the floor row plus 32 times the horizontal-brace row.
  const std::vector<Diaphragm> rows = {
      {"nothing chosen: row 12, no brace", {}, code, 12},
      {"仕様 row 3", Chooses(t.Cshiyou, 3), code, 3},
      {"火打ち row 2", Chooses(t.Chiuchi, 2), code, 67},
      {"仕様 row 21, the last", Chooses(t.Cshiyou, 21), code, 85},
      {"火打ち row 14, the last", Chooses(t.Chiuchi, 14), code, 469},
      {"仕様 row 0", Chooses(t.Cshiyou, 0), code, 448},
      {"火打ち row 0", Chooses(t.Chiuchi, 0), code, 0},
  };
  Check<FloorSpecRectRecord, double>(mokuzaikiForm->Ryukashiyou, t, rows, [this] {
    return EnterSegment(gFloorSpecRects, gFloorSpecRectCount, {2, 2}, {6, 5});
  });
}

using Gable = Option<GableRecord>;

// The weight codes differ from those of walls and areas: here 個別 is 0, 軽い 1 and 重い 2, while a wall
// has 軽い 0, 重い 1 and 個別 2. Going back to 軽い keeps the typed 1200, whereas a roof area clears its
// weight.
TEST_P(ToolWindowOptions, Gables) {
  TDyagiriDlg& t = *DyagiriDlg;
  const auto shape = MemberValue(&GableRecord::shape);
  const auto weightClass = MemberValue(&GableRecord::weightClass);
  const auto unitWeight = MemberValue(&GableRecord::unitWeight);
  const auto slope = MemberValue(&GableRecord::slope);
  const auto height = MemberValue(&GableRecord::height);
  const std::vector<Gable> rows = {
      {"nothing chosen: 片流れ", {}, shape, 0},
      {"nothing chosen: 軽い", {}, weightClass, 1},
      {"両流れ", Checks(t.Rryou), shape, 1},
      {"ﾊﾟﾗﾍﾟｯﾄ", Checks(t.Rpara), shape, 2},
      {"片流れ", Checks(t.Rkata), shape, 0},
      {"重い", Checks(t.Romosa2), weightClass, 2},
      {"個別", Checks(t.Romosa0), weightClass, 0},
      {"個別, 片流れ kept", {}, shape, 0},
      {"重さ  950 from the list", Chooses(t.Comosa, 3), unitWeight, 950},
      {"重さ 1200 typed", Types(t.Comosa, u"1200"), unitWeight, 1200},
      {"軽い", Checks(t.Romosa1), weightClass, 1},
      {"軽い, the weight kept", {}, unitWeight, 1200},
      {"勾配 0.5 from the list", Chooses(t.Ckoubai, 6), slope, 0.5},
      {"勾配 0.35 typed", Types(t.Ckoubai, u"0.35"), slope, 0.35},
      {"高さ 1.0 from the list", Chooses(t.Ctakasa, 8), height, 1.0},
      {"高さ 1.5 typed", Types(t.Ctakasa, u"1.5"), height, 1.5},
      {"高さ 1.5, 勾配 kept", {}, slope, 0.35},
  };
  Check<GableRecord, double>(mokuzaikiForm->Rdodai, t, rows, [this] {
    return EnterSegment(gGables, gGableCount, {2, 2}, {6, 2});
  });
}

using Foundation = Option<FoundationRecord>;

// The type counts from 0, so 基礎Ⅱ is 1, which is also the start value. It is chosen last, after
// 基礎Ⅲ, so that the 1 then expected can only come from the radio.
TEST_P(ToolWindowOptions, Foundations) {
  TDkisoDlg& t = *DkisoDlg;
  const auto type = MemberValue(&FoundationRecord::type);
  const std::vector<Foundation> rows = {
      {"nothing chosen: 基礎Ⅱ", {}, type, 1},
      {"基礎Ⅰ", Checks(t.Rkiso1), type, 0},
      {"基礎Ⅲ", Checks(t.Rkiso3), type, 2},
      {"基礎Ⅱ", Checks(t.Rkiso2), type, 1},
  };
  Check<FoundationRecord, double>(mokuzaikiForm->Rkiso, t, rows, [this] {
    return EnterSegment(gFoundations, gFoundationCount, {2, 2}, {6, 2});
  });
}

using FreeLine = Option<FreeLineRecord>;

TEST_P(ToolWindowOptions, FreeLines) {
  TDsenDlg& t = *DsenDlg;
  const auto style = MemberValue(&FreeLineRecord::style);
  // オフセット asks for the offsets of each line; the dialog shows Y upwards.
  const auto offset = [this](const char* combo, std::u16string text) {
    // Returns an action that only queues the answer; the dialog opens later, when the clicks enter
    // the line. A Y value changes its sign on the way into the record: 0.303 typed is stored as
    // -0.303, and -0.455 as 0.455.
    return [this, combo, text] {
      dialogs.Modal("DsenoffDlg", [combo, text](plat::Form& f) {
        auto& d = static_cast<TDsenoffDlg&>(f);
        // The cast is not checked at run time, so the name given must be that of a combo box in
        // the dialog.
        static_cast<plat::ComboBox*>(d.Find(combo))->Type(text);
        d.OKBtn.Click();
      });
    };
  };
  // Only the first offset row ticks the box. It stays ticked for the rows after it, which
  // therefore each queue a dialog of their own until the box is unticked.
  const auto ticked = [&t, offset](const char* combo, std::u16string text) {
    return [&t, set = offset(combo, text)] {
      t.Csenoff.SetChecked(true);
      set();
    };
  };
  const std::vector<FreeLine> rows = {
      {"太線", Chooses(t.Cshurui, 1), style, 1},
      {"点線", Chooses(t.Cshurui, 2), style, 2},
      {"鎖線", Chooses(t.Cshurui, 3), style, 3},
      {"１点鎖線", Chooses(t.Cshurui, 4), style, 4},
      {"２点鎖線", Chooses(t.Cshurui, 5), style, 5},
      {"細線", Chooses(t.Cshurui, 0), style, 0},
      {"色変更",
       [this, &t] {
         // The colour is queued first because the button opens the colour dialog at once.
         dialogs.Color(0x0080FF);
         t.Bcolor.Click();
       },
       MemberValue(&FreeLineRecord::color), 0x0080FF},
      {"オフセット: １点目 Ｘ 0.303", ticked("Cox1", u"0.303"), MemberValue(&FreeLineRecord::offsetX1), 0.303},
      {"オフセット: １点目 Ｙ 0.303 upwards", offset("Coy1", u"0.303"), MemberValue(&FreeLineRecord::offsetY1),
       -0.303},
      {"オフセット: ２点目 Ｘ -0.156", offset("Cox2", u"-0.156"), MemberValue(&FreeLineRecord::offsetX2), -0.156},
      {"オフセット: ２点目 Ｙ -0.455 downwards", offset("Coy2", u"-0.455"),
       MemberValue(&FreeLineRecord::offsetY2), 0.455},
      {"オフセット unchecked: no dialog, no offset", Ticks(t.Csenoff, false),
       MemberValue(&FreeLineRecord::offsetY2), 0},
      {"オフセット unchecked, the colour kept", {}, MemberValue(&FreeLineRecord::color), 0x0080FF},
  };
  Check<FreeLineRecord, double>(mokuzaikiForm->Rjiyu, t, rows, [this] {
    return EnterSegment(gFreeLines, gFreeLineCount, {2, 2}, {6, 2});
  });
}

using TextOption = Option<TextRecord, std::u16string>;

TEST_P(ToolWindowOptions, Texts) {
  TDmojiDlg& t = *DmojiDlg;
  // Builds a string from the characters up to the terminator, so that the comparison is of the
  // text and not of array addresses.
  const auto text = [](const TextRecord& r) { return std::u16string(r.text); };
  // The change dialog confirms the string the tool window holds, or one chosen in it.
  const auto confirmed = [this](std::function<void(TDmojiChangeDlg&)> choose) {
    // Every text entered opens the change dialog, so each row calls this once, even when it
    // changes nothing.
    dialogs.Modal("DmojiChangeDlg", [choose](plat::Form& f) {
      auto& d = static_cast<TDmojiChangeDlg&>(f);
      // An empty function means confirming the text as it stands. Calling it unchecked would throw
      // std::bad_function_call.
      if (choose) choose(d);
      d.OKBtn.Click();
    });
  };
  const std::vector<TextOption> rows = {
      {"居間 typed",
       [&] {
         // Typed once in the tool window. The second row types nothing and so shows that the
         // window kept the text; the third chooses another in the dialog, and the fourth shows
         // that the tool window took that one over.
         t.name.Type(u"居間");
         confirmed({});
       },
       text, u"居間"},
      {"the tool window keeps 居間", [&] { confirmed({}); }, text, u"居間"},
      {"@便所 chosen in the change dialog",
       [&] { confirmed([](TDmojiChangeDlg& d) { d.name.Choose(21); }); }, text, u"@便所"},
      {"the tool window takes @便所", [&] { confirmed({}); }, text, u"@便所"},
  };
  Check<TextRecord, std::u16string>(mokuzaikiForm->Rshitsumei, t, rows, [this] {
    return EnterSegment(gTexts, gTextCount, {2, 2}, {6, 5});
  });
}

// Runs each of the nine tests once per route, 27 cases in all. A new Route needs an entry here, a
// name in NameOf and a case in Check.
INSTANTIATE_TEST_SUITE_P(Routes, ToolWindowOptions,
                         testing::Values(Route::Direct, Route::HiddenAndShown, Route::ModeChanged),
                         RouteName);

}  // namespace
