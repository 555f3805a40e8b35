#include "platform/core/file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/named_pipe.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // name -> content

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

  Files List() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (!entry.is_regular_file()) continue;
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
      {"old backup copied", {kLinkOldBackup}, EPERM, true, true},
      {"old backup neither", {kLinkOldBackup, kCopyOldBackup}, EIO, false, true},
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

// The process killed before each step of a save in turn: the name holds the old or the new
// file whole, the previous file is never lost, and the next save removes what was left.
TEST_F(FileTest, AKillAtAnyStepLeavesTheNameWithAWholeFile) {
  using enum SaveStep;
  struct Case {
    SaveStep step;
    const char* file;
    const char* backup;
  };
  const Case cases[] = {
      {kWriteNew, "old", "older"},     {kLinkPrevious, "old", "older"},
      {kLinkOldBackup, "old", "older"}, {kPlaceBackup, "old", "older"},
      {kReplace, "old", "old"},         {kRemoveLeftOver, "new", "old"},
      {kSyncFolder, "new", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Put({{"X.tyc", "old"}, {"X.BAK", "older"}});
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
    EXPECT_EQ(after["X.tyc"], c.file);
    EXPECT_EQ(after["X.BAK"], c.backup);

    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "newer"); }));
    EXPECT_EQ(List(), (Files{{"X.BAK", c.file}, {"X.tyc", "newer"}}));
  }
}

// Hidden files that look like a save's are removed only when their process no longer runs (or
// is this one, which has no save under way when it looks).
TEST_F(FileTest, ASaveRemovesWhatOnlySavesOfEndedProcessesLeft) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string gone = std::to_string(ended);
  const std::string self = std::to_string(getpid());
  Put({{".~" + gone + "-0.tmp", "left"},
       {".~" + gone + "-17.tmp", "left"},
       {".~" + self + "-3.tmp", "left"},
       {".~1-0.tmp", "running"},
       {".~" + gone + "-0.txt", "other"},
       {".~" + gone + ".tmp", "other"},
       {".~" + gone + "-x.tmp", "other"},
       {"~" + gone + "-0.tmp", "other"}});
  fs::create_directory(Path(".~" + gone + "-1.tmp"));
  EXPECT_TRUE(SaveFileSafely(Path("Y.tyc"), [](File& f) { return WriteText(f, "y"); }));
  EXPECT_EQ(List(), (Files{{".~1-0.tmp", "running"},
                           {".~" + gone + "-0.txt", "other"},
                           {".~" + gone + ".tmp", "other"},
                           {".~" + gone + "-x.tmp", "other"},
                           {"~" + gone + "-0.tmp", "other"},
                           {"Y.tyc", "y"}}));
  EXPECT_TRUE(fs::is_directory(Path(".~" + gone + "-1.tmp")));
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

TEST_F(FileTest, SavingOverAFileKeepsItsPermissionBits) {
  using P = fs::perms;
  for (P perms : {P::owner_read | P::owner_write, P::owner_all | P::group_read | P::others_read,
                  P::owner_read | P::group_read}) {
    Put({{"X.tyc", "old"}});
    fs::permissions(Path("X.tyc"), perms);
    EXPECT_TRUE(SaveFileSafely(Path("X.tyc"), [](File& f) { return WriteText(f, "new"); }));
    EXPECT_EQ(fs::status(Path("X.tyc")).permissions(), perms);
    fs::remove(Path("X.tyc"));
  }
}

}  // namespace
