#include "report/print_job.h"

#include <memory>

#include "platform/core/dialogs.h"
#include "report/page/print_header.h"
#include "report/report_sections.h"

namespace {

constexpr std::u16string_view kCaption = u"印刷";
constexpr int kNoticeFlags = 32;

// While a print job runs, the page functions play their pages on its printer.
class PrintingOn {
 public:
  explicit PrintingOn(plat::Printer& printer) { SetReportPrinter(&printer); }
  ~PrintingOn() { SetReportPrinter(nullptr); }
  PrintingOn(const PrintingOn&) = delete;
  PrintingOn& operator=(const PrintingOn&) = delete;
};

}  // namespace

bool PrintSections(std::span<const int> sections, const plat::PrinterSetupState& setup) {
  const std::shared_ptr<plat::Printer> printer = plat::OpenPrinter(setup);
  if (printer->PixelsPerInchX() <= 0 || printer->PageWidth() <= 0 || printer->PageHeight() <= 0) {
    plat::ShowMessage(u"プリンタの解像度を取得できません。プリンタの設定を確認して下さい。",
                      kCaption, kNoticeFlags);
    return false;
  }
  printer->SetTitle(PrintDocumentName(BuildingName()));
  if (!printer->BeginDoc()) {
    plat::ShowMessage(u"印刷を開始できません。プリンタの設定を確認して下さい。", kCaption,
                      kNoticeFlags);
    return false;
  }
  {
    PrintingOn printing(*printer);
    bool first = true;
    for (int section : sections) {
      if (section < 0 || section >= kReportSections) continue;
      if (!first) printer->NewPage();
      first = false;
      kReportSectionTable[section].draw(PrinterScale(*printer), 0);
    }
  }
  printer->EndDoc();
  return true;
}
