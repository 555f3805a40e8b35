// Joint classes, foundation classes, brace joint demand and the joint factor's special rules.
#include <gtest/gtest.h>

#include <functional>

#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kBoardP1;
constexpr int kGa = 22;

using testhouse::BoardLeft;

TEST(JointClass, ThroughColumnsBeyondTheEndsUnderBothRules) {
  testsupport::ScriptedDialogs dialogs;
  // A wall between ＜3kN posts at (3,0) and (5,0); through columns at the ends of its line.
  const auto build = [](bool postBeyond) {
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 8, 6, 3).Column(0, 0, 0, ColumnThrough12).Column(0, 8, 0, ColumnThrough12);
    h.Column(0, 3, 0, ColumnPost, HardwareUnder3kN).Column(0, 5, 0, ColumnPost, HardwareUnder3kN);
    h.Wall(0, 3, 0, 5, 0, BoardLeft(kBoardP1));
    if (postBeyond) h.Column(0, 9, 0);  // the outermost node of the line: a post
    return h;
  };
  struct Case {
    int rule;
    bool postBeyond;
    int jointClass;
  } cases[] = {{0, false, 2}, {1, false, 2}, {0, true, 2}, {1, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " post beyond " << c.postBeyond);
    HouseBuilder h = build(c.postBeyond);
    gJointClassRule = c.rule;
    h.Recompute();
    EXPECT_EQ(gWallResults[0][0][0].jointClass, c.jointClass);
  }
}

TEST(JointClass, BraceJointDemandAtBothEnds) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  // B2 (demand row 2) one-way, drawn from right to left: b = 2, first end 2b + 1 = 5 towards
  // smaller X, second end 2 × (b / 2 + 1) + b = 6 towards larger X. Cross: b = 3, 7 and 7.
  h.Wall(0, 5, 2, 3, 2, [](WallRecord& w) { w.brace = 4; });
  h.Wall(0, 3, 4, 3, 6, [](WallRecord& w) { w.brace = 4, w.braceDirection = BraceCross; });
  h.Recompute();
  EXPECT_EQ(gNodeJointDemand[0][0][5][2].demand[0], 5);
  EXPECT_EQ(gNodeJointDemand[0][0][3][2].demand[1], 6);
  EXPECT_EQ(gNodeJointDemand[0][0][3][4].demand[3], 7);
  EXPECT_EQ(gNodeJointDemand[0][0][3][6].demand[2], 7);
  EXPECT_EQ(gNodeJointDemand[0][0][5][2].demand[1], 0);
}

TEST(JointFactor, FoundationUnderTheWall) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  gDiagnosisMethod = MethodPrecise1;
  gUniformFoundation = 0;
  h.Rect(0, 0, 0, 8, 6, 3).Column(0, 0, 0).Column(0, 4, 0).Column(0, 4, 6).Column(0, 8, 6);
  h.Wall(0, 0, 0, 4, 0, [](WallRecord& w) { w.boardLeft = w.boardRight = kBoardP1; });
  h.Wall(0, 4, 6, 8, 6, [](WallRecord& w) { w.boardLeft = w.boardRight = kBoardP1; });
  AppendRecord(gFoundations[0][0], gFoundationCount[0][0],
               FoundationRecord{.x1 = 0, .y1 = 0, .x2 = 8, .y2 = 0, .type = FoundationII});
  h.Recompute();
  // 10.4 kN/m between 告示 columns: joint Ⅰ; T4 row 3 gives 1 on 基礎Ⅰ, 0.8 on 基礎Ⅱ.
  EXPECT_EQ(gWallResults[0][0][0].foundationClass, FoundationII);
  EXPECT_NEAR(gWallResults[0][0][0].jointFactor[0], 0.8, 1e-12);
  EXPECT_EQ(gWallResults[0][0][1].foundationClass, FoundationI);
  EXPECT_NEAR(gWallResults[0][0][1].jointFactor[0], 1.0, 1e-12);
}

// Two storeys; on storey 2 one wall between ＜3kN posts without through columns (joint Ⅳ).
HouseBuilder TopStoreyWall(int boardRow) {
  HouseBuilder h(2);
  h.Rect(0, 0, 0, 4, 4, 0).Rect(1, 0, 0, 4, 4, 3);
  h.Column(1, 0, 0, ColumnPost, HardwareUnder3kN).Column(1, 4, 0, ColumnPost, HardwareUnder3kN);
  h.Wall(1, 0, 0, 4, 0, BoardLeft(boardRow));
  return h;
}

