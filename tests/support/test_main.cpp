// Test entry: outside a ScriptedDialogs, every message box or dialog fails the test at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/large_pages.h"
#include "support/scripted_dialogs.h"

namespace {

// Where the session names no runtime folder, Qt makes one in the temporary folder and leaves it
// there: the tests' process names one of its own instead, which goes with it.
class RuntimeFolderOfItsOwn {
 public:
  RuntimeFolderOfItsOwn() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "moku-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~RuntimeFolderOfItsOwn() {
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  testsupport::BackGlobalsWithLargePages();
  const RuntimeFolderOfItsOwn runtime;
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ScriptedDialogs unscripted;  // no steps: everything it meets is a failure
  return RUN_ALL_TESTS();
}
