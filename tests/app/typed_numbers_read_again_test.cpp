// Numbers typed into the element tool windows, the change dialogs and the catalogue editor to the
// last decimal their fields keep (a wall's lengths and the free lines' offsets to the thousandth,
// the slopes, the gables' heights and the floor multipliers to the hundredth, loads and weights
// whole): the document holds them as typed, which is what its file read again holds, so that the
// report printed live is the one a save and a reopen print. Finer numbers are refused where they
// are typed (refusal_rule_test).
#include <functional>
#include <string>
#include <vector>

#include "editor/plan_coords.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dsen.h"
#include "elements/Dsenoff.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "catalogue/Dkabetsuika.h"
#include "projectfile/project_layout.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "shown_document.h"

namespace {

using WallEdit = plat::Edit WallSettingsControls::*;
using AreaEdit = plat::Edit RoofFloorControls::*;

class TypedNumbersReadAgain : public shown::ShownDocumentTest {
 public:
  void SetUp() override {
    ShownDocumentTest::SetUp();
    Columns();
  }
  // The columns the walls stand between, and the wall tool window's settings as a run starts
  // with them (an earlier test may have left a brace there).
  static void Columns() {
    gNewWall = WallRecord{.deterioration = DeteriorationNone};
    for (GridPoint p : {GridPoint{2, 2}, GridPoint{6, 2}, GridPoint{2, 6}, GridPoint{6, 6}})
      AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = p.x, .y = p.y, .kind = 1});
  }
  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }
  void Clicks(std::initializer_list<GridPoint> points) {
    for (GridPoint p : points) Click(p.x, p.y);
  }

  // A window wall (its wing lengths open to the user) of the tool window, with `text` typed into
  // `edit`, entered by two clicks.
  double NewWall(WallEdit edit, double WallRecord::*field, const std::u16string& text) {
    mokuzaikiForm->Rkabe.SetChecked(true);
    TDkabeDlg& t = *DkabeDlg;
    t.Rmado.SetChecked(true);
    t.Romosa0.SetChecked(true);
    (t.*edit).Type(text);
    gWallCount[0][0] = 0;
    Clicks({{2, 2}, {6, 2}});
    EXPECT_EQ(gWallCount[0][0], 1);
    return gWalls[0][0][0].*field;
  }
  // The same typed into the change dialog of a window wall there, and OK.
  double ChangedWall(WallEdit edit, double WallRecord::*field, const std::u16string& text) {
    mokuzaikiForm->Rkabe.SetChecked(true);
    gWallCount[0][0] = 0;
    AppendRecord(gWalls[0][0], gWallCount[0][0],
                 WallRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .opening = WallWindow});
    dialogs.Modal("DkabeChangeDlg", [edit, text](plat::Form& f) {
      auto& d = static_cast<TDkabeChangeDlg&>(f);
      d.Romosa0.SetChecked(true);
      (d.*edit).Type(text);
      d.OKBtn.Click();
    });
    Clicks({{2, 2}, {6, 2}});
    return gWalls[0][0][0].*field;
  }
  // A roof of individual weight of the tool window, with `text` typed into `edit`, entered as
  // a rectangle by two clicks or as a triangle by three.
  template <typename Area, int Capacity>
  double NewArea(AreaEdit edit, double Area::*field, const std::u16string& text,
                 Area (&records)[kPlanSlots][kFloors][Capacity], int (&counts)[kPlanSlots][kFloors]) {
    mokuzaikiForm->Ryaneyuka.SetChecked(true);
    RoofFloorControls& t = DyukaDlg->area;
    const bool triangle = std::is_same_v<Area, RoofFloorTriRecord>;
    (triangle ? t.Rsankaku : t.Rkukei).SetChecked(true);
    t.Cshiyou.Choose(3);
    t.Romosa0.SetChecked(true);
    (t.*edit).Type(text);
    counts[0][0] = 0;
    if (triangle) {
      Clicks({{2, 2}, {6, 2}, {6, 6}});
    } else {
      Clicks({{2, 2}, {6, 6}});
    }
    EXPECT_EQ(counts[0][0], 1);
    return records[0][0][0].*field;
  }
  double NewRect(AreaEdit edit, double RoofFloorRectRecord::*field, const std::u16string& text) {
    return NewArea(edit, field, text, gRoofFloorRects, gRoofFloorRectCount);
  }
  double NewTriangle(AreaEdit edit, double RoofFloorTriRecord::*field, const std::u16string& text) {
    return NewArea(edit, field, text, gRoofFloorTris, gRoofFloorTriCount);
  }
  // The same typed into the change dialog of a roof of individual weight there, and 設定.
  double ChangedRect(AreaEdit edit, double RoofFloorRectRecord::*field, const std::u16string& text) {
    mokuzaikiForm->Ryaneyuka.SetChecked(true);
    DyukaDlg->area.Rkukei.SetChecked(true);
    gRoofFloorRectCount[0][0] = 0;
    AppendRecord(gRoofFloorRects[0][0], gRoofFloorRectCount[0][0],
                 RoofFloorRectRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 6, .type = 9,
                                     .weightClass = RoofFloorIndividual});
    dialogs.Modal("DyukachangeDlg", [edit, text](plat::Form& f) {
      auto& d = static_cast<TDyukachangeDlg&>(f);
      (d.area.*edit).Type(text);
      d.OKBtn.Click();
    });
    Clicks({{2, 2}, {6, 6}});
    return gRoofFloorRects[0][0][0].*field;
  }
  // A gable of individual weight of the tool window, with `text` typed into `combo`.
  double NewGable(plat::ComboBox TDyagiriDlg::*combo, double GableRecord::*field,
                  const std::u16string& text) {
    mokuzaikiForm->Rdodai.SetChecked(true);
    DyagiriDlg->Romosa0.SetChecked(true);
    (DyagiriDlg->*combo).Type(text);
    gGableCount[0][0] = 0;
    Clicks({{2, 2}, {6, 2}});
    EXPECT_EQ(gGableCount[0][0], 1);
    return gGables[0][0][0].*field;
  }
  // A free line whose offset `which` (the dialog's combo of that name) is typed; Y shows upwards.
  double NewFreeLine(const char* combo, double FreeLineRecord::*field,
                     const std::u16string& text) {
    mokuzaikiForm->Rjiyu.SetChecked(true);
    DsenDlg->Csenoff.SetChecked(true);
    dialogs.Modal("DsenoffDlg", [combo, text](plat::Form& f) {
      auto& d = static_cast<TDsenoffDlg&>(f);
      static_cast<plat::ComboBox*>(d.Find(combo))->Type(text);
      d.OKBtn.Click();
    });
    gFreeLineCount[0][0] = 0;
    Clicks({{2, 2}, {6, 2}});
    EXPECT_EQ(gFreeLineCount[0][0], 1);
    return gFreeLines[0][0][0].*field;
  }
};

