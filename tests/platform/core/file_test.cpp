#include "platform/core/file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/core/file_access.h"
#include "platform/core/save_messages.h"
#include "support/named_pipe.h"
#include "support/small_disk.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;
using testsupport::SmallDisk;

using Files = std::map<std::string, std::string>;  // name -> content

// The name of the file that holds `content`, or empty.
std::string NameHolding(const Files& files, const std::string& content) {
  for (const auto& [name, held] : files) {
    if (held == content) return name;
  }
  return {};
}

// A fresh folder per test, removed afterwards.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "moku-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return dir_ + name; }

  void Put(const Files& files) const {
    for (const auto& [name, content] : files)
      std::ofstream(Path(name), std::ios::binary) << content;
  }

  // The files in the folder; links are names, and not followed.
  Files List() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (!fs::is_regular_file(entry.symlink_status())) continue;
      std::ostringstream content;
      content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      files[entry.path().filename().string()] = content.str();
    }
    return files;
  }

  std::string dir_;
};

TEST_F(FileTest, WritesSeeksAndReads) {
  File out;
  ASSERT_TRUE(out.Create(Path("a.tyc")));
  EXPECT_TRUE(out.Write("ytc\0[kihon]", 11));
  EXPECT_TRUE(out.Close());
  EXPECT_FALSE(out.Close());  // no longer open

  File in;
  ASSERT_TRUE(in.OpenForRead(Path("a.tyc")));
  char magic[4] = {};
  EXPECT_EQ(in.Read(magic, 4), 4u);
  EXPECT_EQ(std::string(magic, 3), "ytc");
  EXPECT_TRUE(in.Seek(4));
  char rest[16] = {};
  EXPECT_EQ(in.Read(rest, sizeof rest), 7u);  // short at the end of the file, not an error
  EXPECT_EQ(std::string(rest, 7), "[kihon]");
  EXPECT_TRUE(in.Good());
}

TEST_F(FileTest, OpeningFailures) {
  File f;
  EXPECT_FALSE(f.OpenForRead(Path("missing.tyc")));
  EXPECT_FALSE(f.OpenForRead(dir_));  // a folder is not a file
  EXPECT_FALSE(f.Create(Path("no/such/folder.tyc")));
  EXPECT_EQ(f.Read(nullptr, 4), 0u);
  EXPECT_FALSE(f.Write("x"));
  EXPECT_FALSE(f.Good());
}

// Anything but a regular file is refused at once: a named pipe would wait for a writer.
TEST_F(FileTest, OnlyARegularFileOpensForReading) {
  File f;
  testsupport::NamedPipe pipe(Path("pipe.tyc"));
  ASSERT_TRUE(pipe.Made());
  EXPECT_FALSE(f.OpenForRead(pipe.Path()));
  EXPECT_FALSE(pipe.Waited()) << "the open waited for a writer";

  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = Path("socket.tyc");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_FALSE(f.OpenForRead(socketPath));
  close(server);

  EXPECT_FALSE(f.OpenForRead("/dev/null"));  // a device

  Put({{"a.tyc", "ytc"}});
  fs::create_symlink(Path("a.tyc"), Path("link.tyc"));
  EXPECT_TRUE(f.OpenForRead(Path("link.tyc"))) << "a link to a file is the file";
}

TEST_F(FileTest, AWriteThatCannotReachTheDiskIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  File f;
  ASSERT_TRUE(f.Create("/dev/full"));
  f.Write(std::string(10, 'x'));  // buffered: the failure shows when the data is written out
  EXPECT_FALSE(f.Close());
}

TEST_F(FileTest, ExistsDeleteRename) {
  Put({{"a.tyc", "A"}, {"b.tyc", "B"}});
  EXPECT_TRUE(FileExists(Path("a.tyc")));
  EXPECT_FALSE(FileExists(Path("c.tyc")));
  EXPECT_FALSE(FileExists(dir_));
  EXPECT_FALSE(RenameFile(Path("a.tyc"), Path("b.tyc")));  // never over another file
  EXPECT_TRUE(RenameFile(Path("a.tyc"), Path("c.tyc")));
  EXPECT_TRUE(DeleteFile(Path("b.tyc")));
  EXPECT_FALSE(DeleteFile(Path("b.tyc")));
  EXPECT_EQ(List(), (Files{{"c.tyc", "A"}}));
}

TEST(PathParts, SplitReplaceAndCompare) {
  const struct {
    std::string_view path;
    PathParts want;
  } cases[] = {
      {"/d/sub/X.tyc", {"/d/sub/", "X", ".tyc"}},
      {"X", {"", "X", ""}},
      {"/d/a.b.TY0", {"/d/", "a.b", ".TY0"}},
      {"/d/.profile", {"/d/", ".profile", ""}},
      {"/d.x/name", {"/d.x/", "name", ""}},
      {"a.", {"", "a", "."}},
      {"/d/..", {"/d/", "..", ""}},
  };
  for (const auto& c : cases) {
    const PathParts p = SplitPath(c.path);
    EXPECT_EQ(p.folder, c.want.folder) << c.path;
    EXPECT_EQ(p.baseName, c.want.baseName) << c.path;
    EXPECT_EQ(p.extension, c.want.extension) << c.path;
  }
  EXPECT_EQ(ReplaceExtension("/d/X.TYC", ".tyc"), "/d/X.tyc");
  EXPECT_EQ(ReplaceExtension("/d.x/X", ".BAK"), "/d.x/X.BAK");
  EXPECT_TRUE(HasExtension("/d/X.TY0", ".ty0"));
  EXPECT_FALSE(HasExtension("/d/X.ty0", ".ty2"));
  EXPECT_FALSE(HasExtension("/d/X.ty0x", ".ty0"));
  EXPECT_TRUE(EqualsIgnoringAsciiCase("Tyc", "tYC"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("tyc", "tyc "));
}

TEST_F(FileTest, BackupRule) {
  const struct {
    const char* what;
    Files before;
    std::string path;
    Files after;
  } cases[] = {
      {"no file", {}, "X.tyc", {}},
      {"file", {{"X.tyc", "cur"}}, "X.tyc", {{"X.BAK", "cur"}}},
      {"older backup", {{"X.tyc", "cur"}, {"X.BAK", "old"}}, "X.tyc", {{"X.BAK", "cur"}}},
      {"upper-case extension", {{"X.TYC", "cur"}}, "X.tyc", {{"X.BAK", "cur"}}},
      {"lower-case backup", {{"X.tyc", "cur"}, {"X.bak", "old"}}, "X.tyc", {{"X.BAK", "cur"}}},
      {"other files stay",
       {{"X.yd1", "yd"}, {"Y.tyc", "y"}, {"X.tyc", "cur"}},
       "X.tyc",
       {{"X.BAK", "cur"}, {"X.yd1", "yd"}, {"Y.tyc", "y"}}},
      {"only a backup", {{"X.BAK", "old"}}, "X.tyc", {{"X.BAK", "old"}}},
      {"a backup is its own", {{"X.BAK", "old"}}, "X.BAK", {{"X.BAK", "old"}}},
      {"no extension", {{"X", "cur"}}, "X", {{"X.BAK", "cur"}}},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put(c.before);
    EXPECT_TRUE(BackupExistingFile(Path(c.path))) << c.what;
    EXPECT_EQ(List(), c.after) << c.what;
  }
}

bool WriteText(File& f, const std::string& text) { return f.Write(text); }

TEST_F(FileTest, SaveFileSafelyReplacesAndKeepsTheBackup) {
  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "one"); }));
  EXPECT_EQ(List(), (Files{{"X.tyc", "one"}}));

  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "two"); }));
  EXPECT_EQ(List(), (Files{{"X.BAK", "one"}, {"X.tyc", "two"}}));
}

TEST_F(FileTest, SaveFileSafelyOverAnUpperCaseExtensionMakesNoSecondFile) {
  Put({{"X.TYC", "old"}, {"X.bak", "older"}});
  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
  EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
}

TEST_F(FileTest, SavingOverABackupInAnotherCaseMakesNoSecondFile) {
  Put({{"X.bak", "old"}});
  EXPECT_TRUE(SaveFileSafely(Path("X.BAK"), [](File& f) { return WriteText(f, "new"); }));
  EXPECT_EQ(List(), (Files{{"X.BAK", "new"}}));

  // Two files that differ in case were there before: only the one written over moves.
  Put({{"Y.tyc", "lower"}, {"Y.TYC", "upper"}});
  EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "new"); }));
  EXPECT_EQ(List(),
            (Files{{"X.BAK", "new"}, {"Y.BAK", "lower"}, {"Y.TYC", "upper"}, {"Y.tyc", "new"}}));
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileAndNoLeftovers) {
  Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
  const Files before = List();
  EXPECT_FALSE(SaveFileSafely(Path("X.tyc"), [](File& f) {
    f.Write("half");
    return false;
  }));
  EXPECT_EQ(List(), before);

  EXPECT_FALSE(
      SaveFileSafely(Path("no/such/folder/X.tyc"), [](File& f) { return WriteText(f, "x"); }));

  // A folder in the way: the new file cannot take its name.
  fs::create_directory(Path("D.tyc"));
  EXPECT_FALSE(SaveFileSafely(Path("D.tyc"), [](File& f) { return WriteText(f, "x"); }));
  EXPECT_TRUE(fs::is_directory(Path("D.tyc")));
  EXPECT_EQ(List(), before);
}

TEST_F(FileTest, ASaveTellsWhetherItKeptABackupAndNeverGoesOnWithoutIt) {
  SaveOutcome outcome;
  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "one"); },
                             &outcome));
  EXPECT_FALSE(outcome.backedUp) << "there was nothing to keep";
  EXPECT_EQ(outcome.previousFile, "");
  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "two"); },
                             &outcome));
  EXPECT_TRUE(outcome.backedUp);
  EXPECT_FALSE(outcome.noBackupName);
  EXPECT_EQ(outcome.previousFile, Path("X.tyc"));

  // A folder in the backup's place: the old file stays, under its own name, and nothing else.
  fs::remove(Path("X.BAK"));
  fs::create_directory(Path("X.BAK"));
  Put({{"X.BAK/inside", "kept"}});
  EXPECT_FALSE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "three"); },
                              &outcome));
  EXPECT_FALSE(outcome.backedUp);
  EXPECT_EQ(outcome.previousFile, Path("X.tyc"));
  EXPECT_EQ(List(), (Files{{"X.tyc", "two"}}));
  EXPECT_TRUE(fs::exists(Path("X.BAK/inside")));
}

TEST_F(FileTest, FilesOfOneNameBackedUpUnderTheirOwnExtensionsKeepBothBackups) {
  Put({{"house.tyc", "plan"}, {"house.yd1", "rows"}});
  EXPECT_TRUE(SaveFileSafely(Path("house.tyc"), [](File& f) { return WriteText(f, "plan2"); }));
  EXPECT_TRUE(SaveFileSafely(Path("house.yd1"), [](File& f) { return WriteText(f, "rows2"); },
                             nullptr, ".YBK"));
  EXPECT_EQ(List(), (Files{{"house.BAK", "plan"},
                           {"house.YBK", "rows"},
                           {"house.tyc", "plan2"},
                           {"house.yd1", "rows2"}}));
}

// Up to the longest name a folder takes (255 bytes here); where the backup's name would be
// longer the file is saved over without one, and the save says so.
TEST_F(FileTest, EveryNameTheFileSystemTakesSaves) {
  struct Case {
    std::size_t length;
    std::string extension;
    bool backup;
  };
  const Case cases[] = {
      {244, ".tyc", true}, {255, ".tyc", true}, {254, ".ty", true}, {255, ".ty", false},
      {251, "", true},     {252, "", false},    {255, "", false},
  };
  for (const Case& c : cases) {
    const std::string base(c.length - c.extension.size(), 'n');
    const std::string name = base + c.extension;
    SCOPED_TRACE(std::to_string(c.length) + c.extension);
    SaveOutcome outcome;
    EXPECT_TRUE(SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "one"); }));
    EXPECT_TRUE(SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "two"); }, &outcome));
    EXPECT_EQ(outcome.backedUp, c.backup);
    EXPECT_EQ(outcome.noBackupName, !c.backup);
    if (c.backup) {
      EXPECT_EQ(List(), (Files{{base + ".BAK", "one"}, {name, "two"}}));
    } else {
      EXPECT_EQ(List(), (Files{{name, "two"}}));
    }
    fs::remove_all(dir_);
    fs::create_directory(dir_);
  }
}

// While it lives, the steps of every save fail or end the process as `probe` says.
class Probe {
 public:
  explicit Probe(SaveStepProbe probe) { SetSaveStepProbe(std::move(probe)); }
  ~Probe() { SetSaveStepProbe(nullptr); }
};

TEST_F(FileTest, AStepThatFailsLeavesEveryFileWhereItWas) {
  using enum SaveStep;
  struct Case {
    const char* what;
    std::vector<SaveStep> failing;
    int error;
    bool saved;
    bool withoutOlderBackup;  // saved when there is no older backup to keep
  };
  const Case cases[] = {
      {"new file", {kWriteNew}, EIO, false, false},
      {"no hard links: a copy", {kLinkPrevious}, EPERM, true, true},
      {"neither link nor copy", {kLinkPrevious, kCopyPrevious}, EIO, false, false},
      {"old backup moved", {kLinkOldBackup}, EPERM, true, true},
      {"old backup moved, not replaced", {kLinkOldBackup, kReplace}, EIO, false, false},
      {"old backup neither", {kLinkOldBackup, kMoveOldBackup}, EIO, false, true},
      {"no exchange: old backup copied", {kLinkOldBackup, kMoveOldBackup}, EINVAL, true, true},
      {"no exchange, no copy", {kLinkOldBackup, kMoveOldBackup, kCopyOldBackup}, EINVAL, false,
       true},
      {"backup rename", {kPlaceBackup}, EIO, false, false},
      {"final rename", {kReplace}, EIO, false, false},
      {"folder sync", {kSyncFolder}, EIO, true, true},
  };
  const Files starts[] = {{{"X.tyc", "old"}, {"X.BAK", "older"}}, {{"X.tyc", "old"}}};
  for (const Files& before : starts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (before.size() == 2 ? ", older backup" : ""));
      fs::remove_all(dir_);
      fs::create_directory(dir_);
      Put(before);
      Probe probe([&](SaveStep step) {
        return std::find(c.failing.begin(), c.failing.end(), step) != c.failing.end() ? c.error
                                                                                      : 0;
      });
      const bool saved = before.size() == 2 ? c.saved : c.withoutOlderBackup;
      SaveOutcome outcome;
      EXPECT_EQ(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); },
                               &outcome),
                saved);
      EXPECT_EQ(outcome.previousFile, Path("X.tyc"));
      EXPECT_EQ(outcome.backedUp, saved);
      const Files after{{"X.BAK", "old"}, {"X.tyc", "new"}};
      EXPECT_EQ(List(), saved ? after : before);
    }
  }
}

// The process killed before each step of a save in turn: the name (or the previous file's name
// in another case of the extension) holds the old or the new file whole, the previous file is
// never lost, and the next save finishes what was left: one name, the backup, nothing hidden.
TEST_F(FileTest, AKillAtAnyStepLeavesTheNameWithAWholeFile) {
  using enum SaveStep;
  struct Case {
    const char* start;  // the previous file's name
    SaveStep step;
    const char* name;  // the name that holds the file after the kill
    const char* file;
    const char* backup;
  };
  const Case cases[] = {
      {"X.tyc", kWriteNew, "X.tyc", "old", "older"},
      {"X.tyc", kLinkPrevious, "X.tyc", "old", "older"},
      {"X.tyc", kLinkOldBackup, "X.tyc", "old", "older"},
      {"X.tyc", kPlaceBackup, "X.tyc", "old", "older"},
      {"X.tyc", kReplace, "X.tyc", "old", "old"},
      {"X.tyc", kRemoveLeftOver, "X.tyc", "new", "old"},
      {"X.tyc", kSyncFolder, "X.tyc", "new", "old"},
      {"X.TYC", kPlaceBackup, "X.TYC", "old", "older"},
      {"X.TYC", kReplace, "X.TYC", "old", "old"},
      {"X.TYC", kTakeName, "X.TYC", "new", "old"},
      {"X.TYC", kRemoveLeftOver, "X.tyc", "new", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + std::to_string(static_cast<int>(c.step)));
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{c.start, "old"}, {"X.BAK", "older"}});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetSaveStepProbe([&](SaveStep step) {
        if (step == c.step) raise(SIGKILL);
        return 0;
      });
      SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); });
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the step was reached";
    Files after = List();
    EXPECT_EQ(after[c.name], c.file);
    EXPECT_EQ(after["X.BAK"], c.backup);

    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }));
    EXPECT_EQ(List(), (Files{{"X.BAK", c.file}, {"X.tyc", "newer"}}));
  }
}

// Only "no such file" means there is no previous file: whichever look fails with another error
// (of the name, of a link on the way, of a name in another case, of the backup), the save
// changes nothing.
TEST_F(FileTest, ALookThatFailsChangesNothing) {
  const auto reset = [&] {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.TYC", "upper"}, {"X.BAK", "older"}, {"X.bak", "oldest"}});
    fs::create_symlink("X.tyc", Path("link.tyc"));
    return List();
  };
  for (const char* name : {"X.tyc", "link.tyc"}) {
    SCOPED_TRACE(name);
    int looks = 0;
    reset();
    {
      Probe counting([&](SaveStep step) { return looks += step == SaveStep::kLook, 0; });
      EXPECT_TRUE(SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "new"); }));
    }
    EXPECT_GE(looks, 4);
    for (int failing = 1; failing <= looks; ++failing) {
      SCOPED_TRACE(failing);
      const Files before = reset();
      int seen = 0;
      Probe probe([&](SaveStep step) {
        return step == SaveStep::kLook && ++seen == failing ? EIO : 0;
      });
      SaveOutcome outcome;
      EXPECT_FALSE(
          SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "new"); }, &outcome));
      EXPECT_EQ(List(), before);
      EXPECT_TRUE(fs::is_symlink(Path("link.tyc")));
      EXPECT_FALSE(outcome.backedUp);
    }
  }
}

// The new file cannot take the name and the previous backup cannot get its own back: it stays,
// whole, under the hidden name that the outcome gives, which no later save removes.
TEST_F(FileTest, ABackupThatCannotGetItsNameBackIsKeptAndNamed) {
  using enum SaveStep;
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "hard links" : "copies");
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    SaveOutcome outcome;
    {
      Probe probe([&](SaveStep step) {
        if (step == kReplace || step == kRestoreOldBackup) return EIO;
        return !links && (step == kLinkPrevious || step == kLinkOldBackup) ? EPERM : 0;
      });
      EXPECT_FALSE(
          SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }, &outcome));
    }
    EXPECT_EQ(outcome.previousFile, Path("X.tyc"));
    ASSERT_EQ(SplitPath(outcome.keptOldBackup).folder, dir_);
    const std::string kept = outcome.keptOldBackup.substr(dir_.size());
    EXPECT_EQ(List(), (Files{{kept, "older"}, {"X.BAK", "old"}, {"X.tyc", "old"}}));

    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }));
    EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }));
    EXPECT_EQ(List(),
              (Files{{kept, "older"}, {"X.BAK", "old"}, {"X.tyc", "newer"}, {"Y.tyc", "y"}}));
  }
}

// A save's hidden file name, as a save makes it: ".~" TOKEN "-" ROLE ".tmp".
std::string Hidden(const std::string& token, int role) {
  return ".~" + token + "-" + std::to_string(role) + ".tmp";
}

