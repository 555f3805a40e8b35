// Files and file names. Paths are native (UTF-8) and never pass through code page 932.
// Extensions are compared without regard to ASCII case, as on the systems the file formats come
// from, so that a case-sensitive file system never ends up with "X.TYC" beside "X.tyc" or
// "X.bak" beside "X.BAK".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct SaveOutcome;
struct SaveChoices;

// An open file, closed when the object goes. Reads and writes are buffered.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens an existing file for reading; false when it cannot be opened or is no regular file (a
  // folder, a named pipe, a socket, a device), which is refused without waiting for a writer.
  bool OpenForRead(const std::string& path);
  // Creates the file for writing, emptying it when it exists; false when it cannot be created.
  bool Create(const std::string& path);
  bool IsOpen() const { return stream_ != nullptr; }

  // Positions at `offset` bytes from the start.
  bool Seek(std::int64_t offset);
  // Reads up to `size` bytes; returns the number read, fewer at the end of the file.
  std::size_t Read(void* buffer, std::size_t size);
  // Writes `size` bytes; false when they could not all be written.
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

  // False once a read, write or seek has failed since the file was opened.
  bool Good() const { return IsOpen() && !failed_; }
  // Closes the file; false when it was not open, an operation failed or the data could not be
  // written out.
  bool Close();

 private:
  friend bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                             SaveOutcome* outcome, const SaveChoices& choices);
  bool Sync();
  // Notes the first failure and its errno.
  void Fail();

  std::FILE* stream_ = nullptr;
  bool failed_ = false;
  int error_ = 0;  // the errno of the first failure, 0 when there was none
};

// True when `path` names an existing file (not a folder).
bool FileExists(const std::string& path);

// What a name holds, as a look at the name itself sees it: a link is the link, not the file it
// leads to.
struct NodeAtName {
  bool there = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint32_t kind = 0;  // the type bits of the node's mode
  bool operator==(const NodeAtName&) const = default;
  bool IsFolder() const;
};
// Nothing when the look fails for another reason than an empty name.
std::optional<NodeAtName> LookAtName(const std::string& path);
bool DeleteFile(const std::string& path);
// Moves a file to a name that is not taken; false, and nothing changed, when `to` exists.
bool RenameFile(const std::string& from, const std::string& to);

// A path as folder (with its final '/', or empty), base name and extension (from the last '.'
// of the name, with the '.'; empty when there is none): folder + baseName + extension == path.
// A name that starts with its only '.' (".profile") has no extension.
struct PathParts {
  std::string folder;
  std::string baseName;
  std::string extension;
};
PathParts SplitPath(std::string_view path);

// `path` with its extension replaced by `extension` (given with its '.'), or added.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
// True when the extension of `path` is `extension` (with its '.') without regard to case.
bool HasExtension(std::string_view path, std::string_view extension);

// The extension of a backup where the caller names no other: files of the same base name that
// are backed up under different extensions never take each other's backup.
inline constexpr std::string_view kBackupExtension = ".BAK";

// The backup rule applied before a data file is written over: if the file P exists, B is P with
// the extension `extension` (".BAK"); B is deleted if it exists, and P is renamed to B. A file
// whose name differs from P (or B) only in the case of the extension counts as P (or B):
// "X.TYC" is backed up for "X.tyc", and an old "X.bak" is deleted. The rule checks for P itself,
// so call it whether or not the file seems to exist. A file whose extension is already the
// backup's is its own backup and stays as it is. Returns false when a step failed (a folder
// named B, say); the rule reports nothing.
bool BackupExistingFile(const std::string& path, std::string_view extension = kBackupExtension);

