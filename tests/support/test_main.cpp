// Test entry: outside a ScriptedDialogs, every message box or dialog fails the test at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/large_pages.h"
#include "support/scripted_dialogs.h"

namespace {

// A folder of the tests' process named by an environment variable, which goes with the process.
class FolderOfItsOwn {
 public:
  FolderOfItsOwn(const char* variable, const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    setenv(variable, folder_.c_str(), 1);
  }
  FolderOfItsOwn(const FolderOfItsOwn&) = delete;
  FolderOfItsOwn& operator=(const FolderOfItsOwn&) = delete;
  ~FolderOfItsOwn() {
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

// Where the session names no runtime folder, Qt makes one in the temporary folder and leaves it
// there: the tests' process names one of its own instead.
std::optional<FolderOfItsOwn> RuntimeFolderOfItsOwn() {
  if (std::getenv("XDG_RUNTIME_DIR")) return std::nullopt;
  return std::make_optional<FolderOfItsOwn>("XDG_RUNTIME_DIR", "moku-run-");
}

}  // namespace

int main(int argc, char** argv) {
  testsupport::BackGlobalsWithLargePages();
  const auto runtime = RuntimeFolderOfItsOwn();
  // Qt's file dialogs keep their folders and views in the user's settings, which every Qt
  // program shares: the tests keep theirs apart.
  const FolderOfItsOwn settings("XDG_CONFIG_HOME", "moku-config-");
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ScriptedDialogs unscripted;  // no steps: everything it meets is a failure
  return RUN_ALL_TESTS();
}
