#include "calc/evaluation/upper_structure_score.h"

#include <cmath>

#include "calc/strength/calc_support.h"
#include "calc/strength/plan_regions.h"
#include "model/deterioration.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

// The inputs and outputs of one direction and snow state.
struct ScoreRow {
  StoreyValues& required;
  StoreyValues& otherElements;
  StoreyStateValues& wallStrength;
  StoreyCaseValues& placement;
  StoreyCaseValues& stiffnessRatio;
  StoreyCaseValues& strength;
  StoreyCaseValues& score;
};
// X and Y without snow, then X and Y with snow.
const ScoreRow kRows[4] = {
    {gStoreyLoad31, gStoreyLoad03, gWallTotals37, gFloorRigidity00, gScoreTable05, gScoreTable17,
     gScoreTable20},
    {gStoreyLoad31, gStoreyLoad04, gWallTotals38, gFloorRigidity01, gScoreTable06, gScoreTable18,
     gScoreTable21},
    {gStoreyLoad41, gStoreyLoad03, gWallTotals39, gFloorRigidity02, gScoreTable05, gScoreTable22,
     gScoreTable25},
    {gStoreyLoad41, gStoreyLoad04, gWallTotals40, gFloorRigidity03, gScoreTable06, gScoreTable23,
     gScoreTable26},
};

enum class Formula { Direct, OtherElements, WithStiffnessRatio };

Formula FormulaInForce() {
  const bool precise = gDiagnosisMethod == MethodPrecise2 || gDiagnosisMethod == MethodPrecise1;
  if (gOperatingMode != OperatingModeNational && precise) return Formula::Direct;
  if (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification)
    return Formula::OtherElements;
  return Formula::WithStiffnessRatio;
}

double DeteriorationInForce(int p) {
  double dk = 1.0;
  if (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification)
    dk = p == 0 ? gDeteriorationFactor : gRetrofitDeteriorationFactor;
  if (gDiagnosisMethod == MethodNewVerification && gVerificationDeterioration != 0)
    dk = static_cast<double>(gVerificationDeterioration) / 100.0;
  return dk;
}

// Pd of one storey, column and row, the products in the order of the formula.
double StrengthOf(const ScoreRow& r, Formula formula, double dk, int p, int f, int j) {
  const double qr = r.required[p][f], w = r.wallStrength[p][f][gCaseCombinationTable[0][j]];
  const double e = r.placement[p][f][j];
  switch (formula) {
    case Formula::Direct:
      return w * e * dk;
    case Formula::OtherElements:
      return (qr * r.otherElements[p][f] + w) * e * dk;
    case Formula::WithStiffnessRatio:
      break;
  }
  return (qr * r.otherElements[p][f] + w) * e * dk * r.stiffnessRatio[p][f][j];
}

// A lower storey of a mixed structure (concrete or steel) has no scores and is passed over.
bool CountedInMinimum(int p, int f, int top, int j) {
  return f == top || gMixedStructure == 0 ||
         (gScoreTable20[p][f][j] > 0 && gScoreTable21[p][f][j] > 0 &&
          gScoreTable25[p][f][j] > 0 && gScoreTable26[p][f][j] > 0);
}

}  // namespace

int RankScore(double score) {
  if (std::isnan(score) || score < 0.7) return VerdictHighCollapse;
  if (score < 1.0) return VerdictPossibleCollapse;
  if (score < 1.5) return VerdictProbablySafe;
  return VerdictSafe;
}

double CutToHundredths(double score) { return std::floor(score * 100) / 100; }

void ComputeScores() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  const Formula formula = FormulaInForce();
  const double dk = DeteriorationInForce(p);
  for (int j = 0; j < kCaseCombinations; ++j) {
    for (int f = top; f >= 0; --f) {
      for (const ScoreRow& r : kRows) {
        // Without a required strength there is no score; the strength is the storey's all the
        // same, so that no table keeps a value of another document.
        const double pd = StrengthOf(r, formula, dk, p, f, j);
        r.strength[p][f][j] = pd;
        r.score[p][f][j] = r.required[p][f] != 0 ? pd / r.required[p][f] : 0.0;
      }
    }
  }
  for (int j = 0; j < kCaseCombinations; ++j) {
    gScoreTable19[p][j] = gScoreTable24[p][j] = 100.0;
    for (int f = top; f >= 0; --f) {
      if (!CountedInMinimum(p, f, top, j)) continue;
      gScoreTable19[p][j] = MinDouble(gScoreTable19[p][j], gScoreTable20[p][f][j]);
      gScoreTable19[p][j] = MinDouble(gScoreTable19[p][j], gScoreTable21[p][f][j]);
      gScoreTable24[p][j] = MinDouble(gScoreTable24[p][j], gScoreTable25[p][f][j]);
      gScoreTable24[p][j] = MinDouble(gScoreTable24[p][j], gScoreTable26[p][f][j]);
    }
  }
}
