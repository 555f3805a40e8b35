#include "catalogue/wall_lookups.h"

#include <algorithm>
#include <cmath>

#include "catalogue/catalogue_rows.h"
#include "model/catalogue_tables.h"
#include "model/grid.h"
#include "model/settings.h"
#include "model/values_below_zero.h"

namespace {

// Which column of the catalogue a lookup sums.
enum class Quantity { Strength, Stiffness, Multiplier };

// A brace counts only on a wall longer than this; clay walls and boards on one longer than the
// second.
constexpr double kBraceMinLength = 0.89999;
constexpr double kFaceMinLength = 0.59999;
constexpr int kUnknownRow = 1;  // 不明 in every table

enum BraceItem : int {
  ItemNone = 0,
  ItemUnknown = 1,
  ItemB2 = 4,
  ItemB3 = 5,
  ItemB4 = 6,
  ItemKneeWithPost = 9,
  ItemKneeWithoutPost = 10,
};

// The wall's element settings as the three lookups take them.
struct WallElements {
  int braceItem, braceEnd, braceDirection, clayRow;
  int boardRow[2];
  int furring[2];
  double wallHeight, braceHeight, clayHeight;
  double boardHeight[2];
  double wallLength;
  int braceSide, floor;
};

double ColumnOf(const WallElementRecord& row, Quantity quantity) {
  switch (quantity) {
    case Quantity::Strength: return CountedSize(row.baseStrength);
    case Quantity::Stiffness: return CountedSize(row.stiffness);
    case Quantity::Multiplier: return CountedSize(row.wallMultiplier);
  }
  return 0;
}

// A row of a catalogue table as a wall names it; a row outside the table gives nothing.
template <int Rows>
double RowValue(const WallElementRecord (&table)[Rows], int row, Quantity quantity) {
  if (row < 0 || row >= Rows) return 0;
  return ColumnOf(table[row], quantity);
}

// The wall height: its own, else the storey's of the current plan.
double WallHeightOf(const WallElements& w) {
  if (w.wallHeight != 0) return w.wallHeight;
  if (gCurrentPlan < 0 || gCurrentPlan >= kPlans || w.floor < 0 || w.floor >= kFloors) return 0;
  return CountedSize(gStoreyHeights[gCurrentPlan][w.floor]);
}

// The brace row and its factor for a brace item. Strength and stiffness take the nailed row and
// the end factor; the multiplier takes the row alone. Items the wall dialogs never offer give no
// row.
struct BraceChoice {
  int row = -1;
  double factor = 1;
};

BraceChoice ChooseBrace(int item, int braceEnd, Quantity quantity) {
  const bool nailed = braceEnd == BraceEndNailed;
  const bool endKnown = braceEnd >= BraceEndNailed && braceEnd <= BraceEndStandard;
  const bool withFactor = quantity != Quantity::Multiplier;
  if (item <= ItemUnknown || item >= kBraceItems) return {};
  const bool endMatters = item == ItemB2 || item == ItemB3 || item == ItemB4;
  if (endMatters && !endKnown) return {};
  double factor = 1;
  if (item == ItemB3 && withFactor && braceEnd == BraceEnd15) factor = 0.8;
  if (item == ItemB4 && withFactor) {
    static constexpr double kEndFactors[] = {0.7, 0.8, 0.9, 1.0};
    factor = kEndFactors[braceEnd];
  }
  return {BraceItemRow(item, nailed), factor};
}

// The table a brace is read from: a one-way brace under a given sense of loading has its own.
// A sense the calculation never passes names no table.
const WallElementRecord* BraceTable(const WallElements& w, Quantity quantity) {
  if (quantity == Quantity::Multiplier || w.braceDirection == BraceCross) return gBraceElements;
  switch (w.braceSide) {
    case 0: return gBraceElements;
    case 1: return gBraceCompressionElements;
    case 2: return gBraceTensionElements;
    default: return nullptr;
  }
}

double BraceValue(const WallElements& w, Quantity quantity) {
  if (w.wallLength <= kBraceMinLength) return 0;
  const BraceChoice choice = ChooseBrace(w.braceItem, w.braceEnd, quantity);
  const WallElementRecord* table = BraceTable(w, quantity);
  if (choice.row < 0 || table == nullptr) return 0;
  double value = ColumnOf(table[choice.row], quantity) * choice.factor;
  // A knee brace's catalogue value is for the whole wall.
  const bool knee = w.braceItem == ItemKneeWithPost || w.braceItem == ItemKneeWithoutPost;
  if (knee && quantity != Quantity::Multiplier) value /= w.wallLength;
  if (w.braceDirection == BraceCross) value *= 2;
  const double braceHeight = w.braceHeight != 0 ? w.braceHeight : WallHeightOf(w);
  if (braceHeight != 0) {
    const double ratio = w.wallLength * 3.5 / braceHeight;
    if (ratio < 1) value *= ratio;
  }
  return value;
}

// A face or clay wall that covers less than the wall height: below 70 % it counts nothing, and
// even the full height costs 10 %.
double ReduceForHeight(double value, double elementHeight, double wallHeight) {
  if (elementHeight == 0 || wallHeight == 0) return value;
  double share = elementHeight / wallHeight;
  if (share > 1) share = 1;
  return share >= 0.7 ? value * share * 0.9 : 0;
}

double ClayValue(const WallElements& w, Quantity quantity) {
  if (w.wallLength <= kFaceMinLength) return 0;
  return ReduceForHeight(RowValue(gClayWallElements, w.clayRow, quantity), w.clayHeight,
                         WallHeightOf(w));
}

// Furring weakens a board: the strength and multiplier by the catalogue's steps, the stiffness
// in series with the furring's own.
double ApplyFurring(double value, int furring, Quantity quantity) {
  if (quantity == Quantity::Stiffness) {
    const double furringStiffness = furring == FurringN75 ? 800 : furring == Furring ? 500 : 0;
    if (furringStiffness == 0 || value + furringStiffness == 0) return value;
    return value * furringStiffness / (value + furringStiffness);
  }
  if (furring == FurringN75) {
    if (value > 4) return 3.0;
    if (value > 2) return value * (1.25 - value / 8);
    return value;
  }
  if (furring == Furring) return value > 2 ? 1.5 : value * 0.75;
  return value;
}

double FaceValue(const WallElements& w, int face, Quantity quantity) {
  if (w.wallLength <= kFaceMinLength) return 0;
  double value = RowValue(gBoardElements, w.boardRow[face], quantity);
  if (quantity == Quantity::Strength && gDiagnosisMethod == MethodNewVerification &&
      w.boardRow[face] == kUnknownRow)
    value = 1.0;
  value = ApplyFurring(value, w.furring[face], quantity);
  return ReduceForHeight(value, w.boardHeight[face], WallHeightOf(w));
}

double ClayAndFaces(const WallElements& w, Quantity quantity) {
  return ClayValue(w, quantity) + FaceValue(w, 0, quantity) + FaceValue(w, 1, quantity);
}

bool EverythingUnknown(const WallElements& w) {
  return w.braceItem == ItemUnknown && w.clayRow == kUnknownRow &&
         w.boardRow[0] == kUnknownRow && w.boardRow[1] == kUnknownRow;
}

bool GeneralMethods() {
  return gDiagnosisMethod == MethodGeneral || gDiagnosisMethod == MethodNewVerification;
}

double BaseStrength(const WallElements& w) {
  double sum = BraceValue(w, Quantity::Strength) + ClayAndFaces(w, Quantity::Strength);
  // The general method takes an unknown wall at a standard value.
  if (gDiagnosisMethod == MethodGeneral && EverythingUnknown(w) && w.wallLength > kFaceMinLength)
    sum = 2.0;
  const double cap = GeneralMethods() ? 10 : 14;
  return sum > cap ? cap : sum;
}

double BaseStiffness(const WallElements& w) {
  if (!GeneralMethods())
    return BraceValue(w, Quantity::Stiffness) + ClayAndFaces(w, Quantity::Stiffness);
  if (gDiagnosisMethod == MethodGeneral && EverythingUnknown(w)) return 2.0;
  return BaseStrength(w);
}

double Multiplier(int opening, const WallElements& w) {
  const double brace = BraceValue(w, Quantity::Multiplier);
  if (opening != WallSolid) return brace;
  return brace + ClayAndFaces(w, Quantity::Multiplier);
}

WallElements Elements(int braceItem, int braceEnd, int braceDirection, int clayRow,
                      int boardRow1, int boardRow2, int furring1, int furring2,
                      double wallHeight, double braceHeight, double clayHeight,
                      double boardHeight1, double boardHeight2, double wallLength,
                      int braceSide, int floor) {
  return {braceItem,
          braceEnd,
          braceDirection,
          clayRow,
          {boardRow1, boardRow2},
          {furring1, furring2},
          CountedSize(wallHeight),
          CountedSize(braceHeight),
          CountedSize(clayHeight),
          {CountedSize(boardHeight1), CountedSize(boardHeight2)},
          wallLength,
          braceSide,
          floor};
}

}  // namespace

