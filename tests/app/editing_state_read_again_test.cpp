// The editing state a user's edits leave, against the same document saved and read again: the
// current storey is one the house has, the element mode one whose radio is enabled, hand-entered
// areas are what the file keeps, the grid's positions are whole millimetres as the file keeps
// them, whichever grid operation placed them, and the origin lines are those the drawing gives;
// the wall-quantity dialog shows every plan, and the report menu the items, as a read gives them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ABOUT.h"
#include "app/Dmodule.h"
#include "app/Dtoorishinn.h"
#include "app/axis.h"
#include "editor/plan_coords.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/Dkiso.h"
#include "elements/Dyukashiyou.h"
#include "house_drawing.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "projectfile/project_file.h"
#include "settings/kaberyou.h"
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
  // A column removed through its change dialog's 消去.
  void RemoveColumn(int i, int j) {
    mokuzaikiForm->Rhashira.SetChecked(true);
    dialogs.Modal("hashiraChangeDlg",
                  [](plat::Form& f) { static_cast<ThashiraChangeDlg&>(f).Bshoukyo.Click(); });
    Click(i, j);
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
  // What the wall-quantity dialog shows, opened by its button and cancelled: each label's caption
  // and each edit's text, by name.
  std::map<std::string, std::string> WallQuantityFigures() {
    std::map<std::string, std::string> figures;
    dialogs.Modal("kaberyouDlg", [&figures](plat::Form& form) {
      const auto take = [&figures](const auto& self, const plat::Control& parent) -> void {
        for (const plat::Control* c : parent.Children()) {
          const auto* edit = dynamic_cast<const plat::Edit*>(c);
          figures[c->Name()] = ToUtf8(edit ? edit->Text() : c->Look().caption);
          self(self, *c);
        }
      };
      take(take, form);
      static_cast<TkaberyouDlg&>(form).CancelBtn.Click();
    });
    mokuzaikiForm->Bkaberyou.Click();
    return figures;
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
  // which a file does not keep, and of the result tables only those of whole storeys are
  // compared (the others hold, beyond the elements and lines in use, what nothing reads).
  void TakeLiveAndReadAgain(const std::string& name, bool offCentre = true) {
    for (int i = 0; i < 3; ++i) Paint();
    live = TakeShown();
    liveGrid = Grid();
    StartWithAsViewed(SaveDocument(name), offCentre);
    read = TakeShown();
    readGrid = Grid();
    for (Shown* s : {&live, &read}) {
      shown::ForgetHistory(*s);
      shown::KeepStoreyTables(s->tables);
    }
  }
  // The positions of the X and the Y lines, then the module.
  static std::vector<double> Grid() {
    std::vector<double> grid(std::begin(gGridX), std::end(gGridX));
    grid.insert(grid.end(), std::begin(gGridY), std::end(gGridY));
    grid.push_back(gModule);
    return grid;
  }
  Shown live, read;
  std::vector<double> liveGrid, readGrid;
};

// Whole millimetres: what a number of millimetres divided by 1000 gives.
bool WholeMillimetres(double metres) { return metres == std::round(metres * 1000) / 1000; }

// A three-storey house drawn on storey 3, then made one storey by 概要: the current storey is the
// one storey left, its radio checked and enabled, and the next wall goes to it; read again, the
// same storey is current and everything shows alike.
TEST_F(EditingStateReadAgain, TheCurrentStoreyFollowsTheTopStoreyDown) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  ChangeOutline([](TgaiyouDlg& d) { d.storeys[0].Select(2); });
  form.R3kai.SetChecked(true);
  ASSERT_EQ(gCurrentFloor, 2);
  DrawWall(2, 2, 6, 2);
  ASSERT_EQ(gWallCount[0][2], 1);

  ChangeOutline([](TgaiyouDlg& d) { d.storeys[0].Select(0); });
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
      ChangeOutline([](TgaiyouDlg& d) { d.storeys[0].Select(2); });
      form.FloorControlsOf(current).radio.SetChecked(true);
      ChangeOutline([top](TgaiyouDlg& d) { d.storeys[0].Select(top); });
      const int expected = std::min(current, top);
      EXPECT_EQ(gCurrentFloor, expected);
      for (int floor = 0; floor < 3; ++floor) {
        EXPECT_EQ(form.FloorControlsOf(floor).radio.Checked(), floor == expected) << floor;
        EXPECT_EQ(form.FloorControlsOf(floor).radio.Enabled(), floor <= top) << floor;
      }
    }
  }
}

