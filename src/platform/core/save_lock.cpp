#include "platform/core/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

namespace plat {
namespace {

constexpr std::string_view kPrefix = ".~";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kTokenLength = 16;
// Read and write access: an exclusive lock over NFS needs the file open for writing. A node
// that is no file is never waited on.
constexpr int kLockFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kReadLockFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr HiddenRole kRoles[] = {HiddenRole::kLock, HiddenRole::kNew, HiddenRole::kPrevious,
                                 HiddenRole::kOldBackup};

std::string Hexadecimal(std::uint64_t bits) {
  std::string token(kTokenLength, '0');
  char digits[kTokenLength];
  const auto end = std::to_chars(digits, digits + kTokenLength, bits, 16).ptr;
  std::copy(digits, end, token.end() - (end - digits));
  return token;
}

// 64 random bits in hexadecimal: unique among the saves of every machine that shares a folder.
std::string NewToken() {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    // Without the kernel's randomness the time and process still differ between saves; the
    // exclusive creation of the lock file catches the rest.
    static std::uint64_t count = 0;
    bits = static_cast<std::uint64_t>(
               std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(getpid()) << 40) ^ ++count;
  }
  return Hexadecimal(bits);
}

// The token of the turn of the files named `baseName`: the same in every process on every
// machine (64-bit FNV-1a of the name's bytes).
std::string TurnToken(std::string_view baseName) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : baseName) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return Hexadecimal(hash);
}

std::string HiddenName(const std::string& folder, std::string_view token, HiddenRole role) {
  return folder + std::string(kPrefix) + std::string(token) + "-" +
         std::to_string(static_cast<int>(role)) + std::string(kSuffix);
}

// The token and role of a save's hidden file `name`; false when `name` is no such name.
bool ParseHiddenName(std::string_view name, std::string& token, HiddenRole& role) {
  if (name.size() != kPrefix.size() + kTokenLength + 2 + kSuffix.size() ||
      !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
    return false;
  name.remove_prefix(kPrefix.size());
  const std::string_view hex = name.substr(0, kTokenLength);
  if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos ||
      name[kTokenLength] != '-')
    return false;
  for (HiddenRole candidate : kRoles) {
    if (name[kTokenLength + 1] == '0' + static_cast<int>(candidate)) {
      token = hex;
      role = candidate;
      return true;
    }
  }
  return false;
}

enum class Hold { kHeld, kBusy, kGone, kNoLocks };

// Locks the file open as `fd` for a save, when it still has the name `name`.
Hold LockUnderName(int fd, const std::string& name) {
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? Hold::kBusy : Hold::kNoLocks;
  // A clean-up that came between the open and the lock may have taken the file for an ended
  // save's and removed it: the lock counts only on the file that still has the name.
  struct stat held {}, named {};
  return fstat(fd, &held) == 0 && stat(name.c_str(), &named) == 0 &&
                 held.st_dev == named.st_dev && held.st_ino == named.st_ino
             ? Hold::kHeld
             : Hold::kGone;
}

bool Gone(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// Removes the files of the save whose lock file is `lock` when no one holds that lock. Without
// a lock file nothing is removed: the files are a version kept on purpose, or a save's whose
// lock file cannot be told.
void RemoveIfAbandoned(const std::string& lock, const std::vector<std::string>& files,
                       std::vector<std::string>& unremoved) {
  // A shared lock needs only read access, so that the lock files of other users' saves can be
  // tested too, and conflicts only with the running save's exclusive lock.
  const int fd = open(lock.c_str(), kReadLockFlags);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_SH | LOCK_NB) == 0) {
    bool all = true;
    for (const std::string& file : files) {
      if (!Gone(file)) {
        all = false;
        unremoved.push_back(file);
      }
    }
    // The lock file goes last, while it is held, so that what stays is still seen as left.
    if (!(all && Gone(lock))) unremoved.push_back(lock);
  }
  close(fd);
}

}  // namespace

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

bool SaveLock::Take(const std::string& folder) {
  folder_ = folder;
  for (int attempt = 0; attempt < 8; ++attempt) {
    token_ = NewToken();
    const std::string lock = Name(HiddenRole::kLock);
    fd_ = open(lock.c_str(), kLockFlags | O_CREAT | O_EXCL, 0666);
    if (fd_ < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const Hold hold = LockUnderName(fd_, lock);
    if (hold == Hold::kHeld) return true;
    // An unlocked lock file would let a clean-up take this save's files for an ended save's.
    unlink(lock.c_str());
    close(fd_);
    fd_ = -1;
    if (hold == Hold::kNoLocks) return true;
  }
  return false;
}

std::string SaveLock::Name(HiddenRole role) const { return HiddenName(folder_, token_, role); }

void SaveLock::Release(const std::string& kept) {
  bool clean = true;
  for (HiddenRole role : kRoles) {
    const std::string file = Name(role);
    if (role != HiddenRole::kLock && file != kept && !Gone(file)) clean = false;
  }
  // Removed while still held, so that no clean-up sees it unlocked with files to remove.
  if (clean || !kept.empty()) unlink(Name(HiddenRole::kLock).c_str());
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

SaveTurn::~SaveTurn() {
  if (fd_ < 0) return;
  // Removed while still held: a save that waits for the turn takes it only under the name.
  unlink(name_.c_str());
  close(fd_);
}

SaveTurn::Try SaveTurn::TryTake(const std::string& folder, std::string_view baseName) {
  name_ = HiddenName(folder, TurnToken(baseName), HiddenRole::kLock);
  // Made exclusively, so that a turn file made here goes again where it cannot be locked.
  int fd = open(name_.c_str(), kLockFlags | O_CREAT | O_EXCL, 0666);
  const bool made = fd >= 0;
  if (!made && errno == EEXIST) {
    fd = open(name_.c_str(), kLockFlags);
    // Another user's turn file, which this one may only read: a local lock needs no more.
    if (fd < 0 && errno == EACCES) fd = open(name_.c_str(), kReadLockFlags);
    if (fd < 0 && errno == ENOENT) return Try::kBusy;  // its save just ended
  }
  if (fd < 0) return Try::kFailed;
  const Hold hold = LockUnderName(fd, name_);
  if (hold == Hold::kHeld) {
    fd_ = fd;
    return Try::kTaken;
  }
  if (hold == Hold::kNoLocks && made) unlink(name_.c_str());
  close(fd);
  return hold == Hold::kNoLocks ? Try::kTaken : Try::kBusy;
}

void RemoveAbandonedSaves(const std::string& folder, std::vector<std::string>& unremoved) {
  std::map<std::string, std::vector<std::string>> saves;  // token -> its files but the lock
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::string token;
    HiddenRole role{};
    std::error_code typeError;
    if (!ParseHiddenName(name, token, role) || it->is_directory(typeError)) continue;
    std::vector<std::string>& files = saves[token];
    if (role != HiddenRole::kLock) files.push_back(folder + name);
  }
  for (const auto& [token, files] : saves)
    RemoveIfAbandoned(HiddenName(folder, token, HiddenRole::kLock), files, unremoved);
}

}  // namespace plat