double GetWallBaseStrength(int, int, int braceItem, int braceEnd, int braceDirection,
                           int clayRow, int boardRow1, int boardRow2, int furring1, int furring2,
                           double wallHeight, double braceHeight, double clayHeight,
                           double boardHeight1, double boardHeight2, double wallLength,
                           int braceSide, int floor) {
  return BaseStrength(Elements(braceItem, braceEnd, braceDirection, clayRow, boardRow1,
                               boardRow2, furring1, furring2, wallHeight, braceHeight, clayHeight,
                               boardHeight1, boardHeight2, wallLength, braceSide, floor));
}

double GetWallBaseStiffness(int, int, int braceItem, int braceEnd, int braceDirection,
                            int clayRow, int boardRow1, int boardRow2, int furring1, int furring2,
                            double wallHeight, double braceHeight, double clayHeight,
                            double boardHeight1, double boardHeight2, double wallLength,
                            int braceSide, int floor) {
  return BaseStiffness(Elements(braceItem, braceEnd, braceDirection, clayRow, boardRow1,
                                boardRow2, furring1, furring2, wallHeight, braceHeight,
                                clayHeight, boardHeight1, boardHeight2, wallLength, braceSide,
                                floor));
}

double GetWallMultiplier(int opening, int, int braceItem, int braceEnd, int braceDirection,
                         int clayRow, int boardRow1, int boardRow2, int furring1, int furring2,
                         double wallHeight, double braceHeight, double clayHeight,
                         double boardHeight1, double boardHeight2, double wallLength,
                         int braceSide, int floor) {
  return Multiplier(opening, Elements(braceItem, braceEnd, braceDirection, clayRow, boardRow1,
                                      boardRow2, furring1, furring2, wallHeight, braceHeight,
                                      clayHeight, boardHeight1, boardHeight2, wallLength,
                                      braceSide, floor));
}

