#include "platform/core/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace plat {

namespace {

int gLockFd = -1;

// One lock file per user: the runtime directory is the user's own; /tmp is shared, so the
// user id goes into the name there.
std::string LockPath(const char* name) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    return std::string(runtime) + "/" + name + ".lock";
  }
  return "/tmp/" + std::string(name) + "-" + std::to_string(getuid()) + ".lock";
}

int Lock(int fd, int operation) {
  int r;
  do {
    r = flock(fd, operation);
  } while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

// Every running copy holds a shared lock; an exclusive lock can be had only when no other copy
// holds one, which is how a start tells that the lock already exists.
bool AcquireInstanceLock(const char* name, bool& alreadyRunning) {
  ReleaseInstanceLock();
  alreadyRunning = false;
  const int fd = open(LockPath(name).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (Lock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      close(fd);
      return false;
    }
    alreadyRunning = true;
  }
  if (Lock(fd, LOCK_SH) != 0) {
    close(fd);
    alreadyRunning = false;
    return false;
  }
  gLockFd = fd;
  return true;
}

void ReleaseInstanceLock() {
  if (gLockFd < 0) return;
  close(gLockFd);
  gLockFd = -1;
}

}  // namespace plat
