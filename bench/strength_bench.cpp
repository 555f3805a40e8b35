// The calculation part of a repaint (RecomputeCurrentPlan) on its own: for a document filled to
// capacity on three storeys and for a typical two-storey house of about 60 walls.
#include <benchmark/benchmark.h>

#include "editor/grid_lines.h"
#include "editor/undo_ring.h"
#include "app/main_steps.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "support/headless_program.h"

namespace {

constexpr int kBoard = 3, kBrace = 5;

WallRecord MakeWall(int x1, int y1, int x2, int y2, int i) {
  WallRecord w{};
  w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
  // Runs of openings between braced walls: braced, window, window, door, window, …
  static constexpr int kOpenings[6] = {WallSolid, WallWindow, WallWindow,
                                       WallDoor,  WallWindow, WallSolid};
  w.opening = kOpenings[i % 6];
  if (w.opening == WallSolid) {
    w.boardLeft = i % 2 ? kBoard : 0;
    w.brace = i % 3 ? kBrace : 0;
    w.braceEnd = BraceEnd15;
  }
  w.deterioration = i % 3;
  w.weightClass = i % 2;
  return w;
}

void StartDocument(int topFloor) {
  testsupport::StartProgramOnce();
  ClearElementCounts();
  ResetGrid();
  gCurrentPlan = 0;
  gTopFloor[0] = topFloor;
  gRequiredStrengthMethod = ReqBuildingLaw;
  gDiagnosisMethod = MethodPrecise1;
  gSnowFactor = 0.26;
  gOriginLineX = 0, gOriginLineY = 20;
}

// Every storey: 300 columns on a 20 × 15 grid, 250 straight walls in long runs with openings and
// 50 slanted walls, 50 rectangles and 50 triangles of roof and floor, and as many diaphragms.
void FillToCapacity() {
  StartDocument(2);
  for (int f = 0; f < kFloors; ++f) {
    for (int i = 0; i < kMaxColumns; ++i)
      AppendRecord(gColumns[0][f], gColumnCount[0][f],
                   ColumnRecord{.x = i % 20, .y = i / 20, .kind = 1 + i % 3, .hardware = i % 3});
    int n = 0;
    for (int y = 0; y <= 14 && n < 152; y += 2)
      for (int x = 0; x < 19; ++x, ++n)
        AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(x, y, x + 1, y, n));
    for (int x = 0; x <= 18 && n < 250; x += 3)
      for (int y = 0; y < 14 && n < 250; ++y, ++n)
        AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(x, y, x, y + 1, n));
    for (int i = 0; n < kMaxWalls; ++i, ++n)
      AppendRecord(gWalls[0][f], gWallCount[0][f],
                   MakeWall(i % 19, i / 19, i % 19 + 1, i / 19 + 1, n));
    const int type = f == 2 ? 3 : 0;
    for (int i = 0; i < kMaxRoofFloorRects; ++i)
      AppendRecord(gRoofFloorRects[0][f], gRoofFloorRectCount[0][f],
                   RoofFloorRectRecord{.x1 = i % 10 * 2,
                                       .y1 = i / 10 * 3,
                                       .x2 = i % 10 * 2 + 2,
                                       .y2 = i / 10 * 3 + 3,
                                       .type = i ? 14 + i % 3 : type,
                                       .liveLoad = 600});
    for (int i = 0; i < kMaxRoofFloorTris; ++i)
      AppendRecord(gRoofFloorTris[0][f], gRoofFloorTriCount[0][f],
                   RoofFloorTriRecord{.x1 = i % 10 * 2,
                                      .y1 = i / 10 * 3,
                                      .x2 = i % 10 * 2 + 2,
                                      .y2 = i / 10 * 3,
                                      .x3 = i % 10 * 2,
                                      .y3 = i / 10 * 3 + 3,
                                      .type = 2,
                                      .extraLoad = 100});
    // Diaphragms on the same cells, of many floor and brace rows, every second triangle a void.
    for (int i = 0; i < kMaxFloorSpecRects; ++i) {
      const RoofFloorRectRecord& r = gRoofFloorRects[0][f][i];
      AppendRecord(gFloorSpecRects[0][f], gFloorSpecRectCount[0][f],
                   FloorSpecRectRecord{.x1 = r.x1, .y1 = r.y1, .x2 = r.x2, .y2 = r.y2,
                                       .code = 1 + i % 16 + 32 * (i % 10)});
    }
    for (int i = 0; i < kMaxFloorSpecTris; ++i) {
      const RoofFloorTriRecord& t = gRoofFloorTris[0][f][i];
      AppendRecord(gFloorSpecTris[0][f], gFloorSpecTriCount[0][f],
                   FloorSpecTriRecord{.x1 = t.x1, .y1 = t.y1, .x2 = t.x2, .y2 = t.y2,
                                      .x3 = t.x3, .y3 = t.y3, .code = i % 2 ? 0 : 3});
    }
  }
}