struct TypedRow {
  const char* field;  // where the user types
  std::u16string typed;
  double kept;  // what the file keeps of it
  std::function<double(TypedNumbersReadAgain&, const std::u16string&)> enter;
};

auto ToolWall(WallEdit edit, double WallRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) { return t.NewWall(edit, field, s); };
}
auto DialogWall(WallEdit edit, double WallRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) {
    return t.ChangedWall(edit, field, s);
  };
}
auto ToolRect(AreaEdit edit, double RoofFloorRectRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) { return t.NewRect(edit, field, s); };
}
auto ToolTriangle(AreaEdit edit, double RoofFloorTriRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) {
    return t.NewTriangle(edit, field, s);
  };
}
auto DialogRect(AreaEdit edit, double RoofFloorRectRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) {
    return t.ChangedRect(edit, field, s);
  };
}
auto ToolGable(plat::ComboBox TDyagiriDlg::*combo, double GableRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) {
    return t.NewGable(combo, field, s);
  };
}
auto Offset(const char* combo, double FreeLineRecord::*field) {
  return [=](TypedNumbersReadAgain& t, const std::u16string& s) {
    return t.NewFreeLine(combo, field, s);
  };
}

// Every number field of the element windows, each with a number to the last decimal it keeps,
// on the edge of what its file's seven characters hold.
TEST_F(TypedNumbersReadAgain, EveryTypedNumberIsHeldAsItsFileKeepsIt) {
  using S = WallSettingsControls;
  using R = RoofFloorControls;
  const std::vector<TypedRow> rows = {
      {"壁 袖壁 始点側", u"0.455", 0.455, ToolWall(&S::Ehidari, &WallRecord::wingStart)},
      {"壁 袖壁 終点側", u"0.303", 0.303, ToolWall(&S::Emigi, &WallRecord::wingEnd)},
      {"壁 壁の高さ", u"2.735", 2.735, ToolWall(&S::Etakasa, &WallRecord::wallHeight)},
      {"壁 筋かい高さ", u"2.25", 2.250, ToolWall(&S::Esujitakasa, &WallRecord::braceHeight)},
      {"壁 土壁の高さ", u"1.813", 1.813, ToolWall(&S::Etsuchitakasa, &WallRecord::clayHeight)},
      {"壁 左上面材高さ", u"1.201", 1.201, ToolWall(&S::Elutakasa, &WallRecord::boardLeftHeight)},
      {"壁 右下面材高さ", u"99.989", 99.989,
       ToolWall(&S::Erdtakasa, &WallRecord::boardRightHeight)},
      {"壁 重さ", u"99999", 99999, ToolWall(&S::Eomosa, &WallRecord::unitWeight)},
      {"壁の変更 袖壁 始点側", u"0.455", 0.455, DialogWall(&S::Ehidari, &WallRecord::wingStart)},
      {"壁の変更 袖壁 終点側", u"0.001", 0.001, DialogWall(&S::Emigi, &WallRecord::wingEnd)},
      {"壁の変更 壁の高さ", u"2.735", 2.735, DialogWall(&S::Etakasa, &WallRecord::wallHeight)},
      {"壁の変更 筋かい高さ", u"2.25", 2.250,
       DialogWall(&S::Esujitakasa, &WallRecord::braceHeight)},
      {"壁の変更 土壁の高さ", u"1.813", 1.813,
       DialogWall(&S::Etsuchitakasa, &WallRecord::clayHeight)},
      {"壁の変更 左上面材高さ", u"1.201", 1.201,
       DialogWall(&S::Elutakasa, &WallRecord::boardLeftHeight)},
      {"壁の変更 右下面材高さ", u"0.999", 0.999,
       DialogWall(&S::Erdtakasa, &WallRecord::boardRightHeight)},
      {"壁の変更 重さ", u"1,300", 1300, DialogWall(&S::Eomosa, &WallRecord::unitWeight)},
      {"屋根床 積載荷重", u"600", 600, ToolRect(&R::Ekaju, &RoofFloorRectRecord::liveLoad)},
      {"屋根床 追加荷重", u"99999", 99999, ToolRect(&R::Etsuika, &RoofFloorRectRecord::extraLoad)},
      {"屋根床 重さ", u"9,999", 9999, ToolRect(&R::Eomosa, &RoofFloorRectRecord::unitWeight)},
      {"屋根床 三角形 積載荷重", u"600", 600,
       ToolTriangle(&R::Ekaju, &RoofFloorTriRecord::liveLoad)},
      {"屋根床 三角形 重さ", u"450", 450,
       ToolTriangle(&R::Eomosa, &RoofFloorTriRecord::unitWeight)},
      {"屋根床の変更 積載荷重", u"600", 600,
       DialogRect(&R::Ekaju, &RoofFloorRectRecord::liveLoad)},
      {"屋根床の変更 追加荷重", u"2,100", 2100,
       DialogRect(&R::Etsuika, &RoofFloorRectRecord::extraLoad)},
      {"屋根床の変更 重さ", u"450", 450,
       DialogRect(&R::Eomosa, &RoofFloorRectRecord::unitWeight)},
      {"矢切壁 重さ", u"999999", 999999,
       ToolGable(&TDyagiriDlg::Comosa, &GableRecord::unitWeight)},
      {"矢切壁 重さ of the empty item", u"", 0,
       ToolGable(&TDyagiriDlg::Comosa, &GableRecord::unitWeight)},
      {"矢切壁 勾配", u"0.36", 0.36, ToolGable(&TDyagiriDlg::Ckoubai, &GableRecord::slope)},
      {"矢切壁 高さ", u"999.99", 999.99, ToolGable(&TDyagiriDlg::Ctakasa, &GableRecord::height)},
      {"自由線 １点目 Ｘ", u"0.455", 0.455, Offset("Cox1", &FreeLineRecord::offsetX1)},
      {"自由線 １点目 Ｙ", u"0.303", -0.303, Offset("Coy1", &FreeLineRecord::offsetY1)},
      {"自由線 ２点目 Ｘ", u"-0.157", -0.157, Offset("Cox2", &FreeLineRecord::offsetX2)},
      {"自由線 ２点目 Ｙ", u"-0.455", 0.455, Offset("Coy2", &FreeLineRecord::offsetY2)},
  };
  for (const TypedRow& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " " + testsupport::ToUtf8(row.typed));
    EXPECT_EQ(row.enter(*this, row.typed), row.kept);
    EXPECT_TRUE(dialogs.Done());
    // What the file read again holds of each kind of record is checked by the house below and by
    // the record's own read-back.
    EXPECT_EQ(projectfile::AsFiled(row.kept, [](auto& io, double& v) { io.Fixed(v, 7, 3); }),
              row.kept);
  }
}

