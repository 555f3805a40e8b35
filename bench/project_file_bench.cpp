// Saving and opening a document filled to every table's capacity in all three plans and storeys:
// the writer's bytes, the safe save of them over the previous file, and the readers' check and
// load of them.
#include <benchmark/benchmark.h>

#include <string>

#include "model/plan_tables.h"
#include "platform/core/dialogs.h"
#include "platform/core/file.h"
#include "projectfile/project_file.h"
#include "run_folder.h"

namespace {

// Capacity is deduced from the table's last dimension, so the number of records made and the count
// stored always match the array. Only the first kPlans plan slots are written.
template <class Record, int Capacity, class Make>
void Fill(int (&counts)[kPlanSlots][kFloors], Record (&table)[kPlanSlots][kFloors][Capacity],
          Make make) {
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int floor = 0; floor < kFloors; ++floor) {
      // Positions run along x in rows of 150: record 0 lies at (1, 1), record 149 at (150, 1) and
      // record 150 at (1, 2). The shapes below add at most 2, so x stays within 152.
      for (int i = 0; i < Capacity; ++i) table[plan][floor][i] = make(1 + i % 150, 1 + i / 150);
      counts[plan][floor] = Capacity;
    }
  }
}

// Every element table of plans 0..2 full, with the records spread over the grid.
void FillEveryTable() {
  Fill(gColumnCount, gColumns,
       [](int x, int y) { return ColumnRecord{.x = x, .y = y, .kind = 1}; });
  Fill(gWallCount, gWalls, [](int x, int y) {
    return WallRecord{.x1 = x,
                      .y1 = y,
                      .x2 = x + 1,
                      .y2 = y,
                      .wingStart = 0.455,
                      .brace = 3,
                      .wallHeight = 2.73,
                      .unitWeight = 950.5};
  });
  Fill(gReservedSegmentCount, gReservedSegments,
       [](int x, int y) { return ReservedSegmentRecord{.x1 = x, .y1 = y, .x2 = x, .y2 = y + 1}; });
  Fill(gGableCount, gGables, [](int x, int y) {
    return GableRecord{.x1 = x, .y1 = y, .x2 = x + 1, .y2 = y, .slope = 0.4, .height = 1.2};
  });
  // Positions advance by one while these shapes are two wide, so neighbours overlap: record 0
  // spans x 1 to 3, record 1 spans 2 to 4.
  Fill(gRoofFloorRectCount, gRoofFloorRects, [](int x, int y) {
    return RoofFloorRectRecord{.x1 = x,
                               .y1 = y,
                               .x2 = x + 2,
                               .y2 = y + 2,
                               .liveLoad = 1300,
                               .unitWeight = 1250.5,
                               .slope = 0.3,
                               .extraLoad = 150.5};
  });
  Fill(gRoofFloorTriCount, gRoofFloorTris, [](int x, int y) {
    return RoofFloorTriRecord{.x1 = x, .y1 = y, .x2 = x + 2, .y2 = y, .x3 = x, .y3 = y + 2};
  });
  Fill(gFloorSpecRectCount, gFloorSpecRects, [](int x, int y) {
    return FloorSpecRectRecord{.x1 = x, .y1 = y, .x2 = x + 2, .y2 = y + 2, .code = 12};
  });
  Fill(gFloorSpecTriCount, gFloorSpecTris, [](int x, int y) {
    return FloorSpecTriRecord{.x1 = x, .y1 = y, .x2 = x + 2, .y2 = y, .x3 = x, .y3 = y + 2};
  });
  Fill(gTextCount, gTexts, [](int x, int y) {
    return TextRecord{.x1 = x, .y1 = y, .x2 = x + 2, .y2 = y + 1, .text = u"洋室 6帖 収納付き"};
  });
  Fill(gFoundationCount, gFoundations,
       [](int x, int y) { return FoundationRecord{.x1 = x, .y1 = y, .x2 = x + 1, .y2 = y}; });
  Fill(gFreeLineCount, gFreeLines, [](int x, int y) {
    return FreeLineRecord{
        .x1 = x, .y1 = y, .x2 = x + 1, .y2 = y + 1, .offsetX1 = -0.1, .color = 0xC000FF};
  });
  Fill(gLegacySegmentCount, gLegacySegments,
       [](int x, int y) { return LegacySegmentRecord{.x1 = x, .y1 = y, .x2 = x, .y2 = y + 1}; });
}

// Each pass builds and frees the whole string, so both are timed; its length is copied out because
// the string is gone when the counter is set.
void BM_WriteFullDocument(benchmark::State& state) {
  FillEveryTable();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string bytes = ProjectFileBytes();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  // The tables are globals shared by the benchmarks of this process, so the counts are reset on
  // the way out.
  ClearElementCounts();
}
BENCHMARK(BM_WriteFullDocument)->Unit(benchmark::kMillisecond);

// Each save writes the file anew, keeps the previous one as the backup and syncs both.
void BM_SaveFullDocument(benchmark::State& state) {
  FillEveryTable();
  const std::string bytes = ProjectFileBytes();
  // The string holds its own copy of the document, so the tables can be emptied before the early
  // return and the timed loop.
  ClearElementCounts();
  if (bench::RunFolder().empty()) {
    state.SkipWithError("no folder for the file");
    return;
  }
  const std::string path = (bench::RunFolder() / "X.tyc").string();
  for (auto _ : state) {
    if (!plat::SaveFileSafely(path, [&](plat::File& file) { return file.Write(bytes); })) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
// Fixed at 200 saves a run, instead of a number the library picks from the time taken.
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ReadFullDocument(benchmark::State& state) {
  plat::CancellingDialogs quiet;  // a refused file would say so on standard error
  plat::SetDialogBackend(&quiet);
  FillEveryTable();
  const std::string bytes = ProjectFileBytes();
  for (auto _ : state) {
    // The reader takes what follows the 4-byte magic, hence substr(4), and true selects the
    // current revision. It loads into the tables the bytes came from.
    if (!ReadProjectFileBytes(std::string_view(bytes).substr(4), true)) {
      state.SkipWithError("the full document was refused");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  // The dialog code was given the address of a local, so it is detached before the function ends;
  // a refusal breaks out of the loop instead of returning and passes here too.
  plat::SetDialogBackend(nullptr);
  ClearElementCounts();
}
BENCHMARK(BM_ReadFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace
