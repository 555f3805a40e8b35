/*
 * Sums wall strength and stiffness per storey and loading state, then derives centres of rigidity,
 * eccentricity ratios, reduction factors and stiffness ratios from the sums. The order of calls
 * matters: ClearStoreyTotals zeroes the sums, AddWallToTotals adds a wall and stores its end
 * offsets, and FinishStoreyTotals takes the centre from the finished sums before going over the
 * walls again for the torsion about it. ComputeStiffnessRatios compares storeys, so it needs the
 * stiffness of them all. Plain and snow states share the same functions and differ in the
 * StoreyTotals and WallStiffness handed to them.
 */
#include "calc/strength/storey_totals.h"

#include <algorithm>
#include <cmath>

#include "calc/strength/calc_support.h"
#include "calc/strength/column_sums.h"
#include "model/result_tables.h"

// The members are references, so writing through this const object changes the global tables
// themselves. gravityX and gravityY are inputs that the code here reads but does not write.
const StoreyTotals kPlainStoreyTotals = {
    .strengthX = gWallTotals37, .strengthY = gWallTotals38,
    .stiffX = gWallTotals03, .stiffY = gWallTotals04,
    .sumKyX = gWallTotals05, .sumKxY = gWallTotals06,
    .centreX = gWallTotals01, .centreY = gWallTotals02,
    .eccX = gWallTotals23, .eccY = gWallTotals24,
    .sumKyDx2 = gWallTotals13, .sumKxDy2 = gWallTotals14, .torsionSum = gWallTotals15,
    .radiusX = gWallTotals19, .radiusY = gWallTotals20,
    .ratioX = gWallTotals21, .ratioY = gWallTotals22,
    .factorX = gWallTotals33, .factorY = gWallTotals34,
    .gravityX = gGravityCentreX, .gravityY = gGravityCentreY,
};
// Snow has its own tables, its own centre of gravity included, so neither state overwrites the
// other.
const StoreyTotals kSnowStoreyTotals = {
    .strengthX = gWallTotals39, .strengthY = gWallTotals40,
    .stiffX = gWallTotals09, .stiffY = gWallTotals10,
    .sumKyX = gWallTotals11, .sumKxY = gWallTotals12,
    .centreX = gWallTotals07, .centreY = gWallTotals08,
    .eccX = gWallTotals29, .eccY = gWallTotals30,
    .sumKyDx2 = gWallTotals16, .sumKxDy2 = gWallTotals17, .torsionSum = gWallTotals18,
    .radiusX = gWallTotals25, .radiusY = gWallTotals26,
    .ratioX = gWallTotals27, .ratioY = gWallTotals28,
    .factorX = gWallTotals35, .factorY = gWallTotals36,
    .gravityX = gElementLoad13, .gravityY = gElementLoad14,
};

