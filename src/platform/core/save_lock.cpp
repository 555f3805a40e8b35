#include "platform/core/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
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
// Every user who may save in the folder must be able to lock a turn's file, whatever the umask of
// the user who made it. A save's own lock file holds its note, which only the save may write:
// others open it for reading, which a lock on a local disk needs no more than.
constexpr mode_t kTurnFileMode = 0666;
constexpr mode_t kSaveLockMode = 0644;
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

enum class Hold {
  kHeld,     // locked, and the name still leads to the file locked
  kBusy,     // another save holds the lock
  kGone,     // the name no longer leads to the file
  kNoLocks,  // the folder takes no locks at all
  kRefused,  // the lock failed otherwise, as where a share wants other access for it
  kUnknown,  // whether the name still leads to the file could not be looked at
};

// Whether `name` still leads to the file open as `fd`: kHeld, kGone or kUnknown.
Hold LeadsTo(const std::string& name, int fd) {
  struct stat held {}, named {};
  if (fstat(fd, &held) != 0) return Hold::kUnknown;
  if (stat(name.c_str(), &named) != 0) return errno == ENOENT ? Hold::kGone : Hold::kUnknown;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino ? Hold::kHeld : Hold::kGone;
}

// Errors of a lock that say the file system takes none at all.
bool TakesNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

// Locks the file open as `fd` exclusively, when it still has the name `name`.
Hold LockUnderName(int fd, const std::string& name) {
  int locked = 0;
  while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    if (errno == EWOULDBLOCK) return Hold::kBusy;
    return TakesNoLocks(errno) ? Hold::kNoLocks : Hold::kRefused;
  }
  // Whoever came between the open and the lock may have removed the file (a clean-up that took
  // it for an ended save's, or the save that held it), and another save made the name anew:
  // the lock counts only on the file that still has the name.
  return LeadsTo(name, fd);
}

// Makes the lock file `name`, which must not exist yet, with the permission bits `mode`, and
// opens it for locking; -1 when it cannot be made.
int MakeLockFile(const std::string& name, mode_t mode) {
  const int fd = open(name.c_str(), kLockFlags | O_CREAT | O_EXCL, mode);
  // Where the file system keeps no permission bits the change fails, and every user may open
  // the file all the same.
  if (fd >= 0) (void)fchmod(fd, mode);
  return fd;
}

bool Gone(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// A file as the note of an exchange names it.
struct Identity {
  std::uintmax_t device = 0, node = 0;
};

Identity IdentityOf(const struct stat& info) {
  return {static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino)};
}

// The note of an exchange: the identities of the new file and of the file expected, in
// decimal, on one line.
std::string ExchangeNote(const struct stat& made, const struct stat& expected) {
  std::string note;
  for (const Identity& file : {IdentityOf(made), IdentityOf(expected)})
    note += std::to_string(file.device) + " " + std::to_string(file.node) + " ";
  note.back() = '\n';
  return note;
}

// What the lock file of an ended save tells of its files.
struct Note {
  bool exchange = false;  // the save noted an exchange, of the files `noted`
  Identity noted[2];
};

