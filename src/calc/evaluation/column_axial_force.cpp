// The column N-value check (柱軸力) of every repaint: per column of the current plan its b and L
// coefficients, the differences of the walls at its sides and of the columns it carries, and
// from them its pull-out force To and its N value along X and Y; and the verdict whether every
// upper column found support.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "calc/evaluation/column_check.h"
#include "calc/evaluation/evaluation_steps.h"
#include "calc/evaluation/result_panel.h"
#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"

namespace {

constexpr double kCornerB = 0.8, kOtherB = 0.5;
// L by storeys carried (none, one, two), for a corner column and for any other.
constexpr double kCornerL[3] = {0.4, 1.0, 1.6}, kOtherL[3] = {0.6, 1.6, 2.6};
constexpr double kCornerSnowL = 2.1539, kOtherSnowL = 3.8462;  // per unit of gSnowFactor
constexpr double kConversionHeight = 2.7;                      // m
constexpr int kLabelCharacters = 5;                            // of a grid label in the verdict

// The second order of a storey's columns: descending Y grid index, equal Y by ascending X.
void SortByDescendingY(int p, int f) {
  const int count = CountOf(gColumnCount[p][f], kMaxColumns);
  if (count == 0) return;
  const ColumnRecord* c = gColumns[p][f];
  int* order = gColumnAxialCodes[p][f];
  SortByTwoKeys(
      order, count, [c](int a, int b) { return c[a].y > c[b].y; },
      [c](int a, int b) { return c[a].x < c[b].x; });
}

// The storeys a column carries: one when its node lies inside a floor of the storey above, two
// when, on the ground storey of a three-storey plan, the same node on storey 2 does too.
int StoreysCarried(int p, int f, int x, int y, int code) {
  if (std::abs(code) <= 16) return 0;
  const int above = gGridNodeCodes[p][1][x][y];
  return gTopFloor[p] == 2 && f == 0 && (above < -16 || above > 16) ? 2 : 1;
}

void SetCoefficients(int p, int f, int i) {
  const ColumnRecord& c = gColumns[p][f][i];
  const int x = ClampGridIndex(c.x), y = ClampGridIndex(c.y);
  const int code = gGridNodeCodes[p][f][x][y];
  const bool corner = code < 0;
  const int carried = StoreysCarried(p, f, x, y, code);
  ColumnResult& r = gColumnResults[p][f][i];
  r.CoefB1 = corner ? kCornerB : kOtherB;
  r.CoefL = corner ? kCornerL[carried] : kOtherL[carried];
  if (gSnowFactor != 0)
    gColumnAxialResults[p][f][i].CoefLSnow =
        (corner ? kCornerSnowL : kOtherSnowL) * gSnowFactor + r.CoefL;
}

// Empties a column's lists before the check fills them again.
void ClearLists(ColumnResult& r) {
  r.Pw1X = r.Pw1Y = r.A1X = r.A1Y = 0;
  r.UpperCount = r.TopCount = 0;
  std::fill(std::begin(r.UpperNo), std::end(r.UpperNo), -1);
  std::fill(std::begin(r.TopNo), std::end(r.TopNo), -1);
  // Whole lists of a fixed length, each cleared by a few vector stores.
  const auto clear = [](auto&... lists) { (std::memset(lists, 0, sizeof lists), ...); };
  clear(r.Pw2X, r.Pw2Y, r.A2X, r.A2Y, r.UpperPw1X, r.UpperPw1Y, r.UpperA1X, r.UpperA1Y,
        r.UpperDistA, r.UpperDistB, r.CoefB2);
  clear(r.Pw3X, r.Pw3Y, r.A3X, r.A3Y, r.TopPw2X, r.TopPw2Y, r.TopA2X, r.TopA2Y, r.TopDistA,
        r.TopDistB, r.CoefB3);
}

// Σ value × b over the own storey and the slots 0..count of both lists, magnitudes taken.
double WeightedSum(double& own, double b1, double* upper, const double* b2, int upperCount,
                   double* top, const double* b3, int topCount) {
  own = std::fabs(own);
  double sum = own * b1;
  for (int z = 0; z <= upperCount; ++z) sum += (upper[z] = std::fabs(upper[z])) * b2[z];
  for (int z = 0; z <= topCount; ++z) sum += (top[z] = std::fabs(top[z])) * b3[z];
  return sum;
}

// The values of one direction that the final values read and write.
struct Along {
  double &pw1, &a1;
  double *pw2, *a2, *pw3, *a3;
  double &to, &n, &toSnow, &nSnow;
};

void FinalValuesAlong(const Along& d, const ColumnResult& r, double snowL, int up, int top) {
  const double s = WeightedSum(d.pw1, r.CoefB1, d.pw2, r.CoefB2, up, d.pw3, r.CoefB3, top);
  d.to = (s - r.CoefL * kStrengthPerMultiplier) * kConversionHeight;
  d.toSnow = (s - snowL * kStrengthPerMultiplier) * kConversionHeight;
  const double a = WeightedSum(d.a1, r.CoefB1, d.a2, r.CoefB2, up, d.a3, r.CoefB3, top);
  d.n = a - r.CoefL;
  d.nSnow = a - snowL;
}

void FinalValues(ColumnResult& r, ColumnAxialResult& snow) {
  const int up = std::clamp(r.UpperCount, 0, kUpperColumnSlots - 1);
  const int top = std::clamp(r.TopCount, 0, kTopColumnSlots - 1);
  FinalValuesAlong({r.Pw1X, r.A1X, r.Pw2X, r.A2X, r.Pw3X, r.A3X, r.ToX, r.NX, snow.ToXSnow,
                    snow.NXSnow},
                   r, snow.CoefLSnow, up, top);
  FinalValuesAlong({r.Pw1Y, r.A1Y, r.Pw2Y, r.A2Y, r.Pw3Y, r.A3Y, r.ToY, r.NY, snow.ToYSnow,
                    snow.NYSnow},
                   r, snow.CoefLSnow, up, top);
}

std::u16string LabelStart(const char16_t (&label)[kGridLabelSize]) {
  std::u16string s(label, std::find(label, label + kGridLabelSize, u'\0'));
  return s.substr(0, kLabelCharacters);
}

// "OK", or "NG [X]-[Y]" naming the unsupported column of the highest storey slot.
void ShowVerdict(int p) {
  const RecordedGridPoint* found = nullptr;
  for (const RecordedGridPoint& slot : gStoreyLoad47[p])
    if (slot.recorded) found = &slot;
  if (!found) {
    gResultPanel.axialForce = {u"OK", 0x000000};
    return;
  }
  gResultPanel.axialForce = {
      plat::FormatW(u"NG [%s]-[%s]", LabelStart(gGridLabelX[ClampGridIndex(found->x)]),
                    LabelStart(gGridLabelY[ClampGridIndex(found->y)])),
      0x0000FF};
}

}  // namespace

