#include <cmath>

#include "calc/evaluation/column_check.h"
#include "calc/strength/calc_support.h"
#include "catalogue/catalogue_rows.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"

namespace {

// Added to A1 for the braces meeting at a column, by the joint demand towards the smaller and
// towards the larger grid index.
constexpr double kNValueBraceCorrections[16][16] = {
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 2, 2, 2},
    {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 2, 2, 2},
    {0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 2, 2, 0},
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    {-0.5, 0, 0.5, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 2.5, 2},
    {0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2.5, 2.5, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    {-0.5, 0, 0.5, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 2.5, 2},
    {0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2.5, 2.5, 2},
    {0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 2, 2, 0},
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    {-2, 2, 2, 2, 0, 0, 2.5, 2, 0, 0, 2.5, 2, 0, 0, 4, 2},
    {2, 2, 2, 2, 0, 2.5, 2.5, 2, 0, 2.5, 2.5, 2, 0, 4, 4, 2},
    {0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 2, 2, 0},
};

// The catalogue row of a wall's brace item and end, or −1 for none.
int BraceRowOf(int item, int end) {
  const bool knownEnd = end >= BraceEndNailed && end <= BraceEndStandard;
  if (item < 2 || ((item == 4 || item == 5 || item == 6) && !knownEnd)) return -1;
  return BraceItemRow(item, end == BraceEndNailed);
}

// The base strength (rule 0) or wall multiplier (rule 1) of a catalogue row; 0 for no row.
double ValueOf(const WallElementRecord* table, int rows, int row) {
  if (row < 0 || row >= rows) return 0.0;
  return CountedSize(gNValueMultiplierRule == 0 ? table[row].baseStrength
                                                : table[row].wallMultiplier);
}

// M of a wall: its wall multiplier for the N-value method.
double WallMultiplierOf(const WallRecord& w, const WallResult& r) {
  const double brace = ValueOf(gBraceElements, kBraceRows, BraceRowOf(w.brace, w.braceEnd));
  const double braces = (TableIndex(w.braceDirection, 2) + 1) * brace;
  const double others = ValueOf(gClayWallElements, kClayWallRows, w.clayWall) +
                        ValueOf(gBoardElements, kBoardRows, w.boardLeft) +
                        ValueOf(gBoardElements, kBoardRows, w.boardRight);
  if (gNValueMultiplierRule == 0)
    return (braces + others) * r.openingFactor / kStrengthPerMultiplier;
  return braces + others;
}

void AddAt(int p, int f, int x, int y, double dPw, double dA, bool alongX, bool alongY) {
  for (const int i : OrderedColumnsAt(p, f, x, y)) {
    ColumnResult& r = gColumnResults[p][f][i];
    if (alongX) r.Pw1X += dPw, r.A1X += dA;
    if (alongY) r.Pw1Y += dPw, r.A1Y += dA;
  }
}

void DistributeWall(int p, int f, int k) {
  const WallRecord& w = gWalls[p][f][k];
  const WallResult& r = gWallResults[p][f][k];
  const double m = r.effectiveLength != 0 ? WallMultiplierOf(w, r) : 0.0;
  const double v = r.effectiveLength != 0 ? r.reducedStrength[0] : 0.0;
  if (w.y1 == w.y2) {
    // Towards larger X it adds, towards smaller X it takes off.
    const double s = w.x1 < w.x2 ? 1.0 : -1.0;
    AddAt(p, f, w.x1, w.y1, s * v, s * m, true, false);
    AddAt(p, f, w.x2, w.y1, -s * v, -s * m, true, false);
  } else if (w.x1 == w.x2) {
    const double s = w.y1 < w.y2 ? 1.0 : -1.0;
    AddAt(p, f, w.x1, w.y1, s * v, s * m, false, true);
    AddAt(p, f, w.x1, w.y2, -s * v, -s * m, false, true);
  } else {
    AddAt(p, f, w.x1, w.y1, v, m, true, true);
    AddAt(p, f, w.x2, w.y2, v, m, true, true);
  }
}

// The magnitudes of a column's differences, then the correction for the braces at its point.
void CorrectForBraces(int p, int f, int i) {
  const ColumnRecord& c = gColumns[p][f][i];
  ColumnResult& r = gColumnResults[p][f][i];
  const int(&demand)[4] = gNodeJointDemand[p][f][ClampGridIndex(c.x)][ClampGridIndex(c.y)].demand;
  r.Pw1X = std::fabs(r.Pw1X), r.Pw1Y = std::fabs(r.Pw1Y);
  r.A1X = std::fabs(r.A1X), r.A1Y = std::fabs(r.A1Y);
  r.A1X += kNValueBraceCorrections[TableIndex(demand[0], 16)][TableIndex(demand[1], 16)];
  r.A1Y += kNValueBraceCorrections[TableIndex(demand[2], 16)][TableIndex(demand[3], 16)];
}

}  // namespace

void ComputeColumnWallDifferences() {
  const int p = CurrentPlan();
  ForWallsThenColumns(
      p, [p](int f, int k) { DistributeWall(p, f, k); },
      [p](int f, int i) { CorrectForBraces(p, f, i); });
}