// The slope combos of the roof windows, the tool window's and the change dialog's: a slope typed
// to the hundredth they show is held as typed.
TEST_F(TypedNumbersReadAgain, ATypedRoofSlopeIsHeldAsItsFileKeepsIt) {
  mokuzaikiForm->Ryaneyuka.SetChecked(true);
  RoofFloorControls& t = DyukaDlg->area;
  t.Rkukei.SetChecked(true);
  t.Ckoubai.Type(u"0.45");
  Clicks({{2, 2}, {6, 6}});
  ASSERT_EQ(gRoofFloorRectCount[0][0], 1);
  EXPECT_EQ(gRoofFloorRects[0][0][0].slope, 0.45);
  dialogs.Modal("DyukachangeDlg", [](plat::Form& f) {
    auto& d = static_cast<TDyukachangeDlg&>(f);
    d.area.Ckoubai.Type(u"0.35");
    d.OKBtn.Click();
  });
  Clicks({{2, 2}, {6, 6}});
  EXPECT_EQ(gRoofFloorRects[0][0][0].slope, 0.35);
  EXPECT_TRUE(dialogs.Done());
}

// A one-storey house entered through the windows with numbers to the last decimal their fields
// keep prints, section by section, what the same house saved and read again in a new run prints.
TEST_F(TypedNumbersReadAgain, AHouseOfTypedNumbersPrintsAsItsFileReadAgain) {
  // Both runs begin as a run does.
  StartWith("", false);
  Columns();
  TmokuzaikiForm& form = *mokuzaikiForm;
  form.Rkabe.SetChecked(true);
  TDkabeDlg& wall = *DkabeDlg;
  wall.Rmado.SetChecked(true);
  wall.Ehidari.Type(u"0.445");
  wall.Emigi.Type(u"0.305");
  wall.Cmenzai1.Choose(3);
  wall.Elutakasa.Type(u"1.205");
  wall.Romosa0.SetChecked(true);
  wall.Eomosa.Type(u"451");
  Clicks({{2, 2}, {6, 2}});
  wall.Rmukaikou.SetChecked(true);
  wall.Etakasa.Type(u"2.735");
  Clicks({{2, 6}, {6, 6}});
  // A braced wall with a board, its heights typed to the millimetre.
  wall.Csuji.Choose(6);
  wall.Esujitakasa.Type(u"2.255");
  wall.Elutakasa.Type(u"0.999");
  wall.Etakasa.Type(u"2.731");
  Clicks({{2, 2}, {2, 6}});
  form.Ryaneyuka.SetChecked(true);
  RoofFloorControls& area = DyukaDlg->area;
  area.Rkukei.SetChecked(true);
  area.Cshiyou.Choose(3);
  area.Romosa0.SetChecked(true);
  area.Eomosa.Type(u"951");
  area.Ckoubai.Type(u"0.46");
  area.Ekaju.Type(u"601");
  Clicks({{2, 2}, {6, 6}});
  form.Rdodai.SetChecked(true);
  DyagiriDlg->Romosa0.SetChecked(true);
  DyagiriDlg->Comosa.Type(u"1201");
  DyagiriDlg->Ctakasa.Type(u"1.24");
  Clicks({{2, 2}, {6, 2}});
  ASSERT_EQ(gWallCount[0][0], 3);
  ASSERT_EQ(gRoofFloorRectCount[0][0], 1);
  ASSERT_EQ(gGableCount[0][0], 1);
  EXPECT_TRUE(dialogs.Done());

  form.Rkabe.SetChecked(true);
  for (int i = 0; i < 3; ++i) Paint();
  shown::Shown live = shown::TakeShown(false);
  StartWith(SaveDocument("typed"));
  mokuzaikiForm->Rkabe.SetChecked(true);
  for (int i = 0; i < 3; ++i) Paint();
  shown::Shown read = shown::TakeShown(false);
  // The printed lines and the hover texts; the window's controls tell the edit history.
  for (shown::Shown* s : {&live, &read}) s->looks.clear();
  EXPECT_EQ(shown::Differences(live, read), "");
}

