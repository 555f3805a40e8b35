// The limits and tables of the wall strength step, case by case on each side of every limit:
// strength classes, opening codes and their factors, strength caps, the general method's
// default for unknown elements and the sense in which a one-way brace is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "house_builder.h"
#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kUserBoard;
using testhouse::UserBoard;
using testhouse::kBoardP1;

using testhouse::BoardLeft;

// One storey under a light roof (0,0)-(10,6) with a solid 2 m wall (0,0)-(2,0) on the outline.
HouseBuilder SolidWall(int boardRow) {
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 10, 6, 3).Column(0, 0, 0).Column(0, 2, 0);
  h.Wall(0, 0, 0, 2, 0, [boardRow](WallRecord& w) { w.boardLeft = boardRow; });
  return h;
}

TEST(WallStrengthLimits, StrengthClassesOnAndBesideEveryLimit) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    double v;
    int coarse, fine;
  } cases[] = {
      {1.99, 0, 0}, {2.0, 0, 1}, {2.49, 0, 1}, {2.5, 1, 1}, {2.99, 1, 1}, {3.0, 1, 2},
      {3.99, 1, 2}, {4.0, 2, 2}, {4.01, 2, 2}, {4.99, 2, 2}, {5.0, 2, 3}, {5.99, 2, 3},
      {6.0, 3, 3},  {6.99, 3, 3}, {7.0, 3, 4}, {7.01, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    HouseBuilder h = SolidWall(kUserBoard);
    UserBoard BoardLeft(c.v);
    h.Recompute();
    const WallResult& r = gWallResults[0][0][0];
    ASSERT_EQ(r.baseStrength[0], c.v);
    for (int k = 0; k < kWallCases; ++k) {
      EXPECT_EQ(r.strengthClass[k], c.coarse);
      EXPECT_EQ(r.strengthClassFine[k], c.fine);
    }
  }
}

// The three constant tables of the opening codes, by code mod 8: factor A, factor B (per metre
// of run) and the general method's opening-wall strength.
constexpr double kFactorA[8] = {1.0, 0.4, 0.3, 0.2, 0.2, 0.15, 0.1, 0.0};
constexpr double kFactorB[8] = {1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0.0};
constexpr double kOpeningStrength[8] = {0.0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0.0};

// W1, an opening wall of `run` metres (no elements), between two P1 walls of 1 m, on grid line
// y (0 the outline, 3 inside the roof). X lines 0 and 1 at 0 m and 1 m, the others shifted by
// the run.
HouseBuilder OpeningRun(int opening, double run, int y) {
  HouseBuilder h(1);
  for (int i = 2; i < 40; ++i) gGridX[i] = i - 1 + run;
  h.Rect(0, 0, 0, 10, 6, 3).ColumnsOnGrid(0, 0, y, 3, y);
  h.Wall(0, 0, y, 1, y, [](WallRecord& w) { w.boardLeft = kBoardP1; });
  h.Wall(0, 1, y, 2, y, [opening](WallRecord& w) { w.opening = opening; });
  h.Wall(0, 2, y, 3, y, [](WallRecord& w) { w.boardLeft = kBoardP1; });
  return h;
}

