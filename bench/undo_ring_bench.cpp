// The undo ring and the grid operations over a document whose every element table of the three
// plans is full: a snapshot, a step back and forth, a line inserted and deleted, a quarter turn.
#include <benchmark/benchmark.h>

#include "editor/element_tables.h"
#include "editor/grid_renumbering.h"
#include "editor/undo_ring.h"

namespace {

// Every kind of every plan and storey filled to its capacity, the points within lines 1..100.
void FillDocument() {
  static const bool filled = [] {
    ResetGrid();
    ForEachElementTable([](auto& records, auto& counts, auto&) {
      for (int plan = 0; plan < kPlans; ++plan) {
        for (int floor = 0; floor < kFloors; ++floor) {
          auto& storey = records[plan][floor];
          const int capacity = static_cast<int>(std::size(storey));
          for (int i = 0; i < capacity; ++i) {
            int n = 0;
            ForEachRecordPoint(storey[i], [&](int& x, int& y) {
              x = 1 + (i + n) % 100;
              y = 1 + (i / 100 + n) % 100;
              ++n;
            });
          }
          counts[plan][floor] = capacity;
        }
      }
    });
    return true;
  }();
  (void)filled;
}

void PushSnapshot(benchmark::State& state) {
  FillDocument();
  for (auto _ : state) PushUndo();
}
BENCHMARK(PushSnapshot);

void UndoAndRedo(benchmark::State& state) {
  FillDocument();
  ClearUndoRing();
  PushUndo();
  for (auto _ : state) {
    Undo();
    Redo();
  }
}
BENCHMARK(UndoAndRedo);

void InsertAndDeleteLine(benchmark::State& state) {
  FillDocument();
  for (auto _ : state) {
    InsertGridLine(GridAxis::X, 150, gGridX[149] + 0.3, GridLineAux);
    DeleteGridLine(GridAxis::X, 150);
  }
}
BENCHMARK(InsertAndDeleteLine);

void QuarterTurn(benchmark::State& state) {
  FillDocument();
  for (auto _ : state) RotateBuilding();
}
BENCHMARK(QuarterTurn);

}  // namespace
