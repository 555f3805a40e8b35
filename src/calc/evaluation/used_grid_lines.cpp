// The grid lines on which columns stand or walls end, per plan, and the list of the current
// plan's used lines for the report's framing elevations.
#include <algorithm>
#include <cstring>

#include "calc/evaluation/evaluation_steps.h"
#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"

namespace {

constexpr int kColumnOnLine = 1, kWallEndOnLine = 2;

void MarkLines(int p, int f) {
  int* x = gUsedGridLineMarksX[p][f];
  int* y = gUsedGridLineMarksY[p][f];
  for (int i = 0; i < CountOf(gColumnCount[p][f], kMaxColumns); ++i) {
    const ColumnRecord& c = gColumns[p][f][i];
    x[ClampGridIndex(c.x)] |= kColumnOnLine;
    y[ClampGridIndex(c.y)] |= kColumnOnLine;
  }
  for (int i = 0; i < CountOf(gWallCount[p][f], kMaxWalls); ++i) {
    const WallRecord& w = gWalls[p][f][i];
    x[ClampGridIndex(w.x1)] |= kWallEndOnLine;
    x[ClampGridIndex(w.x2)] |= kWallEndOnLine;
    y[ClampGridIndex(w.y1)] |= kWallEndOnLine;
    y[ClampGridIndex(w.y2)] |= kWallEndOnLine;
  }
}

// Counts the used lines of a plan in one direction; lists them when the plan is current.
int CollectLines(const int (&marks)[kFloors][kResultLines], int* list) {
  int count = 0;
  for (int line = 0; line < kGridLines; ++line) {
    if ((marks[0][line] | marks[1][line] | marks[2][line]) == 0) continue;
    if (list) list[count] = line;
    ++count;
  }
  return count;
}

}  // namespace

void CollectUsedGridLines() {
  std::memset(gUsedGridLineMarksX, 0, sizeof gUsedGridLineMarksX);
  std::memset(gUsedGridLineMarksY, 0, sizeof gUsedGridLineMarksY);
  for (int p = 0; p < kPlans; ++p)
    for (int f = 0; f < kFloors; ++f) MarkLines(p, f);
  std::fill(std::begin(gUsedGridLinesX), std::end(gUsedGridLinesX), 0);
  std::fill(std::begin(gUsedGridLinesY), std::end(gUsedGridLinesY), 0);
  const int current = CurrentPlan();
  for (int p = 0; p < kPlans; ++p) {
    gUsedGridLineCountX[p] = CollectLines(gUsedGridLineMarksX[p], p == current ? gUsedGridLinesX : nullptr);
    gUsedGridLineCountY[p] = CollectLines(gUsedGridLineMarksY[p], p == current ? gUsedGridLinesY : nullptr);
  }
}