namespace {

// Whether c lies strictly between p1 and p2, in either order.
bool StrictlyBetween(int p1, int p2, int c) { return (p1 - c) * (p2 - c) < 0; }

// Two segments along one axis at the same cross position: they share a stretch when their
// ranges overlap by more than a point.
bool RangesOverlap(int a1, int a2, int b1, int b2) {
  return MaxInt(a1, a2) > MinInt(b1, b2) && MinInt(a1, a2) < MaxInt(b1, b2);
}

struct PointM {
  double x, y;
};

// Twice the signed area of the triangle (a1, a2, p) with the system's sign convention.
double Side(PointM a1, PointM a2, PointM p) {
  return (a1.x - a2.x) * (p.y - a1.y) + (a1.y - a2.y) * (a1.x - p.x);
}

int OverlapInMetres(PointM a1, PointM a2, PointM b1, PointM b2) {
  constexpr double kTolerance = 0.0001;
  auto boxesApart = [](double a1, double a2, double b1, double b2) {
    return std::max(a1, a2) <= std::min(b1, b2) || std::min(a1, a2) >= std::max(b1, b2);
  };
  if (boxesApart(a1.x, a2.x, b1.x, b2.x) || boxesApart(a1.y, a2.y, b1.y, b2.y)) return 0;
  const double s1 = Side(a1, a2, b1), s2 = Side(a1, a2, b2);
  const double t1 = Side(b1, b2, a1), t2 = Side(b1, b2, a2);
  if (std::abs(s1) <= kTolerance && std::abs(s2) <= kTolerance) return 1;
  if (std::abs(s1 * s2) <= kTolerance) return 0;
  if (std::abs(t1 * t2) <= kTolerance) return 0;
  return s1 * s2 < 0 && t1 * t2 < 0 ? 1 : 0;
}

}  // namespace

int CheckSegmentOverlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
  ax1 = ClampGridIndex(ax1), ay1 = ClampGridIndex(ay1), ax2 = ClampGridIndex(ax2);
  ay2 = ClampGridIndex(ay2), bx1 = ClampGridIndex(bx1), by1 = ClampGridIndex(by1);
  bx2 = ClampGridIndex(bx2), by2 = ClampGridIndex(by2);
  if (ay1 == ay2) {
    if (by1 == by2) return ay1 == by1 && RangesOverlap(ax1, ax2, bx1, bx2) ? 1 : 0;
    if (bx1 == bx2) return StrictlyBetween(ax1, ax2, bx1) && StrictlyBetween(by1, by2, ay1);
  }
  if (ax1 == ax2) {
    if (bx1 == bx2) return ax1 == bx1 && RangesOverlap(ay1, ay2, by1, by2) ? 1 : 0;
    if (by1 == by2) return StrictlyBetween(ay1, ay2, by1) && StrictlyBetween(bx1, bx2, ax1);
  }
  return OverlapInMetres({gGridX[ax1], gGridY[ay1]}, {gGridX[ax2], gGridY[ay2]},
                         {gGridX[bx1], gGridY[by1]}, {gGridX[bx2], gGridY[by2]});
}
