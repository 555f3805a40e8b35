// The columns of evaluation method 2: wall ends on columns, the hanging-wall column tables, and
// the column sums in the storey totals, worked out by hand from the tables.
#include <gtest/gtest.h>

#include "calc/strength/column_tables.h"
#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kBoardP1;  // 5.2 kN/m
using testhouse::kTol;

// Two storeys under a light floor and roof of 8 m × 6 m. Storey 1: a 2 m door wall (0,0)-(2,0)
// with P1 on both faces (K = 10.4 kN/m, class 5) between ≧120mm columns. Storey 2: a 1 m window
// wall (4,0)-(5,0) with P1 on one face (K = 5.2, class 4) between ≧150mm columns, the one at
// (5,0) partly deteriorated (factor 0.5).
HouseBuilder MethodTwoHouse() {
  HouseBuilder h(2);
  gEvaluationMethod = 1;
  h.Rect(0, 0, 0, 8, 6, 0).Rect(1, 0, 0, 8, 6, 3);
  h.Wall(0, 0, 0, 2, 0, [](WallRecord& w) {
    w.opening = WallDoor, w.boardLeft = w.boardRight = kBoardP1;
  });
  h.Wall(1, 4, 0, 5, 0, [](WallRecord& w) { w.opening = WallWindow, w.boardLeft = kBoardP1; });
  for (const int x : {0, 2}) h.Column(0, x, 0);
  for (const int x : {4, 5}) h.Column(1, x, 0);
  for (int i = 0; i < 2; ++i) {
    gColumns[0][0][i].sectionX = 1;
    gColumns[0][1][i].sectionX = 3;
  }
  gColumns[0][1][1].deterioration = DeteriorationPartial;
  return h;
}

TEST(ColumnStrength, TwoStoreysUnderEvaluationMethodTwo) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = MethodTwoHouse();
  gEvaluationMethod = 0;
  h.Recompute();
  double walls[2][2];
  for (int f = 0; f < 2; ++f) walls[f][0] = gWallTotals37[0][f][0], walls[f][1] = gWallTotals03[0][f][0];
  gEvaluationMethod = 1;
  h.Recompute();
  // Storey 1: half width 1.0 m (narrow), door table 0, row ≧120mm, class 5: −0.48, a column
  // that may break, taken as 0.48 kN and 0.48 stiffness, at both ends.
  const ColumnResult& c0 = gColumnResults[0][0][0];
  EXPECT_NEAR(c0.DoorHalfWidthX, 1.0, kTol);
  EXPECT_NEAR(c0.DoorWallStrengthX, 10.4, kTol);
  EXPECT_NEAR(c0.ColumnStrengthX, 0.48, kTol);
  EXPECT_NEAR(c0.ColumnStiffnessX, 0.48, kTol);
  EXPECT_EQ(c0.BreakageRisk, 1);
  EXPECT_EQ(c0.ColumnStrengthY, 0.0);
  // Storey 2: half width 0.5 m, window table 2, row ≧150mm, class 4: 2.25; the second column
  // counts half.
  EXPECT_NEAR(gColumnResults[0][1][1].ColumnStrengthX, 2.25, kTol);
  EXPECT_EQ(gColumnResults[0][1][1].BreakageRisk, 0);
  for (int t = 0; t < kLoadingStates; ++t) {
    EXPECT_NEAR(gWallTotals37[0][0][t] - walls[0][0], 2 * 0.48, 1e-9);
    EXPECT_NEAR(gWallTotals03[0][0][t] - walls[0][1], 2 * 0.48, 1e-9);
    EXPECT_NEAR(gWallTotals37[0][1][t] - walls[1][0], 2.25 * 1.5, 1e-9);
  }
  // Both columns of storey 1 stand in the low-Y end strip.
  EXPECT_NEAR(gStoreyLoad71[0][0], 1.5, kTol);
  EXPECT_GE(gWallTotals45[0][0], 2 * 0.48);
  // Each column's stiffness on its Y line; the moment about the X origin line 10 m away.
  EXPECT_NEAR(gColumnResults[0][0][1].OriginOffsetY, 10.0, kTol);
  EXPECT_NEAR(gColumnResults[0][0][1].RigidityMomentY, 0.48 * 10.0, kTol);
}

