#include "platform/core/printer.h"

namespace plat {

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

}  // namespace plat
