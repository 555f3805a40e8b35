// The whole report of a two-storey house with a retrofit plan printed to a PDF file: every page of
// the fourteen sections recorded at the printer's scale and played onto the PDF printer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>

#include "platform/core/printer.h"
#include "platform/qt/application.h"
#include "platform/qt/replay.h"
#include "report/page/report_page.h"
#include "report/print_job.h"
#include "report/report_sections.h"
#include "report/sheets/retrofit_house.h"
#include "run_folder.h"

namespace {

// The Qt application of the program, without a window: the PDF printer needs it.
void StartQt() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "moku_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::qt::InitApplication(argc, argv);
    return true;
  }();
  (void)started;
}

void BM_WholeReportToPdf(benchmark::State& state) {
  StartQt();
  if (!testhouse::BuildRetrofitHouse()) {
    state.SkipWithError("the house's project file was refused");
    return;
  }
  if (bench::RunFolder().empty()) {
    state.SkipWithError("no folder for the report");
    return;
  }
  plat::SetPrinterFactory(plat::qt::OpenPrintJob);
  const std::string pdf = (bench::RunFolder() / "report.pdf").string();
  int sections[kReportSections];
  std::iota(sections, sections + kReportSections, 0);
  for (auto _ : state) {
    if (!PrintSections(sections, {.printerName = "PDF:" + pdf})) state.SkipWithError("not printed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  plat::SetPrinterFactory({});
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_WholeReportToPdf)->Unit(benchmark::kMillisecond);

// The preview's count of every section's pages, which each showing of a tab walks once more.
void BM_PreviewPageCounts(benchmark::State& state) {
  if (!testhouse::BuildRetrofitHouse()) {
    state.SkipWithError("the house's project file was refused");
    return;
  }
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (int k = 0; k < kReportSections; ++k)
      pages += PreviewPageCount(k, kReportSectionTable[k].draw);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PreviewPageCounts)->Unit(benchmark::kMillisecond);

}  // namespace
