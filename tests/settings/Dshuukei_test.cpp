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
#include "platform/core/format.h"
#include "support/scripted_dialogs.h"

namespace {

using plat::FormatW;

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

// Every member of the change code on its own, on the ground storey and upstairs: the two low
// bits count the core or the brace hardware, the side bits a board of one or of both faces, any
// higher bit (foundation class, deterioration, opening, a new wall) foundation length on the
// ground storey only.
TEST_F(CostEstimate, EachChangeBitCountsItsOwnRow) {
  struct Case {
    int storey, code;
    int core, hardware, oneSide, bothSides;
    const char16_t* foundation;
  };
  const Case cases[] = {
      {0, 0x00, 0, 0, 0, 0, u"   0.00"}, {0, 0x01, 0, 2, 0, 0, u"   0.00"},
      {0, 0x02, 1, 0, 0, 0, u"   0.00"}, {0, 0x03, 1, 0, 0, 0, u"   0.00"},
      {0, 0x04, 0, 0, 1, 0, u"   0.00"}, {0, 0x08, 0, 0, 1, 0, u"   0.00"},
      {0, 0x0C, 0, 0, 0, 1, u"   0.00"}, {0, 0x0F, 1, 0, 0, 1, u"   0.00"},
      {0, 0x10, 0, 0, 0, 0, u"   1.50"}, {0, 0x20, 0, 0, 0, 0, u"   1.50"},
      {0, 0x40, 0, 0, 0, 0, u"   1.50"}, {0, 0xFF, 1, 0, 0, 1, u"   1.50"},
      {1, 0x01, 0, 2, 0, 0, u"   0.00"}, {1, 0x02, 1, 0, 0, 0, u"   0.00"},
      {1, 0x04, 0, 0, 1, 0, u"   0.00"}, {1, 0x0C, 0, 0, 0, 1, u"   0.00"},
      {1, 0x10, 0, 0, 0, 0, u"   0.00"}, {1, 0xFF, 1, 0, 0, 1, u"   0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "storey " << c.storey << " code " << c.code);
    ClearElementCounts();
    ChangedWall(c.storey, c.code, 1.5);
    dialog.FormPaint();
    // The rows of the storey's group and those of the other group, which must stay 0.
    const char* rows[2][4] = {{"Lshinzai11", "Lshinzai12", "LmenzaiS12", "LmenzaiW12"},
                              {"Lshinzai21", "Lshinzai22", "LmenzaiS22", "LmenzaiW22"}};
    const int expected[4] = {c.core, c.hardware, c.oneSide, c.bothSides};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Shown(rows[c.storey][k]), FormatW(u"%6i", expected[k])) << rows[c.storey][k];
      EXPECT_EQ(Shown(rows[1 - c.storey][k]), u"     0") << rows[1 - c.storey][k];
    }
    EXPECT_EQ(Shown("Lkiso"), c.foundation);
  }
}

// A ground-storey wall whose only change is its foundation class is priced as foundation
// reinforcement alone: its length times the foundation price, nothing for walls or boards.
TEST_F(CostEstimate, AFoundationClassChangeAlonePricesTheFoundation) {
  ChangedWall(0, 0x10, 2.73);
  dialog.FormPaint();
  EXPECT_EQ(Shown("Lkiso"), u"   2.73");
  EXPECT_EQ(Shown("Lgkiso"), u"     81900");  // 2.73 × 30000
  EXPECT_EQ(Shown("Lgkei"), u"     81900");
  EXPECT_EQ(Shown("Lgzei"), u"      8190");
  EXPECT_EQ(Shown("Lggoukei"), u"     90090");
}