TEST(ColumnStrength, TablesOfThePreciseMethodBySpecies) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = MethodTwoHouse();
  gDiagnosisMethod = MethodPrecise1;
  struct Case {
    int species;
    double strength, stiffness;
    int breakage;
  } cases[] = {{SpeciesSugi, 0.47, 78, 1}, {SpeciesHinoki, 0.86, 94, 0}, {SpeciesKeyaki, 0.83, 86, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    gColumns[0][0][0].species = c.species;
    h.Recompute();
    const ColumnResult& r = gColumnResults[0][0][0];
    EXPECT_NEAR(r.ColumnStrengthX, c.strength, kTol);
    EXPECT_NEAR(r.ColumnStiffnessX, c.stiffness, kTol);
    EXPECT_EQ(r.BreakageRisk, c.breakage);
  }
}

TEST(ColumnStrength, WallEndsSectionsAndCombination) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    const char* what;
    void (*set)(HouseBuilder&);
    double strengthX, strengthY;
  } cases[] = {
      {"two door walls at the column: half widths 2 m, wide table 1, class 5: −0.43",
       [](HouseBuilder& h) {
         h.Wall(0, 2, 0, 4, 0, [](WallRecord& w) {
           w.opening = WallDoor, w.boardLeft = w.boardRight = kBoardP1;
         });
         gColumns[0][0][0].sectionX = 0;
       },
       0.43, 0},
      {"a solid X wall at the column stops X, not Y",
       [](HouseBuilder& h) {
         h.Wall(0, 2, 0, 3, 0, [](WallRecord& w) { w.boardLeft = kBoardP1; }).Column(0, 3, 0);
         h.Wall(0, 2, 0, 2, 1, [](WallRecord& w) {
           w.opening = WallWindow, w.boardLeft = kBoardP1;
         });
       },
       0, 1.53},
      {"＜120mm both ways: nothing", [](HouseBuilder&) { gColumns[0][0][1].sectionX = 0; }, 0, 0},
      {"＜120mm in X, ≧120mm in Y: row 0 in X; a 1 m window in Y, table 2, class 4: −1.53",
       [](HouseBuilder& h) {
         gColumns[0][0][1].sectionX = 0, gColumns[0][0][1].sectionY = 2;
         h.Wall(0, 2, 0, 2, 1, [](WallRecord& w) {
           w.opening = WallWindow, w.boardLeft = kBoardP1;
         });
       },
       0, 1.53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = MethodTwoHouse();
    c.set(h);
    h.Recompute();
    const ColumnResult& r = gColumnResults[0][0][1];  // the column at (2, 0)
    EXPECT_NEAR(r.ColumnStrengthX, c.strengthX, kTol);
    EXPECT_NEAR(r.ColumnStrengthY, c.strengthY, kTol);
  }
}

TEST(ColumnStrength, CombinationRules) {
  testsupport::ScriptedDialogs dialogs;
  // A door wall and a window wall end at (2, 0): door 0.48 (class 5, narrow), window from a
  // 1 m P1 window wall (2,0)-(3,0): table 2 row ≧120mm class 4: −1.53, taken as 1.53.
  const double expected[3] = {0.48, 1.53, 0.48 + 1.53};
  for (int rule = 0; rule < 3; ++rule) {
    SCOPED_TRACE(rule);
    HouseBuilder h = MethodTwoHouse();
    h.Wall(0, 2, 0, 3, 0, [](WallRecord& w) { w.opening = WallWindow, w.boardLeft = kBoardP1; });
    gMethod2ColumnRule = rule;
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][1].ColumnStrengthX, expected[rule], kTol);
  }
  gMethod2ColumnRule = 0;
}

TEST(ColumnStrength, TableEdges) {
  EXPECT_EQ(gHangingWallColumnTables[1][1][2], -0.45);
  EXPECT_EQ(gHangingWallColumnTables[1][1][1], 0.48);
  for (int t = 0; t < kHangingWallColumnTables; ++t)
    for (int k = 0; k < kWallStrengthClasses; ++k) EXPECT_EQ(gHangingWallColumnTables[t][0][k], 0.0);
  EXPECT_EQ(gHangingWallColumnTables[27][5][5], 1116);
  EXPECT_EQ(gElementDeteriorationFactors[1], 0.5);
}

}  // namespace
