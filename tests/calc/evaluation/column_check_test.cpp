// The column N-value check on tables set by the test: coefficients, wall differences, the
// transfer to supporting columns, the final values and the verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "../strength/house_builder.h"
#include "app/column_order.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/result_panel.h"
#include "model/catalogue_tables.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::kBoardP1;
using testhouse::kTol;

// Columns and walls of plan 0 on the 1 m grid with their node codes and wall results set
// directly, as the corner-column and wall-strength steps would leave them.
struct Columns {
  HouseBuilder h;
  explicit Columns(int storeys) : h(storeys) {
    std::memset(gColumnResults, 0, sizeof gColumnResults);
    std::memset(gWallResults, 0, sizeof gWallResults);
  }
  // A post at (x, y); negative code: a corner; a code above 16: under a floor.
  int Column(int f, int x, int y, int code = 1) {
    h.Column(f, x, y);
    gGridNodeCodes[0][f][x][y] = code;
    return gColumnCount[0][f] - 1;
  }
  // A wall with its reduced strength V (kN/m) and a board row giving its multiplier.
  void Wall(int f, int x1, int y1, int x2, int y2, double v, int board = 0,
            void (*set)(WallRecord&) = nullptr) {
    WallRecord w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2, w.boardLeft = board;
    if (set) set(w);
    AppendRecord(gWalls[0][f], gWallCount[0][f], w);
    WallResult& r = gWallResults[0][f][gWallCount[0][f] - 1];
    r.effectiveLength = 1, r.reducedStrength[0] = v, r.openingFactor = 1;
  }
  void Check() {
    SortColumnOrder();
    for (int f = 0; f < kFloors; ++f) {
      int e[4] = {kLastGridLine, 0, kLastGridLine, 0};
      for (int i = 0; i < gColumnCount[0][f]; ++i) {
        const ColumnRecord& c = gColumns[0][f][i];
        e[0] = std::min(e[0], c.x), e[1] = std::max(e[1], c.x);
        e[2] = std::min(e[2], c.y), e[3] = std::max(e[3], c.y);
      }
      for (int k = 0; k < 4; ++k) gPlanExtents[k][0][f] = e[k];
    }
    CheckColumnAxialForce();
  }
  const ColumnResult& R(int f, int i) const { return gColumnResults[0][f][i]; }
};

TEST(ColumnCheck, CoefficientsAndAColumnWithoutWalls) {
  Columns s(1);
  const int post = s.Column(0, 2, 2), corner = s.Column(0, 0, 0, -1);
  const int underFloor = s.Column(0, 4, 4, 17), cornerUnderFloor = s.Column(0, 6, 6, -17);
  gSnowFactor = 0.26;
  s.Check();
  EXPECT_EQ(s.R(0, post).CoefB1, 0.5);
  EXPECT_EQ(s.R(0, post).CoefL, 0.6);
  EXPECT_EQ(s.R(0, corner).CoefB1, 0.8);
  EXPECT_EQ(s.R(0, corner).CoefL, 0.4);
  EXPECT_EQ(s.R(0, underFloor).CoefL, 1.6);
  EXPECT_EQ(s.R(0, cornerUnderFloor).CoefL, 1.0);
  EXPECT_NEAR(gColumnAxialResults[0][0][post].CoefLSnow, 0.26 * 3.8462 + 0.6, kTol);  // 1.600012
  // No walls, nothing carried: To = −1.96 × L × 2.7, N = −L.
  EXPECT_NEAR(s.R(0, post).ToX, -3.1752, 1e-12);
  EXPECT_NEAR(s.R(0, post).NY, -0.6, kTol);
  EXPECT_EQ(s.R(0, post).UpperNo[0], -1);
  EXPECT_EQ(gResultPanel.axialForce.text, u"OK");
  EXPECT_EQ(gResultPanel.axialForce.fontColor, 0x000000u);
}

