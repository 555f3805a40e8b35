#include "calc/evaluation/floor_rigidity.h"

#include <cmath>
#include <utility>

#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/placement_reduction.h"
#include "calc/strength/calc_support.h"
#include "model/catalogue_tables.h"
#include "model/element_records.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"

namespace {

constexpr double kLargeVoidSide = 4.0;  // m: a void this wide lowers the floor class

// A corner of a triangle: its grid indices and position.
struct Corner {
  int ix, iy;
  double x, y;
};

// The three compare-and-exchange steps that order three corners by a key.
template <class Key>
void OrderCorners(Corner (&c)[3], Key key) {
  if (key(c[0]) > key(c[1])) std::swap(c[0], c[1]);
  if (key(c[1]) > key(c[2])) std::swap(c[1], c[2]);
  if (key(c[0]) > key(c[1])) std::swap(c[0], c[1]);
}

// The coordinates of a corner along the band direction (u) and across it (v).
struct Axis {
  int (*index)(const Corner&);
  double (*u)(const Corner&);
  double (*v)(const Corner&);
  double (*line)(int k);
};
const Axis kAlongX = {[](const Corner& c) { return c.ix; }, [](const Corner& c) { return c.x; },
                      [](const Corner& c) { return c.y; }, [](int k) { return gGridX[k]; }};
const Axis kAlongY = {[](const Corner& c) { return c.iy; }, [](const Corner& c) { return c.y; },
                      [](const Corner& c) { return c.x; }, [](int k) { return gGridY[k]; }};

// The triangle's section on the line u = U, from the two sides at the first corner or at the
// last one (the corners ordered along u).
double SectionFromFirst(const Corner (&c)[3], const Axis& a, double u) {
  const double u1 = a.u(c[0]), v1 = a.v(c[0]);
  const double vA = v1 + (v1 - a.v(c[1])) * (u - u1) / (u1 - a.u(c[1]));
  const double vB = v1 + (v1 - a.v(c[2])) * (u - u1) / (u1 - a.u(c[2]));
  return std::fabs(vB - vA);
}
double SectionFromLast(const Corner (&c)[3], const Axis& a, double u) {
  const double u3 = a.u(c[2]), v3 = a.v(c[2]);
  const double vC = v3 + (v3 - a.v(c[1])) * (u - u3) / (u3 - a.u(c[1]));
  const double vD = v3 + (v3 - a.v(c[0])) * (u - u3) / (u3 - a.u(c[0]));
  return std::fabs(vD - vC);
}

// Adds m × section of a triangle to the band tables of one direction: the band above a line
// takes the section on its lower line, the band below it the section on its upper line.
void AddTriangleBands(Corner (&c)[3], const Axis& a, double m, double* lowerLine,
                      double* upperLine) {
  OrderCorners(c, a.index);
  const int i1 = a.index(c[0]), i2 = a.index(c[1]), i3 = a.index(c[2]);
  for (int k = i1; k < i3; ++k) {
    const double u = a.line(k);
    lowerLine[k + 1] += m * (k < i2 ? SectionFromFirst(c, a, u) : SectionFromLast(c, a, u));
  }
  for (int k = i1 + 1; k <= i3; ++k) {
    const double u = a.line(k);
    upperLine[k] += m * (k > i2 ? SectionFromLast(c, a, u) : SectionFromFirst(c, a, u));
  }
}

double Distance(const Corner& a, const Corner& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// The areas and band sums of a storey's diaphragms; true when it holds a void of 4 m or more.
bool SumDiaphragms(int p, int f) {
  bool largeVoid = false;
  gFloorRigidity04[p][f] = gFloorRigidity05[p][f] = gFloorRigidity06[p][f] = 0;
  const int rects = CountOf(gFloorSpecRectCount[p][f], kMaxFloorSpecRects);
  for (int r = 0; r < rects; ++r) {
    const FloorSpecRectRecord& rec = gFloorSpecRects[p][f][r];
    const int xlo = std::min(ClampGridIndex(rec.x1), ClampGridIndex(rec.x2));
    const int xhi = std::max(ClampGridIndex(rec.x1), ClampGridIndex(rec.x2));
    const int ylo = std::min(ClampGridIndex(rec.y1), ClampGridIndex(rec.y2));
    const int yhi = std::max(ClampGridIndex(rec.y1), ClampGridIndex(rec.y2));
    const double w = gGridX[xhi] - gGridX[xlo], h = gGridY[yhi] - gGridY[ylo];
    if (rec.code == 0 && (w >= kLargeVoidSide || h >= kLargeVoidSide)) largeVoid = true;
    const double m = FloorSpecMultiplier(rec.code), area = w * h;
    gFloorRigidity08[p][f][r] = area;
    gFloorRigidity09[p][f][r] = m * area;
    gFloorRigidity05[p][f] += area;
    gFloorRigidity06[p][f] += m * area;
    for (int n = ylo + 1; n <= yhi; ++n) {
      gFloorStrip27[p][f][n] += w * m;
      gFloorStrip28[p][f][n] += w * m;
    }
    for (int n = xlo + 1; n <= xhi; ++n) {
      gFloorStrip29[p][f][n] += h * m;
      gFloorStrip30[p][f][n] += h * m;
    }
  }
  const int tris = CountOf(gFloorSpecTriCount[p][f], kMaxFloorSpecTris);
  for (int t = 0; t < tris; ++t) {
    const FloorSpecTriRecord& rec = gFloorSpecTris[p][f][t];
    Corner c[3];
    const int xs[3] = {rec.x1, rec.x2, rec.x3}, ys[3] = {rec.y1, rec.y2, rec.y3};
    for (int i = 0; i < 3; ++i) {
      c[i].ix = ClampGridIndex(xs[i]), c[i].iy = ClampGridIndex(ys[i]);
      c[i].x = gGridX[c[i].ix], c[i].y = gGridY[c[i].iy];
    }
    if (rec.code == 0 && (Distance(c[0], c[1]) >= kLargeVoidSide ||
                          Distance(c[1], c[2]) >= kLargeVoidSide ||
                          Distance(c[2], c[0]) >= kLargeVoidSide))
      largeVoid = true;
    const double m = FloorSpecMultiplier(rec.code);
    const double area = std::fabs(
        ((c[1].x - c[2].x) * (c[0].y - c[2].y) - (c[0].x - c[2].x) * (c[1].y - c[2].y)) / 2);
    gFloorRigidity10[p][f][t] = area;
    gFloorRigidity11[p][f][t] = m * area;
    gFloorRigidity05[p][f] += area;
    gFloorRigidity06[p][f] += m * area;
    AddTriangleBands(c, kAlongX, m, gFloorStrip29[p][f], gFloorStrip30[p][f]);
    AddTriangleBands(c, kAlongY, m, gFloorStrip27[p][f], gFloorStrip28[p][f]);
  }
  if (gFloorRigidity05[p][f] != 0)
    gFloorRigidity04[p][f] = gFloorRigidity06[p][f] / gFloorRigidity05[p][f];
  return largeVoid;
}

// The floor class: from the outline settings under the general method and the verification,
// from the mean floor multiplier under the precise methods.
int FloorClassOf(int p, int f, bool largeVoid) {
  if (gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification) {
    int c = gFloorMaterial == 0 ? FloorSpecI : gHorizontalBraces == 1 ? FloorSpecII : FloorSpecIII;
    if (gLargeVoid == 1 || (gUniformFloorSpec != 1 && largeVoid)) c = std::min(c + 1, +FloorSpecIII);
    return c;
  }
  const double mean = gFloorRigidity04[p][f];
  return mean < 0.5 ? FloorSpecIII : mean < 1.0 ? FloorSpecII : FloorSpecI;
}

}  // namespace

double FloorSpecMultiplier(int code) {
  const int floorRow = FloorSpecOf(code), brace = HiuchiSpecOf(code);
  return (floorRow >= 0 ? CountedSize(gFloorSpecMultipliers[floorRow]) : 0.0) +
         (brace >= 0 ? CountedSize(gHiuchiSpecMultipliers[brace]) : 0.0);
}

void ComputeFloorRigidity() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  ComputeOtherElementsFactors(p);
  for (int f = top; f >= 0; --f) {
    const bool largeVoid = SumDiaphragms(p, f);
    gFloorRigidity07[p][f] = FloorClassOf(p, f, largeVoid);
    ComputePlacementReduction(p, f);
  }
}