namespace {

// With a factor of 0 the snow totals are skipped and keep the zeros from ClearStoreyTotals.
bool HasSnow() { return gSnowFactor != 0; }

// The per-wall stiffness values of one load state.
struct WallStiffness {
  // Inputs, which must have been computed for the wall before it is added to the totals.
  const double *strengthX, *strengthY, *stiffX, *stiffY;
  // Outputs that point into the wall's result record. Suffix 1 or 2 is the end of the wall; a wall
  // along an axis has its whole value under 1 and 0 under 2.
  double *momentY1, *momentX1, *momentY2, *momentX2;
  double *armX1, *armY1, *armX2, *armY2, *torsionY1, *torsionX1, *torsionY2, *torsionX2;
};
// The pointers lead into r, so the record must outlive the returned view, and terms written
// through the view land in the record.
WallStiffness PlainOf(WallResult& r) {
  return {.strengthX = r.strengthX, .strengthY = r.strengthY,
          .stiffX = r.stiffnessX, .stiffY = r.stiffnessY,
          .momentY1 = r.momentY1, .momentX1 = r.momentX1,
          .momentY2 = r.momentY2, .momentX2 = r.momentX2,
          .armX1 = r.torsionArmX1, .armY1 = r.torsionArmY1,
          .armX2 = r.torsionArmX2, .armY2 = r.torsionArmY2,
          .torsionY1 = r.torsionY1, .torsionX1 = r.torsionX1,
          .torsionY2 = r.torsionY2, .torsionX2 = r.torsionX2};
}
WallStiffness SnowOf(WallResultExtra& e) {
  return {.strengthX = e.snowStrengthX, .strengthY = e.snowStrengthY,
          .stiffX = e.snowStiffnessX, .stiffY = e.snowStiffnessY,
          .momentY1 = e.snowMomentY1, .momentX1 = e.snowMomentX1,
          .momentY2 = e.snowMomentY2, .momentX2 = e.snowMomentX2,
          .armX1 = e.snowTorsionArmX1, .armY1 = e.snowTorsionArmY1,
          .armX2 = e.snowTorsionArmX2, .armY2 = e.snowTorsionArmY2,
          .torsionY1 = e.snowTorsionY1, .torsionX1 = e.snowTorsionX1,
          .torsionY2 = e.snowTorsionY2, .torsionX2 = e.snowTorsionX2};
}

bool IsStraight(const WallRecord& w) { return w.x1 == w.x2 || w.y1 == w.y2; }

// Adds a wall to the sums of state t and to the first moments behind the centre of rigidity. A
// loading state stands for one X case and one Y case, so strength and stiffness are read at cx and
// cy. `lines` is true for the plain state alone: both states would otherwise add into the same
// grid line strips and count the wall twice.
void AddWallState(const StoreyTotals& T, const WallStiffness& s, const WallRecord& w, int p, int f,
                  int t, const double (&offset)[4], bool lines) {
  const int cx = gLoadingStateXCase[t], cy = gLoadingStateYCase[t];
  T.strengthX[p][f][t] += s.strengthX[cx];
  T.strengthY[p][f][t] += s.strengthY[cy];
  T.stiffX[p][f][t] += s.stiffX[cx];
  T.stiffY[p][f][t] += s.stiffY[cy];
  const double kx = s.stiffX[cx], ky = s.stiffY[cy];
  if (IsStraight(w)) {
    if (lines) {
      gFloorStrip35[p][f][ClampGridIndex(w.y1)][t] += kx;
      gFloorStrip36[p][f][ClampGridIndex(w.x1)][t] += ky;
    }
    // The offsets come in the order x1, y1, x2, y2. Y stiffness is multiplied by the x distance
    // and X stiffness by the y distance, as the centre of rigidity needs them.
    s.momentY1[cx] = ky * offset[0];
    s.momentX1[cy] = kx * offset[1];
    s.momentY2[cx] = s.momentX2[cy] = 0;  // no second end of its own
    T.sumKyX[p][f][t] += s.momentY1[cx];
    T.sumKxY[p][f][t] += s.momentX1[cy];
    return;
  }
  // A diagonal gives half its stiffness to the line at each end, so the strips still add up to the
  // storey's stiffness.
  if (lines) {
    gFloorStrip35[p][f][ClampGridIndex(w.y1)][t] += kx / 2;
    gFloorStrip35[p][f][ClampGridIndex(w.y2)][t] += kx / 2;
    gFloorStrip36[p][f][ClampGridIndex(w.x1)][t] += ky / 2;
    gFloorStrip36[p][f][ClampGridIndex(w.x2)][t] += ky / 2;
  }
  // Half the stiffness at each end has the same moment as the whole at the midpoint: ky 4 with x
  // offsets 0 and 2 gives 0 + 4, which is 4 times the midpoint offset 1.
  s.momentY1[cx] = ky * offset[0] / 2;
  s.momentY2[cx] = ky * offset[2] / 2;
  s.momentX1[cy] = kx * offset[1] / 2;
  s.momentX2[cy] = kx * offset[3] / 2;
  T.sumKyX[p][f][t] += s.momentY1[cx] + s.momentY2[cx];
  T.sumKxY[p][f][t] += s.momentX1[cy] + s.momentX2[cy];
}

// The torsion terms of a wall about the centre of rigidity of state t.
void AddWallTorsion(const StoreyTotals& T, const WallStiffness& s, const WallRecord& w,
                    const double (&offset)[4], int p, int f, int t) {
  // The arms are signed distances from the centre of rigidity, so that centre must be final for
  // state t before this runs.
  s.armX1[t] = offset[0] - T.centreX[p][f][t];
  s.armY1[t] = offset[1] - T.centreY[p][f][t];
  s.armX2[t] = offset[2] - T.centreX[p][f][t];
  s.armY2[t] = offset[3] - T.centreY[p][f][t];
  if (offset[0] == offset[2] || offset[1] == offset[3]) {
    s.torsionY1[t] = s.stiffY[t] * s.armX1[t] * s.armX1[t];
    s.torsionX1[t] = s.stiffX[t] * s.armY1[t] * s.armY1[t];
    s.torsionY2[t] = s.torsionX2[t] = 0;
    T.sumKyDx2[p][f][t] += s.torsionY1[t];
    T.sumKxDy2[p][f][t] += s.torsionX1[t];
    return;
  }
  // Each end takes half the stiffness with its own squared arm. For stiffY 2 and arms 1 and 3 this
  // gives 1 + 9 = 10, not the 8 that the midpoint arm 2 would give, so the two ends cannot be
  // merged.
  s.torsionY1[t] = s.stiffY[t] * s.armX1[t] * s.armX1[t] / 2;
  s.torsionY2[t] = s.stiffY[t] * s.armX2[t] * s.armX2[t] / 2;
  s.torsionX1[t] = s.stiffX[t] * s.armY1[t] * s.armY1[t] / 2;
  s.torsionX2[t] = s.stiffX[t] * s.armY2[t] * s.armY2[t] / 2;
  T.sumKyDx2[p][f][t] += s.torsionY1[t] + s.torsionY2[t];
  T.sumKxDy2[p][f][t] += s.torsionX1[t] + s.torsionX2[t];
}

double EccentricityRatio(double eccentricity, double radius) {
  // A radius of practically 0 would make the division meaningless. Option bit 0 chooses the
  // outcome: 99.99 ends in the worst factor 0.5, while 0 ends in the factor 1.0, no reduction.
  if (radius <= 1e-5) return (gEccentricityOptions & 1) != 0 ? 99.99 : 0.0;
  return eccentricity / radius;
}

double EccentricityFactor(double ratio) {
  // The factor stays between 0.5 and 1.0. A ratio of 0.15 gives 1 / 0.9995 and is cut to 1.0, 0.3
  // gives 1 / 1.499 = 0.667, and 0.6 gives 0.40 and is raised to 0.5.
  const double fe = 1 / (ratio * 3.33 + 0.5);
  return fe > 1.0 ? 1.0 : fe < 0.5 ? 0.5 : fe;
}

// Centres, torsion, radii, eccentricity ratios and factors of one state.
void FinishState(const StoreyTotals& T, int p, int f, int t, bool snow) {
  // Stiffness still missing from the sums at this point would shift the centre, so walls and
  // columns have to be added first.
  T.centreX[p][f][t] = Ratio(T.sumKyX[p][f][t], T.stiffY[p][f][t]);
  T.centreY[p][f][t] = Ratio(T.sumKxY[p][f][t], T.stiffX[p][f][t]);
  T.eccX[p][f][t] = std::fabs(T.gravityX[p][f] - T.centreX[p][f][t]);
  T.eccY[p][f][t] = std::fabs(T.gravityY[p][f] - T.centreY[p][f][t]);
  // The column step comes after the centre is set and before torsionSum is taken, so that column
  // terms are measured from the final centre and reach the sum.
  if (gEvaluationMethod == 1) snow ? SumColumnTorsionSnow(f, t) : SumColumnTorsion(f, t);
  for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) {
    const WallRecord& w = gWalls[p][f][i];
    WallResult& r = gWallResults[p][f][i];
    const double offset[4] = {r.offsetX1[t], r.offsetY1[t], r.offsetX2[t], r.offsetY2[t]};
    AddWallTorsion(T, snow ? SnowOf(gWallResultsExtra[p][f][i]) : PlainOf(r), w, offset, p, f, t);
  }
  // Both directions resist twisting, so one torsion sum serves both radii. With a sum of 100 and
  // stiffX 4 the X radius is the root of 25, which is 5.
  const double kr = T.torsionSum[p][f][t] = T.sumKyDx2[p][f][t] + T.sumKxDy2[p][f][t];
  T.radiusX[p][f][t] = T.stiffX[p][f][t] != 0 ? std::sqrt(kr / T.stiffX[p][f][t]) : 0.0;
  T.radiusY[p][f][t] = T.stiffY[p][f][t] != 0 ? std::sqrt(kr / T.stiffY[p][f][t]) : 0.0;
  // The indices cross on purpose: a force along X twists the storey through the Y distance between
  // the centres, so ratioX pairs eccY with radiusX.
  T.ratioX[p][f][t] = EccentricityRatio(T.eccY[p][f][t], T.radiusX[p][f][t]);
  T.ratioY[p][f][t] = EccentricityRatio(T.eccX[p][f][t], T.radiusY[p][f][t]);
  T.factorX[p][f][t] = EccentricityFactor(T.ratioX[p][f][t]);
  T.factorY[p][f][t] = EccentricityFactor(T.ratioY[p][f][t]);
}

