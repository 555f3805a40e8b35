// The points of an existing element entered again remove it (or open its change dialog, whose
// 消去 removes it), whatever its tool window holds: other settings, a number the window refuses
// for a new element, the offset switch, a second north arrow. Entered with the mouse in each
// element mode; the removal asks nothing, refuses nothing and can be undone.
#include <functional>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
#include "editor/undo_ring.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/Dyukashiyou.h"
#include "main_window_fixture.h"
#include "model/plan_tables.h"
#include "model/settings.h"

namespace {

using testsupport::ToUtf8;

class ElementRemoval : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    gTopFloor[0] = 2;
    gClickCount = 0;
    gFreeLineOffsetOn = 0;
    ClearUndoRing();
  }

  void Click(GridPoint p) {
    const plat::Point pixel = GridToPixel(p.x, p.y);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, pixel.x, pixel.y);
  }
  void Clicks(const std::vector<GridPoint>& points) {
    gClickCount = 0;
    for (GridPoint p : points) Click(p);
  }

  // The next modal change dialog is ended by its 消去.
  template <typename Dialog>
  std::function<void()> Deleted(const char* form) {
    return [this, form] {
      dialogs.Modal(form, [](plat::Form& f) { static_cast<Dialog&>(f).Bshoukyo.Click(); });
    };
  }

  template <typename Record, int Capacity>
  static std::function<void()> Placed(Record (&records)[kPlanSlots][kFloors][Capacity],
                                      int (&counts)[kPlanSlots][kFloors], Record r) {
    return [&records, &counts, r] { AppendRecord(records[0][0], counts[0][0], r); };
  }
};

// A field of a tool window that takes a number, as the user types into it.
struct NumberField {
  std::u16string name;  // as the refusal names it
  std::function<void(std::u16string_view)> type;
  std::vector<std::u16string> refused;  // texts it refuses: no number, or beyond its range
};

template <typename Field>
std::function<void(std::u16string_view)> Typing(Field& field) {
  return [&field](std::u16string_view text) { field.Type(text); };
}

// An element kind whose tool window takes numbers: the element in place, its points entered again
// (what the removal runs), and other points for a new element, which the refused number stops.
struct KindWithNumbers {
  const char* kind;
  plat::RadioButton& mode;
  std::function<void()> prepare;  // the window's state in which every field below is used
  std::function<void()> place;
  std::vector<GridPoint> again;
  std::function<void()> removal;  // the dialogs the removal goes through
  std::vector<GridPoint> other;
  int& count;
  std::vector<NumberField> fields;
};

TEST_F(ElementRemoval, ANumberTheToolWindowRefusesNeverBlocksARemoval) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  TDkabeDlg& wall = *DkabeDlg;
  TDyagiriDlg& gable = *DyagiriDlg;
  RoofFloorControls& area = DyukaDlg->area;
  const std::vector<std::u16string> length = {u"abc", u"100", u"-10"};  // "%5.2f"
  const std::vector<std::u16string> load = {u"abc", u"1000000", u"-100000"};  // "%6d"
  const std::vector<std::u16string> slope = {u"abc", u"1000", u"-100"};  // "%6.2f"
  const std::vector<NumberField> areaFields = {
      {u"積載荷重", Typing(area.Ekaju), load},
      {u"追加荷重", Typing(area.Etsuika), load},
      {u"重さ（固定荷重）", Typing(area.Eomosa), load},
      {u"勾配", Typing(area.Ckoubai), slope},
  };
  // The individual dead load is used with 個別 only.
  const auto individual = [&area] { area.Romosa0.SetChecked(true); };
  const KindWithNumbers kinds[] = {
      {"gable", form.Rdodai, {},
       Placed(gGables, gGableCount, GableRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .shape = 2}),
       {{6, 2}, {2, 2}}, {}, {{2, 5}, {6, 5}}, gGableCount[0][0],
       {{u"矢切壁の重さ", Typing(gable.Comosa), {u"abc", u"1000000", u"-100000"}},
        {u"勾配", Typing(gable.Ckoubai), slope},
        {u"高さ", Typing(gable.Ctakasa), slope}}},
      {"wall", form.Rkabe, [&wall] { wall.Rto.SetChecked(true); },
       Placed(gWalls, gWallCount, WallRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .boardLeft = 3}),
       {{6, 2}, {2, 2}}, Deleted<TDkabeChangeDlg>("DkabeChangeDlg"), {{2, 5}, {6, 5}},
       gWallCount[0][0],
       {{u"袖壁 始点側", Typing(wall.Ehidari), length},
        {u"袖壁 終点側", Typing(wall.Emigi), length},
        {u"壁の高さ", Typing(wall.Etakasa), length},
        {u"筋かい高さ", Typing(wall.Esujitakasa), length},
        {u"土壁の塗られている高さ", Typing(wall.Etsuchitakasa), length},
        {u"左上面材の面材高さ", Typing(wall.Elutakasa), length},
        {u"右下面材の面材高さ", Typing(wall.Erdtakasa), length},
        {u"壁の重さ", Typing(wall.Eomosa), {u"abc", u"100000", u"-10000"}}}},
      {"roof or floor rectangle", form.Ryaneyuka, individual,
       Placed(gRoofFloorRects, gRoofFloorRectCount,
              RoofFloorRectRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 5, .type = 3}),
       {{6, 5}, {2, 2}}, Deleted<TDyukachangeDlg>("DyukachangeDlg"), {{2, 8}, {6, 10}},
       gRoofFloorRectCount[0][0], areaFields},
      {"roof or floor triangle", form.Ryaneyuka,
       [&area, individual] {
         area.Rsankaku.SetChecked(true);
         individual();
       },
       Placed(gRoofFloorTris, gRoofFloorTriCount,
              RoofFloorTriRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .x3 = 2, .y3 = 5, .type = 3}),
       {{2, 5}, {6, 2}, {2, 2}}, Deleted<TDyukachangeDlg>("DyukachangeDlg"),
       {{2, 8}, {6, 8}, {2, 10}}, gRoofFloorTriCount[0][0], areaFields},
  };
  for (const KindWithNumbers& k : kinds) {
    SCOPED_TRACE(k.kind);
    k.mode.SetChecked(true);
    if (k.prepare) k.prepare();
    k.place();
    for (const NumberField& field : k.fields) {
      for (const std::u16string& text : field.refused) {
        SCOPED_TRACE(ToUtf8(field.name + u" " + text));
        field.type(text);
        if (k.removal) k.removal();
        Clicks(k.again);
        EXPECT_EQ(k.count, 0) << "not removed";
        EXPECT_TRUE(dialogs.Done());
        ASSERT_TRUE(CanUndo());
        Undo();
        ASSERT_EQ(k.count, 1);
        // The number is refused all the same: a new element is not made.
        dialogs.Message(plat::kIdOk, u"「" + field.name + u"」の「" + text + u"」");
        Clicks(k.other);
        EXPECT_EQ(k.count, 1) << "a new element despite the refused number";
        field.type(u"0");
      }
    }
    k.count = 0;
    ClearUndoRing();
  }
}