TEST(ColumnCheck, ThreeStoreyGroundColumnsCarryTwoStoreys) {
  Columns s(3);
  const int corner = s.Column(0, 0, 0, -17), post = s.Column(0, 2, 0, 17);
  gGridNodeCodes[0][1][0][0] = -21, gGridNodeCodes[0][1][2][0] = 18;  // floor on storey 2 too
  s.Check();
  EXPECT_EQ(s.R(0, corner).CoefL, 1.6);
  EXPECT_EQ(s.R(0, post).CoefL, 2.6);
  // Exactly 16 above is a floor without a column: no more than one storey.
  gGridNodeCodes[0][1][2][0] = 16;
  s.Check();
  EXPECT_EQ(s.R(0, post).CoefL, 1.6);
}

// The snow state: L plus 2.1539 (corner) or 3.8462 (other) per unit of the snow factor, here
// 0.5; the snow To and N take that L. Each column has PW1X 4.0 from a wall without a catalogue
// element (A1 0): To = (4 × b − Ls × 1.96) × 2.7, N = −Ls.
TEST(ColumnCheck, SnowStateValues) {
  struct Case {
    const char* what;
    int code;
    double b, lSnow;
  } cases[] = {
      {"other, nothing above", 1, 0.5, 0.6 + 1.9231},
      {"corner, nothing above", -1, 0.8, 0.4 + 1.07695},
      {"other, a storey above", 17, 0.5, 1.6 + 1.9231},
      {"corner, a storey above", -17, 0.8, 1.0 + 1.07695},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Columns s(1);
    gSnowFactor = 0.5;
    const int i = s.Column(0, 2, 2, c.code);
    s.Wall(0, 2, 2, 3, 2, 4.0);
    s.Check();
    const ColumnAxialResult& a = gColumnAxialResults[0][0][i];
    EXPECT_NEAR(a.CoefLSnow, c.lSnow, kTol);
    EXPECT_NEAR(a.ToXSnow, (4 * c.b - c.lSnow * 1.96) * 2.7, kTol);
    EXPECT_NEAR(a.NXSnow, -c.lSnow, kTol);
    EXPECT_NEAR(a.ToYSnow, -c.lSnow * 1.96 * 2.7, kTol);
    EXPECT_NEAR(a.NYSnow, -c.lSnow, kTol);
  }
  // A ground corner column of three storeys carrying two: 1.6 + 1.07695.
  Columns s(3);
  gSnowFactor = 0.5;
  const int corner = s.Column(0, 0, 0, -17);
  gGridNodeCodes[0][1][0][0] = -21;
  s.Check();
  EXPECT_NEAR(gColumnAxialResults[0][0][corner].CoefLSnow, 2.67695, kTol);
  gSnowFactor = 0;
}

TEST(ColumnCheck, WallDifferencesOnBothSides) {
  Columns s(1);
  const int left = s.Column(0, 0, 0), middle = s.Column(0, 2, 0), right = s.Column(0, 4, 0);
  const int top = s.Column(0, 0, 3);
  constexpr int kP1 = testhouse::kBoardP1;  // 5.2 kN/m, multiplier 2.5
  s.Wall(0, 0, 0, 2, 0, 5.2, kP1);
  s.Wall(0, 4, 0, 2, 0, 5.2, kP1);  // drawn towards smaller X
  s.Wall(0, 0, 3, 0, 0, 3.0, 0, [](WallRecord& w) { w.brace = 4, w.braceDirection = 1; });
  gNodeJointDemand[0][0][0][3].demand[2] = 13, gNodeJointDemand[0][0][0][3].demand[3] = 14;
  s.Check();
  // Rule 0: M = 5.2 × 1.0 / 1.96 from the base strength.
  EXPECT_NEAR(s.R(0, left).Pw1X, 5.2, kTol);
  EXPECT_NEAR(s.R(0, left).A1X, 5.2 / 1.96, kTol);
  EXPECT_NEAR(s.R(0, right).A1X, 5.2 / 1.96, kTol);
  EXPECT_EQ(s.R(0, middle).Pw1X, 0.0);  // equal walls on both sides
  EXPECT_EQ(s.R(0, middle).A1X, 0.0);
  // A cross brace of item 4 with nailed ends (row 5) counts twice; the demands (13, 14) at the
  // upper column's point add 4 after the magnitude.
  const double brace = 2 * gBraceElements[5].baseStrength / 1.96;
  EXPECT_NEAR(s.R(0, left).A1Y, brace, kTol);
  EXPECT_NEAR(s.R(0, top).A1Y, brace + 4, kTol);
  EXPECT_NEAR(s.R(0, top).Pw1Y, 3.0, kTol);
  // Rule 1 takes the catalogue's multipliers; item 4 with 2.0 ends takes row 4.
  gNValueMultiplierRule = 1;
  gWalls[0][0][2].braceEnd = BraceEnd20;
  s.Check();
  EXPECT_NEAR(s.R(0, left).A1X, 2.5, kTol);
  EXPECT_NEAR(s.R(0, left).A1Y, 2 * gBraceElements[4].wallMultiplier, kTol);
  gNValueMultiplierRule = 0;
}

