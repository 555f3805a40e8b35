// The required-strength tables cell by cell, the type sets of the roof and floor elements member
// by member, every value of the settings that choose a rule (centre of gravity, period, ground),
// and the limits of the shape factor, the quarter lines and the unreached side regions.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/strength/strength_tables.h"
#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kTol;
constexpr int kTypes = 20;

// clang-format off
// Per RoofFloorType 0..19, typed from the diagnosis standard's tables.
constexpr double kAreaFactor[kTypes] =
    {1.0, 1.0, 0.4, 1.0, 1.0, 0.67, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.4, 0.4, 0.4};
constexpr double kAreaFactorSimple[kTypes] =
    {1.0, 1.0, 0.4, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr double kFloorAreaFactor[kTypes] =
    {1.0, 0.0, 0.0, 1.0, 1.0, 0.67, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.4, 0.4, 0.4};
constexpr double kGravityFactor[kTypes] =
    {2.15, 1.0, 0.86, 1.43, 2.0, 1.44, 0.0, 1.0, 3.23, 3.23, 1.43, 2.0, 3.23, 3.23, 2.6, 2.85, 2.85, 1.04, 1.14, 1.14};
// [weight class][top floor][floor]
constexpr double kWeightPerArea[3][3][3] = {
    {{1.43, 0, 0}, {2.15, 1.43, 0}, {2.15, 2.15, 1.43}},
    {{2.0, 0, 0}, {2.6, 2.0, 0}, {2.6, 2.6, 2.0}},
    {{3.23, 0, 0}, {2.85, 3.23, 0}, {2.85, 2.85, 3.23}},
};
// [storeys − 1][storey][class]
constexpr double kSimpleRows[3][3][3] = {
    {{0.28, 0.40, 0.64}},
    {{0.83, 1.06, 1.41}, {0.37, 0.53, 0.78}},
    {{1.34, 1.66, 2.07}, {0.98, 1.25, 1.59}, {0.43, 0.62, 0.91}},
};
constexpr double kBaseRows[3][3][3] = {
    {{0.28, 0.40, 0.64}},
    {{0.72, 0.92, 1.22}, {0.28, 0.40, 0.64}},
    {{1.16, 1.44, 1.80}, {0.72, 0.92, 1.22}, {0.28, 0.40, 0.64}},
};
constexpr double kCityRows[2][2][4] = {
    {{0.26, 0.29, 0.33, 0.40}},
    {{0.64, 0.72, 0.71, 0.91}, {0.26, 0.29, 0.33, 0.40}},
};
constexpr double kWallRows[3][3][3] = {
    {{0.11, 0.15, 0.15}},
    {{0.29, 0.33, 0.33}, {0.15, 0.21, 0.21}},
    {{0.46, 0.50, 0.50}, {0.34, 0.39, 0.39}, {0.18, 0.24, 0.24}},
};
// [class][roof, outer wall, inner wall, floor, live load]
constexpr double kPartWeights[3][5] = {
    {0.95, 0.75, 0.20, 0.60, 0.60},
    {1.30, 1.20, 0.20, 0.60, 0.60},
    {2.40, 1.20, 0.45, 0.60, 0.60},
};
// clang-format on

TEST(RequiredStrengthTables, EveryCell) {
  for (int t = 0; t < kAreaTypes; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(kAreaFactorByType[t], t < kTypes ? kAreaFactor[t] : 0.0);
    EXPECT_EQ(kAreaFactorByTypeSimple[t], t < kTypes ? kAreaFactorSimple[t] : 0.0);
    EXPECT_EQ(kFloorAreaFactorByType[t], t < kTypes ? kFloorAreaFactor[t] : 0.0);
    EXPECT_EQ(kGravityFactorByType[t], t < kTypes ? kGravityFactor[t] : 0.0);
  }
  const double divisors[3] = {3.1, 3.9, 5.25};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(kExtraLoadDivisor[c], divisors[c]) << c;
    for (int top = 0; top < 3; ++top)
      for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(kStoreyWeightPerArea[c][top][f], kWeightPerArea[c][top][f])
            << c << " " << top << " " << f;
        EXPECT_EQ(kSimpleStrengthRows[top][f][c], kSimpleRows[top][f][c])
            << top << " " << f << " " << c;
        EXPECT_EQ(kBaseStrengthRows[top][f][c], kBaseRows[top][f][c])
            << top << " " << f << " " << c;
        EXPECT_EQ(kWallQuantityRows[top][f][c], kWallRows[top][f][c])
            << top << " " << f << " " << c;
      }
    for (int part = 0; part < 5; ++part)
      EXPECT_EQ(kPartUnitWeights[c][part], kPartWeights[c][part]) << c << " " << part;
  }
  for (int top = 0; top < 2; ++top)
    for (int f = 0; f <= top; ++f)
      for (int column = 0; column < 4; ++column)
        EXPECT_EQ(kCityStrengthRows[top][f][column], kCityRows[top][f][column])
            << top << " " << f << " " << column;
  EXPECT_EQ(kSoftGroundFactors[0], 1.0);
  EXPECT_EQ(kSoftGroundFactors[1], 1.5);
  EXPECT_EQ(kMixedStructureFactors[0], 1.0);
  EXPECT_EQ(kMixedStructureFactors[1], 1.2);
  EXPECT_EQ(kMixedStructureFactors[2], 1.2);
}