TEST(WallStrengthLimits, OpeningCodesByRunAndTheirFactors) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int opening;
    double run;
    int code;  // mod 8
  } cases[] = {
      {WallSolid, 1.0, 0},       {WallWindow, 0.91, 1}, {WallWindow, 1.0, 1},
      {WallWindow, 1.01, 2},     {WallWindow, 2.0, 2},  {WallWindow, 2.01, 3},
      {WallWindow, 2.5, 3},      {WallDoor, 1.0, 4},    {WallDoor, 1.01, 5},
      {WallDoor, 2.0, 5},        {WallDoor, 2.01, 6},   {WallFullOpening, 1.5, 7},
  };
  for (const Case& c : cases) {
    for (const int y : {0, 3}) {
      SCOPED_TRACE(testing::Message() << "opening " << c.opening << " run " << c.run << " y " << y);
      const int code = c.code + (y == 0 ? 0 : 8);
      const bool reduced = c.code != 0 && c.code != 7;
      HouseBuilder h = OpeningRun(c.opening, c.run, y);
      // City edition, precise method: factor A of every code.
      gOperatingMode = OperatingModeCity, gDiagnosisMethod = MethodPrecise1;
      h.Recompute();
      const WallResult& r = gWallResults[0][0][1];
      EXPECT_EQ(r.wallTypeCode, code);
      EXPECT_EQ(r.openingFactor, kFactorA[c.code]);
      if (reduced) {
        EXPECT_NEAR(r.runLength, c.run, 1e-12);
      }
      // The 2004 revision likewise.
      gOperatingMode = OperatingMode2004;
      h.Recompute();
      EXPECT_EQ(r.openingFactor, kFactorA[c.code]);
      // National, precise method: factor B per metre of run for the reduced codes.
      gOperatingMode = OperatingModeNational;
      h.Recompute();
      EXPECT_EQ(r.wallTypeCode, code);
      EXPECT_NEAR(r.openingFactor, reduced ? kFactorB[c.code] / c.run : kFactorA[c.code], 1e-12);
      // National, general method: the opening wall's own strength, counted whole.
      gDiagnosisMethod = MethodGeneral;
      h.Recompute();
      if (reduced) {
        EXPECT_EQ(r.openingFactor, 1.0);
        EXPECT_EQ(r.baseStrength[0], kOpeningStrength[c.code]);
        EXPECT_EQ(r.baseStiffness[0], kOpeningStrength[c.code]);
      } else {
        EXPECT_EQ(r.openingFactor, kFactorA[c.code]);
        EXPECT_EQ(r.baseStrength[0], 0.0);
      }
    }
  }
}

TEST(WallStrengthLimits, StrengthCapsByModeAndMethod) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int mode, method;
    double strength, cap;
  } cases[] = {
      {OperatingModeNational, MethodPrecise2, 15.0, 14.0},
      {OperatingModeNational, MethodPrecise1, 13.9, 13.9},
      {OperatingModeCity, MethodPrecise1, 15.0, 14.0},
      {OperatingModeNational, MethodGeneral, 15.0, 10.0},
      {OperatingModeNational, MethodNewVerification, 15.0, 10.0},
      {OperatingModeNational, MethodGeneral, 9.9, 9.9},
      {OperatingModeCity, MethodGeneral, 15.0, 9.8},
      {OperatingModeCity, MethodGeneral, 9.9, 9.8},
      {OperatingModeCity, MethodGeneral, 9.7, 9.7},
      {OperatingMode2004, MethodNewVerification, 9.9, 9.8},
      {OperatingMode2004, MethodPrecise2, 9.9, 9.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.method << " " << c.strength);
    HouseBuilder h = SolidWall(kUserBoard);
    UserBoard BoardLeft(c.strength);
    gOperatingMode = c.mode, gDiagnosisMethod = c.method;
    h.Recompute();
    EXPECT_EQ(gWallResults[0][0][0].baseStrength[0], c.cap);
  }
}

TEST(WallStrengthLimits, UnknownElementsOfTheGeneralMethodByLengthAndMode) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int mode, method;
    double length, strength;
  } cases[] = {
      {OperatingModeNational, MethodGeneral, 0.6, 2.0},
      {OperatingModeNational, MethodGeneral, 0.59999, 0.0},
      {OperatingModeCity, MethodGeneral, 0.6, 1.96},
      {OperatingModeCity, MethodGeneral, 0.59999, 0.0},
      {OperatingMode2004, MethodGeneral, 1.82, 1.96},
      // The verification method counts each unknown board 1.0 and has no default of its own.
      {OperatingModeCity, MethodNewVerification, 1.82, 2.0},
      {OperatingModeCity, MethodPrecise1, 1.82, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.method << " " << c.length);
    HouseBuilder h(1);
    for (int i = 1; i < 40; ++i) gGridX[i] = i - 1 + c.length;
    gOperatingMode = c.mode, gDiagnosisMethod = c.method;
    h.Rect(0, 0, 0, 10, 6, 3).Column(0, 0, 0).Column(0, 1, 0);
    h.Wall(0, 0, 0, 1, 0, [](WallRecord& w) {
      w.brace = w.clayWall = w.boardLeft = w.boardRight = 1;
    });
    h.Recompute();
    EXPECT_EQ(gWallResults[0][0][0].baseStrength[0], c.strength);
  }
}