// The brace correction of A1 is read from its table by the demand towards the smaller index
// first and towards the larger second, along X as along Y: the table is not symmetric, so each
// pair is tried both ways round. A column without walls shows the correction alone as its A1.
TEST(ColumnCheck, TheBraceCorrectionReadsTheDemandTowardsTheSmallerIndexFirst) {
  struct Case {
    int towardsSmaller, towardsLarger;
    double correction;
  };
  const Case cases[] = {{5, 7, 0.5}, {7, 5, 0.0},  {4, 14, 2.0}, {14, 4, 0.0},
                        {9, 11, 0.5}, {11, 9, 0.0}, {13, 14, 4.0}, {14, 13, 4.0},
                        {0, 5, 0.5}};  // −0.5, whose magnitude the N value takes
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.towardsSmaller << ", " << c.towardsLarger);
    Columns s(1);
    const int alongX = s.Column(0, 2, 2), alongY = s.Column(0, 4, 4);
    s.Wall(0, 8, 8, 9, 8, 0.0);  // a storey without walls gets no differences at all
    int(&x)[4] = gNodeJointDemand[0][0][2][2].demand;
    int(&y)[4] = gNodeJointDemand[0][0][4][4].demand;
    x[0] = c.towardsSmaller, x[1] = c.towardsLarger, x[2] = x[3] = 0;
    y[2] = c.towardsSmaller, y[3] = c.towardsLarger, y[0] = y[1] = 0;
    s.Check();
    EXPECT_EQ(s.R(0, alongX).A1X, c.correction);
    EXPECT_EQ(s.R(0, alongX).A1Y, 0.0);
    EXPECT_EQ(s.R(0, alongY).A1Y, c.correction);
    EXPECT_EQ(s.R(0, alongY).A1X, 0.0);
    std::memset(gNodeJointDemand, 0, sizeof gNodeJointDemand);
  }
}