// Two storeys of 10 × 8 modules: columns on the outline and every second inner line, 36 walls
// below and 24 above.
void TypicalHouse() {
  StartDocument(1);
  for (int f = 0; f < 2; ++f) {
    for (int x = 0; x <= 10; ++x)
      for (int y = 0; y <= 8; ++y)
        if (x % 2 == 0 || y == 0 || y == 8 || x == 10)
          AppendRecord(gColumns[0][f], gColumnCount[0][f],
                       ColumnRecord{.x = x, .y = y, .kind = 1, .hardware = 1});
    AppendRecord(gRoofFloorRects[0][f], gRoofFloorRectCount[0][f],
                 RoofFloorRectRecord{
                     .x1 = 0, .y1 = 0, .x2 = 10, .y2 = 8, .type = f ? 3 : 0, .liveLoad = 600});
    const int walls = f == 0 ? 36 : 24;
    int n = 0;
    for (int x = 0; x < 10 && n < walls; ++x, n += 2) {
      AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(x, 0, x + 1, 0, n));
      AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(x, 8, x + 1, 8, n + 1));
    }
    for (int y = 0; y < 8 && n < walls; ++y, n += 2) {
      AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(0, y, 0, y + 1, n));
      AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(10, y, 10, y + 1, n + 1));
    }
    for (int i = 0; n < walls; ++i, ++n)
      AppendRecord(gWalls[0][f], gWallCount[0][f], MakeWall(4, i % 8, 4, i % 8 + 1, n));
  }
}

void Recompute(benchmark::State& state) {
  CheckGridAndExtents();
  RecomputeCurrentPlan();
  for (auto _ : state) {
    RecomputeCurrentPlan();
    benchmark::ClobberMemory();
  }
  int walls = 0;
  for (int f = 0; f < kFloors; ++f) walls += gWallCount[0][f];
  state.counters["walls"] = walls;
}

void BM_RecomputeFullCapacity(benchmark::State& state) {
  FillToCapacity();
  Recompute(state);
  ClearElementCounts();
}
BENCHMARK(BM_RecomputeFullCapacity)->Unit(benchmark::kMillisecond);

// The same with one wall on every storey moved to the far corner of the grid: the floor check
// then spans all 200 lines in each direction.
void BM_RecomputeFullCapacityWholeGrid(benchmark::State& state) {
  FillToCapacity();
  for (int f = 0; f < kFloors; ++f)
    gWalls[0][f][kMaxWalls - 1] = MakeWall(kLastGridLine - 1, kLastGridLine, kLastGridLine,
                                           kLastGridLine, 0);
  Recompute(state);
  ClearElementCounts();
}
BENCHMARK(BM_RecomputeFullCapacityWholeGrid)->Unit(benchmark::kMillisecond);

// The same with both retrofit plans copies of the existing state, one wall changed in each: the
// retrofit flags compare all three plans every repaint.
void BM_RecomputeFullCapacityThreePlans(benchmark::State& state) {
  FillToCapacity();
  for (int plan = 1; plan < kPlans; ++plan) {
    CopyPlanSlot(0, plan, 0, 7);
    gWalls[plan][0][plan].boardRight = kBoard;
  }
  Recompute(state);
  ClearElementCounts();
}
BENCHMARK(BM_RecomputeFullCapacityThreePlans)->Unit(benchmark::kMillisecond);

// Every iteration changes a wall's height, so that the building law's required strength changes
// and the strength steps run twice.
void BM_RecomputeFullCapacityAfterEdit(benchmark::State& state) {
  FillToCapacity();
  CheckGridAndExtents();
  for (auto _ : state) {
    double& height = gWalls[0][2][0].wallHeight;
    height = height == 0 ? 2.0 : 0.0;
    RecomputeCurrentPlan();
    benchmark::ClobberMemory();
  }
  ClearElementCounts();
}
BENCHMARK(BM_RecomputeFullCapacityAfterEdit)->Unit(benchmark::kMillisecond);

void BM_RecomputeTypicalHouse(benchmark::State& state) {
  TypicalHouse();
  Recompute(state);
  ClearElementCounts();
}
BENCHMARK(BM_RecomputeTypicalHouse)->Unit(benchmark::kMicrosecond);

}  // namespace