// What a save did with the file it replaced.
struct SaveOutcome {
  // The previous file as it was found (the name given, or its name in another case of the
  // extension), or as the folder lists it where a look at it failed; empty when there was none. A failed save leaves it there, unchanged; after a
  // failed save it is empty, too, where its name no longer holds it.
  std::string previousFile;
  // The previous file is kept as the backup.
  bool backedUp = false;
  // The previous file was written over without a backup: the backup's name is longer than the
  // file system takes.
  bool noBackupName = false;
  // After a failed save whose previous file's name was given to another file or link while it
  // ran, the name that still holds the previous file: its backup. Empty otherwise.
  std::string previousKeptAs;
  // After a failed save, the previous backup where it could not get its name back: a hidden
  // file that no later save removes. Empty otherwise.
  std::string keptOldBackup;
  // After a failed save whose new file was exchanged with another file or link that someone
  // put at the name while it ran, and that could not be put back: where that file or link now
  // is, a hidden name that no later save removes. The name then holds the new file. Empty
  // otherwise.
  std::string othersFileKeptAs;
  // After a failed save whose look at the file that the exchange took out of the name failed,
  // and that could not be put back: where that file now is, a hidden name that no later save
  // removes. The name then holds the new file. Empty otherwise.
  std::string replacedKeptAs;
  // After a failed save whose new file took the previous file's name in another case of the
  // extension ("X.TYC"), but not the name given: that name, which holds the new file. Empty
  // otherwise.
  std::string savedAs;
  // Hidden files that ended saves left in the folder and that could not be removed (another
  // user's, where the folder's sticky bit keeps them).
  std::vector<std::string> unremoved;
  // Files that someone put at a name while an earlier save ran, which that save took out of the
  // name and ended before it could put back: the hidden names where they are, which no later
  // save removes.
  std::vector<std::string> othersFilesKept;
  // Files at the hidden names of ended saves that nothing trustworthy tells from what someone
  // else put there (no note that only a user who could remove them wrote): the names where they
  // stay, which no later save removes.
  std::vector<std::string> unknownFilesKept;
  // Files at the hidden names of ended saves that were removed on the word of another user's
  // lock file alone.
  std::vector<std::string> removedOnOthersNote;
  // Other users' files at the lock names of ended saves that vouch for none of their files and
  // that could not be removed: put there by those users, not by a save.
  std::vector<std::string> othersLockFiles;
  // Why a file that a save made in the place of another could not be given its group.
  enum class GroupTrouble {
    kNone,
    kNotMember,  // this user is no member of the group
    kNoOwners,   // the file system keeps no group of its own for each file
    kQuota,      // the group's share of the disk is used up
    kIo,         // the disk could not be written
    kOther,
  };
  // What a file that a save made in the place of another could not be given of it: its group
  // (and why), the access of its owner (where the new file is this user's, and no ACL entry
  // could give the previous owner what they had), its ACL, its attributes of the user
  // namespace. The new file then lets in no one whom the previous file kept out, but may keep
  // out some whom it let in.
  struct AccessLost {
    GroupTrouble group = GroupTrouble::kNone;
    bool owner = false;
    bool acl = false;
    // The ACL was lost because it could not be read, and the file was made for its owner
    // alone: the owning group and others lost what they had too.
    bool aclUnread = false;
    bool attributes = false;
  };
  // After a save, what the saved file lacks of the file it replaced.
  AccessLost notKept;
  // After a save, what the backup lacks of the previous file, where it is a copy of it (the
  // file system made no second name of it).
  AccessLost backupNotKept;
  // The file replaced had other names than the file and its backup (hard links), which still
  // lead to the previous version.
  bool otherNames = false;
  // The save gave up waiting for another save of the file (or of a file of its base name),
  // which may still be replacing it.
  bool otherSave = false;
  // Why the save could not have its turn among the saves of the file at all; kNone when it had
  // its turn or waited too long (`otherSave`). Without its turn, a save cannot tell whether
  // another save of the file is under way. `turnFile` is the turn's file in either case.
  enum class TurnTrouble {
    kNone,
    kFailed,       // the turn's file could not be made, or a look at it failed
    kNoAccess,     // the turn's file, another user's, may not be opened for writing
    kLockRefused,  // the folder takes locks, but the turn's file could not be locked
    kBlocked,      // a link, a folder or another node that is no file has the turn's name
  };
  TurnTrouble turnTrouble = TurnTrouble::kNone;
  std::string turnFile;
  // Why a failed save failed, where the system told or a name changed under it, and the name
  // that it failed at
  // (`causeName`: the file, its backup, a link on the way, a name in the folder; empty where
  // it is the folder itself or a save's own hidden file). kNone when it saved or no more is
  // known.
  enum class Cause {
    kNone,
    kNoSpace,      // the disk is full
    kQuota,        // the user's share of the disk is used up
    kNoAccess,     // the user may not write (or read) the file or its folder
    kReadOnly,     // the file system takes no writes
    kNameTooLong,  // a name longer than the file system takes
    kNoFolder,     // the folder is not there
    kFolder,       // a folder has the name
    kNotAFile,     // a device, a named pipe or a socket has the name
    kOthersFile,   // another user's file, which the folder's sticky bit keeps from this one
    kInUse,        // another program holds the file open and must let it go first (a lease)
    kUnreadableBackup,  // the previous backup, which must be copied, may not be read
    kLinkRefused,  // another user's link in a sticky folder, which the system does not follow
    kLinkLoop,     // links that lead round in a circle, or too far
    kIo,           // the disk could not be read or written
    kStale,        // a network share's file or folder is no longer the one opened
    kNameChanged,  // a name in the folder was changed by someone else while the save ran
    kNotAgreed,    // the name holds another node than the one the user agreed to replace
  };
  Cause cause = Cause::kNone;
  std::string causeName;
};