// The note in the lock file open as `lock`, seen as `info`: none where another user than its
// maker may have written it (write bits for the group or others, another name that leads to it)
// or it cannot be read whole. An empty file notes nothing.
std::optional<Note> ReadNote(int lock, const struct stat& info) {
  if (info.st_nlink != 1 || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return std::nullopt;
  char text[128];
  const ssize_t length = pread(lock, text, sizeof text - 1, 0);
  if (length == 0) return Note{};
  if (length < 0) return std::nullopt;
  text[length] = '\0';
  Note note{.exchange = true};
  int fields = 0;
  const char* at = text;
  for (std::uintmax_t* value :
       {&note.noted[0].device, &note.noted[0].node, &note.noted[1].device, &note.noted[1].node}) {
    while (*at == ' ') ++at;
    const auto [end, error] = std::from_chars(at, text + length, *value);
    if (error != std::errc()) break;
    at = end;
    ++fields;
  }
  if (fields != 4 || *at != '\n' || at + 1 != text + length) return std::nullopt;
  return note;
}

// Whether `user`, who made a lock file in the folder seen as `folder`, could remove the name of
// the file seen as `file` there itself: a note counts for no more than its maker may do, so
// that no one makes a clean-up remove what they could not.
bool MayRemove(uid_t user, const struct stat& file, const struct stat& folder) {
  return user == 0 || !(folder.st_mode & S_ISVTX) || file.st_uid == user ||
         folder.st_uid == user;
}

// What a clean-up does with a hidden file of an ended save.
enum class Verdict {
  kRemove,
  kOthers,   // the new file's hidden name, which holds neither file that the note names
  kUnknown,  // no note of its maker's that vouches for it
};

// What to do with the hidden file `name` of an ended save whose lock file, seen as `lock`,
// holds `note`, in the folder seen as `folder`: where the save noted no exchange, its new
// file's hidden name holds the new file; after the note, only the new file or the file expected.
Verdict Judge(const std::string& name, bool isNew, const std::optional<Note>& note,
              const struct stat& lock, const struct stat& folder) {
  struct stat info {};
  if (lstat(name.c_str(), &info) != 0) return errno == ENOENT ? Verdict::kRemove : Verdict::kUnknown;
  if (!note || !MayRemove(lock.st_uid, info, folder)) return Verdict::kUnknown;
  if (!isNew || !note->exchange) return Verdict::kRemove;
  const Identity held = IdentityOf(info);
  return std::any_of(std::begin(note->noted), std::end(note->noted),
                     [&held](const Identity& file) {
                       return file.device == held.device && file.node == held.node;
                     })
             ? Verdict::kRemove
             : Verdict::kOthers;
}

// Calls `visit` with each name in `folder` that a save's hidden file may have (a link is a name
// like any file's: a save's copy of a link is one), its token and its role.
void ForEachHiddenName(const std::string& folder,
                       const std::function<void(const std::string&, const std::string&,
                                                HiddenRole)>& visit) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::string token;
    HiddenRole role{};
    std::error_code typeError;
    if (ParseHiddenName(name, token, role) &&
        it->symlink_status(typeError).type() != fs::file_type::directory)
      visit(name, token, role);
  }
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock names in `folder` but `except` that lead to the file seen as `file`.
std::vector<std::string> OtherLockNames(const std::string& folder, const struct stat& file,
                                        const std::string& except) {
  std::vector<std::string> names;
  ForEachHiddenName(folder, [&](const std::string& name, const std::string&, HiddenRole role) {
    struct stat info {};
    if (role == HiddenRole::kLock && folder + name != except &&
        lstat((folder + name).c_str(), &info) == 0 && SameFile(info, file))
      names.push_back(folder + name);
  });
  return names;
}

// The lock files seen in a folder under two names (a second name of one anywhere, or two lock
// names of one): whoever made the second name may have put one save's lock file at another
// save's lock name, so that its note would count for another save's files. Such a file is
// trusted for no save during the whole clean-up.
using SharedLocks = std::set<std::pair<dev_t, ino_t>>;

// The ended save whose lock file is `lock`, in `folder` seen as `folderInfo`, with its new
// file's hidden name `newFile` and its other hidden `files`.
struct EndedSave {
  const std::string& folder;
  const struct stat& folderInfo;
  const std::string& lock;
  std::string newFile;
  const std::vector<std::string>& files;
};

