// Wall strengths, reductions and storey totals of small houses, worked out by hand from the
// catalogue rows they use (P1: 5.2 kN/m, stiffness 860, multiplier 2.5; G1: 2.6; P4: 4.0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "house_builder.h"
#include "support/scripted_dialogs.h"

namespace {

using testhouse::HouseBuilder;
using testhouse::TwoStoreyPrecise;
using testhouse::kLooseTol;
using testhouse::kBoardP1;
constexpr int kP4 = 30, kG1 = 21;  // board rows
constexpr int kB3 = 5;                      // brace item 90x45

using testhouse::BoardLeft;

// One storey, general method, national: a light roof (0,0)-(8,6) and
//   W0 (0,0)-(2,0) P1, joint Ⅰ                         X wall, y = 10 m from the origin
//   W1 (8,2)-(8,4) P4 between ＜3kN posts, through columns at (8,0) and (8,6): joint Ⅲ
//   W2 (0,0)-(0,2) P1, W3 (0,2)-(0,3) window, W4 (0,3)-(0,6) G1 on the line x = 0
//   W5 (4,6)-(6,6) one-way B3 brace with 1.5 ends, drawn to the right, y = 4 m
// Every other column is a 告示 post.
HouseBuilder OneStoreyWalls() {
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3);
  h.Column(0, 0, 0, ColumnThrough12).Column(0, 8, 0, ColumnThrough12);
  h.Column(0, 0, 6, ColumnThrough12).Column(0, 8, 6, ColumnThrough12);
  h.Column(0, 2, 0).Column(0, 0, 2).Column(0, 0, 3).Column(0, 4, 6).Column(0, 6, 6);
  h.Column(0, 8, 2, ColumnPost, HardwareUnder3kN).Column(0, 8, 4, ColumnPost, HardwareUnder3kN);
  h.Wall(0, 0, 0, 2, 0, BoardLeft(kBoardP1)).Wall(0, 8, 2, 8, 4, BoardLeft(kP4));
  h.Wall(0, 0, 0, 0, 2, BoardLeft(kBoardP1)).Wall(0, 0, 2, 0, 3, [](WallRecord& w) {
    w.opening = WallWindow;
  });
  h.Wall(0, 0, 3, 0, 6, BoardLeft(kG1));
  h.Wall(0, 4, 6, 6, 6, [](WallRecord& w) {
    w.brace = kB3, w.braceEnd = BraceEnd15, w.braceDirection = BraceOneWay;
  });
  return h;
}