// The share of the required strength that each grid line of the storey carries in state t.
void ShareRequiredStrength(int p, int f, int t) {
  const double qr = gStoreyLoad31[p][f];
  const double kx = gWallTotals03[p][f][t], ky = gWallTotals04[p][f][t];
  const double rex = gWallTotals21[p][f][t], rey = gWallTotals22[p][f][t];
  // Bits 4 and 5 choose the limits: 0 applies both the lower and the upper one, 1 the lower, 2 the
  // upper, 3 neither.
  const int limits = gEccentricityOptions >> 4 & 3;
  double factorX = 1.0, factorY = 1.0, alphaX = 0, alphaY = 0;
  const bool torsion = (gEccentricityOptions & 4) != 0;
  if (!torsion) {
    // One factor for the whole storey: a ratio of 0.15 gives 1.0, 0.3 gives 1.5, and 0.45 gives
    // 2.0, which the upper limit cuts to 1.5.
    factorX = rex * 10 / 3 + 0.5, factorY = rey * 10 / 3 + 0.5;
    if (limits == 0 || limits == 1)
      factorX = std::max(factorX, 1.0), factorY = std::max(factorY, 1.0);
    if (limits == 0 || limits == 2)
      factorX = std::min(factorX, 1.5), factorY = std::min(factorY, 1.5);
  } else {
    // A storey without torsional stiffness gets no torsion correction.
    const double kr = gWallTotals15[p][f][t];
    if (kr != 0) {
      // The increase per metre from the centre of rigidity. With the centres 1 apart, kx 8 and kr
      // 40, alphaX is 0.2.
      alphaX = (gGravityCentreY[p][f] - gWallTotals02[p][f][t]) * kx / kr;
      alphaY = (gGravityCentreX[p][f] - gWallTotals01[p][f][t]) * ky / kr;
    }
    // While the lower limit applies, a ratio below 0.15 counts as no eccentricity and the lines
    // keep the factor 1.0.
    if ((limits == 0 || limits == 1) && rex < 0.15) alphaX = 0;
    if ((limits == 0 || limits == 1) && rey < 0.15) alphaY = 0;
  }
  const auto lineFactor = [&](double position, double centre, double alpha, double plain) {
    return torsion ? std::max((position - centre) * alpha + 1.0, 1.0) : plain;
  };
  for (int j = ClampGridIndex(gPlanExtents[kExtentMinY][p][f]);
       j <= ClampGridIndex(gPlanExtents[kExtentMaxY][p][f]); ++j) {
    // Without stiffness in this direction there is nothing to divide by, and the entries are left
    // as they are.
    if (kx == 0) break;
    const double factor = lineFactor(OffsetY(gGridY[j]), gWallTotals02[p][f][t], alphaX, factorX);
    // A line with stiffness 2 of a storey's 8, factor 1.2 and required strength 40 carries 0.25 ·
    // 1.2 · 40 = 12.
    gFloorStrip31[p][f][j][t] = gFloorStrip35[p][f][j][t] / kx * factor * qr;
  }
  for (int i = ClampGridIndex(gPlanExtents[kExtentMinX][p][f]);
       i <= ClampGridIndex(gPlanExtents[kExtentMaxX][p][f]); ++i) {
    if (ky == 0) break;
    const double factor = lineFactor(OffsetX(gGridX[i]), gWallTotals01[p][f][t], alphaY, factorY);
    gFloorStrip32[p][f][i][t] = gFloorStrip36[p][f][i][t] / ky * factor * qr;
  }
}