// Membership of a type in a set, from the list of its members.
bool In(int t, std::initializer_list<int> members) {
  for (int m : members)
    if (m == t) return true;
  return false;
}

TEST(FloorQuantities, TypeSetsMemberByMember) {
  testsupport::ScriptedDialogs dialogs;
  // Unit loads distinct in every cell (rows 床, ﾊﾞﾙｺﾆｰ床, 屋根, 軒庇; columns 軽い, 重い, 非重) and
  // an individual load of 777 in every element, and the unit weight each type takes from them.
  const double unitLoads[4][3] = {{601, 602, 603}, {611, 612, 613}, {701, 951, 1501},
                                  {702, 952, 1502}};
  const double unitWeight[kTypes] = {601, 0,   611, 701, 951, 0,   0,   0,   1501, 777,
                                     702, 952, 1502, 777, 602, 603, 777, 612, 613,  777};
  for (int t = 0; t < kTypes; ++t) {
    for (const int method : {ReqStrengthTable, ReqSimpleStrengthTable}) {
      SCOPED_TRACE(testing::Message() << "type " << t << " method " << method);
      // One element of 2 m² (2 m × 1 m) on a one-storey plan with 1 m of snow.
      HouseBuilder h(1);
      gRequiredStrengthMethod = method;
      gSnowFactor = 0.26;
      h.Rect(0, 0, 0, 2, 1, t);
      gRoofFloorRects[0][0][0].unitWeight = 777;
      for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) gUnitLoads[row][column] = unitLoads[row][column];
      h.Recompute();
      const bool plain = In(t, {0, 1, 2, 3, 4, 8, 9, 14, 15, 16, 17, 18, 19});
      const bool floor = In(t, {0, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19});
      const bool required = In(t, {0, 1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19});
      const bool snow = In(t, {2, 3, 4, 8, 9, 10, 11, 12, 13, 17, 18, 19});
      const bool roof = In(t, {3, 4, 8, 9});
      const bool wallBearing = In(t, {0, 1, 3, 4, 5, 8, 9, 14, 15, 16});
      const bool floorWeight = In(t, {0, 2, 5, 14, 15, 16});
      const double area = 2.0, plainArea = plain ? area : 0.0;
      const double factor =
          method == ReqSimpleStrengthTable ? kAreaFactorSimple[t] : kAreaFactor[t];
      const double r = required ? area * factor : 0.0;
      EXPECT_EQ(gStoreyLoad48[0][0], plainArea);
      EXPECT_NEAR(gFloorAreas01[0][0], floor ? area * kFloorAreaFactor[t] : 0.0, kTol);
      EXPECT_NEAR(gStoreyLoad49[0][0], r, kTol);
      EXPECT_NEAR(gStoreyLoad51b[0][0], r, kTol);
      EXPECT_NEAR(gStoreyLoad79[0][0], area * kGravityFactor[t], kTol);
      EXPECT_NEAR(gStoreyLoad50[0][0], area * unitWeight[t], 1e-9);
      EXPECT_NEAR(gStoreyLoad52[0][0] - gStoreyLoad50[0][0], snow ? area * 0.26 * 5000 : 0.0,
                  1e-9);
      EXPECT_EQ(gElementLoad04[0][0], roof ? plainArea : 0.0);
      EXPECT_EQ(gElementLoad05[0][0], wallBearing ? plainArea : 0.0);
      EXPECT_NEAR(gElementLoad06[0][0], floorWeight ? r : 0.0, kTol);
    }
  }
}

