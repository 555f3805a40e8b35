/*
 * Works out how much of a wall's strength remains once its column joints, foundation and
 * deterioration are counted. RecordBraceJointDemand leaves brace demands at the grid nodes,
 * JointClassOf and FoundationClassOf sort a wall into classes, and ReduceWallCase turns the
 * classes held in the wall's result, with its strength, into factors by table lookup or
 * interpolation. The classes are returned, not stored, so they must be in the result before
 * ReduceWallCase runs. The joint search reads the ordered wall lines, so PrepareWallLines must
 * have run for the current plan.
 */
#include "calc/strength/joint_reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/strength/calc_support.h"
#include "calc/strength/outline.h"
#include "calc/strength/strength_tables.h"
#include "model/result_tables.h"

namespace {

enum Direction { kTowardsLowX = 0, kTowardsHighX = 1, kTowardsLowY = 2, kTowardsHighY = 3 };

int& DemandAt(int floor, int x, int y, int direction) {
  return gNodeJointDemand[CurrentPlan()][floor][ClampGridIndex(x)][ClampGridIndex(y)]
      .demand[direction];
}

// Keeps the larger of the stored and the new value, so walls that meet at a node may come in any
// order.
void Demand(int floor, int x, int y, int direction, int value) {
  int& d = DemandAt(floor, x, y, direction);
  d = std::max(d, value);
}

int NodeCode(int floor, int x, int y) {
  return gGridNodeCodes[CurrentPlan()][floor][ClampGridIndex(x)][ClampGridIndex(y)];
}
// The remainder by 4 marks a through column when it is 2 or 3, and the next two bits give the
// hardware, 0 to 3: code 6 is a through column with hardware 1.
bool IsThroughColumn(int code) { return std::abs(code) % 4 > 1; }
int HardwareOf(int code) { return std::abs(code) % 16 / 4; }

// Whether the nodes of a grid line from an end outward satisfy the search for a through column.
// `examined` carries the outermost non-zero node from one scan to the next (rule 1).
bool ScanSatisfied(int floor, bool alongX, int line, int from, int to, int step, int& examined) {
  bool found = false;
  for (int i = from; step < 0 ? i >= to : i <= to; i += step) {
    const int code = alongX ? NodeCode(floor, i, line) : NodeCode(floor, line, i);
    if (code == 0) continue;
    if (IsThroughColumn(code)) found = true;
    examined = i;
  }
  // Rule 0 accepts a through column anywhere in the scan. Otherwise the outermost non-zero node
  // decides alone, so a through column with another kind of column farther out does not count.
  if (gJointClassRule == 0) return found;
  return IsThroughColumn(alongX ? NodeCode(floor, examined, line)
                                : NodeCode(floor, line, examined));
}

bool StraightWallHasThroughColumns(int floor, const WallLine& w) {
  const int p = CurrentPlan();
  const bool alongX = w.y1 == w.y2;
  const int line = alongX ? w.y1 : w.x1;
  const int lo = alongX ? std::min(w.x1, w.x2) : std::min(w.y1, w.y2);
  const int hi = alongX ? std::max(w.x1, w.x2) : std::max(w.y1, w.y2);
  const int minExtent = gPlanExtents[alongX ? kExtentMinX : kExtentMinY][p][floor];
  const int maxExtent = gPlanExtents[alongX ? kExtentMaxX : kExtentMaxY][p][floor];
  int examined = 0;
  // The low side goes first: under the outermost-node rule, a high scan that meets no non-zero
  // node judges the one left in `examined` by this scan.
  const bool low = ScanSatisfied(floor, alongX, line, lo, ClampGridIndex(minExtent), -1, examined);
  const bool high = ScanSatisfied(floor, alongX, line, hi, ClampGridIndex(maxExtent), 1, examined);
  return low && high;
}

// A slanted wall's side: a through column at its own end or at a joint of the run beyond it.
bool SlantedSideHasThroughColumn(int floor, int wall, const WallLine& w, int side) {
  const int code = side == 1 ? NodeCode(floor, w.x1, w.y1) : NodeCode(floor, w.x2, w.y2);
  if (IsThroughColumn(code)) return true;
  const int count = CountOf(gWallCount[CurrentPlan()][floor], kMaxWalls);
  for (int k = 0; k < count; ++k) {
    const WallLine& c = WallLineOf(floor, k);
    const bool continues = side == 1 ? c.x2 == w.x1 && c.y2 == w.y1 : c.x1 == w.x2 && c.y1 == w.y2;
    if (k == wall || !continues || !SlopesMatch(w.slope, c.slope)) continue;
    // The walk starts by testing the far end of wall k and follows a single run from there. Trying
    // each matching k in this loop covers a fork at the wall's own end.
    if (WalkCollinearWalls(floor, k, side, c.x1, c.y1, c.x2, c.y2, c.slope) == 1) return true;
  }
  return false;
}

// The joint table of a wall at snow depth 0 (none), 1, 2 or 3 (1 m, 2 m, 2.5 m).
int JointTableOf(int floor, int wall, int depth) {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  const bool endNotUnderFloor = gWallResults[p][floor][wall].underFloorBothEnds == 0;
  if (gOperatingMode != OperatingModeNational) return floor == top || endNotUnderFloor ? 0 : 1;
  // Below the top floor, a wall without floor over both ends can count as an eaves wall. It then
  // takes the top-storey base 2, or on the ground floor the one-storey base 4.
  const bool eaves = floor < top && gEavesColumnRule == 1 && endNotUnderFloor;
  int base = 3;
  if (top == 0 || (eaves && floor == 0))
    base = 4;
  else if (floor == top || eaves)
    base = 2;
  // The national tables lie in groups of three per snow depth, starting at table 2: base 2 at
  // depth 2 is table 8.
  return base + 3 * depth;
}

// The factor of table t at strength v (kN/m) between the rows of the national bounds.
double InterpolatedFactor(int t, double v, int joint, int foundation) {
  static const double kBounds[4] = {2.0, 3.0, 5.0, 7.0};
  // Below 2.0 and from 7.0 up a single row applies unchanged. Between them two rows bracket v: 4.0
  // takes rows 1 and 2 and lands halfway, (4 - 3) / (5 - 3) = 0.5.
  int lo = 3, hi = 3;
  if (v < 2.0)
    lo = hi = 0;
  else if (v < 3.0)
    lo = 0, hi = 1;
  else if (v < 5.0)
    lo = 1, hi = 2;
  else if (v < 7.0)
    lo = 2, hi = 3;
  const JointTable& table = gJointReductionTables[t];
  const double a = table[lo][joint][foundation], b = table[hi][joint][foundation];
  if (lo == hi) return a;
  return a + (v - kBounds[lo]) * (b - a) / (kBounds[hi] - kBounds[lo]);
}

double SnowJointFactor(int floor, int wall, double v, int joint, int foundation) {
  const double f1 = InterpolatedFactor(JointTableOf(floor, wall, 1), v, joint, foundation);
  const double f2 = InterpolatedFactor(JointTableOf(floor, wall, 2), v, joint, foundation);
  const double f25 = InterpolatedFactor(JointTableOf(floor, wall, 3), v, joint, foundation);
  // This equals the snow factor divided by 0.26, so 0.26 gives 1, 0.52 gives 2 and 0.65 gives 2.5,
  // the positions of the three snow tables.
  const double d = (gSnowFactor - 0.26) / 0.26 + 1.0;
  if (d == 1.0) return f1;
  if (d == 2.0) return f2;
  if (d >= 2.5) return f25;
  // The last span is only half a unit wide, hence the doubling: d = 2.25 lies halfway between f2
  // and f25.
  if (d > 2.0) return f2 + (d - 2.0) * (f25 - f2) * 2.0;
  return f1 + (d - 1.0) * (f2 - f1);
}

}  // namespace

