#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/column_order.h"
#include "app/editor/notices.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "model/settings.h"
#include "platform/core/cp932.h"

namespace {

std::vector<std::string> gTrace;

// The steps in the order of SheetPaintSteps.
constexpr const char* kSteps[] = {"CheckGridAndExtents",
                                  "DrawDottedGridLines",
                                  "DrawGridLines",
                                  "SortColumnOrder",
                                  "DetermineCornerColumns",
                                  "ComputeRequiredStrength",
                                  "BuildWallDirectionLists",
                                  "ComputeWallStrength",
                                  "CheckColumnAxialForce",
                                  "ComputeFloorRigidity",
                                  "ComputeWallWeights",
                                  "EvaluateResults",
                                  "MarkRetrofitChanges",
                                  "CollectUsedGridLines",
                                  "DrawFoundations",
                                  "DrawRoofFloors",
                                  "DrawOtherFloorWalls",
                                  "DrawOtherFloorColumns",
                                  "DrawWalls",
                                  "DrawColumns",
                                  "DrawCentreMarkers",
                                  "DrawTexts",
                                  "DrawFreeLines",
                                  "DrawGables",
                                  "DrawFloorSpecs"};

template <int I>
void Calc() {
  gTrace.push_back(kSteps[I]);
}
template <int I>
void Draw(plat::Canvas&) {
  gTrace.push_back(kSteps[I]);
}

const std::vector<std::string> kGridAndCalculation(std::begin(kSteps), std::begin(kSteps) + 14);

class PaintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    gSheetPaintSteps = {Calc<0>,  Draw<1>,  Draw<2>,  Calc<3>,  Calc<4>,  Calc<5>,  Calc<6>,
                        Calc<7>,  Calc<8>,  Calc<9>,  Calc<10>, Calc<11>, Calc<12>, Calc<13>,
                        Draw<14>, Draw<15>, Draw<16>, Draw<17>, Draw<18>, Draw<19>, Draw<20>,
                        Draw<21>, Draw<22>, Draw<23>, Draw<24>};
    gTrace.clear();
    gUniformFoundation = 1;
    gShowOtherFloorWalls = 1;
    gBalanceMethod = BalanceEccentricity;
  }

  // The drawing steps of one paint, after the grid and the calculation.
  std::vector<std::string> Drawing() {
    gTrace.clear();
    Paint();
    if (gTrace.size() < kGridAndCalculation.size()) return gTrace;
    EXPECT_EQ(std::vector<std::string>(gTrace.begin(), gTrace.begin() + 14), kGridAndCalculation);
    return {gTrace.begin() + 14, gTrace.end()};
  }
};

