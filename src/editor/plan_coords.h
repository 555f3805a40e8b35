// Plan-view coordinates: the scale, grid indices to sheet pixels, sheet pixels to the nearest
// grid point, and the size of the sheet that shows the whole grid.
#pragma once

#include <optional>

#include "model/element_records.h"
#include "model/grid.h"
#include "platform/core/canvas.h"

constexpr int kPixelsPerMetreBase = 4000;
constexpr int kScaleDenominatorMin = 30;
constexpr int kScaleDenominatorMax = 200;

// Takes the scale 1/n of 30..200: gScaleDenominator and gPixelsPerMetre (4000 / n in integer
// division). The scale combo refuses every other scale before it comes here.
void SetPlanScale(int n);

// Sheet pixels of a position in metres plus an offset in pixels, truncated toward zero.
int MetresToPixels(double metres, double offsetPixels = 0.0);

// GridToPixel: the sheet pixel of grid line i (X) and j (Y), y growing downwards. Indices
// outside the grid are taken at its nearest line.
int GridXToPixel(int i);
int GridYToPixel(int j);
plat::Point GridToPixel(int i, int j);

// SnapToGrid: the grid point whose zones hold the sheet pixel (x, y). The zone of line p
// (1..198) reaches from the midpoint to line p - 1 to the midpoint to line p + 1, bounds
// excluded; a position exactly between two zones takes the lower line. A position in no zone,
// near line 0 or beyond line 198's zone (its outer bound included), selects no point.
std::optional<GridPoint> SnapToGrid(int x, int y);

// The cell that holds `metres` strictly between two lines, 1-based (cell i + 1 lies between
// lines i and i + 1); 0 when it lies on a line or beyond the last.
int GridCellOf(const double (&lines)[kGridLines], double metres);
// The first line within `tolerance` of `metres` (bounds excluded); -1 when none is.
int GridLineNear(const double (&lines)[kGridLines], double metres, double tolerance);

struct SheetSize {
  int width = 0;
  int height = 0;
  bool operator==(const SheetSize&) const = default;
};

// The sheet of the scale fit: the span from line 0 to line 199 in each direction.
SheetSize SheetSizeOfGridSpan();
// The sheet of a scale change: up to the position of line 199.
SheetSize SheetSizeToLastLine();

// A scroll position carried over to a new scroll range, in proportion to the old one. A zero
// old range has no proportion: the position stays.
int RescaleScrollPosition(int position, int oldRange, int newRange);