void RecordBraceJointDemand() {
  const int p = CurrentPlan();
  for (int f = 0; f <= TopFloorOf(p); ++f) {
    for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) {
      const WallRecord& w = gWalls[p][f][i];
      if (w.brace < 2) continue;
      const int b = gBraceDemandRows[TableIndex(w.brace, kBraceDemandRows)] +
                    (w.braceDirection == BraceCross ? 1 : 0);
      // The integer division makes d2 equal 2b + 2 for even b and 2b + 1 for odd b: b = 2 gives 5
      // and 6, b = 3 gives 7 and 7. d1 belongs to the first recorded end, so the wall record is
      // read here and not the ordered wall line, whose ends may be swapped.
      const int d1 = 2 * b + 1, d2 = 2 * (b / 2 + 1) + b;
      const bool slanted = w.x1 != w.x2 && w.y1 != w.y2;
      const bool alongX = w.y1 == w.y2 || slanted, alongY = w.x1 == w.x2 || slanted;
      // Each end receives its demand in the direction of the other end. A slanted wall loads its
      // nodes along both axes.
      if (alongX) {
        Demand(f, w.x1, w.y1, w.x1 < w.x2 ? kTowardsHighX : kTowardsLowX, d1);
        Demand(f, w.x2, w.y2, w.x1 < w.x2 ? kTowardsLowX : kTowardsHighX, d2);
      }
      if (alongY) {
        Demand(f, w.x1, w.y1, w.y1 < w.y2 ? kTowardsHighY : kTowardsLowY, d1);
        Demand(f, w.x2, w.y2, w.y1 < w.y2 ? kTowardsLowY : kTowardsHighY, d2);
      }
    }
  }
}

