/*
 * Checks the sheet's paint: the order of its steps, what waits until the paint has finished, and
 * how scale and scroll position follow the scale combo. PaintTest fills the global step table with
 * functions that only record their names, so a paint yields a list to compare. Dialogs, notices
 * and the command-line file are tested by calling Paint and AfterPaint apart, or both through the
 * fixture. The tests on MainWindowTest, and those without a fixture, use the real functions and
 * need the table to hold them when they run.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/column_order.h"
#include "editor/grid_lines.h"
#include "app/grid_editing.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/strength/strength_steps.h"
#include "elements/corner_columns.h"
#include "elements/element_drawing.h"
#include "elements/element_edits.h"
#include "editor/notices.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/display_list.h"
#include "platform/core/number.h"
#include "platform/core/typed_number.h"
#include "settings/gaiyou.h"
#include "support/named_pipe.h"

namespace {

// Global because the step functions are free functions with no object to write to. It grows over
// several paints, so a test clears it before the paint it wants to look at.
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

// The index is a template argument, so each table entry gets a function of its own without
// captures: Calc<3> records "SortColumnOrder".
template <int I>
void Calc() {
  gTrace.push_back(kSteps[I]);
}
// The same for the steps that are handed the canvas, which stays untouched here.
template <int I>
void Draw(plat::Canvas&) {
  gTrace.push_back(kSteps[I]);
}

// The first 14 names, from CheckGridAndExtents to CollectUsedGridLines. DrawFoundations, at index
// 14, begins the part that depends on the settings. The two 14s in Drawing must change together
// with this one.
const std::vector<std::string> kGridAndCalculation(std::begin(kSteps), std::begin(kSteps) + 14);

class PaintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The entries are filled by position, so the index of each function must equal its place in
    // the table, and Calc or Draw must fit the signature there. A step added in the middle shifts
    // the indexes after it here and in kSteps.
    gSheetPaintSteps = {Calc<0>,  Draw<1>,  Draw<2>,  Calc<3>,  Calc<4>,  Calc<5>,  Calc<6>,
                        Calc<7>,  Calc<8>,  Calc<9>,  Calc<10>, Calc<11>, Calc<12>, Calc<13>,
                        Draw<14>, Draw<15>, Draw<16>, Draw<17>, Draw<18>, Draw<19>, Draw<20>,
                        Draw<21>, Draw<22>, Draw<23>, Draw<24>};
    gTrace.clear();
    // These three settings give the plain drawing list that the order test calls `normal`: no
    // foundations, and centre markers drawn.
    gUniformFoundation = 1;
    gShowOtherFloorWalls = 1;
    gBalanceMethod = BalanceEccentricity;
  }

  // The drawing steps of one paint, after the grid and the calculation.
  std::vector<std::string> Drawing() {
    gTrace.clear();
    Paint();
    // A trace shorter than 14 entries is handed back whole, since begin() + 14 would run past its
    // end. The caller's comparison then fails and prints what was recorded.
    if (gTrace.size() < kGridAndCalculation.size()) return gTrace;
    EXPECT_EQ(std::vector<std::string>(gTrace.begin(), gTrace.begin() + 14), kGridAndCalculation);
    return {gTrace.begin() + 14, gTrace.end()};
  }
};

TEST_F(PaintTest, CalculatesThenDrawsInTheFixedOrder) {
  using Steps = std::vector<std::string>;
  // DrawFoundations and DrawGables are missing from this list because the settings and the mode
  // have to call for them.
  const Steps normal = {"DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns",
                        "DrawWalls",      "DrawColumns",         "DrawCentreMarkers",
                        "DrawTexts",      "DrawFreeLines",       "DrawFloorSpecs"};
  EXPECT_EQ(Drawing(), normal);

  // `set` is a plain function pointer, so a case changes nothing but globals.
  struct Case {
    const char* what;
    void (*set)();
    Steps drawing;
  };
  // The mode cases add steps to the normal list. Roof and floor mode has DrawRoofFloors twice, in
  // its usual place and again before DrawFloorSpecs. Foundation mode appends three steps at the
  // end, even with uniform foundations, but only while gCurrentFloor is 0.
  const Case cases[] = {
      {"individual foundations instead of other storeys' walls",
       [] { gUniformFoundation = 0, gShowOtherFloorWalls = 0; },
       {"DrawFoundations", "DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns",
        "DrawWalls", "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines",
        "DrawFloorSpecs"}},
      {"uniform foundations are not drawn",
       [] { gUniformFoundation = 1, gShowOtherFloorWalls = 0; }, normal},
      {"individual foundations give way to the other storeys' walls",
       [] { gUniformFoundation = 0, gShowOtherFloorWalls = 1; }, normal},
      {"a switch a file holds as 2 is off, as its box shows it",
       [] { gUniformFoundation = 0, gShowOtherFloorWalls = 2; },
       {"DrawFoundations", "DrawRoofFloors", "DrawOtherFloorWalls", "DrawOtherFloorColumns",
        "DrawWalls", "DrawColumns", "DrawCentreMarkers", "DrawTexts", "DrawFreeLines",
        "DrawFloorSpecs"}},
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
    // Settings outlive a case, so all five are put back first. Without this the gable mode of one
    // case would still be on in a later one that does not set a mode.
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
  // The mark is set directly and nothing tells the window, so it is the next paint that brings the
  // button up to date.
  gModified = 1;
  Paint();
  EXPECT_TRUE(mokuzaikiForm->Buwagaki.Enabled());
}

TEST_F(PaintTest, TheFirstDrawingShowsAboutAndOutlineAfterThePaintOnce) {
  gFirstPaintPending = 1;
  plat::RecordingCanvas canvas;
  // The two halves of a paint are called apart so that the state between them can be checked. The
  // dialog handlers are queued only after this half, as no dialog may open in it.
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
        // The flag is 1 while the dialog is open, which marks this opening as the one at a
        // document's start.
        EXPECT_EQ(gOutlineAtDocumentStart, 1);
        static_cast<TgaiyouDlg&>(f).OKBtn.Click();
      });
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(order, (std::vector<std::string>{"AboutBox", "gaiyouDlg"}));
  EXPECT_EQ(gFirstPaintPending, 0);
  // Nothing is queued for this paint, because gFirstPaintPending was cleared by the AfterPaint
  // above.
  Paint();  // no dialog again
}

// Takes the place of a drawing step and raises the same notice in every paint, as a lasting cause
// in the plan would.
void RaiseGridNotice(plat::Canvas&) {
  RaiseNotice(u"通り芯の間隔が短すぎます。", u"注意", plat::kMbIconInformation);
}

TEST_F(PaintTest, NoticesRaisedWhilePaintingShowAfterIt) {
  gSheetPaintSteps.drawGridLines = RaiseGridNotice;
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  // The second paint raises the notice again before the first one has been shown. One answer is
  // queued below, and one message must come of the two.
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
  // The arguments have to be in place before Restart, since the flag checked next is already set
  // when it returns.
  Restart();
  ASSERT_EQ(gLoadCommandLineFile, 1);
  // Drops what was recorded so far, so that an empty trace below speaks for the load pass alone.
  gTrace.clear();
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  EXPECT_TRUE(gTrace.empty()) << "the load pass draws nothing";
  EXPECT_TRUE(dialogs.Messages().empty());

  dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  mokuzaikiForm->Sheet.AfterPaint();
  EXPECT_EQ(dialogs.Messages()[0].caption, u"読み込みエラー");
  // A refused file leaves the untitled name in place, and the load flag is cleared all the same,
  // so the file is not tried again at the next paint.
  EXPECT_STREQ(gFileName, "無題");
  EXPECT_TRUE(mokuzaikiForm->Sheet.Invalidated()) << "the drawing pass follows";
  EXPECT_EQ(gLoadCommandLineFile, 0);
  gTrace.clear();
  Paint();
  EXPECT_FALSE(gTrace.empty());
}

TEST_F(PaintTest, ACommandLineNamedPipeIsRefusedWithoutWaiting) {
  testsupport::NamedPipe pipe(Folder() + "pipe.tyc");
  // Opening a named pipe for reading can block until a writer appears, which would hang the
  // program at start-up. The name therefore has to be refused without such a wait.
  ASSERT_TRUE(pipe.Made());
  plat::App().arguments = {"mokuzaiki2012", pipe.Path()};
  Restart();
  dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  Paint();
  EXPECT_FALSE(pipe.Waited());
  EXPECT_EQ(dialogs.Messages()[0].caption, u"読み込みエラー");
  EXPECT_STREQ(gFileName, "無題");
}

// Global because the reader that sets it is a free function. It stays true until a test clears it.
bool gRevisionBRead = false;
// Reads nothing from the file. Plan 2 is set so that the caller can see the window's plan radio
// follow the plan a reader leaves behind.
bool ReadRevisionB(plat::File&) {
  gRevisionBRead = true;
  gCurrentPlan = 2;
  return true;
}

TEST_F(PaintTest, ACommandLineFileIsReadAsTheOpenCommandReadsIt) {
  gProjectFileReaders[1].read = ReadRevisionB;
  const std::string path = Folder() + "house.tyb";
  // The length is given because the mark ends in a zero byte, which streaming the literal with <<
  // would leave out.
  std::ofstream(path, std::ios::binary).write("ytb\0", 4);
  plat::App().arguments = {"mokuzaiki2012", path};
  Restart();
  Paint();
  EXPECT_TRUE(gRevisionBRead);
  EXPECT_EQ(gFileName, path);
  EXPECT_EQ(mokuzaikiForm->Caption(), u"つみき判定丸2012 [" + plat::Utf8ToUtf16(path) + u"]");
  EXPECT_TRUE(mokuzaikiForm->Rkaishu2.Checked()) << "the plan radio of the plan read";
}

// A command-line name longer than the name buffer is refused like any other: cut, it would
// name the file that its first 767 bytes name, which exists here.
TEST_F(PaintTest, ACommandLineNameTooLongForTheBufferIsRefusedNotCut) {
  gProjectFileReaders[1].read = ReadRevisionB;
  // An earlier test may have left this true, which would make the check at the end fail for the
  // wrong reason.
  gRevisionBRead = false;
  std::u16string folder = plat::Utf8ToUtf16(Folder());
  // Each name is 80 characters of three bytes, so 240 bytes, which stays below the usual limit of
  // 255 for one name. Two folders of 241 bytes with their slashes and a file name of 244 make 726,
  // so Folder() has to supply more than 41 bytes for the path to pass 767. The assertion below
  // checks that.
  for (int level = 0; level < 2; ++level) folder += std::u16string(80, u'家') + u'/';
  std::filesystem::create_directories(plat::Utf16ToUtf8(folder));
  const std::string path = plat::Utf16ToUtf8(folder + std::u16string(80, u'家') + u".tyb");
  ASSERT_GT(path.size(), 767u);
  char cut[kFileNameSize];
  // SetFileName yields the cut name, and the file made under it carries a valid mark. A loader
  // that used the cut name would find it and set gRevisionBRead.
  SetFileName(cut, path);
  std::ofstream(cut, std::ios::binary).write("ytb\0", 4);
  plat::App().arguments = {"mokuzaiki2012", path};
  Restart();
  // The length does not stop the load from being scheduled. The refusal comes with the paint, as
  // for other unreadable files.
  EXPECT_EQ(gLoadCommandLineFile, 1);
  dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  Paint();
  EXPECT_FALSE(gRevisionBRead);
  EXPECT_STREQ(gFileName, "無題");
}

TEST_F(MainWindowTest, TheSheetIsCentredAndFollowsTheScale) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  // The last grid line lies at 181.09 m and scale 1/75 gives 4000 / 75 = 53 pixels a metre: 181.09
  // × 53 = 9597.77, cut to 9597.
  EXPECT_EQ(f.Sheet.Width(), 9597);
  EXPECT_EQ(f.Sheet.Height(), 9597);
  EXPECT_EQ(gSheetScrollX, (9597 - f.Gamen.Width()) / 2);
  EXPECT_EQ(gSheetScrollY, (9597 - f.Gamen.Height()) / 2);
  EXPECT_EQ(f.Gamen.HorzPosition(), gSheetScrollX);

  // Set to a nonzero value so that the check for 0 below shows the scale change resetting it.
  gClickCount = 1;
  const int oldX = gSheetScrollX;
  f.SCALE.Choose(4);
  EXPECT_EQ(gScaleDenominator, 150);
  EXPECT_EQ(gPixelsPerMetre, 26);
  EXPECT_EQ(f.Sheet.Width(), 4708);  // 181.09 m × 26
  // The view is 823 wide: (4708 - 823) × 4387 / (9597 - 823).
  EXPECT_EQ(oldX, 4387);
  // The old position was half of its range of 8774, so the new one is half of 3885: 1942.5, cut to
  // 1942.
  EXPECT_EQ(gSheetScrollX, 1942);
  EXPECT_EQ(gClickCount, 0);
  EXPECT_TRUE(f.Sheet.Invalidated());
}

// The scale fit's ranges are the sheet less the view plus 21: from 1/75 to 1/150 the view of
// 823 × 749 moves from (4387, 4424) to (3906 × 4387 / 8795, 3980 × 4424 / 8869).
TEST_F(MainWindowTest, TheScaleFitRescalesWithTheMarginOf21) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  ASSERT_EQ(f.Gamen.Width(), 823);
  ASSERT_EQ(f.Gamen.Height(), 749);
  ASSERT_EQ(gSheetScrollY, 4424);
  // With no event from the combo, the sheet still has its old size here, and FitSheetToScale has
  // to read the new scale from the combo and do all of the rescaling.
  f.SCALE.SetItemIndex(4);  // 150, with no event
  gClickCount = 2;
  FitSheetToScale();
  EXPECT_EQ(gPixelsPerMetre, 26);
  EXPECT_EQ(f.Sheet.Width(), 4708);
  // 3906 × 4387 / 8795 = 1948.3 and 3980 × 4424 / 8869 = 1985.3, both cut. The combo's own change
  // gives 1942 for the same step, because its ranges lack the margin of 21.
  EXPECT_EQ(gSheetScrollX, 1948);
  EXPECT_EQ(gSheetScrollY, 1985);
  EXPECT_EQ(f.Gamen.HorzPosition(), 1948);
  EXPECT_EQ(gClickCount, 0);

  // A view exactly 21 higher than the sheet leaves no old range: the position stays.
  f.SetClientSize(1008, 4708 + 21 + f.StatusBar.Height());
  // The status bar's height is added above so that the view itself is 4729 high, and 4708 - 4729 +
  // 21 is 0. That range is the divisor of the rescaling, so the position has to be kept instead.
  // The value 7 is far from a centred one and would show a change.
  gSheetScrollY = 7;
  FitSheetToScale();
  EXPECT_EQ(gSheetScrollY, 7);
}

// A scale is taken as it is typed; a text that is no scale of 30..200 stays while the user types
// and is refused when he leaves the combo or presses Enter: the message names the field and its
// range, the plan keeps its scale, and the combo shows it again, selected for retyping.
TEST_F(MainWindowTest, AScaleOutside30To200IsRefusedWhenConfirmed) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  struct Case {
    std::u16string typed;
    int scale;                // in force afterwards
    std::u16string refusal;   // a part of the message; empty: none
  };
  const std::u16string range = u"30 から 200 までの整数を入力して下さい。";
  // Refused and cleared texts expect 150, the scale chosen before each case. No accepted text
  // gives 150, so that value alone tells a kept scale from a new one.
  const Case cases[] = {
      {u"29", 150, u"「表示サイズ」の「29」は入力できる範囲を超えています。\n" + range},
      {u"30", 30, u""},
      {u"31", 31, u""},
      {u"199", 199, u""},
      {u"200", 200, u""},
      {u"201", 150, u"「表示サイズ」の「201」は入力できる範囲を超えています。"},
      {u"5", 150, u"「5」は入力できる範囲を超えています。"},
      {u"-50", 150, u"「-50」は入力できる範囲を超えています。"},
      {u"x7", 150, u"「表示サイズ」の「x7」は数値ではありません。\n" + range},
      {u"120m", 120, u""},  // the leading number counts
      {u"50.5", 150, u"「表示サイズ」の「50.5」は整数ではありません。\n" + range},
      {u"50.0", 50, u""},
      {u"", 150, u""},      // cleared: the scale in force shows again
  };
  for (const bool enter : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testsupport::ToUtf8(c.typed) + (enter ? " Enter" : " left"));
      // Puts 1/150 in force again, so a case does not depend on the scale the case before it left.
      f.SCALE.Choose(4);
      f.SCALE.SetFocus();
      f.SCALE.Type(c.typed);
      EXPECT_EQ(f.SCALE.Text(), c.typed) << "kept while typing";
      // The message list grows over all cases and both rounds, so the check below compares with
      // the count before this one.
      const size_t told = dialogs.Messages().size();
      if (!c.refusal.empty()) dialogs.Message(plat::kIdOk, c.refusal);
      if (enter) {
        f.SCALE.OnEnterKey();
      } else {
        // The focus goes to another control first. Focused() below then shows that the refusal
        // brought it back to the combo.
        f.Bmodoru.SetFocus();
        f.SCALE.Leave();
      }
      ASSERT_EQ(dialogs.Messages().size(), told + (c.refusal.empty() ? 0 : 1));
      if (!c.refusal.empty()) {
        EXPECT_EQ(dialogs.Messages().back().caption, u"入力値の確認");
        EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
        EXPECT_TRUE(f.SCALE.Focused());
        EXPECT_TRUE(f.SCALE.AllSelected());
      }
      EXPECT_EQ(gScaleDenominator, c.scale);
      // Whole-number division, as in the program: scale 31 gives 129 pixels a metre, not 129.03.
      EXPECT_EQ(gPixelsPerMetre, 4000 / c.scale);
      EXPECT_EQ(f.Sheet.Width(), plat::TruncToInt(gGridX[kLastGridLine] * (4000 / c.scale)));
      // An accepted text stays as typed even where it is not the plain number: "120m" and "50.0"
      // remain in the combo while the scales are 120 and 50.
      const std::u16string shown =
          c.scale == 150 || c.typed.empty() ? u"150" : c.typed;
      EXPECT_EQ(f.SCALE.Text(), shown) << "the combo shows the scale in force";
    }
  }
  // 1 and 12 lie outside 30 to 200, so they change nothing and raise no message while the typing
  // goes on. The plan moves at the third text.
  f.SCALE.SetText(u"1");
  f.SCALE.SetText(u"12");
  f.SCALE.SetText(u"120");
  EXPECT_EQ(gScaleDenominator, 120) << "typed digit by digit";
  EXPECT_EQ(gPixelsPerMetre, 33);

  // The text is left unconfirmed, so there is no refusal to restore the combo, and the scale fit
  // has to do it.
  f.SCALE.SetText(u"1");
  FitSheetToScale();
  EXPECT_EQ(f.SCALE.Text(), u"120") << "the scale fit shows the scale in force";
  EXPECT_EQ(gScaleDenominator, 120);
}

// Typed key by key, a refused text may pass through scales that the plan takes as they are typed
// (the "100" of "1000"); the refusal takes the plan back to the scale in force before the typing:
// one chosen from the list, confirmed by Enter or by leaving the combo, or a document's.
TEST_F(MainWindowTest, ARefusedScaleTakesThePlanBackToTheScaleBeforeTheTyping) {
  TmokuzaikiForm& f = *mokuzaikiForm;
  // Each entry makes one scale the settled one, the scale a later refusal has to return to.
  const struct {
    const char* settledBy;
    void (*settle)(TmokuzaikiForm&);
    int scale;
  } settlings[] = {
      {"a choice from the list", [](TmokuzaikiForm& w) { w.SCALE.Choose(1); }, 50},
      {"Enter",
       [](TmokuzaikiForm& w) {
         w.SCALE.Type(u"120");
         w.SCALE.OnEnterKey();
       },
       120},
      {"leaving the combo",
       [](TmokuzaikiForm& w) {
         w.SCALE.Type(u"60");
         w.SCALE.Leave();
       },
       60},
      {"the scale fit of a document",
       [](TmokuzaikiForm& w) {
         // Sets the index without an event, so the scale comes into force through FitSheetToScale,
         // as when a document brings it.
         w.SCALE.SetItemIndex(5);
         FitSheetToScale();
       },
       200},
  };
  // Each with the scale the plan takes on the way.
  const struct {
    std::u16string text;
    // 0 means that no beginning of the text is a scale in range: "10" passes 1 and 10, and "x" is
    // no number.
    int onTheWay;
  } refused[] = {{u"1000", 100}, {u"2001", 200}, {u"300", 30}, {u"10", 0}, {u"x", 0}};
  for (const auto& s : settlings) {
    for (const auto& r : refused) {
      SCOPED_TRACE(std::string(s.settledBy) + " " + testsupport::ToUtf8(r.text));
      // Starts from 150, which none of the settled scales equals. A refusal that went back one
      // scale too far would show here.
      f.SCALE.Choose(4);
      s.settle(f);
      ASSERT_EQ(gScaleDenominator, s.scale);
      f.SCALE.SetFocus();
      for (std::size_t keys = 1; keys <= r.text.size(); ++keys) {
        // Type replaces the whole text, so growing beginnings imitate the keys: "1", "10", "100",
        // "1000". At "100" the plan really takes 1/100, and the last key makes the text invalid.
        f.SCALE.Type(r.text.substr(0, keys));
        if (r.onTheWay != 0 && plat::ReadTypedNumber(r.text.substr(0, keys)).value == r.onTheWay) {
          EXPECT_EQ(gScaleDenominator, r.onTheWay) << "taken as typed";
        }
      }
      dialogs.Message(plat::kIdOk, u"「表示サイズ」の「" + r.text + u"」");
      f.SCALE.Leave();
      // The scale before the typing counts, not the last one taken: after "Enter" and "1000" this
      // is 120, not 100.
      EXPECT_EQ(gScaleDenominator, s.scale);
      EXPECT_EQ(gPixelsPerMetre, 4000 / s.scale);
      EXPECT_EQ(f.Sheet.Width(), plat::TruncToInt(gGridX[kLastGridLine] * (4000 / s.scale)));
      EXPECT_EQ(f.SCALE.Text(), plat::Utf8ToUtf16(std::to_string(s.scale)));
    }
  }
  EXPECT_TRUE(dialogs.Done());
}

TEST(SortColumnOrder, AscendingXThenDescendingY) {
  gCurrentPlan = 1;
  // Storey 1 belongs to the plan this way, so its untouched entry below comes from its having no
  // columns.
  gTopFloor[1] = 1;
  gColumnCount[1][0] = 4;
  // The columns are (5, 10), (2, 3), (5, 12) and (1, 9). By ascending x come 3 and 1, then the two
  // at x = 5, where y = 12 goes before y = 10: 3, 1, 2, 0.
  gColumns[1][0][0].x = 5, gColumns[1][0][0].y = 10;
  gColumns[1][0][1].x = 2, gColumns[1][0][1].y = 3;
  gColumns[1][0][2].x = 5, gColumns[1][0][2].y = 12;
  gColumns[1][0][3].x = 1, gColumns[1][0][3].y = 9;
  gColumnCount[1][1] = 0;
  // A value the sort would not write for this storey, so an overwritten entry would be noticed.
  gColumnOrder[1][1][0] = 77;
  SortColumnOrder();
  EXPECT_EQ(std::vector<int>(gColumnOrder[1][0], gColumnOrder[1][0] + 4),
            (std::vector<int>{3, 1, 2, 0}));
  EXPECT_EQ(gColumnOrder[1][1][0], 77) << "a storey without columns keeps its entries";
  // There is no fixture here to put globals back, so the test resets the column count and the plan
  // itself.
  gColumnCount[1][0] = 0;
  gCurrentPlan = 0;
}

// The dotted grid lines of a real paint: each line across the whole sheet in the colour of its
// kind; a kind outside 0..2 keeps the colour of the line before.
TEST_F(MainWindowTest, TheGridLinesAreDottedAcrossTheSheetInTheirKindsColour) {
  const plat::PaintBox& sheet = mokuzaikiForm->Sheet;
  gGridKindX[0] = GridLineAux;
  gGridKindX[1] = GridLineAuxNoTick;
  gGridKindX[2] = 7;
  plat::RecordingCanvas canvas;
  // Calls the one step through the table, so the canvas holds its lines and nothing else.
  gSheetPaintSteps.drawDottedGridLines(canvas);
  const std::vector<plat::DisplayOp>& ops = canvas.List().ops;
  // 200 vertical lines come first, as operations 0 to 199, followed by 200 horizontal ones from
  // 200 on.
  ASSERT_EQ(ops.size(), 400u);
  const struct {
    int op;
    plat::Point from, to;
    plat::Color colour;
  } lines[] = {
      {0, {0, sheet.Top()}, {0, sheet.Height()}, 0xC0C080},
      {1, {48, sheet.Top()}, {48, sheet.Height()}, 0xE6E6E6},    // 0.910 m × 53
      {2, {96, sheet.Top()}, {96, sheet.Height()}, 0xE6E6E6},    // kind 7: the colour before
      {3, {144, sheet.Top()}, {144, sheet.Height()}, 0xC08080},  // 2.73 m × 53 = 144.69
      {199, {9597, sheet.Top()}, {9597, sheet.Height()}, 0xC08080},
      {200, {sheet.Left(), 0}, {sheet.Width(), 0}, 0xC08080},
      {201, {sheet.Left(), 48}, {sheet.Width(), 48}, 0xC08080},
  };
  for (const auto& l : lines) {
    const plat::DisplayOp& op = ops[l.op];
    EXPECT_EQ(op.kind, plat::DisplayOpKind::Line) << l.op;
    ASSERT_EQ(op.points.size(), 2u) << l.op;
    EXPECT_EQ(op.points[0].x, l.from.x) << l.op;
    EXPECT_EQ(op.points[0].y, l.from.y) << l.op;
    EXPECT_EQ(op.points[1].x, l.to.x) << l.op;
    EXPECT_EQ(op.points[1].y, l.to.y) << l.op;
    EXPECT_EQ(op.pen.color, l.colour) << l.op;
    EXPECT_EQ(op.pen.style, plat::PenStyle::Dot) << l.op;
    EXPECT_EQ(op.pen.width, 1) << l.op;
    EXPECT_EQ(op.pen.mode, plat::PenMode::Copy) << l.op;
  }
  std::fill(gGridKindX, gGridKindX + 3, GridLineMain);
}

// Each entry of the call tables is bound to the function of its name: two entries swapped among
// the same signatures would compile.
TEST(CallTables, BindTheFunctionsOfTheirNames) {
  // drawDottedGridLines has no comparison here. The test before this one calls it through the
  // table and checks the lines it draws.
  const SheetPaintSteps& s = gSheetPaintSteps;
  EXPECT_EQ(s.checkGridAndExtents, &CheckGridAndExtents);
  EXPECT_EQ(s.drawGridLines, &DrawGridLines);
  EXPECT_EQ(s.sortColumnOrder, &SortColumnOrder);
  EXPECT_EQ(s.determineCornerColumns, &DetermineCornerColumns);
  EXPECT_EQ(s.computeRequiredStrength, &ComputeRequiredStrength);
  EXPECT_EQ(s.buildWallDirectionLists, &BuildWallDirectionLists);
  EXPECT_EQ(s.computeWallStrength, &ComputeWallStrength);
  EXPECT_EQ(s.checkColumnAxialForce, &CheckColumnAxialForce);
  EXPECT_EQ(s.computeFloorRigidity, &ComputeFloorRigidity);
  EXPECT_EQ(s.computeWallWeights, &ComputeWallWeights);
  EXPECT_EQ(s.evaluateResults, &EvaluateResults);
  EXPECT_EQ(s.markRetrofitChanges, &MarkRetrofitChanges);
  EXPECT_EQ(s.collectUsedGridLines, &CollectUsedGridLines);
  EXPECT_EQ(s.drawFoundations, &DrawFoundations);
  EXPECT_EQ(s.drawRoofFloors, &DrawRoofFloors);
  EXPECT_EQ(s.drawOtherFloorWalls, &DrawOtherFloorWalls);
  EXPECT_EQ(s.drawOtherFloorColumns, &DrawOtherFloorColumns);
  EXPECT_EQ(s.drawWalls, &DrawWalls);
  EXPECT_EQ(s.drawColumns, &DrawColumns);
  EXPECT_EQ(s.drawCentreMarkers, &DrawCentreMarkers);
  EXPECT_EQ(s.drawTexts, &DrawTexts);
  EXPECT_EQ(s.drawFreeLines, &DrawFreeLines);
  EXPECT_EQ(s.drawGables, &DrawGables);
  EXPECT_EQ(s.drawFloorSpecs, &DrawFloorSpecs);

  // Nothing walks through the tables, so an entry added to either needs its own comparison in this
  // test.
  const EditFunctions& e = gEditFunctions;
  EXPECT_EQ(e.editGridLine, &EditGridLine);
  EXPECT_EQ(e.editColumnAt, &EditColumnAt);
  EXPECT_EQ(e.editWallSegment, &EditWallSegment);
  EXPECT_EQ(e.editRoofFloorRect, &EditRoofFloorRect);
  EXPECT_EQ(e.editRoofFloorTriangle, &EditRoofFloorTriangle);
  EXPECT_EQ(e.editFloorSpecRect, &EditFloorSpecRect);
  EXPECT_EQ(e.editFloorSpecTriangle, &EditFloorSpecTriangle);
  EXPECT_EQ(e.editTextAt, &EditTextAt);
  EXPECT_EQ(e.editFoundationSegment, &EditFoundationSegment);
  EXPECT_EQ(e.editFreeLine, &EditFreeLine);
  EXPECT_EQ(e.editGable, &EditGable);
}

}  // namespace
