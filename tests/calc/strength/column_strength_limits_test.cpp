// The limits and settings of the columns of evaluation method 2, case by case on each side of
// every limit: the wall strength classes, the hanging-wall width band, the furring corrections,
// the sections, methods, species and opening codes that choose a table, the deterioration
// factors, and the end strips' tolerance.
#include <gtest/gtest.h>

#include <cstring>

#include "calc/strength/column_sums.h"
#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kUserBoard;
using testhouse::UserBoard;
using testhouse::kTol;

// One storey under a light roof (0,0)-(10,6) under evaluation method 2: a door (or window) wall
// (0,0)-(2,0) with the user board on its left face, between ≧120mm columns at (0,0) and (2,0).
HouseBuilder DoorWall(int opening = WallDoor) {
  HouseBuilder h(1);
  gEvaluationMethod = 1;
  h.Rect(0, 0, 0, 10, 6, 3).Column(0, 0, 0).Column(0, 2, 0);
  h.Wall(0, 0, 0, 2, 0, [opening](WallRecord& w) {
    w.opening = opening, w.boardLeft = kUserBoard;
  });
  gColumns[0][0][0].sectionX = gColumns[0][0][1].sectionX = 1;
  return h;
}

TEST(ColumnStrengthLimits, StrengthClassOnAndBesideEveryLimit) {
  testsupport::ScriptedDialogs dialogs;
  // Narrow door table, row ≧120mm: 0.2 0.36 0.49 0.6 0.7 −0.48 for classes 0..5.
  struct Case {
    double k, strength;
    int breakage;
  } cases[] = {{0.5, 0.2, 0},  {1.0, 0.2, 0},  {1.99, 0.2, 0}, {2.0, 0.36, 0}, {2.99, 0.36, 0},
               {3.0, 0.49, 0}, {3.99, 0.49, 0}, {4.0, 0.6, 0},  {4.99, 0.6, 0},  {5.0, 0.7, 0},
               {5.99, 0.7, 0}, {6.0, 0.48, 1},  {6.99, 0.48, 1}, {7.0, 0.48, 1}, {9.0, 0.48, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    UserBoard b(c.k);
    HouseBuilder h = DoorWall();
    h.Recompute();
    const ColumnResult& r = gColumnResults[0][0][0];
    EXPECT_NEAR(r.DoorWallStrengthX, c.k, kTol);
    EXPECT_NEAR(r.ColumnStrengthX, c.strength, kTol);
    EXPECT_NEAR(r.ColumnStiffnessX, c.strength, kTol);
    EXPECT_EQ(r.BreakageRisk, c.breakage);
  }
  // A wall without strength ends at no column.
  UserBoard b(0.0);
  HouseBuilder h = DoorWall();
  h.Recompute();
  EXPECT_EQ(gColumnResults[0][0][0].DoorHalfWidthX, 0.0);
  EXPECT_EQ(gColumnResults[0][0][0].ColumnStrengthX, 0.0);
}

TEST(ColumnStrengthLimits, WidthBandOnAndBesideItsLimit) {
  testsupport::ScriptedDialogs dialogs;
  UserBoard b(2.0);  // class 1
  // Row ≧120mm, class 1: door narrow 0.36, wide 0.48; window narrow 0.9, wide 1.59.
  struct Case {
    int opening;
    double lineX2, halfWidth, strength;
  } cases[] = {{WallDoor, 2.38, 1.19, 0.36},   {WallDoor, 2.4, 1.2, 0.48},
               {WallDoor, 2.42, 1.21, 0.48},   {WallWindow, 2.38, 1.19, 0.9},
               {WallWindow, 2.4, 1.2, 1.59},   {WallWindow, 2.42, 1.21, 1.59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineX2);
    HouseBuilder h = DoorWall(c.opening);
    gGridX[2] = c.lineX2;
    h.Recompute();
    const ColumnResult& r = gColumnResults[0][0][0];
    const bool door = c.opening == WallDoor;
    EXPECT_NEAR(door ? r.DoorHalfWidthX : r.WindowHalfWidthX, c.halfWidth, kTol);
    EXPECT_NEAR(r.ColumnStrengthX, c.strength, kTol);
  }
}

TEST(ColumnStrengthLimits, FurringOfEitherFace) {
  testsupport::ScriptedDialogs dialogs;
  // The wall's strength K from a board of strength f on one face with its furring.
  struct Case {
    double f;
    int furring;
    bool right;
    double k;
  } cases[] = {
      {3.0, FurringNone, false, 3.0},   {4.5, FurringN75, false, 3.0},
      {4.0, FurringN75, false, 3.0},    {3.0, FurringN75, false, 3.0 * (1.25 - 3.0 / 8)},
      {2.0, FurringN75, false, 2.0},    {1.5, FurringN75, false, 1.5},
      {3.0, Furring, false, 1.5},       {2.0, Furring, false, 1.5},
      {1.0, Furring, false, 0.75},      {3.0, Furring, true, 1.5},
      {3.0, FurringN75, true, 3.0 * (1.25 - 3.0 / 8)}, {3.0, FurringNone, true, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << " furring " << c.furring << " right " << c.right);
    UserBoard b(c.f);
    HouseBuilder h = DoorWall();
    WallRecord& w = gWalls[0][0][0];
    if (c.right) {
      w.boardLeft = 0, w.boardRight = kUserBoard, w.furringRight = c.furring;
      // The bare face's furring has nothing to correct.
      w.furringLeft = c.furring == Furring ? FurringN75 : Furring;
    } else {
      w.furringLeft = c.furring;
      w.furringRight = c.furring == Furring ? FurringN75 : Furring;
    }
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][0].DoorWallStrengthX, c.k, 1e-12);
  }
}