// Saves without ever losing the previous file, also when the process is killed at any moment:
// the name (or its previous name in another case of the extension) always holds the previous
// file or the new one whole. A symbolic link at the name given is followed where the system
// would follow it for this user: the file it leads to is the one saved, and the link stays a
// link. Another user's link in a sticky folder that others may write in (as /tmp) is refused
// where the system protects such links, unless it is the folder owner's. A link at any other
// name (the backup's, the name in another case of the extension) is never read through: it is
// a name that the backup rule moves or removes. Only a regular file is saved over: a pipe,
// socket or device is refused, never opened so that the save could wait, and never read.
// `write` fills a new file under a hidden name in that file's folder, which no one but this
// user may open until it has the owner (where this user may give it, else an ACL entry for the
// previous owner), the group, the ACL, the attributes of the user namespace and the permission
// bits of the file it replaces, read from that very file (those of a new file where none or a
// link is replaced, a default ACL of the folder among them); the hidden copies a save makes
// are made likewise. What this user cannot give (a group of which it is no member, an ACL that
// the file system does not store) is not kept, and the group's and others' bits are narrowed
// so that no one may open the file whom the previous file kept out; `notKept` tells it of the
// saved file, `backupNotKept` of a backup that is a copy. A copy keeps the holes of a sparse
// file and its size. When it returns true and
// everything was written and synced, the backup rule is applied without the previous file
// leaving its name (the backup is a second name of it, or a copy), the new file is exchanged
// with the file at the name (at a name whose extension differs only in case, and then moved to
// the name given), or moved to a name where there was none, never over a file put there since
// (a rename where the file system has no exchange), and the folder is synced. A previous backup goes only once
// the new one is in place, and comes back when the new file cannot take the name; where it
// cannot, it stays under the hidden name in `keptOldBackup`. Till then it has a hidden second
// name, or where the system makes none (another user's file), it is exchanged, unread, with the
// new backup, which so takes its name; only where the file system has no exchange is it
// copied, and one this user may not read fails the save. When anything fails, or whether a
// previous file is there cannot be found out (a look at it or a listing of its folder failed),
// nothing is changed and false returned, with the cause in `outcome` where the system told
// it. A name that someone else changes while the save runs (a file, link or folder put at the
// name, the backup's name or a hidden name) fails it: a previous file whose name was taken
// after its backup was placed stays as the backup (`previousKeptAs`), and a file put at the
// name that the exchange took out and could not put back stays under its hidden name
// (`othersFileKeptAs`), never removed. Saves of one file, and of the files of its base name,
// take turns, in any process on any machine that shares the folder: the last one wins and its
// backup is the file saved before it; a save waits a few seconds at most for its turn, and
// fails at once when the turn cannot be had (`turnTrouble`) or a look at it failed. Hidden
// files that ended saves left in the folder are removed first, and only those: a save under
// way, in any process on any machine, keeps its own locked, and a file that an ended save had
// taken out of the name in the exchange and that is neither its new file nor the previous file
// stays, named (`othersFilesKept`), as does a file for which no note vouches that only a user
// who could remove it wrote (`unknownFilesKept`). A new file that took the previous file's name in another
// case of the extension and could not take the name given stays there (`savedAs`), and the
// save fails. A folder that takes no locks is
// saved in all the same, without turns, and then no clean-up removes anything.
bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    SaveOutcome* outcome = nullptr,
                    std::string_view backupExtension = kBackupExtension);

