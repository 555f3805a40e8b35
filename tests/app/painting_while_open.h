// The event loop as the plan view meets it: a paint reaches it while any box or dialog is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"

namespace testsupport {

// Installed for its lifetime over the script, which answers every box and dialog.
class PaintingWhileOpen : public plat::DialogBackend {
 public:
  PaintingWhileOpen(plat::DialogBackend& script, std::function<void()> paint)
      : script_(script), paint_(std::move(paint)) {
    plat::SetDialogBackend(this);
  }
  ~PaintingWhileOpen() override { plat::SetDialogBackend(&script_); }

  int MessageBox(std::u16string_view text, std::u16string_view caption, int flags) override {
    const std::string name = plat::Utf16ToUtf8(caption);
    events.push_back("open " + name);
    paint_();
    const int answer = script_.MessageBox(text, caption, flags);
    events.push_back("close " + name);
    return answer;
  }
  int ShowModal(plat::Form& form) override {
    events.push_back("open " + form.Name());
    paint_();
    const int result = script_.ShowModal(form);
    events.push_back("close " + form.Name());
    return result;
  }
  bool OpenFile(plat::FileDialogState& s) override { return script_.OpenFile(s); }
  bool SaveFile(plat::FileDialogState& s) override { return script_.SaveFile(s); }
  bool ChooseColor(plat::Color& c) override { return script_.ChooseColor(c); }
  bool PrinterSetup(plat::PrinterSetupState& s) override { return script_.PrinterSetup(s); }

  std::vector<std::string> events;

 private:
  plat::DialogBackend& script_;
  std::function<void()> paint_;
};

}  // namespace testsupport
