#include "report/print_job.h"

#include <memory>

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/file.h"
#include "platform/core/save_messages.h"
#include "report/page/print_header.h"
#include "report/report_sections.h"

namespace {

constexpr std::u16string_view kCaption = u"印刷";
constexpr int kNoticeFlags = 32;

// Said before the question again where the name no longer holds what the user agreed to replace.
constexpr std::u16string_view kChangedNotice =
    u"置き換えてよいと確かめた後で、他のユーザーかプログラムがその名前に別のものを置いたため、"
    u"印刷していません。\n\n";

// While a print job runs, the page functions play their pages on its printer.
class PrintingOn {
 public:
  explicit PrintingOn(plat::Printer& printer) { SetReportPrinter(&printer); }
  ~PrintingOn() { SetReportPrinter(nullptr); }
  PrintingOn(const PrintingOn&) = delete;
  PrintingOn& operator=(const PrintingOn&) = delete;
};

// Asks whether the print may replace the file `path`, after `notice`: 「はい」 replaces it,
// 「いいえ」 lets the user name another file, キャンセル prints nothing.
int AskToReplace(const std::string& path, std::u16string_view notice) {
  return plat::ShowMessage(std::u16string(notice) + u"印刷先のファイル「" +
                               plat::Utf8ToUtf16(path) +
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

// Settles the file the print goes to, asking first (after `notice`) where something is at its
// name: what the user agreed may be replaced there (what was there when he answered, or
// nothing); none when he cancelled. A folder, or a name that cannot be looked at, is left to the
// writer, which tells why it cannot print there.
std::optional<plat::NodeAtName> ChooseOutputFile(std::string& path, std::u16string_view notice) {
  for (;;) {
    const std::optional<plat::NodeAtName> there = plat::LookAtName(path);
    if (!there || !there->there || there->IsFolder()) return there.value_or(plat::NodeAtName{});
    const int answer = AskToReplace(path, notice);
    if (answer == plat::kIdYes) return *there;
    if (answer != plat::kIdNo || !ChooseAnotherFile(path)) return std::nullopt;
    notice = {};
  }
}

void ReportFailedPrint(const std::string& path, const plat::SaveOutcome& outcome) {
  plat::ShowMessage(plat::FailedSaveText(path, outcome, u"ファイルに印刷出来ませんでした。", u"印刷"),
                    kCaption, plat::kMbOk | plat::kMbIconError);
}

// Writes a file's document to `path` as a save writes a file, without a backup: the name takes
// it only once it is written whole, and holds what it held where anything fails. With `agreed`,
// only that is replaced.
bool WriteDocument(const std::string& path, const std::string& document,
                   const std::optional<plat::NodeAtName>& agreed, plat::SaveOutcome& outcome) {
  const plat::SaveChoices choices{.backupExtension = {}, .madeAnew = true, .agreed = agreed};
  return plat::SaveFileSafely(
      path, [&document](plat::File& file) { return file.Write(document); }, &outcome, choices);
}

// The sections played on the set-up's printer, the document ended; nothing where the printer
// could not print it, which is told.
std::shared_ptr<plat::Printer> PrintedDocument(std::span<const int> sections,
                                               const plat::PrinterSetupState& setup) {
  const std::shared_ptr<plat::Printer> printer = plat::OpenPrinter(setup);
  if (printer->PixelsPerInchX() <= 0 || printer->PageWidth() <= 0 || printer->PageHeight() <= 0) {
    plat::ShowMessage(u"プリンタの解像度を取得できません。プリンタの設定を確認して下さい。",
                      kCaption, kNoticeFlags);
    return nullptr;
  }
  printer->SetTitle(PrintDocumentName(BuildingName()));
  if (!printer->BeginDoc()) {
    plat::ShowMessage(u"印刷を開始できません。プリンタの設定を確認して下さい。", kCaption,
                      kNoticeFlags);
    return nullptr;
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
  // Paper goes on as the queue takes it; a file's document that is not whole is never written.
  if (!printer->EndDoc() && plat::PrintsToFile(setup)) {
    ReportFailedPrint(plat::OutputFile(setup), {});
    return nullptr;
  }
  return printer;
}

}  // namespace

bool PrintReport(std::span<const int> sections, plat::PrinterSetupState& setup) {
  if (!plat::PrintsToFile(setup)) return PrintedDocument(sections, setup) != nullptr;
  std::string file = plat::OutputFile(setup);
  std::optional<plat::NodeAtName> agreed = ChooseOutputFile(file, {});
  if (!agreed) return false;
  plat::SetOutputFile(setup, file);
  const std::shared_ptr<plat::Printer> printer = PrintedDocument(sections, setup);
  if (!printer) return false;
  const std::optional<std::string> document = printer->TakeDocument();
  plat::SaveOutcome outcome;
  // A name that holds another file than the one agreed to is asked of again.
  while (document && !WriteDocument(file, *document, agreed, outcome)) {
    if (outcome.cause != plat::SaveOutcome::Cause::kNotAgreed) {
      ReportFailedPrint(file, outcome);
      return false;
    }
    agreed = ChooseOutputFile(file, kChangedNotice);
    if (!agreed) return false;
    plat::SetOutputFile(setup, file);
  }
  plat::ShowMessage(u"「" + plat::Utf8ToUtf16(file) + u"」に印刷しました。" +
                        plat::SaveNotices(outcome),
                    kCaption, plat::kMbIconInformation);
  return true;
}

bool PrintSections(std::span<const int> sections, const plat::PrinterSetupState& setup) {
  const std::shared_ptr<plat::Printer> printer = PrintedDocument(sections, setup);
  if (!printer) return false;
  const std::optional<std::string> document = printer->TakeDocument();
  plat::SaveOutcome outcome;
  if (!document || WriteDocument(plat::OutputFile(setup), *document, std::nullopt, outcome))
    return true;
  ReportFailedPrint(plat::OutputFile(setup), outcome);
  return false;
}
