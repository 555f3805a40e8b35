// Scripted answers for the message boxes and dialogs a test expects. Every box or dialog a test
// meets without a script fails the test at once and is answered with its cancel answer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/dialogs.h"
#include "platform/core/printer.h"

namespace testsupport {

struct ShownMessage {
  std::u16string text;
  std::u16string caption;
  int flags;
};

class ScriptedDialogs : public plat::DialogBackend {
 public:
  // Installs itself for its lifetime; the destructor fails the test if a scripted step is left.
  ScriptedDialogs();
  ~ScriptedDialogs() override;

  // The next message box must contain `textPart` (when given) and is answered with `answer`;
  // `whileShown` runs before the answer, as the box's modal loop runs the program's events (a
  // paint, say). A box or modal form shown meanwhile, over this one, fails the test.
  ScriptedDialogs& Message(int answer, std::u16string textPart = u"",
                           std::function<void()> whileShown = nullptr);
  // The next modal form must be `formName`; the script runs while it is shown and must end it
  // (a button click, SetModalResult or Close, which the form's OnCloseQuery and OnClose may
  // refuse, leaving it open).
  ScriptedDialogs& Modal(std::string formName, std::function<void(plat::Form&)> script);
  // Open and save dialogs: a path chooses it, nullopt cancels.
  ScriptedDialogs& Open(std::optional<std::string> path);
  ScriptedDialogs& Save(std::optional<std::string> path);
  ScriptedDialogs& Color(std::optional<plat::Color> color);
  ScriptedDialogs& PrinterSetup(std::optional<plat::PrinterSetupState> state);

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // Every dialog state the program set up before an open or save dialog ran.
  const std::vector<plat::FileDialogState>& FileDialogs() const { return fileDialogs_; }
  bool Done() const { return steps_.empty(); }

  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override;
  int ShowModal(plat::Form& form) override;
  bool OpenFile(plat::FileDialogState& state) override;
  bool SaveFile(plat::FileDialogState& state) override;
  bool ChooseColor(plat::Color& color) override;
  bool PrinterSetup(plat::PrinterSetupState& state) override;

 private:
  enum class Kind { Message, Modal, Open, Save, Color, Printer };
  struct Step {
    Kind kind;
    int answer = 0;
    std::u16string textPart;
    std::string name;
    std::function<void(plat::Form&)> script;
    std::function<void()> whileShown;
    std::optional<std::string> path;
    std::optional<plat::Color> color;
    std::optional<plat::PrinterSetupState> printer;
  };
  // The next step if it is of `kind`; else the test fails and nullopt.
  std::optional<Step> Take(Kind kind, const std::string& what);
  bool FileDialog(Kind kind, plat::FileDialogState& state, const char* what);

  std::deque<Step> steps_;
  std::vector<ShownMessage> messages_;
  std::vector<plat::FileDialogState> fileDialogs_;
  const ShownMessage* boxUp_ = nullptr;  // the box whose whileShown runs
  plat::DialogBackend* previous_ = nullptr;
};

// While it lives, plat::OpenPrinter hands out its one RecordingPrinter and keeps the set-ups it
// was asked for; then the default printer again.
class RecordedPrinting {
 public:
  RecordedPrinting(int pageWidth, int pageHeight, int pixelsPerInch);
  ~RecordedPrinting();
  RecordedPrinting(const RecordedPrinting&) = delete;
  RecordedPrinting& operator=(const RecordedPrinting&) = delete;

  const plat::RecordingPrinter& Printer() const { return *printer_; }
  const std::vector<plat::PrinterSetupState>& Setups() const { return setups_; }

 private:
  std::shared_ptr<plat::RecordingPrinter> printer_;
  std::vector<plat::PrinterSetupState> setups_;
};

std::string ToUtf8(std::u16string_view s);

}  // namespace testsupport