TEST(ColumnStrengthLimits, SectionsOfEitherDirection) {
  testsupport::ScriptedDialogs dialogs;
  UserBoard b(2.0);  // class 1, narrow door table: rows ≧120..≧240 0.36 0.39 0.42 0.45 0.48
  // A door wall along Y, (0,0)-(0,2), at a column of X section ≧150mm (row 3) whose Y item is
  // ＝X方向 (0), ＜120mm (1) or ≧120mm..≧240mm (2..6).
  const double byYItem[7] = {0.42, 0.0, 0.36, 0.39, 0.42, 0.45, 0.48};
  for (int item = 0; item < 7; ++item) {
    SCOPED_TRACE(item);
    HouseBuilder h = DoorWall();
    gWalls[0][0][0].x2 = 0, gWalls[0][0][0].y2 = 2;
    gColumns[0][0][1].y = 2, gColumns[0][0][1].x = 0;
    gColumns[0][0][0].sectionX = 3, gColumns[0][0][0].sectionY = item;
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][0].DoorHalfWidthY, 1.0, kTol);
    EXPECT_NEAR(gColumnResults[0][0][0].ColumnStrengthY, byYItem[item], kTol);
  }
  // A column ＜120mm in X takes the wall only when its Y item says ≧120mm or more.
  const double halfWidth[4] = {0.0, 0.0, 1.0, 1.0};
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    HouseBuilder h = DoorWall();
    gColumns[0][0][0].sectionX = 0, gColumns[0][0][0].sectionY = item;
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][0].DoorHalfWidthX, halfWidth[item], kTol);
    EXPECT_EQ(gColumnResults[0][0][0].ColumnStrengthX, 0.0);  // row 0 in X
  }
}