TEST(JointFactor, WeakWallsUnderTheVerificationMethodOrTheRule) {
  testsupport::ScriptedDialogs dialogs;
  // Ga: 1.6 kN/m. Top storey T2, row 0 at joint Ⅳ: 0.7; the weak-wall rule gives
  // (2.0 − 1.6) × (1 − 0.7) + 0.7 = 0.82.
  struct Case {
    int method, rule;
    double factor;
  } cases[] = {{MethodNewVerification, 0, 0.4 * 0.3 + 0.7},
               {MethodGeneral, 1, 0.4 * 0.3 + 0.7},
               {MethodGeneral, 0, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " rule " << c.rule);
    HouseBuilder h = TopStoreyWall(kGa);
    gDiagnosisMethod = c.method;
    gWeakWallReductionRule = c.rule;
    h.Recompute();
    EXPECT_EQ(gWallResults[0][1][0].jointClass, 3);
    EXPECT_NEAR(gWallResults[0][1][0].jointFactor[0], c.factor, 1e-12);
  }
}

TEST(JointFactor, SnowDepthBetweenTwoAndTwoAndAHalfMetres) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = TopStoreyWall(kBoardP1);
  gDiagnosisMethod = MethodPrecise1;
  gSnowFactor = 0.26 * 2.2;
  h.Recompute();
  // 5.2 kN/m at joint Ⅳ: 2 m (T8) 0.75 + 0.2 × (0.7 − 0.75) / 2 = 0.745; 2.5 m (T11)
  // 0.8 + 0.2 × (0.75 − 0.8) / 2 = 0.795; 2.2 m lies 40 % of the way.
  const double f2 = 0.745, f25 = 0.795;
  EXPECT_NEAR(gWallResultsExtra[0][1][0].snowJointFactor[0], f2 + 0.4 * (f25 - f2), 1e-9);
}

// A wall (0,0)-(4,0) on storey `f` of a two- or three-storey house, between posts of the given
// hardware without through columns; storey 1 is under a floor from X 0 to `floorTo`, the upper
// storeys under floors or the roof over the whole.
HouseBuilder WallBelowAFloor(int storeys, int f, int floorTo, int hardware, int faces) {
  HouseBuilder h(storeys);
  h.Rect(0, 0, 0, floorTo, 4, 0);
  for (int s = 1; s < storeys; ++s) h.Rect(s, 0, 0, 4, 4, s == storeys - 1 ? 3 : 0);
  h.Column(f, 0, 0, ColumnPost, hardware).Column(f, 4, 0, ColumnPost, hardware);
  h.Wall(f, 0, 0, 4, 0, [faces](WallRecord& w) {
    w.boardLeft = kBoardP1;
    if (faces == 2) w.boardRight = kBoardP1;
  });
  return h;
}

