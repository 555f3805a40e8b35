/*
 * Runs the evaluation of the current plan and turns its result tables into the texts and colours
 * of one shared panel, gResultPanel. EvaluateResults drives it: the calculation steps go first,
 * then the Show functions read their tables and fill the panel group by group. On the way
 * ShowScores also writes back which case combination gave each smallest score. The snow setting
 * picks the scores and eccentricities shown, and the brace-direction setting decides whether
 * several combinations or loading states are compared or just the first.
 */
#include "calc/evaluation/result_panel.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluation/above_below_ratios.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/floor_check.h"
#include "calc/evaluation/upper_structure_score.h"
#include "calc/evaluation/wall_quantity_check.h"
#include "calc/strength/calc_support.h"
#include "model/palette.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"

ResultPanel gResultPanel;

namespace {

using plat::MakeColor;

// By ScoreVerdict, on the current storey and on the others.
constexpr plat::Color kScoreColours[2][4] = {
    {MakeColor(0, 0, 183), MakeColor(0, 183, 0), MakeColor(183, 165, 0), MakeColor(183, 0, 0)},
    {MakeColor(74, 74, 108), MakeColor(74, 108, 74), MakeColor(106, 103, 77),
     MakeColor(106, 77, 77)}};
// By EccentricityRank, on the current storey and on the others.
constexpr plat::Color kEccentricityColours[2][3] = {
    {MakeColor(0, 183, 0), MakeColor(183, 165, 0), MakeColor(183, 0, 0)},
    {MakeColor(74, 108, 74), MakeColor(106, 103, 77), MakeColor(106, 77, 77)}};
constexpr plat::Color kFlexibleFloorColour = MakeColor(255, 255, 0);
constexpr plat::Color kRigidFloorColour = MakeColor(0, 255, 0);
constexpr plat::Color kFailColour = MakeColor(255, 0, 0);

// How many case combinations a storey's smallest score is taken over, by storey and top storey.
constexpr int kCombinationsOfStorey[kFloors][kFloors] = {{5, 9, 17}, {0, 5, 9}, {5, 5, 5}};

// Row of the two-row colour tables: 0 gives the vivid colours of the current storey, 1 the greyed
// ones of the others.
int OtherStorey(int f) { return f == gCurrentFloor ? 0 : 1; }

void ShowFloorVerdicts(const FloorCheckSummary& s) {
  const int current = TableIndex(gCurrentFloor, kFloors);
  const bool flexible = s.failX[current] || s.failY[current];
  // The diaphragm verdict follows the current storey alone, while the check result below covers
  // the whole plan, so a rigid floor can stand beside NG.
  gResultPanel.diaphragm = {std::u16string(kFloorDiaphragmTexts[flexible ? FloorFlexible : FloorRigid]),
                            flexible ? kFlexibleFloorColour : kRigidFloorColour};
  gResultPanel.floorCheck = {std::u16string(kCheckResultTexts[s.planFails ? CheckNg : CheckOk]),
                             s.planFails ? kFailColour : 0x000000};
  static constexpr std::u16string_view kStoreyTexts[kFloors][3] = {
      {u"1FXY", u"1FX", u"1FY"}, {u"2FXY", u"2FX", u"2FY"}, {u"3FXY", u"3FX", u"3FY"}};
  for (int f = 0; f < kFloors; ++f) {
    PanelText& label = gResultPanel.floorStoreys[f];
    label.fontColor = 0x000000;
    // A storey is labelled only when it fails itself and the plan fails too; otherwise text and
    // background are both reset, or those of an earlier evaluation would stay.
    if (!s.planFails || !(s.failX[f] || s.failY[f])) {
      label.text.clear();
      gResultPanel.floorStoreyColour[f] = kButtonFaceColour;
      continue;
    }
    label.text = kStoreyTexts[f][s.failX[f] && s.failY[f] ? 0 : s.failX[f] ? 1 : 2];
    // Tenths of the worst failing ratio, cut downwards: 730 thousandths in X gives 7 and colour 3;
    // if Y fails too at 480, v drops to 4 and the colour is 6. A direction that passes is left
    // out, and the clamp keeps the index within 0 to 10.
    int v = 10;
    if (s.failX[f]) v = std::min(v, s.worstX[f] / 100);
    if (s.failY[f]) v = std::min(v, s.worstY[f] / 100);
    v = std::clamp(v, 0, 10);
    gResultPanel.floorStoreyColour[f] = gRatioClassColours[10 - v];
  }
}

// The smallest cut score of a storey over its case combinations, and the combination.
double SmallestScore(const StoreyCaseValues& table, int p, int f, int& index) {
  double v = CutToHundredths(table[p][f][0]);
  index = 0;
  if (gDistinguishBraceDirection != 1) return v;
  // The ground storey under a top storey index of 2 compares 17 combinations, under index 1 only
  // 9. A count of 0 skips the loop and leaves combination 0.
  const int n = kCombinationsOfStorey[f][TopFloorOf(p)];
  for (int k = 1; k < n; ++k) {
    const double cut = CutToHundredths(table[p][f][k]);
    // Scores are compared after the cut and strictly, so of combinations equal to two decimals the
    // first keeps the index.
    if (cut < v) v = cut, index = k;
  }
  return v;
}

// A result without a value (no strength or stiffness to divide by) shows as the four-division
// method's eccentricities do, where there is nothing to compute.
PanelText NoValue() { return {u"  -.--", 0x000000}; }

PanelText ScoreText(double v, int f) {
  // Tested before ranking, so that an infinite or undefined score gets neither a number nor a
  // verdict colour.
  if (!std::isfinite(v)) return NoValue();
  return {plat::FormatW(u"%6.2f", v), kScoreColours[OtherStorey(f)][RankScore(v)]};
}

void ShowScores(int p) {
  for (int f = 0; f < kFloors; ++f) {
    // All four calls run whatever the snow setting, because each also stores its combination index
    // through the last argument; the setting only selects the text shown.
    const double x = SmallestScore(gScoreTable20, p, f, gMinScoreFloor[p][f]);
    const double xs = SmallestScore(gScoreTable25, p, f, gMinScoreFloorSnow[p][f]);
    const double y = SmallestScore(gScoreTable21, p, f, gScoreIndexB[p][f]);
    const double ys = SmallestScore(gScoreTable26, p, f, gScoreIndexBSnow[p][f]);
    gResultPanel.scoreX[f] = ScoreText(gSnowCase != 0 ? xs : x, f);
    gResultPanel.scoreY[f] = ScoreText(gSnowCase != 0 ? ys : y, f);
  }
  // Unlike the storey scores, the plan's values are compared uncut and over every combination.
  // Index 0 stands when none is below 100.
  const auto overall = [p](const PlanCaseValues& table) {
    int index = 0;
    if (gDistinguishBraceDirection != 1) return index;
    double minimum = 100.0;
    for (int j = 0; j < kCaseCombinations; ++j)
      if (table[p][j] < minimum) minimum = table[p][j], index = j;
    return index;
  };
  gScoreIndexA[p] = overall(gScoreTable19);
  gScoreIndexASnow[p] = overall(gScoreTable24);
}

// The eccentricity of a storey: of state 0, or the largest over the states when the senses of
// loading are told apart.
double LargestEccentricity(const StoreyStateValues& table, int p, int f) {
  // A NaN in state 0 survives, since no comparison with it is true, and then shows as no value; a
  // NaN in a later state is passed over.
  double e = table[p][f][0];
  if (gDistinguishBraceDirection == 1)
    for (int t = 1; t < kLoadingStates; ++t)
      if (table[p][f][t] > e) e = table[p][f][t];
  return e;
}

PanelText EccentricityText(double e, int f) {
  if (!std::isfinite(e)) return NoValue();
  return {plat::FormatW(u"%6.2f", e), kEccentricityColours[OtherStorey(f)][RankEccentricity(e)]};
}

void ShowEccentricities(int p) {
  const bool eccentricity = gBalanceMethod == BalanceEccentricity;
  for (int f = 0; f < kFloors; ++f) {
    if (eccentricity) {
      const bool snow = gSnowCase != 0;
      const double x = LargestEccentricity(snow ? gWallTotals27 : gWallTotals21, p, f);
      const double y = LargestEccentricity(snow ? gWallTotals28 : gWallTotals22, p, f);
      gResultPanel.eccentricityX[f] = EccentricityText(x, f);
      gResultPanel.eccentricityY[f] = EccentricityText(y, f);
    } else {
      gResultPanel.eccentricityX[f] = gResultPanel.eccentricityY[f] = NoValue();
    }
    gResultPanel.eccentricityCaption[f] = eccentricity ? u"偏心率" : u"４分割法";
  }
}

void ShowWallQuantities(int p) {
  for (int f = 0; f < kFloors; ++f) {
    gResultPanel.sufficiencyX[f] = plat::FormatW(u"%6.3f", gWallTotals43[p][f]);
    gResultPanel.sufficiencyY[f] = plat::FormatW(u"%6.3f", gWallTotals44[p][f]);
  }
  gResultPanel.fourDivision = FourDivisionFails() ? u"NG" : u"OK";
}

void ShowAboveBelowRatios() {
  const AboveBelowRatios r = ComputeAboveBelowRatios();
  gResultPanel.columnRatio = plat::FormatW(u"%6.2f %", r.column);
  gResultPanel.wallRatio = plat::FormatW(u"%6.2f %", r.wall);
  gResultPanel.partitionRatio = plat::FormatW(u"%6.2f %", r.partition);
}

}  // namespace

int RankEccentricity(double e) {
  // NaN needs its own test: both comparisons would be false for it and it would rank low. The
  // bounds belong to the lower band, so 0.3 is still medium and 0.15 low.
  if (std::isnan(e) || e > 0.3) return EccentricityHigh;
  return e > 0.15 ? EccentricityMedium : EccentricityLow;
}

void EvaluateResults() {
  const int p = CurrentPlan();
  ComputeSufficiencyRatios();
  ComputeScores();
  MarkWallsOverWeakerLines();
  CheckFloorDiaphragms();
  // The summary reports the last check made, so it has to follow CheckFloorDiaphragms.
  ShowFloorVerdicts(SummariseFloorChecks());
  ShowScores(p);
  ShowEccentricities(p);
  ShowWallQuantities(p);
  ShowAboveBelowRatios();
  gResultPanel.evaluated = true;
}
