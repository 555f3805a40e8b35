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
constexpr HiddenRole kRoles[] = {HiddenRole::kLock, HiddenRole::kNew, HiddenRole::kPrevious,
                                 HiddenRole::kOldBackup};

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
  std::string token(kTokenLength, '0');
  char digits[kTokenLength];
  const auto end = std::to_chars(digits, digits + kTokenLength, bits, 16).ptr;
  std::copy(digits, end, token.end() - (end - digits));
  return token;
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

bool Gone(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// Removes the files of the save whose lock file is `lock` when no one holds that lock. Without
// a lock file nothing is removed: the files are a version kept on purpose, or a save's whose
// lock file cannot be told.
void RemoveIfAbandoned(const std::string& lock, const std::vector<std::string>& files,
                       std::vector<std::string>& unremoved) {
  // A shared lock needs only read access, so that the lock files of other users' saves can be
  // tested too, and conflicts only with the running save's exclusive lock.
  const int fd = open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
    // Read and write access: an exclusive lock over NFS needs the file open for writing.
    fd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // A clean-up that came between the creation and the lock may have taken the file for an
    // ended save's and removed it: the lock counts only on the file that still has the name.
    struct stat held {}, named {};
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0 && fstat(fd_, &held) == 0 &&
        stat(lock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return true;
    close(fd_);
    fd_ = -1;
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
  close(fd_);
  fd_ = -1;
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