// Two storeys of a heavy building: a light floor (type 0) of 4 m × 4 m, centre (2, 8), below, a
// light roof (type 3) of 4 m × 2 m, centre (6, 9), above.
TEST(FloorQuantities, CentreOfGravityByEveryRule) {
  testsupport::ScriptedDialogs dialogs;
  // Rule 0 weighs each storey by the building's weight per area, 2.6 and 2.0; rules 1 and 2 each
  // element by its type, 2.15 and 1.43.
  const double byStorey = 2.6 * 16 + 2.0 * 8, byType = 2.15 * 16 + 1.43 * 8;
  struct Case {
    int rule;
    double x0, y0, x1;
  } cases[] = {
      {0, (2.6 * 16 * 2 + 2.0 * 8 * 6) / byStorey, (2.6 * 16 * 8 + 2.0 * 8 * 9) / byStorey, 6},
      {1, (2.15 * 16 * 2 + 1.43 * 8 * 6) / byType, (2.15 * 16 * 8 + 1.43 * 8 * 9) / byType, 6},
      {2, (2.15 * 16 * 2 + 1.43 * 8 * 6) / byType, (2.15 * 16 * 8 + 1.43 * 8 * 9) / byType, 6},
      // Any other rule computes no centre: under the table method there is none, as a fresh
      // document has, whatever the centres held.
      {3, 0, 0, 0},
      {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    HouseBuilder h(2);
    gWeightClass[0] = WeightHeavy;
    gSnowFactor = 0.26;
    gGravityCentreRule = c.rule;
    h.Rect(0, 0, 0, 4, 4, 0).Rect(1, 4, 0, 8, 2, 3);
    gGravityCentreX[0][0] = 123, gGravityCentreY[0][0] = 456, gGravityCentreX[0][1] = 789;
    h.Recompute();
    EXPECT_NEAR(gGravityCentreX[0][0], c.x0, 1e-12);
    EXPECT_NEAR(gGravityCentreY[0][0], c.y0, 1e-12);
    EXPECT_NEAR(gGravityCentreX[0][1], c.x1, 1e-12);
    if (c.rule == 0) {
      // The snow centre of rule 0 takes the same weights over the same areas.
      EXPECT_NEAR(gElementLoad13[0][0], c.x0, 1e-12);
      EXPECT_NEAR(gElementLoad14[0][0], c.y0, 1e-12);
    }
  }
}

TEST(PlanRegions, RegionAreasOfEachTypeAndOnTheQuarterLine) {
  testsupport::ScriptedDialogs dialogs;
  // A light floor (0,0)-(8,8): quarter lines at 2 and 6 m both ways, 16 m² in every region. A
  // 2 m² element of type t in region ａ (x 3..5, y 0..1) counts in the first set unless it is
  // attic storage, a largest rectangle, a point load or eaves; in the second set also not when
  // it is a void or a light balcony.
  for (int t = 0; t < kTypes; ++t) {
    SCOPED_TRACE(t);
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 8, 8, 0).Rect(0, 3, 0, 5, 1, t);
    h.Recompute();
    const bool first = !In(t, {5, 6, 7, 10, 11, 12, 13});
    const bool second = first && !In(t, {1, 2});
    EXPECT_EQ(gStoreyLoad53[0][0], 16 + (first ? 2.0 : 0.0));
    EXPECT_EQ(gFloorAreas04[0][0], 16 + (second ? 2.0 : 0.0));
    EXPECT_EQ(gStoreyLoad54[0][0], 16.0);
    EXPECT_EQ(gStoreyLoad55[0][0], 16.0);
  }
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    double a, b, i, r;  // what the balcony adds to ａ, ｂ, イ, ロ
  } cases[] = {
      {"far edge on the low-Y line", 3, 0, 5, 2, 4, 0, 0, 0},
      {"near edge on the low-Y line", 3, 2, 5, 4, 0, 0, 0, 0},
      {"across the low-Y line", 3, 1, 5, 3, 2, 0, 0, 0},
      {"near edge on the high-Y line", 3, 6, 5, 8, 0, 4, 0, 0},
      {"far edge on the high-Y line", 3, 4, 5, 6, 0, 0, 0, 0},
      {"far edge on the low-X line", 0, 3, 2, 5, 0, 0, 4, 0},
      {"across the high-X line", 5, 3, 7, 5, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h(1);
    h.Rect(0, 0, 0, 8, 8, 0).Rect(0, c.x1, c.y1, c.x2, c.y2, 17);  // a heavy balcony
    h.Recompute();
    EXPECT_EQ(gStoreyLoad53[0][0], 16 + c.a);
    EXPECT_EQ(gStoreyLoad54[0][0], 16 + c.b);
    EXPECT_EQ(gStoreyLoad55[0][0], 16 + c.i);
    EXPECT_EQ(gStoreyLoad56[0][0], 16 + c.r);
    EXPECT_EQ(gFloorAreas04[0][0], 16 + c.a);
  }
}

