#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

namespace plat {
namespace {

bool IsDirectory(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// The existing file that `path` names: the path itself, or else a file in its folder whose
// name differs only in the case of the extension; empty when there is none.
std::string FindIgnoringExtensionCase(const std::string& path) {
  if (FileExists(path)) return path;
  const PathParts parts = SplitPath(path);
  if (parts.extension.empty()) return {};
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(parts.folder.empty() ? "." : parts.folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const PathParts candidate = SplitPath(name);
    if (candidate.baseName == parts.baseName &&
        EqualsIgnoringAsciiCase(candidate.extension, parts.extension) &&
        FileExists(parts.folder + name))
      return parts.folder + name;
  }
  return {};
}

// What the backup rule did: `original` moved to `backup` (both empty when nothing moved).
struct Backup {
  bool ok = true;
  std::string original;
  std::string backup;
};

Backup MakeBackup(const std::string& path, std::string_view extension) {
  const std::string existing = FindIgnoringExtensionCase(path);
  if (existing.empty() || HasExtension(existing, extension)) return {};
  const std::string backup = ReplaceExtension(path, extension);
  for (std::string old; !(old = FindIgnoringExtensionCase(backup)).empty();) {
    if (!DeleteFile(old)) return {false};
  }
  if (!RenameFile(existing, backup)) return {false};
  return {true, existing, backup};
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

// Creates a new file in the folder of `path` for writing, with the permission bits of the file
// it is to replace; returns its descriptor, or -1. Its name is short whatever the length of
// `path`'s, so that every name the file system takes can be saved.
int CreateTemporary(const std::string& path, std::string& temporary) {
  const std::string replaced = FindIgnoringExtensionCase(path);
  const std::string folder = SplitPath(path).folder;
  for (int n = 0; n < 100; ++n) {
    temporary = folder + ".~" + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    struct stat previous {};
    if (fd >= 0 && !replaced.empty() && stat(replaced.c_str(), &previous) == 0 &&
        fchmod(fd, previous.st_mode & 07777) != 0) {
      close(fd);
      unlink(temporary.c_str());
      return -1;
    }
    return fd;
  }
  return -1;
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
  stream_ = std::fopen(path.c_str(), "rb");
  if (stream_ && IsDirectory(fileno(stream_))) Close();
  return IsOpen();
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
  return MakeBackup(path, extension).ok;
}

bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    bool* backedUp, std::string_view backupExtension) {
  if (backedUp) *backedUp = false;
  const std::string path = FollowLinks(name);
  if (path.empty()) return false;
  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) return false;
  File file;
  file.stream_ = fdopen(fd, "wb");
  if (!file.stream_) close(fd);
  bool ok = file.IsOpen() && write(file) && file.Sync();
  ok = file.Close() && ok;
  if (ok) {
    const std::string previous = FindIgnoringExtensionCase(path);
    // A previous file is never written over without the backup that the rule promises.
    const Backup backup = MakeBackup(path, backupExtension);
    if (backup.ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
      // A previous file that the rule left in place under another case of the extension (a
      // ".bak" saved over as ".BAK") is the one written over: it must not stay beside the new.
      if (!previous.empty() && previous != path && FileExists(previous)) DeleteFile(previous);
      if (backedUp) *backedUp = !backup.original.empty();
      return true;
    }
    // Put the previous file back under its own name.
    if (!backup.original.empty()) std::rename(backup.backup.c_str(), backup.original.c_str());
  }
  DeleteFile(temporary);
  return false;
}

}  // namespace plat