// The hidden files of a save go only once its lock file can be locked: a save under way holds
// it, whatever process, container or machine runs it. Files whose save left no lock file were
// kept on purpose. Nothing else that looks like a save's file is touched.
TEST_F(FileTest, ASaveRemovesOnlyWhatEndedSavesLeft) {
  const std::string ended = "0123456789abcdef", running = "fedcba9876543210",
                    kept = "00000000deadbeef", lockOnly = "1111111111111111";
  const Files others{{".~4242-0.tmp", "pid"},
                     {".~0123456789ABCDEF-1.tmp", "upper-case"},
                     {".~0123456789abcde-1.tmp", "short"},
                     {".~0123456789abcdef0-1.tmp", "long"},
                     {Hidden(ended, 4), "no such role"},
                     {".~0123456789abcdef-1.txt", "suffix"},
                     {"~0123456789abcdef-1.tmp", "prefix"}};
  Put(others);
  Put({{Hidden(ended, 0), ""},
       {Hidden(ended, 1), "new"},
       {Hidden(ended, 2), "previous"},
       {Hidden(ended, 3), "older"},
       {Hidden(running, 0), ""},
       {Hidden(running, 1), "new"},
       {Hidden(running, 3), "older"},
       {Hidden(kept, 3), "older"},
       {Hidden(lockOnly, 0), ""}});
  fs::create_directory(Path(Hidden(lockOnly, 1)));
  // A save under way elsewhere: its lock is held through another open file.
  const int held = open(Path(Hidden(running, 0)).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

  SaveOutcome outcome;
  EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }, &outcome));
  EXPECT_TRUE(outcome.unremoved.empty());
  Files want = others;
  want.insert({{Hidden(running, 0), ""},
               {Hidden(running, 1), "new"},
               {Hidden(running, 3), "older"},
               {Hidden(kept, 3), "older"},
               {"Y.tyc", "y"}});
  EXPECT_EQ(List(), want);
  EXPECT_TRUE(fs::is_directory(Path(Hidden(lockOnly, 1))));

  close(held);  // that save ended without removing its files
  EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y2"); }));
  for (int role : {0, 1, 3}) want.erase(Hidden(running, role));
  want["Y.BAK"] = "y";
  want["Y.tyc"] = "y2";
  EXPECT_EQ(List(), want);
}

// The name of the turn's file of the saves of the files named `baseName`, the same for every
// save on every machine: ".~", the 64-bit FNV-1a hash of the name's bytes in 16 hexadecimal
// digits, "-0.tmp".
std::string TurnFile(std::string_view baseName) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char c : baseName) hash = (hash ^ c) * 0x100000001b3;
  char token[17];
  std::snprintf(token, sizeof token, "%016llx", static_cast<unsigned long long>(hash));
  return Hidden(token, 0);
}

// How the save program runs in a process of its own: by `runner` (strace with the system calls
// it makes fail, or nothing), stopping when it first comes to the step `pause` (and then to
// `pauseAgain`) until told to go on, failing the step `failing` with its errno, killed when it
// comes to the step `killedAt`, and as the user
// `user` with the umask `umask`, when these are given. The user's primary group is `group` (the
// user's own id where none is given), and `groups` are the others it belongs to.
struct SaveRun {
  std::vector<std::string> runner;
  std::optional<SaveStep> pause;
  std::optional<SaveStep> pauseAgain;
  std::optional<std::pair<SaveStep, int>> failing;
  std::optional<SaveStep> killedAt;
  std::optional<unsigned> user;
  std::optional<mode_t> umask;
  std::optional<unsigned> group;
  std::vector<gid_t> groups;
};

// The save program: the one built with the tests, or the one that the environment's SAVE_ONCE
// names (a copy that a user other than the builder can reach).
std::string SaveProgram() {
  const char* program = std::getenv("SAVE_ONCE");
  return program && *program ? program : SAVE_ONCE;
}

// The save program where any user may run it: the build tree may lie in a folder only its
// owner can enter (a clone in a private temporary folder). The copy goes with the test program.
const std::string& SaveProgramForAnyUser() {
  struct Copy {
    std::string folder, program = SaveProgram();
    Copy() {
      char name[] = "/tmp/moku-save-once-XXXXXX";
      if (!mkdtemp(name)) return;
      folder = name;
      std::error_code error;
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                      error);
      if (!error && fs::copy_file(program, folder + "/save_once", error))
        program = folder + "/save_once";
    }
    ~Copy() {
      std::error_code error;
      if (!folder.empty()) fs::remove_all(folder, error);
    }
  };
  static const Copy copy;
  return copy.program;
}

// A save of `text` as `path` by the save program in a process of its own.
class OwnSave {
 public:
  OwnSave(const std::string& path, const std::string& text, const SaveRun& run = {}) {
    std::vector<std::string> args = run.runner;
    args.insert(args.end(), {run.user ? SaveProgramForAnyUser() : SaveProgram(), path, text});
    for (const std::optional<SaveStep>& step : {run.pause, run.pauseAgain}) {
      if (step) args.push_back(std::to_string(static_cast<int>(*step)));
      pauses_ += step.has_value();
    }
    if (run.failing) {
      args.push_back(std::to_string(static_cast<int>(run.failing->first)) + ":" +
                     std::to_string(run.failing->second));
    }
    if (run.killedAt) args.push_back(std::to_string(static_cast<int>(*run.killedAt)) + "!");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (pipe2(go_, O_CLOEXEC) != 0 || pipe2(ready_, O_CLOEXEC) != 0 ||
        pipe2(errors_, O_CLOEXEC) != 0 || (child_ = fork()) < 0)
      return;
    if (child_ == 0) {
      if (dup2(go_[0], STDIN_FILENO) < 0 || dup2(ready_[1], STDOUT_FILENO) < 0 ||
          dup2(errors_[1], STDERR_FILENO) < 0 ||
          (run.user && (setgroups(run.groups.size(), run.groups.data()) != 0 ||
                        setgid(run.group.value_or(*run.user)) != 0 || setuid(*run.user) != 0)))
        _exit(126);
      if (run.umask) umask(*run.umask);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    // The end that the program reads stays open here too, so that telling a save that has
    // ended to go on raises no SIGPIPE.
    close(ready_[1]);
    close(errors_[1]);
  }
  ~OwnSave() {
    Saved();
    for (int fd : {go_[0], go_[1], ready_[0], errors_[0]}) close(fd);
  }

  // Waits until the save has stopped at its step: false when it ended without coming to it.
  bool Paused() {
    char byte = 0;
    return child_ > 0 && read(ready_[0], &byte, 1) == 1;
  }
  // Lets the save go on from the step where it stopped.
  void Go() {
    const char byte = 0;
    if (went_ < pauses_) went_ = write(go_[1], &byte, 1) == 1 ? went_ + 1 : pauses_;
  }
  // Kills the save where it is and waits until it has ended.
  void Kill() {
    if (child_ > 0 && !waited_) kill(child_, SIGKILL);
    Saved();
  }
  // Lets the save go on and waits until it has ended: true when it saved.
  bool Saved() {
    if (child_ <= 0) return false;
    if (!waited_) {
      while (went_ < pauses_) Go();
      char buffer[4096];
      for (ssize_t n; (n = read(errors_[0], buffer, sizeof buffer)) > 0;)
        said_.append(buffer, static_cast<std::size_t>(n));
      waited_ = waitpid(child_, &status_, 0) == child_;
    }
    return waited_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  }
  // What the save said on standard error, once it has ended.
  const std::string& Said() {
    Saved();
    return said_;
  }

 private:
  int go_[2] = {-1, -1}, ready_[2] = {-1, -1}, errors_[2] = {-1, -1};
  pid_t child_ = -1;
  int pauses_ = 0;
  int went_ = 0;
  bool waited_ = false;
  int status_ = 0;
  std::string said_;
};

// Whether strace can run a program here, as fault injection needs.
bool StraceRuns() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

// strace with `options` (the system calls it makes fail) as the runner of a save. In a
// sanitized build the save runs without the leak check, which cannot run under ptrace.
std::vector<std::string> Strace(const std::vector<std::string>& options) {
  std::vector<std::string> runner{"strace", "-f", "-o", "/dev/null",
                                  "-E", "ASAN_OPTIONS=detect_leaks=0"};
  runner.insert(runner.end(), options.begin(), options.end());
  return runner;
}

// Two processes save in one folder; one stops before each step of its save while the other
// saves another file. The stopped save's files stay its own until it ends: it goes on and
// saves.
TEST_F(FileTest, ASaveUnderWayKeepsItsFilesFromAnotherSavesCleanUp) {
  using enum SaveStep;
  for (const SaveStep pause : {kWriteNew, kLinkPrevious, kLinkOldBackup, kPlaceBackup, kReplace,
                               kRemoveLeftOver, kSyncFolder}) {
    SCOPED_TRACE(static_cast<int>(pause));
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    OwnSave paused(Path("X.tyc"), "new", {.pause = pause});
    ASSERT_TRUE(paused.Paused());
    EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }));
    EXPECT_TRUE(paused.Saved()) << "the paused save went on";
    EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}, {"Y.tyc", "y"}}));
  }
}

// Two processes save one file: the first stops before each step of its save in turn, and the
// second comes meanwhile, also under another case of the extension. The second waits for the
// first to end: the last save wins, and its backup is the file that the first saved.
TEST_F(FileTest, TwoSavesOfOneFileTakeTurns) {
  using enum SaveStep;
  struct Case {
    const char* start;  // the previous file's name; empty: none
    SaveStep pause;
    const char* second;  // the name the second save saves
  };
  const Case cases[] = {
      {"X.tyc", kWriteNew, "X.tyc"},    {"X.tyc", kLinkPrevious, "X.tyc"},
      {"X.tyc", kPlaceBackup, "X.tyc"}, {"X.tyc", kReplace, "X.tyc"},
      {"X.tyc", kSyncFolder, "X.tyc"},  {"", kReplace, "X.tyc"},
      {"X.TYC", kReplace, "X.tyc"},     {"X.TYC", kTakeName, "X.tyc"},
      {"X.tyc", kPlaceBackup, "X.TYC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + std::to_string(static_cast<int>(c.pause)) + " " +
                 c.second);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    if (*c.start) Put({{c.start, "old"}, {"X.BAK", "older"}});
    OwnSave first(Path("X.tyc"), "first", {.pause = c.pause});
    ASSERT_TRUE(first.Paused());
    OwnSave second(Path(c.second), "second", {.pause = kWaitForTurn});
    EXPECT_TRUE(second.Paused()) << "the second save did not wait";
    second.Go();
    first.Go();
    EXPECT_TRUE(first.Saved());
    EXPECT_TRUE(second.Saved());
    EXPECT_EQ(List(), (Files{{"X.BAK", "first"}, {c.second, "second"}}));
  }
}

// A save that has waited too long for its turn changes nothing and says why; the save that
// held the turn goes on.
TEST_F(FileTest, ASaveThatWaitsTooLongForItsTurnChangesNothing) {
  Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
  OwnSave first(Path("X.tyc"), "first", {.pause = SaveStep::kReplace});
  ASSERT_TRUE(first.Paused());
  const Files before = List();
  SaveOutcome outcome;
  {
    Probe late([](SaveStep step) { return step == SaveStep::kWaitForTurn ? ETIMEDOUT : 0; });
    EXPECT_FALSE(SaveFileSafely(Path("X.TYC"), [](File& f) { return WriteText(f, "second"); },
                                &outcome));
  }
  EXPECT_EQ(List(), before);
  EXPECT_TRUE(outcome.otherSave);
  EXPECT_EQ(outcome.previousFile, Path("X.tyc"));
  // The save that holds the turn may replace the previous file any moment.
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(kIdOk);
  ReportFailedSave(Path("X.TYC"), outcome);
  EXPECT_EQ(dialogs.Messages().back().text,
            u"ファイルを保存出来ませんでした。\n\n" + Utf8ToUtf16(Path("X.TYC")) +
                u"\n\n同じファイルを他で保存中です。終わってからもう一度保存して下さい。保存中の人が"
                u"いなければ、次の一時ファイルを開いているプログラムを終了してからもう一度保存して"
                u"下さい。\n" +
                Utf8ToUtf16(Path(TurnFile("X"))));
  EXPECT_TRUE(first.Saved());
  EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "first"}}));
}

// A folder that cannot be listed, because the listing fails part way or because the folder may
// be written in and looked into but not read: whether a name in another case of the extension
// is there cannot be told, so the save changes nothing, and says that it did not save and, where
// it found the file at the name, that the file is still there.
TEST_F(FileTest, ASaveInAFolderThatCannotBeListedChangesNothing) {
  constexpr unsigned kOther = 60002;
  const bool root = geteuid() == 0;
  const std::string folder = fs::canonical(dir_).string();
  const std::vector<std::string> failingListing =
      Strace({"-P", folder, "-e", "inject=getdents64:error=EIO"});
  for (const Files& before : {Files{{"X.TYC", "old"}}, Files{{"X.tyc", "old"}}}) {
    for (const bool unreadable : {false, true}) {
      SCOPED_TRACE(before.begin()->first + (unreadable ? " unreadable" : " EIO"));
      if (!unreadable && !StraceRuns()) continue;
      fs::remove_all(dir_);
      fs::create_directory(dir_);
      Put(before);
      if (unreadable) {
        // Root reads every folder: another user saves.
        if (root) {
          ASSERT_EQ(chown(dir_.c_str(), kOther, kOther), 0);
        }
        ASSERT_EQ(chmod(dir_.c_str(), 0300), 0);
      }
      OwnSave save(Path("X.tyc"), "new",
                   unreadable ? SaveRun{.user = root ? std::optional(kOther) : std::nullopt}
                              : SaveRun{.runner = failingListing});
      EXPECT_FALSE(save.Saved());
      ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
      // The file found at the name is said to be kept; one in another case was not seen.
      const bool found = before.contains("X.tyc");
      EXPECT_EQ(save.Said(),
                "[保存エラー] ファイルを保存出来ませんでした。" +
                    std::string(found ? "元のファイルはそのまま残っています。" : "") + "\n\n" +
                    Path("X.tyc") + "\n\n" +
                    (unreadable ? "このファイルかフォルダーにアクセスする権限がありません。別の場所に"
                                  "保存するか、管理者に権限を確かめてもらって下さい。\n"
                                : "ディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の"
                                  "場所に保存して下さい。\n"));
      EXPECT_EQ(List(), before);
    }
  }
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here: the unreadable folder tested";
}

// A file system without locks: saves go on, leave nothing they made whether they saved or not,
// and remove no hidden file of another save, which they cannot tell from a running save's. A
// save where locks fail leaves no lock file that a save where they work could lock and so take
// its files for an ended save's.
TEST_F(FileTest, AFolderWithoutLocksIsSavedInAndKeepsOtherSavesFiles) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  const std::vector<std::string> noLocks = Strace({"-e", "inject=flock:error=ENOLCK"});
  const std::string token = "0123456789abcdef";
  Files want{{Hidden(token, 0), ""}, {Hidden(token, 1), "new"}, {"X.BAK", "older"},
             {"X.tyc", "old"}};
  Put(want);
  for (const char* text : {"one", "two"}) {
    OwnSave save(Path("X.tyc"), text, {.runner = noLocks});
    EXPECT_TRUE(save.Saved()) << text;
    EXPECT_EQ(save.Said(), "");
    want["X.BAK"] = want["X.tyc"];
    want["X.tyc"] = text;
    EXPECT_EQ(List(), want) << text;
  }

  {
    OwnSave unlocked(Path("X.tyc"), "three", {.runner = noLocks, .pause = SaveStep::kReplace});
    ASSERT_TRUE(unlocked.Paused());
    EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }));
    EXPECT_TRUE(unlocked.Saved());
  }
  want = {{"X.BAK", "two"}, {"X.tyc", "three"}, {"Y.tyc", "y"}};
  EXPECT_EQ(List(), want) << "only the ended save's files went";

  // A folder in the backup's place: the save fails, and leaves nothing either.
  fs::remove(Path("X.BAK"));
  want.erase("X.BAK");
  fs::create_directory(Path("X.BAK"));
  OwnSave failed(Path("X.tyc"), "four", {.runner = noLocks});
  EXPECT_FALSE(failed.Saved());
  EXPECT_EQ(List(), want);
}

// The turn's file of the saves of `baseName` in the test's folder, as strace -P takes it.
std::string TracedTurnFile(const std::string& folder, std::string_view baseName) {
  return fs::canonical(folder).string() + "/" + TurnFile(baseName);
}

// A save killed while it held the turn of X.tyc left the turn's file, and the clean-ups of
// the next saves come to it at one moment. The name of a turn is the same for every save of the
// file, so that by the time a clean-up holds the file it locked, another save may have removed
// it and taken the turn anew under that name; a clean-up never removes that turn, and every
// version saved stays in the file or its backup.
TEST_F(FileTest, ACleanUpRemovesNoTurnTakenAnewUnderTheNameItLocked) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  using enum SaveStep;
  const auto leaveTurn = [&] {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    OwnSave killed(Path("X.tyc"), "killed", {.pause = kReplace});
    if (killed.Paused()) killed.Kill();
    return fs::exists(Path(TurnFile("X")));
  };
  // B's clean-up opens the turn's file and is slow to lock it (a tracer holds it there);
  // meanwhile C's clean-up removes it, and C takes the turn anew and stops before it replaces
  // X.tyc. B's lock then holds a file without the name: B waits for C's turn.
  {
    ASSERT_TRUE(leaveTurn()) << "the killed save left its turn's file";
    const std::string turn = TracedTurnFile(dir_, "X");
    OwnSave b(Path("X.tyc"), "B",
              {.runner = Strace({"-P", turn, "-e", "inject=flock:delay_enter=2000000:when=1"}),
               .pause = kWaitForTurn});
    usleep(500000);  // B's clean-up waits at its lock
    OwnSave c(Path("X.tyc"), "C", {.pause = kReplace});
    ASSERT_TRUE(c.Paused());
    EXPECT_TRUE(b.Paused()) << "B took a turn that C holds";
    c.Go();
    EXPECT_TRUE(c.Saved()) << c.Said();
    EXPECT_TRUE(b.Saved()) << b.Said();
    EXPECT_EQ(List(), (Files{{"X.BAK", "C"}, {"X.tyc", "B"}}));
  }
  // B's clean-up holds the turn's file and is slow to remove it (a tracer holds it there); C's
  // clean-up comes meanwhile. Were the two to hold it at once, C's could remove it, C take the
  // turn anew, and B's remove C's turn.
  {
    ASSERT_TRUE(leaveTurn());
    const std::string turn = TracedTurnFile(dir_, "X");
    OwnSave b(Path("X.tyc"), "B",
              {.runner = Strace({"-P", turn, "-e",
                                 "inject=unlink,unlinkat:delay_enter=2000000:when=1"})});
    usleep(500000);  // B's clean-up holds the lock and waits at the removal
    OwnSave c(Path("X.tyc"), "C", {.pause = kReplace});
    EXPECT_TRUE(c.Paused());
    // C goes on once B has saved, or has had the time to: B either saved before C's turn or
    // waits for it.
    for (int wait = 0; wait < 30 && List()["X.tyc"] != "B"; ++wait) usleep(100000);
    c.Go();
    EXPECT_TRUE(c.Saved()) << c.Said();
    EXPECT_TRUE(b.Saved()) << b.Said();
    const Files after = List();
    EXPECT_TRUE((after == Files{{"X.BAK", "B"}, {"X.tyc", "C"}}) ||
                (after == Files{{"X.BAK", "C"}, {"X.tyc", "B"}}))
        << "a version was lost";
  }
}

