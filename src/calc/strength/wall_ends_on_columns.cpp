// Under evaluation method 2 the columns at the ends of door and window walls get a strength and
// stiffness of their own from the hanging-wall column tables.
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/strength/calc_support.h"
#include "calc/strength/column_sums.h"
#include "calc/strength/column_tables.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"

namespace {

constexpr double kWideHalfWidth = 1.2;  // m: from here on the wide tables apply

// An index outside the table counts as no strength instead of reading past its end.
double RowStrength(const WallElementRecord* table, int rows, int row) {
  return row >= 0 && row < rows ? CountedSize(table[row].baseStrength) : 0.0;
}

// A board's base strength corrected for its furring.
double BoardStrength(int row, int furring) {
  const double f = RowStrength(gBoardElements, kBoardRows, row);
  // The pieces join without a jump: 2 stays 2, 3 becomes 3 · 0.875 = 2.625, and 4 becomes 3.0, the
  // value for everything above.
  if (furring == FurringN75) return f > 4 ? 3.0 : f > 2 ? f * (1.25 - f / 8) : f;
  // Three quarters of the strength up to 2, which gives 1.5, and no more than that for stronger
  // boards.
  if (furring == Furring) return f > 2 ? 1.5 : f * 0.75;
  return f;
}

// The side of a column's fields that a door or a window wall fills.
struct Side {
  // Pointers to members let AddWallEnds run the same code for doors and windows and pick the
  // fields at run time.
  double ColumnResult::*halfWidthX;
  double ColumnResult::*halfWidthY;
  double ColumnResult::*wallStrengthX;
  double ColumnResult::*wallStrengthY;
};
constexpr Side kDoor = {&ColumnResult::DoorHalfWidthX, &ColumnResult::DoorHalfWidthY,
                        &ColumnResult::DoorWallStrengthX, &ColumnResult::DoorWallStrengthY};
constexpr Side kWindow = {&ColumnResult::WindowHalfWidthX, &ColumnResult::WindowHalfWidthY,
                          &ColumnResult::WindowWallStrengthX, &ColumnResult::WindowWallStrengthY};

// 0 means that no wall has been taken yet. This works because AddWallEnds passes on strengths
// above 0 alone.
void TakeWeakest(double& current, double k) { current = current == 0 ? k : std::min(current, k); }

// The first column of the storey standing at (x, y), or −1.
int FirstColumnAt(int p, int f, int x, int y) {
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i)
    if (gColumns[p][f][i].x == x && gColumns[p][f][i].y == y) return i;
  return -1;
}

void AddWallEnds(int p, int f, int wall) {
  const WallRecord& w = gWalls[p][f][wall];
  const WallResult& r = gWallResults[p][f][wall];
  if (w.noStrength == 1) return;
  // Walls of this kind add no strength here. They mark the first column found at each end, in each
  // direction the wall extends, and LookUpColumn then skips that direction.
  if (w.opening == WallSolid || w.opening == 8) {
    for (const auto& [x, y] : {std::pair{w.x1, w.y1}, std::pair{w.x2, w.y2}}) {
      const int i = FirstColumnAt(p, f, x, y);
      if (i < 0) continue;
      if (r.lengthX > 0) gColumnResults[p][f][i].SolidWallEndX = 1;
      if (r.lengthY > 0) gColumnResults[p][f][i].SolidWallEndY = 1;
    }
    return;
  }
  if (w.opening != WallDoor && w.opening != WallWindow) return;
  const double k = RowStrength(gClayWallElements, kClayWallRows, w.clayWall) +
                   BoardStrength(w.boardLeft, w.furringLeft) +
                   BoardStrength(w.boardRight, w.furringRight);
  if (!(k > 0)) return;
  const Side& side = w.opening == WallDoor ? kDoor : kWindow;
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    const bool atEnd = (c.x == w.x1 && c.y == w.y1) || (c.x == w.x2 && c.y == w.y2);
    // sectionY is stored one higher than its table row, with 0 meaning the same as sectionX. A
    // value of 1 is therefore row 0, and a column counts from 2 upwards.
    if (!atEnd || !(c.sectionX != 0 || c.sectionY > 1)) continue;
    ColumnResult& cr = gColumnResults[p][f][i];
    // Each end column takes half the span, and several walls add up: doors of 1.8 on both sides
    // give 0.9 + 0.9 = 1.8, which reaches the wide table.
    cr.*side.halfWidthX += r.spanXCopy / 2;
    cr.*side.halfWidthY += r.spanYCopy / 2;
    if (r.spanXCopy != 0) TakeWeakest(cr.*side.wallStrengthX, k);
    if (r.spanYCopy != 0) TakeWeakest(cr.*side.wallStrengthY, k);
  }
}