int JointClassOf(int storey, int wall) {
  const WallRecord& r = gWalls[CurrentPlan()][storey][wall];
  const int h =
      MinInt(HardwareOf(NodeCode(storey, r.x1, r.y1)), HardwareOf(NodeCode(storey, r.x2, r.y2)));
  // The weaker end decides: hardware 0, 1 and 2 give class 2, 1 and 0, and 3 also gives 0. Only
  // class 2 needs the search for through columns, which either keeps it or worsens it to 3.
  const int joint = std::max(0, 2 - h);
  if (joint != 2) return joint;
  const WallLine& w = WallLineOf(storey, wall);
  const bool satisfied = w.x1 == w.x2 || w.y1 == w.y2
                             ? StraightWallHasThroughColumns(storey, w)
                             : SlantedSideHasThroughColumn(storey, wall, w, 1) &&
                                   SlantedSideHasThroughColumn(storey, wall, w, 2);
  return satisfied ? 2 : 3;
}

int FoundationClassOf(int storey, int wall) {
  if (storey != 0) return 0;
  const int p = CurrentPlan();
  const bool generalMethods =
      gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification;
  const int uniform = TableIndex(gFoundationClass, 3);
  if (p == 0 && generalMethods && gUniformFoundation == 1) return uniform;
  const WallRecord& w = gWalls[p][0][wall];
  for (int i = 0; i < CountOf(gFoundationCount[p][0], kMaxFoundations); ++i) {
    const FoundationRecord& fd = gFoundations[p][0][i];
    const double ax = GridXAt(fd.x1), ay = GridYAt(fd.y1), bx = GridXAt(fd.x2), by = GridYAt(fd.y2);
    const auto onLine = [&](int x, int y) {
      const double px = GridXAt(x), py = GridYAt(y);
      // The cross product places the node on the foundation's line, and the index bounds keep it
      // between the foundation's ends, both included.
      return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) < 1e-4 &&
             std::min(fd.x1, fd.x2) <= x && x <= std::max(fd.x1, fd.x2) &&
             std::min(fd.y1, fd.y2) <= y && y <= std::max(fd.y1, fd.y2);
    };
    // The first record that carries both ends decides. A wall whose ends lie on two different
    // records falls through to the uniform class.
    if (onLine(w.x1, w.y1) && onLine(w.x2, w.y2)) return TableIndex(fd.type, 3);
  }
  return uniform;
}

void ReduceWallCase(int storey, int wall, int k) {
  const int p = CurrentPlan();
  WallResult& r = gWallResults[p][storey][wall];
  WallResultExtra& e = gWallResultsExtra[p][storey][wall];
  const WallRecord& w = gWalls[p][storey][wall];
  const double v = r.baseStrength[k] * r.openingFactor;
  const int joint = TableIndex(r.jointClass, 4), foundation = TableIndex(r.foundationClass, 3);
  const int strengthClass = TableIndex(r.strengthClass[k], 4);

  double jointFactor;
  if (gOperatingMode != OperatingModeNational) {
    jointFactor =
        gJointReductionTables[JointTableOf(storey, wall, 0)][strengthClass][joint][foundation];
  } else {
    const int t = JointTableOf(storey, wall, 0);
    jointFactor = InterpolatedFactor(t, v, joint, foundation);
    // Between 1.0 and 2.0 the factor slides from 1.0 down to the first row's value, so there is no
    // jump at 1.0: with a row value of 0.8, v = 1.5 gives 0.5 * 0.2 + 0.8 = 0.9.
    if (v >= 1.0 && v < 2.0 &&
        (gDiagnosisMethod == MethodNewVerification || gWeakWallReductionRule == 1)) {
      const double row0 = gJointReductionTables[t][0][joint][foundation];
      jointFactor = (2.0 - v) * (1.0 - row0) + row0;
    }
    if (gSnowFactor != 0)
      e.snowJointFactor[k] = v < 1.0 ? 1.0 : SnowJointFactor(storey, wall, v, joint, foundation);
  }
  // Walls weaker than 1.0 take no joint reduction in any mode, so this must follow both branches
  // above.
  if (v < 1.0) jointFactor = 1.0;
  r.jointFactor[k] = jointFactor;
  // The city edition and the 2004 revision have no snow tables: snow takes their plain factor.
  if (gOperatingMode != OperatingModeNational && gSnowFactor != 0)
    e.snowJointFactor[k] = jointFactor;

  const bool generalMethods =
      gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification;
  r.deteriorationFactor[k] =
      v < 1.0 || generalMethods
          ? 1.0
          : gDeteriorationTable[TableIndex(r.underFloorBothEnds, 2)][TableIndex(w.deterioration, 3)]
                               [strengthClass];
  // The smaller factor applies alone and the two are not multiplied: 0.7 and 0.8 give 0.7, not
  // 0.56.
  r.minReduction[k] = std::min(r.jointFactor[k], r.deteriorationFactor[k]);
  if (gSnowFactor != 0)
    e.snowMinReduction[k] = std::min(e.snowJointFactor[k], r.deteriorationFactor[k]);
}