TEST(WallStrength, OneStoreyGeneralMethod) {
  testsupport::ScriptedDialogs dialogs;
  OneStoreyWalls().Recompute();
  const WallResult* r = gWallResults[0][0];
  // W0: 5.2 kN/m on joint Ⅰ: factor 1; the general method takes the strength as stiffness.
  EXPECT_EQ(r[0].jointClass, 0);
  EXPECT_NEAR(r[0].strengthX[0], 2 * 5.2, kLooseTol);
  EXPECT_NEAR(r[0].stiffnessX[0], 2 * 5.2, kLooseTol);
  EXPECT_EQ(r[0].strengthY[0], 0.0);
  // W1: 4.0 kN/m on joint Ⅲ, foundation Ⅰ, one storey (T4 rows 1 and 2 at class Ⅲ: 0.6, 0.5):
  // 0.6 + (4.0 − 3.0) × (0.5 − 0.6) / 2 = 0.55.
  EXPECT_EQ(r[1].jointClass, 2);
  EXPECT_NEAR(r[1].jointFactor[0], 0.55, kLooseTol);
  EXPECT_NEAR(r[1].strengthY[0], 2 * 4.0 * 0.55, kLooseTol);  // 4.4 kN
  // W3: a 1 m window between walls with strength elements: code 1, run 1 m; the general
  // method's opening wall gives 0.6 kN/m (below 1 kN/m: no reduction).
  EXPECT_EQ(r[3].wallTypeCode, 1);
  EXPECT_NEAR(r[3].runLength, 1.0, kLooseTol);
  EXPECT_NEAR(r[3].strengthY[0], 0.6, kLooseTol);
  // W5: B3 with 1.5 ends: 3.2 × 0.8 = 2.56 either way, 2.96 in compression (case 1, drawn to
  // the right), 2.08 in tension (case 2).
  EXPECT_NEAR(r[5].baseStrength[CaseUndirected], 2.56, kLooseTol);
  EXPECT_NEAR(r[5].baseStrength[CaseXForward], 2.96, kLooseTol);
  EXPECT_NEAR(r[5].baseStrength[CaseXBackward], 2.08, kLooseTol);

  // Totals of state 0: ΣX = 10.4 + 2 × 2.56 = 15.52; ΣY = 10.4 + 0.6 + 7.8 + 4.4 = 23.2.
  EXPECT_NEAR(gWallTotals37[0][0][0], 10.4 + 5.12, 1e-9);
  EXPECT_NEAR(gWallTotals38[0][0][0], 23.2, 1e-9);
  // State 1 takes case 1 along X (2 × 2.96), state 2 case 2 (2 × 2.08).
  EXPECT_NEAR(gWallTotals37[0][0][1], 10.4 + 5.92, 1e-9);
  EXPECT_NEAR(gWallTotals37[0][0][2], 10.4 + 4.16, 1e-9);
  // Centre of rigidity (stiffness = strength): x = 4.4 × 8 / 23.2; y = (10.4 × 10 + 5.12 × 4)
  // / 15.52. Centre of gravity: the roof's (4, 7).
  const double cx = 4.4 * 8 / 23.2, cy = (10.4 * 10 + 5.12 * 4) / 15.52;
  EXPECT_NEAR(gWallTotals01[0][0][0], cx, 1e-12);
  EXPECT_NEAR(gWallTotals02[0][0][0], cy, 1e-12);
  EXPECT_NEAR(gWallTotals23[0][0][0], 4 - cx, 1e-12);
  EXPECT_NEAR(gWallTotals24[0][0][0], cy - 7, 1e-12);
  // KR = Σ Ky dx² + Σ Kx dy²; rex = √(KR / ΣKx), Rex = ey / rex; Rey = ex / √(KR / ΣKy).
  const double kr = 18.8 * cx * cx + 4.4 * (8 - cx) * (8 - cx) + 10.4 * (10 - cy) * (10 - cy) +
                    5.12 * (4 - cy) * (4 - cy);
  EXPECT_NEAR(gWallTotals15[0][0][0], kr, 1e-9);
  const double rex = std::sqrt(kr / 15.52), rey = std::sqrt(kr / 23.2);
  EXPECT_NEAR(gWallTotals21[0][0][0], (cy - 7) / rex, 1e-12);
  EXPECT_NEAR(gWallTotals22[0][0][0], (4 - cx) / rey, 1e-12);
  const double fe = std::clamp(1 / ((4 - cx) / rey * 3.33 + 0.5), 0.5, 1.0);
  EXPECT_NEAR(gWallTotals34[0][0][0], fe, 1e-12);
  // Share of the required strength (0.28 × 48) on X line 8: 4.4 / 23.2 × Ce × Qr, Ce within 1..1.5.
  const double ce = std::clamp((4 - cx) / rey * 10 / 3 + 0.5, 1.0, 1.5);
  EXPECT_NEAR(gFloorStrip32[0][0][8][0], 4.4 / 23.2 * ce * 0.28 * 48, 1e-12);
  // Four-division: quarter lines at y 1.5 and 4.5 (grid), x 2 and 6. Solid X walls on grid
  // y 0 (W0) in ａ and on y 6 (W5) in ｂ; Y walls at x 0 (solid W2, W4) in イ, at x 8 (W1) in ロ.
  EXPECT_NEAR(gWallTotals45[0][0], 10.4, 1e-12);
  EXPECT_NEAR(gWallTotals46[0][0], 5.12, 1e-12);
  EXPECT_NEAR(gWallTotals47[0][0], 10.4 + 7.8, 1e-12);
  EXPECT_NEAR(gWallTotals48[0][0], 4.4, 1e-12);
}