// The table entry for a half width and a wall strength; a negative entry flags a breakage.
double Lookup(int table, int row, double halfWidth, double k, int& breakage) {
  // The fraction is dropped and the ends are clamped: 3.7 gives class 2, 0.5 gives class 0, and
  // strengths beyond the table take its last class.
  const int strengthClass = std::clamp(static_cast<int>(k - 1), 0, kWallStrengthClasses - 1);
  const int t = table + (halfWidth < kWideHalfWidth ? 0 : 1);
  const double v = gHangingWallColumnTables[t][row][strengthClass];
  // The sign is a flag and not part of the value. It counts in tables below 16; above them just
  // the magnitude is used.
  if (v < 0 && t < 16) breakage = 1;
  return std::fabs(v);
}

// Adds one lookup (door or window, one direction) to a column's strength and stiffness.
void AddLookup(const ColumnRecord& c, ColumnResult& r, bool door, int row, double halfWidth,
               double k, double& strength, double& stiffness) {
  if (gDiagnosisMethod == MethodGeneral) {
    // The general method has no separate stiffness table, so the same value goes into both sums.
    const double v = Lookup(door ? 0 : 2, row, halfWidth, k, r.BreakageRisk);
    strength += v;
    stiffness += v;
  } else if (gDiagnosisMethod == MethodPrecise1) {
    if (c.species < SpeciesSugi || c.species > SpeciesKeyaki) return;
    // Tables come in pairs, narrow then wide, per species. For a species value of 1 a door uses 6
    // or 7 for strength and, 12 further on, 18 or 19 for stiffness.
    const int table = (door ? 4 : 10) + 2 * c.species;
    strength += Lookup(table, row, halfWidth, k, r.BreakageRisk);
    // Takes the flag of the stiffness lookup, so that BreakageRisk depends on the strength lookup
    // alone.
    int unused = 0;
    stiffness += Lookup(table + 12, row, halfWidth, k, unused);
  }
}

double Combine(double door, double window) {
  switch (gMethod2ColumnRule) {
    case 0:
      // Under rule 0 the smaller value governs, but 0 means nothing was looked up, so the other
      // side is used. For 2 and 3 the rules give 2, 3 and, by default, 5.
      return door == 0 ? window : window == 0 ? door : std::min(door, window);
    case 1:
      return std::max(door, window);
    default:
      return door + window;
  }
}

void LookUpColumn(const ColumnRecord& c, ColumnResult& r) {
  const int sx = TableIndex(c.sectionX, kColumnSectionRows);
  const int sy = c.sectionY == 0 ? sx : TableIndex(c.sectionY - 1, kColumnSectionRows);
  // A column without a section in either direction gets no values.
  if (sx == 0 && sy == 0) return;
  // Each lookup needs a door or window in that direction and no solid wall end there. The half
  // widths and marks must be complete, so the walls have to be handled before this.
  if (r.DoorHalfWidthX > 0 && r.SolidWallEndX == 0)
    AddLookup(c, r, true, sx, r.DoorHalfWidthX, r.DoorWallStrengthX, r.DoorColumnStrengthX,
              r.DoorColumnStiffnessX);
  if (r.DoorHalfWidthY > 0 && r.SolidWallEndY == 0)
    AddLookup(c, r, true, sy, r.DoorHalfWidthY, r.DoorWallStrengthY, r.DoorColumnStrengthY,
              r.DoorColumnStiffnessY);
  if (r.WindowHalfWidthX > 0 && r.SolidWallEndX == 0)
    AddLookup(c, r, false, sx, r.WindowHalfWidthX, r.WindowWallStrengthX,
              r.WindowColumnStrengthX, r.WindowColumnStiffnessX);
  if (r.WindowHalfWidthY > 0 && r.SolidWallEndY == 0)
    AddLookup(c, r, false, sy, r.WindowHalfWidthY, r.WindowWallStrengthY,
              r.WindowColumnStrengthY, r.WindowColumnStiffnessY);
  r.ColumnStrengthX = Combine(r.DoorColumnStrengthX, r.WindowColumnStrengthX);
  r.ColumnStrengthY = Combine(r.DoorColumnStrengthY, r.WindowColumnStrengthY);
  r.ColumnStiffnessX = Combine(r.DoorColumnStiffnessX, r.WindowColumnStiffnessX);
  r.ColumnStiffnessY = Combine(r.DoorColumnStiffnessY, r.WindowColumnStiffnessY);
}

}  // namespace

void AccumulateWallEndsOnColumns() {
  const int p = CurrentPlan();
  // The order matters: a column looked up before its last wall was added would miss part of its
  // half width, a weaker wall or a solid wall mark.
  ForWallsThenColumns(
      p, [p](int f, int k) { AddWallEnds(p, f, k); },
      [p](int f, int i) { LookUpColumn(gColumns[p][f][i], gColumnResults[p][f][i]); });
}
