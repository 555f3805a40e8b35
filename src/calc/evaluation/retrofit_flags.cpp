// What the retrofit plans change against the existing state, wall by wall: the change flags
// (改修箇所) and the caution bits (改修注意) of every retrofit wall, and the numbers of the changed
// walls of the current plan.
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/retrofit_flags.h"
#include "calc/strength/calc_support.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"

namespace {

constexpr int kNewWall = 0xFF;
constexpr int kCautionColumnBelow = 0x01, kCautionLongBrace = 0x04, kCautionHardware = 0x08;
constexpr int kNumberedBraceItem = 1024;  // brace items from here on are always numbered
constexpr double kLongBrace = 1.5;        // m
constexpr double kConvertedNLimit = 9.53;  // kN
constexpr double kNLimit = 1.800001;

// The bits of what differs between a retrofit wall and a matching existing-state wall.
int Differences(const WallRecord& w, const WallResult& r, const WallRecord& e,
                const WallResult& er, bool reversed) {
  int bits = 0;
  if (w.opening != e.opening) bits |= RetrofitOpening;
  if (w.brace != e.brace || w.braceEnd != e.braceEnd || w.braceDirection != e.braceDirection ||
      w.clayWall != e.clayWall || (reversed && w.braceDirection == BraceOneWay))
    bits |= RetrofitBraceOrClay;
  if (w.boardLeft != e.boardLeft) bits |= RetrofitBoardLeft;
  if (w.boardRight != e.boardRight) bits |= RetrofitBoardRight;
  if (w.deterioration != e.deterioration) bits |= RetrofitDeterioration;
  if (r.foundationClass != er.foundationClass) bits |= RetrofitFoundation;
  if (r.jointClass != er.jointClass) bits |= RetrofitJoint;
  return bits;
}

int ChangeFlags(int p, int f, int k) {
  const WallRecord& w = gWalls[p][f][k];
  const WallResult& r = gWallResults[p][f][k];
  int flags = 0;
  bool matched = false;
  for (int i = 0; i < CountOf(gWallCount[0][f], kMaxWalls); ++i) {
    const WallRecord& e = gWalls[0][f][i];
    const bool same = e.x1 == w.x1 && e.y1 == w.y1 && e.x2 == w.x2 && e.y2 == w.y2;
    const bool reversed = e.x1 == w.x2 && e.y1 == w.y2 && e.x2 == w.x1 && e.y2 == w.y1;
    if (!same && !reversed) continue;
    matched = true;
    flags |= Differences(w, r, e, gWallResults[0][f][i], reversed && !same);
  }
  return matched ? flags : kNewWall;
}

bool HasColumnAt(int p, int f, int x, int y) {
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i)
    if (gColumns[p][f][i].x == x && gColumns[p][f][i].y == y) return true;
  return false;
}

bool OverHardwareLimit(const ColumnResult& c) {
  if (gColumnHardwareMethod == 1) return c.ToX > kConvertedNLimit || c.ToY > kConvertedNLimit;
  if (gColumnHardwareMethod == 0) return c.NX > kNLimit || c.NY > kNLimit;
  return false;
}

int CautionBits(int p, int f, int k) {
  const WallRecord& w = gWalls[p][f][k];
  int bits = 0;
  if (w.brace > 5 && w.braceEnd == BraceEnd20 && gWallResults[p][f][k].wallLength > kLongBrace)
    bits |= kCautionLongBrace;
  if (f > 0 && !(HasColumnAt(p, f - 1, w.x1, w.y1) && HasColumnAt(p, f - 1, w.x2, w.y2)))
    bits |= kCautionColumnBelow;
  if (f == 0) {
    for (int i = 0; i < CountOf(gColumnCount[p][0], kMaxColumns); ++i) {
      const ColumnRecord& c = gColumns[p][0][i];
      const bool atEnd = (c.x == w.x1 && c.y == w.y1) || (c.x == w.x2 && c.y == w.y2);
      if (atEnd && OverHardwareLimit(gColumnResults[p][0][i])) bits |= kCautionHardware;
    }
  }
  return bits;
}

// A wall without strength is never numbered.
bool WithoutStrength(const WallRecord& w, const WallResult& r) {
  return r.baseStrength[0] == 0 && w.brace < kNumberedBraceItem;
}

// Numbers a wall of a direction list of the current plan: a changed wall takes the next number.
void Number(int p, int f, int k, int& n) {
  const WallRecord& w = gWalls[p][f][k];
  WallResult& r = gWallResults[p][f][k];
  const bool numbered = !WithoutStrength(w, r) &&
                        (r.RetrofitChangeFlags != 0 || w.brace >= kNumberedBraceItem);
  r.RetrofitWallNumber = numbered ? ++n : 0;
}

}  // namespace

void MarkRetrofitChanges() {
  for (int p = 1; p < kPlans; ++p) {
    for (int f = 0; f <= TopFloorOf(p); ++f) {
      for (int k = 0; k < CountOf(gWallCount[p][f], kMaxWalls); ++k) {
        WallResult& r = gWallResults[p][f][k];
        r.RetrofitChangeFlags = ChangeFlags(p, f, k);
        if (r.RetrofitChangeFlags != 0) r.RetrofitCautionFlags |= CautionBits(p, f, k);
      }
    }
  }
  const int p = CurrentPlan();
  int n = 0;
  for (int f = 0; f <= TopFloorOf(p); ++f) {
    for (int e = 0; e < CountOf(gWallListCountX[p][f], kWallListEntries); ++e) {
      const int k = TableIndex(gWallListX[p][f][e], kMaxWalls);
      const WallRecord& w = gWalls[p][f][k];
      // A slanted wall is numbered once, in the Y list.
      if (w.y1 == w.y2 || WithoutStrength(w, gWallResults[p][f][k])) Number(p, f, k, n);
    }
    for (int e = 0; e < CountOf(gWallListCountY[p][f], kWallListEntries); ++e)
      Number(p, f, TableIndex(gWallListY[p][f][e], kMaxWalls), n);
  }
}