// The catalogue's floor tab, a floor multiplier and a horizontal brace's typed to the thousandths
// the file keeps: a floor of those rows on a one-storey house under 精密診断法１ prints live what
// its file read again prints.
TEST_F(TypedNumbersReadAgain, FloorMultipliersTypedInTheCataloguePrintAsTheirFileReadAgain) {
  StartWith("", false);
  Columns();
  gDiagnosisMethod = MethodPrecise1;
  dialogs.Modal("DkabetsuikaDlg", [](plat::Form& f) {
    auto& d = static_cast<TDkabetsuikaDlg&>(f);
    d.FloorSpecMultiplierEdit(17).Type(u"1.234");
    d.HiuchiMultiplierEdit(10).Type(u"0.345");
    d.OKBtn.Click();
  });
  mokuzaikiForm->Bkabetsuika.Click();
  EXPECT_TRUE(dialogs.Done());
  EXPECT_EQ(gFloorSpecMultipliers[17], 1.234);
  EXPECT_EQ(gHiuchiSpecMultipliers[10], 0.345);
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 2, .y1 = 2, .x2 = 4, .y2 = 4,
                                   .code = MakeFloorSpecCode(17, 10)});
  mokuzaikiForm->Rkabe.SetChecked(true);
  for (int i = 0; i < 3; ++i) Paint();
  shown::Shown live = shown::TakeShown(false);
  StartWith(SaveDocument("floor_multipliers"));
  mokuzaikiForm->Rkabe.SetChecked(true);
  for (int i = 0; i < 3; ++i) Paint();
  shown::Shown read = shown::TakeShown(false);
  for (shown::Shown* s : {&live, &read}) s->looks.clear();
  EXPECT_EQ(shown::Differences(live, read), "");
}

}  // namespace