// Adds the X (or Y) list's walls of the side regions into the four-division sums.
void SumQuarterList(int p, int f, bool alongX) {
  const int count = alongX ? gWallListCountX[p][f] : gWallListCountY[p][f];
  const int* list = alongX ? gWallListX[p][f] : gWallListY[p][f];
  const double low = alongX ? gStoreyLoad71[p][f] : gStoreyLoad75[p][f];
  const double high = alongX ? gStoreyLoad72[p][f] : gStoreyLoad76[p][f];
  StoreyValues& lowStrength = alongX ? gWallTotals45 : gWallTotals47;
  StoreyValues& highStrength = alongX ? gWallTotals46 : gWallTotals48;
  StoreyValues& lowSnow = alongX ? gWallTotals49 : gWallTotals51;
  StoreyValues& highSnow = alongX ? gWallTotals50 : gWallTotals52;
  StoreyValues& lowLength = alongX ? gWallTotals53 : gWallTotals55;
  StoreyValues& highLength = alongX ? gWallTotals54 : gWallTotals56;
  for (int e = 0; e < CountOf(count, kWallListEntries); ++e) {
    const int i = TableIndex(list[e], kMaxWalls);
    const WallRecord& w = gWalls[p][f][i];
    // In this mode walls with an opening do not count towards the side regions.
    if (gOperatingMode == OperatingModeNational && w.opening != WallSolid) continue;
    const WallResult& r = gWallResults[p][f][i];
    const WallResultExtra& x = gWallResultsExtra[p][f][i];
    const bool whole = alongX ? w.y1 == w.y2 : w.x1 == w.x2;
    // A diagonal wall stands twice in each list, so each entry adds half and the pair makes up the
    // whole.
    const double share = whole ? 1.0 : 0.5;
    const double position = alongX ? GridYAt(w.y1) : GridXAt(w.x1);
    const double strength = (alongX ? r.strengthX[0] : r.strengthY[0]) * share;
    const double length = (alongX ? r.multiplierLengthX[0] : r.multiplierLengthY[0]) * share;
    const double snow = (alongX ? x.snowStrengthX[0] : x.snowStrengthY[0]) * share;
    const auto add = [&](StoreyValues& s, StoreyValues& sn, StoreyValues& len) {
      s[p][f] += strength, len[p][f] += length;
      if (HasSnow()) sn[p][f] += snow;
    };
    // The tolerance keeps a wall exactly on the region's edge inside despite rounding. The two
    // tests are independent, so a wall that meets both is counted on both sides.
    if (position <= low + 1e-5) add(lowStrength, lowSnow, lowLength);
    if (position >= high - 1e-5) add(highStrength, highSnow, highLength);
  }
}