// A look at the turn's file that fails (EIO), at the file opened or at its name, tells nothing
// of another save: the save fails at once, changes nothing that is there and says what a failed
// look says; whether another save replaces the previous file cannot be told. The turn's file it
// made, it leaves for a later clean-up.
TEST_F(FileTest, AFailedLookAtTheTurnFailsTheSaveAtOnce) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  for (const char* look : {"1", "2"}) {
    SCOPED_TRACE(look);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    const Files before = List();
    const auto start = std::chrono::steady_clock::now();
    OwnSave save(Path("X.tyc"), "new",
                 {.runner = Strace({"-P", TracedTurnFile(dir_, "X"), "-e",
                                    std::string("inject=%%stat:error=EIO:when=") + look})});
    EXPECT_FALSE(save.Saved());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(save.Said(), "[保存エラー] ファイルを保存出来ませんでした。\n\n" + Path("X.tyc") +
                               "\n\nディスクの読み書きでエラーが起きました。ディスクを確かめるか、"
                               "別の場所に保存して下さい。\n");
    Files after = List();
    after.erase(TurnFile("X"));
    EXPECT_EQ(after, before);

    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
  }
}

// A save goes on without a turn only where the folder takes no locks at all. Where the turn's
// file cannot be locked for another reason (a share that wants other access for the lock), it
// fails at once, changes nothing, and says why and what the user can do.
TEST_F(FileTest, ASaveGoesOnWithoutATurnOnlyWhereTheFolderTakesNoLocks) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  const std::string refused =
      "[保存エラー] ファイルを保存出来ませんでした。\n\n" + Path("X.tyc") +
      "\n\nこのフォルダーでは、同じファイルの保存の順番を決める一時ファイルをロック出来ないため、"
      "順番を待てませんでした。別のフォルダーに保存するか、ファイル共有のロックの設定を管理者に確"
      "かめてもらって下さい。\n" +
      Path(TurnFile("X")) + "\n";
  struct Case {
    const char* error;
    bool saved;
  };
  for (const Case c : {Case{"ENOLCK", true}, Case{"EOPNOTSUPP", true}, Case{"ENOSYS", true},
                       Case{"EBADF", false}, Case{"EIO", false}, Case{"EINVAL", false}}) {
    SCOPED_TRACE(c.error);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    const Files before = List();
    OwnSave save(Path("X.tyc"), "new",
                 {.runner = Strace({"-e", std::string("inject=flock:error=") + c.error})});
    EXPECT_EQ(save.Saved(), c.saved);
    EXPECT_EQ(save.Said(), c.saved ? "" : refused);
    const Files saved{{"X.BAK", "old"}, {"X.tyc", "new"}};
    EXPECT_EQ(List(), c.saved ? saved : before);
  }
}

TEST_F(FileTest, SavingOverALinkWritesTheFileItLeadsTo) {
  fs::create_directory(Path("real"));
  Put({{"real/X.tyc", "old"}});
  struct Link {
    const char* name;
    const char* target;
  };
  for (const Link& link : {Link{"absolute.tyc", ""}, Link{"relative.tyc", "real/X.tyc"},
                           Link{"chained.tyc", "relative.tyc"}}) {
    const std::string target = *link.target ? link.target : Path("real/X.tyc");
    fs::create_symlink(target, Path(link.name));
    EXPECT_TRUE(SaveFileSafely(Path(link.name), [&](File& f) { return WriteText(f, link.name); }))
        << link.name;
    EXPECT_TRUE(fs::is_symlink(Path(link.name))) << link.name;
    EXPECT_EQ(fs::read_symlink(Path(link.name)), target) << link.name;
    std::ostringstream content;
    content << std::ifstream(Path("real/X.tyc")).rdbuf();
    EXPECT_EQ(content.str(), link.name);
    EXPECT_TRUE(fs::exists(Path("real/X.BAK"))) << "the backup lies beside the file itself";
    EXPECT_FALSE(fs::exists(Path(SplitPath(link.name).baseName + ".BAK")));
  }
  // A link that leads nowhere yet: the file is made where it points.
  fs::create_symlink("real/new.tyc", Path("dangling.tyc"));
  EXPECT_TRUE(SaveFileSafely(Path("dangling.tyc"), [](File& f) { return WriteText(f, "x"); }));
  EXPECT_TRUE(fs::is_symlink(Path("dangling.tyc")));
  EXPECT_TRUE(fs::is_regular_file(Path("real/new.tyc")));
  // Links in a circle lead to no file.
  fs::create_symlink("loop2.tyc", Path("loop1.tyc"));
  fs::create_symlink("loop1.tyc", Path("loop2.tyc"));
  EXPECT_FALSE(SaveFileSafely(Path("loop1.tyc"), [](File& f) { return WriteText(f, "x"); }));
  EXPECT_TRUE(fs::is_symlink(Path("loop1.tyc")));
}

// A file that its owner may write but not read has its rights read through a descriptor that
// only names its place: that is the path of a user who is not root.
TEST_F(FileTest, SavingOverAFileKeepsItsPermissionBits) {
  using P = fs::perms;
  for (P perms : {P::owner_read | P::owner_write, P::owner_all | P::group_read | P::others_read,
                  P::owner_read | P::group_read, P::owner_write}) {
    Put({{"X.tyc", "old"}});
    fs::permissions(Path("X.tyc"), perms);
    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    EXPECT_EQ(fs::status(Path("X.tyc")).permissions(), perms);
    fs::remove(Path("X.tyc"));
  }
}

// Anything but a regular file is refused as the file to save over and as its backup, through a
// link or not, also where links fail and the backup would be a copy: it is never waited on (a
// pipe without a writer), never read (a device) and never replaced.
TEST_F(FileTest, OnlyARegularFileIsSavedOver) {
  enum Kind { kPipe, kSocket, kDevice };
  bool devices = true;
  for (const Kind kind : {kPipe, kSocket, kDevice}) {
    for (const char* node : {"X.tyc", "X.BAK"}) {
      for (const char* name : {"X.tyc", "link.tyc"}) {
        for (const bool links : {true, false}) {
          SCOPED_TRACE(std::to_string(kind) + " " + node + " " + name + (links ? "" : " copied"));
          fs::remove_all(dir_);
          fs::create_directory(dir_);
          const bool backup = std::string(node) == "X.BAK";
          if (backup) Put({{"X.tyc", "old"}});
          fs::create_symlink("X.tyc", Path("link.tyc"));
          std::optional<testsupport::NamedPipe> pipe;
          if (kind == kPipe) {
            pipe.emplace(Path(node));
            ASSERT_TRUE(pipe->Made());
          } else if (kind == kSocket) {
            const int server = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            Path(node).copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            close(server);
          } else if (mknod(Path(node).c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            devices = false;  // a null device: were it read, the copy would just be empty
            continue;
          }
          const fs::file_type type = fs::symlink_status(Path(node)).type();
          const Files before = List();
          Probe probe([&](SaveStep step) {
            return !links && (step == SaveStep::kLinkPrevious || step == SaveStep::kLinkOldBackup)
                       ? EPERM
                       : 0;
          });
          SaveOutcome outcome;
          EXPECT_FALSE(
              SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "new"); }, &outcome));
          EXPECT_EQ(fs::symlink_status(Path(node)).type(), type);
          EXPECT_TRUE(fs::is_symlink(Path("link.tyc")));
          EXPECT_EQ(List(), before);
          EXPECT_EQ(outcome.previousFile, backup ? Path(name) : "") << "a node is no file";
          if (pipe) {
            EXPECT_FALSE(pipe->Waited()) << "the save waited for a writer";
          }
        }
      }
    }
  }
  if (!devices) GTEST_SKIP() << "device nodes are made only by root: pipes and sockets tested";
}

// The file turns into a pipe, a link to a file elsewhere or a device just before the backup
// copy (links fail) opens it: the copy refuses what it opened, without waiting for a writer,
// reading through the link or reading the device.
TEST_F(FileTest, AFileThatTurnsIntoANodeBeforeItsCopyIsNotRead) {
  enum Kind { kPipe, kLink, kDevice };
  for (const Kind kind : {kPipe, kLink, kDevice}) {
    SCOPED_TRACE(kind);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"elsewhere.txt", "elsewhere"}});
    std::optional<testsupport::NamedPipe> pipe;
    bool made = true;
    Probe probe([&](SaveStep step) {
      if (step == SaveStep::kLinkPrevious) return EPERM;
      if (step == SaveStep::kCopyPrevious) {
        fs::remove(Path("X.tyc"));
        // A null device: were it read, the copy would just be empty.
        if (kind == kDevice)
          made = mknod(Path("X.tyc").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        if (kind == kPipe) made = pipe.emplace(Path("X.tyc")).Made();
        if (kind == kLink) fs::create_symlink("elsewhere.txt", Path("X.tyc"));
      }
      return 0;
    });
    EXPECT_FALSE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    if (!made) GTEST_SKIP() << "device nodes are made only by root: the pipe and link tested";
    const fs::file_type types[] = {fs::file_type::fifo, fs::file_type::symlink,
                                   fs::file_type::character};
    EXPECT_EQ(fs::symlink_status(Path("X.tyc")).type(), types[kind]);
    EXPECT_EQ(List(), (Files{{"elsewhere.txt", "elsewhere"}}));
    if (pipe) {
      EXPECT_FALSE(pipe->Waited()) << "the copy waited for a writer";
    }
  }
}

// Runs `body` in a child process as the user and group `id`; true when it returned true.
bool AsUser(unsigned id, const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) _exit(setgid(id) == 0 && setuid(id) == 0 && body() ? 0 : 1);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a folder whose sticky bit keeps each user's files from the others (as /tmp does), a save
// never leaves a hidden name that its user cannot remove, and names the files of another
// user's ended save that it could not remove; their owner's next save removes them.
TEST_F(FileTest, InAStickyFolderASaveLeavesNothingItCannotRemove) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  constexpr unsigned kOwner = 60001, kOther = 60002;
  ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
  const auto own = [&](const std::string& name, unsigned user, mode_t mode) {
    ASSERT_EQ(chown(Path(name).c_str(), user, user), 0);
    ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
  };
  // Another user's file that this one may write but, here, not replace: the save fails and
  // leaves no second name of it behind.
  Put({{"X.tyc", "old"}});
  own("X.tyc", kOwner, 0666);
  EXPECT_TRUE(AsUser(kOther, [&] {
    SaveOutcome outcome;
    return !SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); },
                           &outcome) &&
           outcome.previousFile == Path("X.tyc");
  }));
  EXPECT_EQ(List(), (Files{{"X.tyc", "old"}}));

  const std::string token = "0123456789abcdef";
  const Files left{{Hidden(token, 0), ""}, {Hidden(token, 1), "new"}};
  Put(left);
  for (const auto& [name, content] : left) own(name, kOwner, 0644);
  EXPECT_TRUE(AsUser(kOther, [&] {
    SaveOutcome outcome;
    return SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }, &outcome) &&
           outcome.unremoved ==
               std::vector<std::string>{Path(Hidden(token, 1)), Path(Hidden(token, 0))};
  }));
  Files want = left;
  want.insert({{"X.tyc", "old"}, {"Y.tyc", "y"}});
  EXPECT_EQ(List(), want);

  EXPECT_TRUE(AsUser(kOwner, [&] {
    SaveOutcome outcome;
    return SaveFileSafely(Path("Z.tyc"), [](File& f) { return WriteText(f, "z"); }, &outcome) &&
           outcome.unremoved.empty();
  }));
  EXPECT_EQ(List(), (Files{{"X.tyc", "old"}, {"Y.tyc", "y"}, {"Z.tyc", "z"}}));
}

// Users who save in one folder, each with the umask 077. Each can take the turn of a file
// while another user's save holds it, and after another user's save was killed holding it,
// also where the folder's sticky bit keeps that save's files from the others. A turn's file
// that a user may only read (an older program's, held by its save) is not taken for reading:
// the save fails at once and says why and what the user can do.
TEST_F(FileTest, EveryUserWhoMaySaveAFileCanTakeItsTurn) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  using enum SaveStep;
  constexpr unsigned kOwner = 60001, kOther = 60002;
  const auto as = [](unsigned user, std::optional<SaveStep> pause = std::nullopt) {
    return SaveRun{.pause = pause, .user = user, .umask = 077};
  };
  const auto own = [&](const std::string& name, unsigned user, mode_t mode) {
    ASSERT_EQ(chown(Path(name).c_str(), user, user), 0);
    ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
  };
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  Put({{"X.tyc", "old"}});
  own("X.tyc", kOwner, 0666);  // the other user may back it up
  {
    OwnSave first(Path("X.tyc"), "owner", as(kOwner, kReplace));
    ASSERT_TRUE(first.Paused());
    OwnSave second(Path("X.tyc"), "other", as(kOther, kWaitForTurn));
    EXPECT_TRUE(second.Paused()) << "the other user's save did not wait for its turn";
    first.Go();
    EXPECT_TRUE(first.Saved()) << first.Said();
    EXPECT_TRUE(second.Saved()) << second.Said();
  }
  EXPECT_EQ(List(), (Files{{"X.BAK", "owner"}, {"X.tyc", "other"}}));

  ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
  {
    OwnSave killed(Path("Y.tyc"), "owner", as(kOwner, kWriteNew));
    ASSERT_TRUE(killed.Paused());
    killed.Kill();
  }
  ASSERT_TRUE(fs::exists(Path(TurnFile("Y"))));
  {
    OwnSave second(Path("Y.tyc"), "other", as(kOther));
    EXPECT_TRUE(second.Saved()) << second.Said();
  }
  EXPECT_EQ(List()["Y.tyc"], "other");

  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);  // the killed save's files may go now
  Put({{"Z.tyc", "old"}, {TurnFile("Z"), ""}});
  own("Z.tyc", kOther, 0600);
  own(TurnFile("Z"), kOwner, 0644);
  const int held = open(Path(TurnFile("Z")).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  {
    OwnSave refused(Path("Z.tyc"), "other", as(kOther));
    EXPECT_FALSE(refused.Saved());
    // Whether the save that holds the turn replaces the file any moment cannot be told.
    EXPECT_EQ(refused.Said(),
              "[保存エラー] ファイルを保存出来ませんでした。\n\n" + Path("Z.tyc") +
                  "\n\n同じファイルの保存の順番を決める一時ファイルに書き込めないため、順番を待て"
                  "ませんでした。このファイルを保存中の人がいなければ、一時ファイルを削除してから"
                  "もう一度保存して下さい。削除出来ない時は、一時ファイルを作ったユーザーか管理者に"
                  "依頼して下さい。\n" +
                  Path(TurnFile("Z")) + "\n");
  }
  EXPECT_EQ(List(), (Files{{TurnFile("Z"), ""},
                           {"X.BAK", "owner"},
                           {"X.tyc", "other"},
                           {"Y.tyc", "other"},
                           {"Z.tyc", "old"}}));
  close(held);
}

constexpr unsigned kSaver = 60001, kOtherUser = 60002;
// A project's group, a group that all users share as their primary one, a group of interns and
// the group of a shared folder.
constexpr unsigned kDesign = 61001, kEveryone = 61000, kInterns = 61002, kFolderGroup = 61003;

// What a failed save says, as the save program writes it: the first line, the name, and the
// cause with the name it is about, where there are any.
std::string FailedSaveSaid(const std::string& first, const std::string& name,
                           const std::string& cause = {}, const std::string& about = {}) {
  std::string said = "[保存エラー] " + first + "\n\n" + name;
  if (!cause.empty()) said += "\n\n" + cause;
  if (!about.empty()) said += "\n" + about;
  return said + "\n";
}
constexpr const char* kNotSaved = "ファイルを保存出来ませんでした。";
constexpr const char* kNoSpaceCause =
    "ディスクの空き容量が足りません。不要なファイルを削除するか、別の場所に保存して下さい。";
constexpr const char* kNameChangedCause = "保存中に、他のユーザーかプログラムがフォルダーの中の"
                                          "名前を変えました。フォルダーの中を確かめてから、もう"
                                          "一度保存して下さい。";
constexpr const char* kNotSavedOldKept =
    "ファイルを保存出来ませんでした。元のファイルはそのまま残っています。";

// Another user, in the groups `groups` besides its own, who opens every name made in a folder
// the moment it appears, and keeps it open: what it could read of all of them in the end, once
// the saves are over.
class Watcher {
 public:
  Watcher(const std::string& folder, unsigned user, const std::vector<gid_t>& groups = {}) {
    if (pipe2(stop_, O_CLOEXEC) != 0 || pipe2(out_, O_CLOEXEC) != 0 || (child_ = fork()) < 0)
      return;
    if (child_ == 0) _exit(Watch(folder, user, groups));
    close(stop_[0]);
    close(out_[1]);
    char byte = 0;
    ready_ = read(out_[0], &byte, 1) == 1;
  }
  ~Watcher() { Seen(); }

  bool Ready() const { return ready_; }
  // Ends the watch: what every file it held open had in it, one after another.
  const std::string& Seen() {
    if (child_ > 0) {
      close(stop_[1]);
      char buffer[4096];
      for (ssize_t n; (n = read(out_[0], buffer, sizeof buffer)) > 0;)
        seen_.append(buffer, static_cast<std::size_t>(n));
      close(out_[0]);
      waitpid(child_, nullptr, 0);
      child_ = -1;
    }
    return seen_;
  }