TEST(WallStrengthLimits, BraceSideOfEveryCaseByTheDrawingDirection) {
  testsupport::ScriptedDialogs dialogs;
  // A one-way B3 brace with 1.5 ends: 2.56 either way, 2.96 compressed, 2.08 in tension.
  constexpr double kEither = 2.56, kC = 2.96, kT = 2.08;
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    double byCase[kWallCases];
  } cases[] = {
      {"drawn to the right", 0, 0, 2, 0, {kEither, kC, kT, kC, kT}},
      {"drawn to the left", 2, 0, 0, 0, {kEither, kT, kC, kC, kT}},
      {"vertical, drawn down the grid", 0, 0, 0, 2, {kEither, kC, kT, kC, kT}},
      {"vertical, drawn up the grid", 0, 2, 0, 0, {kEither, kC, kT, kT, kC}},
      {"slanted to the upper left", 2, 2, 0, 0, {kEither, kT, kC, kT, kC}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 10, 6, 3).Column(0, c.x1, c.y1).Column(0, c.x2, c.y2);
    h.Wall(0, c.x1, c.y1, c.x2, c.y2, [](WallRecord& w) {
      w.brace = 5, w.braceEnd = BraceEnd15, w.braceDirection = BraceOneWay;
    });
    h.Recompute();
    for (int k = 0; k < kWallCases; ++k)
      EXPECT_NEAR(gWallResults[0][0][0].baseStrength[k], c.byCase[k], 1e-12) << "case " << k;
  }
}

TEST(WallStrengthLimits, StrengthElementOfEachRowOfPlanZero) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    const char* what;
    void (*set)(WallRecord&);
    int has;
  } cases[] = {
      {"nothing", [](WallRecord&) {}, 0},
      {"unknown brace", [](WallRecord& w) { w.brace = 1; }, 1},
      {"unknown clay", [](WallRecord& w) { w.clayWall = 1; }, 1},
      {"unknown left board", [](WallRecord& w) { w.boardLeft = 1; }, 1},
      {"unknown right board", [](WallRecord& w) { w.boardRight = 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 10, 6, 3).Column(0, 0, 0).Column(0, 2, 0);
    h.Wall(0, 0, 0, 2, 0, c.set);
    h.Recompute();
    EXPECT_EQ(gWallResults[0][0][0].hasStrengthElement, c.has);
  }
}

// A light roof (0,0)-(8,6), centre of gravity (4, 7); P1 X walls along both long sides, a P1
// Y wall at x 0 and a G1 (2.6 kN/m) Y wall at x 8, on through columns at the corners (joint Ⅰ).
// ΣKy = 31.2 + 15.6, rigidity x = 15.6 × 8 / 46.8 = 8 / 3, ex = 4 / 3; ey = 0.
TEST(StoreyTotalLimits, EccentricityFactorWhereItIsNotCut) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{0, 6}, std::pair{8, 6}})
    h.Column(0, x, y, ColumnThrough12);
  h.Wall(0, 0, 0, 8, 0, BoardLeft(kBoardP1)).Wall(0, 0, 6, 8, 6, BoardLeft(kBoardP1));
  h.Wall(0, 0, 0, 0, 6, BoardLeft(kBoardP1)).Wall(0, 8, 0, 8, 6, BoardLeft(21));
  h.Recompute();
  for (int i = 0; i < 4; ++i) ASSERT_EQ(gWallResults[0][0][i].jointFactor[0], 1.0) << i;
  // KR = 31.2 (8/3)² + 15.6 (16/3)² + 2 × 41.6 × 3² = 1414.4; rey = √(KR / 46.8).
  const double rey = std::sqrt(1414.4 / 46.8), re = (4.0 / 3) / rey;
  EXPECT_NEAR(gWallTotals22[0][0][0], re, 1e-12);  // about 0.2425
  EXPECT_NEAR(gWallTotals34[0][0][0], 1 / (re * 3.33 + 0.5), 1e-12);  // about 0.765
  EXPECT_NEAR(gWallTotals21[0][0][0], 0.0, 1e-12);
  EXPECT_EQ(gWallTotals33[0][0][0], 1.0);
}

