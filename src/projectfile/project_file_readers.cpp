/*
 * Gathers everything after the magic into one string, then runs the layout's walk over it twice,
 * first only to check and then to store. The entry points differ only in the revision or importer
 * they pick. The storing walk writes straight into the document's global tables, so a successful
 * read replaces what they held.
 */
#include "platform/core/dialogs.h"
#include "projectfile/project_file.h"
#include "projectfile/project_layout.h"

namespace {

// A full document is about 1.4 MB; what lies beyond this is no part of any project file.
constexpr std::size_t kLargestProjectFile = 4 * 1024 * 1024;

// The limit is tested before each read, so the result can pass it by less than one chunk.
std::string RestOfFile(plat::File& file) {
  std::string bytes;
  char chunk[64 * 1024];
  while (bytes.size() < kLargestProjectFile) {
    const std::size_t n = file.Read(chunk, sizeof chunk);
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  return bytes;
}

}  // namespace

namespace projectfile {

bool ReadWholeFile(std::string_view bytes, void (*walk)(FieldReader&)) {
  FieldReader check(bytes, false);
  walk(check);
  if (!check.Good()) {
    plat::ShowMessage(u"データが異常です。\n\n読み込みを中止します。", u"読込ファイルエラー",
                      plat::kMbOk | plat::kMbIconQuestion);
    return false;
  }
  // The second walk needs a new reader, because the first has already moved through the bytes.
  FieldReader load(bytes, true);
  walk(load);
  // A file saved in another operating mode opens in the national one.
  gOperatingMode = OperatingModeNational;
  return true;
}

}  // namespace projectfile

bool ReadProjectFileBytes(std::string_view bytes, bool withDesignerName) {
  using projectfile::FieldReader;
  // The unary plus turns each lambda into a plain function pointer, giving both arms one type.
  return projectfile::ReadWholeFile(
      bytes, withDesignerName
                 ? +[](FieldReader& io) { WalkProjectFile(io, projectfile::Revision::C); }
                 : +[](FieldReader& io) { WalkProjectFile(io, projectfile::Revision::B); });
}

bool ReadProjectFileABytes(std::string_view bytes) {
  return projectfile::ReadWholeFile(bytes, [](projectfile::FieldReader& io) {
    WalkProjectFile(io, projectfile::Revision::A);
  });
}

bool ReadProjectFileC(plat::File& file) { return ReadProjectFileBytes(RestOfFile(file), true); }

bool ReadProjectFileB(plat::File& file) { return ReadProjectFileBytes(RestOfFile(file), false); }

bool ReadProjectFileA(plat::File& file) { return ReadProjectFileABytes(RestOfFile(file)); }

bool ImportOldDiagnosisFile(plat::File& file) {
  return ImportOldDiagnosisBytes(RestOfFile(file));
}

bool ImportOldRetrofitFile(plat::File& file) { return ImportOldRetrofitBytes(RestOfFile(file)); }
