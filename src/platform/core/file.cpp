#include "platform/core/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

namespace plat {
namespace {

// The files in the folder of `path` whose names differ from its own only in the case of the
// extension (the path itself first when it exists).
std::vector<std::string> FilesIgnoringExtensionCase(const std::string& path) {
  std::vector<std::string> found;
  if (FileExists(path)) found.push_back(path);
  const PathParts parts = SplitPath(path);
  if (parts.extension.empty()) return found;
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(parts.folder.empty() ? "." : parts.folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const PathParts candidate = SplitPath(name);
    if (candidate.baseName == parts.baseName && candidate.extension != parts.extension &&
        EqualsIgnoringAsciiCase(candidate.extension, parts.extension) &&
        FileExists(parts.folder + name))
      found.push_back(parts.folder + name);
  }
  return found;
}

// The existing file that `path` names: the path itself, or else a file in its folder whose
// name differs only in the case of the extension; empty when there is none.
std::string FindIgnoringExtensionCase(const std::string& path) {
  std::vector<std::string> found = FilesIgnoringExtensionCase(path);
  return found.empty() ? std::string() : std::move(found.front());
}

// The backup rule when the previous file may leave its name: `path` moved to its backup.
bool MoveToBackup(const std::string& path, std::string_view extension) {
  const std::string existing = FindIgnoringExtensionCase(path);
  if (existing.empty() || HasExtension(existing, extension)) return true;
  const std::string backup = ReplaceExtension(path, extension);
  for (std::string old; !(old = FindIgnoringExtensionCase(backup)).empty();) {
    if (!DeleteFile(old)) return false;
  }
  return RenameFile(existing, backup);
}

// The file that `path` leads to through its symbolic links (the path itself when it is none);
// empty when the links go round in a circle.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) return {};
    const std::string_view to(target, static_cast<std::size_t>(length));
    path = to.front() == '/' ? std::string(to) : SplitPath(path).folder + std::string(to);
  }
  return {};
}

SaveStepProbe gSaveStepProbe;

// False, with errno set, when a test makes the step fail.
bool Allowed(SaveStep step) {
  const int error = gSaveStepProbe ? gSaveStepProbe(step) : 0;
  errno = error;
  return error == 0;
}

// A save's hidden files: ".~PID-n.tmp", short whatever the length of the name saved, so that
// every name the file system takes can be saved.
constexpr std::string_view kHiddenPrefix = ".~";
constexpr std::string_view kHiddenSuffix = ".tmp";

std::string HiddenName(const std::string& folder, int n) {
  return folder + std::string(kHiddenPrefix) + std::to_string(getpid()) + "-" +
         std::to_string(n) + std::string(kHiddenSuffix);
}

// The process whose save named a hidden file `name`; 0 when `name` is no such name.
pid_t HiddenNameOwner(std::string_view name) {
  if (!name.starts_with(kHiddenPrefix) || !name.ends_with(kHiddenSuffix)) return 0;
  name.remove_prefix(kHiddenPrefix.size());
  name.remove_suffix(kHiddenSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  pid_t pid = 0;
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1)) ||
      std::from_chars(name.data(), name.data() + dash, pid).ec != std::errc())
    return 0;
  return pid;
}

// Removes the hidden files that saves killed before their end left in `folder`: those of
// processes that no longer run, and this process's own, since it has no save under way while
// it looks.
void RemoveLeftOvers(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    const pid_t owner = HiddenNameOwner(it->path().filename().string());
    if (owner <= 0) continue;
    if (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH))
      unlink((folder + it->path().filename().string()).c_str());  // never a folder
  }
}

// Creates a new hidden file in `folder` for writing, with the permission bits of `model` when
// that names a file; returns its descriptor, or -1.
int CreateHidden(const std::string& folder, const std::string& model, std::string& hidden) {
  for (int n = 0; n < 100; ++n) {
    hidden = HiddenName(folder, n);
    const int fd = open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    struct stat previous {};
    if (fd >= 0 && !model.empty() && stat(model.c_str(), &previous) == 0 &&
        fchmod(fd, previous.st_mode & 07777) != 0) {
      close(fd);
      unlink(hidden.c_str());
      return -1;
    }
    return fd;
  }
  return -1;
}

