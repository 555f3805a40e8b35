// One repaint of the plan view as the event loop runs it: the calculation of the current plan
// and the drawing, onto an image of the visible part of the sheet.
#include <benchmark/benchmark.h>

#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "support/headless_program.h"
#include "model/element_records.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/qt/offscreen_canvas.h"

namespace {


void SetScale(int scale) {
  mokuzaikiForm->SCALE.SetText(plat::Utf8ToUtf16(std::to_string(scale)));
}

// Every element table of every storey of the current plan filled to its capacity, with the
// records spread over the grid.
void FillCurrentPlan() {
  const int plan = gCurrentPlan;
  gTopFloor[plan] = 2;
  for (int floor = 0; floor < kFloors; ++floor) {
    for (int i = 0; i < kMaxColumns; ++i) {
      gColumns[plan][floor][i] = {.x = 1 + i % 30, .y = 1 + i / 30, .kind = 1};
    }
    gColumnCount[plan][floor] = kMaxColumns;
    for (int i = 0; i < kMaxWalls; ++i) {
      const int x = 1 + i % 30, y = 1 + i / 30;
      WallRecord& w = gWalls[plan][floor][i];
      w = WallRecord{};
      w.x1 = x;
      w.y1 = y;
      w.x2 = i % 2 ? x + 1 : x;
      w.y2 = i % 2 ? y : y + 1;
      w.brace = i % 11;
      w.clayWall = i % 6;
      w.boardLeft = i % 45;
    }
    gWallCount[plan][floor] = kMaxWalls;
  }
}

void Repaint(benchmark::State& state, int scale) {
  testsupport::StartProgramOnce();
  SetScale(scale);
  plat::ScrollBox& view = mokuzaikiForm->Gamen;
  plat::qt::OffscreenCanvas image(view.Width(), view.Height(), view.HorzPosition(),
                                  view.VertPosition());
  for (auto _ : state) {
    mokuzaikiForm->Sheet.Paint(image.Canvas());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = view.Width() * view.Height();
}

void BM_RepaintEmptyGrid(benchmark::State& state) {
  ClearElementCounts();
  Repaint(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RepaintEmptyGrid)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

// At a scale, with no element mode or in the wall mode, which draws the walls' strengths.
void BM_RepaintFullDocument(benchmark::State& state) {
  testsupport::StartProgramOnce();
  FillCurrentPlan();
  gElementMode = static_cast<int>(state.range(1));
  Repaint(state, static_cast<int>(state.range(0)));
  gElementMode = ModeNone;
  ClearElementCounts();
}
BENCHMARK(BM_RepaintFullDocument)
    ->Args({30, ModeNone})
    ->Args({75, ModeNone})
    ->Args({75, ModeWalls})
    ->Unit(benchmark::kMillisecond);

// The area, diaphragm, foundation and gable tables of every storey of the current plan full.
void FillAreas() {
  const int plan = gCurrentPlan;
  gUniformFoundation = 0;
  for (int floor = 0; floor < kFloors; ++floor) {
    for (int i = 0; i < kMaxRoofFloorRects; ++i) {
      const int x = 1 + i % 10 * 2, y = 1 + i / 10 * 2;
      RoofFloorRectRecord& r = gRoofFloorRects[plan][floor][i];
      r = RoofFloorRectRecord{};
      r.x1 = x, r.y1 = y, r.x2 = x + 2, r.y2 = y + 2, r.type = i % kRoofFloorTypes;
      RoofFloorTriRecord& t = gRoofFloorTris[plan][floor][i];
      t = RoofFloorTriRecord{};
      t.x1 = x, t.y1 = y, t.x2 = x + 2, t.y2 = y, t.x3 = x, t.y3 = y + 2, t.type = i % 8;
      gFloorSpecRects[plan][floor][i] = {0, x, y, x + 2, y + 2, MakeFloorSpecCode(i % 22, i % 15)};
      gFloorSpecTris[plan][floor][i] = {0, x, y, x + 2, y, x, y + 2, i % 22};
    }
    gRoofFloorRectCount[plan][floor] = kMaxRoofFloorRects;
    gRoofFloorTriCount[plan][floor] = kMaxRoofFloorTris;
    gFloorSpecRectCount[plan][floor] = kMaxFloorSpecRects;
    gFloorSpecTriCount[plan][floor] = kMaxFloorSpecTris;
    for (int i = 0; i < kMaxFoundations; ++i) {
      const int x = 1 + i % 20, y = 1 + i / 20;
      gFoundations[plan][floor][i] = {0, x, y, i % 2 ? x + 1 : x, i % 2 ? y : y + 1, i % 3};
    }
    gFoundationCount[plan][floor] = kMaxFoundations;
    for (int i = 0; i < kMaxGables; ++i) {
      const int x = 1 + i % 20, y = 1 + i / 20;
      GableRecord& g = gGables[plan][floor][i];
      g = GableRecord{};
      g.x1 = x, g.y1 = y, g.x2 = i % 2 ? x + 1 : x, g.y2 = i % 2 ? y : y + 1, g.shape = i % 3;
    }
    gGableCount[plan][floor] = kMaxGables;
  }
}

void BM_RepaintInElementMode(benchmark::State& state) {
  testsupport::StartProgramOnce();
  FillAreas();
  gElementMode = static_cast<int>(state.range(0));
  Repaint(state, 75);
  ClearElementCounts();
  gElementMode = ModeNone;
  gUniformFoundation = 1;
}
BENCHMARK(BM_RepaintInElementMode)
    ->Arg(ModeRoofFloor)
    ->Arg(ModeFloorSpec)
    ->Arg(ModeFoundations)
    ->Arg(ModeGables)
    ->Unit(benchmark::kMillisecond);

}  // namespace