TEST(StoreyTotalLimits, NoRadiusGivesZeroOrTheLargeRatio) {
  testsupport::ScriptedDialogs dialogs;
  for (const int options : {0, 1}) {
    SCOPED_TRACE(options);
    // A wall without end columns: no stiffness, no radius.
    HouseBuilder h(1);
    gEccentricityOptions = options;
    h.Rect(0, 0, 0, 8, 6, 3).Wall(0, 0, 0, 2, 0, BoardLeft(kBoardP1));
    h.Recompute();
    const double re = options ? 99.99 : 0.0, fe = options ? 0.5 : 1.0;
    for (int t = 0; t < kLoadingStates; ++t) {
      EXPECT_EQ(gWallTotals21[0][0][t], re);
      EXPECT_EQ(gWallTotals22[0][0][t], re);
      EXPECT_EQ(gWallTotals33[0][0][t], fe);
      EXPECT_EQ(gWallTotals34[0][0][t], fe);
    }
  }
}

// A light roof (0,0)-(8,8): quarter lines at 2 and 6 m both ways. Four solid P1 walls of 2 m on
// the grid lines 2 and 6 of each direction, those lines moved outwards of the quarter lines by
// `off`: within 1e-5 m a wall still counts in its end region.
TEST(StoreyTotalLimits, FourDivisionRegionsByTheirTolerance) {
  testsupport::ScriptedDialogs dialogs;
  for (const double off : {0.0, 0.5e-5, 2e-5}) {
    SCOPED_TRACE(off);
    HouseBuilder h(1);
    gGridY[2] = 2 + off, gGridY[6] = 6 - off, gGridX[2] = 2 + off, gGridX[6] = 6 - off;
    h.Rect(0, 0, 0, 8, 8, 3).ColumnsOnGrid(0, 2, 2, 6, 6);
    h.Wall(0, 3, 2, 5, 2, BoardLeft(kBoardP1)).Wall(0, 3, 6, 5, 6, BoardLeft(kBoardP1));
    h.Wall(0, 2, 3, 2, 5, BoardLeft(kBoardP1)).Wall(0, 6, 3, 6, 5, BoardLeft(kBoardP1));
    h.Recompute();
    const WallResult* r = gWallResults[0][0];
    const bool counts = off < 1e-5;
    ASSERT_GT(r[0].strengthX[0], 0.0);
    EXPECT_EQ(gWallTotals45[0][0], counts ? r[0].strengthX[0] : 0.0);
    EXPECT_EQ(gWallTotals46[0][0], counts ? r[1].strengthX[0] : 0.0);
    EXPECT_EQ(gWallTotals47[0][0], counts ? r[2].strengthY[0] : 0.0);
    EXPECT_EQ(gWallTotals48[0][0], counts ? r[3].strengthY[0] : 0.0);
    EXPECT_EQ(gWallTotals53[0][0], counts ? r[0].multiplierLengthX[0] : 0.0);
  }
}

// A boarded window beside a boarded solid wall on the low-Y side of a light roof (0,0)-(8,8),
// precise method 1: the national mode counts only the solid wall in its end region, the city
// edition and the 2004 revision count the window too.
TEST(StoreyTotalLimits, FourDivisionRegionsCountOpeningWallsInTheOlderModes) {
  testsupport::ScriptedDialogs dialogs;
  for (const OperatingMode mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
    SCOPED_TRACE(mode);
    HouseBuilder h(1);
    gDiagnosisMethod = MethodPrecise1, gOperatingMode = mode;
    h.Rect(0, 0, 0, 8, 8, 3).ColumnsOnGrid(0, 0, 0, 3, 0);
    h.Wall(0, 0, 0, 2, 0, BoardLeft(kBoardP1)).Wall(0, 2, 0, 3, 0, [](WallRecord& w) {
      w.opening = WallWindow, w.boardLeft = kBoardP1;
    });
    h.Recompute();
    const WallResult* r = gWallResults[0][0];
    ASSERT_GT(r[1].strengthX[0], 0.0);
    const double window = mode == OperatingModeNational ? 0.0 : r[1].strengthX[0];
    EXPECT_NEAR(gWallTotals45[0][0], r[0].strengthX[0] + window, 1e-12);
  }
}

// The top-storey wall of the two-storey precise house (joint Ⅳ, foundation Ⅰ, T2 and T14 not
// under a floor) with a board of v kN/m and deteriorated elements: below 1 kN/m nothing is
// reduced; from 1 kN/m on, row 0 of the tables (0.7 each) applies, or the weak-wall rule, which
// the city edition and the 2004 revision do not have (T0 row 0 there, by rule or by method); the
// general and verification methods leave deterioration out in every mode.
TEST(JointFactorLimits, OneKilonewtonPerMetre) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int mode, weakRule;
    double v, joint, deterioration;
    int method = MethodPrecise1;
  } cases[] = {
      {OperatingModeNational, 0, 0.99, 1.0, 1.0},
      {OperatingModeNational, 0, 1.0, 0.7, 0.7},
      {OperatingModeNational, 1, 1.0, 1.0, 0.7},
      {OperatingModeNational, 1, 1.5, (2.0 - 1.5) * (1 - 0.7) + 0.7, 0.7},
      {OperatingModeNational, 1, 0.99, 1.0, 1.0},
      {OperatingModeCity, 0, 0.99, 1.0, 1.0},
      {OperatingModeCity, 0, 1.0, 0.7, 0.7},  // T0, strength class 0
      {OperatingModeCity, 1, 1.5, 0.7, 0.7},
      {OperatingMode2004, 1, 1.5, 0.7, 0.7},
      {OperatingMode2004, 0, 1.5, 0.7, 1.0, MethodNewVerification},
      {OperatingModeCity, 0, 1.5, 0.7, 1.0, MethodGeneral},
      {OperatingModeNational, 0, 1.5, (2.0 - 1.5) * (1 - 0.7) + 0.7, 1.0, MethodNewVerification},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " rule " << c.weakRule << " v " << c.v << " method "
                                    << c.method);
    HouseBuilder h = testhouse::TwoStoreyPrecise();
    gWalls[0][1][0].boardLeft = kUserBoard;
    gWalls[0][1][0].deterioration = DeteriorationFull;
    gOperatingMode = c.mode, gWeakWallReductionRule = c.weakRule, gDiagnosisMethod = c.method;
    UserBoard BoardLeft(c.v);
    h.Recompute();
    const WallResult& r = gWallResults[0][1][0];
    ASSERT_EQ(r.jointClass, 3);
    EXPECT_NEAR(r.jointFactor[0], c.joint, 1e-12);
    EXPECT_EQ(r.deteriorationFactor[0], c.deterioration);
    EXPECT_NEAR(r.minReduction[0], std::min(c.joint, c.deterioration), 1e-12);
  }
}

// The same wall with P1 (5.2 kN/m): 0.59 from the 1 m table, 0.745 from the 2 m one, 0.795 from
// the 2.5 m one. Depths outside 1..2 m go on along the line through the first two; beyond
// 2.5 m the 2.5 m value holds.
TEST(JointFactorLimits, SnowDepthsOutsideTheTables) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    double snowFactor, factor;
  } cases[] = {
      {0.13, 0.59 - 0.5 * (0.745 - 0.59)},  // 0.5 m
      {0.39, 0.59 + 0.5 * (0.745 - 0.59)},  // 1.5 m
      {0.52, 0.745},                        // 2 m
      {0.65, 0.795},                        // 2.5 m
      {0.78, 0.795},                        // 3 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.snowFactor);
    HouseBuilder h = testhouse::TwoStoreyPrecise();
    gSnowFactor = c.snowFactor;
    h.Recompute();
    EXPECT_NEAR(gWallResultsExtra[0][1][0].snowJointFactor[0], c.factor, 1e-12);
  }
}

}  // namespace
