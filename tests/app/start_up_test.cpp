// A document named on the command line: read, derived and shown as the open command shows it,
// with the start-up dialogs one after the other.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "house_drawing.h"
#include "main_window_fixture.h"
#include "model/deterioration.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "painting_while_open.h"
#include "platform/core/cp932.h"
#include "result_tables_snapshot.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"

namespace {

using testsupport::ConfirmOutline;

// The settings a document carries that no document reset touches, put back after each test.
struct SurveySettings {
  int roof = gRoofDeterioration, outerWall = gOuterWallDeterioration,
      construction = gFoundationConstruction, cracks = gFoundationCracks, tie = gFootingTie,
      uniform = gUniformFoundation;
  double module = gModule;
  ~SurveySettings() {
    gRoofDeterioration = roof, gOuterWallDeterioration = outerWall;
    gFoundationConstruction = construction, gFoundationCracks = cracks, gFootingTie = tie;
    gUniformFoundation = uniform;
    gModule = module;
    ResetGrid();
    ComputeDeteriorationPoints();
  }
};

class StartUpTest : public MainWindowTest {
 protected:
  // A one-storey house of 4 × 4 modules from grid line `at`, braced in the existing state and
  // boarded as well in retrofit plan 1, which is current; a deterioration survey with a defect
  // and a repair, and an RC foundation without cracks (class I, not the start value III).
  // Saved with 名前を付けて保存 at a module of 1.5 m, so that the grid reaches past the sheet of
  // the start-up grid.
  std::string SaveRetrofitHouse(int at) {
    gModule = 1.5;
    ResetGrid();
    for (int plan : {0, 1}) {
      gTopFloor[plan] = 0;
      AppendRecord(gRoofFloorRects[plan][0], gRoofFloorRectCount[plan][0],
                   RoofFloorRectRecord{.x1 = at, .y1 = at, .x2 = at + 4, .y2 = at + 4, .type = 3});
      const int sides[4][4] = {{at, at, at + 4, at},
                               {at, at + 4, at + 4, at + 4},
                               {at, at, at, at + 4},
                               {at + 4, at, at + 4, at + 4}};
      for (const auto& s : sides) {
        AppendRecord(gWalls[plan][0], gWallCount[plan][0],
                     WallRecord{.x1 = s[0], .y1 = s[1], .x2 = s[2], .y2 = s[3], .brace = 5,
                                .braceEnd = BraceEndStandard, .boardLeft = plan == 1 ? 6 : 0});
      }
      for (int x : {at, at + 4})
        for (int y : {at, at + 4})
          AppendRecord(gColumns[plan][0], gColumnCount[plan][0],
                       ColumnRecord{.x = x, .y = y, .kind = ColumnPost});
    }
    gDiagnosisMethod = MethodGeneral;
    gRoofDeterioration = 1;
    gOuterWallDeterioration = 2;
    gFoundationConstruction = ConstructionRc, gFoundationCracks = 0, gFootingTie = 0;
    gUniformFoundation = 1;
    mokuzaikiForm->Rkaishu1.SetChecked(true);
    const std::string path = Folder() + "house.tyc";
    dialogs.Save(path);
    mokuzaikiForm->FileSaveAsItem.Click();
    NewRun();
    return path;
  }

  // Nothing of a document stays for the next run but its file: the run starts with the start-up
  // grid, the start values of what the outline dialog derives and empty result tables.
  static void NewRun() {
    gModule = 0.91;
    ResetGrid();
    gFoundationClass = FoundationIII;
    gRoofDeterioration = gOuterWallDeterioration = 0;
    ResetDeteriorationPoints();
    gDeteriorationFactor = gRetrofitDeteriorationFactor = 1.0;
    std::memset(gWallResults, 0, sizeof gWallResults);
    std::memset(gColumnResults, 0, sizeof gColumnResults);
  }

  // What the result panel shows and the retrofit plan's differences from the existing state.
  std::vector<std::u16string> Shown() {
    TmokuzaikiForm& f = *mokuzaikiForm;
    std::vector<std::u16string> shown;
    for (plat::Label* l : {&f.L1henx, &f.L1heny, &f.L1hyox, &f.L1hyoy, &f.Lnflag, &f.Lqflag})
      shown.push_back(std::u16string(l->Caption()));
    for (int i = 0; i < gWallCount[1][0]; ++i)
      shown.push_back(plat::Utf8ToUtf16(std::to_string(gWallResults[1][0][i].RetrofitChangeFlags)));
    return shown;
  }

