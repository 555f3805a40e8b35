/*
 * Reduces the roof and floor rectangles and triangles of every plan to areas, weights and moments
 * about the origin lines, per element and per storey, and spreads their factored areas over the
 * strips between grid lines. Both shapes become an AreaElement and go through AddElement, so they
 * share one set of rules. The sums only grow, so ClearFloorQuantities must come before
 * ComputeFloorQuantities. ComputeAreaGravityCentres follows and reads the storey sums from a
 * storey upwards. The clearing also covers strips filled by other steps, which is why the plans
 * written to are tracked.
 */
#include "calc/strength/floor_quantities.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/strength/calc_support.h"
#include "calc/strength/strength_tables.h"
#include "model/result_tables.h"
#include "model/values_below_zero.h"

namespace {

// The values are row indices into gUnitLoads, so their order is that of the table.
enum UnitLoadRow { kFloorRow = 0, kBalconyRow = 1, kRoofRow = 2, kEavesRow = 3 };

// The cell of gUnitLoads that gives a type's dead load, or the record's individual load, or none.
constexpr int kIndividualLoad = -1, kNoLoad = -2;
// A negative row is a marker, not a table row; the column then has no meaning.
struct UnitLoadCell {
  int row, column;
};
// Indexed by area type: type 4 reads the roof row at column 1, type 9 takes the record's own load
// and type 1 has none. A new type needs its entry at its own position.
constexpr UnitLoadCell kUnitLoadCells[kRoofFloorTypes] = {
    {kFloorRow, 0},       {kNoLoad, 0},         {kBalconyRow, 0}, {kRoofRow, 0},
    {kRoofRow, 1},        {kNoLoad, 0},         {kNoLoad, 0},     {kNoLoad, 0},
    {kRoofRow, 2},        {kIndividualLoad, 0}, {kEavesRow, 0},   {kEavesRow, 1},
    {kEavesRow, 2},       {kIndividualLoad, 0}, {kFloorRow, 1},   {kFloorRow, 2},
    {kIndividualLoad, 0}, {kBalconyRow, 1},     {kBalconyRow, 2}, {kIndividualLoad, 0},
};

// The per-element results of one kind of area (rectangles or triangles).
struct ElementTables {
  AreaValues& plainArea;
  AreaValues& floorArea;
  AreaValues& fullArea;
  AreaValues& gravityArea;
  // Holds the factored area plus the additional load converted to an area.
  AreaValues& requiredArea;
  AreaValues& centreX;
  AreaValues& centreY;
  AreaValues& gravityX;
  AreaValues& gravityY;
  AreaValues& requiredX;
  AreaValues& requiredY;
};

// Bound by position to members of one type, so a swapped pair would compile and silently fill the
// wrong tables.
const ElementTables kRectTables = {gElementLoad15, gElementLoad16, gElementLoad17, gElementLoad18,
                                   gElementLoad01, gElementLoad20, gElementLoad21, gElementLoad22,
                                   gElementLoad23, gElementLoad24, gElementLoad25};
const ElementTables kTriTables = {gElementLoad27, gElementLoad28, gElementLoad29, gElementLoad30,
                                  gElementLoad02, gElementLoad32, gElementLoad33, gElementLoad34,
                                  gElementLoad35, gElementLoad36, gElementLoad37};

// What the quantities need of a rectangle or a triangle.
struct AreaElement {
  // Comes unchecked from the record; the lookups that use it test its range.
  int type;
  double liveLoad, unitWeight, extraLoad;
  double area, centreX, centreY;  // m², m from the origin lines
  bool extraCounts;               // whether its additional load is added
};

// A type outside the table has factor 0 and so contributes no area.
double TypeFactor(const double (&table)[kAreaTypes], int type) {
  return type >= 0 && type < kAreaTypes ? table[type] : 0.0;
}

// Writes the element's results at its record index and adds them to the storey sums. The area
// quantities are the same with and without snow; only the weight differs.
void AddElement(int plan, int floor, int index, const AreaElement& e, const ElementTables& out) {
  const int p = plan, f = floor, i = index, t = e.type;
  const double plain = InTypeSet(t, kPlainAreaTypes) ? e.area : 0.0;
  const double floorArea =
      InTypeSet(t, kFloorAreaTypes) ? e.area * TypeFactor(kFloorAreaFactorByType, t) : 0.0;
  const double(&requiredFactors)[kAreaTypes] = gRequiredStrengthMethod == ReqSimpleStrengthTable
                                                   ? kAreaFactorByTypeSimple
                                                   : kAreaFactorByType;
  double required =
      InTypeSet(t, kRequiredAreaTypes) ? e.area * TypeFactor(requiredFactors, t) : 0.0;
  // 10 m² with unit weight 600 and live load 1300 weigh 19000; a snow-bearing type under snow
  // factor 1 adds 50000, giving 69000 with snow.
  double weight = (GetFloorElementUnitWeight(t, e.unitWeight) + e.liveLoad) * e.area;
  double snowWeight = weight;
  if (InTypeSet(t, kSnowBearingTypes)) snowWeight += e.area * gSnowFactor * 5.0 * 1000;
  // An additional load of 300 on 10 m² adds 3000 to both weights, and 3 over the divisor to the
  // required area.
  if (e.extraCounts) {
    // The divisor is the current plan's weight class, whichever plan the area belongs to.
    required +=
        e.area * e.extraLoad / 1000 / kExtraLoadDivisor[TableIndex(gWeightClass[CurrentPlan()], 3)];
    weight += e.area * e.extraLoad;
    snowWeight += e.area * e.extraLoad;
  }
  out.plainArea[p][f][i] = plain;
  out.floorArea[p][f][i] = floorArea;
  out.fullArea[p][f][i] = e.area;
  // Written under every rule (the centres use it under rules 1 and 2 only), so that it is never
  // a value left from another area.
  out.gravityArea[p][f][i] = e.area * TypeFactor(kGravityFactorByType, t);
  out.requiredArea[p][f][i] = required;
  out.centreX[p][f][i] = e.centreX;
  out.centreY[p][f][i] = e.centreY;
  const double gravity = out.gravityArea[p][f][i];
  // Area times offset; summed over elements and divided by the summed area, such moments give a
  // centroid.
  out.gravityX[p][f][i] = gravity * e.centreX;
  out.gravityY[p][f][i] = gravity * e.centreY;
  out.requiredX[p][f][i] = required * e.centreX;
  out.requiredY[p][f][i] = required * e.centreY;

  // Each sum that has a snow counterpart is kept twice, so that the gravity centres can be formed
  // for either state from its own set.
  gStoreyLoad48[p][f] += plain;
  gFloorAreas01[p][f] += floorArea;
  gStoreyLoad49[p][f] += required;
  gStoreyLoad51b[p][f] += required;
  gStoreyLoad50[p][f] += weight;
  gStoreyLoad52[p][f] += snowWeight;
  gStoreyLoad79[p][f] += gravity;
  gStoreyLoad86c[p][f] += gravity;
  gStoreyLoad82[p][f] += gravity * e.centreX;
  gStoreyLoad83[p][f] += gravity * e.centreY;
  gStoreyLoad88b[p][f] += gravity * e.centreX;
  gStoreyLoad88c[p][f] += gravity * e.centreY;
  gStoreyLoad84[p][f] += required * e.centreX;
  gStoreyLoad85[p][f] += required * e.centreY;
  gStoreyLoad88d[p][f] += required * e.centreX;
  gStoreyLoad88e[p][f] += required * e.centreY;
  gStoreyLoad86[p][f] += weight * e.centreX;
  gStoreyLoad86b[p][f] += weight * e.centreY;
  gStoreyLoad88f[p][f] += snowWeight * e.centreX;
  gStoreyLoad88g[p][f] += snowWeight * e.centreY;
  // Copies of the running totals, not additions, so they must follow the sums above.
  gStoreyLoad80[p][f] = gStoreyLoad49[p][f];
  gStoreyLoad87[p][f] = gStoreyLoad51b[p][f];
  // The three sets are tested independently. The first two take the plain area, which is 0 for a
  // type outside kPlainAreaTypes; the last takes the required area.
  if (InTypeSet(t, kRoofTypes)) {
    gElementLoad04[p][f] += plain;
    gElementLoad07[p][f] += plain;
  }
  if (InTypeSet(t, kWallBearingTypes)) {
    gElementLoad05[p][f] += plain;
    gElementLoad08[p][f] += plain;
  }
  if (InTypeSet(t, kFloorWeightTypes)) {
    gElementLoad06[p][f] += required;
    gElementLoad09[p][f] += required;
  }
}

void AddRectStrips(int plan, int floor, const RoofFloorRectRecord& r) {
  const int x1 = ClampGridIndex(std::min(r.x1, r.x2)), x2 = ClampGridIndex(std::max(r.x1, r.x2));
  const int y1 = ClampGridIndex(std::min(r.y1, r.y2)), y2 = ClampGridIndex(std::max(r.y1, r.y2));
  // The strips use this table under every required-strength method and leave out the additional
  // load, so they need not add up to the required area.
  const double factor = TypeFactor(kAreaFactorByType, r.type);
  for (int k = y1; k < y2; ++k)
    gFloorStrip25[plan][floor][k] +=
        (gGridX[x2] - gGridX[x1]) * (gGridY[k + 1] - gGridY[k]) * factor;
  for (int k = x1; k < x2; ++k)
    gFloorStrip26[plan][floor][k] +=
        (gGridY[y2] - gGridY[y1]) * (gGridX[k + 1] - gGridX[k]) * factor;
}

// u runs across the strips and v along them; the caller decides which is x.
struct Point {
  double u, v;
};

// Area of the part of triangle `t` with lo ≤ u ≤ hi (u is the coordinate across the strips).
double TriangleAreaInSlab(const Point (&t)[3], double lo, double hi) {
  // Cutting a convex shape by one line adds at most one corner, so two cuts give at most five and
  // eight places suffice.
  Point poly[8];
  int n = 3;
  std::copy(std::begin(t), std::end(t), poly);
  // Keeps the corners on the wanted side of the bound and inserts a point wherever an edge crosses
  // it.
  const auto clip = [&](double bound, bool keepAbove) {
    Point out[8];
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const Point a = poly[i], b = poly[(i + 1) % n];
      const bool aIn = keepAbove ? a.u >= bound : a.u <= bound;
      const bool bIn = keepAbove ? b.u >= bound : b.u <= bound;
      if (aIn) out[m++] = a;
      if (aIn != bIn) {
        // Reached only when the ends lie on different sides, so the divisor is not 0. From u = 0
        // to u = 4 with bound 1, s is 0.25.
        const double s = (bound - a.u) / (b.u - a.u);
        out[m++] = {bound, a.v + s * (b.v - a.v)};
      }
    }
    n = m;
    std::copy(out, out + m, poly);
  };
  // Triangle (0,0), (4,0), (0,4) between 1 and 2: the first cut leaves (1,0), (4,0), (1,3), the
  // second (1,0), (2,0), (2,2), (1,3), whose area is 2.5.
  clip(lo, true);
  clip(hi, false);
  double twice = 0;
  // Shoelace sum; a shape cut away entirely has n = 0 and gives 0.
  for (int i = 0; i < n; ++i)
    twice += poly[i].u * poly[(i + 1) % n].v - poly[(i + 1) % n].u * poly[i].v;
  // The sign depends on the order in which the corners were entered, hence the absolute value.
  return std::fabs(twice) / 2;
}

