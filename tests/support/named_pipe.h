// A named pipe that no program writes to or reads from, for tests of what choosing it does.
// Opening it for reading waits for a writer, and for writing waits for a reader; so that such a
// test never hangs, a watch gives the pipe a writer for a moment, and a reader that takes all
// that comes, once a time limit has passed, which ends either wait, and tells the test.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

class NamedPipe {
 public:
  explicit NamedPipe(std::string path) : path_(std::move(path)) {
    made_ = mkfifo(path_.c_str(), 0600) == 0;
    watch_ = std::thread([this] { Watch(); });
  }
  ~NamedPipe() {
    Waited();
    unlink(path_.c_str());
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }

  // Ends the watch; true when something had been waiting on the pipe until the time limit.
  bool Waited() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    if (watch_.joinable()) watch_.join();
    return waited_;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) return;
    waited_ = true;
    // Open till the end, so that a writer never writes into a pipe without a reader.
    const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (!done_) {
      // Succeeds only while a reader waits; opening and closing lets the reader go on.
      const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
      char taken[4096];
      while (reader >= 0 && read(reader, taken, sizeof taken) > 0) {
      }
      changed_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
    }
    if (reader >= 0) close(reader);
  }

  std::string path_;
  bool made_ = false;
  bool done_ = false;
  bool waited_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread watch_;
};

}  // namespace testsupport
