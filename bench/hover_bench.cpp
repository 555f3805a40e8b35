// One mouse move over the plan view with the storey's table of the mode full: the search of
// every record, and the status text of the last one when the pointer is on it.
#include <benchmark/benchmark.h>

#include "editor/plan_coords.h"
#include "model/plan_tables.h"
#include "support/headless_program.h"

namespace {

// 300 walls of one grid cell each, spread over the grid; the last one at (30, 10)-(31, 10).
void FillWalls() {
  for (int i = 0; i < kMaxWalls; ++i) {
    const int x = 1 + i % 30, y = 1 + i / 30;
    gWalls[0][0][i] = WallRecord{};
    gWalls[0][0][i].x1 = x;
    gWalls[0][0][i].y1 = y;
    gWalls[0][0][i].x2 = x + 1;
    gWalls[0][0][i].y2 = y;
  }
  gWallCount[0][0] = kMaxWalls;
}

void HoverWalls(benchmark::State& state, bool onTheLast) {
  testsupport::StartProgramOnce();
  FillWalls();
  gCurrentPlan = 0;
  gCurrentFloor = 0;
  gElementMode = ModeWalls;
  gClickCount = 0;
  const plat::Point a = GridToPixel(30, 10), b = GridToPixel(31, 10);
  const int x = onTheLast ? (a.x + b.x) / 2 : 3, y = onTheLast ? a.y : 3;
  for (auto _ : state) {
    gHoverKind = 0;
    mokuzaikiForm->SheetMouseMove(x, y);
    benchmark::DoNotOptimize(gHoverIndex);
  }
  state.counters["index"] = gHoverIndex;
  gWallCount[0][0] = 0;
}

void BM_HoverFullWallTableNothingFound(benchmark::State& state) { HoverWalls(state, false); }
BENCHMARK(BM_HoverFullWallTableNothingFound)->Unit(benchmark::kMicrosecond);

void BM_HoverFullWallTableLastWall(benchmark::State& state) { HoverWalls(state, true); }
BENCHMARK(BM_HoverFullWallTableLastWall)->Unit(benchmark::kMicrosecond);

}  // namespace
