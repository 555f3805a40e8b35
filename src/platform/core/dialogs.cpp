#include "platform/core/dialogs.h"

#include <cstdio>
#include <string>

#include "platform/core/controls.h"
#include "platform/core/cp932.h"

namespace plat {

namespace {

// Answers every box and dialog with its cancel answer, so that a run without a window or a
// script never waits for input.
class NoDialogs : public DialogBackend {
 public:
  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override {
    std::fprintf(stderr, "[%s] %s\n", Utf16ToUtf8(caption).c_str(), Utf16ToUtf8(text).c_str());
    const int buttons = flags & 0x0F;
    if (buttons == kMbYesNo) return kIdNo;
    return buttons == kMbOk ? kIdOk : kIdCancel;
  }
  int ShowModal(Form& form) override { return kMrCancel; }
  bool OpenFile(FileDialogState&) override { return false; }
  bool SaveFile(FileDialogState&) override { return false; }
  bool ChooseColor(Color&) override { return false; }
  bool PrinterSetup(PrinterSetupState&) override { return false; }
};

NoDialogs gNoDialogs;
DialogBackend* gBackend = nullptr;

}  // namespace

void SetDialogBackend(DialogBackend* backend) { gBackend = backend; }

DialogBackend& Dialogs() { return gBackend ? *gBackend : gNoDialogs; }

int ShowMessage(std::u16string_view text, std::u16string_view caption, int flags) {
  return Dialogs().MessageBox(text, caption, flags);
}

}  // namespace plat