std::span<const int> OrderedColumnsAt(int p, int f, int x, int y) {
  const int* order = gColumnOrder[p][f];
  const int count = CountOf(gColumnCount[p][f], kMaxColumns);
  const ColumnRecord* c = gColumns[p][f];
  // gColumnOrder runs by ascending X, equal X by descending Y.
  const auto before = [c](int column, std::pair<int, int> point) {
    return c[column].x < point.first || (c[column].x == point.first && c[column].y > point.second);
  };
  const auto after = [c](std::pair<int, int> point, int column) {
    return point.first < c[column].x || (point.first == c[column].x && point.second > c[column].y);
  };
  const int* first = std::lower_bound(order, order + count, std::pair{x, y}, before);
  const int* last = std::upper_bound(first, order + count, std::pair{x, y}, after);
  return {first, last};
}

void CheckColumnAxialForce() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  for (RecordedGridPoint& slot : gStoreyLoad47[p]) slot = {};
  for (int f = 0; f <= top; ++f) SortByDescendingY(p, f);
  for (int f = 0; f <= top; ++f) {
    for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
      SetCoefficients(p, f, i);
      ClearLists(gColumnResults[p][f][i]);
    }
  }
  ComputeColumnWallDifferences();
  TransferColumnDifferences();
  ShowVerdict(p);
  for (int f = 0; f <= top; ++f)
    for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i)
      FinalValues(gColumnResults[p][f][i], gColumnAxialResults[p][f][i]);
}
