// The building law's share of the required strength: the weights of the walls and gables of every
// plan added to the level weights, the centres of gravity with them, and the current plan's storey
// shear from the weights each storey supports.
#include "calc/strength/wall_weights.h"

#include <cmath>

#include "calc/strength/calc_support.h"
#include "calc/strength/storey_shear.h"
#include "calc/strength/strength_steps.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"

namespace {

// Row numbers in gUnitLoads; gables take their unit weights from the outer wall row too.
enum UnitLoadRow { kOuterWallRow = 4, kPartitionRow = 5 };

// Adds a weight (N) at a centre (m from the origin lines) to the sums of one level.
void AddLevelWeight(int p, int level, double weight, double cx, double cy) {
  // The sums without snow (50, 86, 86b) and those with snow (52, 88f, 88g) take the same amount,
  // since a wall weighs the same in both. Everything is added to what the level already holds, so
  // a second pass without a reset would count the walls twice.
  gStoreyLoad50[p][level] += weight;
  gStoreyLoad52[p][level] += weight;
  gStoreyLoad86[p][level] += weight * cx;
  gStoreyLoad88f[p][level] += weight * cx;
  gStoreyLoad86b[p][level] += weight * cy;
  gStoreyLoad88g[p][level] += weight * cy;
}

double CentreX(int x1, int x2) { return OffsetX((GridXAt(x1) + GridXAt(x2)) / 2); }
double CentreY(int y1, int y2) { return OffsetY((GridYAt(y1) + GridYAt(y2)) / 2); }

void AddWallAndGableWeights(int p, int f) {
  const int walls = CountOf(gWallCount[p][f], kMaxWalls);
  // A storey without walls ends here, before its gables are reached.
  if (walls == 0) return;
  for (int i = 0; i < walls; ++i) {
    const WallRecord& w = gWalls[p][f][i];
    // Half of a wall goes to its own level and half to the one below: 3000 N on storey 1 puts 1500
    // N on level 1 and 1500 N on level 0. On storey 0 the lower half enters no level.
    const double half = WallWeightOf(p, f, i).weight / 2;
    const double cx = CentreX(w.x1, w.x2), cy = CentreY(w.y1, w.y2);
    AddLevelWeight(p, f, half, cx, cy);
    if (f > 0) AddLevelWeight(p, f - 1, half, cx, cy);
  }
  for (int i = 0; i < CountOf(gGableCount[p][f], kMaxGables); ++i) {
    const GableRecord& g = gGables[p][f][i];
    AddLevelWeight(p, f, GableWeightOf(g).weight, CentreX(g.x1, g.x2), CentreY(g.y1, g.y2));
  }
}

// Needs the walls of every storey added first, because each centre takes in all levels above its
// own.
void ComputeWeightGravityCentres(int p) {
  for (int f = 0; f < kFloors; ++f) {
    const GravityCentreSums plain = WeightGravitySums(p, f, false);
    const GravityCentreSums snow = WeightGravitySums(p, f, true);
    gGravityCentreX[p][f] = plain.CentreX(), gGravityCentreY[p][f] = plain.CentreY();
    gElementLoad13[p][f] = snow.CentreX(), gElementLoad14[p][f] = snow.CentreY();
  }
}

}  // namespace

GravityCentreSums WeightGravitySums(int p, int f, bool snow) {
  GravityCentreSums sums;
  // Levels of 1000 N at 2 m and 3000 N at 4 m sum to 4000 N and 14000 N·m, which puts the centre
  // at 3.5 m.
  for (int j = f; j < kFloors; ++j) {
    sums.x += snow ? gStoreyLoad88f[p][j] : gStoreyLoad86[p][j];
    sums.y += snow ? gStoreyLoad88g[p][j] : gStoreyLoad86b[p][j];
    sums.weight += snow ? gStoreyLoad52[p][j] : gStoreyLoad50[p][j];
  }
  return sums;
}

GravityCentreSums GravityCentreSumsOf(int plan, int storey) {
  return gRequiredStrengthMethod == ReqBuildingLaw ? WeightGravitySums(plan, storey, false)
                                                   : AreaGravitySums(plan, storey, false);
}

// Length and type code are read from gWallResults, so the wall must have been measured before its
// weight is asked for.
SegmentWeight WallWeightOf(int plan, int storey, int wall) {
  const WallRecord& w = gWalls[plan][storey][wall];
  const WallResult& r = gWallResults[plan][storey][wall];
  const double own = CountedSize(w.wallHeight);
  const double height = own != 0 ? own : CountedSize(gStoreyHeights[plan][storey]);
  double unit = CountedSize(w.unitWeight);
  if (w.weightClass != WallIndividual) {
    const int row = r.wallTypeCode < 8 ? kOuterWallRow : kPartitionRow;
    unit = CountedSize(gUnitLoads[row][TableIndex(w.weightClass, 2)]);
  }
  return {r.wallLength, height, unit, unit * r.wallLength * height};
}

SegmentWeight GableWeightOf(const GableRecord& g) {
  const double dx = GridXAt(g.x2) - GridXAt(g.x1), dy = GridYAt(g.y2) - GridYAt(g.y1);
  const double d = std::sqrt(dx * dx + dy * dy);
  double unit = CountedSize(g.unitWeight);
  // Any class other than light or heavy keeps the gable's own unit weight.
  if (g.weightClass == GableLight) unit = CountedSize(gUnitLoads[kOuterWallRow][0]);
  if (g.weightClass == GableHeavy) unit = CountedSize(gUnitLoads[kOuterWallRow][1]);
  const double height = CountedSize(g.height);
  double weight = 0.0;
  switch (g.shape) {
    case GableMonopitch:
      // The slope adds half its full rise as mean height: with d = 4, slope 0.5, height 1 and unit
      // 300 this is (1 + 1) * 300 * 4 = 2400 N.
      weight = (d * g.slope / 2 + height) * unit * d;
      break;
    case GableDualPitch:
      // The ridge at mid-length rises half as far, so the mean is a quarter: the same figures give
      // (0.5 + 1) * 300 * 4 = 1800 N.
      weight = (d * g.slope / 4 + height) * unit * d;
      break;
    case GableParapet:
      weight = unit * d * height;
      break;
  }
  return {d, height, unit, weight};
}

void ComputeWallWeights() {
  if (gRequiredStrengthMethod != ReqBuildingLaw) return;
  for (int p = 0; p < kPlans; ++p) {
    for (int f = 0; f < kFloors; ++f) AddWallAndGableWeights(p, f);
    ComputeWeightGravityCentres(p);
  }
  const int c = CurrentPlan(), top = TopFloorOf(c);
  // Runs from the top down because each storey adds the finished total of the one above, in kN:
  // levels of 20000 N below and 30000 N on top give 30 for the top storey and 50 for the lower.
  for (int f = top; f >= 0; --f) {
    gStoreyLoad17[c][f] = gStoreyLoad50[c][f] / 1000 + (f < top ? gStoreyLoad17[c][f + 1] : 0.0);
    gStoreyLoad24[c][f] = gStoreyLoad52[c][f] / 1000 + (f < top ? gStoreyLoad24[c][f + 1] : 0.0);
  }
  ComputeStoreyShear();
}
