// A file that holds sizes, loads, weights, strengths or stiffnesses below zero, which no form
// takes. Opened, it
// tells the user once which elements hold them (element, field, value), and shows, draws and
// prints what the same document with 0 in their place does: no such figure, nor one computed from
// it, on the main window, the plan view, the hover texts or any report page. 壁の変更 shows the
// value and keeps it when left alone, a typed one mends it; the document keeps what the file held
// until the user saves; and the wall tool window that 要素の取得 gave such a value makes no wall.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "model/catalogue_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "projectfile/project_file_builder.h"
#include "shown_document.h"

namespace {

using namespace shown;

constexpr House kHouse = {"precise1_2_snow_law", 2, MethodPrecise1, ReqBuildingLaw, true};
constexpr int kUserBoard = 34;  // その他1
constexpr int kUserFloorSpec = 17;

// The fields a file holds below zero, each with a value of its own, or with 0 in their place.
// Every wall with a height of its own is braced, so that the height cuts its strength.
void BuildHouse(bool belowZero) {
  testhouse::HouseBuilder house = testhouse::BuildVariedHouse(kHouse, 6);
  const double v = belowZero ? -1 : 0;
  WallRecord* walls = gWalls[0][0];
  for (int i = 0; i < 7; ++i)
    walls[i].brace = 6, walls[i].braceEnd = BraceEndStandard, walls[i].braceDirection = BraceCross;
  walls[0].braceHeight = 1.25 * v;
  walls[1].wallHeight = 1.5 * v;
  walls[2].clayWall = 3, walls[2].clayHeight = 0.75 * v;
  walls[3].boardLeftHeight = 0.625 * v;
  walls[4].boardRight = 3, walls[4].boardRightHeight = 2.125 * v;
  walls[5].opening = WallWindow, walls[5].wingStart = 0.375 * v, walls[5].wingEnd = 0.25 * v;
  walls[6].boardRight = kUserBoard;
  walls[0].weightClass = WallIndividual, walls[0].unitWeight = 450 * v;
  house.Gable(1, 0, 2, 2, 2, GableHeavy, GableMonopitch, 0.4, 0.45 * v);
  house.Gable(1, 2, 2, 4, 2, GableIndividual, GableMonopitch, 0.4, 1.25, 550.25 * v);
  house.Rect(1, 0, 2, 2, 4, 9, 1300 * v, 2100 * v).Tri(1, 2, 2, 4, 2, 4, 4, 0, 800 * v, 350 * v);
  gRoofFloorRects[0][1][0].unitWeight = 700.5 * v;
  gUnitLoads[4][2] = 600 * v;  // 0 is its start value, which a 0 read from a file gives
  gStoreyHeights[0][1] = 2.875 * v;
  gLawAreas[0][0] = 80.5 * v;
  gManualRegionAreas[1][0][0] = 3.25 * v;
  WallElementRecord& board = gBoardElements[kUserBoard];
  board.baseStrength = 2.5 * v, board.stiffness = 300 * v, board.wallMultiplier = 1.5 * v;
  gFloorSpecMultipliers[kUserFloorSpec] = 0.5 * v;
  AppendRecord(gFloorSpecRects[0][0], gFloorSpecRectCount[0][0],
               FloorSpecRectRecord{.x1 = 0, .y1 = 2, .x2 = 2, .y2 = 4, .code = kUserFloorSpec});
}

// Every line of the notice, in the order the document holds them; the house's first storey lies
// on Y line 2, labelled Y 8 from the top.
const std::u16string kListed[] = {
    u"現況 １階 壁 (X 0,Y 8)-(X 1,Y 8)　筋かい高さ：-1.250",
    u"現況 １階 壁 (X 1,Y 8)-(X 2,Y 8)　壁の高さ：-1.500",
    u"現況 １階 壁 (X 2,Y 8)-(X 3,Y 8)　土壁の塗られている高さ：-0.750",
    u"現況 １階 壁 (X 3,Y 8)-(X 4,Y 8)　左上面材の面材高さ：-0.625",
    u"現況 １階 壁 (X 4,Y 8)-(X 5,Y 8)　右下面材の面材高さ：-2.125",
    u"現況 １階 壁 (X 5,Y 8)-(X 6,Y 8)　袖壁 始点側：-0.375",
    u"現況 １階 壁 (X 5,Y 8)-(X 6,Y 8)　袖壁 終点側：-0.250",
    u"現況 １階 壁 (X 0,Y 8)-(X 1,Y 8)　壁の重さ：-450.000",
    u"現況 ２階 矢切壁 (X 0,Y 8)-(X 2,Y 8)　高さ：-0.45",
    u"現況 ２階 矢切壁 (X 2,Y 8)-(X 4,Y 8)　重さ：-550.25",
    u"現況 ２階 屋根床等 (X 0,Y 8)-(X 2,Y 6)　積載荷重：-1300.000",
    u"現況 ２階 屋根床等 (X 0,Y 8)-(X 2,Y 6)　追加荷重：-2100.000",
    u"現況 ２階 屋根床等 (X 0,Y 8)-(X 2,Y 6)　重さ（固定荷重）：-700.500",
    u"現況 ２階 屋根床等 (X 2,Y 8)-(X 4,Y 8)-(X 4,Y 6)　積載荷重：-800.000",
    u"現況 ２階 屋根床等 (X 2,Y 8)-(X 4,Y 8)-(X 4,Y 6)　追加荷重：-350.000",
    u"概要　各部位の荷重：外周壁 非重：-600",
    u"概要（現況）　２階階高：-2.875",
    u"概要（現況）　基準法上の建築面積：-80.500",
    u"必要耐力算出用床面積（現況）　１階 領域ｂ：-3.250",
    u"耐力要素 面材 No.35 その他1　耐力：-2.500",
    u"耐力要素 面材 No.35 その他1　剛性：-300.000",
    u"耐力要素 面材 No.35 その他1　壁倍率：-1.5",
    u"耐力要素 床仕様 No.17 その他１　床倍率：-0.500",
};

// A report or window figure that is a minus sign after an equals sign: "耐力計＝ -69.953".
std::string FiguresBelowZero(const Shown& shown) {
  const std::regex belowZero("(＝|=) *-[0-9]");
  std::string found;
  for (std::size_t section = 0; section < shown.sections.size(); ++section)
    for (const Page& page : shown.sections[section])
      for (const std::u16string& line : page) {
        const std::string text = plat::Utf16ToUtf8(line);
        if (std::regex_search(text, belowZero))
          found += "\nsection " + std::to_string(section) + ": " + text;
      }
  return found;
}

class BelowZeroFromAFile : public ShownDocumentTest {
 protected:
  // The house built by the test's own builder into a file, started on the command line; the
  // notice, when one is due, is answered and kept. The file's bytes.
  std::string Start(bool belowZero, std::u16string* notice = nullptr) {
    BuildHouse(belowZero);
    const std::string bytes = testfile::Document();
    WriteFile(Path(), bytes);
    if (belowZero) dialogs.Message(plat::kIdOk, u"0 より小さく");
    StartWith(Path());
    if (notice && !dialogs.Messages().empty()) *notice = dialogs.Messages().front().text;
    return bytes;
  }
  std::string Path() { return Folder() + "house.tyc"; }

  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }

  // 壁の変更 of the wall that holds a height below zero, with `script` run in it.
  void ChangeWall(std::function<void(TDkabeChangeDlg&)> script) {
    dialogs.Modal("DkabeChangeDlg",
                  [script](plat::Form& f) { script(static_cast<TDkabeChangeDlg&>(f)); });
    Click(1, 2);
    Click(2, 2);
    Paint();
  }
};

TEST_F(BelowZeroFromAFile, OpeningTellsEachValueOnceAndShowsWhatZeroInItsPlaceShows) {
  std::u16string notice;
  Start(true, &notice);
  ASSERT_EQ(dialogs.Messages().size(), 2u);  // the notice, then the offer to centre the house
  EXPECT_EQ(dialogs.Messages().front().caption, u"読み込んだ値の確認");
  // The notice lists the first values, each one of those the file holds, and counts the rest.
  const int listed = static_cast<int>(std::count_if(
      std::begin(kListed), std::end(kListed),
      [&notice](const std::u16string& line) { return notice.find(line) != std::u16string::npos; }));
  EXPECT_EQ(listed, kListedValuesBelowZero);
  EXPECT_TRUE(notice.ends_with(plat::FormatW(
      u"ほかに %d 件あります。", static_cast<int>(std::size(kListed)) - kListedValuesBelowZero)));
  // The document keeps what the file holds.
  EXPECT_EQ(gWalls[0][0][1].wallHeight, -1.5);
  EXPECT_EQ(gBoardElements[kUserBoard].stiffness, -300);
  const Shown below = TakeShown();
  EXPECT_EQ(FiguresBelowZero(below), "");

  Start(false);
  EXPECT_EQ(dialogs.Messages().size(), 3u);  // no notice
  const Shown zero = TakeShown();
  EXPECT_EQ(Differences(below, zero), "");
}

