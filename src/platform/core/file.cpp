#include "platform/core/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/file_access.h"
#include "platform/core/save_lock.h"

namespace plat {
namespace {

SaveStepProbe gSaveStepProbe;
constexpr const char* kLinkProtectionSetting = "/proc/sys/fs/protected_symlinks";
std::string gLinkProtectionSource = kLinkProtectionSetting;

// False, with errno set, when a test makes the step fail.
bool Allowed(SaveStep step) {
  const int error = gSaveStepProbe ? gSaveStepProbe(step) : 0;
  errno = error;
  return error == 0;
}

using Cause = SaveOutcome::Cause;

// What an error of the system says to the user who saves; kNone where it says nothing that
// the user could act on.
Cause CauseOf(int error) {
  switch (error) {
    case ENOSPC:
      return Cause::kNoSpace;
    case EDQUOT:
      return Cause::kQuota;
    case EACCES:
    case EPERM:
      return Cause::kNoAccess;
    case EROFS:
      return Cause::kReadOnly;
    case ENAMETOOLONG:
      return Cause::kNameTooLong;
    case ENOENT:
    case ENOTDIR:
      return Cause::kNoFolder;
    case EISDIR:
    case ENOTEMPTY:
      return Cause::kFolder;
    case ELOOP:
      return Cause::kLinkLoop;
    case EIO:
      return Cause::kIo;
    case ESTALE:
      return Cause::kStale;
    // The save opens files only without waiting: an open that would have to wait until
    // another program let go of its lease (as a file server takes on a file opened there).
    case EWOULDBLOCK:
      return Cause::kInUse;
    default:
      return Cause::kNone;
  }
}

// Notes in `result` why the save failed, unless an earlier step already did; false.
bool Fail(SaveOutcome& result, Cause cause, const std::string& name = {}) {
  if (result.cause == Cause::kNone) {
    result.cause = cause;
    result.causeName = cause == Cause::kNone ? std::string() : name;
  }
  return false;
}

// Notes the errno that a step failed with; false.
bool FailWithErrno(SaveOutcome& result, const std::string& name = {}) {
  return Fail(result, CauseOf(errno), name);
}

// What a look at a name found. Only "no such file" (or a name too long to be any file's) means
// nothing is there: after any other error it is not known, and a save must not go on as if
// there were no file.
enum class Seen { kNothing, kFile, kFolder, kLink, kOther, kUnknown };

// A look at `path` itself: a symbolic link is seen as one.
Seen LookAt(const std::string& path, struct stat& info) {
  const bool looked = Allowed(SaveStep::kLook) && lstat(path.c_str(), &info) == 0;
  if (!looked) return errno == ENOENT || errno == ENAMETOOLONG ? Seen::kNothing : Seen::kUnknown;
  if (S_ISREG(info.st_mode)) return Seen::kFile;
  if (S_ISDIR(info.st_mode)) return Seen::kFolder;
  return S_ISLNK(info.st_mode) ? Seen::kLink : Seen::kOther;
}

// A look at the folder of a save, through its links.
bool LookAtFolder(const std::string& folder, struct stat& info) {
  return Allowed(SaveStep::kLookAtFolder) && stat(folder.empty() ? "." : folder.c_str(), &info) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` is still what a look found there as `seen` and `info`: nothing, a folder, or
// the same node. Nothing, with errno set, when the look fails.
std::optional<bool> Unchanged(const std::string& path, Seen seen, const struct stat& info) {
  struct stat now {};
  const Seen seenNow = LookAt(path, now);
  if (seenNow == Seen::kUnknown) return std::nullopt;
  if (seenNow != seen) return false;
  // A folder stays in the way of the save whichever folder it is.
  return seen == Seen::kNothing || seen == Seen::kFolder ||
         SameFile(now, info);
}

// The name of `path` without its folder.
std::string LeafName(const std::string& path) {
  const PathParts parts = SplitPath(path);
  return parts.baseName + parts.extension;
}

// The folder of `path` as the user names it, without its final '/'.
std::string FolderName(const std::string& path) {
  std::string folder = SplitPath(path).folder;
  if (folder.size() > 1) folder.pop_back();
  return folder.empty() ? "." : folder;
}

// A name that a save found, a file's or a link's, as it was when found.
struct FoundFile {
  std::string path;
  struct stat info {};

  Seen seen() const { return S_ISLNK(info.st_mode) ? Seen::kLink : Seen::kFile; }
  // Whether its name still holds it.
  std::optional<bool> StillThere() const { return Unchanged(path, seen(), info); }
};

// Whether `path` still holds the file or link `found`, or, where none was found, still what a
// look saw there (`seen`: nothing, or a folder). Nothing, with errno set, when the look fails.
std::optional<bool> NameHolds(const std::string& path, const FoundFile* found, Seen seen) {
  if (found) return found->StillThere();
  struct stat info {};
  return Unchanged(path, seen, info);
}

// The names in the folder of `path` that differ from its own only in the case of the extension
// (the path itself first when it is there), of files or of links, which are not followed. False
// when a look failed or one of them is no file but a pipe, socket or device, which nothing here
// writes over or moves. Folders are not files and are passed over. `atPath` is what the look
// at `path` itself saw. Without `otherCases`, only `path` itself is looked at.
bool FilesIgnoringExtensionCase(const std::string& path, std::vector<FoundFile>& found,
                                SaveOutcome& result, Seen* atPath = nullptr,
                                bool otherCases = true) {
  found.clear();
  const auto add = [&found, &result, &atPath](std::string name) {
    FoundFile file{std::move(name)};
    const Seen seen = LookAt(file.path, file.info);
    if (atPath) *atPath = seen;
    switch (seen) {
      case Seen::kFile:
      case Seen::kLink:
        found.push_back(std::move(file));
        [[fallthrough]];
      case Seen::kNothing:
      case Seen::kFolder:
        return true;
      case Seen::kOther:
        return Fail(result, Cause::kNotAFile, file.path);
      case Seen::kUnknown:
        return FailWithErrno(result, file.path);
    }
    return false;
  };
  if (!add(path)) return false;
  atPath = nullptr;
  const PathParts parts = SplitPath(path);
  if (!otherCases || parts.extension.empty()) return true;
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(parts.folder.empty() ? "." : parts.folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const PathParts candidate = SplitPath(name);
    if (candidate.baseName == parts.baseName && candidate.extension != parts.extension &&
        EqualsIgnoringAsciiCase(candidate.extension, parts.extension) &&
        !add(parts.folder + name))
      return false;
  }
  // A folder that could not be listed to the end may hold a name in another case.
  if (!error) return true;
  errno = error.value();
  return FailWithErrno(result);
}

// The backup rule when the previous file may leave its name: `path` moved to its backup.
bool MoveToBackup(const std::string& path, std::string_view extension) {
  SaveOutcome ignored;
  std::vector<FoundFile> files;
  if (!FilesIgnoringExtensionCase(path, files, ignored)) return false;
  if (files.empty() || HasExtension(files.front().path, extension)) return true;
  const std::string backup = ReplaceExtension(path, extension);
  std::vector<FoundFile> oldBackups;
  if (!FilesIgnoringExtensionCase(backup, oldBackups, ignored)) return false;
  for (const FoundFile& old : oldBackups) {
    if (!DeleteFile(old.path)) return false;
  }
  return RenameFile(files.front().path, backup);
}

// Whether the system protects links from being followed by users other than their owners in
// folders with the sticky bit that anyone may write in. Where that cannot be read, it is taken
// to do so.
bool LinksProtected() {
  char setting = '1';
  const int fd = open(gLinkProtectionSource.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    if (read(fd, &setting, 1) != 1) setting = '1';
    close(fd);
  }
  return setting != '0';
}

// Whether the system follows the link `link` (seen as `info`) for this user: not where its
// folder has the sticky bit and anyone may write in it, the link is neither this user's nor
// the folder owner's, and the system protects such links. Nothing, with errno set, when the
// folder cannot be looked at.
std::optional<bool> SystemFollows(const std::string& link, const struct stat& info) {
  struct stat dir {};
  if (!LookAtFolder(SplitPath(link).folder, dir)) return std::nullopt;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (dir.st_mode & kShared) != kShared || info.st_uid == geteuid() ||
         info.st_uid == dir.st_uid || !LinksProtected();
}

// Whether the listing of its folder shows `path` as a file or a link: where a look at it failed,
// it is there all the same, and a failed save says so. False where the listing cannot tell.
bool ListedAsFile(const std::string& path) {
  const PathParts parts = SplitPath(path);
  const std::string name = parts.baseName + parts.extension;
  DIR* folder = opendir(parts.folder.empty() ? "." : parts.folder.c_str());
  if (!folder) return false;
  bool listed = false;
  while (const dirent* entry = readdir(folder)) {
    if (name != entry->d_name) continue;
    listed = entry->d_type == DT_REG || entry->d_type == DT_LNK;
    break;
  }
  closedir(folder);
  return listed;
}

// The file that `path` leads to through its symbolic links (the path itself when it is none);
// empty, with the cause noted, when the links go round in a circle, one cannot be looked at or
// read, or one is a link that the system would not follow for this user.
std::string FollowLinks(std::string path, SaveOutcome& result) {
  const std::string name = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    const Seen seen = LookAt(path, info);
    if (seen == Seen::kUnknown) {
      FailWithErrno(result, path);
      if (ListedAsFile(path)) result.previousFile = name;
      return {};
    }
    if (seen != Seen::kLink) return path;
    const std::optional<bool> follows = SystemFollows(path, info);
    if (!follows) return FailWithErrno(result), std::string();
    if (!*follows) return Fail(result, Cause::kLinkRefused, path), std::string();
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
      return FailWithErrno(result, path), std::string();
    const std::string_view to(target, static_cast<std::size_t>(length));
    path = to.front() == '/' ? std::string(to) : SplitPath(path).folder + std::string(to);
  }
  return Fail(result, Cause::kLinkLoop, name), std::string();
}

// Opens `path` for reading when it is a regular file; -1 otherwise. Nothing else is opened in
// a way that could wait (for the writer of a named pipe) or be read (a device may never end):
// the type is checked before the open, which does not wait, and again on what was opened, in
// case the name changed in between. A symbolic link is followed only when `follow`.
int OpenRegularFile(const std::string& path, bool follow) {
  struct stat info {};
  if ((follow ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) != 0) return -1;
  // No error of the system's says "no file": none of its causes is given.
  errno = EINVAL;
  if (!S_ISREG(info.st_mode)) return -1;
  const int fd =
      open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
  if (fd < 0) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Creates the hidden file `hidden` for writing; returns its descriptor, or -1. With `model`,
// it is made for this user alone and takes the access of `model` (what it could not take is
// noted in `kept`) before anything is written to it: no one whom these keep out can open it in
// between and read what comes. Without, it is made as any new file is. A name planted at the
// hidden name is a name changed under the save.
int CreateHidden(const std::string& hidden, const FileAccess* model, SaveOutcome& result,
                 AccessKept& kept) {
  const int fd = open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      model ? S_IRUSR | S_IWUSR : 0666);
  if (fd < 0 && errno == EEXIST) Fail(result, Cause::kNameChanged);
  if (fd >= 0 && model && !model->GiveTo(fd, kept)) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Copies the bytes of `from` from `begin` up to `end` (or its end, where that comes first) to
// the same place in `to`. Stretches of zeros are passed over, and stay holes in `to`: a file
// system that cannot tell where the holes of `from` are shows them as data of zeros.
bool CopyRange(int from, int to, off_t begin, off_t end) {
  char buffer[65536];
  for (off_t at = begin; at < end;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(end - at, sizeof buffer));
    const ssize_t n = pread(from, buffer, wanted, at);
    if (n == 0) return true;
    if (n < 0) return false;
    const bool zeros =
        buffer[0] == 0 && std::memcmp(buffer, buffer + 1, static_cast<std::size_t>(n - 1)) == 0;
    for (ssize_t done = zeros ? n : 0; done < n;) {
      const ssize_t written =
          pwrite(to, buffer + done, static_cast<std::size_t>(n - done), at + done);
      if (written <= 0) return false;
      done += written;
    }
    at += n;
  }
  return true;
}

// Copies the data of `from` into the empty `to` and gives `to` the size of `from`: the holes of
// a sparse file stay holes, and its copy takes no more space or time than its data.
bool CopyInto(int from, int to) {
  struct stat info {};
  if (fstat(from, &info) != 0) return false;
  for (off_t at = 0; at < info.st_size;) {
    off_t data = lseek(from, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // a hole up to the end
    off_t hole = data < 0 ? -1 : lseek(from, data, SEEK_HOLE);
    // A file system that cannot tell where the holes are: all is data.
    if (hole < 0 && errno != EINVAL) return false;
    if (hole < 0) {
      data = at;
      hole = info.st_size;
    }
    hole = std::min(hole, info.st_size);
    if (!CopyRange(from, to, data, hole)) return false;
    at = hole;
  }
  return ftruncate(to, info.st_size) == 0;
}

// A copy of the name `found` under `hidden`, written out to the disk: of a regular file, its
// contents and access (what it could not be given noted in `kept`); of a symbolic link, the
// link, never what it leads to. A file that is no longer the one found is not copied. A file
// that cannot be opened is named with why: `unreadable` where this user may not read it. What a
// failed copy leaves goes with the save's other hidden files.
bool HiddenCopy(const FoundFile& found, const std::string& hidden, SaveOutcome& result,
                AccessKept& kept, Cause unreadable = Cause::kNoAccess) {
  if (S_ISLNK(found.info.st_mode)) {
    char target[PATH_MAX];
    const ssize_t length = readlink(found.path.c_str(), target, sizeof target - 1);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target - 1)) return false;
    target[length] = '\0';
    if (symlink(target, hidden.c_str()) == 0) return true;
    if (errno == EEXIST) Fail(result, Cause::kNameChanged);
    return false;
  }
  const int from = OpenRegularFile(found.path, false);
  if (from < 0 && (errno == EACCES || errno == EPERM)) return Fail(result, unreadable, found.path);
  if (from < 0 && errno == EWOULDBLOCK) return Fail(result, Cause::kInUse, found.path);
  if (from < 0) return false;
  struct stat info {};
  FileAccess access;
  const bool same = fstat(from, &info) == 0 && SameFile(info, found.info);
  if (!same) Fail(result, Cause::kNameChanged, found.path);
  const int to =
      same && access.Read(from, info) ? CreateHidden(hidden, &access, result, kept) : -1;
  const bool ok = to >= 0 && CopyInto(from, to) && fsync(to) == 0 && close(to) == 0;
  const int error = errno;
  if (!ok && to >= 0) close(to);
  close(from);
  errno = error;
  return ok;
}

// Whether this user could remove or replace the name `found` in `folder`: where the folder's
// sticky bit is set, only the owner of the file or of the folder can. Nothing, with errno set,
// when the folder cannot be looked at.
std::optional<bool> Removable(const FoundFile& found, const std::string& folder) {
  struct stat dir {};
  if (!LookAtFolder(folder, dir)) return std::nullopt;
  const uid_t user = geteuid();
  return !(dir.st_mode & S_ISVTX) || user == 0 || found.info.st_uid == user ||
         dir.st_uid == user;
}

enum class Linked { kLinked, kRefused, kFailed };

// A hard link `hidden` to the name `found`, which keeps its own. kRefused where the system makes
// none (a file system without, another user's file) or the link could not be removed again;
// kFailed, with the cause noted, when a look failed or a name changed.
Linked HiddenLink(const FoundFile& found, const std::string& hidden, SaveStep link,
                  SaveOutcome& result) {
  const std::optional<bool> removable = Removable(found, SplitPath(hidden).folder);
  if (!removable) return FailWithErrno(result), Linked::kFailed;
  if (!*removable || !Allowed(link)) return Linked::kRefused;
  if (::link(found.path.c_str(), hidden.c_str()) == 0) {
    // The name may have been given to another file or link since it was looked at.
    struct stat linked {};
    if (lstat(hidden.c_str(), &linked) != 0) return FailWithErrno(result), Linked::kFailed;
    if (SameFile(linked, found.info)) return Linked::kLinked;
    return Fail(result, Cause::kNameChanged, found.path), Linked::kFailed;
  }
  if (errno == EEXIST) return Fail(result, Cause::kNameChanged), Linked::kFailed;
  return Linked::kRefused;
}

// A second, hidden name `hidden` for the name `found`, which keeps its own: a hard link, or a
// copy where the file system has none or the link could not be removed again (what the copy
// could not be given noted in `copyKept`). False when neither could be made.
bool HiddenSecondName(const FoundFile& found, const std::string& hidden, SaveStep link,
                      SaveStep copy, SaveOutcome& result, AccessKept& copyKept) {
  const Linked linked = HiddenLink(found, hidden, link, result);
  if (linked != Linked::kRefused) return linked == Linked::kLinked;
  return (Allowed(copy) && HiddenCopy(found, hidden, result, copyKept)) || FailWithErrno(result);
}

void RemoveLeftOver(const std::string& path) {
  if (!path.empty() && Allowed(SaveStep::kRemoveLeftOver)) unlink(path.c_str());
}

bool InGroup(gid_t group) {
  if (getegid() == group) return true;
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
  const int count = getgroups(static_cast<int>(groups.size()), groups.data());
  return count > 0 && std::find(groups.begin(), groups.begin() + count, group) != groups.end();
}

// Notes in `lost` what a file made in the place of another could not be given of it.
void NoteAccessKept(const AccessKept& kept, SaveOutcome::AccessLost& lost) {
  using enum SaveOutcome::GroupTrouble;
  switch (kept.groupError) {
    case 0:
      break;
    case EPERM:
      // A member is refused only by a file system that keeps no group of each file's own.
      lost.group = InGroup(kept.group) ? kNoOwners : kNotMember;
      break;
    case EOPNOTSUPP:
    case ENOSYS:
      lost.group = kNoOwners;
      break;
    case EDQUOT:
      lost.group = kQuota;
      break;
    case EIO:
      lost.group = kIo;
      break;
    default:
      lost.group = kOther;
  }
  lost.owner = !kept.owner;
  lost.acl = !kept.acl;
  lost.aclUnread = kept.aclUnread;
  lost.attributes = !kept.attributes;
}

enum class Placed {
  kPlaced,
  kNameChanged,
  // The file taken out of the name in the exchange was not the one found, and could not be
  // put back: the new file has the name, and that file the hidden one.
  kOthersOut,
  // The look at the file taken out of the name in the exchange failed; it was put back.
  kLookFailed,
  // That look failed, and the file could not be put back: the new file has the name, and the
  // file taken out, whichever it is, the hidden one.
  kUnknownOut,
  kFailed,
};

// After `hidden` was exchanged with the file or link `found` at the name by `swap`: whether the
// file taken out is `found`. Any other is put back; after a failed look, so is the file, which
// may be another, and errno tells why.
Placed CheckExchanged(const std::string& hidden, const FoundFile& found,
                      const std::function<bool()>& swap) {
  struct stat out {};
  const Seen seen = LookAt(hidden, out);
  if (seen != Seen::kUnknown && SameFile(out, found.info)) return Placed::kPlaced;
  const int error = errno;
  const bool back = Allowed(SaveStep::kPutBack) && swap();
  if (seen != Seen::kUnknown) return back ? Placed::kNameChanged : Placed::kOthersOut;
  errno = error;
  return back ? Placed::kLookFailed : Placed::kUnknownOut;
}

// Exchanges the hidden `hidden` with `name`, where the file or link `found` must be; what came
// out is checked as CheckExchanged does. Nothing, with errno set, when the system refused.
std::optional<Placed> Exchange(const std::string& hidden, const std::string& name,
                               const FoundFile& found) {
  const std::function<bool()> swap = [&] {
    return renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, name.c_str(), RENAME_EXCHANGE) == 0;
  };
  if (swap()) return CheckExchanged(hidden, found, swap);
  if (errno == ENOENT) return Placed::kNameChanged;
  return std::nullopt;
}

// The backup of a save in place, with what it takes to undo it: the backup, the previous
// backup under a hidden name while it is replaced, and the old backups in another case of
// the extension, which go once the new file is in place.
struct PlacedBackup {
  bool ok = true;
  bool noName = false;
  std::string backup;
  Seen seenAtBackup = Seen::kNothing;  // what was at the backup's name before
  std::string keptOldBackup;
  std::vector<std::string> otherCaseBackups;
  nlink_t previousAsBackup = 0;  // the old backups that were names of the previous file
  AccessKept previousCopy;       // what the backup, where a copy, lacks of the previous file
};

// Keeps the previous backup `old` until the new file is in place: under a second name `kept`;
// where the system makes none (another user's file), by exchanging it with `previous`, the
// hidden name of the previous file, which so takes the backup's name, and then true: it is
// never read, and takes no space; only where the file system cannot exchange, by a copy under
// `kept`. Nothing, with the cause noted, when it cannot be kept.
std::optional<bool> KeepOldBackup(const FoundFile& old, const std::string& previous,
                                  const std::string& kept, SaveOutcome& result) {
  const Linked linked = HiddenLink(old, kept, SaveStep::kLinkOldBackup, result);
  if (linked != Linked::kRefused) return linked == Linked::kLinked ? std::optional(false)
                                                                   : std::nullopt;
  const std::optional<Placed> moved = Allowed(SaveStep::kMoveOldBackup)
                                          ? Exchange(previous, old.path, old)
                                          : std::nullopt;
  if (moved == Placed::kPlaced) return true;
  if (moved == Placed::kLookFailed) return FailWithErrno(result), std::nullopt;
  if (moved) {
    if (moved == Placed::kUnknownOut) FailWithErrno(result);
    else Fail(result, Cause::kNameChanged, old.path);
    // What was put at the backup's name (another's, or after a failed look, whichever it is)
    // stays where the exchange put it.
    if (moved != Placed::kNameChanged) result.keptOldBackup = previous;
    return std::nullopt;
  }
  if (errno != EINVAL && errno != ENOSYS) return FailWithErrno(result, old.path), std::nullopt;
  AccessKept copyKept;
  if (Allowed(SaveStep::kCopyOldBackup) &&
      HiddenCopy(old, kept, result, copyKept, Cause::kUnreadableBackup))
    return false;
  return FailWithErrno(result), std::nullopt;
}

// The backup rule without the previous file ever leaving its name: it gets the backup's name
// as a second one. A backup name that the file system does not take gives no backup. What a
// failure leaves goes with the save's other hidden files.
PlacedBackup PlaceBackup(const SaveLock& lock, const FoundFile* existing, const std::string& path,
                         std::string_view extension, SaveOutcome& result) {
  if (!existing || extension.empty() || HasExtension(existing->path, extension)) return {};
  PlacedBackup placed;
  placed.backup = ReplaceExtension(path, extension);
  const std::string folder = SplitPath(path).folder;
  std::vector<FoundFile> oldBackups;
  const std::string previous = lock.Name(HiddenRole::kPrevious);
  if (!FilesIgnoringExtensionCase(placed.backup, oldBackups, result, &placed.seenAtBackup))
    return {false};
  // A file never takes a folder's name, whoever may remove the folder.
  if (placed.seenAtBackup == Seen::kFolder)
    return Fail(result, Cause::kFolder, placed.backup), PlacedBackup{false};
  const FoundFile* oldAtName = nullptr;
  for (const FoundFile& old : oldBackups) {
    if (old.path != placed.backup) continue;
    oldAtName = &old;
    // A backup that the folder keeps from this user could never be replaced.
    const std::optional<bool> removable = Removable(old, folder);
    if (!removable) return FailWithErrno(result), PlacedBackup{false};
    if (!*removable) return Fail(result, Cause::kOthersFile, old.path), PlacedBackup{false};
  }
  if (!HiddenSecondName(*existing, previous, SaveStep::kLinkPrevious, SaveStep::kCopyPrevious,
                        result, placed.previousCopy))
    return {false};
  bool moved = false;
  for (const FoundFile& old : oldBackups) {
    if (SameFile(old.info, existing->info)) ++placed.previousAsBackup;
    if (old.path != placed.backup) {
      placed.otherCaseBackups.push_back(old.path);
      continue;
    }
    placed.keptOldBackup = lock.Name(HiddenRole::kOldBackup);
    const std::optional<bool> aside = KeepOldBackup(old, previous, placed.keptOldBackup, result);
    if (!aside) return {false};
    if (*aside) placed.keptOldBackup = previous;
    moved = *aside;
  }
  // The exchange placed the backup.
  if (moved) return placed;
  if (Allowed(SaveStep::kPlaceBackup)) {
    const std::optional<bool> holds = NameHolds(placed.backup, oldAtName, placed.seenAtBackup);
    if (!holds) return FailWithErrno(result, placed.backup), PlacedBackup{false};
    if (!*holds) return Fail(result, Cause::kNameChanged, placed.backup), PlacedBackup{false};
    // A rename between two names of one file (a backup that a killed save left as a second
    // name of the file) leaves both names; the hidden one goes with the others.
    if (std::rename(previous.c_str(), placed.backup.c_str()) == 0) return placed;
  }
  if (errno == ENAMETOOLONG) return {.noName = true};
  FailWithErrno(result, placed.backup);
  return {false};
}

// Puts the backups back as they were before `placed`; false when the previous backup could
// not get its name back and is only under its hidden name.
bool UndoBackup(const PlacedBackup& placed) {
  if (placed.backup.empty()) return true;
  if (placed.keptOldBackup.empty()) {
    unlink(placed.backup.c_str());
    return true;
  }
  return Allowed(SaveStep::kRestoreOldBackup) &&
         std::rename(placed.keptOldBackup.c_str(), placed.backup.c_str()) == 0;
}

void SyncFolder(const std::string& folder) {
  if (!Allowed(SaveStep::kSyncFolder)) return;
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Puts the file `hidden` at `name`, in one step where the file system can: exchanged with the
// file or link `found` there, which must come out (someone may have put another file at the
// name since the last look: it is put back, and kNameChanged or kOthersOut returned), or where
// nothing was, at a name that nothing has taken since. kFailed, with errno set, when the system
// refused; kLookFailed or kUnknownOut, with errno set, when the look at what came out failed.
Placed PutInPlace(const std::string& hidden, const std::string& name, const FoundFile* found,
                  Seen seen) {
  if (found) {
    if (const std::optional<Placed> placed = Exchange(hidden, name, *found)) return *placed;
  } else if (seen == Seen::kNothing) {
    if (renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
      return Placed::kPlaced;
    if (errno == EEXIST) return Placed::kNameChanged;
  }
  // Where the file system has neither, a rename; a folder in the way, which a rename refuses.
  const bool renames = errno == EINVAL || errno == ENOSYS || (!found && seen != Seen::kNothing);
  return renames && std::rename(hidden.c_str(), name.c_str()) == 0 ? Placed::kPlaced
                                                                    : Placed::kFailed;
}

// Puts the new file, written under its hidden name and seen there as `made`, in the place of
// `existing` (or `path` when there is none), keeping the backup; false, with everything as it
// was, when it failed, but for a file put at the name meanwhile that could not be put back
// (`othersFileKeptAs`, `replacedKeptAs`), and for a new file that took the previous file's name
// in another case of the extension but not the name given (`savedAs`).
bool ReplaceWithNew(const SaveLock& lock, const std::string& path, const FoundFile* existing,
                    Seen seenAtPath, const struct stat& made, std::string_view extension,
                    SaveOutcome& result) {
  // A previous file is never written over without the backup that the rule promises.
  const PlacedBackup backup = PlaceBackup(lock, existing, path, extension, result);
  if (!backup.ok) return false;
  const std::string& replaced = existing ? existing->path : path;
  const bool allowed = Allowed(SaveStep::kReplace);
  // Noted before the exchange: a save that ends in the middle of it leaves what tells its new
  // file and the previous file from a file that someone else put at the name.
  const bool noted = allowed && (!existing || lock.NoteExchange(made, existing->info));
  if (allowed && !noted) FailWithErrno(result);
  const std::optional<bool> holds =
      noted ? NameHolds(replaced, existing, seenAtPath) : std::nullopt;
  const Placed placed =
      holds == false ? Placed::kNameChanged
      : holds        ? PutInPlace(lock.Name(HiddenRole::kNew), replaced, existing, seenAtPath)
                     : Placed::kFailed;
  if (placed == Placed::kNameChanged || placed == Placed::kOthersOut ||
      placed == Placed::kUnknownOut) {
    if (placed == Placed::kUnknownOut) {
      FailWithErrno(result);
    } else {
      Fail(result, Cause::kNameChanged, replaced);
    }
    // A file taken out of the name is never removed: it stays under the hidden name, which is
    // named.
    const std::string out = lock.InFolderNow(LeafName(lock.Name(HiddenRole::kNew)));
    if (placed == Placed::kOthersOut) result.othersFileKeptAs = out;
    if (placed == Placed::kUnknownOut) result.replacedKeptAs = out;
    // The backup is now the previous file's only name that the save knows: it stays, and so
    // does the previous backup, under its hidden name.
    if (!backup.backup.empty()) {
      result.previousKeptAs = lock.InFolderNow(LeafName(backup.backup));
      result.keptOldBackup = backup.keptOldBackup;
    }
    return false;
  }
  if (placed == Placed::kFailed || placed == Placed::kLookFailed) {
    // A failed look at what came out is a look at the save's own hidden name.
    FailWithErrno(result, placed == Placed::kFailed ? replaced : std::string());
    // The previous backup is never lost: where it cannot get its name back it stays where it
    // is, and the lock file goes, so that no clean-up removes it.
    if (!UndoBackup(backup)) result.keptOldBackup = backup.keptOldBackup;
    return false;
  }
  // A previous file under another case of the extension (a ".bak" saved over as ".BAK") was
  // written over under that name, and the new file now takes the name given: one of the two
  // names holds it at every moment, and never both.
  const Placed named = replaced == path                ? Placed::kPlaced
                       : Allowed(SaveStep::kTakeName) ? PutInPlace(replaced, path, nullptr,
                                                                   Seen::kNothing)
                                                      : Placed::kFailed;
  if (named == Placed::kNameChanged) Fail(result, Cause::kNameChanged, path);
  if (named != Placed::kPlaced) FailWithErrno(result, path);
  RemoveLeftOver(backup.keptOldBackup);
  for (const std::string& old : backup.otherCaseBackups) RemoveLeftOver(old);
  SyncFolder(SplitPath(path).folder);
  if (named != Placed::kPlaced) {
    // The new file keeps the previous file's name, and the name given holds what someone put
    // there, or nothing.
    result.savedAs = lock.InFolderNow(LeafName(replaced));
    if (!backup.backup.empty()) result.previousKeptAs = lock.InFolderNow(LeafName(backup.backup));
    return false;
  }
  result.backedUp = !backup.backup.empty();
  NoteAccessKept(backup.previousCopy, result.backupNotKept);
  result.noBackupName = backup.noName;
  result.otherNames = existing && S_ISREG(existing->info.st_mode) &&
                      existing->info.st_nlink > 1 + backup.previousAsBackup;
  return true;
}

// The access of the file `found`, read from the file itself, which the save will back up:
// never through a name that someone gave to another file since the look. It is opened for
// reading, which needs no /proc, or where it cannot be (this user may not read it), only as a
// place, which does.
bool ReadFoundAccess(const FoundFile& found, FileAccess& access, SaveOutcome& result) {
  int fd = OpenRegularFile(found.path, false);
  const int readError = fd < 0 ? errno : 0;
  if (fd < 0) fd = open(found.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  // The name is gone, or a link has it.
  if (fd < 0 && (errno == ENOENT || errno == ELOOP))
    return Fail(result, Cause::kNameChanged, found.path);
  if (fd < 0) return FailWithErrno(result, found.path);
  struct stat info {};
  bool read = fstat(fd, &info) == 0;
  if (read && !SameFile(info, found.info)) {
    Fail(result, Cause::kNameChanged, found.path);
  } else if (!read || !access.Read(fd, info)) {
    // Without /proc, what kept the file from being opened for reading is why its access cannot
    // be read.
    if (read && readError != 0 && errno == ENOENT) errno = readError;
    FailWithErrno(result, found.path);
    read = false;
  }
  close(fd);
  return read && result.cause == Cause::kNone;
}

// Notes in `result` why the save cannot have `turn`; false.
bool NoTurn(const SaveTurn& turn, SaveOutcome::TurnTrouble trouble, SaveOutcome& result) {
  result.turnTrouble = trouble;
  result.turnFile = turn.Name();
  return false;
}

// Takes the turn of the save of `path` among the saves of its base name, waiting while another
// save holds it, for a few seconds at most; false when it could not be taken.
bool WaitForTurn(SaveTurn& turn, const std::string& path, SaveOutcome& result) {
  using namespace std::chrono_literals;
  const PathParts parts = SplitPath(path);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  for (auto pause = 1ms;; pause = std::min(pause * 2, 50ms)) {
    using enum SaveOutcome::TurnTrouble;
    switch (turn.TryTake(parts.folder, parts.baseName)) {
      case SaveTurn::Try::kTaken:
        return true;
      case SaveTurn::Try::kBusy:
        break;
      case SaveTurn::Try::kFailed:
        FailWithErrno(result);
        return NoTurn(turn, kFailed, result);
      case SaveTurn::Try::kBlocked:
        return NoTurn(turn, kBlocked, result);
      case SaveTurn::Try::kNoAccess:
        return NoTurn(turn, kNoAccess, result);
      case SaveTurn::Try::kLockRefused:
        return NoTurn(turn, kLockRefused, result);
    }
    if (std::chrono::steady_clock::now() >= deadline || !Allowed(SaveStep::kWaitForTurn)) {
      result.otherSave = true;
      result.turnFile = turn.Name();
      return false;
    }
    std::this_thread::sleep_for(pause);
  }
}

// Whether `path`, where the save found `existing` (or nothing), holds what the user agreed to
// replace: the same node, or nothing where nothing was there.
bool HoldsAgreed(const FoundFile* existing, const std::string& path, const NodeAtName& agreed) {
  if (!existing || existing->path != path) return !agreed.there;
  const struct stat& info = existing->info;
  return agreed == NodeAtName{true, info.st_dev, info.st_ino, info.st_mode & S_IFMT};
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
  const int fd = OpenRegularFile(path, true);
  if (fd < 0) return false;
  if (!(stream_ = fdopen(fd, "rb"))) close(fd);
  return IsOpen();
}

bool File::Create(const std::string& path) {
  Close();
  stream_ = std::fopen(path.c_str(), "wb");
  return IsOpen();
}

bool File::Seek(std::int64_t offset) {
  if (!stream_ || fseeko(stream_, static_cast<off_t>(offset), SEEK_SET) != 0) Fail();
  return Good();
}

std::size_t File::Read(void* buffer, std::size_t size) {
  if (!stream_) return 0;
  const std::size_t n = std::fread(buffer, 1, size, stream_);
  if (n < size && std::ferror(stream_)) Fail();
  return n;
}

bool File::Write(const void* data, std::size_t size) {
  if (!stream_ || std::fwrite(data, 1, size, stream_) != size) Fail();
  return Good();
}

bool File::Sync() {
  if (!stream_ || std::fflush(stream_) != 0 || fsync(fileno(stream_)) != 0) Fail();
  return Good();
}

void File::Fail() {
  if (!failed_) error_ = errno;
  failed_ = true;
}

bool File::Close() {
  if (!stream_) return false;
  if (std::fclose(stream_) != 0) Fail();
  const bool ok = !failed_;
  // The errno of the first failure, for whoever asks why.
  errno = error_;
  stream_ = nullptr;
  failed_ = false;
  error_ = 0;
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool NodeAtName::IsFolder() const { return there && S_ISDIR(kind); }

std::optional<NodeAtName> LookAtName(const std::string& path) {
  struct stat info {};
  switch (LookAt(path, info)) {
    case Seen::kNothing:
      return NodeAtName{};
    case Seen::kUnknown:
      return std::nullopt;
    default:
      return NodeAtName{true, info.st_dev, info.st_ino, info.st_mode & S_IFMT};
  }
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  struct stat info {};
  return lstat(to.c_str(), &info) != 0 && errno == ENOENT &&
         std::rename(from.c_str(), to.c_str()) == 0;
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

void SetLinkProtectionSource(std::string path) {
  gLinkProtectionSource = path.empty() ? kLinkProtectionSetting : std::move(path);
}

bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    SaveOutcome* outcome, std::string_view backupExtension) {
  return SaveFileSafely(name, write, outcome, SaveChoices{.backupExtension = backupExtension});
}

bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    SaveOutcome* outcome, const SaveChoices& choices) {
  SaveOutcome result;
  std::string path;
  std::vector<FoundFile> previous;
  const auto done = [&](bool saved) {
    // The previous file is said to be kept only where its name still holds it; a failure
    // without a cause of its own came from the name's change.
    const std::optional<bool> kept =
        saved || previous.empty() ? std::optional<bool>(true) : previous.front().StillThere();
    if (kept != true) result.previousFile.clear();
    if (kept == false) Fail(result, Cause::kNameChanged, previous.front().path);
    // Through a link, the folder that is missing is the one the link leads into.
    if (!saved && result.cause == Cause::kNoFolder && result.causeName.empty() && path != name)
      result.causeName = FolderName(path);
    if (outcome) *outcome = result;
    return saved;
  };
  path = choices.madeAnew ? name : FollowLinks(name, result);
  if (path.empty()) return done(false);
  const std::string folder = SplitPath(path).folder;
  SaveLeftovers left;
  RemoveAbandonedSaves(folder, left);
  result.unremoved = std::move(left.unremoved);
  result.othersFilesKept = std::move(left.othersKept);
  result.unknownFilesKept = std::move(left.unknownKept);
  result.removedOnOthersNote = std::move(left.removedOnOthersNote);
  result.othersLockFiles = std::move(left.othersLockFiles);
  // The previous file is looked at in the turn, so that it is still there when it is backed up.
  SaveTurn turn;
  const bool ourTurn = WaitForTurn(turn, path, result);
  Seen seenAtPath = Seen::kNothing;
  if (!FilesIgnoringExtensionCase(path, previous, result, &seenAtPath, !choices.madeAnew)) {
    // Whatever a look that failed could not see, the save changed nothing: a previous file
    // found, or one that the folder lists at the name looked at, is still there.
    const std::string& failedAt = result.causeName;
    if (!previous.empty()) {
      result.previousFile = previous.front().path == path ? name : previous.front().path;
    } else if (!failedAt.empty() && ListedAsFile(failedAt)) {
      result.previousFile = failedAt == path ? name : failedAt;
    }
    return done(false);
  }
  // A file never takes a folder's name, whoever may remove the folder.
  if (seenAtPath == Seen::kFolder) Fail(result, Cause::kFolder, path);
  const FoundFile* existing = previous.empty() ? nullptr : &previous.front();
  if (existing) result.previousFile = existing->path == path ? name : existing->path;
  if (!ourTurn || seenAtPath == Seen::kFolder) return done(false);
  if (choices.agreed && !HoldsAgreed(existing, path, *choices.agreed))
    return done(Fail(result, Cause::kNotAgreed, path));
  // A file that the folder keeps from this user could never be replaced.
  const std::optional<bool> removable = existing ? Removable(*existing, folder) : true;
  if (!removable) return done(FailWithErrno(result));
  if (!*removable) return done(Fail(result, Cause::kOthersFile, existing->path));
  // A link in another case of the extension is a name, which says nothing of the new file.
  FileAccess access;
  const bool modelled = !choices.madeAnew && existing && S_ISREG(existing->info.st_mode);
  if (modelled && !ReadFoundAccess(*existing, access, result)) return done(false);
  SaveLock lock;
  if (!lock.Take(folder)) return done(FailWithErrno(result));
  AccessKept kept;
  int fd = Allowed(SaveStep::kWriteNew)
               ? CreateHidden(lock.Name(HiddenRole::kNew), modelled ? &access : nullptr, result,
                              kept)
               : -1;
  // What the new file is, which a clean-up tells from a file that someone else put at the name.
  struct stat made {};
  if (fd >= 0 && fstat(fd, &made) != 0) {
    const int error = errno;
    close(fd);
    fd = -1;
    errno = error;
  }
  if (fd < 0) FailWithErrno(result);
  File file;
  if (fd >= 0 && !(file.stream_ = fdopen(fd, "wb"))) close(fd);
  const bool opened = file.IsOpen();
  const bool written = opened && write(file) && file.Sync();
  // Close gives the errno of the first failure of a write; a `write` that gave up on its own
  // gives no cause.
  const bool closed = file.Close();
  if (opened && !closed) FailWithErrno(result);
  const bool saved = written && closed &&
                     ReplaceWithNew(lock, path, existing, seenAtPath, made, choices.backupExtension,
                                    result);
  if (saved) NoteAccessKept(kept, result.notKept);
  // The kept backup is named where it is, in a folder that may have been renamed meanwhile.
  const std::string keptBackup = result.keptOldBackup;
  if (!keptBackup.empty()) result.keptOldBackup = lock.InFolderNow(LeafName(keptBackup));
  std::vector<std::string> keptFiles;
  if (!keptBackup.empty()) keptFiles.push_back(keptBackup);
  if (!result.othersFileKeptAs.empty() || !result.replacedKeptAs.empty())
    keptFiles.push_back(lock.Name(HiddenRole::kNew));
  lock.Release(keptFiles);
  return done(saved);
}

}  // namespace plat
