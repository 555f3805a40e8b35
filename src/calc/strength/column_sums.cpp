// The columns' own strength and stiffness under evaluation method 2, added into the storey totals
// with their deterioration factors: strengths, stiffnesses, line stiffnesses and moments, the
// torsion about each loading state's centre of rigidity, and the four-division end strips.
#include "calc/strength/column_sums.h"

#include "calc/strength/calc_support.h"
#include "calc/strength/column_tables.h"
#include "calc/strength/storey_totals.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

// Keeps a column standing exactly on a strip's edge inside it despite floating-point rounding.
constexpr double kStripTolerance = 0.00001;  // m

// The per-line stiffnesses and the columns' own torsion fields exist without snow only.
bool IsPlain(const StoreyTotals& T) { return &T == &kPlainStoreyTotals; }

double FactorOf(const ColumnRecord& c) {
  return gElementDeteriorationFactors[TableIndex(c.deterioration, 3)];
}

// Adds to the totals without clearing them, so a second call for the same storey and snow state
// counts its columns twice. A column's strength does not depend on the loading state, so every
// state receives the same amounts.
void SumStrength(const StoreyTotals& T, int f) {
  const int p = CurrentPlan();
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    ColumnResult& r = gColumnResults[p][f][i];
    const int x = ClampGridIndex(c.x), y = ClampGridIndex(c.y);
    const double d = FactorOf(c);
    for (int t = 0; t < kLoadingStates; ++t) {
      T.strengthX[p][f][t] += d * r.ColumnStrengthX;
      T.strengthY[p][f][t] += d * r.ColumnStrengthY;
      T.stiffX[p][f][t] += d * r.ColumnStiffnessX;
      T.stiffY[p][f][t] += d * r.ColumnStiffnessY;
      r.OriginOffsetX = OffsetX(gGridX[x]);
      r.OriginOffsetY = OffsetY(gGridY[y]);
      // These two tables are shared by both snow states; adding in the snow pass too would double
      // them.
      if (IsPlain(T)) {
        // Stiffness in X belongs to the y line the column stands on, and stiffness in Y to its x
        // line.
        gFloorStrip35[p][f][y][t] += d * r.ColumnStiffnessX;
        gFloorStrip36[p][f][x][t] += d * r.ColumnStiffnessY;
      }
      // A stiffness in Y turns the storey through its x distance: stiffness 200, factor 0.5 and
      // offset 3 m give 300.
      r.RigidityMomentX = d * r.ColumnStiffnessY * r.OriginOffsetX;
      T.sumKyX[p][f][t] += r.RigidityMomentX;
      r.RigidityMomentY = d * r.ColumnStiffnessX * r.OriginOffsetY;
      T.sumKxY[p][f][t] += r.RigidityMomentY;
    }
  }
}

// Needs the centre of rigidity of this snow state and loading state already stored in T, since the
// distances are measured from it.
void SumTorsion(const StoreyTotals& T, int f, int t) {
  const int p = CurrentPlan();
  t = TableIndex(t, kLoadingStates);
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    ColumnResult& r = gColumnResults[p][f][i];
    const double d = FactorOf(c);
    const double ox = OffsetX(gGridX[ClampGridIndex(c.x)]) - T.centreX[p][f][t];
    const double oy = OffsetY(gGridY[ClampGridIndex(c.y)]) - T.centreY[p][f][t];
    const double termX = d * r.ColumnStiffnessY * ox * ox;
    const double termY = d * r.ColumnStiffnessX * oy * oy;
    // The column keeps the offsets and terms of the state summed last; the snow pass writes its
    // own fields so that the plain ones survive.
    if (IsPlain(T)) {
      r.RigidityOffsetX = ox, r.RigidityOffsetY = oy;
      r.TorsionTermX = termX, r.TorsionTermY = termY;
    } else {
      ColumnAxialResult& a = gColumnAxialResults[p][f][i];
      a.SnowRigidityOffsetX = ox, a.SnowRigidityOffsetY = oy;
      a.SnowTorsionTermX = termX, a.SnowTorsionTermY = termY;
    }
    T.sumKyDx2[p][f][t] += termX;
    T.sumKxDy2[p][f][t] += termY;
  }
}

}  // namespace

void SumColumnStrength(int floor) {
  SumStrength(kPlainStoreyTotals, TableIndex(floor, kFloors));
}
void SumColumnStrengthSnow(int floor) {
  SumStrength(kSnowStoreyTotals, TableIndex(floor, kFloors));
}
void SumColumnTorsion(int floor, int state) {
  SumTorsion(kPlainStoreyTotals, TableIndex(floor, kFloors), state);
}
void SumColumnTorsionSnow(int floor, int state) {
  SumTorsion(kSnowStoreyTotals, TableIndex(floor, kFloors), state);
}

// The strips are tested independently, so a corner column counts once in a y strip and once in an
// x strip.
void SumColumnQuarters(int floor) {
  const int p = CurrentPlan(), f = TableIndex(floor, kFloors);
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    const ColumnResult& r = gColumnResults[p][f][i];
    const double d = FactorOf(c);
    const double x = gGridX[ClampGridIndex(c.x)], y = gGridY[ClampGridIndex(c.y)];
    // Grid y grows downwards, so the first strip is the upper end of the plan and the second the
    // lower. The limits must be stored before this runs.
    const bool strip[4] = {y <= gStoreyLoad71[p][f] + kStripTolerance,
                           y >= gStoreyLoad72[p][f] - kStripTolerance,
                           x <= gStoreyLoad75[p][f] + kStripTolerance,
                           x >= gStoreyLoad76[p][f] - kStripTolerance};
    const double value[4] = {d * r.ColumnStrengthX, d * r.ColumnStrengthX, d * r.ColumnStrengthY,
                             d * r.ColumnStrengthY};
    // The index k ties these lists to the strips and values above: the y strips collect strength
    // in X, the x strips strength in Y. All four lists must keep one order.
    StoreyValues* plain[4] = {&gWallTotals45, &gWallTotals46, &gWallTotals47, &gWallTotals48};
    StoreyValues* snow[4] = {&gWallTotals49, &gWallTotals50, &gWallTotals51, &gWallTotals52};
    for (int k = 0; k < 4; ++k) {
      if (!strip[k]) continue;
      (*plain[k])[p][f] += value[k];
      if (gSnowFactor != 0) (*snow[k])[p][f] += value[k];
    }
  }
}