// The strips between consecutive grid lines across which a triangle lies, each with its part.
void AddTriangleStrips(double (&strips)[kResultLines], const int (&index)[3], const double* lines,
                       const Point (&t)[3], double factor) {
  // A triangle whose corners share one line has lo equal to hi and adds nothing. The lines must
  // ascend for the slab bounds to be in order.
  const int lo = std::min({index[0], index[1], index[2]});
  const int hi = std::max({index[0], index[1], index[2]});
  for (int k = lo; k < hi; ++k) strips[k] += TriangleAreaInSlab(t, lines[k], lines[k + 1]) * factor;
}

void AddTriStrips(int plan, int floor, const RoofFloorTriRecord& r) {
  const int xs[3] = {ClampGridIndex(r.x1), ClampGridIndex(r.x2), ClampGridIndex(r.x3)};
  const int ys[3] = {ClampGridIndex(r.y1), ClampGridIndex(r.y2), ClampGridIndex(r.y3)};
  const double factor = TypeFactor(kAreaFactorByType, r.type);
  // The same corners with the coordinates swapped, so that one clipping routine serves both
  // directions.
  Point acrossX[3], acrossY[3];
  for (int i = 0; i < 3; ++i) {
    acrossX[i] = {gGridX[xs[i]], gGridY[ys[i]]};
    acrossY[i] = {gGridY[ys[i]], gGridX[xs[i]]};
  }
  AddTriangleStrips(gFloorStrip26[plan][floor], xs, gGridX, acrossX, factor);
  AddTriangleStrips(gFloorStrip25[plan][floor], ys, gGridY, acrossY, factor);
}