// Every brace item with every end: the catalogue row whose multiplier (rule 1) a one-way brace
// wall gives the column at its foot. Items 4 and 5 have a nailed row of their own; items 4, 5
// and 6 take no row for an end outside the four; items 0 and 1 and any item past 10 none.
TEST(ColumnCheck, EveryBraceItemAndEndTakesItsCatalogueRow) {
  WallElementRecord saved[kBraceRows];
  std::copy(gBraceElements, gBraceElements + kBraceRows, saved);
  for (int row = 0; row < kBraceRows; ++row) gBraceElements[row].wallMultiplier = 10 + row;
  constexpr int kNone = -1;
  // [item][end]: くぎ打, 1.5, 2.0, 規定, an end outside the four.
  const int rows[12][5] = {
      {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
      {2, 2, 2, 2, 2},                     {3, 3, 3, 3, 3},
      {5, 4, 4, 4, kNone},                 {7, 6, 6, 6, kNone},
      {8, 8, 8, 8, kNone},                 {9, 9, 9, 9, 9},
      {10, 10, 10, 10, 10},                {11, 11, 11, 11, 11},
      {12, 12, 12, 12, 12},                {kNone, kNone, kNone, kNone, kNone},
  };
  for (int item = 0; item < 12; ++item) {
    for (int end = 0; end < 5; ++end) {
      SCOPED_TRACE(::testing::Message() << "item " << item << " end " << end);
      Columns s(1);
      gNValueMultiplierRule = 1;
      const int foot = s.Column(0, 0, 0);
      s.Column(0, 0, 3);
      s.Wall(0, 0, 3, 0, 0, 3.0);
      gWalls[0][0][0].brace = item, gWalls[0][0][0].braceEnd = end;
      s.Check();
      const int row = rows[item][end];
      EXPECT_NEAR(s.R(0, foot).A1Y, row == kNone ? 0.0 : 10.0 + row, kTol);
    }
  }
  gNValueMultiplierRule = 0;
  std::copy(saved, saved + kBraceRows, gBraceElements);
}

// A floor-1 column on X line `x` of Y line 0 with PW1X 4.0 from one wall, over floor-0 columns.
Columns UpperColumnOver(std::initializer_list<int> supportsX, int x = 2) {
  Columns s(2);
  for (const int sx : supportsX) s.Column(0, sx, 0);
  s.Column(1, x, 0);
  s.Wall(1, x, 0, x + 1, 0, 4.0);
  return s;
}

TEST(ColumnCheck, TransferToTheColumnsBelow) {
  {
    Columns s = UpperColumnOver({2});
    s.Check();
    const ColumnResult& r = s.R(0, 0);
    EXPECT_EQ(r.UpperCount, 1);
    EXPECT_EQ(r.UpperNo[0], 1);
    EXPECT_NEAR(r.Pw2X[0], 4.0, kTol);
    EXPECT_EQ(r.UpperDistA[0], 0.0);
    EXPECT_EQ(r.CoefB2[0], 0.5);
    // To = (0 + 4 × 0.5 − 0.6 × 1.96) × 2.7.
    EXPECT_NEAR(r.ToX, (4 * 0.5 - 0.6 * 1.96) * 2.7, kTol);
  }
  for (int c = 0; c < 2; ++c) {
    Columns s = c == 0 ? UpperColumnOver({0, 4}) : UpperColumnOver({0, 4}, 1);
    for (int i = 0; i <= 5; ++i) gGridX[i] = 0.91 * i;
    s.Check();
    const ColumnResult &left = s.R(0, 0), &right = s.R(0, 1);
    if (c == 0) {  // halfway, 1.82 m from each
      EXPECT_NEAR(left.Pw2X[0], 2.0, kTol);
      EXPECT_NEAR(left.UpperDistA[0], 1.82, kTol);
      EXPECT_NEAR(left.UpperDistB[0], 1.82, kTol);
      EXPECT_NEAR(left.UpperPw1X[0], 4.0, kTol);
    } else {  // 0.91 m from the left, 2.73 m from the right
      EXPECT_NEAR(left.Pw2X[0], 3.0, 1e-12);
      EXPECT_NEAR(right.Pw2X[0], 1.0, 1e-12);
      EXPECT_NEAR(right.UpperDistA[0], 2.73, kTol);
    }
    EXPECT_EQ(gResultPanel.axialForce.text, u"OK");
  }
}

TEST(ColumnCheck, AnUnsupportedColumnTurnsTheVerdict) {
  Columns s(3);
  s.Column(0, 0, 0);
  s.Column(1, 3, 5);
  s.Wall(1, 3, 5, 4, 5, 2.0);
  s.Column(2, 3, 5);
  s.Column(2, 7, 8);
  s.Wall(2, 7, 8, 8, 8, 2.0);
  std::u16string_view labels[] = {u"X 3", u"X 7", u"Y 5", u"Y 8"};
  std::copy(labels[0].begin(), labels[0].end(), gGridLabelX[3]);
  std::copy(labels[1].begin(), labels[1].end(), gGridLabelX[7]);
  std::copy(labels[2].begin(), labels[2].end(), gGridLabelY[5]);
  std::copy(labels[3].begin(), labels[3].end(), gGridLabelY[8]);
  gGridLabelX[3][3] = gGridLabelX[7][3] = gGridLabelY[5][3] = gGridLabelY[8][3] = 0;
  s.Check();
  // Floor slots 1 and 2 both record a column; slot 2 names its own.
  EXPECT_EQ(gResultPanel.axialForce.text, u"NG [X 7]-[Y 8]");
  EXPECT_EQ(gResultPanel.axialForce.fontColor, 0x0000FFu);
  gColumnCount[0][2] = 1;
  s.Check();
  EXPECT_EQ(gResultPanel.axialForce.text, u"NG [X 3]-[Y 5]");
  // A label gives the verdict its first five characters: six are cut, five stand whole.
  const std::u16string_view longer[] = {u"通り芯X12", u"Y1234"};
  std::copy(longer[0].begin(), longer[0].end(), gGridLabelX[3]);
  std::copy(longer[1].begin(), longer[1].end(), gGridLabelY[5]);
  gGridLabelX[3][6] = gGridLabelY[5][5] = 0;
  s.Check();
  EXPECT_EQ(gResultPanel.axialForce.text, u"NG [通り芯X1]-[Y1234]");
}

TEST(ColumnCheck, AFullListKeepsWritingItsLastSlot) {
  Columns s(2);
  const int support = s.Column(0, 5, 0);
  for (int i = 0; i < 9; ++i) {
    s.Column(1, 6 + i, 0);
    s.Wall(1, 6 + i, 0, 6 + i, 1, 1.0 + i);  // along Y: PW1Y only
  }
  s.Check();
  const ColumnResult& r = s.R(0, support);
  EXPECT_EQ(r.UpperCount, 7);
  // The eighth and the ninth went into slot 7; all eight slots enter the sums.
  EXPECT_NEAR(r.Pw2Y[6], 7.0, kTol);
  EXPECT_NEAR(r.Pw2Y[7], 9.0, kTol);
  EXPECT_EQ(r.UpperNo[7], 9);
  double sum = 0;
  for (int z = 0; z < 8; ++z) sum += r.Pw2Y[z] * 0.5;
  EXPECT_NEAR(r.ToY, (sum - 0.6 * 1.96) * 2.7, kTol);
}

// Which columns of the storey below take an upper column's X or Y difference (4.0 kN/m) when
// it does not stand on one: a lever between two supports on one of its lines, else the whole to
// the first support found, in the order of its direction. The upper column stands at (5, 5).
TEST(ColumnCheck, OrderOfTheSupportCasesOfEachDirection) {
  struct Receipt {
    int x, y;
    double share, a, b;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> supports;
    bool alongY;
    std::vector<Receipt> receipts;
  } cases[] = {
      {"X: lever along X first", {{3, 5}, {6, 5}, {5, 2}, {5, 9}}, false,
       {{3, 5, 4.0 / 3, 2, 1}, {6, 5, 8.0 / 3, 1, 2}}},
      {"X: lever along Y second", {{3, 5}, {5, 2}, {5, 9}}, false,
       {{5, 2, 16.0 / 7, 3, 4}, {5, 9, 12.0 / 7, 4, 3}}},
      {"X: xd before yu", {{3, 5}, {5, 9}}, false, {{3, 5, 4, 0, 0}}},
      {"X: xu before yd", {{6, 5}, {5, 2}}, false, {{6, 5, 4, 0, 0}}},
      {"X: yd before yu", {{5, 2}}, false, {{5, 2, 4, 0, 0}}},
      {"X: yu last", {{5, 9}}, false, {{5, 9, 4, 0, 0}}},
      {"Y: lever along Y first", {{3, 5}, {6, 5}, {5, 2}, {5, 9}}, true,
       {{5, 2, 16.0 / 7, 3, 4}, {5, 9, 12.0 / 7, 4, 3}}},
      {"Y: lever along X second", {{3, 5}, {6, 5}, {5, 2}}, true,
       {{3, 5, 4.0 / 3, 2, 1}, {6, 5, 8.0 / 3, 1, 2}}},
      {"Y: yd before xu", {{6, 5}, {5, 2}}, true, {{5, 2, 4, 0, 0}}},
      {"Y: yu before xd", {{3, 5}, {5, 9}}, true, {{5, 9, 4, 0, 0}}},
      {"Y: xd before xu", {{3, 5}}, true, {{3, 5, 4, 0, 0}}},
      {"Y: xu last", {{6, 5}}, true, {{6, 5, 4, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Columns s(2);
    for (const auto& [x, y] : c.supports) s.Column(0, x, y);
    s.Column(1, 5, 5);
    if (c.alongY)
      s.Wall(1, 5, 5, 5, 6, 4.0, kBoardP1);
    else
      s.Wall(1, 5, 5, 6, 5, 4.0, kBoardP1);
    s.Check();
    EXPECT_EQ(gResultPanel.axialForce.text, u"OK");
    // The upper column's multiplier difference travels with its strength difference.
    const double a1 = c.alongY ? s.R(1, 0).A1Y : s.R(1, 0).A1X;
    ASSERT_GT(a1, 0.0);
    for (int i = 0; i < static_cast<int>(c.supports.size()); ++i) {
      const ColumnResult& r = s.R(0, i);
      const int x = c.supports[i].first, y = c.supports[i].second;
      SCOPED_TRACE(testing::Message() << "support (" << x << ", " << y << ")");
      const auto got = std::find_if(c.receipts.begin(), c.receipts.end(),
                                    [&](const Receipt& e) { return e.x == x && e.y == y; });
      if (got == c.receipts.end()) {
        EXPECT_EQ(r.UpperCount, 0);
        continue;
      }
      EXPECT_EQ(r.UpperCount, 1);
      EXPECT_NEAR(c.alongY ? r.Pw2Y[0] : r.Pw2X[0], got->share, kTol);
      EXPECT_NEAR(c.alongY ? r.UpperPw1Y[0] : r.UpperPw1X[0], 4.0, kTol);
      EXPECT_NEAR(c.alongY ? r.UpperA1Y[0] : r.UpperA1X[0], a1, kTol);
      EXPECT_NEAR(c.alongY ? r.A2Y[0] : r.A2X[0], a1 * got->share / 4.0, kTol);
      EXPECT_EQ(c.alongY ? r.Pw2X[0] : r.Pw2Y[0], 0.0);
      EXPECT_NEAR(r.UpperDistA[0], got->a, kTol);
      EXPECT_NEAR(r.UpperDistB[0], got->b, kTol);
    }
  }
}

// Three storeys: what a middle column received from the top storey goes on to the ground
// storey. The top column (2, 0) is a corner (b 0.8) with PW1X 4.0 and A1X 5.2 / 1.96 from a P1
// wall; it stands on the middle column (2, 0), second in its storey's order after (0, 3); the
// ground storey carries it on (1, 0) and (4, 0), 1 m and 2 m away.
TEST(ColumnCheck, ThreeStoreySecondTransfer) {
  Columns s(3);
  const int left = s.Column(0, 1, 0), right = s.Column(0, 4, 0);
  s.Column(1, 0, 3);
  const int middle = s.Column(1, 2, 0);
  s.Column(2, 2, 0, -1);
  s.Wall(2, 2, 0, 3, 0, 4.0, testhouse::kBoardP1);
  s.Check();
  const double a1 = 5.2 / 1.96;
  const ColumnResult& m = s.R(1, middle);
  ASSERT_EQ(m.UpperCount, 1);
  EXPECT_EQ(m.UpperNo[0], 1);
  EXPECT_EQ(m.CoefB2[0], 0.8);
  EXPECT_NEAR(m.Pw2X[0], 4.0, kTol);
  struct Expected {
    int column;
    double share, a, b;
  } expected[] = {{left, 2.0 / 3, 1, 2}, {right, 1.0 / 3, 2, 1}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.column);
    const ColumnResult& r = s.R(0, e.column);
    EXPECT_EQ(r.UpperCount, 0);
    ASSERT_EQ(r.TopCount, 1);
    EXPECT_EQ(r.TopNo[0], 2);
    EXPECT_EQ(r.TopNo[1], -1);
    EXPECT_EQ(r.CoefB3[0], 0.8);
    EXPECT_NEAR(r.TopPw2X[0], 4.0, kTol);
    EXPECT_NEAR(r.TopA2X[0], a1, kTol);
    EXPECT_NEAR(r.Pw3X[0], 4.0 * e.share, kTol);
    EXPECT_NEAR(r.A3X[0], a1 * e.share, kTol);
    EXPECT_EQ(r.Pw3Y[0], 0.0);
    EXPECT_NEAR(r.TopDistA[0], e.a, kTol);
    EXPECT_NEAR(r.TopDistB[0], e.b, kTol);
    // Nothing of its own storey or the one above: To = (PW3 × b3 − 0.6 × 1.96) × 2.7.
    EXPECT_NEAR(r.ToX, (4.0 * e.share * 0.8 - 0.6 * 1.96) * 2.7, kTol);
    EXPECT_NEAR(r.NX, a1 * e.share * 0.8 - 0.6, kTol);
  }
  EXPECT_EQ(gResultPanel.axialForce.text, u"OK");
  EXPECT_EQ(gStoreyLoad47[0][0].recorded, 0);
}

// Thirteen middle columns pass one entry each to the one ground column (5, 0): the twelfth and
// thirteenth go into slot 11, the count stays 11. A middle column (3, 7) with no ground column
// on its lines is recorded in the ground storey's slot.
TEST(ColumnCheck, SecondTransferFullListAndFailure) {
  Columns s(3);
  const int ground = s.Column(0, 5, 0);
  s.Column(1, 3, 7);
  s.Column(2, 3, 7);
  s.Wall(2, 3, 7, 4, 7, 2.0);
  for (int i = 0; i < 13; ++i) {
    s.Column(1, 6 + i, 0);
    s.Column(2, 6 + i, 0);
    s.Wall(2, 6 + i, 0, 6 + i, 1, 1.0 + i);  // along Y: PW1Y only
  }
  std::u16string_view labels[] = {u"X3", u"Y7"};
  std::copy(labels[0].begin(), labels[0].end(), gGridLabelX[3]);
  std::copy(labels[1].begin(), labels[1].end(), gGridLabelY[7]);
  gGridLabelX[3][2] = gGridLabelY[7][2] = 0;
  s.Check();
  const ColumnResult& r = s.R(0, ground);
  EXPECT_EQ(r.TopCount, 11);
  // (3, 7) is first in the middle storey's order: the columns on line Y0 are 2 .. 14.
  EXPECT_EQ(r.TopNo[0], 2);
  EXPECT_NEAR(r.Pw3Y[10], 11.0, kTol);
  EXPECT_NEAR(r.TopPw2Y[11], 13.0, kTol);
  EXPECT_NEAR(r.Pw3Y[11], 13.0, kTol);
  EXPECT_EQ(r.TopNo[11], 14);
  EXPECT_EQ(r.CoefB3[11], 0.5);
  double sum = 0;
  for (int z = 0; z <= 10; ++z) sum += (1.0 + z) * 0.5;
  sum += 13 * 0.5;
  EXPECT_NEAR(r.ToY, (sum - 0.6 * 1.96) * 2.7, kTol);
  EXPECT_EQ(gStoreyLoad47[0][0].recorded, 1);
  EXPECT_EQ(gStoreyLoad47[0][0].x, 3);
  EXPECT_EQ(gStoreyLoad47[0][0].y, 7);
  EXPECT_EQ(gStoreyLoad47[0][1].recorded, 0);
  EXPECT_EQ(gResultPanel.axialForce.text, u"NG [X3]-[Y7]");
}

// Which grid points of the storey below hold a support: a corner column (negative code) does, a
// point inside a floor without a column (code 16) does not; of two columns at one point the first
// in the table takes the entry.
TEST(ColumnCheck, SupportsByTheirNodeCodes) {
  {
    Columns s(2);
    s.Column(0, 0, 0, -1);
    s.Column(0, 4, 0, 17);
    for (const int x : {1, 2, 3}) gGridNodeCodes[0][0][x][0] = 16;
    s.Column(1, 2, 0);
    s.Wall(1, 2, 0, 3, 0, 4.0);
    s.Check();
    EXPECT_NEAR(s.R(0, 0).Pw2X[0], 2.0, kTol);
    EXPECT_NEAR(s.R(0, 1).Pw2X[0], 2.0, kTol);
    EXPECT_NEAR(s.R(0, 1).UpperDistA[0], 2.0, kTol);
  }
  {
    Columns s = UpperColumnOver({2, 2});
    s.Check();
    EXPECT_EQ(s.R(0, 0).UpperCount, 1);
    EXPECT_NEAR(s.R(0, 0).Pw2X[0], 4.0, kTol);
    EXPECT_EQ(s.R(0, 1).UpperCount, 0);
  }
}

// An entry names the upper column by its place in its storey's order (by X), not by its record.
TEST(ColumnCheck, EntriesNumberTheUpperColumnsInTheirOrder) {
  Columns s(2);
  s.Column(0, 2, 0);
  s.Column(0, 6, 0);
  s.Column(1, 6, 0);
  s.Column(1, 2, 0);
  s.Wall(1, 6, 0, 7, 0, 4.0);
  s.Wall(1, 2, 0, 3, 0, 4.0);
  s.Check();
  EXPECT_EQ(s.R(0, 0).UpperNo[0], 1);
  EXPECT_EQ(s.R(0, 1).UpperNo[0], 2);
}

// Three storeys: the floor-1 column (3, 5) finds no support on floor 0 (slot 1); the floor-1
// column (1, 0) passes on what it received from floor 2 and finds none either (slot 0). The
// verdict names the highest slot's column.
TEST(ColumnCheck, EachStoreyRecordsItsUnsupportedColumnInItsOwnSlot) {
  Columns s(3);
  s.Column(0, 7, 8);
  s.Column(1, 1, 0);
  s.Column(1, 3, 5);
  s.Wall(1, 3, 5, 4, 5, 2.0);
  s.Column(2, 1, 0);
  s.Wall(2, 1, 0, 2, 0, 2.0);
  const std::u16string_view labels[] = {u"X 1", u"X 3", u"Y 0", u"Y 5"};
  std::copy(labels[0].begin(), labels[0].end(), gGridLabelX[1]);
  std::copy(labels[1].begin(), labels[1].end(), gGridLabelX[3]);
  std::copy(labels[2].begin(), labels[2].end(), gGridLabelY[0]);
  std::copy(labels[3].begin(), labels[3].end(), gGridLabelY[5]);
  gGridLabelX[1][3] = gGridLabelX[3][3] = gGridLabelY[0][3] = gGridLabelY[5][3] = 0;
  s.Check();
  ASSERT_EQ(s.R(1, 0).UpperCount, 1);
  EXPECT_EQ(gResultPanel.axialForce.text, u"NG [X 3]-[Y 5]");
}

// Three storeys: the top column (2, 0) stands halfway between the middle columns (0, 0) and
// (4, 0), each of which passes its half, not the top column's whole difference, to the ground
// column under it.
TEST(ColumnCheck, TheSecondTransferPassesTheShares) {
  Columns s(3);
  s.Column(0, 0, 0);
  s.Column(0, 4, 0);
  s.Column(1, 0, 0);
  s.Column(1, 4, 0);
  s.Column(2, 2, 0);
  s.Wall(2, 2, 0, 3, 0, 4.0);
  s.Check();
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(s.R(1, i).Pw2X[0], 2.0, kTol) << i;
    EXPECT_NEAR(s.R(0, i).TopPw2X[0], 2.0, kTol) << i;
    EXPECT_NEAR(s.R(0, i).Pw3X[0], 2.0, kTol) << i;
  }
}

}  // namespace
