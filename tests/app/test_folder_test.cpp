// A test's folder of its own goes with the test, a seeded test's too, whose name has a slash.
#include <filesystem>
#include <fstream>

#include "main_window_fixture.h"

namespace {

class FolderOfItsOwn : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(FolderOfItsOwn, IsOneFolderInTheTemporaryFolder) {
  const std::filesystem::path folder = Folder();
  std::ofstream(folder / "plan.tyc") << "x";
  EXPECT_TRUE(std::filesystem::exists(folder / "plan.tyc"));
  EXPECT_EQ(folder.parent_path().parent_path(), std::filesystem::temp_directory_path());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FolderOfItsOwn, ::testing::Range(0, 2));

}  // namespace