TEST(PlanRegions, ShapeFactorOnAndBesideItsLimits) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int method;
    double side, factor;
  } cases[] = {
      {ReqSimpleWeightTable, 3.99, 1.3},  {ReqSimpleWeightTable, 4.0, 1.15},
      {ReqSimpleWeightTable, 5.99, 1.15}, {ReqSimpleWeightTable, 6.0, 1.0},
      {ReqBuildingLaw, 4.0, 1.15},        {ReqBuildingLaw, 6.0, 1.0},
      {ReqSimpleStrengthTable, 3.99, 1.13}, {ReqSimpleStrengthTable, 4.0, 1.0},
      {ReqSimpleStrengthTable, 5.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.side);
    // Two storeys, each 10 m wide and `side` deep; the simple strength table moves nothing to
    // the storey below but gives the top storey 1.0.
    HouseBuilder h(2);
    gRequiredStrengthMethod = c.method;
    gGridY[1] = c.side;
    for (int i = 2; i < 20; ++i) gGridY[i] = c.side + i;
    h.Rect(0, 0, 0, 10, 1, 0).Rect(1, 0, 0, 10, 1, 3);
    h.Recompute();
    EXPECT_NEAR(gShortSideLength[0][0], c.side, kTol);
    EXPECT_EQ(gShapeFactor[0][0], c.factor);
    EXPECT_EQ(gShapeFactor[0][1], c.method == ReqSimpleStrengthTable ? 1.0 : c.factor);
  }
}

// A light floor of 10 m × 10 m on storey 1, quarter lines at 2.5 and 7.5 m; a roof on storey 2
// that ends at 2.5 + d (region ａ), 7.5 − d (ｂ), and the same in X (イ, ロ). A region the roof
// does not reach takes the one-storey values (0.28, wall 0.11) in place of the two-storey ones
// of the simple table (0.83, wall 0.29); touching the line still reaches it.
TEST(RequiredStrength, UnreachedSideRegionsOnAndBesideTheQuarterLine) {
  testsupport::ScriptedDialogs dialogs;
  for (const double d : {-0.01, 0.0, 0.01}) {
    for (int region = 0; region < 4; ++region) {
      SCOPED_TRACE(testing::Message() << "region " << region << " d " << d);
      HouseBuilder h(2);
      gRequiredStrengthMethod = ReqSimpleStrengthTable;
      const bool alongX = region >= 2, low = region % 2 == 0;
      double* grid = alongX ? gGridX : gGridY;
      const int line = low ? 3 : 7;
      grid[line] = low ? 2.5 + d : 7.5 - d;
      h.Rect(0, 0, 0, 10, 10, 0);
      const int from = low ? line : 0, to = low ? 10 : line;
      if (alongX)
        h.Rect(1, from, 0, to, 10, 3);
      else
        h.Rect(1, 0, from, 10, to, 3);
      h.Recompute();
      const bool reached = d <= 0;
      StoreyValues* coefficients[4] = {&gStoreyLoad06, &gStoreyLoad07, &gStoreyLoad08,
                                       &gStoreyLoad09};
      StoreyValues* walls[4] = {&gStoreyLoad13, &gStoreyLoad14, &gStoreyLoad15, &gStoreyLoad16};
      for (int k = 0; k < 4; ++k) {
        const bool own = reached || k != region;
        EXPECT_EQ((*coefficients[k])[0][0], own ? 0.83 : 0.28) << "region " << k;
        EXPECT_EQ((*walls[k])[0][0], own ? 0.29 : 0.11) << "region " << k;
      }
    }
  }
}

