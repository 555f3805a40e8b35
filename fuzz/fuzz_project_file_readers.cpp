// Every project-file reader on arbitrary bytes after a 4-byte magic: the readers of revisions
// "ytc", "ytb" and "yta" and the importers of the older generation's .ty0 and .ty2 files. Every
// count, index and field is checked before it is used. Whatever a reader takes, the writer writes
// a file that the reader of the current revision takes again, and from the second save on saving
// what was opened gives the same bytes.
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

bool ReadC(std::string_view bytes) { return ReadProjectFileBytes(bytes, true); }
bool ReadB(std::string_view bytes) { return ReadProjectFileBytes(bytes, false); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::CancellingDialogs quiet(true);  // a damaged file's message is expected here
  plat::SetDialogBackend(&quiet);
  if (size < 4) return 0;
  // The seeds are whole files; the magic itself is the open command's to read.
  const std::string_view bytes = std::string_view(reinterpret_cast<const char*>(data), size).substr(4);
  for (bool (*read)(std::string_view) :
       {ReadC, ReadB, ReadProjectFileABytes, ImportOldDiagnosisBytes, ImportOldRetrofitBytes}) {
    if (!read(bytes)) continue;
    if (!ReadSaved(ProjectFileBytes())) std::abort();
    const std::string second = ProjectFileBytes();
    if (!ReadSaved(second) || ProjectFileBytes() != second) std::abort();
  }
  return 0;
}