// What a save does beyond writing the file whole and putting it at the name.
struct SaveChoices {
  // The backup's extension; empty: no backup is kept.
  std::string_view backupExtension = kBackupExtension;
  // A file the program makes anew from what it shows (a report printed to a file), not a
  // document that the user keeps: only the name given, in its own case, is looked at; a link
  // there is a name that the new file replaces, never followed, so that nothing is written
  // where it leads; and the new file is made as any new file is, this user's with the
  // folder's defaults, never taking the owner, group or ACL of the file it replaces.
  bool madeAnew = false;
  // Where set, what the user agreed may be replaced: while the name holds anything else when
  // the save looks at it, nothing is written (`kNotAgreed`).
  std::optional<NodeAtName> agreed;
};
// The save above, with the choices given.
bool SaveFileSafely(const std::string& name, const std::function<bool(File&)>& write,
                    SaveOutcome* outcome, const SaveChoices& choices);

// The steps of a save, in their order, for tests that make a step fail or end the process there.
enum class SaveStep {
  kWaitForTurn,        // another save of the name holds the turn: one call before each pause
  kLook,               // a look at whether a file is there (stat, lstat), one call each
  kWriteNew,           // the new file created under a hidden name, written and synced
  kLinkPrevious,       // the previous file given a second, hidden name
  kCopyPrevious,       // where that fails, a hidden copy of it
  kLinkOldBackup,      // the previous backup likewise, kept until the new one is in place
  kMoveOldBackup,      // where that fails, exchanged with the hidden name of the previous file
  kCopyOldBackup,      // where the file system cannot exchange, a hidden copy of it
  kPlaceBackup,        // the hidden name of the previous file renamed to the backup's
  kReplace,            // the new file renamed over the previous file's name
  kTakeName,           // where that differs in the case of the extension, renamed to the name
  kPutBack,            // another file found in the exchange put back at the name
  kRestoreOldBackup,   // after a failed replace, the previous backup renamed back
  kRemoveLeftOver,     // the old backups that the new one replaces, one call each
  kSyncFolder,
  kLookAtFolder,  // a look at the save's folder (stat), one call each
};
// Called before each step of a save with the step; a result other than 0 makes the step fail
// with that errno. None is set outside tests.
using SaveStepProbe = std::function<int(SaveStep)>;
void SetSaveStepProbe(SaveStepProbe probe);
// The file that the save reads to know whether the system protects links in shared folders
// with the sticky bit ("0" where it does not), for tests that cover both settings without
// changing the machine's; empty for the system's own, which is read outside tests.
void SetLinkProtectionSource(std::string path);

}  // namespace plat
