// Every message box, modal form and common dialog of the program goes through one backend: the
// Qt layer when the program runs with a window, a script when a test runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/printer.h"

namespace plat {

class Form;

// The flags of the message boxes, as the Windows API numbers them.
enum MessageBoxFlags : int {
  kMbOk = 0x00,
  kMbYesNoCancel = 0x03,
  kMbYesNo = 0x04,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
};

// The answers of a message box.
enum MessageBoxAnswer : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdYes = 6,
  kIdNo = 7,
};

// The answer of a box closed without a choice: Cancel where the box has it, No for a Yes/No
// question (which cannot be cancelled), OK for a notice.
int DismissedAnswer(int flags);

// The state of an open or save dialog: set by the caller before it runs, and FileName read
// after it returns true. Paths are native (UTF-8).
struct FileDialogState {
  std::string title;
  std::vector<std::pair<std::u16string, std::u16string>> filters;  // caption, pattern
  int filterIndex = 1;             // 1-based, as the framework counts
  std::u16string defaultExt;       // without the dot
  std::string fileName;            // preset and result
  // Where the dialog starts: this folder, else that of a preset file name with one, else that
  // of the last file chosen in any open or save dialog of the run.
  std::string initialDir;
  bool promptOverwrite = false;
  // What a file of each extension (without the dot) is, for the list's 種類 column.
  std::vector<std::pair<std::u16string, std::u16string>> fileKinds;
};

class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  virtual int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) = 0;
  // Runs the form modally until the form ends the run with its ModalResult (which the form
  // asks of its close handlers); returns that result.
  virtual int ShowModal(Form& form) = 0;
  virtual bool OpenFile(FileDialogState& state) = 0;
  virtual bool SaveFile(FileDialogState& state) = 0;
  virtual bool ChooseColor(Color& color) = 0;
  // The printer set-up; where the user chooses an output file that is there, the dialog asks
  // him whether to replace it before it takes it.
  virtual bool PrinterSetup(PrinterSetupState& state) = 0;
};

// Answers every box and dialog with its cancel answer (No for a Yes/No question, OK for a notice),
// so that a run without a window or a script never waits for input; unless quiet, it writes each
// box to standard error.
class CancellingDialogs : public DialogBackend {
 public:
  explicit CancellingDialogs(bool quiet = false) : quiet_(quiet) {}
  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override;
  int ShowModal(Form& form) override;
  bool OpenFile(FileDialogState&) override { return false; }
  bool SaveFile(FileDialogState&) override { return false; }
  bool ChooseColor(Color&) override { return false; }
  bool PrinterSetup(PrinterSetupState&) override { return false; }

 private:
  bool quiet_;
};

// Installs the backend (not owned); nullptr restores the default, which answers every box with
// its cancel answer and writes the box to standard error, so that nothing ever waits for input.
void SetDialogBackend(DialogBackend* backend);
DialogBackend& Dialogs();

// Application->MessageBox: returns the answer.
int ShowMessage(std::u16string_view text, std::u16string_view caption, int flags);

// Whether a message box of ShowMessage is open (its answer not yet given).
bool MessageBoxOpen();
// Runs `action` at once when no message box is open, else once the last open box is answered,
// so that a box it shows comes after that one and never over it.
void WhenNoMessageBox(std::function<void()> action);

}  // namespace plat