// Removes the lock name of an ended save, held as `fd` and seen as `lock`, whose files have all
// gone or stay for good: not while another lock name leads to the same file, where it would be
// left to count for that name's save alone; there, it stays with them, as a file that no note
// vouches for. Where another lock name came to lead to it meanwhile, that name goes too. One
// that stays is named as no save's (`othersFile`: another user's that vouched for none of the
// files at its save's names, which its user put there) or as a save's that could not go.
void RemoveLockName(const EndedSave& save, int fd, const struct stat& lock, bool othersFile,
                    SaveLeftovers& left) {
  if (lock.st_nlink > 1 && !OtherLockNames(save.folder, lock, save.lock).empty()) {
    left.unknownKept.push_back(save.lock);
    return;
  }
  if (Gone(save.lock)) {
    struct stat after {};
    if (fstat(fd, &after) == 0 && after.st_nlink > 0) {
      for (const std::string& name : OtherLockNames(save.folder, after, save.lock)) Gone(name);
    }
    return;
  }
  (othersFile ? left.othersLockFiles : left.unremoved).push_back(save.lock);
}

// Removes the files of the save whose lock file is `lock` when no one holds that lock, and only
// those that its note vouches for. Without a lock file nothing is removed: the files are a
// version kept on purpose, or a save's whose lock file cannot be told. Where a file stays
// (another's that the save took out of a name, in `othersKept`, or one that no note of its
// maker's vouches for, in `unknownKept`), the lock file goes all the same, so that it stays
// for good. What goes on the note of another user than this one is named.
void RemoveIfAbandoned(const EndedSave& save, const SharedLocks& shared, SaveLeftovers& left) {
  // The lock is exclusive, so that no other clean-up holds the file too and removes its name
  // while this one still counts on it. Where this user may only read another user's lock file,
  // a local lock needs no more; over NFS that lock fails, and the file stays.
  int fd = open(save.lock.c_str(), kLockFlags);
  if (fd < 0 && errno == EACCES) fd = open(save.lock.c_str(), kReadLockFlags);
  if (fd < 0) return;
  struct stat info {};
  // The name of a turn is the same for every save of its file: by the time the lock is held, a
  // save may have made it anew and taken the turn under it.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      LockUnderName(fd, save.lock) == Hold::kHeld) {
    const std::optional<Note> note =
        shared.contains({info.st_dev, info.st_ino}) ? std::nullopt : ReadNote(fd, info);
    const bool others = info.st_uid != geteuid();
    bool all = true, vouched = false;
    for (const std::string& file : save.files) {
      const Verdict verdict = Judge(file, file == save.newFile, note, info, save.folderInfo);
      vouched = vouched || verdict != Verdict::kUnknown;
      if (verdict == Verdict::kOthers) left.othersKept.push_back(file);
      if (verdict == Verdict::kUnknown) left.unknownKept.push_back(file);
      if (verdict != Verdict::kRemove) continue;
      if (unlink(file.c_str()) == 0) {
        if (others) left.removedOnOthersNote.push_back(file);
      } else if (errno != ENOENT) {
        all = false;
        left.unremoved.push_back(file);
      }
    }
    // The lock file goes last, while it is held, so that what stays is still seen as left.
    if (all) {
      RemoveLockName(save, fd, info, others && !vouched && !save.files.empty(), left);
    } else {
      left.unremoved.push_back(save.lock);
    }
  }
  close(fd);
}

}  // namespace

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
  if (folderFd_ >= 0) close(folderFd_);
}

bool SaveLock::Take(const std::string& folder) {
  folder_ = folder;
  folderFd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    token_ = NewToken();
    const std::string lock = Name(HiddenRole::kLock);
    fd_ = MakeLockFile(lock, kSaveLockMode);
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
    if (hold != Hold::kBusy && hold != Hold::kGone) return false;
  }
  return false;
}

bool SaveLock::NoteExchange(const struct stat& made, const struct stat& expected) const {
  if (fd_ < 0) return true;  // no clean-up removes anything of a save without a lock file
  const std::string note = ExchangeNote(made, expected);
  const ssize_t written = pwrite(fd_, note.data(), note.size(), 0);
  if (written >= 0 && written != static_cast<ssize_t>(note.size())) errno = ENOSPC;
  return written == static_cast<ssize_t>(note.size()) && fdatasync(fd_) == 0;
}

std::string SaveLock::Name(HiddenRole role) const { return HiddenName(folder_, token_, role); }

