// The readers of revisions "ytc" and "ytb" on arbitrary bytes after the magic: every count,
// index and field is checked before it is used. Whatever a reader takes, the writer writes a
// file that the reader takes again, and from the second save on saving what was opened gives
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/dialogs.h"
#include "projectfile/project_file.h"

namespace {

bool ReadSaved(const std::string& file) {
  return ReadProjectFileBytes(std::string_view(file).substr(4), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::CancellingDialogs quiet(true);  // a damaged file's message is expected here
  plat::SetDialogBackend(&quiet);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool withDesignerName : {true, false}) {
    if (!ReadProjectFileBytes(bytes, withDesignerName)) continue;
    if (!ReadSaved(ProjectFileBytes())) std::abort();
    const std::string second = ProjectFileBytes();
    if (!ReadSaved(second) || ProjectFileBytes() != second) std::abort();
  }
  return 0;
}