// One storey 30 m high: T = 0.9 s. Tc and Rt by ground class: 0.4 (T ≥ 2 Tc: 1.6 × 0.4 / 0.9),
// 0.6 (1 − 0.2 × 0.5²), 0.8 for every other value (1 − 0.2 × 0.125²).
TEST(RequiredStrength, PeriodAndVibrationByGroundClass) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    int ground;
    double tc, rt;
  } cases[] = {
      {GroundGood, 0.4, 1.6 * 0.4 / 0.9},
      {GroundNormal, 0.6, 0.95},
      {GroundPoor, 0.8, 1 - 0.2 * 0.125 * 0.125},
      {5, 0.8, 1 - 0.2 * 0.125 * 0.125},
  };
  for (const int method : {ReqSimpleWeightTable, ReqBuildingLaw}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << method << " ground " << c.ground);
      HouseBuilder h(1);
      gRequiredStrengthMethod = method;
      gGroundClass = c.ground;
      gStoreyHeights[0][0] = 30;
      h.Rect(0, 0, 0, 8, 6, 3);
      h.Recompute();
      EXPECT_NEAR(gStoreyLoad20[0], 0.9, kTol);
      EXPECT_EQ(gStoreyLoad23, c.tc);
      EXPECT_NEAR(gStoreyLoad22[0], c.rt, kTol);
      EXPECT_NEAR(gStoreyLoad23b[0][0], 0.2 * c.rt, kTol);
    }
  }
}

// Two storeys of 3.0 m and 2.8 m: T = 0.03 × 5.8 = 0.174 s for a timber structure, (0.02 + 0.01
// × 2.8 / 5.8) × 5.8 = 0.144 s on an RC or steel ground storey, whose required strengths are
// also 1.2 times as large (storey 1: α = 1, Ai = 1, Rt = 1).
TEST(RequiredStrength, MixedStructureOfEachKind) {
  testsupport::ScriptedDialogs dialogs;
  for (const int method : {ReqSimpleWeightTable, ReqBuildingLaw}) {
    double timberQr = 0;
    for (const int mixed : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << method << " mixed " << mixed);
      HouseBuilder h(2);
      gRequiredStrengthMethod = method;
      gMixedStructure = mixed;
      h.Rect(0, 0, 0, 10, 10, 0).Rect(1, 0, 0, 10, 10, 3);
      h.Recompute();
      EXPECT_NEAR(gStoreyLoad20[0], mixed == 0 ? 0.174 : 0.144, kTol);
      EXPECT_NEAR(gStoreyLoad19[0][0], 1.0, kTol);
      // Storey 1 carries everything: Qr = 0.2 × W × the structure factor.
      EXPECT_NEAR(gStoreyLoad31[0][0], 0.2 * gStoreyLoad17[0][0] * (mixed == 0 ? 1.0 : 1.2),
                  1e-9);
      if (mixed == 0) timberQr = gStoreyLoad31[0][0];
      EXPECT_GT(gStoreyLoad31[0][0], 0.0);
      if (mixed != 0) {
        EXPECT_NEAR(gStoreyLoad31[0][0], 1.2 * timberQr, 1e-9);
      }
    }
  }
}

// An additional load counts when positive, on a rectangle and a triangle alike (one below zero,
// which only a file can hold, counts as 0); it adds to the required-strength area divided by the
// current plan's weight class.
TEST(FloorQuantities, AdditionalLoadsBySignShapeAndWeightClass) {
  testsupport::ScriptedDialogs dialogs;
  struct Case {
    bool triangle;
    double extra;
    int weightClass;
    double r, w;  // required-strength area, m², and weight, N, of a light floor of 2 m²
  } cases[] = {
      {false, 1000, WeightLight, 2 + 2.0 / 3.1, 1200 + 2000},
      {false, 1000, WeightHeavy, 2 + 2.0 / 3.9, 1200 + 2000},
      {false, 1000, WeightVeryHeavy, 2 + 2.0 / 5.25, 1200 + 2000},
      {false, -500, WeightLight, 2, 1200},
      {true, 1000, WeightHeavy, 2 + 2.0 / 3.9, 1200 + 2000},
      {true, -500, WeightLight, 2, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.triangle << " " << c.extra << " " << c.weightClass);
    HouseBuilder h(1);
    gWeightClass[0] = c.weightClass;
    if (c.triangle)
      h.Tri(0, 0, 0, 2, 0, 0, 2, 0, 0, c.extra);
    else
      h.Rect(0, 0, 0, 2, 1, 0, 0, c.extra);
    h.Recompute();
    EXPECT_NEAR(gStoreyLoad49[0][0], c.r, kTol);
    EXPECT_NEAR(gStoreyLoad50[0][0], c.w, 1e-9);
  }
}

}  // namespace
