// Opening a project file of arbitrary bytes, as the open command and the command line do: the
// magic and extension dispatch and every reader behind it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "platform/core/dialogs.h"

namespace {

// Answers every box with its cancel answer, silently: a bad file's message is expected here.
class QuietDialogs : public plat::DialogBackend {
 public:
  int MessageBox(std::u16string_view, std::u16string_view, int flags) override {
    return (flags & 0x0F) == plat::kMbYesNo ? plat::kIdNo : plat::kIdCancel;
  }
  int ShowModal(plat::Form&) override { return plat::kMrCancel; }
  bool OpenFile(plat::FileDialogState&) override { return false; }
  bool SaveFile(plat::FileDialogState&) override { return false; }
  bool ChooseColor(plat::Color&) override { return false; }
  bool PrinterSetup(plat::PrinterSetupState&) override { return false; }
};

void StartProgramOnce() {
  static const bool started = [] {
    gDesktopServices.acquireInstanceLock = [](const char*, bool& alreadyRunning) {
      alreadyRunning = false;
      return true;
    };
    gDesktopServices.releaseInstanceLock = [] {};
    static QuietDialogs quiet;
    plat::SetDialogBackend(&quiet);
    CreateAllForms();
    return true;
  }();
  (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartProgramOnce();
  static const std::string folder = "/tmp/moku-fuzz-" + std::to_string(::getpid());
  static const char* const extensions[] = {".tyc", ".tyb", ".ty0", ".TY2", ".ty3"};
  // The last byte picks the extension, so that every importer is reached.
  const std::string path = folder + extensions[size ? data[size - 1] % 5 : 0];
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  ReadDocumentFile(path);
  std::remove(path.c_str());
  return 0;
}
