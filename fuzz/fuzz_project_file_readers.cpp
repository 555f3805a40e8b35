// The readers of revisions "ytc" and "ytb" on arbitrary bytes after the magic: every count,
// index and field is checked before it is used, and a refused file leaves the document alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/dialogs.h"
#include "projectfile/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::CancellingDialogs quiet(true);  // a damaged file's message is expected here
  plat::SetDialogBackend(&quiet);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadProjectFileBytes(bytes, true);
  ReadProjectFileBytes(bytes, false);
  return 0;
}