TEST(JointFactor, CityAnd2004TablesWithoutInterpolation) {
  testsupport::ScriptedDialogs dialogs;
  // P1 on one face, 5.2 kN/m: strength class 2; on both faces, 10.4: class 3. A lower-storey
  // wall under the upper floor at both ends takes T1, otherwise T0.
  struct Case {
    const char* what;
    int mode, f, floorTo, hardware, faces, foundation;
    double factor;
  } cases[] = {
      {"2004, lower, Ⅳ, class 2: T1", OperatingMode2004, 0, 4, HardwareUnder3kN, 1, FoundationI,
       0.7},
      {"2004, lower, Ⅳ, class 3: T1", OperatingMode2004, 0, 4, HardwareUnder3kN, 2, FoundationI,
       0.6},
      {"city, lower, Ⅱ, class 2: T1", OperatingModeCity, 0, 4, HardwareOver3kN, 1, FoundationI,
       0.9},
      {"2004, lower, Ⅰ, 基礎Ⅱ, class 2: T1", OperatingMode2004, 0, 4, HardwareNotice, 1,
       FoundationII, 0.85},
      {"2004, one end outside the floor: T0", OperatingMode2004, 0, 2, HardwareUnder3kN, 1,
       FoundationI, 0.25},
      {"2004, Ⅰ, 基礎Ⅱ, one end outside: T0", OperatingMode2004, 0, 2, HardwareNotice, 1,
       FoundationII, 0.6},
      {"2004, top storey: T0", OperatingMode2004, 1, 4, HardwareUnder3kN, 2, FoundationI, 0.2},
      {"city, one end outside the floor: T0", OperatingModeCity, 0, 2, HardwareUnder3kN, 1,
       FoundationI, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = WallBelowAFloor(2, c.f, c.floorTo, c.hardware, c.faces);
    gOperatingMode = c.mode;
    gFoundationClass = c.foundation;
    h.Recompute();
    const WallResult& r = gWallResults[0][c.f][0];
    EXPECT_NEAR(r.jointFactor[0], c.factor, 1e-12);
    // These modes have no snow tables: with snow the wall keeps the same reduced strength.
    gSnowFactor = 0.26;
    h.Recompute();
    EXPECT_NEAR(gWallResultsExtra[0][c.f][0].snowReducedStrength[0], r.reducedStrength[0], 1e-12);
  }
}

TEST(JointFactor, EavesWallsTakeTheTopStoreyTables) {
  testsupport::ScriptedDialogs dialogs;
  // National, P1 on one face (5.2 kN/m: rows 2 and 3, 20 % of the way), 接合部Ⅳ, 基礎Ⅰ.
  // Lower storeys (T3): 0.7 + 0.1 × (0.6 − 0.7) = 0.69. Eaves wall on storey 1 (T4):
  // 0.5 + 0.1 × (0.3 − 0.5) = 0.48; on storey 2 of three (T2): 0.25 + 0.1 × (0.2 − 0.25) = 0.245.
  struct Case {
    const char* what;
    int storeys, f, floorTo, rule;
    double factor;
  } cases[] = {
      {"rule 0, one end outside the floor", 2, 0, 2, 0, 0.69},
      {"rule 1, both ends under the floor", 2, 0, 4, 1, 0.69},
      {"rule 1, one end outside the floor", 2, 0, 2, 1, 0.48},
      {"rule 1, storey 2 of three, its ends outside storey 3", 3, 1, 4, 1, 0.245},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = WallBelowAFloor(c.storeys, c.f, c.floorTo, HardwareUnder3kN, 1);
    if (c.storeys == 3) {  // storey 2 under a floor reaching X 2 only
      gRoofFloorRectCount[0][1] = 0;
      h.Rect(1, 0, 0, 2, 4, 0);
    }
    gDiagnosisMethod = MethodPrecise1;
    gEavesColumnRule = c.rule;
    h.Recompute();
    EXPECT_EQ(gWallResults[0][c.f][0].jointClass, 3);
    EXPECT_NEAR(gWallResults[0][c.f][0].jointFactor[0], c.factor, 1e-12);
  }
}

// A slanted wall between ＜3kN posts at (2, 2) and (4, 4) with P1: joint class Ⅲ (2) when a through
// column stands along the run of collinear walls beyond each end, else Ⅳ (3). The side beyond
// (2, 2) has the wall (0, 0)-(2, 2); the side beyond (4, 4) the walls of each case.
TEST(JointClass, SlantedWallsLookForThroughColumnsAlongTheirRuns) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    const char* what;
    int kindAtOrigin;
    std::function<void(HouseBuilder&)> beyond;
    int jointClass;
  };
  const auto through = [](HouseBuilder& h, int x, int y) { h.Column(0, x, y, ColumnThrough12); };
  const Case cases[] = {
      {"through columns two walls beyond", ColumnThrough12,
       [&](HouseBuilder& h) {
         h.Wall(0, 4, 4, 6, 6).Wall(0, 6, 6, 8, 8).Column(0, 6, 6);
         through(h, 8, 8);
       },
       2},
      {"a post at the far end of the run", ColumnPost,
       [&](HouseBuilder& h) {
         h.Wall(0, 4, 4, 6, 6);
         through(h, 6, 6);
       },
       3},
      {"a wall of 5 % more slope does not continue the run", ColumnThrough12,
       [&](HouseBuilder& h) {
         h.Wall(0, 4, 4, 6, 6).Wall(0, 6, 6, 26, 27).Column(0, 6, 6);
         through(h, 26, 27);
       },
       3},
      {"a wall falling away does not continue the run", ColumnThrough12,
       [&](HouseBuilder& h) {
         h.Wall(0, 4, 4, 6, 6).Wall(0, 6, 6, 8, 4).Column(0, 6, 6);
         through(h, 8, 4);
       },
       3},
      {"a through column made a corner still counts", ColumnThrough12,
       [&](HouseBuilder& h) {
         h.Wall(0, 4, 4, 6, 6);
         through(h, 6, 6);
         gColumns[0][0][gColumnCount[0][0] - 1].cornerMode = CornerForced;
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 30, 30, 3);
    h.Column(0, 2, 2, ColumnPost, HardwareUnder3kN).Column(0, 4, 4, ColumnPost, HardwareUnder3kN);
    h.Column(0, 0, 0, c.kindAtOrigin);
    h.Wall(0, 2, 2, 4, 4, BoardLeft(kBoardP1)).Wall(0, 0, 0, 2, 2);
    c.beyond(h);
    h.Recompute();
    EXPECT_EQ(gWallResults[0][0][0].jointClass, c.jointClass);
  }
}

}  // namespace