TEST(ColumnStrengthLimits, MethodsAndSpecies) {
  testsupport::ScriptedDialogs dialogs;
  UserBoard b(2.0);  // class 1, narrow, row ≧120mm
  struct Case {
    int method, species;
    double strength, stiffness;
  } cases[] = {
      {MethodGeneral, SpeciesSugi, 0.36, 0.36}, {MethodPrecise1, SpeciesSugi, 0.35, 54},
      {MethodPrecise1, SpeciesHinoki, 0.37, 60}, {MethodPrecise1, SpeciesKeyaki, 0.36, 56},
      {MethodPrecise1, 3, 0, 0},                  {MethodPrecise2, SpeciesSugi, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " species " << c.species);
    HouseBuilder h = DoorWall();
    gDiagnosisMethod = c.method;
    gColumns[0][0][0].species = c.species;
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][0].ColumnStrengthX, c.strength, kTol);
    EXPECT_NEAR(gColumnResults[0][0][0].ColumnStiffnessX, c.stiffness, kTol);
  }
}

TEST(ColumnStrengthLimits, StrengthAndStiffnessCombinedApart) {
  testsupport::ScriptedDialogs dialogs;
  // Precise method 1, スギ, row ≧120mm, at the column (2,0). The door wall (0,0)-(2,0), 2.4 m
  // with P1 on both faces (K 10.4): wide, class 5, strength −0.43 (0.43), stiffness 86. A 0.6 m
  // window wall (2,0)-(3,0) of K 1.0: narrow, class 0, strength 0.5, stiffness 84. The lower
  // side takes the door's strength and the window's stiffness; the higher side the reverse; the
  // sum both.
  const double expected[3][2] = {{0.43, 84}, {0.5, 86}, {0.93, 170}};
  for (int rule = 0; rule < 3; ++rule) {
    SCOPED_TRACE(rule);
    UserBoard b(1.0);
    HouseBuilder h = DoorWall();
    gDiagnosisMethod = MethodPrecise1;
    gGridX[2] = 2.4;
    gWalls[0][0][0].boardLeft = gWalls[0][0][0].boardRight = testhouse::kBoardP1;
    h.Wall(0, 2, 0, 3, 0, [](WallRecord& w) { w.opening = WallWindow, w.boardLeft = kUserBoard; });
    gMethod2ColumnRule = rule;
    h.Recompute();
    const ColumnResult& r = gColumnResults[0][0][1];
    EXPECT_NEAR(r.DoorHalfWidthX, 1.2, kTol);
    EXPECT_NEAR(r.WindowHalfWidthX, 0.3, 1e-9);
    EXPECT_NEAR(r.ColumnStrengthX, expected[rule][0], kTol);
    EXPECT_NEAR(r.ColumnStiffnessX, expected[rule][1], kTol);
    EXPECT_EQ(r.BreakageRisk, 1);
  }
  gMethod2ColumnRule = 0;
}

TEST(ColumnStrengthLimits, OpeningCodesAtTheColumn) {
  testsupport::ScriptedDialogs dialogs;
  UserBoard b(2.0);
  // A door wall (0,0)-(2,0) of K 2.0 (narrow, class 1: 0.36) and a 1 m wall (2,0)-(3,0) with P1
  // (5.2) of each opening code at the column (2,0): a solid wall stops X; a full
  // opening adds nothing; a window (narrow, class 4: −1.53) is combined on the lower side; a
  // second door widens the band to 1.5 m and keeps the weaker K (wide, class 1: 0.48); a solid
  // wall without strength stops nothing.
  struct Case {
    int opening, noStrength;
    bool farColumn;
    double strength;
  } cases[] = {{WallSolid, 0, true, 0.0},   {3, 0, true, 0.36},
               {WallWindow, 0, true, 0.36}, {WallDoor, 0, true, 0.48},  {WallSolid, 1, true, 0.36},
               // Without a column at (3,0) the solid wall has no length and stops nothing.
               {WallSolid, 0, false, 0.36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opening << " no strength " << c.noStrength
                                    << " far column " << c.farColumn);
    HouseBuilder h = DoorWall();
    h.Wall(0, 2, 0, 3, 0, [&c](WallRecord& w) {
      w.opening = c.opening, w.noStrength = c.noStrength, w.boardLeft = testhouse::kBoardP1;
    });
    if (c.farColumn) h.Column(0, 3, 0);
    h.Recompute();
    EXPECT_NEAR(gColumnResults[0][0][1].ColumnStrengthX, c.strength, kTol);
  }
}

