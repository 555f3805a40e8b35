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
#include "support/headless_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::CancellingDialogs quiet(true);  // a bad file's message is expected here
  plat::SetDialogBackend(&quiet);
  testsupport::StartProgramOnce();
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