// An element kind and a state of its tool window unlike the element, or one in which the window
// would refuse or ask about a new element.
struct KindAndWindow {
  const char* kind;
  plat::RadioButton& mode;
  std::function<void()> place;
  std::function<void()> unsettle;
  std::vector<GridPoint> again;
  std::function<void()> removal;
  int& count;
};

TEST_F(ElementRemoval, EveryKindIsRemovedByItsOwnPointsWhateverItsWindowHolds) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  TextRecord arrow{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 5};
  std::copy_n(u"*0", 3, arrow.text);
  const KindAndWindow kinds[] = {
      {"column", form.Rhashira,
       Placed(gColumns, gColumnCount, ColumnRecord{.x = 3, .y = 3, .kind = 1, .deterioration = 2}),
       [] {
         DhashiraDlg->Rtoushi.SetChecked(true);
         DhashiraDlg->Rkokuji.SetChecked(true);
       },
       {{3, 3}}, Deleted<ThashiraChangeDlg>("hashiraChangeDlg"), gColumnCount[0][0]},
      {"foundation", form.Rkiso,
       Placed(gFoundations, gFoundationCount,
              FoundationRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .type = 2}),
       [] { DkisoDlg->Rkiso1.SetChecked(true); }, {{6, 2}, {2, 2}}, {}, gFoundationCount[0][0]},
      {"floor diaphragm rectangle", form.Ryukashiyou,
       Placed(gFloorSpecRects, gFloorSpecRectCount,
              FloorSpecRectRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 5, .code = 76}),
       [] {
         DyukashiyouDlg->Cshiyou.Choose(3);
         DyukashiyouDlg->Chiuchi.Choose(5);
       },
       {{2, 5}, {6, 2}}, {}, gFloorSpecRectCount[0][0]},
      {"floor diaphragm triangle", form.Ryukashiyou,
       Placed(gFloorSpecTris, gFloorSpecTriCount,
              FloorSpecTriRecord{.x1 = 2, .y1 = 2, .x2 = 3, .y2 = 3, .x3 = 4, .y3 = 2, .code = 12}),
       [] { DyukashiyouDlg->Rsankaku.SetChecked(true); }, {{4, 2}, {2, 2}, {3, 3}}, {},
       gFloorSpecTriCount[0][0]},
      // A second north arrow would be refused; the arrow itself is removed.
      {"north arrow", form.Rshitsumei, Placed(gTexts, gTextCount, arrow),
       [] { DmojiDlg->name.Type(u"*90"); }, {{6, 2}, {2, 5}}, {}, gTextCount[0][0]},
      // A new line would ask for its offsets, and then whether to go 1.5 m off its points.
      {"free line", form.Rjiyu,
       Placed(gFreeLines, gFreeLineCount,
              FreeLineRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .offsetX1 = 0.303, .style = 3}),
       [] {
         DsenDlg->Csenoff.SetChecked(true);
         gNewLineOffsets[0] = 1.5;
       },
       {{6, 2}, {2, 2}}, {}, gFreeLineCount[0][0]},
  };
  for (const KindAndWindow& k : kinds) {
    SCOPED_TRACE(k.kind);
    k.mode.SetChecked(true);
    k.place();
    k.unsettle();
    if (k.removal) k.removal();
    Clicks(k.again);
    EXPECT_EQ(k.count, 0) << "not removed";
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(k.count, 1) << "the removal is undone";
  }
  EXPECT_EQ(ToUtf8(DmojiDlg->name.Text()), "*0") << "the removed text is offered again";
}

}  // namespace