// 3 尺 (0.91 m) and 6 尺 (1.82 m): on each limit and a centimetre either side, for one board
// and for both, downstairs and up.
TEST_F(CostEstimate, BoardLengthClassesAtTheirLimits) {
  struct Case {
    double length;
    int lengthClass;
  };
  const Case cases[] = {{0.90, 0}, {0.91, 0}, {0.92, 1}, {1.81, 1}, {1.82, 2}, {1.83, 2}};
  const char* rows[2][2][3] = {
      {{"LmenzaiS11", "LmenzaiS12", "LmenzaiS13"}, {"LmenzaiW11", "LmenzaiW12", "LmenzaiW13"}},
      {{"LmenzaiS21", "LmenzaiS22", "LmenzaiS23"}, {"LmenzaiW21", "LmenzaiW22", "LmenzaiW23"}}};
  for (const Case& c : cases) {
    for (int storey = 0; storey < 2; ++storey) {
      for (int both = 0; both < 2; ++both) {
        SCOPED_TRACE(::testing::Message() << c.length << " m, storey " << storey << ", both "
                                          << both);
        ClearElementCounts();
        ChangedWall(storey, both ? 0x0C : 0x04, c.length);
        dialog.FormPaint();
        for (int k = 0; k < 3; ++k)
          EXPECT_EQ(Shown(rows[storey][both][k]), k == c.lengthClass ? u"     1" : u"     0")
              << rows[storey][both][k];
      }
    }
  }
}

// Every price of the table at its start value: each counted row with one place (the brace
// hardware with two), the roof with 2 ㎡ and the foundation with 2 m. The column rows count
// nothing, so their start prices are read from the edits.
TEST_F(CostEstimate, EveryRowIsPricedAtItsStartPrice) {
  for (int storey = 0; storey < 2; ++storey) {
    ChangedWall(storey, 0x02, 0.5);
    ChangedWall(storey, 0x01, 0.5);
    for (const double length : {0.5, 1.5, 2.5}) {
      ChangedWall(storey, 0x04, length);
      ChangedWall(storey, 0x0C, length);
    }
  }
  ChangedWall(0, 0x10, 2.0);
  Type("Eyanes", u"2");
  dialog.FormPaint();
  const struct {
    const char* price;
    const char16_t* start;
    const char* amount;
    const char16_t* shown;
  } rows[] = {
      {"Ehashira", u"100000", "Lghashira", u"         0"},
      {"Ehashira2", u"17000", "Lghashira2", u"         0"},
      {"Eshinzai11", u"50000", "Lgshinzai11", u"     50000"},
      {"Eshinzai12", u"17000", "Lgshinzai12", u"     34000"},
      {"EmenzaiS11", u"100000", "LgmenzaiS11", u"    100000"},
      {"EmenzaiS12", u"150000", "LgmenzaiS12", u"    150000"},
      {"EmenzaiS13", u"175000", "LgmenzaiS13", u"    175000"},
      {"EmenzaiW11", u"195000", "LgmenzaiW11", u"    195000"},
      {"EmenzaiW12", u"259000", "LgmenzaiW12", u"    259000"},
      {"EmenzaiW13", u"318000", "LgmenzaiW13", u"    318000"},
      {"Eshinzai21", u"70000", "Lgshinzai21", u"     70000"},
      {"Eshinzai22", u"20000", "Lgshinzai22", u"     40000"},
      {"EmenzaiS21", u"119000", "LgmenzaiS21", u"    119000"},
      {"EmenzaiS22", u"183000", "LgmenzaiS22", u"    183000"},
      {"EmenzaiS23", u"205000", "LgmenzaiS23", u"    205000"},
      {"EmenzaiW21", u"215000", "LgmenzaiW21", u"    215000"},
      {"EmenzaiW22", u"286000", "LgmenzaiW22", u"    286000"},
      {"EmenzaiW23", u"353000", "LgmenzaiW23", u"    353000"},
      {"Eyane", u"25000", "Lgyane", u"     50000"},
      {"Ekiso", u"30000", "Lgkiso", u"     60000"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Shown(r.price), r.start) << r.price;
    EXPECT_EQ(Shown(r.amount), r.shown) << r.amount;
  }
  EXPECT_EQ(Shown("Lgkei"), u"   2862000");
  EXPECT_EQ(Shown("Lgzei"), u"    286200");
  EXPECT_EQ(Shown("Lggoukei"), u"   3148200");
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
  Type("Esonota2", u"0");
  Type("Eyane", u"0");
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
  dialogs.Message(plat::kIdOk, u"「設計費等」の「x」は数値ではありません。\n"
                               u"0 から 99999999 までの整数を入力して下さい。");
  Type("Esonota2", u"x");
  Type("Eyane", u"3000");
  dialog.Button1Click();
  EXPECT_EQ(Shown("Lgyane"), u"     21000") << "a refused number leaves the estimate as shown";
}

}  // namespace
