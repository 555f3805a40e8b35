#include "platform/core/dialogs.h"

#include <cstdio>
#include <string>

#include "platform/core/controls.h"

namespace plat {

namespace {

std::string Utf8(std::u16string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Answers every box and dialog with its cancel answer, so that a run without a window or a
// script never waits for input.
class NoDialogs : public DialogBackend {
 public:
  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override {
    std::fprintf(stderr, "[%s] %s\n", Utf8(caption).c_str(), Utf8(text).c_str());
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
