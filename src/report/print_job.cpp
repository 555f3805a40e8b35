#include "report/print_job.h"

#include <memory>

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/file.h"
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

// Asks whether the print may replace the file `path`: 「はい」 replaces it, 「いいえ」 lets the
// user name another file, キャンセル prints nothing.
int AskToReplace(const std::string& path) {
  return plat::ShowMessage(u"印刷先のファイル「" + plat::Utf8ToUtf16(path) +
                               u"」は既にあります。\n置き換えますか？\n\n"
                               u"「いいえ」で別のファイル名を付けて印刷します。",
                           kCaption, plat::kMbYesNoCancel | plat::kMbIconQuestion);
}

// Another file for the print, chosen in the save dialog; false when the user cancels it.
bool ChooseAnotherFile(std::string& path) {
  plat::FileDialogState dialog;
  dialog.title = "印刷先のファイル";
  dialog.filters = {{u"PDF ファイル (*.pdf)", u"*.pdf"}};
  dialog.defaultExt = u"pdf";
  dialog.fileName = path;
  if (!plat::Dialogs().SaveFile(dialog)) return false;
  path = dialog.fileName;
  return true;
}

// Settles the file the print goes to: one the user agreed to replace or one not there; false
// when he cancelled.
bool ChooseOutputFile(std::string& path, const std::string& agreedFile) {
  if (path == agreedFile) return true;
  while (plat::FileExists(path)) {
    const int answer = AskToReplace(path);
    if (answer == plat::kIdYes) return true;
    if (answer != plat::kIdNo || !ChooseAnotherFile(path)) return false;
  }
  return true;
}

}  // namespace

bool PrintReport(std::span<const int> sections, plat::PrinterSetupState& setup,
                 std::string& agreedFile) {
  const bool toFile = plat::PrintsToFile(setup);
  if (toFile) {
    std::string file = plat::OutputFile(setup);
    const bool chosen = ChooseOutputFile(file, agreedFile);
    agreedFile.clear();
    if (!chosen) return false;
    plat::SetOutputFile(setup, file);
  }
  if (!PrintSections(sections, setup)) return false;
  if (toFile) {
    plat::ShowMessage(u"「" + plat::Utf8ToUtf16(plat::OutputFile(setup)) + u"」に印刷しました。",
                      kCaption, plat::kMbIconInformation);
  }
  return true;
}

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
