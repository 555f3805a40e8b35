// The application's event loop and the dialogs of a run with a window, over Qt.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/core/controls.h"
#include "platform/core/dialogs.h"

namespace plat::qt {

class QtEventLoop : public EventLoop {
 public:
  // `application`, when given, is the loop's to end: Qt must be gone before the process's exit
  // handlers run (its own statics go first), so the end of Run deletes it; a run that never
  // reaches the loop leaves it to the end of the process.
  explicit QtEventLoop(QApplication* application = nullptr) : application_(application) {}
  // Runs until Quit; then the forms lose their windows, so they may outlive the application,
  // and no window or dialog can be shown any more.
  void Run() override;
  void Quit() override;
  void FormCreated(Form& form) override;

 private:
  QApplication* application_;
};

class QtDialogBackend : public DialogBackend {
 public:
  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override;
  int ShowModal(Form& form) override;
  bool OpenFile(FileDialogState& state) override;
  bool SaveFile(FileDialogState& state) override;
  bool ChooseColor(Color& color) override;
  bool PrinterSetup(PrinterSetupState& state) override;
};

// The buttons and icon of a message box of these flags, and the answer a button gives.
QMessageBox::StandardButtons MessageBoxButtons(int flags);
QMessageBox::Icon MessageBoxIcon(int flags);
int AnswerOf(QMessageBox::StandardButton button);
// Makes the box at least as wide as its title bar needs to show its title whole, however short
// its text (MinimumWidthForTitle in the title-bar font).
void KeepTitleWhole(QMessageBox& box);

// A file-dialog filter as Qt reads it: the caption, with its patterns in parentheses at the end
// (added when the caption does not already end with them).
QString NameFilter(std::u16string_view caption, std::u16string_view pattern);

// A file's size as the file dialogs list it: bytes below a kilobyte ("2 バイト"), else in KB,
// MB or GB of 1024 with three significant digits, cut rather than rounded ("25.2 KB").
QString FileSizeText(qint64 bytes);

}  // namespace plat::qt