void AddRects(int p, int f) {
  for (int i = 0; i < CountOf(gRoofFloorRectCount[p][f], kMaxRoofFloorRects); ++i) {
    const RoofFloorRectRecord& r = gRoofFloorRects[p][f][i];
    // Ordering the corners keeps the area positive whichever way the rectangle was drawn.
    const double x1 = GridXAt(std::min(r.x1, r.x2)), x2 = GridXAt(std::max(r.x1, r.x2));
    const double y1 = GridYAt(std::min(r.y1, r.y2)), y2 = GridYAt(std::max(r.y1, r.y2));
    const AreaElement e = {.type = r.type,
                           .liveLoad = CountedSize(r.liveLoad),
                           .unitWeight = CountedSize(r.unitWeight),
                           .extraLoad = CountedSize(r.extraLoad),
                           .area = (y2 - y1) * (x2 - x1),
                           .centreX = OffsetX((x1 + x2) / 2),
                           .centreY = OffsetY((y1 + y2) / 2),
                           .extraCounts = CountedSize(r.extraLoad) != 0};
    // The record index is passed on, so element results line up with the records.
    AddElement(p, f, i, e, kRectTables);
    AddRectStrips(p, f, r);
  }
}

void AddTris(int p, int f) {
  for (int i = 0; i < CountOf(gRoofFloorTriCount[p][f], kMaxRoofFloorTris); ++i) {
    const RoofFloorTriRecord& r = gRoofFloorTris[p][f][i];
    const double xa = GridXAt(r.x1), xb = GridXAt(r.x2), xc = GridXAt(r.x3);
    const double ya = GridYAt(r.y1), yb = GridYAt(r.y2), yc = GridYAt(r.y3);
    // Half the cross product of two sides: corners (0,0), (4,0), (0,3) give 12 / 2 = 6.
    const double area = std::fabs((ya - yc) * (xb - xc) - (yb - yc) * (xa - xc)) / 2;
    const AreaElement e = {.type = r.type,
                           .liveLoad = CountedSize(r.liveLoad),
                           .unitWeight = CountedSize(r.unitWeight),
                           .extraLoad = CountedSize(r.extraLoad),
                           .area = area,
                           .centreX = OffsetX((xa + xb + xc) / 3),
                           .centreY = OffsetY((ya + yb + yc) / 3),
                           .extraCounts = r.extraLoad > 0};
    AddElement(p, f, i, e, kTriTables);
    AddTriStrips(p, f, r);
  }
}