TEST_F(BelowZeroFromAFile, ANoticeListsTwentyValuesAndCountsTheRest) {
  const struct {
    int values;
    std::u16string_view rest;
  } cases[] = {{20, u""}, {21, u"ほかに 1 件あります。"}, {23, u"ほかに 3 件あります。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    BuildHouse(false);
    for (int i = 0; i < c.values; ++i) gWalls[0][1][i].wallHeight = -0.001 * (i + 1);
    WriteFile(Path(), testfile::Document());
    const std::size_t before = dialogs.Messages().size();
    dialogs.Message(plat::kIdOk, u"0 より小さく");
    StartWith(Path());
    ASSERT_GT(dialogs.Messages().size(), before);
    const std::u16string& notice = dialogs.Messages()[before].text;
    EXPECT_NE(notice.find(u"壁の高さ：-0.020"), std::u16string::npos);
    EXPECT_EQ(notice.find(u"壁の高さ：-0.021"), std::u16string::npos);
    EXPECT_EQ(notice.find(u"ほかに") == std::u16string::npos, c.rest.empty());
    if (!c.rest.empty()) {
      EXPECT_TRUE(notice.ends_with(c.rest));
    }
  }
}

TEST_F(BelowZeroFromAFile, TheChangeDialogShowsTheValueKeepsItLeftAloneAndTakesATypedOne) {
  const std::string file = Start(true);
  mokuzaikiForm->Rkabe.SetChecked(true);
  std::u16string shown;
  ChangeWall([&shown](TDkabeChangeDlg& d) {
    shown = d.Etakasa.Text();
    d.OKBtn.Click();
  });
  EXPECT_EQ(shown, u"-1.50");
  EXPECT_EQ(gWalls[0][0][1].wallHeight, -1.5);
  std::ifstream in(Path(), std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == file);

  ChangeWall([](TDkabeChangeDlg& d) {
    d.Etakasa.SetFocus();
    d.Etakasa.SetAllSelected(true);
    d.Etakasa.Type(u"1.5");
    d.OKBtn.Click();
  });
  EXPECT_EQ(gWalls[0][0][1].wallHeight, 1.5);
  EXPECT_TRUE(dialogs.Done());
}

TEST_F(BelowZeroFromAFile, TheToolWindowGivenSuchAValueMakesNoWall) {
  Start(true);
  mokuzaikiForm->Rkabe.SetChecked(true);
  ASSERT_TRUE(DkabeDlg->Visible());
  ChangeWall([](TDkabeChangeDlg& d) { d.Bget.Click(); });
  EXPECT_EQ(DkabeDlg->Etakasa.Text(), u"-1.50");
  const int walls = gWallCount[0][0];
  dialogs.Message(plat::kIdOk,
                  u"「壁の高さ」の「-1.50」は入力できる範囲を超えています。\n0 から 99.999 まで");
  Click(1, 10);
  Click(2, 9);
  Paint();
  EXPECT_EQ(gWallCount[0][0], walls);
  EXPECT_TRUE(dialogs.Done());

  // Typed again, the window makes walls of it.
  DkabeDlg->Etakasa.Type(u"2.25");
  Click(1, 10);
  Click(2, 9);
  Paint();
  ASSERT_EQ(gWallCount[0][0], walls + 1);
  EXPECT_EQ(gWalls[0][0][walls].wallHeight, 2.25);
}

}  // namespace