// The column sums on tables set by the test: one column at (3, 4), 3 m right of and 6 m above
// the origin lines, of strength 1 (X) and 2 (Y), stiffness 30 (X) and 40 (Y).
HouseBuilder OneColumn(int deterioration) {
  HouseBuilder h(1);
  h.Column(0, 3, 4);
  gColumns[0][0][0].deterioration = deterioration;
  ColumnResult& r = gColumnResults[0][0][0];
  r.ColumnStrengthX = 1, r.ColumnStrengthY = 2, r.ColumnStiffnessX = 30, r.ColumnStiffnessY = 40;
  for (auto* t : {&gWallTotals37, &gWallTotals38, &gWallTotals03, &gWallTotals04, &gWallTotals05,
                  &gWallTotals06, &gWallTotals39, &gWallTotals40, &gWallTotals09, &gWallTotals10,
                  &gWallTotals11, &gWallTotals12, &gWallTotals13, &gWallTotals14, &gWallTotals16,
                  &gWallTotals17})
    std::memset(*t, 0, sizeof *t);
  for (auto* t : {&gFloorStrip35, &gFloorStrip36}) std::memset(*t, 0, sizeof *t);
  for (auto* t : {&gWallTotals45, &gWallTotals46, &gWallTotals47, &gWallTotals48, &gWallTotals49,
                  &gWallTotals50, &gWallTotals51, &gWallTotals52})
    std::memset(*t, 0, sizeof *t);
  return h;
}

TEST(ColumnSumLimits, EveryDeteriorationFactorInEverySum) {
  const double factor[3] = {0.0, 0.5, 1.0};  // 劣化, 部分, なし
  for (int det = 0; det < 3; ++det) {
    SCOPED_TRACE(det);
    [[maybe_unused]] HouseBuilder h = OneColumn(det);
    const double d = factor[det];
    for (int t = 0; t < kLoadingStates; ++t) {
      gWallTotals01[0][0][t] = 1, gWallTotals02[0][0][t] = 2;  // centre without snow
      gWallTotals07[0][0][t] = 2, gWallTotals08[0][0][t] = 1;  // snow-state centre
    }
    SumColumnStrength(0);
    SumColumnStrengthSnow(0);
    for (int t = 0; t < kLoadingStates; ++t) {
      SumColumnTorsion(0, t);
      SumColumnTorsionSnow(0, t);
    }
    for (int t = 0; t < kLoadingStates; ++t) {
      SCOPED_TRACE(t);
      EXPECT_NEAR(gWallTotals37[0][0][t], d, kTol);
      EXPECT_NEAR(gWallTotals38[0][0][t], 2 * d, kTol);
      EXPECT_NEAR(gWallTotals03[0][0][t], 30 * d, kTol);
      EXPECT_NEAR(gWallTotals04[0][0][t], 40 * d, kTol);
      EXPECT_NEAR(gWallTotals05[0][0][t], 40 * 3 * d, kTol);
      EXPECT_NEAR(gWallTotals06[0][0][t], 30 * 6 * d, kTol);
      EXPECT_NEAR(gWallTotals39[0][0][t], d, kTol);
      EXPECT_NEAR(gWallTotals40[0][0][t], 2 * d, kTol);
      EXPECT_NEAR(gWallTotals09[0][0][t], 30 * d, kTol);
      EXPECT_NEAR(gWallTotals10[0][0][t], 40 * d, kTol);
      EXPECT_NEAR(gWallTotals11[0][0][t], 40 * 3 * d, kTol);
      EXPECT_NEAR(gWallTotals12[0][0][t], 30 * 6 * d, kTol);
      // The per-line stiffnesses have no snow twin: added once.
      EXPECT_NEAR(gFloorStrip35[0][0][4][t], 30 * d, kTol);
      EXPECT_NEAR(gFloorStrip36[0][0][3][t], 40 * d, kTol);
      // Torsion about (1, 2): offsets 2 and 4; about the snow centre (2, 1): 1 and 5.
      EXPECT_NEAR(gWallTotals13[0][0][t], 40 * 2 * 2 * d, kTol);
      EXPECT_NEAR(gWallTotals14[0][0][t], 30 * 4 * 4 * d, kTol);
      EXPECT_NEAR(gWallTotals16[0][0][t], 40 * 1 * 1 * d, kTol);
      EXPECT_NEAR(gWallTotals17[0][0][t], 30 * 5 * 5 * d, kTol);
    }
    const ColumnAxialResult& a = gColumnAxialResults[0][0][0];
    EXPECT_NEAR(a.SnowRigidityOffsetX, 1, kTol);
    EXPECT_NEAR(a.SnowRigidityOffsetY, 5, kTol);
    EXPECT_NEAR(gColumnResults[0][0][0].RigidityOffsetX, 2, kTol);
    EXPECT_NEAR(gColumnResults[0][0][0].RigidityOffsetY, 4, kTol);
  }
}