// The argument must be a real array, as sizeof measures it; a pointer would have only itself
// cleared. One plan's part of a table is an array too.
template <typename T>
void Zero(T& table) {
  std::memset(&table, 0, sizeof table);
}

// Plans whose per-line strips may hold values since they were last cleared.
bool gStripsWritten[kPlans] = {true, true, true};

}  // namespace

// A step that writes strips after the current plan has changed must call this, or the next
// clearing passes over that plan and its old values are added to.
void MarkStripsWritten() { gStripsWritten[CurrentPlan()] = true; }

// Bit n of the set stands for type n: 0x9 holds types 0 and 3. The range test comes first because
// a negative or too large shift is undefined.
bool InTypeSet(int type, unsigned set) { return type >= 0 && type < 20 && (set >> type & 1u) != 0; }

// A type outside the table yields 1.0, unlike a known type without load, which yields 0.
double GetFloorElementUnitWeight(int type, double individual) {
  if (type < 0 || type >= kRoofFloorTypes) return 1.0;
  const UnitLoadCell cell = kUnitLoadCells[type];
  if (cell.row == kIndividualLoad) return individual;
  return cell.row == kNoLoad ? 0.0 : CountedSize(gUnitLoads[cell.row][cell.column]);
}

void ClearFloorQuantities() {
  // Cleared for every plan, because the areas of every plan are added to these two.
  Zero(gFloorStrip25);
  Zero(gFloorStrip26);
  // Between two clearings only the current plan's strips are written, so only the plans that
  // were current since the last clearing can hold values.
  for (int p = 0; p < kPlans; ++p) {
    if (!gStripsWritten[p]) continue;
    for (LineValues* t : {&gFloorStrip27, &gFloorStrip28, &gFloorStrip29, &gFloorStrip30})
      Zero((*t)[p]);
    for (LineStateValues* t : {&gFloorStrip01, &gFloorStrip02, &gFloorStrip03, &gFloorStrip04,
                               &gFloorStrip05, &gFloorStrip06, &gFloorStrip07, &gFloorStrip08,
                               &gFloorStrip31, &gFloorStrip32, &gFloorStrip35, &gFloorStrip36})
      Zero((*t)[p]);
    gStripsWritten[p] = false;
  }
  // The loop has just reset the flags; the current plan is marked again because its strips are
  // about to be filled.
  MarkStripsWritten();
  // Every storey sum that AddElement adds to must be listed here, or it would grow with each
  // recalculation.
  for (StoreyValues* t :
       {&gStoreyLoad48,  &gFloorAreas01,  &gStoreyLoad49,  &gStoreyLoad80,  &gStoreyLoad51b,
        &gStoreyLoad87,  &gStoreyLoad50,  &gStoreyLoad52,  &gStoreyLoad79,  &gStoreyLoad86c,
        &gStoreyLoad82,  &gStoreyLoad83,  &gStoreyLoad88b, &gStoreyLoad88c, &gStoreyLoad84,
        &gStoreyLoad85,  &gStoreyLoad88d, &gStoreyLoad88e, &gStoreyLoad86,  &gStoreyLoad86b,
        &gStoreyLoad88f, &gStoreyLoad88g, &gElementLoad04, &gElementLoad05, &gElementLoad06,
        &gElementLoad07, &gElementLoad08, &gElementLoad09})
    Zero(*t);
}