 private:
  int Watch(const std::string& folder, unsigned user, const std::vector<gid_t>& groups) {
    close(stop_[1]);
    close(out_[0]);
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(user) != 0 || setuid(user) != 0)
      return 1;
    const int events = inotify_init1(IN_CLOEXEC);
    if (events < 0 || inotify_add_watch(events, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
      return 1;
    if (write(out_[1], "", 1) != 1) return 1;
    std::vector<int> held;
    for (pollfd waits[2] = {{events, POLLIN, 0}, {stop_[0], POLLIN, 0}};;) {
      if (poll(waits, 2, -1) < 0) return 1;
      if (waits[0].revents & POLLIN) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = read(events, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          const int fd = open((folder + event->name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) held.push_back(fd);
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      } else if (waits[1].revents) {
        break;
      }
    }
    for (const int fd : held) {
      char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        if (write(out_[1], buffer, static_cast<std::size_t>(n)) != n) return 1;
    }
    return 0;
  }

  int stop_[2] = {-1, -1}, out_[2] = {-1, -1};
  pid_t child_ = -1;
  bool ready_ = false;
  std::string seen_;
};

// In a folder that others may write in, another user opens every file a save makes the moment
// it is made, while the save is slow to set its permission bits. The new file and the hidden
// copies of the previous file and backup (where hard links are refused) are never open to a
// user whom the previous file's bits keep out; where they let everyone read, the watcher reads
// the new file.
TEST_F(FileTest, NoFileASaveWritesIsOpenToAUserTheFileKeepsOut) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  for (const mode_t mode : {0600, 0640, 0644}) {
    for (const bool links : {true, false}) {
      SCOPED_TRACE(std::to_string(mode) + (links ? " linked" : " copied"));
      for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
      Put({{"X.tyc", "doc-previous"}, {"X.BAK", "doc-older"}});
      for (const char* name : {"X.tyc", "X.BAK"}) {
        ASSERT_EQ(chown(Path(name).c_str(), kSaver, kSaver), 0);
        ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
      }
      std::vector<std::string> faults{"-e", "inject=fchmod:delay_enter=200000"};
      if (!links) faults.insert(faults.end(), {"-e", "inject=link,linkat:error=EPERM"});
      Watcher watcher(dir_, kOtherUser);
      ASSERT_TRUE(watcher.Ready());
      OwnSave save(Path("X.tyc"), "doc-new",
                   {.runner = Strace(faults), .user = kSaver, .umask = 022});
      EXPECT_TRUE(save.Saved()) << save.Said();
      const std::string& seen = watcher.Seen();
      if (mode & S_IROTH) {
        EXPECT_NE(seen.find("doc-new"), std::string::npos) << "the watcher saw nothing";
      } else {
        EXPECT_EQ(seen.find("doc-"), std::string::npos) << seen;
      }
      EXPECT_EQ(List(), (Files{{"X.BAK", "doc-previous"}, {"X.tyc", "doc-new"}}));
      EXPECT_EQ(fs::status(Path("X.tyc")).permissions(), static_cast<fs::perms>(mode));
    }
  }
}

// The seed and count of the save sequences to run: MOKU_SAVE_SEQUENCES="SEED:COUNT" for a long
// run from a script, a few otherwise.
std::pair<unsigned, int> SaveSequences() {
  if (const char* given = std::getenv("MOKU_SAVE_SEQUENCES")) {
    const std::string s = given;
    const std::size_t colon = s.find(':');
    return {static_cast<unsigned>(std::stoul(s.substr(0, colon))),
            colon == std::string::npos ? 1 : std::stoi(s.substr(colon + 1))};
  }
  return {1, 2};
}

// Whatever the user does between saves (making the document private or readable by others,
// giving it a group of which the user is no member, saving under another case of the
// extension) and whatever the system does to a save (refusing hard links, failing a rename),
// another user, a member of that group, who opens every file the moment it is made never reads
// a version that the user did not at some time let that user read.
TEST_F(FileTest, NoSequenceOfSavesShowsAPrivateVersion) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  const auto [first, count] = SaveSequences();
  for (unsigned seed = first; seed < first + static_cast<unsigned>(count); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&random](auto options) {
      return *std::next(std::begin(options),
                        static_cast<long>(random() % std::size(options)));
    };
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    ASSERT_EQ(chmod(dir_.c_str(), pick(std::array<mode_t, 2>{0777, 01777})), 0);
    std::set<std::string> shown;  // the versions the user let others read
    std::string log;
    Watcher watcher(dir_, kOtherUser, {kInterns});
    ASSERT_TRUE(watcher.Ready());
    for (int step = 0; step < 12; ++step) {
      const mode_t mode = pick(std::array<mode_t, 5>{0600, 0640, 0604, 0644, 0660});
      const gid_t group = pick(std::array<gid_t, 2>{kSaver, kInterns});
      const std::string text = "doc-" + std::to_string(step) + ";";
      std::string document;
      for (const char* name : {"X.tyc", "X.TYC"}) {
        if (fs::is_regular_file(Path(name))) document = name;
      }
      if (document.empty()) {
        shown.insert(text);  // a new file is made as any file is: readable under the umask 022
      } else {
        ASSERT_EQ(chown(Path(document).c_str(), kSaver, group), 0);
        ASSERT_EQ(chmod(Path(document).c_str(), mode), 0);
        if (mode & (group == kInterns ? S_IRGRP : S_IROTH)) shown.insert({List()[document], text});
      }
      const auto faults = pick(std::array<std::vector<std::string>, 4>{
          std::vector<std::string>{},
          {"-e", "inject=link,linkat:error=EPERM"},
          {"-e", "inject=rename:error=EIO:when=1"},
          {"-e", "inject=rename:error=EIO:when=2"}});
      std::vector<std::string> runner{"-e", "inject=fchmod:delay_enter=30000"};
      runner.insert(runner.end(), faults.begin(), faults.end());
      const char* name = pick(std::array<const char*, 2>{"X.tyc", "X.TYC"});
      log += std::to_string(mode) + " " + std::to_string(group) + " " + name + " " +
             (faults.empty() ? "" : faults[1]) + "\n";
      OwnSave save(Path(name), text, {.runner = Strace(runner), .user = kSaver, .umask = 022});
      save.Saved();
    }
    const std::string& seen = watcher.Seen();
    for (std::size_t at = seen.find("doc-"); at != std::string::npos;
         at = seen.find("doc-", at + 1)) {
      const std::string version = seen.substr(at, seen.find(';', at) + 1 - at);
      EXPECT_TRUE(shown.contains(version)) << version << " was read after\n" << log;
    }
  }
}

// Another user's links in a shared folder, at the backup's name and at the name of the file in
// another case of the extension, to a file in the saver's private folder: each is a name,
// moved or kept as the backup rule says, and nothing is read through it into the folder,
// whether the save succeeds or fails. Where the sticky bit keeps the link from the saver,
// the save fails and names it.
TEST_F(FileTest, ALinkAtAnotherNameThanTheOneChosenIsOnlyAName) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  const std::string secret = Path("private/secret.tyc");
  using enum SaveOutcome::Cause;
  struct Case {
    const char* what;
    mode_t folder;
    const char* link;  // the name of the other user's link
    bool replaceFails;
    bool saved;
    SaveOutcome::Cause cause;
    const char* causeName;
    const char* linkAfter;  // where the link is after the save; empty: gone
    Files after;
  };
  const Case cases[] = {
      {"backup, shared", 0777, "X.BAK", false, true, kNone, "", "",
       {{"X.BAK", "old"}, {"X.tyc", "new"}}},
      {"backup, replace fails", 0777, "X.BAK", true, false, kIo, "X.tyc", "X.BAK",
       {{"X.tyc", "old"}}},
      {"backup, sticky", 01777, "X.BAK", false, false, kOthersFile, "X.BAK", "X.BAK",
       {{"X.tyc", "old"}}},
      {"other case", 0777, "X.TYC", false, true, kNone, "", "X.BAK", {{"X.tyc", "new"}}},
      {"other case, replace fails", 0777, "X.TYC", true, false, kIo, "X.TYC", "X.TYC", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    ASSERT_EQ(chmod(dir_.c_str(), c.folder), 0);
    fs::create_directory(Path("private"));
    Put({{"private/secret.tyc", "private text"}});
    ASSERT_EQ(chown(Path("private").c_str(), kSaver, kSaver), 0);
    ASSERT_EQ(chmod(Path("private").c_str(), 0700), 0);
    ASSERT_EQ(chmod(secret.c_str(), 0644), 0);
    if (std::string(c.link) == "X.BAK") {
      Put({{"X.tyc", "old"}});
      ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kSaver), 0);
    }
    fs::create_symlink(secret, Path(c.link));
    ASSERT_EQ(lchown(Path(c.link).c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_TRUE(AsUser(kSaver, [&] {
      Probe probe([&](SaveStep step) {
        return c.replaceFails && step == SaveStep::kReplace ? EIO : 0;
      });
      SaveOutcome outcome;
      const bool saved =
          SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }, &outcome);
      return saved == c.saved && outcome.cause == c.cause &&
             outcome.causeName == (*c.causeName ? Path(c.causeName) : "");
    }));
    EXPECT_EQ(List(), c.after) << "a file was read through a link";
    if (*c.linkAfter) {
      EXPECT_TRUE(fs::is_symlink(Path(c.linkAfter)));
      EXPECT_EQ(fs::read_symlink(Path(c.linkAfter)), secret);
    }
  }
}

// The system's protection of links in sticky folders that others may write in, as the machine
// has it; nothing where it cannot be read.
std::optional<bool> SystemProtectsLinks() {
  std::string setting;
  std::ifstream("/proc/sys/fs/protected_symlinks") >> setting;
  if (setting.empty()) return std::nullopt;
  return setting != "0";
}

// The setting of the protection of links that saves read while the object lives: a file of the
// test's own, so that the machine's setting, which other programs share, is never changed.
class LinkProtection {
 public:
  LinkProtection() {
    char name[] = "/tmp/moku-protected-symlinks-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    file_ = name;
    chmod(file_.c_str(), 0644);  // read by saves as other users
    SetLinkProtectionSource(file_);
  }
  ~LinkProtection() {
    SetLinkProtectionSource({});
    unlink(file_.c_str());
  }
  void Set(bool on) const { std::ofstream(file_) << (on ? "1\n" : "0\n"); }

 private:
  std::string file_;
};

// Another user's link plan.tyc in a shared folder leads to the saver's private thesis.tyc. The
// save follows it exactly where the system follows it for the saver: not where the folder is
// sticky and anyone may write in it, the link is neither the saver's nor the folder owner's,
// and the system protects links. There it refuses, names the link, and changes nothing. The
// system's own answer is the reference for the machine's setting; the other setting comes
// from a file of the test's own.
TEST_F(FileTest, ASaveFollowsALinkOnlyWhereTheSystemWould) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  const std::optional<bool> machine = SystemProtectsLinks();
  const LinkProtection protection;
  const unsigned folderOwner = 0;
  for (const bool protect : {false, true}) {
    protection.Set(protect);
    for (const mode_t folder : {01777, 0777, 01775}) {
      for (const unsigned owner : {kSaver, folderOwner, kOtherUser}) {
        SCOPED_TRACE(std::to_string(protect) + " " + std::to_string(folder) + " " +
                     std::to_string(owner));
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        fs::create_directory(Path("private"));
        Put({{"private/thesis.tyc", "thesis"}, {"private/thesis.BAK", "older"}});
        for (const char* name : {"private", "private/thesis.tyc", "private/thesis.BAK"})
          ASSERT_EQ(chown(Path(name).c_str(), kSaver, kSaver), 0);
        ASSERT_EQ(chmod(Path("private").c_str(), 0700), 0);
        fs::create_symlink(Path("private/thesis.tyc"), Path("plan.tyc"));
        ASSERT_EQ(lchown(Path("plan.tyc").c_str(), owner, owner), 0);
        ASSERT_EQ(chmod(dir_.c_str(), folder), 0);
        const bool refused = protect && folder == 01777 && owner == kOtherUser;
        // The system's own answer for the saver, under the machine's setting.
        if (machine == protect) {
          EXPECT_TRUE(AsUser(kSaver, [&] {
            const int fd = open(Path("plan.tyc").c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) close(fd);
            return (fd < 0 && errno == EACCES) == refused;
          }));
        }
        EXPECT_TRUE(AsUser(kSaver, [&] {
          SaveOutcome outcome;
          const bool saved = SaveFileSafely(Path("plan.tyc"),
                                            [](File& f) { return WriteText(f, "plan"); }, &outcome);
          return saved != refused &&
                 outcome.cause ==
                     (refused ? SaveOutcome::Cause::kLinkRefused : SaveOutcome::Cause::kNone) &&
                 outcome.causeName == (refused ? Path("plan.tyc") : "");
        }));
        EXPECT_TRUE(fs::is_symlink(Path("plan.tyc")));
        std::ostringstream thesis, backup;
        thesis << std::ifstream(Path("private/thesis.tyc")).rdbuf();
        backup << std::ifstream(Path("private/thesis.BAK")).rdbuf();
        EXPECT_EQ(thesis.str(), refused ? "thesis" : "plan");
        EXPECT_EQ(backup.str(), refused ? "older" : "thesis");
      }
    }
  }
  // What the refusal says.
  protection.Set(true);
  ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
  ASSERT_EQ(lchown(Path("plan.tyc").c_str(), kOtherUser, kOtherUser), 0);
  const std::string want =
      FailedSaveSaid(kNotSaved, Path("plan.tyc"),
                     "他のユーザーが作ったリンクのため、このフォルダーではリンク先に保存出来ません。"
                     "リンクではない名前で保存して下さい。");
  EXPECT_TRUE(AsUser(kSaver, [&] {
    SaveOutcome outcome;
    if (SaveFileSafely(Path("plan.tyc"), [](File& f) { return WriteText(f, "plan"); }, &outcome))
      return false;
    testsupport::ScriptedDialogs dialogs;
    dialogs.Message(kIdOk);
    ReportFailedSave(Path("plan.tyc"), outcome);
    return "[保存エラー] " + Utf16ToUtf8(dialogs.Messages().back().text) + "\n" == want;
  }));
}

// A link or a folder that another user left at the name of the turn's file, in a folder whose
// sticky bit keeps it from the saver, and a turn whose lock another program holds for ever:
// each message names the turn's file and says what to do.
TEST_F(FileTest, ABlockedTurnNamesItsFileAndWhatToDo) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  const std::string turn = Path(TurnFile("X"));
  const std::string blocked =
      "同じファイルの保存の順番を決める一時ファイルの名前にリンクかフォルダーがあるため、順番を待て"
      "ませんでした。それを削除してからもう一度保存して下さい。削除出来ない時は、それを作ったユーザー"
      "か管理者に依頼して下さい。";
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "folder");
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
    Put({{"X.tyc", "old"}});
    ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kSaver), 0);
    if (link) {
      fs::create_symlink("X.tyc", turn);
    } else {
      fs::create_directory(turn);
    }
    ASSERT_EQ(lchown(turn.c_str(), kOtherUser, kOtherUser), 0);
    OwnSave save(Path("X.tyc"), "new", {.user = kSaver});
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(save.Said(), "[保存エラー] ファイルを保存出来ませんでした。\n\n" + Path("X.tyc") +
                               "\n\n" + blocked + "\n" + turn + "\n");
    EXPECT_EQ(List(), (Files{{"X.tyc", "old"}}));
  }
}

// Each way a save fails for real says why, in one line the user can act on, with the name it
// is about where that is not the one already named, and keeps what is true: where the
// previous file is sure to be unchanged, the message says so.
TEST_F(FileTest, AFailedSaveSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user and mounting need root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  const std::string noSpace = kNoSpaceCause;
  const std::string quota = "このユーザーが使えるディスク容量の上限に達しています。不要なファイル"
                            "を削除するか、別の場所に保存して下さい。";
  const std::string noAccess = "このファイルかフォルダーにアクセスする権限がありません。別の場所"
                               "に保存するか、管理者に権限を確かめてもらって下さい。";
  const std::string readOnly = "読み取り専用のドライブには保存出来ません。別の場所に保存して下さい。";
  const std::string tooLong = "ファイル名が長過ぎます。短い名前で保存して下さい。";
  const std::string noFolder = "保存先のフォルダーがありません。別の場所に保存して下さい。";
  const std::string folder = "同じ名前のフォルダーがあります。別の名前で保存して下さい。";
  const std::string notAFile = "同じ名前で、ファイルでないもの（デバイスや名前付きパイプ）があり"
                               "ます。別の名前で保存して下さい。";
  const std::string othersFile = "他のユーザーのファイルがあり、このフォルダーでは置き換えられませ"
                                 "ん。そのユーザーか管理者に削除を依頼するか、別の場所に保存して下"
                                 "さい。";
  const std::string io = "ディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に"
                         "保存して下さい。";
  const std::string longName = std::string(252, 'n') + ".tyc";
  const auto own = [&](const std::string& name, unsigned user) {
    return chown(Path(name).c_str(), user, user) == 0;
  };
  struct Case {
    const char* what;
    std::function<bool()> setup;  // in a folder where the saver's X.tyc holds "old"
    std::string name;             // the name saved
    std::vector<std::string> faults;
    bool kept;  // the message says that the previous file is still there
    std::string cause;
    std::string about;  // the name the cause is about, where another
    std::size_t size = 3;
  };
  std::optional<SmallDisk> disk;
  const auto small = [&](bool readOnly) {
    disk.emplace(Path("small"));
    if (!disk->Mounted()) return false;
    Put({{"small/X.tyc", "old"}});
    return own("small/X.tyc", kSaver) && (!readOnly || disk->MakeReadOnly());
  };
  const Case cases[] = {
      {"full disk", [&] { return small(false); }, "small/X.tyc", {}, true, noSpace, "", 100000},
      {"quota", [] { return true; }, "X.tyc", {"-e", "inject=fsync:error=EDQUOT:when=1"}, true,
       quota},
      {"read-only", [&] { return small(true); }, "small/X.tyc", {}, false, readOnly},
      {"folder not writable",
       [&] {
         fs::create_directory(Path("closed"));
         Put({{"closed/X.tyc", "old"}});
         return chmod(Path("closed").c_str(), 0555) == 0;
       },
       "closed/X.tyc", {}, false, noAccess},
      {"file not writable", [&] { return own("X.tyc", kOtherUser) && chmod(dir_.c_str(), 01777) == 0; },
       "X.tyc", {}, true, othersFile},
      {"name too long", [] { return true; }, longName, {}, false, tooLong},
      {"no folder", [] { return true; }, "none/X.tyc", {}, false, noFolder},
      {"a link into a missing folder",
       [&] {
         fs::create_symlink(Path("none/X.tyc"), Path("L.tyc"));
         return true;
       },
       "L.tyc", {}, false, noFolder, "none"},
      {"a folder", [&] { return fs::create_directory(Path("D.tyc")); }, "D.tyc", {}, false, folder},
      {"a pipe", [&] { return mkfifo(Path("P.tyc").c_str(), 0666) == 0; }, "P.tyc", {}, false,
       notAFile},
      {"a device",
       [&] { return mknod(Path("N.tyc").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, "N.tyc",
       {}, false, notAFile},
      {"another user's backup, sticky",
       [&] {
         Put({{"X.BAK", "older"}});
         return own("X.BAK", kOtherUser) && chmod(dir_.c_str(), 01777) == 0;
       },
       "X.tyc", {}, true, othersFile, "X.BAK"},
      {"a folder at the backup", [&] { return fs::create_directory(Path("X.BAK")); }, "X.tyc",
       {}, true, folder, "X.BAK"},
      {"another user's folder at the backup, sticky",
       [&] {
         return fs::create_directory(Path("X.BAK")) && own("X.BAK", kOtherUser) &&
                chmod(dir_.c_str(), 01777) == 0;
       },
       "X.tyc", {}, true, folder, "X.BAK"},
      {"another user's folder, sticky",
       [&] {
         return fs::create_directory(Path("D.tyc")) && own("D.tyc", kOtherUser) &&
                chmod(dir_.c_str(), 01777) == 0;
       },
       "D.tyc", {}, false, folder},
      {"input/output error", [] { return true; }, "X.tyc", {"-e", "inject=fsync:error=EIO:when=1"},
       true, io},
      {"input/output error at the first look", [] { return true; }, "X.tyc",
       {"-P", Path("X.tyc"), "-e", "inject=newfstatat:error=EIO:when=1"}, true, io},
      {"input/output error at the look in the turn", [] { return true; }, "X.tyc",
       {"-P", Path("X.tyc"), "-e", "inject=newfstatat:error=EIO:when=2"}, true, io},
      {"input/output error at the look through a link",
       [&] {
         fs::create_symlink("X.tyc", Path("L.tyc"));
         return true;
       },
       "L.tyc", {"-P", Path("X.tyc"), "-e", "inject=newfstatat:error=EIO:when=1"}, true, io,
       "X.tyc"},
      {"input/output error at the look at another case",
       [&] {
         Put({{"X.TYC", "OLD"}});
         return own("X.TYC", kSaver);
       },
       "X.tyc", {"-P", Path("X.TYC"), "-e", "inject=newfstatat:error=EIO:when=1"}, true, io,
       "X.TYC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk.reset();
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    Put({{"X.tyc", "old"}});
    ASSERT_TRUE(own("X.tyc", kSaver));
    if (!c.setup()) {
      ASSERT_TRUE(disk) << "the case could not be set up";
      GTEST_SKIP() << "no file system can be mounted here";
    }
    const Files before = List();
    OwnSave save(Path(c.name), std::string(c.size, 'x'),
                 {.runner = c.faults.empty() ? std::vector<std::string>{} : Strace(c.faults),
                  .user = kSaver});
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(save.Said(), FailedSaveSaid(c.kept ? kNotSavedOldKept : kNotSaved, Path(c.name),
                                          c.cause, c.about.empty() ? "" : Path(c.about)));
    EXPECT_EQ(List(), before);
  }
  disk.reset();
}

constexpr off_t kGiB = off_t{1} << 30;

// What a test sees of a sparse file: its size, its first and last bytes, and whether it takes
// no more than a few pages on the disk.
struct Sparse {
  off_t size = 0;
  std::string head, tail;
  bool small = false;
  bool operator==(const Sparse&) const = default;
};

void PrintTo(const Sparse& sparse, std::ostream* out) {
  *out << sparse.size << " bytes, \"" << sparse.head << "\" ... \"" << sparse.tail << "\""
       << (sparse.small ? ", small" : ", large");
}

// Makes `path` a sparse file of `sparse.size` bytes that holds its head and tail and nothing
// between.
bool PutSparse(const std::string& path, const Sparse& sparse) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const off_t tailAt = sparse.size - static_cast<off_t>(sparse.tail.size());
  const bool ok =
      pwrite(fd, sparse.head.data(), sparse.head.size(), 0) ==
          static_cast<ssize_t>(sparse.head.size()) &&
      pwrite(fd, sparse.tail.data(), sparse.tail.size(), tailAt) ==
          static_cast<ssize_t>(sparse.tail.size()) &&
      ftruncate(fd, sparse.size) == 0;
  return close(fd) == 0 && ok;
}

// The file at `path` as a sparse file with a head and a tail as long as those of `like`.
Sparse SparseOf(const std::string& path, const Sparse& like) {
  Sparse sparse;
  struct stat info {};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fstat(fd, &info) != 0) return sparse;
  sparse.size = info.st_size;
  sparse.small = info.st_blocks * 512 < (1 << 20);
  sparse.head.resize(like.head.size());
  sparse.tail.resize(like.tail.size());
  const off_t tailAt = info.st_size - static_cast<off_t>(like.tail.size());
  if (pread(fd, sparse.head.data(), sparse.head.size(), 0) < 0 ||
      pread(fd, sparse.tail.data(), sparse.tail.size(), tailAt) < 0)
    sparse.head.clear();
  close(fd);
  return sparse;
}

// The bytes that the files of the file system at `folder` take.
unsigned long long UsedBytes(const std::string& folder) {
  struct statvfs info {};
  if (statvfs(folder.c_str(), &info) != 0) return ~0ULL;
  return static_cast<unsigned long long>(info.f_blocks - info.f_bfree) * info.f_frsize;
}

// The names in `folder`.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The first bytes of the file at `path`: all of a small file.
std::string ContentOf(const std::string& path) {
  std::string content(64, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(file.gcount()));
  return content;
}

// Another user's sparse file of 1 GiB that holds next to no data, on a disk of 16 MiB: the
// save takes no more space than the document's own data, in a folder that both users may
// write in and in the saver's own folder with the sticky bit. The previous backup, of which
// the system makes this user no second name, is moved aside, never copied; where the file
// system cannot exchange names it is copied with its holes. A previous file that must be
// copied keeps its holes and its size in the backup.
TEST_F(FileTest, AnotherUsersSparseFileTakesASaveNoMoreSpaceThanItsData) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users and mounting need root";
  struct Case {
    const char* what;
    std::string sparse;  // the other user's sparse file
    mode_t folder;
    unsigned folderOwner;
    std::optional<std::pair<SaveStep, int>> failing;
  };
  const Case cases[] = {
      {"backup, shared folder", "X.BAK", 0777, 0, {}},
      {"backup, the saver's sticky folder", "X.BAK", 01777, kSaver, {}},
      {"backup, no exchange", "X.BAK", 0777, 0, std::pair{SaveStep::kMoveOldBackup, EINVAL}},
      {"previous file, shared folder", "X.tyc", 0777, 0, {}},
      {"previous file, the saver's sticky folder", "X.tyc", 01777, kSaver, {}},
  };
  const Sparse large{kGiB, "head", "tail", true};
  const std::string folder = Path("small"), file = folder + "/X.tyc", backup = folder + "/X.BAK";
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallDisk disk(folder, "16m");
    if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
    ASSERT_EQ(chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder), 0);
    Put({{"small/X.tyc", "old"}});
    ASSERT_EQ(chown(file.c_str(), kSaver, kSaver), 0);
    const std::string sparse = folder + "/" + c.sparse;
    ASSERT_TRUE(PutSparse(sparse, large));
    ASSERT_EQ(chown(sparse.c_str(), kOtherUser, kOtherUser), 0);
    const unsigned long long used = UsedBytes(folder);

    OwnSave save(file, "new", {.failing = c.failing, .user = kSaver});
    EXPECT_TRUE(save.Saved()) << save.Said();
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"X.BAK", "X.tyc"}));
    EXPECT_EQ(ContentOf(file), "new");
    if (c.sparse == "X.tyc") {
      EXPECT_EQ(SparseOf(backup, large), large);
    } else {
      EXPECT_EQ(ContentOf(backup), "old");
    }
    EXPECT_LT(UsedBytes(folder), used + (1u << 20));
  }
}

// A copy keeps the holes of a sparse file and its size, also where the file ends in a hole, is
// one hole, or holds no hole at all: the previous file copied as the backup, and the previous
// backup copied to be kept (a file system without hard links or an exchange of names).
TEST_F(FileTest, ACopyKeepsTheHolesOfASparseFile) {
  using enum SaveStep;
  const Sparse files[] = {
      {kGiB, "head", "tail", true},
      {kGiB, "head", "", true},
      {kGiB, "", "", true},
      {5, "he", "llo", true},
  };
  for (const Sparse& previous : files) {
    SCOPED_TRACE(testing::PrintToString(previous));
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    ASSERT_TRUE(PutSparse(Path("X.tyc"), previous));
    ASSERT_TRUE(PutSparse(Path("X.BAK"), previous));
    std::vector<Sparse> keptCopies;
    {
      Probe probe([&](SaveStep step) {
        if (step == kPlaceBackup) {
          for (const std::string& name : NamesIn(dir_)) {
            if (name.ends_with("-3.tmp")) keptCopies.push_back(SparseOf(Path(name), previous));
          }
        }
        if (step == kLinkPrevious || step == kLinkOldBackup) return EPERM;
        return step == kMoveOldBackup ? EINVAL : 0;
      });
      EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    }
    EXPECT_EQ(keptCopies, std::vector<Sparse>{previous});
    EXPECT_EQ(SparseOf(Path("X.BAK"), previous), previous);
    EXPECT_EQ(NamesIn(dir_), (std::set<std::string>{"X.BAK", "X.tyc"}));
  }

  // Zeros written as data, as a file system that cannot tell where the holes are shows them,
  // become holes in the copy.
  Put({{"X.tyc", "head" + std::string(4 << 20, '\0') + "tail"}});
  Probe noLinks([](SaveStep step) { return step == kLinkPrevious ? EPERM : 0; });
  EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
  EXPECT_EQ(SparseOf(Path("X.BAK"), {.head = "head", .tail = "tail"}),
            (Sparse{(4 << 20) + 8, "head", "tail", true}));
}

// A file as stretches of data and holes, written by the test from the stretches alone.
struct Stretch {
  off_t length;
  std::optional<char> fill;  // a run of one byte; a hole where none
};

// Writes `stretches` to `path`, a hole where a stretch has no byte: a file whose last stretch is
// a hole ends in one. The bytes written, holes as zeros.
std::string PutStretches(const std::string& path, const std::vector<Stretch>& stretches) {
  std::string bytes;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (const Stretch& stretch : stretches) {
    const std::string run(static_cast<std::size_t>(stretch.length), stretch.fill.value_or('\0'));
    if (stretch.fill) (void)!pwrite(fd, run.data(), run.size(), static_cast<off_t>(bytes.size()));
    bytes += run;
  }
  (void)!ftruncate(fd, static_cast<off_t>(bytes.size()));
  close(fd);
  return bytes;
}

// Every byte of the file at `path`.
std::string BytesOf(const std::string& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

// A copy keeps every byte: runs of one byte that is not zero, of several buffers' length (the
// copy reads 64 KiB at a time) and in a last part shorter than a buffer, next to holes, zeros
// written as data and a hole at the end. The previous file copied as the backup, and the
// previous backup copied to be kept.
TEST_F(FileTest, ACopyKeepsEveryByte) {
  using enum SaveStep;
  constexpr off_t kBuffer = 65536;
  const std::vector<Stretch> files[] = {
      {{3 * kBuffer + 100, 'A'}},
      {{kBuffer, 'A'}, {kBuffer - 1, 'A'}, {1, 'B'}},
      {{kBuffer, '\xff'}, {2 * kBuffer, std::nullopt}, {kBuffer + 7, 'C'}},
      {{100, 'D'}, {kBuffer, std::nullopt}, {5, 'E'}, {3 * kBuffer, std::nullopt}},
      {{kBuffer, '\0'}, {kBuffer, 'F'}, {kBuffer / 2, '\0'}, {1, 'G'}},
      {{2 * kBuffer - 1, '\0'}, {1, 'H'}},
  };
  for (std::size_t i = 0; i < std::size(files); ++i) {
    SCOPED_TRACE(i);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    const std::string previous = PutStretches(Path("X.tyc"), files[i]);
    const std::string older = PutStretches(Path("X.BAK"), files[i]);
    std::vector<std::string> keptCopies;
    {
      Probe probe([&](SaveStep step) {
        if (step == kPlaceBackup) {
          for (const std::string& name : NamesIn(dir_)) {
            if (name.ends_with("-3.tmp")) keptCopies.push_back(BytesOf(Path(name)));
          }
        }
        if (step == kLinkPrevious || step == kLinkOldBackup) return EPERM;
        return step == kMoveOldBackup ? EINVAL : 0;
      });
      EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    }
    EXPECT_TRUE(keptCopies == std::vector<std::string>{older}) << "the kept copy lost bytes";
    EXPECT_TRUE(BytesOf(Path("X.BAK")) == previous) << "the backup lost bytes";
  }
}

// A colleague's previous backup that this user may not read (made with the umask 077), in a
// folder that both may write in (open to all, a group's, the saver's own with the sticky bit):
// the save moves it aside unread and replaces it, and a kill before or after the move loses no
// version. Where it could only be kept by a copy (a file system without an exchange of names),
// the save refuses, names the backup, why and what the user can do, and changes nothing. (In
// another user's folder with the sticky bit, the backup is another user's file that the save
// may not replace: that refusal names it too.) A file put at the backup's name meanwhile is
// never taken for it.
TEST_F(FileTest, AColleaguesBackupThatThisUserMayNotReadIsReplacedUnread) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  using enum SaveStep;
  const std::string unreadable =
      "前のバックアップファイルを読む権限がないため、保存が終わるまで残しておけません。そのファ"
      "イルを削除するか名前を変えてから、もう一度保存して下さい。残したい時は、そのファイルの所"
      "有者か管理者に読めるようにしてもらって下さい。";
  const auto reset = [&](mode_t mode, unsigned owner, unsigned group) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    return chown(dir_.c_str(), owner, group) == 0 && chmod(dir_.c_str(), mode) == 0 &&
           chown(Path("X.tyc").c_str(), kSaver, group == 0 ? kSaver : group) == 0 &&
           chown(Path("X.BAK").c_str(), kOtherUser, group) == 0 &&
           chmod(Path("X.BAK").c_str(), 0600) == 0;
  };
  struct Case {
    const char* what;
    mode_t folder;
    unsigned folderOwner, folderGroup;
    std::optional<std::pair<SaveStep, int>> failing;
    bool saved;
  };
  const Case cases[] = {
      {"open to all", 0777, 0, 0, {}, true},
      {"a group's", 02775, 0, kFolderGroup, {}, true},
      {"the saver's, sticky", 01777, kSaver, kSaver, {}, true},
      {"no exchange", 0777, 0, 0, std::pair{kMoveOldBackup, EINVAL}, false},
      {"a group's, no exchange", 02775, 0, kFolderGroup, std::pair{kMoveOldBackup, ENOSYS},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(reset(c.folder, c.folderOwner, c.folderGroup));
    const Files before = List();
    OwnSave save(Path("X.tyc"), "new",
                 {.failing = c.failing, .user = kSaver, .umask = 077, .groups = {kFolderGroup}});
    EXPECT_EQ(save.Saved(), c.saved);
    if (c.saved) {
      EXPECT_EQ(save.Said(), "");
      EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
    } else {
      EXPECT_EQ(save.Said(),
                FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), unreadable, Path("X.BAK")));
      EXPECT_EQ(List(), before);
    }
  }

  // Killed before and after the move: the next save finishes.
  for (const auto& [step, backup] :
       {std::pair{kMoveOldBackup, "older"}, std::pair{kReplace, "old"}}) {
    SCOPED_TRACE(static_cast<int>(step));
    ASSERT_TRUE(reset(0777, 0, 0));
    OwnSave save(Path("X.tyc"), "new", {.pause = step, .user = kSaver});
    ASSERT_TRUE(save.Paused());
    save.Kill();
    Files after = List();
    EXPECT_EQ(after["X.tyc"], "old");
    EXPECT_EQ(after["X.BAK"], backup);
    EXPECT_TRUE(OwnSave(Path("X.tyc"), "newer", {.user = kSaver}).Saved());
    EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "newer"}}));
  }

  // A file renamed to the backup's name before the move: it is put back, and the save says a
  // name changed.
  ASSERT_TRUE(reset(0777, 0, 0));
  OwnSave save(Path("X.tyc"), "new", {.pause = kMoveOldBackup, .user = kSaver});
  ASSERT_TRUE(save.Paused());
  Put({{"theirs", "theirs"}});
  ASSERT_EQ(rename(Path("theirs").c_str(), Path("X.BAK").c_str()), 0);
  EXPECT_FALSE(save.Saved());
  EXPECT_EQ(save.Said(),
            FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), kNameChangedCause, Path("X.BAK")));
  EXPECT_EQ(List(), (Files{{"X.BAK", "theirs"}, {"X.tyc", "old"}}));

}

std::vector<std::string> WithoutProc(std::optional<unsigned> user);

// Another program that holds a lease on a file, as a file server does on a file opened through
// it, while the object lives. The lease stays while it breaks: the holder never lets go.
class Lease {
 public:
  Lease(const std::string& path, int type, std::optional<unsigned> user) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    if (pipe2(hold_, O_CLOEXEC) != 0 || (child_ = fork()) < 0) {
      close(ready[0]);
      close(ready[1]);
      return;
    }
    if (child_ == 0) {
      // A breaking lease signals its holder.
      signal(SIGIO, SIG_IGN);
      close(hold_[1]);
      const bool as = !user || (setgid(*user) == 0 && setuid(*user) == 0);
      const int fd = as ? open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
      char byte = fd >= 0 && fcntl(fd, F_SETLEASE, type) == 0;
      if (write(ready[1], &byte, 1) == 1) (void)!read(hold_[0], &byte, 1);
      _exit(0);
    }
    close(ready[1]);
    char taken = 0;
    taken_ = read(ready[0], &taken, 1) == 1 && taken;
    close(ready[0]);
  }
  ~Lease() {
    for (int fd : hold_) close(fd);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }
  bool Taken() const { return taken_; }

 private:
  int hold_[2] = {-1, -1};
  pid_t child_ = -1;
  bool taken_ = false;
};

// Another program holds the file, or its previous backup, with a lease. A save that must copy
// it (where the system makes no second name of it: another user's file, or a file system
// without hard links, where the backup cannot be moved either) or read its access without
// /proc could open it only by waiting for that program: it fails at once, says why, which
// file, and what to do, and changes nothing. A read lease lets the copy read, and the save
// goes on. Without root, only this user's own file is tried, with its links or its backup's
// refused.
TEST_F(FileTest, AFileHeldByAnotherProgramFailsASaveThatMustCopyItWithItsCause) {
  const std::string inUse = "他のプログラム（ファイルを共有するサーバーなど）がこのファイルを開い"
                            "ています。そのプログラムでファイルを閉じてから、もう一度保存して下"
                            "さい。";
  const bool procHides =
      geteuid() == 0 &&
      std::system("unshare -m sh -c 'mount -t tmpfs none /proc/$$/fd' 2>/dev/null") == 0;
  enum Whose { kOwn, kOthers, kOwnBackup, kOwnWithoutProc };
  for (const Whose whose : {kOwn, kOthers, kOwnBackup, kOwnWithoutProc}) {
    for (const int type : {F_RDLCK, F_WRLCK}) {
      const char* whats[] = {"own file", "another user's file", "own backup, no exchange",
                             "own file, without /proc"};
      SCOPED_TRACE(std::string(whats[whose]) +
                   (type == F_RDLCK ? ", read lease" : ", write lease"));
      if (whose == kOthers && geteuid() != 0) continue;
      if (whose == kOwnBackup && !StraceRuns()) continue;
      if (whose == kOwnWithoutProc && !procHides) continue;
      fs::remove_all(dir_);
      fs::create_directory(dir_);
      Put({{"X.tyc", "old"}});
      SaveRun run;
      std::optional<unsigned> holder;
      if (whose == kOthers) {
        ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
        ASSERT_EQ(chown(Path("X.tyc").c_str(), kOtherUser, kOtherUser), 0);
        holder = kOtherUser;
        run.user = kSaver;
      } else if (whose == kOwn) {
        run.failing = std::pair{SaveStep::kLinkPrevious, EPERM};
      } else if (whose == kOwnWithoutProc) {
        // The file cannot be opened to read its access, which then is read through /proc.
        run.runner = WithoutProc(std::nullopt);
      } else {
        // A file system without hard links and without an exchange of two names.
        Put({{"X.BAK", "older"}});
        run.runner = Strace({"-e", "inject=link,linkat:error=EPERM", "-e",
                             "inject=renameat2:error=EINVAL"});
      }
      const std::string held = Path(whose == kOwnBackup ? "X.BAK" : "X.tyc");
      const Files before = List();
      std::optional<Lease> lease(std::in_place, held, type, holder);
      if (!lease->Taken()) GTEST_SKIP() << "the system gives no leases here";
      OwnSave save(Path("X.tyc"), "new", run);
      save.Saved();
      // Reading the file would wait for the holder.
      lease.reset();
      if (type == F_RDLCK) {
        EXPECT_TRUE(save.Saved()) << save.Said();
        EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
      } else {
        EXPECT_FALSE(save.Saved());
        EXPECT_EQ(save.Said(), FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), inUse,
                                              whose == kOwnBackup ? held : ""));
        EXPECT_EQ(List(), before);
      }
    }
  }
}

// Who may open a file: its group, its permission bits and its ACL as getfacl shows it, with
// ids as numbers.
struct Access {
  gid_t group = 0;
  mode_t mode = 0;
  std::string acl;
  bool operator==(const Access&) const = default;
};

void PrintTo(const Access& access, std::ostream* out) {
  *out << "group " << access.group << ", mode " << std::oct << access.mode << std::dec << "\n"
       << access.acl;
}

Access AccessOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {};
  Access access{info.st_gid, info.st_mode & 07777, {}};
  if (FILE* out = popen(("getfacl -n -c -p '" + path + "' 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
      access.acl.append(buffer, n);
    pclose(out);
  }
  return access;
}

bool SetAcl(const std::string& options, const std::string& path) {
  return std::system(("setfacl " + options + " '" + path + "'").c_str()) == 0;
}

bool AclsWork(const std::string& folder) {
  return std::system(("setfacl -m u:60002:r '" + folder + "' 2>/dev/null").c_str()) == 0 &&
         SetAcl("-b", folder);
}


// A user other than the saver, with a primary group and others.
struct Reader {
  unsigned user;
  gid_t group;
  std::vector<gid_t> groups;
};
// Users each of whom may be in the group that a saved file ends up with, or among others.
const Reader kReaders[] = {{60003, kDesign, {}},
                           {60004, kEveryone, {kInterns}},
                           {60005, kFolderGroup, {kInterns}},
                           {60006, 60006, {}}};

// Whether `reader` may open `path` for reading.
bool ReadableBy(const Reader& reader, const std::string& path) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const bool as = setgroups(reader.groups.size(), reader.groups.data()) == 0 &&
                    setgid(reader.group) == 0 && setuid(reader.user) == 0;
    _exit(as && open(path.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The readers that may read `path`, by user.
std::set<unsigned> ReadersOf(const std::string& path) {
  std::set<unsigned> readers;
  for (const Reader& reader : kReaders) {
    if (ReadableBy(reader, path)) readers.insert(reader.user);
  }
  return readers;
}

// Whether `after` holds no one that `before` does not.
bool NoneNew(const std::set<unsigned>& before, const std::set<unsigned>& after) {
  return std::includes(before.begin(), before.end(), after.begin(), after.end());
}

// What a save that kept every name as it found it says when it has notices.
std::string SavedWith(std::u16string_view notice) {
  return "[保存] 保存しました。\n\n" + Utf16ToUtf8(notice) + "\n";
}

// A save by a user whose primary group all users share, also in a folder whose setgid bit gives
// new files its group: the new file, and the copy that becomes the backup where hard links are
// refused, have the group and ACL of the file they replace before anything is written to them.
// Where this user may not give them (no member of the group, no ACL taken), no one gets in whom
// the previous file kept out, through the new group or among others, and the save says what
// could not be kept, of the saved file and of a backup that is a copy.
TEST_F(FileTest, ASaveKeepsTheGroupAndAclOfTheFileItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  using Notice = std::u16string (*)(NotKeptIn);
  const Notice notMember = [](NotKeptIn in) {
    return GroupNotKeptNotice(SaveOutcome::GroupTrouble::kNotMember, in);
  };
  struct Case {
    const char* what;
    mode_t mode;
    const char* acl;  // given to the previous file with setfacl -m, where any
    bool member;      // the saver belongs to the file's group
    std::vector<std::string> faults;
    Access want;
    Notice notice;  // of the saved file, and of the backup where it is a copy
    bool setgid = false;  // the folder gives new files its group
  };
  const Case cases[] = {
      {"a member keeps the group", 0660, nullptr, true, {},
       {kDesign, 0660, "user::rw-\ngroup::rw-\nother::---\n\n"}, nullptr},
      {"no member: the group reads as others do", 0664, nullptr, false, {},
       {kEveryone, 0644, "user::rw-\ngroup::r--\nother::r--\n\n"}, notMember},
      {"no member of a private file's group", 0660, nullptr, false, {},
       {kEveryone, 0600, "user::rw-\ngroup::---\nother::---\n\n"}, notMember},
      {"the ACL kept", 0640, "u:60002:rw,g::-", true, {},
       {kDesign, 0660, "user::rw-\nuser:60002:rw-\ngroup::---\nmask::rw-\nother::---\n\n"},
       nullptr},
      {"the ACL, by no member", 0640, "u:60002:rw,g::r", false, {},
       {kEveryone, 0660, "user::rw-\nuser:60002:rw-\ngroup::---\nmask::rw-\nother::---\n\n"},
       notMember},
      {"no ACL taken", 0640, "u:60002:rw,g::r", true,
       {"-e", "inject=fsetxattr:error=EOPNOTSUPP"},
       {kDesign, 0640, "user::rw-\ngroup::r--\nother::---\n\n"}, AclNotKeptNotice},
      {"no member: the group kept out stays out", 0604, nullptr, false, {},
       {kEveryone, 0600, "user::rw-\ngroup::---\nother::---\n\n"}, notMember},
      {"no member: a named group kept out stays out", 0644, "g:61002:-", false, {},
       {kEveryone, 0644, "user::rw-\ngroup::---\ngroup:61002:---\nmask::r--\nother::r--\n\n"},
       notMember},
      {"no member: the group's bits beyond the mask", 0666, "u:60002:r,g::rw,m::r", false, {},
       {kEveryone, 0644, "user::rw-\nuser:60002:r--\ngroup::r--\nmask::r--\nother::r--\n\n"},
       notMember},
      {"no member, setgid folder: the group kept out stays out", 0604, nullptr, false, {},
       {kFolderGroup, 0600, "user::rw-\ngroup::---\nother::---\n\n"}, notMember, true},
      {"no member, setgid folder: a named group kept out stays out", 0644, "g:61002:-", false,
       {},
       {kFolderGroup, 0644,
        "user::rw-\ngroup::---\ngroup:61002:---\nmask::r--\nother::r--\n\n"},
       notMember, true},
  };
  for (const Case& c : cases) {
    for (const bool links : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (links ? ", linked" : ", copied"));
      ASSERT_EQ(chown(dir_.c_str(), 0, c.setgid ? kFolderGroup : 0), 0);
      ASSERT_EQ(chmod(dir_.c_str(), c.setgid ? 02777 : 0777), 0);
      for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
      Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
      for (const char* name : {"X.tyc", "X.BAK"}) {
        ASSERT_EQ(chown(Path(name).c_str(), kSaver, kDesign), 0);
        ASSERT_EQ(chmod(Path(name).c_str(), c.mode), 0);
      }
      if (c.acl) {
        ASSERT_TRUE(SetAcl("-m " + std::string(c.acl), Path("X.tyc")));
      }
      const Access before = AccessOf(Path("X.tyc"));
      const std::set<unsigned> readers = ReadersOf(Path("X.tyc"));
      std::vector<std::string> faults = c.faults;
      if (!links) faults.insert(faults.end(), {"-e", "inject=link,linkat:error=EPERM"});
      OwnSave save(Path("X.tyc"), "new",
                   {.runner = faults.empty() ? std::vector<std::string>{} : Strace(faults),
                    .user = kSaver,
                    .group = kEveryone,
                    .groups = c.member ? std::vector<gid_t>{kDesign} : std::vector<gid_t>{}});
      EXPECT_TRUE(save.Saved());
      EXPECT_EQ(save.Said(), c.notice ? SavedWith(c.notice(links ? NotKeptIn::kSavedFile
                                                                 : NotKeptIn::kBoth))
                                      : "");
      EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
      EXPECT_EQ(AccessOf(Path("X.tyc")), c.want);
      EXPECT_EQ(AccessOf(Path("X.BAK")), links ? before : c.want);
      for (const char* name : {"X.tyc", "X.BAK"}) {
        EXPECT_TRUE(NoneNew(readers, ReadersOf(Path(name)))) << name << " is read by new users";
      }
    }
  }
}

// A default ACL of the folder still gives its entries to a new file, and a save over that file
// keeps them; a file that has no ACL does not take the folder's when it is saved over.
TEST_F(FileTest, AFoldersDefaultAclGoesOnlyToNewFiles) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  ASSERT_TRUE(SetAcl("-d -m u:60002:rw", dir_));
  Put({{"X.tyc", "old"}});
  ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kSaver), 0);
  ASSERT_TRUE(SetAcl("-b", Path("X.tyc")));
  ASSERT_EQ(chmod(Path("X.tyc").c_str(), 0660), 0);
  const std::string named = "user:60002:rw-";
  for (const char* name : {"Y.tyc", "Y.tyc", "X.tyc"}) {
    SCOPED_TRACE(name);
    OwnSave save(Path(name), "new", {.user = kSaver, .umask = 022});
    EXPECT_TRUE(save.Saved()) << save.Said();
    EXPECT_EQ(AccessOf(Path(name)).acl.find(named) != std::string::npos,
              std::string(name) == "Y.tyc")
        << AccessOf(Path(name)).acl;
  }
  EXPECT_EQ(AccessOf(Path("X.tyc")).mode, 0660u);
}

// The notice that the group was not kept comes only after a save whose saved file lacks it, and
// says why: not after a failed save (a full disk), nor after a save that only copied an old
// backup of another group for a moment (hard links refused).
TEST_F(FileTest, TheGroupNoticeComesOnlyWhereTheSavedFileLostItsGroupAndSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user and mounting need root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  using enum SaveOutcome::GroupTrouble;
  const auto narrowed = [](SaveOutcome::GroupTrouble trouble) {
    return SavedWith(GroupNotKeptNotice(trouble));
  };
  struct Case {
    const char* what;
    gid_t backupGroup;  // of X.BAK; X.tyc is of kDesign, of which the saver is a member
    std::vector<std::string> faults;
    std::string said;
    bool small = false;  // X.tyc on a full disk, of a group the saver is no member of
    bool backupOnly = false;  // only the backup, a copy, lost the group
  };
  const std::string kept = FailedSaveSaid(kNotSavedOldKept, Path("small/X.tyc"), kNoSpaceCause);
  const Case cases[] = {
      {"a failed save", kDesign, {}, kept, true},
      {"an old backup of another group copied", kInterns,
       {"-e", "inject=link,linkat:error=EPERM"}, ""},
      {"the change of group fails: I/O", kDesign, {"-e", "inject=fchown:error=EIO"},
       narrowed(kIo)},
      {"quota", kDesign, {"-e", "inject=fchown:error=EDQUOT"}, narrowed(kQuota)},
      {"no owners", kDesign, {"-e", "inject=fchown:error=EOPNOTSUPP"}, narrowed(kNoOwners)},
      {"refused to a member", kDesign, {"-e", "inject=fchown:error=EPERM"}, narrowed(kNoOwners)},
      {"another error", kDesign, {"-e", "inject=fchown:error=EINVAL"}, narrowed(kOther)},
      // The new file's group is changed first, then the copy's.
      {"the change of a copied backup's group fails", kDesign,
       {"-e", "inject=fchown:error=EIO:when=2", "-e", "inject=link,linkat:error=EPERM"},
       SavedWith(GroupNotKeptNotice(kIo, NotKeptIn::kBackup)), false, true},
  };
  std::optional<SmallDisk> disk;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk.reset();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    const std::string folder = c.small ? "small/" : "";
    if (c.small) {
      disk.emplace(Path("small"));
      if (!disk->Mounted()) GTEST_SKIP() << "no file system can be mounted here";
    }
    Put({{folder + "X.tyc", "old"}, {folder + "X.BAK", "older"}});
    for (const auto& [name, group] : {std::pair{"X.tyc", kDesign}, {"X.BAK", c.backupGroup}}) {
      ASSERT_EQ(chown(Path(folder + name).c_str(), kSaver, group), 0);
      ASSERT_EQ(chmod(Path(folder + name).c_str(), 0660), 0);
    }
    const Files before = List();
    OwnSave save(Path(folder + "X.tyc"), std::string(c.small ? 100000 : 3, 'x'),
                 {.runner = c.faults.empty() ? std::vector<std::string>{} : Strace(c.faults),
                  .user = kSaver,
                  .group = kEveryone,
                  .groups = c.small ? std::vector<gid_t>{} : std::vector<gid_t>{kDesign}});
    EXPECT_EQ(save.Saved(), !c.small);
    EXPECT_EQ(save.Said(), c.said);
    if (c.small) continue;
    const bool groupKept = c.said.empty() || c.backupOnly;
    EXPECT_EQ(AccessOf(Path("X.tyc")).group, groupKept ? kDesign : kEveryone);
    EXPECT_EQ(AccessOf(Path("X.tyc")).mode, groupKept ? 0660u : 0600u);
    if (c.backupOnly) {
      EXPECT_EQ(AccessOf(Path("X.BAK")).group, kEveryone);
      EXPECT_EQ(AccessOf(Path("X.BAK")).mode, 0600u);
    }
  }
  disk.reset();
}

// Where the file system does not store the previous file's ACL (no room for it, an I/O error),
// the entries that the folder's default ACL gave the new file go too, and whoever the previous
// ACL named falls among the group or others with no more than every one of them had.
TEST_F(FileTest, WhereTheAclCannotBeSetTheFoldersEntriesGoToo) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  ASSERT_TRUE(SetAcl("-d -m u:60002:rw", dir_));
  struct Case {
    const char* error;
    mode_t mode;
    const char* acl;
    Access want;
  };
  const Case cases[] = {
      {"ENOSPC", 0640, "u:60003:r", {kEveryone, 0640, "user::rw-\ngroup::r--\nother::---\n\n"}},
      {"EIO", 0644, "u:60003:-", {kEveryone, 0600, "user::rw-\ngroup::---\nother::---\n\n"}},
  };
  for (const Case& c : cases) {
    for (const bool links : {true, false}) {
      SCOPED_TRACE(std::string(c.error) + (links ? ", linked" : ", copied"));
      for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
      Put({{"X.tyc", "old"}});
      ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kEveryone), 0);
      ASSERT_TRUE(SetAcl("-b", Path("X.tyc")));
      ASSERT_EQ(chmod(Path("X.tyc").c_str(), c.mode), 0);
      ASSERT_TRUE(SetAcl("-m " + std::string(c.acl), Path("X.tyc")));
      const Access before = AccessOf(Path("X.tyc"));
      std::vector<std::string> faults{"-e", "inject=fsetxattr:error=" + std::string(c.error)};
      if (!links) faults.insert(faults.end(), {"-e", "inject=link,linkat:error=EPERM"});
      OwnSave save(Path("X.tyc"), "new",
                   {.runner = Strace(faults), .user = kSaver, .umask = 022, .group = kEveryone});
      EXPECT_TRUE(save.Saved());
      EXPECT_EQ(save.Said(),
                SavedWith(AclNotKeptNotice(links ? NotKeptIn::kSavedFile : NotKeptIn::kBoth)));
      EXPECT_EQ(AccessOf(Path("X.tyc")), c.want);
      EXPECT_EQ(AccessOf(Path("X.BAK")), links ? before : c.want);
    }
  }
}

// What `reader` may do with `path`, as permission bits: 4 to read, 2 to write.
int RightsOf(const Reader& reader, const std::string& path) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (setgroups(reader.groups.size(), reader.groups.data()) != 0 ||
        setgid(reader.group) != 0 || setuid(reader.user) != 0)
      _exit(255);
    _exit((access(path.c_str(), R_OK) == 0 ? 4 : 0) | (access(path.c_str(), W_OK) == 0 ? 2 : 0));
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A user saves over another user's file in a folder that both may write in. The previous owner
// may do with the saved file, and with a backup that is a copy, what they could with their
// file, and no more: the user gives them an ACL entry with the owner's permissions, and a save
// by root leaves them the owner. Where the file system takes no ACL, they fall among the group
// or others, which get no more than the owner had, and the save says that they may have lost
// what they could do.
TEST_F(FileTest, ThePreviousOwnerOfAFileSavedOverByAnotherUserKeepsTheirAccess) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const Reader owner{kOtherUser, kOtherUser, {}};
  struct Case {
    const char* what;
    mode_t mode;  // of the previous file, the other user's, of the group kDesign
    bool asRoot;
    std::vector<std::string> faults;
    Access want;
    bool noticed;  // the previous owner may have lost what they could do
  };
  const Case cases[] = {
      {"an entry for the owner", 0660, false, {},
       {kDesign, 0660, "user::rw-\nuser:60002:rw-\ngroup::rw-\nmask::rw-\nother::---\n\n"}},
      {"an owner with less than others", 0066, false, {},
       {kDesign, 0066, "user::---\nuser:60002:---\ngroup::rw-\nmask::rw-\nother::rw-\n\n"}},
      {"no ACL taken", 0660, false, {"-e", "inject=fsetxattr:error=EOPNOTSUPP"},
       {kDesign, 0660, "user::rw-\ngroup::rw-\nother::---\n\n"}, true},
      {"no ACL taken, an owner with less than others", 0066, false,
       {"-e", "inject=fsetxattr:error=EOPNOTSUPP"},
       {kDesign, 0000, "user::---\ngroup::---\nother::---\n\n"}},
      {"saved by root", 0660, true, {},
       {kDesign, 0660, "user::rw-\ngroup::rw-\nother::---\n\n"}},
  };
  for (const Case& c : cases) {
    for (const bool links : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (links ? ", linked" : ", copied"));
      for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
      Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
      for (const char* name : {"X.tyc", "X.BAK"}) {
        ASSERT_EQ(chown(Path(name).c_str(), kOtherUser, kDesign), 0);
        ASSERT_EQ(chmod(Path(name).c_str(), c.mode), 0);
      }
      const Access before = AccessOf(Path("X.tyc"));
      const int rights = RightsOf(owner, Path("X.tyc"));
      std::vector<std::string> faults = c.faults;
      if (!links) faults.insert(faults.end(), {"-e", "inject=link,linkat:error=EPERM"});
      SaveRun run{.runner = faults.empty() ? std::vector<std::string>{} : Strace(faults)};
      if (!c.asRoot) run = {.runner = run.runner, .user = kSaver, .group = kEveryone,
                            .groups = {kDesign}};
      OwnSave save(Path("X.tyc"), "new", run);
      EXPECT_TRUE(save.Saved());
      const NotKeptIn in = links ? NotKeptIn::kSavedFile : NotKeptIn::kBoth;
      EXPECT_EQ(save.Said(), c.noticed ? SavedWith(OwnerNotKeptNotice(in)) : "");
      EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
      EXPECT_EQ(AccessOf(Path("X.tyc")), c.want);
      EXPECT_EQ(AccessOf(Path("X.BAK")), links ? before : c.want);
      for (const char* name : {"X.tyc", "X.BAK"}) {
        SCOPED_TRACE(name);
        struct stat info {};
        ASSERT_EQ(stat(Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.asRoot || (links && std::string(name) == "X.BAK") ? kOtherUser
                                                                                      : kSaver);
        const int now = RightsOf(owner, Path(name));
        EXPECT_EQ(now & ~rights, 0) << "the previous owner may do more";
        if (!c.noticed) {
          EXPECT_EQ(now, rights) << "the previous owner may do less, unsaid";
        }
      }
    }
  }
}

// Where the saver cannot give the previous owner the file, the entry that gives them the
// owner's permissions gives no one else more: an entry that the mask held below its own
// permissions stays held there once the mask widens, and an entry that the ACL had for the
// owner (which counted for no one while they owned the file) takes the owner's permissions.
TEST_F(FileTest, AnEntryForThePreviousOwnerGivesNoOneElseMore) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  Put({{"X.tyc", "old"}});
  ASSERT_EQ(chown(Path("X.tyc").c_str(), kOtherUser, kSaver), 0);
  ASSERT_EQ(chmod(Path("X.tyc").c_str(), 0640), 0);
  ASSERT_TRUE(SetAcl("-m u:60002:r,u:60003:rw,m::r", Path("X.tyc")));
  EXPECT_TRUE(AsUser(kSaver, [&] {
    const int from = open(Path("X.tyc").c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const int to = open(Path("Y.tyc").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    struct stat info {};
    FileAccess access;
    AccessKept kept;
    return from >= 0 && to >= 0 && fstat(from, &info) == 0 && access.Read(from, info) &&
           access.GiveTo(to, kept) && kept.owner && kept.acl;
  }));
  EXPECT_EQ(AccessOf(Path("Y.tyc")),
            (Access{kSaver, 0660,
                    "user::rw-\nuser:60002:rw-\nuser:60003:r--\ngroup::r--\nmask::rw-\nother::---"
                    "\n\n"}));
}

// In a folder where others may rename the user's files (0777, not sticky), another user swaps
// her own file in for X.tyc after the save has looked at it, and back before it writes: the
// save never takes her file's ACL for the document's; it refuses, and says that a name changed.
TEST_F(FileTest, TheRightsAreReadFromTheFileTheSaveFound) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  Put({{"X.tyc", "old"}, {"hers.tyc", "hers"}});
  ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kSaver), 0);
  ASSERT_EQ(chmod(Path("X.tyc").c_str(), 0600), 0);
  ASSERT_EQ(chown(Path("hers.tyc").c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_TRUE(SetAcl("-m u:60002:rw", Path("hers.tyc")));
  const auto move = [&](const char* from, const char* to) {
    return AsUser(kOtherUser, [&] { return rename(Path(from).c_str(), Path(to).c_str()) == 0; });
  };
  OwnSave save(Path("X.tyc"), "new",
               {.pause = SaveStep::kLookAtFolder, .pauseAgain = SaveStep::kWriteNew,
                .user = kSaver});
  ASSERT_TRUE(save.Paused());
  ASSERT_TRUE(move("X.tyc", "kept.tyc") && move("hers.tyc", "X.tyc"));
  save.Go();
  save.Paused();  // where the save goes on to write
  ASSERT_TRUE(move("X.tyc", "hers.tyc") && move("kept.tyc", "X.tyc"));
  EXPECT_FALSE(save.Saved());
  EXPECT_EQ(save.Said(), FailedSaveSaid(kNotSaved, Path("X.tyc"), kNameChangedCause));
  EXPECT_EQ(AccessOf(Path("X.tyc")).acl.find("user:60002"), std::string::npos);
  EXPECT_EQ(List(), (Files{{"X.tyc", "old"}, {"hers.tyc", "hers"}}));
}

// The attributes of the user namespace of a file.
Files AttributesOf(const std::string& path) {
  Files attributes;
  std::string names(1024, '\0');
  names.resize(static_cast<std::size_t>(std::max<ssize_t>(
      listxattr(path.c_str(), names.data(), names.size()), 0)));
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(256, '\0');
    const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    if (name.starts_with("user.") && size >= 0) attributes[name] = value.substr(0, size);
  }
  return attributes;
}

// An ACL or a list of attributes that the file system does not give for the file a save
// replaces is lost where the file system keeps them (the new file's says so): the save says so,
// and the saved file lets no one in but its owner, since whom that ACL kept out is not known.
// Where the file system keeps neither, the file had none, and nothing is lost.
TEST_F(FileTest, AnAclOrAttributesThatCannotBeReadAreSaidToBeLost) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  Put({{"probe", ""}});
  if (setxattr(Path("probe").c_str(), "user.x", "", 0, 0) != 0)
    GTEST_SKIP() << "no user attributes on this file system";
  const Files attributes{{"user.comment", "第二案"}};
  struct Case {
    const char* what;
    bool acl, withAttributes;
    std::vector<std::string> faults;
    std::string said;
    mode_t mode;  // of the saved file, which has no ACL
  };
  const Case cases[] = {
      {"the ACL is not given", true, false, {"-e", "inject=fgetxattr:error=EOPNOTSUPP:when=1"},
       "[保存] 保存しました。\n\n元のファイルのアクセス権（ACL）を読めなかったため、保存したファイルは"
       "所有者だけが開けるようにしました。グループの人や他の人、ACLで開けていた人も開けなくなって"
       "います。開けるように、管理者にアクセス権を設定し直してもらって下さい。\n",
       0600},
      {"no file there has an ACL", false, false, {"-e", "inject=fgetxattr:error=EOPNOTSUPP"}, "",
       0644},
      {"the attributes are not listed", false, true,
       {"-e", "inject=flistxattr:error=EOPNOTSUPP:when=1"}, SavedWith(AttributesNotKeptNotice()),
       0644},
      {"no file there has attributes", false, false, {"-e", "inject=flistxattr:error=EOPNOTSUPP"},
       "", 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}, {"model", ""}});
    ASSERT_EQ(chmod(Path("X.tyc").c_str(), 0644), 0);
    ASSERT_EQ(chmod(Path("model").c_str(), c.mode), 0);
    if (c.acl) {
      ASSERT_TRUE(SetAcl("-m u:60002:r", Path("X.tyc")));
    }
    for (const auto& [name, value] : c.withAttributes ? attributes : Files{})
      ASSERT_EQ(setxattr(Path("X.tyc").c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    const Access before = AccessOf(Path("X.tyc"));
    OwnSave save(Path("X.tyc"), "new", {.runner = Strace(c.faults)});
    EXPECT_TRUE(save.Saved());
    EXPECT_EQ(save.Said(), c.said);
    EXPECT_EQ(AccessOf(Path("X.tyc")), AccessOf(Path("model")));
    EXPECT_EQ(AttributesOf(Path("X.tyc")), Files{});
    EXPECT_EQ(AccessOf(Path("X.BAK")), before);
  }
}

// A save keeps the attributes of the user namespace that the file carried (tags and comments
// of file managers), in the saved file and in a copied backup, and says so where it cannot.
// Where the file has other names than its backup (hard links), the save says that they still
// hold the previous version.
TEST_F(FileTest, ASaveKeepsTheFilesAttributesAndTellsOfItsOtherNames) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  const Files attributes{{"user.comment", "第二案"}, {"user.xdg.tags", "plan,2026"}};
  Put({{"probe", ""}});
  if (setxattr(Path("probe").c_str(), "user.x", "", 0, 0) != 0)
    GTEST_SKIP() << "no user attributes on this file system";
  const std::vector<std::string> copied{"-e", "inject=link,linkat:error=EPERM"};
  struct Case {
    const char* what;
    std::vector<std::string> faults;
    bool savedLacks, backupLacks;
  };
  const Case cases[] = {
      {"linked", {}, false, false},
      {"copied", copied, false, false},
      {"not taken", {"-e", "inject=fsetxattr:error=ENOSPC"}, true, false},
      // The new file's two attributes are set first, then the copy's.
      {"copied, the copy takes none", {"-e", "inject=fsetxattr:error=ENOSPC:when=3+"}, false,
       true},
      {"copied, neither takes them", {"-e", "inject=fsetxattr:error=ENOSPC"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}});
    for (const auto& [name, value] : attributes)
      ASSERT_EQ(setxattr(Path("X.tyc").c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    std::vector<std::string> faults = c.faults;
    if (c.backupLacks) faults.insert(faults.end(), copied.begin(), copied.end());
    OwnSave save(Path("X.tyc"), "new", {.runner = Strace(faults)});
    EXPECT_TRUE(save.Saved());
    const NotKeptIn in = !c.backupLacks ? NotKeptIn::kSavedFile
                         : c.savedLacks ? NotKeptIn::kBoth
                                        : NotKeptIn::kBackup;
    EXPECT_EQ(save.Said(),
              c.savedLacks || c.backupLacks ? SavedWith(AttributesNotKeptNotice(in)) : "");
    EXPECT_EQ(AttributesOf(Path("X.tyc")), c.savedLacks ? Files{} : attributes);
    EXPECT_EQ(AttributesOf(Path("X.BAK")), c.backupLacks ? Files{} : attributes);
  }

  // Another name of the file keeps the previous version, and the save says so; a backup that
  // is another name of it (a killed save's) is the backup.
  for (const char* other : {"Y.tyc", "X.BAK"}) {
    SCOPED_TRACE(other);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}});
    ASSERT_EQ(link(Path("X.tyc").c_str(), Path(other).c_str()), 0);
    OwnSave save(Path("X.tyc"), "new");
    EXPECT_TRUE(save.Saved());
    const bool backup = std::string(other) == "X.BAK";
    EXPECT_EQ(save.Said(), backup ? "" : SavedWith(kOtherNamesNotice));
    Files want{{"X.BAK", "old"}, {"X.tyc", "new"}};
    want[other] = "old";
    EXPECT_EQ(List(), want);
  }
}

// A runner that hides the save's descriptors under /proc from it, as on a system without /proc
// (the rest stays, which a sanitized build needs), and runs it as `user` (of the group kEveryone,
// a member of kDesign) where one is given. The shell's process becomes the save's.
std::vector<std::string> WithoutProc(std::optional<unsigned> user) {
  std::string command = "mount -t tmpfs none /proc/$$/fd && exec ";
  if (user) {
    command += "setpriv --reuid=" + std::to_string(*user) +
               " --regid=" + std::to_string(kEveryone) + " --groups=" + std::to_string(kDesign) +
               " -- ";
  }
  return {"unshare", "-m", "sh", "-c", command + "\"$@\"", "sh"};
}

// Without /proc, a save reads the access of the file it replaces through the file itself: the
// saved file keeps its ACL and attributes. Only a file that the user may not read has its
// access read through /proc, and then the save says that the user may not.
TEST_F(FileTest, WithoutProcASaveReadsTheAccessThroughTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user and mounting need root";
  if (std::system("unshare -m sh -c 'mount -t tmpfs none /proc/$$/fd' 2>/dev/null") != 0)
    GTEST_SKIP() << "/proc cannot be hidden here";
  if (!AclsWork(dir_)) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const Files attributes{{"user.comment", "第二案"}};
  const std::string noAccess = "このファイルかフォルダーにアクセスする権限がありません。別の場所"
                               "に保存するか、管理者に権限を確かめてもらって下さい。";
  struct Case {
    const char* what;
    std::optional<unsigned> user;
    mode_t mode;
    bool saved;
  };
  const Case cases[] = {
      {"by root", std::nullopt, 0640, true},
      {"by the owner", kSaver, 0640, true},
      {"by the owner, who may not read it", kSaver, 0200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}});
    ASSERT_EQ(chown(Path("X.tyc").c_str(), kSaver, kDesign), 0);
    ASSERT_EQ(chmod(Path("X.tyc").c_str(), c.mode), 0);
    ASSERT_TRUE(SetAcl("-m u:60002:r", Path("X.tyc")));
    for (const auto& [name, value] : attributes)
      ASSERT_EQ(setxattr(Path("X.tyc").c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    const Access before = AccessOf(Path("X.tyc"));
    OwnSave save(Path("X.tyc"), "new", {.runner = WithoutProc(c.user)});
    EXPECT_EQ(save.Saved(), c.saved);
    EXPECT_EQ(save.Said(),
              c.saved ? "" : FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), noAccess));
    EXPECT_EQ(List(), c.saved ? (Files{{"X.BAK", "old"}, {"X.tyc", "new"}})
                              : (Files{{"X.tyc", "old"}}));
    EXPECT_EQ(AccessOf(Path("X.tyc")), before);
    EXPECT_EQ(AttributesOf(Path("X.tyc")), attributes);
  }
}

// Another program puts its own version at X.tyc between the save's last look at the name and
// the moment the new file takes it: that version is never lost. The save refuses, and says that
// a name changed; where the previous file was there, it stays as the backup. Where that version
// cannot be put back after the exchange, it stays under the save's hidden name, which the save
// names and no later save removes. Where the file system has no exchange of two names, the save
// renames as before.
TEST_F(FileTest, AVersionPutAtTheNameWhileTheSaveTakesItIsKept) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  using namespace std::chrono_literals;
  const std::vector<std::string> slowRename{"-e", "inject=rename,renameat2:delay_enter=1000000"};
  struct Case {
    const char* what;
    Files before;
    std::vector<std::string> faults;
    std::string said;
    Files after;
  };
  const Case cases[] = {
      {"over the previous file", {{"X.tyc", "old"}}, slowRename,
       "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" +
           kNameChangedCause +
           "\n\n元のファイルはバックアップファイルとして次の名前で残っています。\n\n" +
           Path("X.BAK") + "\n",
       {{"X.tyc", "theirs"}, {"X.BAK", "old"}}},
      {"where there was none", {}, slowRename,
       FailedSaveSaid(kNotSaved, Path("X.tyc"), kNameChangedCause), {{"X.tyc", "theirs"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put(c.before);
    Put({{"theirs", "theirs"}});
    OwnSave save(Path("X.tyc"), "new", {.runner = Strace(c.faults), .pause = SaveStep::kReplace});
    ASSERT_TRUE(save.Paused());
    save.Go();
    // The save looks at the name once more and comes to the rename, which is slow.
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(rename(Path("theirs").c_str(), Path("X.tyc").c_str()), 0);
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(save.Said(), c.said);
    EXPECT_EQ(List(), c.after);
  }

  for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  Put({{"X.tyc", "old"}, {"theirs", "theirs"}});
  {
    OwnSave save(Path("X.tyc"), "new",
                 {.runner = Strace(slowRename),
                  .pause = SaveStep::kReplace,
                  .failing = std::pair{SaveStep::kPutBack, EIO}});
    ASSERT_TRUE(save.Paused());
    save.Go();
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(rename(Path("theirs").c_str(), Path("X.tyc").c_str()), 0);
    EXPECT_FALSE(save.Saved());
    const std::string kept = NameHolding(List(), "theirs");
    EXPECT_TRUE(kept.starts_with(".~")) << kept;
    EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}, {kept, "theirs"}}));
    EXPECT_EQ(save.Said(),
              "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" +
                  kNameChangedCause +
                  "\n\n元のファイルはバックアップファイルとして次の名前で残っています。\n\n" +
                  Path("X.BAK") +
                  "\n\n保存中に他のユーザーかプログラムがその名前に置いたファイルは、次の名前で"
                  "残っています。その名前には、保存しようとした内容が入っています。\n\n" +
                  Path(kept) + "\n");
    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }));
    EXPECT_EQ(List(), (Files{{"X.BAK", "new"}, {"X.tyc", "newer"}, {kept, "theirs"}}));
  }

  for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  Put({{"X.TYC", "old"}});
  OwnSave save(Path("X.tyc"), "new",
               {.runner = Strace({"-e", "inject=renameat2:error=EINVAL"})});
  EXPECT_TRUE(save.Saved()) << save.Said();
  EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "new"}}));
}

// A save killed as it is about to put back a version that another program put at X.tyc while
// the exchange took the name: the next save's clean-up keeps that version, which no save made,
// and names it once; everything else the killed save left goes. A save killed just before or
// just after an exchange that took out the file it expected leaves nothing that stays.
TEST_F(FileTest, AVersionThatAKilledSaveTookOutIsKeptAndNamed) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  using namespace std::chrono_literals;
  Put({{"X.tyc", "old"}, {"theirs", "theirs"}});
  {
    OwnSave save(Path("X.tyc"), "new",
                 {.runner = Strace({"-e", "inject=renameat2:delay_enter=1000000"}),
                  .pause = SaveStep::kReplace,
                  .killedAt = SaveStep::kPutBack});
    ASSERT_TRUE(save.Paused());
    save.Go();
    // The save looks at the name once more and comes to the exchange, which is slow.
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(rename(Path("theirs").c_str(), Path("X.tyc").c_str()), 0);
    EXPECT_FALSE(save.Saved());
  }
  const std::string kept = NameHolding(List(), "theirs");
  ASSERT_TRUE(kept.starts_with(".~")) << kept;
  SaveOutcome outcome;
  EXPECT_TRUE(
      SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }, &outcome));
  EXPECT_EQ(outcome.othersFilesKept, std::vector<std::string>{Path(kept)});
  EXPECT_EQ(SaveNotices(outcome),
            u"\n\n中断された保存の途中で他のユーザーかプログラムが置いたファイルは、削除せずに"
            u"次の名前で残しています。\n" +
                Utf8ToUtf16(Path(kept)));
  EXPECT_EQ(List(), (Files{{"X.BAK", "new"}, {"X.tyc", "newer"}, {kept, "theirs"}}));
  EXPECT_TRUE(
      SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newest"); }, &outcome));
  EXPECT_TRUE(outcome.othersFilesKept.empty());
  EXPECT_EQ(List(), (Files{{"X.BAK", "newer"}, {"X.tyc", "newest"}, {kept, "theirs"}}));

  // The looks after the new file was about to take the name: before the exchange, after it.
  for (const int look : {1, 2}) {
    SCOPED_TRACE(look);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int looks = -1;
      SetSaveStepProbe([&](SaveStep step) {
        if (step == SaveStep::kReplace) looks = 0;
        if (step == SaveStep::kLook && looks >= 0 && ++looks == look) raise(SIGKILL);
        return 0;
      });
      SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); });
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the look was reached";
    const std::string placed = look == 1 ? "old" : "new";
    EXPECT_EQ(List()["X.tyc"], placed);
    EXPECT_TRUE(
        SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }, &outcome));
    EXPECT_TRUE(outcome.othersFilesKept.empty());
    EXPECT_EQ(List(), (Files{{"X.BAK", placed}, {"X.tyc", "newer"}}));
  }
}

// The note that a save writes in its lock file before the exchange: the identities of the
// files at `first` and `second` in decimal, on one line.
std::string NoteOf(const std::string& first, const std::string& second) {
  std::string note;
  for (const std::string& path : {first, second}) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "no such file";
    note += std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " ";
  }
  note.back() = '\n';
  return note;
}

// The lock file of the save whose hidden file is `hidden`.
std::string LockOf(const std::string& hidden) {
  return hidden.substr(0, hidden.size() - std::string_view("1.tmp").size()) + "0.tmp";
}

constexpr char16_t kUnknownKeptNotice[] =
    u"\n\n次のファイルは、中断された保存が残したものか確かめられないため、削除せずに残しています。";
constexpr char16_t kOthersLockFileNotice[] =
    u"\n\n次のファイルは他のユーザーが置いたもので、中断された保存の一時ファイルではありません。"
    u"このフォルダーでは削除出来ないため、そのユーザーか管理者に削除を依頼して下さい。";
constexpr char16_t kRemovedOnOthersNoteNotice[] =
    u"\n\n次のファイルは、他のユーザーの中断された保存が残したものとして削除しました。そのユーザー"
    u"の一時ファイルだけを根拠にしています。";

// A clean-up takes the note in an ended save's lock file only where no one but its maker may
// have written it, and removes nothing where that note cannot be read: the save's files stay,
// and are named as what they are, once. Every cell: the lock file's bits, a second name of it,
// an empty note, junk, a note whose end is cut or followed by more.
TEST_F(FileTest, ALockFileThatOthersMayWriteOrThatCannotBeReadRemovesNothing) {
  const std::string token = "0123456789abcdef";
  const std::string lock = Hidden(token, 0), made = Hidden(token, 1), previous = Hidden(token, 2);
  struct Case {
    const char* what;
    std::function<std::string()> note;  // once the save's files are there
    mode_t mode;
    bool secondName;
    bool removed;
  };
  const auto noted = [&] { return NoteOf(Path(made), Path("X.tyc")); };
  const Case cases[] = {
      {"empty", [] { return std::string(); }, 0644, false, true},
      {"empty, the owner's alone", [] { return std::string(); }, 0600, false, true},
      {"the exchange noted", noted, 0644, false, true},
      {"the group may write", [] { return std::string(); }, 0664, false, false},
      {"others may write", [] { return std::string(); }, 0646, false, false},
      {"everyone may write, the exchange noted", noted, 0666, false, false},
      {"a second name", [] { return std::string(); }, 0644, true, false},
      {"junk", [] { return std::string("x\n"); }, 0644, false, false},
      {"the note cut", [&] { return noted().substr(0, noted().size() - 2); }, 0644, false, false},
      {"more after the note", [&] { return noted() + "1 2 3 4\n"; }, 0644, false, false},
      {"no end of line", [&] { return noted().substr(0, noted().size() - 1); }, 0644, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{"X.tyc", "old"}, {made, "new"}, {previous, "old"}});
    Put({{lock, c.note()}});
    ASSERT_EQ(chmod(Path(lock).c_str(), c.mode), 0);
    if (c.secondName) {
      ASSERT_EQ(link(Path(lock).c_str(), Path("elsewhere").c_str()), 0);
    }
    Files left = List();
    left.erase(lock);
    SaveOutcome outcome;
    EXPECT_TRUE(
        SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }, &outcome));
    left["Y.tyc"] = "y";
    if (c.removed) {
      left.erase(made);
      left.erase(previous);
      EXPECT_EQ(SaveNotices(outcome), u"");
    } else {
      EXPECT_TRUE(outcome.othersFilesKept.empty());
      EXPECT_EQ(SaveNotices(outcome), kUnknownKeptNotice + Utf8ToUtf16("\n" + Path(made) + "\n" +
                                                                       Path(previous)));
    }
    EXPECT_EQ(List(), left);
    // Named once: what stays, stays without a word.
    EXPECT_TRUE(
        SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y2"); }, &outcome));
    EXPECT_EQ(SaveNotices(outcome), u"");
    left["Y.BAK"] = "y";
    left["Y.tyc"] = "y2";
    EXPECT_EQ(List(), left);
  }
}

// A save of "new" over the saver's X.tyc in a folder with the sticky bit, killed as it is about
// to put back the saver's version "gen 7" that came to X.tyc while the exchange took the name:
// a colleague, who may not remove that version there, can make no later save remove it. She can
// write nothing into the killed save's lock file (as the version's identity), and a lock file
// of her own at its name, once the saver's next save has kept and named the version and removed
// the lock file, makes no save remove it either: the saver's, and root's of another document,
// which name it as a file they cannot tell. Junk she tries to write into the lock file of a save
// killed before the exchange changes nothing either: the next save removes all it left.
TEST_F(FileTest, AnotherUserCanMakeNoSaveRemoveAKeptFile) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  using namespace std::chrono_literals;
  ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
  const auto own = [&](const std::string& name) {
    return chown(Path(name).c_str(), kSaver, kSaver) == 0;
  };
  // Opens `name` for writing as the colleague and writes `text` into it: false where she may not.
  const auto writes = [&](const std::string& name, const std::string& text, int flags) {
    return AsUser(kOtherUser, [&] {
      const int fd = open(Path(name).c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
      const bool wrote = fd >= 0 && write(fd, text.data(), text.size()) ==
                                        static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return wrote;
    });
  };
  Put({{"X.tyc", "old"}, {"theirs", "gen 7"}});
  ASSERT_TRUE(own("X.tyc") && own("theirs"));
  {
    OwnSave save(Path("X.tyc"), "new",
                 {.runner = Strace({"-e", "inject=renameat2:delay_enter=1000000"}),
                  .pause = SaveStep::kReplace,
                  .killedAt = SaveStep::kPutBack,
                  .user = kSaver});
    ASSERT_TRUE(save.Paused());
    save.Go();
    // The save looks at the name once more and comes to the exchange, which is slow.
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(rename(Path("theirs").c_str(), Path("X.tyc").c_str()), 0);
    EXPECT_FALSE(save.Saved());
  }
  const std::string kept = NameHolding(List(), "gen 7");
  ASSERT_TRUE(kept.starts_with(".~")) << kept;
  const std::string lock = LockOf(kept);
  ASSERT_TRUE(List().contains(lock));
  EXPECT_FALSE(writes(lock, NoteOf(Path(kept), Path(kept)), 0));
  {
    OwnSave next(Path("X.tyc"), "newer", {.user = kSaver});
    EXPECT_TRUE(next.Saved());
    EXPECT_EQ(next.Said(), "[保存] 保存しました。\n\n中断された保存の途中で他のユーザーかプログラム"
                           "が置いたファイルは、削除せずに次の名前で残しています。\n" +
                               Path(kept) + "\n");
  }
  EXPECT_EQ(List(), (Files{{"X.BAK", "new"}, {"X.tyc", "newer"}, {kept, "gen 7"}}));

  ASSERT_TRUE(writes(lock, "", O_CREAT | O_EXCL));
  // Her lock file, which vouches for nothing she could remove, is named as hers, not a save's.
  const std::string unknown = "[保存] 保存しました。" + Utf16ToUtf8(kUnknownKeptNotice) + "\n" +
                              Path(kept) + Utf16ToUtf8(kOthersLockFileNotice) + "\n" +
                              Path(lock) + "\n";
  {
    OwnSave next(Path("X.tyc"), "newest", {.user = kSaver});
    EXPECT_TRUE(next.Saved());
    EXPECT_EQ(next.Said(), unknown);
  }
  SaveOutcome outcome;
  EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }, &outcome));
  EXPECT_EQ(outcome.unknownFilesKept, std::vector<std::string>{Path(kept)});
  EXPECT_EQ(List(), (Files{{"X.BAK", "newer"}, {"X.tyc", "newest"}, {"Y.tyc", "y"}, {kept, "gen 7"}}));

  // Killed before the exchange, once its note is written: the colleague's junk is refused.
  for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  Put({{"X.tyc", "old"}});
  ASSERT_TRUE(own("X.tyc"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first look once the note is written is the look at the name before the exchange.
    bool noted = false;
    SetSaveStepProbe([&](SaveStep step) {
      if (step == SaveStep::kLook && noted) raise(SIGKILL);
      noted = noted || step == SaveStep::kReplace;
      return 0;
    });
    if (setgid(kSaver) == 0 && setuid(kSaver) == 0)
      SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); });
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string leftover = NameHolding(List(), "new");
  ASSERT_TRUE(leftover.starts_with(".~")) << leftover;
  EXPECT_FALSE(writes(LockOf(leftover), "junk\n", 0));
  {
    OwnSave next(Path("X.tyc"), "newer", {.user = kSaver});
    EXPECT_TRUE(next.Saved());
    EXPECT_EQ(next.Said(), "");
  }
  EXPECT_EQ(List(), (Files{{"X.BAK", "old"}, {"X.tyc", "newer"}}));
}

// A save of a new document killed before its note leaves its empty lock file; an earlier save
// kept "gen 7" and its old backup for good under another token, without a lock file. In a
// folder with the sticky bit, another user, where the system lets her link others' files,
// gives the stale lock file the kept token's lock name. Whichever token the clean-up comes to
// first, the lock file of two names vouches for neither, and neither name goes while the
// other leads to it: every file stays, named as one that no note vouches for, save after save.
TEST_F(FileTest, ALockFileUnderTwoLockNamesVouchesForNeitherSave) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  for (const std::string kept : {"0000000000000000", "ffffffffffffffff"}) {
    SCOPED_TRACE(kept);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
    {
      OwnSave killed(Path("Z.tyc"), "new", {.killedAt = SaveStep::kReplace, .user = kSaver});
      EXPECT_FALSE(killed.Saved());
    }
    const std::string stale = LockOf(NameHolding(List(), "new"));
    ASSERT_EQ(List()[stale], "");
    Put({{Hidden(kept, 1), "gen 7"}, {Hidden(kept, 3), "gen 6"}});
    for (int role : {1, 3}) ASSERT_EQ(chown(Path(Hidden(kept, role)).c_str(), kSaver, kSaver), 0);
    // Made here as root, who may link any file, in her place.
    ASSERT_EQ(link(Path(stale).c_str(), Path(Hidden(kept, 0)).c_str()), 0);
    Files left = List();
    left.erase(TurnFile("Z"));  // the killed save's turn, which the next save removes
    for (const std::string text : {"x", "x2"}) {
      OwnSave next(Path("X.tyc"), text, {.user = kSaver});
      EXPECT_TRUE(next.Saved());
      const std::string said = next.Said();
      EXPECT_TRUE(said.starts_with("[保存] 保存しました。" + Utf16ToUtf8(kUnknownKeptNotice) + "\n"))
          << said;
      for (const auto& [name, content] : left) {
        EXPECT_NE(said.find("\n" + Path(name) + "\n"), std::string::npos) << name;
      }
      Files want = left;
      want["X.tyc"] = text;
      if (text == std::string("x2")) want["X.BAK"] = "x";
      EXPECT_EQ(List(), want);
    }
  }
}

// In a folder without the sticky bit, another user's lock file at the lock name of versions
// that a save kept for good, empty or with a note that she forged, makes a save remove them:
// she could remove them herself. The save says what it removed, on whose word.
TEST_F(FileTest, WhatACleanUpRemovesOnAnotherUsersLockFileIsNamed) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  const std::string kept = "0123456789abcdef";
  const std::string made = Hidden(kept, 1), older = Hidden(kept, 3), lock = Hidden(kept, 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  for (const bool forged : {false, true}) {
    SCOPED_TRACE(forged);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put({{made, "gen 7"}, {older, "gen 6"}});
    const std::string note = forged ? NoteOf(Path(made), Path(made)) : "";
    ASSERT_TRUE(AsUser(kOtherUser, [&] {
      const int fd = open(Path(lock).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      const bool wrote = fd >= 0 && write(fd, note.data(), note.size()) ==
                                        static_cast<ssize_t>(note.size());
      if (fd >= 0) close(fd);
      return wrote;
    }));
    SaveOutcome outcome;
    EXPECT_TRUE(
        SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }, &outcome));
    EXPECT_EQ(List(), (Files{{"Y.tyc", "y"}}));
    std::ranges::sort(outcome.removedOnOthersNote);
    EXPECT_EQ(SaveNotices(outcome), kRemovedOnOthersNoteNotice +
                                        Utf8ToUtf16("\n" + Path(made) + "\n" + Path(older)));
  }
}

// What happens to a save after its new file took the name says what happened, and only that: a
// look at what the exchange took out that fails is an I/O error, and what came out is put back
// (or, where it cannot be, kept and named as the file that was at the name); a name in another
// case of the extension that the new file keeps, where another program put a file at the name
// given meanwhile or the rename failed, is said to hold what was saved. Nothing stays that a
// later save removes.
TEST_F(FileTest, AFailureAfterTheExchangeSaysWhatHappened) {
  using enum SaveStep;
  const std::string io = "ディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に"
                         "保存して下さい。";
  const std::string keptAsBackup =
      "\n\n元のファイルはバックアップファイルとして次の名前で残っています。\n\n" + Path("X.BAK");
  const std::string savedAs =
      "\n\n保存しようとした内容は、次の名前で残っています。\n\n" + Path("X.TYC") + "\n";
  struct Case {
    const char* what;
    Files before;
    bool lookFails;
    bool putBackFails;
    std::function<int()> atTakeName;
    std::string said;  // with "HIDDEN-older" and "HIDDEN-old" for the hidden names of those
    Files after;
  };
  const Case cases[] = {
      {"the look fails",
       {{"X.tyc", "old"}, {"X.BAK", "older"}},
       true,
       false,
       nullptr,
       FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), io),
       {{"X.tyc", "old"}, {"X.BAK", "older"}}},
      {"the look fails, and the put-back",
       {{"X.tyc", "old"}, {"X.BAK", "older"}},
       true,
       true,
       nullptr,
       "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" + io +
           keptAsBackup + "\n\n前のバックアップファイルは次の名前で残っています。\n\n" +
           Path("HIDDEN-older") +
           "\n\n保存前にその名前にあったファイルは、次の名前で残っています。その名前には、保存"
           "しようとした内容が入っています。\n\n" +
           Path("HIDDEN-old") + "\n",
       {{"X.tyc", "new"}, {"X.BAK", "old"}, {"HIDDEN-older", "older"}, {"HIDDEN-old", "old"}}},
      {"another program's file takes the name given",
       {{"X.TYC", "old"}},
       false,
       false,
       [&] {
         Put({{"X.tyc", "theirs"}});
         return 0;
       },
       "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" +
           kNameChangedCause + keptAsBackup + savedAs,
       {{"X.tyc", "theirs"}, {"X.TYC", "new"}, {"X.BAK", "old"}}},
      {"the name given cannot be taken",
       {{"X.TYC", "old"}, {"X.BAK", "older"}},
       false,
       false,
       [] { return EIO; },
       "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" + io +
           keptAsBackup + savedAs,
       {{"X.TYC", "new"}, {"X.BAK", "old"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    Put(c.before);
    SaveOutcome outcome;
    {
      // The first look once the new file holds the name is the look at what came out.
      Probe probe([&](SaveStep step) {
        if (step == kLook && c.lookFails && List()["X.tyc"] == "new") return EIO;
        if (step == kPutBack && c.putBackFails) return EIO;
        return step == kTakeName && c.atTakeName ? c.atTakeName() : 0;
      });
      EXPECT_FALSE(
          SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }, &outcome));
    }
    Files after = List();
    std::map<std::string, std::string> hidden;  // "HIDDEN-" + content -> its name
    for (const auto& [name, content] : after) {
      if (name.starts_with(".~")) hidden["HIDDEN-" + content] = name;
    }
    std::string said = c.said;
    // The longer placeholder first: the shorter begins it.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
      if (const std::size_t at = said.find(it->first); at != std::string::npos)
        said.replace(at, it->first.size(), it->second);
    }
    testsupport::ScriptedDialogs dialogs;
    dialogs.Message(kIdOk);
    ReportFailedSave(Path("X.tyc"), outcome);
    EXPECT_EQ("[保存エラー] " + Utf16ToUtf8(dialogs.Messages().back().text) + "\n", said);
    Files named;
    for (const auto& [name, content] : after)
      named[name.starts_with(".~") ? "HIDDEN-" + content : name] = content;
    EXPECT_EQ(named, c.after);
    // What the message names stays.
    EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }));
    after["Y.tyc"] = "y";
    EXPECT_EQ(List(), after);
  }
}

// A look at the save's folder that fails (an I/O error, a stale network handle, no permission)
// gives the error's own cause, never another user's file or link, and changes nothing.
TEST_F(FileTest, AFailedLookAtTheFolderGivesItsOwnCause) {
  const std::pair<int, SaveOutcome::Cause> errors[] = {{EIO, SaveOutcome::Cause::kIo},
                                                       {ESTALE, SaveOutcome::Cause::kStale},
                                                       {EACCES, SaveOutcome::Cause::kNoAccess}};
  const auto reset = [&] {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
    fs::create_symlink("X.tyc", Path("link.tyc"));
    return List();
  };
  for (const char* name : {"X.tyc", "link.tyc"}) {
    int looks = 0;
    reset();
    {
      Probe counting([&](SaveStep step) { return looks += step == SaveStep::kLookAtFolder, 0; });
      EXPECT_TRUE(SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "new"); }));
    }
    EXPECT_GE(looks, std::string(name) == "X.tyc" ? 3 : 4);
    for (int failing = 1; failing <= looks; ++failing) {
      for (const auto& [error, cause] : errors) {
        SCOPED_TRACE(std::string(name) + " look " + std::to_string(failing) + " errno " +
                     std::to_string(error));
        const Files before = reset();
        int seen = 0;
        Probe probe([&, error = error](SaveStep step) {
          return step == SaveStep::kLookAtFolder && ++seen == failing ? error : 0;
        });
        SaveOutcome outcome;
        EXPECT_FALSE(
            SaveFileSafely(Path(name), [](File& f) { return WriteText(f, "new"); }, &outcome));
        EXPECT_EQ(outcome.cause, cause);
        EXPECT_EQ(outcome.causeName, "");
        EXPECT_EQ(List(), before);
        EXPECT_TRUE(fs::is_symlink(Path("link.tyc")));
      }
    }
  }
}

// Another user or program changes a name in the folder while the save runs: a file, link or
// folder renamed over the file or its backup, a name planted at the save's hidden new file. The
// save fails and says that a name changed; it says that the previous file is still there only
// where its name still holds it, and otherwise where it is. Nothing of the previous file or its
// backup is lost.
TEST_F(FileTest, ANameChangedDuringTheSaveEndsItAndSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as two other users needs root";
  const std::string changed = kNameChangedCause;
  const auto intruder = [&](const std::string& made, const std::string& name) {
    return rename(Path(made).c_str(), Path(name).c_str()) == 0;
  };
  struct Case {
    const char* what;
    Files before;
    SaveStep step;
    std::function<bool()> change;
    std::string said;
    Files after;
  };
  const Case cases[] = {
      {"a name planted at the hidden new file",
       {{"X.tyc", "old"}, {"X.BAK", "older"}},
       SaveStep::kWriteNew,
       [&] {
         for (const auto& entry : fs::directory_iterator(dir_)) {
           const std::string name = entry.path().filename().string();
           if (name.ends_with("-0.tmp") && name != TurnFile("X")) {
             Put({{name.substr(0, name.size() - 6) + "-1.tmp", "planted"}});
             return true;
           }
         }
         return false;
       },
       FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), changed),
       {{"X.tyc", "old"}, {"X.BAK", "older"}}},
      {"another user's link renamed over the file",
       {{"X.tyc", "old"}, {"X.BAK", "older"}},
       SaveStep::kLinkPrevious,
       [&] {
         fs::create_symlink("/etc/hostname", Path("made"));
         return lchown(Path("made").c_str(), kOtherUser, kOtherUser) == 0 &&
                intruder("made", "X.tyc");
       },
       FailedSaveSaid(kNotSaved, Path("X.tyc"), changed),
       {{"X.BAK", "older"}}},
      {"a folder renamed to the backup's name",
       {{"X.tyc", "old"}},
       SaveStep::kPlaceBackup,
       [&] { return fs::create_directory(Path("made")) && intruder("made", "X.BAK"); },
       FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), changed, Path("X.BAK")),
       {{"X.tyc", "old"}}},
      {"a link renamed over the backup",
       {{"X.tyc", "old"}, {"X.BAK", "older"}},
       SaveStep::kPlaceBackup,
       [&] {
         fs::create_symlink("X.tyc", Path("made"));
         return intruder("made", "X.BAK");
       },
       FailedSaveSaid(kNotSavedOldKept, Path("X.tyc"), changed, Path("X.BAK")),
       {{"X.tyc", "old"}}},
      {"a file renamed over the file",
       {{"X.tyc", "old"}},
       SaveStep::kReplace,
       [&] {
         Put({{"made", "theirs"}});
         return intruder("made", "X.tyc");
       },
       "[保存エラー] " + std::string(kNotSaved) + "\n\n" + Path("X.tyc") + "\n\n" + changed +
           "\n\n元のファイルはバックアップファイルとして次の名前で残っています。\n\n" +
           Path("X.BAK") + "\n",
       {{"X.tyc", "theirs"}, {"X.BAK", "old"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    Put(c.before);
    for (const auto& [name, content] : c.before)
      ASSERT_EQ(chown(Path(name).c_str(), kSaver, kSaver), 0);
    OwnSave save(Path("X.tyc"), "new", {.pause = c.step, .user = kSaver});
    ASSERT_TRUE(save.Paused());
    ASSERT_TRUE(c.change());
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(save.Said(), c.said);
    Files after = List();
    for (auto it = after.begin(); it != after.end();)
      it = it->first.starts_with(".~") ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, c.after);
  }
}

// The save's folder renamed while the save runs: the message names what the save kept (the
// previous file as the backup, the previous backup under a hidden name) where it is, and the
// next save in the renamed folder removes nothing the message named.
TEST_F(FileTest, AFolderRenamedDuringTheSaveNamesWhatItKeptWhereItIs) {
  const std::string before = Path("before/"), after = Path("after/");
  fs::create_directory(before);
  Put({{"before/X.tyc", "old"}, {"before/X.BAK", "older"}});
  OwnSave save(before + "X.tyc", "new", {.pause = SaveStep::kReplace});
  ASSERT_TRUE(save.Paused());
  ASSERT_EQ(rename(before.c_str(), after.c_str()), 0);
  EXPECT_FALSE(save.Saved());
  std::string kept;
  for (const auto& entry : fs::directory_iterator(after)) {
    const std::string name = entry.path().filename().string();
    std::ostringstream content;
    content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    if (name.starts_with(".~") && content.str() == "older") kept = name;
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(save.Said(),
            "[保存エラー] " + std::string(kNotSaved) + "\n\n" + before + "X.tyc\n\n" +
                "保存中に、他のユーザーかプログラムがフォルダーの中の名前を変えました。フォルダー"
                "の中を確かめてから、もう一度保存して下さい。\n\n元のファイルはバックアップファイ"
                "ルとして次の名前で残っています。\n\n" + after + "X.BAK\n\n前のバックアップファイ"
                "ルは次の名前で残っています。\n\n" + after + kept + "\n");
  EXPECT_TRUE(SaveFileSafely(after + "X.tyc", [](File& f) { return WriteText(f, "newer"); }));
  Files left;
  for (const auto& entry : fs::directory_iterator(after)) {
    std::ostringstream content;
    content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    left[entry.path().filename().string()] = content.str();
  }
  EXPECT_EQ(left, (Files{{kept, "older"}, {"X.BAK", "old"}, {"X.tyc", "newer"}}));
}

}  // namespace