TEST(ColumnSumLimits, EndStripsOnAndBesideTheirTolerance) {
  // The column stands at x = 3, y = 4 (grid metres); a line that is not moved keeps it out.
  struct Case {
    const char* what;
    double l71, l72, l75, l76;
    bool in[4];
  } cases[] = {
      {"low y: on the line", 4, 99, -99, 99, {true, false, false, false}},
      {"low y: inside", 4.5, 99, -99, 99, {true, false, false, false}},
      {"low y: 0.000005 beyond", 4 - 0.000005, 99, -99, 99, {true, false, false, false}},
      {"low y: 0.00002 beyond", 4 - 0.00002, 99, -99, 99, {false, false, false, false}},
      {"high y: on the line", -99, 4, -99, 99, {false, true, false, false}},
      {"high y: inside", -99, 3.5, -99, 99, {false, true, false, false}},
      {"high y: 0.000005 beyond", -99, 4 + 0.000005, -99, 99, {false, true, false, false}},
      {"high y: 0.00002 beyond", -99, 4 + 0.00002, -99, 99, {false, false, false, false}},
      {"low x: on the line", -99, 99, 3, 99, {false, false, true, false}},
      {"low x: 0.000005 beyond", -99, 99, 3 - 0.000005, 99, {false, false, true, false}},
      {"low x: 0.00002 beyond", -99, 99, 3 - 0.00002, 99, {false, false, false, false}},
      {"high x: on the line", -99, 99, -99, 3, {false, false, false, true}},
      {"high x: 0.000005 beyond", -99, 99, -99, 3 + 0.000005, {false, false, false, true}},
      {"high x: 0.00002 beyond", -99, 99, -99, 3 + 0.00002, {false, false, false, false}},
      {"overlapping strips", 5, 3, 4, 2, {true, true, true, true}},
  };
  for (const double snow : {0.0, 0.26}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", snow factor " << snow);
      [[maybe_unused]] HouseBuilder h = OneColumn(DeteriorationPartial);
      gSnowFactor = snow;
      gStoreyLoad71[0][0] = c.l71, gStoreyLoad72[0][0] = c.l72;
      gStoreyLoad75[0][0] = c.l75, gStoreyLoad76[0][0] = c.l76;
      SumColumnQuarters(0);
      // Half the strength (部分): 0.5 in X, 1.0 in Y.
      const double value[4] = {0.5, 0.5, 1.0, 1.0};
      StoreyValues* plain[4] = {&gWallTotals45, &gWallTotals46, &gWallTotals47, &gWallTotals48};
      StoreyValues* snowSums[4] = {&gWallTotals49, &gWallTotals50, &gWallTotals51,
                                   &gWallTotals52};
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR((*plain[k])[0][0], c.in[k] ? value[k] : 0.0, kTol) << k;
        EXPECT_NEAR((*snowSums[k])[0][0], c.in[k] && snow != 0 ? value[k] : 0.0, kTol) << k;
      }
    }
  }
}

}  // namespace
