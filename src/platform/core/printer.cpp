/*
 * Picks the printer for a print job and records pages in memory where there is no device.
 * OpenPrinter asks the installed factory, or gives a RecordingPrinter when none is set; a set-up
 * carries its output file in the printer's name, behind the "PDF:" prefix. A recording starts its
 * page list at BeginDoc, and NewPage and PlayPage do nothing outside BeginDoc and EndDoc.
 */
#include "platform/core/printer.h"

#include <string_view>

namespace plat {

namespace {

// The printable area of an A4 sheet at 600 dpi with the usual margins.
constexpr int kDefaultPageWidth = 4760;
constexpr int kDefaultPageHeight = 6814;
constexpr int kDefaultPixelsPerInch = 600;

PrinterFactory gFactory;

constexpr std::string_view kPdfPrefix = "PDF:";

}  // namespace

bool PrintsToFile(const PrinterSetupState& setup) {
  return std::string_view(setup.printerName).starts_with(kPdfPrefix);
}

std::string OutputFile(const PrinterSetupState& setup) {
  return PrintsToFile(setup) ? setup.printerName.substr(kPdfPrefix.size()) : std::string();
}

void SetOutputFile(PrinterSetupState& setup, const std::string& path) {
  setup.printerName = std::string(kPdfPrefix) + path;
}

RecordingPrinter::RecordingPrinter(int pageWidth, int pageHeight, int pixelsPerInch)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), pixelsPerInch_(pixelsPerInch) {}

bool RecordingPrinter::BeginDoc() {
  // The first page exists from here on, so PlayPage has a last page to append to. The former
  // document's pages stay readable until this point.
  pages_.assign(1, {});
  printing_ = true;
  return true;
}

void RecordingPrinter::NewPage() {
  if (printing_) pages_.emplace_back();
}

bool RecordingPrinter::EndDoc() {
  if (!printing_) return false;
  printing_ = false;
  ++documentsEnded_;
  return true;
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
