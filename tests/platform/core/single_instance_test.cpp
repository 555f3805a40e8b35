#include "platform/core/single_instance.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The lock files go into a runtime folder of the test's own, which goes with the test: a run of
// the tests leaves no lock file behind.
class OwnRuntimeFolder {
 public:
  OwnRuntimeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "moku-lock-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    if (const char* kept = std::getenv("XDG_RUNTIME_DIR")) kept_ = kept;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~OwnRuntimeFolder() {
    if (kept_) {
      setenv("XDG_RUNTIME_DIR", kept_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool Made() const { return !folder_.empty(); }

 private:
  std::string folder_;
  std::optional<std::string> kept_;
};

// What a second start in another process sees: 1 when the lock exists, 0 when not, 2 on error.
int SecondStartSees(const std::string& name) {
  const pid_t pid = fork();
  if (pid == 0) {
    bool running = false;
    _exit(plat::AcquireInstanceLock(name.c_str(), running) ? (running ? 1 : 0) : 2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST(SingleInstance, TheFirstStartMakesTheLockAndLaterStartsSeeIt) {
  const OwnRuntimeFolder runtime;
  ASSERT_TRUE(runtime.Made());
  const std::string name = "MokuTestLock" + std::to_string(getpid());
  EXPECT_EQ(SecondStartSees(name), 0);  // nobody holds it yet (the child's handle died with it)
  bool running = true;
  ASSERT_TRUE(plat::AcquireInstanceLock(name.c_str(), running));
  EXPECT_FALSE(running);
  EXPECT_EQ(SecondStartSees(name), 1);
  plat::ReleaseInstanceLock();
  EXPECT_EQ(SecondStartSees(name), 0);
}

TEST(SingleInstance, ASecondCopyKeepsTheLockAliveAfterTheFirstEnds) {
  const OwnRuntimeFolder runtime;
  ASSERT_TRUE(runtime.Made());
  const std::string name = "MokuTestLock2_" + std::to_string(getpid());
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  const pid_t first = fork();
  if (first == 0) {  // the first copy: takes the lock, reports, waits to be told to end
    bool running = false;
    const char ok = plat::AcquireInstanceLock(name.c_str(), running) && !running ? 'y' : 'n';
    (void)!write(fromChild[1], &ok, 1);
    char c;
    (void)!read(toChild[0], &c, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(fromChild[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  bool running = false;
  ASSERT_TRUE(plat::AcquireInstanceLock(name.c_str(), running));  // this test is the second copy
  EXPECT_TRUE(running);
  (void)!write(toChild[1], "x", 1);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(SecondStartSees(name), 1);
  plat::ReleaseInstanceLock();
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
}

}  // namespace