std::string SaveLock::InFolderNow(const std::string& name) const {
  char folder[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(folderFd_);
  const ssize_t length = folderFd_ < 0 ? -1 : readlink(link.c_str(), folder, sizeof folder);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof folder)) return folder_ + name;
  const std::string now(folder, static_cast<std::size_t>(length));
  return now == "/" ? now + name : now + "/" + name;
}

void SaveLock::Release(const std::vector<std::string>& kept) {
  // Removed from the folder itself: its name may have changed while the save ran.
  const auto gone = [this](HiddenRole role) {
    const std::string name = HiddenName({}, token_, role);
    return unlinkat(folderFd_, name.c_str(), 0) == 0 || errno == ENOENT;
  };
  bool clean = true;
  for (HiddenRole role : kRoles) {
    const bool keep = std::find(kept.begin(), kept.end(), Name(role)) != kept.end();
    if (role != HiddenRole::kLock && !keep && !gone(role)) clean = false;
  }
  // Removed while still held, so that no clean-up sees it unlocked with files to remove.
  if (clean || !kept.empty()) gone(HiddenRole::kLock);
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
  int fd = MakeLockFile(name_, kTurnFileMode);
  const bool made = fd >= 0;
  if (!made && errno == EEXIST) {
    // Only for writing: over NFS an exclusive lock on a file open for reading fails, and that
    // failure must not pass for a folder without locks.
    fd = open(name_.c_str(), kLockFlags);
    if (fd < 0 && errno == ENOENT) return Try::kBusy;  // its save just ended
    if (fd < 0 && (errno == EACCES || errno == EPERM)) return Try::kNoAccess;
    // A link is not followed, and a folder not opened for writing.
    if (fd < 0 && (errno == ELOOP || errno == EISDIR || errno == ENXIO)) return Try::kBlocked;
  }
  if (fd < 0) return Try::kFailed;
  const Hold hold = LockUnderName(fd, name_);
  if (hold == Hold::kHeld) {
    fd_ = fd;
    return Try::kTaken;
  }
  // A turn file made here that cannot be locked goes again, while the name is still its own.
  const int error = errno;
  const bool unlocked = hold == Hold::kNoLocks || hold == Hold::kRefused;
  if (made && unlocked && LeadsTo(name_, fd) == Hold::kHeld) unlink(name_.c_str());
  close(fd);
  errno = error;
  switch (hold) {
    case Hold::kBusy:
    case Hold::kGone:
      return Try::kBusy;
    case Hold::kNoLocks:
      return Try::kTaken;
    case Hold::kRefused:
      return Try::kLockRefused;
    default:
      // A look at the turn's file failed; one made here stays, unlocked, for a clean-up: whose
      // it is under the name cannot be told.
      return Try::kFailed;
  }
}

void RemoveAbandonedSaves(const std::string& folder, SaveLeftovers& left) {
  std::map<std::string, std::vector<std::string>> saves;  // token -> its files but the lock
  // Who may remove a name there, which limits what a note counts for.
  struct stat folderInfo {};
  if (stat(folder.empty() ? "." : folder.c_str(), &folderInfo) != 0) return;
  std::map<std::pair<dev_t, ino_t>, int> lockNames;  // a lock file -> its lock names
  SharedLocks shared;
  ForEachHiddenName(folder, [&](const std::string& name, const std::string& token,
                                HiddenRole role) {
    std::vector<std::string>& files = saves[token];
    struct stat info {};
    if (role != HiddenRole::kLock) {
      files.push_back(folder + name);
    } else if (lstat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      const std::pair<dev_t, ino_t> file{info.st_dev, info.st_ino};
      if (++lockNames[file] > 1 || info.st_nlink > 1) shared.insert(file);
    }
  });
  for (const auto& [token, files] : saves) {
    const std::string lock = HiddenName(folder, token, HiddenRole::kLock);
    RemoveIfAbandoned({folder, folderInfo, lock, HiddenName(folder, token, HiddenRole::kNew),
                       files},
                      shared, left);
  }
}

}  // namespace plat
