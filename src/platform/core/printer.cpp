#include "platform/core/printer.h"

namespace plat {

namespace {

// The printable area of an A4 sheet at 600 dpi with the usual margins.
constexpr int kDefaultPageWidth = 4760;
constexpr int kDefaultPageHeight = 6814;
constexpr int kDefaultPixelsPerInch = 600;

PrinterFactory gFactory;

}  // namespace

RecordingPrinter::RecordingPrinter(int pageWidth, int pageHeight, int pixelsPerInch)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), pixelsPerInch_(pixelsPerInch) {}

bool RecordingPrinter::BeginDoc() {
  pages_.assign(1, {});
  printing_ = true;
  return true;
}

void RecordingPrinter::NewPage() {
  if (printing_) pages_.emplace_back();
}

void RecordingPrinter::EndDoc() {
  if (!printing_) return;
  printing_ = false;
  ++documentsEnded_;
}

void RecordingPrinter::PlayPage(const DisplayList& page) {
  if (printing_) pages_.back().push_back(page);
}

void SetPrinterFactory(PrinterFactory factory) { gFactory = std::move(factory); }

std::shared_ptr<Printer> OpenPrinter(const PrinterSetupState& setup) {
  if (gFactory) return gFactory(setup);
  return std::make_shared<RecordingPrinter>(kDefaultPageWidth, kDefaultPageHeight, kDefaultPixelsPerInch);
}

}  // namespace plat