// Meets 1.0 without a jump at 0.6 and falls to 0.5 at 0: a ratio of 0.3 gives 1 / 1.5 = 0.667.
double StiffnessRatioFactor(double ratio) { return ratio < 0.6 ? 1.0 / (2.0 - ratio / 0.6) : 1.0; }

// The stiffness ratios of one load state.
void StiffnessRatios(int p, int top, const StoreyStateValues& stiffX,
                     const StoreyStateValues& stiffY, const StoreyValues& required,
                     StoreyStateValues& perX, StoreyStateValues& perY, PlanCaseValues& meanX,
                     PlanCaseValues& meanY, StoreyCaseValues& ratioX, StoreyCaseValues& ratioY,
                     StoreyCaseValues& factorX, StoreyCaseValues& factorY) {
  for (int f = 0; f <= top; ++f) {
    for (int t = 0; t < kLoadingStates; ++t) {
      perX[p][f][t] = Ratio(stiffX[p][f][t], required[p][f]);
      perY[p][f][t] = Ratio(stiffY[p][f][t], required[p][f]);
    }
  }
  // A combination names a loading state for each storey. If two storeys have values 1 and 4 in the
  // same state, the mean is 2.5, the ratios are 0.4 and 1.6, and the factors 0.75 and 1.0.
  for (int k = 0; k < kCaseCombinations; ++k) {
    double sumX = 0, sumY = 0;
    for (int f = 0; f <= top; ++f) {
      sumX += perX[p][f][gCaseCombinationTable[f][k]];
      sumY += perY[p][f][gCaseCombinationTable[f][k]];
    }
    meanX[p][k] = sumX / (top + 1);
    meanY[p][k] = sumY / (top + 1);
    const int first = gCaseCombinationTable[0][k];
    for (int f = 0; f <= top; ++f) {
      // Without a mean there is no ratio: the start value, not one an earlier state of the
      // document left.
      ratioX[p][f][k] = Ratio(perX[p][f][first], meanX[p][k]);
      ratioY[p][f][k] = Ratio(perY[p][f][first], meanY[p][k]);
      factorX[p][f][k] = StiffnessRatioFactor(ratioX[p][f][k]);
      factorY[p][f][k] = StiffnessRatioFactor(ratioY[p][f][k]);
    }
  }
}

}  // namespace

// Must run before the first wall is added, because the totals grow by addition and a repeated
// calculation would pile up on the last one.
void ClearStoreyTotals() {
  const int p = CurrentPlan();
  // Goes over all kFloors, not just up to the top floor, so a storey that has been removed leaves
  // no totals behind.
  for (int f = 0; f < kFloors; ++f) {
    for (int t = 0; t < kLoadingStates; ++t) gWallTotals41[p][f][t] = gWallTotals42[p][f][t] = 0;
  }
  for (const StoreyTotals* T : {&kPlainStoreyTotals, &kSnowStoreyTotals}) {
    for (StoreyStateValues* v :
         {&T->strengthX, &T->strengthY, &T->stiffX, &T->stiffY, &T->sumKyX, &T->sumKxY,
          &T->centreX, &T->centreY, &T->eccX, &T->eccY, &T->sumKyDx2, &T->sumKxDy2, &T->torsionSum,
          &T->radiusX, &T->radiusY, &T->ratioX, &T->ratioY, &T->factorX, &T->factorY}) {
      for (int f = 0; f < kFloors; ++f)
        for (int t = 0; t < kLoadingStates; ++t) (*v)[p][f][t] = 0;
    }
  }
  for (StoreyValues* v : {&gWallTotals45, &gWallTotals46, &gWallTotals47, &gWallTotals48,
                          &gWallTotals49, &gWallTotals50, &gWallTotals51, &gWallTotals52,
                          &gWallTotals53, &gWallTotals54, &gWallTotals55, &gWallTotals56}) {
    for (int f = 0; f < kFloors; ++f) (*v)[p][f] = 0;
  }
}

// The caller passes valid indices, as neither is checked, and adds each wall once per clearing.
void AddWallToTotals(int storey, int wall) {
  const int p = CurrentPlan(), f = storey;
  const WallRecord& w = gWalls[p][f][wall];
  WallResult& r = gWallResults[p][f][wall];
  WallResultExtra& e = gWallResultsExtra[p][f][wall];
  const double offset[4] = {OffsetX(GridXAt(w.x1)), OffsetY(GridYAt(w.y1)), OffsetX(GridXAt(w.x2)),
                            OffsetY(GridYAt(w.y2))};
  for (int t = 0; t < kLoadingStates; ++t) {
    const int cx = gLoadingStateXCase[t], cy = gLoadingStateYCase[t];
    gWallTotals41[p][f][t] += r.multiplierLengthX[cx];
    gWallTotals42[p][f][t] += r.multiplierLengthY[cy];
    // FinishState reads these offsets back for the torsion arms, so they are stored for each state
    // even though they do not vary with it.
    r.offsetX1[t] = offset[0], r.offsetY1[t] = offset[1];
    r.offsetX2[t] = offset[2], r.offsetY2[t] = offset[3];
    AddWallState(kPlainStoreyTotals, PlainOf(r), w, p, f, t, offset, true);
    if (!HasSnow()) continue;
    e.offsetX1[t] = offset[0], e.offsetY1[t] = offset[1];
    e.offsetX2[t] = offset[2], e.offsetY2[t] = offset[3];
    AddWallState(kSnowStoreyTotals, SnowOf(e), w, p, f, t, offset, false);
  }
}

void FinishStoreyTotals(int storey) {
  const int p = CurrentPlan(), f = storey;
  for (int t = 0; t < kLoadingStates; ++t) {
    FinishState(kPlainStoreyTotals, p, f, t, false);
    // Has to follow the plain FinishState, whose centre and ratios it uses; the snow state has no
    // shares of its own.
    ShareRequiredStrength(p, f, t);
    if (HasSnow()) FinishState(kSnowStoreyTotals, p, f, t, true);
  }
  if (gEvaluationMethod == 1) SumColumnQuarters(f);
  // Outside the loop because the side region sums do not depend on the loading state; inside it
  // they would be added once per state.
  SumQuarterList(p, f, true);
  SumQuarterList(p, f, false);
}

void ComputeStiffnessRatios() {
  // The means run over storeys 0 to top, so the stiffness totals and required strengths of these
  // storeys must be complete.
  const int p = CurrentPlan(), top = TopFloorOf(p);
  StiffnessRatios(p, top, gWallTotals03, gWallTotals04, gStoreyLoad31, gScoreTable01, gScoreTable02,
                  gScoreTable13, gScoreTable14, gScoreTable03, gScoreTable04, gScoreTable05,
                  gScoreTable06);
  if (HasSnow())
    StiffnessRatios(p, top, gWallTotals09, gWallTotals10, gStoreyLoad41, gScoreTable07,
                    gScoreTable08, gScoreTable15, gScoreTable16, gScoreTable09, gScoreTable10,
                    gScoreTable11, gScoreTable12);
}