TEST_F(PaintTest, CalculatesThenDrawsInTheFixedOrder) {
  using Steps = std::vector<std::string>;
  const Steps normal = {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns",
                        "DrawWalls",      "DrawColumns",         "DrawCentreMarkers",
                        "DrawTexts",      "DrawFreeLines",       "DrawFloorSpecs"};
  EXPECT_EQ(Drawing(), normal);

  struct Case {
    const char* what;
    void (*set)();
    Steps drawing;
  };
  const Case cases[] = {
      {"individual foundations instead of other storeys' walls",
       [] { gUniformFoundation = 0, gShowOtherFloorWalls = 0; },
       {"DrawFoundations", "DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns",
        "DrawWalls", "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines",
        "DrawFloorSpecs"}},
      {"uniform foundations are not drawn",
       [] { gUniformFoundation = 1, gShowOtherFloorWalls = 0; }, normal},
      {"four-division method: no centre markers",
       [] { gBalanceMethod = BalanceFourDivision; },
       {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns", "DrawWalls",
        "DrawColumns", "DrawTexts", "DrawFreeLines", "DrawFloorSpecs"}},
      {"roof and floor mode draws the areas again",
       [] { gElementMode = ModeRoofFloor; },
       {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns", "DrawWalls",
        "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines", "DrawRoofFloors",
        "DrawFloorSpecs"}},
      {"gable mode",
       [] { gElementMode = ModeGables; },
       {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns", "DrawWalls",
        "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines", "DrawGables",
        "DrawFloorSpecs"}},
      {"foundation mode on the first storey",
       [] { gElementMode = ModeFoundations; },
       {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns", "DrawWalls",
        "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines", "DrawFloorSpecs",
        "DrawFoundations", "DrawOtherFloorWalls", "DrawOtherFloorColumns"}},
      {"foundation mode on the second storey",
       [] { gElementMode = ModeFoundations, gCurrentFloor = 1; }, normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gUniformFoundation = 1;
    gShowOtherFloorWalls = 1;
    gBalanceMethod = BalanceEccentricity;
    gElementMode = ModeNone;
    gCurrentFloor = 0;
    c.set();
    EXPECT_EQ(Drawing(), c.drawing);
  }
}

TEST_F(PaintTest, TheOverwriteButtonFollowsTheModifiedMark) {
  Paint();
  EXPECT_FALSE(mokuzaikiForm->Buwagaki.Enabled());
  gModified = 1;
  Paint();
  EXPECT_TRUE(mokuzaikiForm->Buwagaki.Enabled());
}

TEST_F(PaintTest, TheFirstDrawingShowsAboutAndOutlineAfterThePaintOnce) {
  gFirstPaintPending = 1;
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  EXPECT_EQ(gFirstPaintPending, 1) << "nothing is shown inside the paint";

  std::vector<std::string> order;
  dialogs
      .Modal("AboutBox",
             [&](plat::Form& f) {
               order.push_back(f.Name());
               f.SetModalResult(plat::kMrOk);
             })
      .Modal("gaiyouDlg", [&](plat::Form& f) {
        order.push_back(f.Name());
        EXPECT_EQ(gOutlineAtDocumentStart, 1);
        f.SetModalResult(plat::kMrOk);
      });
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(order, (std::vector<std::string>{"AboutBox", "gaiyouDlg"}));
  EXPECT_EQ(gFirstPaintPending, 0);
  Paint();  // no dialog again
}

void RaiseGridNotice(plat::Canvas&) {
  RaiseNotice(u"通り芯の間隔が短すぎます。", u"注意", plat::kMbIconInformation);
}

TEST_F(PaintTest, NoticesRaisedWhilePaintingShowAfterIt) {
  gSheetPaintSteps.drawGridLines = RaiseGridNotice;
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  mokuzaikiForm->Sheet.Paint(canvas);
  EXPECT_TRUE(dialogs.Messages().empty());
  dialogs.Message(plat::kIdOk, u"通り芯の間隔");
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(dialogs.Messages().size(), 1u) << "once per cause";
}

// Started with a file: the first paint draws nothing and loads the file once it has finished.
TEST_F(PaintTest, TheCommandLineFileIsLoadedAfterTheFirstPaint) {
  const std::string path = Folder() + "unknown.tyc";
  std::ofstream(path) << "abcd";
  plat::App().arguments = {"mokuzaiki2012", path};
  Restart();
  ASSERT_EQ(gLoadCommandLineFile, 1);
  gTrace.clear();
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  EXPECT_TRUE(gTrace.empty()) << "the load pass draws nothing";
  EXPECT_TRUE(dialogs.Messages().empty());

  dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(dialogs.Messages()[0].caption, u"読み込みエラー");
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_TRUE(mokuzaikiForm->Sheet.Invalidated()) << "the drawing pass follows";
  EXPECT_EQ(gLoadCommandLineFile, 0);
  gTrace.clear();
  Paint();
  EXPECT_FALSE(gTrace.empty());
}

bool gRevisionBRead = false;
bool ReadRevisionB(plat::File&) {
  gRevisionBRead = true;
  gCurrentPlan = 2;
  return true;
}

TEST_F(PaintTest, ACommandLineFileIsReadAsTheOpenCommandReadsIt) {
  gProjectFileReaders[1].read = ReadRevisionB;
  const std::string path = Folder() + "house.tyb";
  std::ofstream(path, std::ios::binary).write("ytb\0", 4);
  plat::App().arguments = {"mokuzaiki2012", path};
  Restart();
  Paint();
  EXPECT_TRUE(gRevisionBRead);
  EXPECT_EQ(gFileName, path);
  EXPECT_EQ(mokuzaikiForm->Caption(), u"つみき判定丸2012 [" + plat::Utf8ToUtf16(path) + u"]");
  EXPECT_TRUE(mokuzaikiForm->Rkaishu2.Checked()) << "the plan radio of the plan read";
}

TEST_F(MainWindowTest, TheSheetIsCentredAndFollowsTheScale) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  EXPECT_EQ(f.Sheet.Width(), 9597);
  EXPECT_EQ(f.Sheet.Height(), 9597);
  EXPECT_EQ(gSheetScrollX, (9597 - f.Gamen.Width()) / 2);
  EXPECT_EQ(gSheetScrollY, (9597 - f.Gamen.Height()) / 2);
  EXPECT_EQ(f.Gamen.HorzPosition(), gSheetScrollX);

  gClickCount = 1;
  const int oldX = gSheetScrollX;
  f.SCALE.Choose(4);
  EXPECT_EQ(gScaleDenominator, 150);
  EXPECT_EQ(gPixelsPerMetre, 26);
  EXPECT_EQ(f.Sheet.Width(), 4708);  // 181.09 m × 26
  EXPECT_EQ(gSheetScrollX,
            static_cast<int>(int64_t{4708 - f.Gamen.Width()} * oldX / (9597 - f.Gamen.Width())));
  EXPECT_EQ(gClickCount, 0);
  EXPECT_TRUE(f.Sheet.Invalidated());
}