// A column at each of three grid points, a wall between the first two and a gable over it; then
// the third column removed, which leaves the drawing on one line: no line of that drawing is the
// origin, and the calculation and the report measure from line 0 each way, as the file read
// again does, not from the origin lines of the drawing of three columns. With all three kept,
// the first main lines of the drawing are the origin lines.
TEST_F(EditingStateReadAgain, TheOriginLinesAreThoseTheDrawingGives) {
  struct Case {
    const char* name;
    GridPoint columns[3];  // the wall joins the first two; the third goes when `removed`
    bool removed;
    GridPoint origin;
  };
  const Case cases[] = {
      {"on one X line", {{4, 2}, {4, 6}, {8, 6}}, true, {0, 0}},
      {"on one Y line", {{4, 6}, {8, 6}, {4, 2}}, true, {0, 0}},
      {"over an area", {{4, 2}, {4, 6}, {8, 6}}, false, {4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith("", false);
    const auto [a, b, third] = c.columns;
    DrawWall(a.x, a.y, b.x, b.y);
    mokuzaikiForm->Rdodai.SetChecked(true);
    Click(a.x, a.y);
    Click(b.x, b.y);
    mokuzaikiForm->Rhashira.SetChecked(true);
    Click(third.x, third.y);
    Paint();
    ASSERT_EQ(gGableCount[0][0], 1);
    ASSERT_EQ(gOriginLineX, 4);
    ASSERT_EQ(gOriginLineY, 6);
    if (c.removed) RemoveColumn(third.x, third.y);
    ASSERT_EQ(gColumnCount[0][0], c.removed ? 2 : 3);
    Paint();
    EXPECT_EQ(gOriginLineX, c.origin.x);
    EXPECT_EQ(gOriginLineY, c.origin.y);
    TakeLiveAndReadAgain("one_line");
    EXPECT_EQ(gOriginLineX, c.origin.x);
    EXPECT_EQ(gOriginLineY, c.origin.y);
    EXPECT_EQ(Differences(live, read), "");
  }
}

// 概要's 個別入力を行わない for foundations and for floor diaphragms, each ticked while its mode
// is the mode in force: the mode gives way (no radio checked, its tool window hidden, its
// elements no longer drawn on top) and clicks on the plan add nothing, as in the file read
// again; left unticked, or ticked while another mode is in force, the mode stays.
TEST_F(EditingStateReadAgain, AModeWhoseRadioASettingDisablesGivesWay) {
  struct Case {
    const char* name;
    plat::RadioButton TmokuzaikiForm::*radio;
    int mode;
    plat::Form* (*window)();  // the mode's tool window, made anew by each start
    plat::CheckBox* TgaiyouDlg::*uniform;
    bool ticked;
    std::vector<GridPoint> clicks;
    int& count;
  };
  const std::vector<GridPoint> segment = {{2, 2}, {8, 2}}, rect = {{2, 2}, {8, 6}};
  const auto kiso = []() -> plat::Form* { return DkisoDlg; };
  const auto yukashiyou = []() -> plat::Form* { return DyukashiyouDlg; };
  const auto hashira = []() -> plat::Form* { return DhashiraDlg; };
  const Case cases[] = {
      {"foundations, ticked", &TmokuzaikiForm::Rkiso, ModeFoundations, kiso,
       &TgaiyouDlg::uniformFoundation, true, segment, gFoundationCount[0][0]},
      {"floor diaphragms, ticked", &TmokuzaikiForm::Ryukashiyou, ModeFloorSpec, yukashiyou,
       &TgaiyouDlg::uniformFloorSpec, true, rect, gFloorSpecRectCount[0][0]},
      {"foundations, left unticked", &TmokuzaikiForm::Rkiso, ModeFoundations, kiso,
       &TgaiyouDlg::uniformFoundation, false, segment, gFoundationCount[0][0]},
      {"floor diaphragms, left unticked", &TmokuzaikiForm::Ryukashiyou, ModeFloorSpec,
       yukashiyou, &TgaiyouDlg::uniformFloorSpec, false, rect, gFloorSpecRectCount[0][0]},
      {"columns, foundations ticked", &TmokuzaikiForm::Rhashira, ModeColumns, hashira,
       &TgaiyouDlg::uniformFoundation, true, {{5, 5}}, gColumnCount[0][0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith("", false);
    ChangeOutline([](TgaiyouDlg& d) {  // a new document keeps what the last case ticked
      d.uniformFoundation->SetChecked(false);
      d.uniformFloorSpec->SetChecked(false);
    });
    DrawWall(2, 2, 8, 2);
    plat::RadioButton& radio = mokuzaikiForm->*c.radio;
    const auto enter = [&] {
      gClickCount = 0;
      for (GridPoint p : c.clicks) Click(p.x, p.y);
      Paint();
    };
    radio.SetChecked(true);
    enter();
    const int entered = c.count;
    ASSERT_GE(entered, 1);

    ChangeOutline([&c](TgaiyouDlg& d) { (d.*c.uniform)->SetChecked(c.ticked); });
    Paint();
    const bool givesWay = c.ticked && c.mode != ModeColumns;
    EXPECT_EQ(radio.Enabled(), !givesWay);
    EXPECT_EQ(radio.Checked(), !givesWay);
    EXPECT_EQ(gElementMode, givesWay ? ModeNone : c.mode);
    EXPECT_EQ(c.window()->Visible(), !givesWay);
    gClickCount = 0;
    for (GridPoint p : c.clicks) Click(p.x + 10, p.y);
    EXPECT_EQ(c.count, givesWay ? entered : entered + 1) << "the next element's clicks";
    if (givesWay) {
      radio.SetChecked(true);  // from code: a user cannot click a disabled radio
      EXPECT_EQ(gElementMode, ModeNone);
      EXPECT_FALSE(radio.Checked());
    }
    TakeLiveAndReadAgain("mode");
    EXPECT_EQ(gElementMode, givesWay ? ModeNone : c.mode);
    EXPECT_EQ(Differences(live, read), "");
  }
}

// バージョン情報's two switches, each unticked and ticked again, and the same file read in a fresh
// start and opened over a document whose switch is the other: the report menu shows the item of
// a switch exactly while the document's switch is on.
TEST_F(EditingStateReadAgain, TheReportMenuFollowsTheDocumentsSwitches) {
  struct Case {
    const char* name;
    plat::CheckBox TAboutBox::*box;
    plat::MenuItem TmokuzaikiForm::*item;
    int& setting;
  };
  const Case cases[] = {
      {"壁量計算", &TAboutBox::Ckaberyou, &TmokuzaikiForm::E1, gWallQuantityEnabled},
      {"新耐震検証法", &TAboutBox::Ckenshouhou, &TmokuzaikiForm::B1, gVerificationEnabled},
  };
  for (const Case& c : cases) {
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
      StartWith("", false);
      DrawWall(2, 2, 8, 2);
      const auto about = [&](bool tick) {
        dialogs.Modal("AboutBox", [&c, tick](plat::Form& f) {
          auto& box = static_cast<TAboutBox&>(f);
          (box.*c.box).SetChecked(tick);
          box.Button1.Click();
          f.SetModalResult(plat::kMrOk);
        });
        mokuzaikiForm->HelpAbout1.Click();
      };
      about(!on);
      about(on);
      ASSERT_EQ(c.setting, on ? 1 : 0);
      EXPECT_EQ((mokuzaikiForm->*c.item).Visible(), on);
      const std::string path = SaveDocument("switch");
      TakeLiveAndReadAgain("switch");
      EXPECT_EQ(c.setting, on ? 1 : 0);
      EXPECT_EQ((mokuzaikiForm->*c.item).Visible(), on) << "read in a fresh start";
      EXPECT_EQ(Differences(live, read), "");

      about(!on);
      dialogs.Message(plat::kIdYes, u"別のデータを読み込むと");
      Open(path);
      EXPECT_EQ((mokuzaikiForm->*c.item).Visible(), on) << "opened over the other switch";
    }
  }
}


class GridReadAgain : public EditingStateReadAgain {
 protected:
  // The module outlives the document; the next test starts with the usual one.
  void TearDown() override {
    gModule = 0.910;
    ResetGrid();
    EditingStateReadAgain::TearDown();
  }
  // A one-storey house 5 × 3 cells from line 2 on a grid of 0.909 m cells but one of half that,
  // the third of the house in X; as a fresh start reads it from its file.
  void StartWithHouse() {
    gModule = 0.909;
    for (int i = 0; i < kGridLines; ++i) {
      gGridX[i] = i * 0.909 - (i > 4 ? 0.4545 : 0);
      gGridY[i] = i * 0.909;
    }
    DrawHouse(0, 2, 5, 3);
    StartWith(SaveDocument("house"));
  }
  void ChooseGridMode(plat::RadioButton TDtoorishinnDlg::*subMode) {
    mokuzaikiForm->Rtoorishin.SetChecked(true);
    (DtoorishinnDlg->*subMode).SetChecked(true);
  }
  // モジュール 変更 with the module typed and the rule of the other cells chosen.
  void ChangeModule(const char16_t* module, plat::RadioButton TDmoduleDlg::*rule) {
    ChooseGridMode(&TDtoorishinnDlg::Rxadd);
    dialogs.Modal("DmoduleDlg", [module, rule](plat::Form& f) {
      auto& d = static_cast<TDmoduleDlg&>(f);
      d.Cmodule.SetText(module);
      (d.*rule).SetChecked(true);
      d.OKBtn.Click();
    });
    DtoorishinnDlg->Bikkatsu.Click();
  }
  // A click in the middle of the cell right of and above grid point (i, j) in the sub-mode,
  // the distance typed into the axis dialog.
  void EditCell(plat::RadioButton TDtoorishinnDlg::*subMode, int i, int j,
                const char16_t* distance) {
    ChooseGridMode(subMode);
    dialogs.Modal("axisDlg", [distance](plat::Form& f) {
      auto& d = static_cast<TaxisDlg&>(f);
      d.newnum.SetText(distance);
      d.OKBtn.Click();
    });
    const plat::Point a = GridToPixel(i, j), b = GridToPixel(i + 1, j + 1);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, (a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  // A right click on grid point (i, j) in the delete mode: both lines go.
  void DeleteLines(int i, int j) {
    ChooseGridMode(&TDtoorishinnDlg::Rdel);
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Right, p.x, p.y);
  }
};

// Every grid operation, through the windows a user reaches it by, on a grid of 0.909 m cells whose
// sums drift off the millimetre: the positions and the module are whole millimetres, those that a
// fresh start reads from the file saved, and everything shows alike.
TEST_F(GridReadAgain, EveryGridOperationLeavesThePositionsTheFileKeeps) {
  struct Case {
    const char* name;
    std::function<void()> operate;
    bool centred;  // the drawing lies in the grid's middle afterwards
  };
  const Case cases[] = {
      {"モジュール寸法に変更",
       [&] { ChangeModule(u"0.909", &TDmoduleDlg::Rchokusetsu); }, false},
      {"寸法比に比例して変更", [&] { ChangeModule(u"0.955", &TDmoduleDlg::Rhirei); }, false},
      {"変更しない", [&] { ChangeModule(u"0.985", &TDmoduleDlg::Rnone); }, false},
      {"a module to the thousandth the file keeps",
       [&] { ChangeModule(u"0.912", &TDmoduleDlg::Rchokusetsu); }, false},
      {"Ｘ座標追加", [&] { EditCell(&TDtoorishinnDlg::Rxadd, 3, 9, u"0.303"); }, false},
      {"Ｘ座標追加 to the thousandth the file keeps",
       [&] { EditCell(&TDtoorishinnDlg::Rxadd, 3, 9, u"0.301"); }, false},
      {"Ｘ座標変更", [&] { EditCell(&TDtoorishinnDlg::Rxchange, 3, 9, u"0.333"); }, false},
      {"Ｘ座標変更 right of the middle",
       [&] { EditCell(&TDtoorishinnDlg::Rxchange, 120, 9, u"1.111"); }, false},
      {"Ｙ座標追加", [&] { EditCell(&TDtoorishinnDlg::Ryadd, 9, 3, u"0.303"); }, false},
      {"Ｙ座標変更", [&] { EditCell(&TDtoorishinnDlg::Rychange, 9, 3, u"0.333"); }, false},
      {"通り芯消去 of low lines", [&] { DeleteLines(1, 1); }, false},
      {"通り芯消去 of high lines", [&] { DeleteLines(150, 150); }, false},
      {"建物回転", [&] {
         ChooseGridMode(&TDtoorishinnDlg::Rxadd);
         DtoorishinnDlg->Bkaiten.Click();
       }, false},
      {"中央付近に移動 at 開く", [&] {
         dialogs.Open(Folder() + "house.tyc");
         dialogs.Message(plat::kIdYes, u"データ位置が偏っています");
         dialogs.Modal("gaiyouDlg", shown::ConfirmOutline);
         mokuzaikiForm->FileOpenItem.Click();
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithHouse();
    const std::vector<double> before = Grid();
    c.operate();
    ASSERT_TRUE(dialogs.Done());
    ASSERT_NE(Grid(), before) << "the operation moved lines";
    TakeLiveAndReadAgain("operated", !c.centred);
    for (std::size_t i = 0; i < liveGrid.size(); ++i) {
      EXPECT_TRUE(WholeMillimetres(liveGrid[i])) << i << ": " << liveGrid[i];
      EXPECT_EQ(liveGrid[i], readGrid[i]) << i;
    }
    EXPECT_EQ(Differences(live, read), "");
  }
}

// A house on 現況 and a floor without walls on 改修案１, 改修案２ current: a grid operation there
// moves both, and the wall-quantity dialog shows both plans as the file read again gives them,
// not as the last repaint with each current left them.
TEST_F(GridReadAgain, TheWallQuantityDialogShowsThePlansNotCurrentAsTheyAreNow) {
  struct Case {
    const char* name;
    std::function<void()> operate;
  };
  const Case cases[] = {
      {"モジュール寸法に変更", [&] { ChangeModule(u"0.910", &TDmoduleDlg::Rchokusetsu); }},
      {"建物回転", [&] {
         ChooseGridMode(&TDtoorishinnDlg::Rxadd);
         DtoorishinnDlg->Bkaiten.Click();
       }},
  };
  gWallQuantityEnabled = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearElementCounts();  // the file the last case read again
    StartWithHouse();
    mokuzaikiForm->Rkaishu1.SetChecked(true);
    mokuzaikiForm->Ryaneyuka.SetChecked(true);
    Click(2, 2);
    Click(7, 5);
    ASSERT_EQ(gRoofFloorRectCount[1][0], 1);
    Paint();
    const std::map<std::string, std::string> before = WallQuantityFigures();
    mokuzaikiForm->Rkaishu2.SetChecked(true);
    Paint();
    c.operate();
    ASSERT_TRUE(dialogs.Done());
    Paint();
    const std::map<std::string, std::string> shown = WallQuantityFigures();
    EXPECT_NE(shown::DifferentLooks(before, shown), "") << "the operation changed the plans";
    TakeLiveAndReadAgain("operated");
    EXPECT_EQ(shown::DifferentLooks(shown, WallQuantityFigures()), "");
    // The tables of the plans not current keep what their last calculation wrote beyond what the
    // dialog shows; no window shows those.
    live.tables.clear(), read.tables.clear();
    EXPECT_EQ(Differences(live, read), "");
  }
  gWallQuantityEnabled = 0;
}

// Eight cells of the module 0.909 end at 7.272 m, not at the sum's 7.271999999999999 m, six of
// 1.22 at 7.32 m; a module typed with a fourth decimal is refused, and one of three is what the
// file keeps, every cell one such module; a new document's line 51 lies at 46.41 m, not at
// 51 × 0.91 m.
TEST_F(GridReadAgain, PositionsAreTheMillimetresTheFileWrites) {
  StartWithHouse();
  ChangeModule(u"0.909", &TDmoduleDlg::Rchokusetsu);
  EXPECT_EQ(gGridX[8], 7.272);
  EXPECT_EQ(gGridY[8], 7.272);
  ChangeModule(u"1.220", &TDmoduleDlg::Rchokusetsu);
  EXPECT_EQ(gGridX[6], 7.32) << "not the sum's 7.3199999999999994";
  ChooseGridMode(&TDtoorishinnDlg::Rxadd);
  dialogs.Modal("DmoduleDlg", [](plat::Form& f) {
    auto& d = static_cast<TDmoduleDlg&>(f);
    d.Cmodule.SetText(u"0.9116");
    d.OKBtn.Click();
    EXPECT_EQ(d.ModalResult(), plat::kMrNone) << "open for the retyping";
    d.CancelBtn.Click();
  });
  dialogs.Message(plat::kIdOk, u"「モジュール」の「0.9116」は小数点以下の桁数が多すぎます。\n"
                               u"0.6 から 1.82 までの、小数点以下 3 桁までの数値を入力して下さい。");
  DtoorishinnDlg->Bikkatsu.Click();
  EXPECT_EQ(gModule, 1.22);
  ChangeModule(u"0.912", &TDmoduleDlg::Rchokusetsu);
  EXPECT_EQ(gModule, 0.912);
  EXPECT_EQ(gGridX[8], 7.296);
  EXPECT_EQ(gGridY[9], 8.208);
  gModule = 0.910;
  dialogs.Message(plat::kIdYes, u"現在の編集データは破棄されます。")
      .Modal("gaiyouDlg", shown::ConfirmOutline);
  mokuzaikiForm->FileNewItem.Click();
  EXPECT_EQ(gGridX[51], 46.41);
  EXPECT_EQ(gGridY[51], 46.41);
}

// A one-storey house of one and a half by two and a half modules: a floor of 3.105375 m², which
// the file keeps as 3.105; the wall quantity is calculated. As a fresh start reads it.
class HandEnteredAreasReadAgain : public EditingStateReadAgain {
 protected:
  void SetUp() override {
    EditingStateReadAgain::SetUp();
    gGridX[3] = gGridX[2] + 1.365;
    gGridY[3] = gGridY[2] + 2.275;
    for (int i = 4; i < kGridLines; ++i) {
      gGridX[i] = gGridX[i - 1] + 0.91;
      gGridY[i] = gGridY[i - 1] + 0.91;
    }
    DrawHouse(0, 2, 1, 1);
    gWallQuantityEnabled = 1;
    StartWith(SaveDocument("house"));
    ASSERT_NEAR(gFloorAreas01[0][0], 3.105375, 1e-12);
  }
  void TearDown() override {
    gWallQuantityEnabled = 0;
    ResetGrid();
    EditingStateReadAgain::TearDown();
  }
};

// 面積を手動で入力する ticked in 概要 and OK with the areas as shown: the document keeps the
// areas as its file keeps them, and the wall quantity sheet prints alike live and read again.
TEST_F(HandEnteredAreasReadAgain, AreasConfirmedAsShownAreWhatTheFileKeeps) {
  ChangeOutline([](TgaiyouDlg& d) {
    EXPECT_EQ(d.floorAreas[0][0][0]->edit->Text(), u" 3.105");
    d.manualAreas->SetChecked(true);
  });
  ASSERT_EQ(gManualFloorAreaFlag, 1);
  EXPECT_EQ(gManualFloorAreas[0][0], 3.105) << "not 3.105375";
  for (int region = 0; region < kRegions; ++region)
    EXPECT_TRUE(WholeMillimetres(gManualRegionAreas[region][0][0]))
        << region << ": " << gManualRegionAreas[region][0][0];
  TakeLiveAndReadAgain("areas_by_hand");
  EXPECT_EQ(gManualFloorAreas[0][0], 3.105);
  EXPECT_EQ(Differences(live, read), "");
}

// The wall-quantity dialog's hand-entered areas: a number typed with a fourth decimal is refused,
// one to the thousandth the file keeps is kept as typed.
TEST_F(HandEnteredAreasReadAgain, AnAreaTypedWithMoreDecimalsIsWhatTheFileKeeps) {
  dialogs.Modal("kaberyouDlg", [](plat::Form& form) {
    auto& d = static_cast<TkaberyouDlg&>(form);
    d.Cyukamenshuusei.SetChecked(true);
    d.AreaEdit(0, 0, 0).Type(u"3.1054");
    d.AreaEdit(1, 0, 0).Type(u"0.777");
    d.OKBtn.Click();
    EXPECT_EQ(d.ModalResult(), plat::kMrNone) << "open for the retyping";
    d.AreaEdit(0, 0, 0).Type(u"3.105");
    d.OKBtn.Click();
  });
  dialogs.Message(plat::kIdOk, u"「現況 １階 床面積」の「3.1054」は小数点以下の桁数が多すぎます。");
  mokuzaikiForm->Bkaberyou.Click();
  ASSERT_EQ(gManualFloorAreaFlag, 1);
  EXPECT_EQ(gManualFloorAreas[0][0], 3.105);
  EXPECT_EQ(gManualRegionAreas[0][0][0], 0.777);
  TakeLiveAndReadAgain("areas_typed");
  EXPECT_EQ(Differences(live, read), "");
}

// The same house on every plan: each end region's area typed by hand for 改修案１ while 現況 is
// current. The dialog shown again gives 改修案１ the required wall quantity of that area, as the
// file read again does, not the one of the area before.
TEST_F(HandEnteredAreasReadAgain, ARegionAreaTypedForAnotherPlanIsCalculated) {
  for (int plan = 1; plan < kPlans; ++plan) DrawHouse(plan, 2, 1, 1);
  StartWith(SaveDocument("houses"));
  const char* required[] = {"Lhitsuyoua11", "Lhitsuyoub11", "Lhitsuyou111", "Lhitsuyou211"};
  for (int region = 0; region < kRegions; ++region) {
    SCOPED_TRACE(region);
    dialogs.Modal("kaberyouDlg", [region](plat::Form& form) {
      auto& d = static_cast<TkaberyouDlg&>(form);
      d.Cyukamenshuusei.SetChecked(true);
      d.AreaEdit(1 + region, 1, 0).Type(u"600");
      d.OKBtn.Click();
    });
    mokuzaikiForm->Bkaberyou.Click();
    ASSERT_EQ(gManualRegionAreas[region][1][0], 600);
    Paint();
    const std::map<std::string, std::string> shown = WallQuantityFigures();
    EXPECT_EQ(shown.at(required[region]), "66.000") << "0.11 m for each of 600 m²";
    TakeLiveAndReadAgain("region_typed");
    EXPECT_EQ(shown::DifferentLooks(shown, WallQuantityFigures()), "");
    EXPECT_EQ(Differences(live, read), "");
  }
}

}  // namespace
