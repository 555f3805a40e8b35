// The retrofit cost estimate: the changed walls of the current plan counted, priced and summed.
#include "settings/Dshuukei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/strength/outline.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "form_texts.h"
#include "support/scripted_dialogs.h"

namespace {

class CostEstimate : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearElementCounts();
    std::memset(gWallResults, 0, sizeof gWallResults);
    gCurrentPlan = 1, gTopFloor[1] = 1;
  }
  void TearDown() override {
    ClearElementCounts();
    gCurrentPlan = 0;
  }

  // A wall of the current plan with its change code and length.
  static void ChangedWall(int storey, int code, double length) {
    const int i = gWallCount[gCurrentPlan][storey];
    AppendRecord(gWalls[gCurrentPlan][storey], gWallCount[gCurrentPlan][storey], WallRecord{});
    gWallResults[gCurrentPlan][storey][i].RetrofitChangeFlags = code;
    gWallResults[gCurrentPlan][storey][i].wallLength = length;
  }
  std::u16string Shown(const char* name) { return settingstest::Shown(dialog, name); }
  void Type(const char* name, std::u16string_view text) { settingstest::Type(dialog, name, text); }

  TShuukeiDlg dialog;
};

TEST_F(CostEstimate, ChangedWallsAreCountedByStoreyKindAndLength) {
  ChangedWall(0, 0xFF, 1.82);  // a new wall: core, both boards of the long class, foundation
  ChangedWall(0, 0x08, 0.91);  // the right board alone, of exactly 3 尺
  ChangedWall(0, 0x01, 1.0);   // the joint alone: brace hardware twice
  ChangedWall(0, 0x03, 1.2);   // joint and brace: the core instead
  ChangedWall(0, 0x04, 1.5);   // a middle-length left board
  ChangedWall(1, 0x7C, 2.73);  // upstairs: both boards, never any foundation
  ChangedWall(1, 0x00, 3.0);
  dialog.FormPaint();
  const struct {
    const char* name;
    const char16_t* shown;
  } cases[] = {{"Lshinzai11", u"     2"}, {"Lshinzai12", u"     2"}, {"LmenzaiS11", u"     1"},
               {"LmenzaiS12", u"     1"}, {"LmenzaiS13", u"     0"}, {"LmenzaiW13", u"     1"},
               {"LmenzaiW23", u"     1"}, {"Lshinzai21", u"     0"}, {"Lhashira", u"     0"},
               {"Lhashira2", u"     0"},  {"Lkiso", u"   1.82"}};
  for (const auto& c : cases) EXPECT_EQ(Shown(c.name), c.shown) << c.name;
  EXPECT_EQ(dialog.Caption(), u"概算集計（改修案１）");
  // 2 × 50000 + 2 × 17000 + 100000 + 150000 + 318000 + 353000 + 1.82 × 30000
  EXPECT_EQ(Shown("Lgshinzai11"), u"    100000");
  EXPECT_EQ(Shown("Lgkiso"), u"     54600");
  EXPECT_EQ(Shown("Lgkei"), u"   1109600");
}

TEST_F(CostEstimate, AWallOfTwoModulesIsLongWhereverItStandsOnTheGrid) {
  // Walls of one and of two modules at several start lines along X and along Y, measured as the
  // calculation measures them from the grid positions: differences of positions are not exact.
  ResetGrid();
  const int starts[] = {0, 1, 3, 7, 11, 29, 64, 101, 150, 197};
  for (const int modules : {1, 2}) {
    ClearElementCounts();
    for (const int s : starts) {
      for (const bool alongX : {true, false}) {
        WallRecord w{};
        w.x1 = alongX ? s : 5, w.y1 = alongX ? 5 : s;
        w.x2 = w.x1 + (alongX ? modules : 0), w.y2 = w.y1 + (alongX ? 0 : modules);
        const int i = gWallCount[1][0];
        AppendRecord(gWalls[1][0], gWallCount[1][0], w);
        gWallResults[1][0][i].RetrofitChangeFlags = 0x0C;  // both boards
      }
    }
    PrepareWallLines();
    for (int i = 0; i < gWallCount[1][0]; ++i)
      gWallResults[1][0][i].wallLength = WallLineOf(0, i).length;
    dialog.FormPaint();
    const std::u16string all = u"    20", none = u"     0";
    EXPECT_EQ(Shown("LmenzaiW11"), modules == 1 ? all : none) << modules << " modules";
    EXPECT_EQ(Shown("LmenzaiW12"), none) << modules << " modules";
    EXPECT_EQ(Shown("LmenzaiW13"), modules == 2 ? all : none) << modules << " modules";
  }
}

TEST_F(CostEstimate, AThirdStoreyCountsWithTheSecond) {
  gTopFloor[1] = 2;
  ChangedWall(2, 0x02, 0.5);
  ChangedWall(1, 0x02, 0.5);
  dialog.FormPaint();
  EXPECT_EQ(Shown("Lshinzai21"), u"     2");
}

TEST_F(CostEstimate, WithoutChangesOnlyTypedCostsCount) {
  gCurrentPlan = 0;
  dialog.FormPaint();
  EXPECT_EQ(dialog.Caption(), u"概算集計（現況）－－改修案を選択して下さい。");
  for (const char* total : {"Lgkei", "Lgzei", "Lggoukei"}) EXPECT_EQ(Shown(total), u"         0");

  Type("Eyanes", u"10.5㎡");
  Type("Esonota1", u"1234567円");
  Type("Esonota2", u"");  // empty: 0
  Type("Eyane", u"");
  dialog.FormPaint();
  EXPECT_EQ(Shown("Lgyane"), u"         0");
  // 1,234,567 gives a tax of 123,456.7 and an estimate of 1,358,023.7.
  EXPECT_EQ(Shown("Lgkei"), u"   1234567");
  EXPECT_EQ(Shown("Lgzei"), u"    123457");
  EXPECT_EQ(Shown("Lggoukei"), u"   1358024");

  Type("Eyane", u"2000");
  dialog.Button1Click();
  EXPECT_EQ(Shown("Lgyane"), u"     21000") << "再計算 takes the prices as they now stand";

  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(plat::kIdOk, u"「設計費等」の「x」は読み取れません。");
  Type("Esonota2", u"x");
  Type("Eyane", u"3000");
  dialog.Button1Click();
  EXPECT_EQ(Shown("Lgyane"), u"     21000") << "a refused number leaves the estimate as shown";
}

}  // namespace