bool CopyInto(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return false;
    for (ssize_t done = 0; done < n;) {
      const ssize_t written = write(to, buffer + done, static_cast<std::size_t>(n - done));
      if (written <= 0) return false;
      done += written;
    }
  }
}

// A hidden copy of the file `path` in `folder`, written out to the disk; empty when it failed.
std::string HiddenCopy(const std::string& path, const std::string& folder) {
  const int from = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return {};
  std::string hidden;
  const int to = CreateHidden(folder, path, hidden);
  bool ok = to >= 0 && CopyInto(from, to) && fsync(to) == 0;
  close(from);
  if (to < 0) return {};
  ok = close(to) == 0 && ok;
  if (ok) return hidden;
  unlink(hidden.c_str());
  return {};
}

// A second, hidden name in `folder` for the file `path`, which keeps its own: a hard link, or
// a copy where the file system has none. Empty when neither could be made.
std::string HiddenSecondName(const std::string& path, const std::string& folder, SaveStep link,
                             SaveStep copy) {
  if (Allowed(link)) {
    for (int n = 0; n < 100; ++n) {
      const std::string hidden = HiddenName(folder, n);
      if (::link(path.c_str(), hidden.c_str()) == 0) return hidden;
      if (errno != EEXIST) break;
    }
  }
  return Allowed(copy) ? HiddenCopy(path, folder) : std::string();
}

void RemoveLeftOver(const std::string& path) {
  if (!path.empty() && Allowed(SaveStep::kRemoveLeftOver)) unlink(path.c_str());
}

// The backup of a save in place, with what it takes to undo it: the backup, the previous
// backup under a hidden name while it is replaced, and the old backups in another case of
// the extension, which go once the new file is in place.
struct PlacedBackup {
  bool ok = true;
  bool noName = false;
  std::string backup;
  std::string keptOldBackup;
  std::vector<std::string> otherCaseBackups;
};

// The backup rule without the previous file ever leaving its name: it gets the backup's name
// as a second one. A backup name that the file system does not take gives no backup.
PlacedBackup PlaceBackup(const std::string& existing, const std::string& path,
                         std::string_view extension) {
  if (existing.empty() || HasExtension(existing, extension)) return {};
  const std::string folder = SplitPath(path).folder;
  PlacedBackup placed;
  placed.backup = ReplaceExtension(path, extension);
  std::vector<std::string> oldBackups = FilesIgnoringExtensionCase(placed.backup);
  const std::string previous =
      HiddenSecondName(existing, folder, SaveStep::kLinkPrevious, SaveStep::kCopyPrevious);
  if (previous.empty()) return {false};
  if (!oldBackups.empty() && oldBackups.front() == placed.backup) {
    placed.keptOldBackup = HiddenSecondName(placed.backup, folder, SaveStep::kLinkOldBackup,
                                            SaveStep::kCopyOldBackup);
    if (placed.keptOldBackup.empty()) {
      unlink(previous.c_str());
      return {false};
    }
    oldBackups.erase(oldBackups.begin());
  }
  placed.otherCaseBackups = std::move(oldBackups);
  if (Allowed(SaveStep::kPlaceBackup) &&
      std::rename(previous.c_str(), placed.backup.c_str()) == 0) {
    // A rename between two names of one file (a backup that a killed save left as a second
    // name of the file) leaves both names.
    unlink(previous.c_str());
    return placed;
  }
  const bool tooLong = errno == ENAMETOOLONG;
  unlink(previous.c_str());
  if (!placed.keptOldBackup.empty()) unlink(placed.keptOldBackup.c_str());
  if (tooLong) return {.noName = true};
  return {false};
}

// Puts the backups back as they were before `placed`.
void UndoBackup(const PlacedBackup& placed) {
  if (placed.backup.empty()) return;
  if (placed.keptOldBackup.empty()) {
    unlink(placed.backup.c_str());
  } else if (Allowed(SaveStep::kRestoreOldBackup) &&
             std::rename(placed.keptOldBackup.c_str(), placed.backup.c_str()) == 0) {
    unlink(placed.keptOldBackup.c_str());
  }
}

void SyncFolder(const std::string& folder) {
  if (!Allowed(SaveStep::kSyncFolder)) return;
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

File::~File() {
  if (stream_) std::fclose(stream_);
}

File::File(File&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)),
      failed_(std::exchange(other.failed_, false)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (stream_) std::fclose(stream_);
    stream_ = std::exchange(other.stream_, nullptr);
    failed_ = std::exchange(other.failed_, false);
  }
  return *this;
}