TEST_F(MainWindowTest, AScaleOutside30To200IsRefused) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  f.SCALE.Choose(4);
  struct Case {
    std::u16string typed;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"1", u"1"},      // may still become 100..199
      {u"", u""},        // cleared to type anew
      {u"300", u"150"},  // can become nothing
      {u"0", u"150"},   {u"7x", u"150"}, {u"-50", u"150"},
  };
  for (const Case& c : cases) {
    f.SCALE.SetText(c.typed);
    EXPECT_EQ(gScaleDenominator, 150) << testsupport::ToUtf8(c.typed);
    EXPECT_EQ(gPixelsPerMetre, 26);
    EXPECT_EQ(f.Sheet.Width(), 4708);
    EXPECT_EQ(f.SCALE.Text(), c.shown) << testsupport::ToUtf8(c.typed);
  }
  f.SCALE.SetText(u"1");
  f.SCALE.SetText(u"12");
  f.SCALE.SetText(u"120");
  EXPECT_EQ(gScaleDenominator, 120) << "typed digit by digit";
  EXPECT_EQ(gPixelsPerMetre, 33);

  f.SCALE.SetText(u"1");
  FitSheetToScale();
  EXPECT_EQ(f.SCALE.Text(), u"120") << "the scale fit shows the scale in force";
  EXPECT_EQ(gScaleDenominator, 120);
}

TEST(SortColumnOrder, AscendingXThenDescendingY) {
  gCurrentPlan = 1;
  gTopFloor[1] = 1;
  gColumnCount[1][0] = 4;
  gColumns[1][0][0].x = 5, gColumns[1][0][0].y = 10;
  gColumns[1][0][1].x = 2, gColumns[1][0][1].y = 3;
  gColumns[1][0][2].x = 5, gColumns[1][0][2].y = 12;
  gColumns[1][0][3].x = 1, gColumns[1][0][3].y = 9;
  gColumnCount[1][1] = 0;
  gColumnOrder[1][1][0] = 77;
  SortColumnOrder();
  EXPECT_EQ(std::vector<int>(gColumnOrder[1][0], gColumnOrder[1][0] + 4),
            (std::vector<int>{3, 1, 2, 0}));
  EXPECT_EQ(gColumnOrder[1][1][0], 77) << "a storey without columns keeps its entries";
  gColumnCount[1][0] = 0;
  gCurrentPlan = 0;
}

}  // namespace