  SurveySettings survey_;
};

TEST_F(StartUpTest, AFileOnTheCommandLineShowsTheScoresTheOpenCommandShows) {
  const std::string path = SaveRetrofitHouse(98);

  Restart();
  dialogs.Open(path).Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  Paint();
  const std::vector<std::u16string> opened = Shown();
  ASSERT_EQ(gCurrentPlan, 1);
  ASSERT_NE(mokuzaikiForm->L1hyox.Caption(), u"  0.00") << "the walls count";
  EXPECT_EQ(gModified, 0) << "the panel shown from the file read is no edit";

  NewRun();
  plat::App().arguments = {plat::App().exeName, path};
  Restart();
  Paint();  // the load
  EXPECT_EQ(gFoundationClass, FoundationI);
  EXPECT_EQ(mokuzaikiForm->Sheet.Width(),
            static_cast<int>(gGridX[kLastGridLine] * gPixelsPerMetre))
      << "the sheet reaches the last line of the grid read";
  Paint();  // the first drawing
  EXPECT_EQ(Shown(), opened);
  EXPECT_NE(gDeteriorationFactor, 1.0);
  EXPECT_TRUE(mokuzaikiForm->Rkaishu1.Checked());
  EXPECT_EQ(gModified, 0);
}

TEST_F(StartUpTest, TheStartUpDialogsComeOneAtATimeRecentringFirst) {
  const std::string path = SaveRetrofitHouse(10);  // far from the middle: the question comes
  plat::App().arguments = {plat::App().exeName, path};
  Restart();
  gFirstPaintPending = 1;
  dialogs.Message(plat::kIdNo, u"データ位置が偏っています")
      .Modal("AboutBox", [](plat::Form& f) { f.SetModalResult(plat::kMrOk); })
      .Modal("gaiyouDlg", ConfirmOutline);
  testsupport::PaintingWhileOpen loop(dialogs, [this] { Paint(); });
  for (int i = 0; i < 3 && !dialogs.Done(); ++i) Paint();
  EXPECT_EQ(loop.events, (std::vector<std::string>{
                             "open データ位置の問い合わせ", "close データ位置の問い合わせ",
                             "open AboutBox", "close AboutBox", "open gaiyouDlg", "close gaiyouDlg"}));
  EXPECT_EQ(gFirstPaintPending, 0);
}

// A house whose retrofit plan 2, current, has a wall more than the existing state, so that the
// existing state's centres and eccentricities differ from the plan's. Every result of every plan
// is the same once the document has started by either way, and after the repaint that follows.
TEST_F(StartUpTest, TheOpenCommandAndTheCommandLineLeaveTheSameResultsInEveryPlan) {
  DrawHouse(0, 96, 8, 6);
  DrawHouse(2, 96, 8, 6, 1);
  mokuzaikiForm->Rkaishu2.SetChecked(true);
  const std::string path = Folder() + "retrofit.tyc";
  dialogs.Save(path);
  mokuzaikiForm->FileSaveAsItem.Click();
  const auto startUpDialogs = [this] {
    gFirstPaintPending = 1;
    dialogs.Modal("AboutBox", [](plat::Form& f) { f.SetModalResult(plat::kMrOk); })
        .Modal("gaiyouDlg", ConfirmOutline);
  };

  NewRun();
  Restart();
  startUpDialogs();
  Paint();
  Paint();
  dialogs.Open(path).Modal("gaiyouDlg", ConfirmOutline);
  mokuzaikiForm->FileOpenItem.Click();
  ASSERT_TRUE(dialogs.Done());
  ASSERT_EQ(gCurrentPlan, 2);
  const auto opened = ResultTables();
  Paint();
  const auto openedAndPainted = ResultTables();

  NewRun();
  plat::App().arguments = {plat::App().exeName, path};
  Restart();
  startUpDialogs();
  Paint();  // the load
  Paint();  // the first drawing, then the start-up dialogs
  ASSERT_TRUE(dialogs.Done());
  ASSERT_EQ(gCurrentPlan, 2);
  EXPECT_EQ(DifferentTables(ResultTables(), opened), "");
  Paint();
  EXPECT_EQ(DifferentTables(ResultTables(), openedAndPainted), "");
}

}  // namespace