TEST(WallStrength, ShearShareLimitsAndTorsionCorrection) {
  testsupport::ScriptedDialogs dialogs;
  // X line 8 holds W1 only: 4.4 of ΣKy 23.2. Qr = 0.28 × 48.
  const double qr = 0.28 * 48, share = 4.4 / 23.2;
  struct Case {
    int options;
    double (*factor)(double ce, double torsion);
  } cases[] = {
      {0, [](double ce, double) { return std::clamp(ce, 1.0, 1.5); }},
      {16, [](double ce, double) { return std::max(ce, 1.0); }},
      {32, [](double ce, double) { return std::min(ce, 1.5); }},
      {48, [](double ce, double) { return ce; }},
      {4, [](double, double torsion) { return std::max(torsion, 1.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    HouseBuilder h = OneStoreyWalls();
    gEccentricityOptions = c.options;
    h.Recompute();
    const double rey = gWallTotals22[0][0][0], cx = gWallTotals01[0][0][0];
    // Torsion: αy = (gravity x − rigidity x) × ΣKy / KR; line factor (8 − cx) αy + 1.
    const double alpha = (4 - cx) * 23.2 / gWallTotals15[0][0][0];
    const double expected = share * c.factor(rey * 10 / 3 + 0.5, (8 - cx) * alpha + 1) * qr;
    EXPECT_NEAR(gFloorStrip32[0][0][8][0], expected, 1e-12);
  }
}

TEST(WallStrength, OpeningWallsOfTheGeneralMethod) {
  testsupport::ScriptedDialogs dialogs;
  // W3, the 1 m window without strength elements, under the settings that decide its strength.
  struct Case {
    const char* what;
    void (*set)();
    double strength;
  } cases[] = {
      {"counted at 0.6 kN/m", [] {}, 0.6},
      {"opening walls without elements have none", [] { gOpeningWallStrengthRule = 1; }, 0.0},
      {"other elements by the solid-wall ratio", [] { gOtherElementsBasis = 1; }, 0.0},
      {"evaluation method 2", [] { gEvaluationMethod = 1; }, 0.0},
      {"city edition: no length", [] { gOperatingMode = OperatingModeCity; }, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HouseBuilder h = OneStoreyWalls();
    c.set();
    h.Recompute();
    EXPECT_NEAR(gWallResults[0][0][3].strengthY[0], c.strength, 1e-12);
  }
}

TEST(WallStrength, SteepSlantedWallLosesItsXPartUnlessCounted) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  h.Rect(0, 0, 0, 8, 6, 3).Column(0, 0, 0).Column(0, 2, 3).Column(0, 3, 0).Column(0, 6, 3);
  h.Wall(0, 0, 0, 2, 3, BoardLeft(kBoardP1)).Wall(0, 3, 0, 6, 3, BoardLeft(kBoardP1));  // steeper than 45°; 45°
  h.Recompute();
  const WallResult* r = gWallResults[0][0];
  EXPECT_EQ(r[0].strengthX[0], 0.0);
  EXPECT_NEAR(r[0].strengthY[0], 3 * 5.2, 1e-12);
  EXPECT_NEAR(r[1].strengthX[0], 3 * 5.2, 1e-12);
  EXPECT_NEAR(r[1].strengthY[0], 3 * 5.2, 1e-12);
  // Stiffness along X of the 45° wall: (3 / √18) × 3 × 5.2.
  EXPECT_NEAR(r[1].stiffnessX[0], 3 / std::sqrt(18.0) * 3 * 5.2, 1e-12);
  gSlantedWallRule = 1;
  h.Recompute();
  EXPECT_NEAR(gWallResults[0][0][0].strengthX[0], 2 * 5.2, 1e-12);
}

// A 45° wall from (0, 0) to (4, 4) m (grid (0,10)-(4,6)), P1 on one face between 告示 posts,
// under a light roof from (0, 0) to (8, 8) m: strength 4 × 5.2 = 20.8 kN and stiffness
// K = (4 / √32) × 20.8 each way. Each end takes half of everything, so the centre of rigidity is
// the wall's middle (2, 2), 2 m from the centre of gravity (4, 4) each way.
TEST(StoreyTotals, SlantedWallSharedByItsEnds) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h(1);
  gSnowFactor = 0.26;
  h.Rect(0, 0, 2, 8, 10, 3).Column(0, 0, 10).Column(0, 4, 6);
  h.Wall(0, 0, 10, 4, 6, BoardLeft(kBoardP1));
  h.Recompute();
  const double k = 4 / std::sqrt(32.0) * 20.8;
  for (int t = 0; t < kLoadingStates; ++t) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(gWallTotals03[0][0][t], k, kLooseTol);
    EXPECT_NEAR(gFloorStrip35[0][0][10][t], k / 2, kLooseTol);
    EXPECT_NEAR(gFloorStrip35[0][0][6][t], k / 2, kLooseTol);
    EXPECT_NEAR(gFloorStrip36[0][0][0][t], k / 2, kLooseTol);
    EXPECT_NEAR(gFloorStrip36[0][0][4][t], k / 2, kLooseTol);
    EXPECT_NEAR(gWallTotals05[0][0][t], k / 2 * 4, kLooseTol);  // Σ Ky·x: halves at x 0 and 4
    EXPECT_NEAR(gWallTotals06[0][0][t], k / 2 * 4, kLooseTol);
    EXPECT_NEAR(gWallTotals01[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals02[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals23[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals24[0][0][t], 2.0, kLooseTol);
    // Arms of 2 m at both ends, halved: K / 2 × (4 + 4) each way; radius √(8K / K).
    EXPECT_NEAR(gWallTotals13[0][0][t], 4 * k, kLooseTol);
    EXPECT_NEAR(gWallTotals14[0][0][t], 4 * k, kLooseTol);
    EXPECT_NEAR(gWallTotals19[0][0][t], std::sqrt(8.0), kLooseTol);
    EXPECT_NEAR(gWallTotals21[0][0][t], 2 / std::sqrt(8.0), kLooseTol);
    // The snow state has its own centre, at the same place.
    EXPECT_NEAR(gWallTotals07[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals08[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals29[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals30[0][0][t], 2.0, kLooseTol);
    EXPECT_NEAR(gWallTotals27[0][0][t], 2 / std::sqrt(8.0), kLooseTol);
  }
  // Four-division: the wall counts by its first end alone, (0, 0) m: grid Y 10 is beyond the
  // high-Y quarter line 8 (region ｂ), grid X 0 below the low-X one 2 (region イ); both halves
  // of each list land there.
  EXPECT_NEAR(gWallTotals45[0][0], 0.0, kLooseTol);
  EXPECT_NEAR(gWallTotals46[0][0], 20.8, kLooseTol);
  EXPECT_NEAR(gWallTotals47[0][0], 20.8, kLooseTol);
  EXPECT_NEAR(gWallTotals48[0][0], 0.0, kLooseTol);
}

TEST(WallStrength, TwoStoreysPreciseMethodWithSnow) {
  testsupport::ScriptedDialogs dialogs;
  TwoStoreyPrecise().Recompute();
  const WallResult& low = gWallResults[0][0][0];
  const WallResultExtra& lowSnow = gWallResultsExtra[0][0][0];
  // Storey 1: 10.4 kN/m, stiffness 1720, joint Ⅱ; lower-storey table T3 row 3: 0.8; snow 1 m
  // (T6 row 3): 0.95; no deterioration: factor 1.
  EXPECT_EQ(low.jointClass, 1);
  EXPECT_EQ(low.underFloorBothEnds, 1);
  EXPECT_NEAR(low.jointFactor[0], 0.8, kLooseTol);
  EXPECT_NEAR(lowSnow.snowJointFactor[0], 0.95, kLooseTol);
  EXPECT_NEAR(low.strengthX[0], 4 * 10.4 * 0.8, 1e-12);  // 33.28 kN
  EXPECT_NEAR(low.stiffnessX[0], 4 * 1720 * 0.8, 1e-9);  // 5504
  EXPECT_NEAR(lowSnow.snowStrengthX[0], 4 * 10.4 * 0.95, 1e-12);
  EXPECT_NEAR(low.multiplierLengthX[0], 4 * 5.0, 1e-12);
  // Storey 2: 5.2 kN/m on joint Ⅳ, top storey T2 rows 2 and 3: 0.25 + 0.2 × (0.2 − 0.25) / 2;
  // snow T5: 0.6 + 0.2 × (0.5 − 0.6) / 2.
  const WallResult& top = gWallResults[0][1][0];
  const double factor = 0.25 + 0.2 * (0.2 - 0.25) / 2, snowFactor = 0.6 + 0.2 * (0.5 - 0.6) / 2;
  EXPECT_EQ(top.jointClass, 3);
  EXPECT_NEAR(top.jointFactor[0], factor, 1e-12);                                 // 0.245
  EXPECT_NEAR(gWallResultsExtra[0][1][0].snowJointFactor[0], snowFactor, 1e-12);  // 0.59
  EXPECT_NEAR(top.strengthX[0], 4 * 5.2 * factor, 1e-12);

  // Required strength: Rf = 1, K1 = 1.0, K2 = 1.37; storey 2 (4 m) gives 1.15 to storey 1:
  // Qr1 = 0.72 × 1.15 × 16, Qr2 = 0.28 × 1.37 × 16. Snow adds 0.26 to each coefficient.
  const double qr1 = 0.72 * 1.15 * 16, qr2 = 0.28 * 1.37 * 16;
  EXPECT_NEAR(gStoreyLoad31[0][0], qr1, 1e-12);
  EXPECT_NEAR(gStoreyLoad31[0][1], qr2, 1e-12);
  EXPECT_NEAR(gStoreyLoad41[0][1], (0.28 * 1.37 + 0.26) * 16, 1e-12);
  // Stiffness ratio: rs = ΣKx / Qr; mean over the storeys; Rs = rs / mean; Fsr below Rs 0.6.
  const double rs1 = 5504 / qr1, rs2 = 4 * 860 * factor / qr2, mean = (rs1 + rs2) / 2;
  EXPECT_NEAR(gScoreTable01[0][0][0], rs1, 1e-9);
  EXPECT_NEAR(gScoreTable13[0][0], mean, 1e-9);
  EXPECT_NEAR(gScoreTable03[0][1][0], rs2 / mean, 1e-12);
  EXPECT_NEAR(gScoreTable05[0][1][0], 1 / (2 - rs2 / mean / 0.6), 1e-12);
  EXPECT_EQ(gScoreTable05[0][0][0], 1.0);
}

TEST(WallStrength, ResultsAreAFunctionOfTheDocument) {
  testsupport::ScriptedDialogs dialogs;
  HouseBuilder h = OneStoreyWalls();
  gRequiredStrengthMethod = ReqBuildingLaw;
  h.Recompute();
  // An edit: the required strength changes with the new wall's weight, and the shares and
  // stiffness ratios of the same repaint already use it.
  h.Wall(0, 2, 0, 4, 0, BoardLeft(kG1));
  h.Column(0, 4, 0);
  h.Recompute();
  const double qr = gStoreyLoad31[0][0];
  EXPECT_NEAR(gScoreTable01[0][0][0], gWallTotals03[0][0][0] / qr, 1e-12);
  const auto snapshot = [] {
    return std::vector<char>(reinterpret_cast<const char*>(gWallResults[0][0]),
                             reinterpret_cast<const char*>(gWallResults[0][1]));
  };
  const std::vector<char> once = snapshot();
  const double shareOnce = gFloorStrip32[0][0][8][0];
  h.Recompute();
  EXPECT_EQ(snapshot(), once);
  EXPECT_EQ(gFloorStrip32[0][0][8][0], shareOnce);
}

TEST(WallStrength, ResultsDoNotDependOnEarlierDocuments) {
  testsupport::ScriptedDialogs dialogs;
  // The results of the walls there are (records beyond the count mean nothing).
  const auto snapshot = [] {
    const char* first = reinterpret_cast<const char*>(gWallResults[0][0]);
    return std::vector<char>(first, first + gWallCount[0][0] * sizeof(WallResult));
  };
  // A city-edition house with snow and opening runs first, then the one-storey house.
  HouseBuilder before(1);
  gOperatingMode = OperatingModeCity;
  gDiagnosisMethod = MethodPrecise1;
  gSnowFactor = 0.52;
  before.Rect(0, 0, 0, 8, 6, 3).ColumnsOnGrid(0, 0, 0, 8, 0);
  for (int x = 0; x < 8; ++x)
    before.Wall(0, x, 0, x + 1, 0, [x](WallRecord& w) {
      w.opening = x % 2 ? WallWindow : WallSolid;
      w.boardLeft = x % 2 ? 0 : kBoardP1;
    });
  before.Recompute();
  // The city edition has no snow tables: snow takes the plain joint factor.
  EXPECT_EQ(gWallResultsExtra[0][0][0].snowJointFactor[0], gWallResults[0][0][0].jointFactor[0]);
  OneStoreyWalls().Recompute();
  const std::vector<char> after = snapshot();
  std::memset(gWallResults, 0, sizeof gWallResults);  // as in a fresh program
  OneStoreyWalls().Recompute();
  EXPECT_EQ(snapshot(), after);
}

}  // namespace