bool File::OpenForRead(const std::string& path) {
  Close();
  // Only a regular file is opened; the check is made again on what was opened, without waiting
  // for the writer that a named pipe would need, in case the name changed in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !(stream_ = fdopen(fd, "rb"))) {
    close(fd);
    return false;
  }
  return true;
}

bool File::Create(const std::string& path) {
  Close();
  stream_ = std::fopen(path.c_str(), "wb");
  return IsOpen();
}

bool File::Seek(std::int64_t offset) {
  if (!stream_ || fseeko(stream_, static_cast<off_t>(offset), SEEK_SET) != 0) failed_ = true;
  return Good();
}

std::size_t File::Read(void* buffer, std::size_t size) {
  if (!stream_) return 0;
  const std::size_t n = std::fread(buffer, 1, size, stream_);
  if (n < size && std::ferror(stream_)) failed_ = true;
  return n;
}

bool File::Write(const void* data, std::size_t size) {
  if (!stream_ || std::fwrite(data, 1, size, stream_) != size) failed_ = true;
  return Good();
}

bool File::Sync() {
  if (!stream_ || std::fflush(stream_) != 0 || fsync(fileno(stream_)) != 0) failed_ = true;
  return Good();
}

bool File::Close() {
  if (!stream_) return false;
  const bool ok = std::fclose(stream_) == 0 && !failed_;
  stream_ = nullptr;
  failed_ = false;
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  struct stat info {};
  return lstat(to.c_str(), &info) != 0 && std::rename(from.c_str(), to.c_str()) == 0;
}

PathParts SplitPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::string_view name = path.substr(nameStart);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") dot = name.size();
  return {std::string(path.substr(0, nameStart)), std::string(name.substr(0, dot)),
          std::string(name.substr(dot))};
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  const PathParts parts = SplitPath(path);
  return parts.folder + parts.baseName + std::string(extension);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  return EqualsIgnoringAsciiCase(SplitPath(path).extension, extension);
}

bool BackupExistingFile(const std::string& path, std::string_view extension) {
  return MoveToBackup(path, extension);
}

void SetSaveStepProbe(SaveStepProbe probe) { gSaveStepProbe = std::move(probe); }

bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    SaveOutcome* outcome, std::string_view backupExtension) {
  SaveOutcome result;
  const auto done = [&](bool saved) {
    if (outcome) *outcome = result;
    return saved;
  };
  const std::string path = FollowLinks(name);
  if (path.empty()) return done(false);
  const std::string folder = SplitPath(path).folder;
  RemoveLeftOvers(folder);
  const std::string existing = FindIgnoringExtensionCase(path);
  if (!existing.empty()) result.previousFile = existing == path ? name : existing;
  std::string hidden;
  const int fd = Allowed(SaveStep::kWriteNew) ? CreateHidden(folder, existing, hidden) : -1;
  if (fd < 0) return done(false);
  File file;
  file.stream_ = fdopen(fd, "wb");
  if (!file.stream_) close(fd);
  bool written = file.IsOpen() && write(file) && file.Sync();
  written = file.Close() && written;
  if (!written) {
    unlink(hidden.c_str());
    return done(false);
  }
  // A previous file is never written over without the backup that the rule promises.
  const PlacedBackup backup = PlaceBackup(existing, path, backupExtension);
  if (!backup.ok) {
    unlink(hidden.c_str());
    return done(false);
  }
  if (!Allowed(SaveStep::kReplace) || std::rename(hidden.c_str(), path.c_str()) != 0) {
    UndoBackup(backup);
    unlink(hidden.c_str());
    return done(false);
  }
  // A previous file under another case of the extension (a ".bak" saved over as ".BAK") is the
  // one written over: it must not stay beside the new.
  if (existing != path) RemoveLeftOver(existing);
  RemoveLeftOver(backup.keptOldBackup);
  for (const std::string& old : backup.otherCaseBackups) RemoveLeftOver(old);
  SyncFolder(folder);
  result.backedUp = !backup.backup.empty();
  result.noBackupName = backup.noName;
  return done(true);
}

}  // namespace plat
