// The permission bits of the files the user saves: a document saved under a new name and a new
// catalogue file are made as any new file is, so colleagues may read them where the umask lets
// them; a file saved in place of another keeps that file's bits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "catalogue/Dkabetsuika.h"
#include "main_window_fixture.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The umask of the user's session, for the test's lifetime.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

struct NewFileCase {
  mode_t umask, mode;
};

class NewFileMode : public MainWindowTest, public ::testing::WithParamInterface<NewFileCase> {};

TEST_P(NewFileMode, ADocumentSavedUnderANewNameIsMadeAsAnyNewFile) {
  const Umask mask(GetParam().umask);
  const std::string path = Folder() + "new.tyc";
  dialogs.Save(path);
  mokuzaikiForm->FileSaveAsItem.Click();
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(ModeOf(path), GetParam().mode);
}

TEST_P(NewFileMode, ANewCatalogueFileIsMadeAsAnyNewFile) {
  const Umask mask(GetParam().umask);
  const std::string path = Folder() + "new.yd1";
  dialogs
      .Modal("DkabetsuikaDlg",
             [](plat::Form& f) {
               auto& d = static_cast<TDkabetsuikaDlg&>(f);
               d.Bsave.Click();
               d.CancelBtn.Click();
             })
      .Save(path);
  mokuzaikiForm->Bkabetsuika.Click();
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(ModeOf(path), GetParam().mode);
}

// Under the usual 022 others may read; a private umask keeps them out; a group's umask lets the
// group write.
INSTANTIATE_TEST_SUITE_P(Umasks, NewFileMode,
                         ::testing::Values(NewFileCase{022, 0644}, NewFileCase{077, 0600},
                                           NewFileCase{002, 0664}),
                         [](const auto& info) {
                           char octal[8];
                           std::snprintf(octal, sizeof octal, "%03o", info.param.umask);
                           return std::string("Umask") + octal;
                         });

// Saved in place of a file of other bits, the document keeps that file's, whatever the umask.
TEST_F(MainWindowTest, ADocumentSavedInPlaceOfAnotherKeepsThatFilesBits) {
  const Umask mask(022);
  for (const mode_t mode : {0600, 0640, 0664}) {
    const std::string path = Folder() + "old.tyc";
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    dialogs.Save(path);
    mokuzaikiForm->FileSaveAsItem.Click();
    EXPECT_EQ(ModeOf(path), mode);
    fs::remove(path);
    for (const auto& e : fs::directory_iterator(Folder())) fs::remove(e.path());
  }
}

}  // namespace
