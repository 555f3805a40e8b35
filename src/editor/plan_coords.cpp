/*
 * Converts between metres, sheet pixels and grid line indices through one shared factor,
 * gPixelsPerMetre, which SetPlanScale has to set first. Drawing goes from a clamped index to
 * metres to pixels; a click goes the other way, through the zones around the lines.
 */
#include "editor/plan_coords.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/grid.h"
#include "model/plan_tables.h"
#include "platform/core/number.h"

namespace {

// The line whose zone holds `metres`, or -1 when no zone does. A bound shared by two zones
// belongs to the lower line; the outer bounds of the first and the last zone belong to none.
int SnapToLine(const double (&lines)[kGridLines], double metres) {
  for (int p = 1; p < kLastGridLine; ++p) {
    const double lower = (lines[p - 1] + lines[p]) / 2;
    const double upper = (lines[p] + lines[p + 1]) / 2;
    const bool onSharedBound = metres == upper && p + 1 < kLastGridLine;
    if (lower < metres && (metres < upper || onSharedBound)) return p;
  }
  return -1;
}

}  // namespace

void SetPlanScale(int n) {
  n = std::clamp(n, kScaleDenominatorMin, kScaleDenominatorMax);
  gScaleDenominator = n;
  // The remainder is dropped: n = 30 gives 133, n = 200 gives 20.
  gPixelsPerMetre = kPixelsPerMetreBase / n;
}

int MetresToPixels(double metres, double offsetPixels) {
  return plat::TruncToInt(metres * gPixelsPerMetre + offsetPixels);
}

int GridXToPixel(int i) { return MetresToPixels(gGridX[ClampGridIndex(i)]); }

int GridYToPixel(int j) { return MetresToPixels(gGridY[ClampGridIndex(j)]); }

plat::Point GridToPixel(int i, int j) { return {GridXToPixel(i), GridYToPixel(j)}; }

std::optional<GridPoint> SnapToGrid(int x, int y) {
  const int p = SnapToLine(gGridX, x / gPixelsPerMetre);
  const int q = SnapToLine(gGridY, y / gPixelsPerMetre);
  if (p < 0 || q < 0) return std::nullopt;
  return GridPoint{p, q};
}

int GridCellOf(const double (&lines)[kGridLines], double metres) {
  for (int i = 0; i < kLastGridLine; ++i) {
    if (lines[i] < metres && metres < lines[i + 1]) return i + 1;
  }
  return 0;
}

int GridLineNear(const double (&lines)[kGridLines], double metres, double tolerance) {
  for (int i = 0; i < kGridLines; ++i) {
    // Lines are tried in rising order, so where two tolerances overlap the lower index wins, even
    // if the other line is closer.
    if (lines[i] - tolerance < metres && metres < lines[i] + tolerance) return i;
  }
  return -1;
}

SheetSize SheetSizeOfGridSpan() {
  return {MetresToPixels(gGridX[kLastGridLine] - gGridX[0]),
          MetresToPixels(gGridY[kLastGridLine] - gGridY[0])};
}

SheetSize SheetSizeToLastLine() { return {GridXToPixel(kLastGridLine), GridYToPixel(kLastGridLine)}; }

int RescaleScrollPosition(int position, int oldRange, int newRange) {
  if (oldRange == 0) return position;
  // Multiplying first keeps the proportion: 50 of 200 becomes 75 of 300. 64 bits hold the product
  // of two ints.
  const std::int64_t scaled = std::int64_t{newRange} * position / oldRange;
  return static_cast<int>(std::clamp<std::int64_t>(scaled, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}