// Runs over all storeys of all plans, whatever the current plan is.
void ComputeFloorQuantities() {
  for (int p = 0; p < kPlans; ++p) {
    for (int f = 0; f < kFloors; ++f) {
      AddRects(p, f);
      AddTris(p, f);
    }
  }
}

bool GravityRuleGivesCentre() { return gGravityCentreRule >= 0 && gGravityCentreRule <= 2; }

// Sums from storey f to the top, so the result stands for everything that storey carries. Outside
// the three rules the sums stay as constructed.
GravityCentreSums AreaGravitySums(int p, int f, bool snow) {
  GravityCentreSums sums;
  if (!GravityRuleGivesCentre()) return sums;
  const int weightClass = TableIndex(gWeightClass[p], 3);
  for (int j = f; j < kFloors; ++j) {
    // Rules 1 and 2 use the gravity areas directly; rule 0 weights the required areas storey by
    // storey.
    if (gGravityCentreRule != 0) {
      sums.x += snow ? gStoreyLoad88b[p][j] : gStoreyLoad82[p][j];
      sums.y += snow ? gStoreyLoad88c[p][j] : gStoreyLoad83[p][j];
      sums.weight += snow ? gStoreyLoad86c[p][j] : gStoreyLoad79[p][j];
    } else {
      // The weight depends on the plan's weight class, its top storey and storey j. Areas 50 at x
      // = 4 and 30 at x = 2 with weights 1 and 2 give 200 + 120 = 320 over 50 + 60 = 110.
      const double w = kStoreyWeightPerArea[weightClass][TopFloorOf(p)][j];
      sums.x += w * (snow ? gStoreyLoad88d[p][j] : gStoreyLoad84[p][j]);
      sums.y += w * (snow ? gStoreyLoad88e[p][j] : gStoreyLoad85[p][j]);
      sums.weight += w * (snow ? gStoreyLoad51b[p][j] : gStoreyLoad49[p][j]);
    }
  }
  return sums;
}

// Needs the finished storey sums of all plans. The early return leaves the stored centres
// untouched.
void ComputeAreaGravityCentres() {
  // Where no rule gives a centre, the building law's weights give it later in the repaint; under
  // any other method it is what a fresh read of the file has, none.
  if (!GravityRuleGivesCentre() && gRequiredStrengthMethod == ReqBuildingLaw) return;
  for (int p = 0; p < kPlans; ++p) {
    for (int f = 0; f < kFloors; ++f) {
      const GravityCentreSums plain = AreaGravitySums(p, f, false);
      const GravityCentreSums snow = AreaGravitySums(p, f, true);
      gGravityCentreX[p][f] = plain.CentreX(), gGravityCentreY[p][f] = plain.CentreY();
      gElementLoad13[p][f] = snow.CentreX(), gElementLoad14[p][f] = snow.CentreY();
    }
  }
}
