// The hidden files of a save under way and the lock that tells them from what ended saves left.
// Each save names its hidden files ".~TOKEN-ROLE.tmp" with a token of its own, and holds the
// first of them, its lock file, locked for as long as it runs. A clean-up removes a save's files
// only when it can lock that file, while its name still leads to the file locked: no process on
// any machine that shares the folder holds it. Every user who may save in the folder may lock
// the lock files, whoever made them; a save's own lock file only its user may write, so that
// over NFS, where a lock needs the file open for writing, another user's clean-up leaves that
// save's files to its user's next save.
// Where the folder takes no locks at all, a save has no lock file, and no clean-up removes its
// files: it cannot tell them from a running save's.
// Before a save exchanges its new file with the file at the name, it notes in its lock file
// which files its new file's hidden name may hold afterwards: the new file and the file it
// expects to take out. A clean-up removes that hidden name only where it holds one of them: a
// file that someone else put at the name meanwhile stays, and is named. Only the save writes in
// its lock file, and a clean-up takes a note for no more than its maker could do: a file that
// the maker of the lock file could not remove, or whose note another user may have written or
// that cannot be read, stays, and is named. A lock file seen under two names counts for no save,
// and no lock name goes while another leads to the same file: a second name of one save's lock
// file at another save's lock name vouches for nothing there.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// What a save's hidden file is for.
enum class HiddenRole {
  kLock = 0,       // empty, locked while the save runs
  kNew = 1,        // the new file, written before it takes the name
  kPrevious = 2,   // a second name (or a copy) of the previous file; once that is the
                   // backup, it may hold the previous backup that it was exchanged with
  kOldBackup = 3,  // a second name (or a copy) of the previous backup
};

// The lock of one save in one folder.
class SaveLock {
 public:
  SaveLock() = default;
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // Makes the lock file of a new save in `folder` (a path with its final '/', or empty) and
  // locks it; false when that cannot be done. Where the folder takes no locks, the save goes
  // on without a lock file, and none is left.
  bool Take(const std::string& folder);
  // Notes that the new file, seen as `made`, is about to be exchanged with the file seen as
  // `expected`, written out to the disk. False, with errno set, when it could not be.
  bool NoteExchange(const struct stat& made, const struct stat& expected) const;
  // The hidden file of this save for `role`.
  std::string Name(HiddenRole role) const;
  // The path of `name` (a name without a folder) in the save's folder under the name the folder
  // has now, which another user or program may have changed while the save ran.
  std::string InFolderNow(const std::string& name) const;
  // Ends the save: removes its hidden files but `kept` (of `Name`'s), then its lock file, in
  // the folder where they are, whatever it is called by now. Where a file could not be
  // removed the lock file stays too, unlocked, so that a later clean-up removes both; a file
  // kept on purpose stays for good, since no clean-up removes files without a lock file.
  void Release(const std::vector<std::string>& kept = {});

 private:
  std::string folder_;
  std::string token_;
  int fd_ = -1;
  int folderFd_ = -1;  // the folder, which its files are removed from under any name
};

// The turn of one save among the saves of the files of one base name in one folder ("X.tyc",
// "X.TYC" and their backup "X.BAK"), in any process on any machine: a save that holds it sees
// no other save replace the file it keeps as the backup. The turn is a save's lock file without
// other files, named by the base name; its holder removes it when it ends, and a clean-up
// removes one that a killed save left.
class SaveTurn {
 public:
  enum class Try {
    kTaken,
    kBusy,         // another save holds it
    kFailed,       // its file cannot be made, or a look at it failed
    kNoAccess,     // its file is there, and this user may not open it for writing
    kLockRefused,  // the folder takes locks, but its file could not be locked
    kBlocked,      // a link, a folder or another node that is no file has its name
  };

  SaveTurn() = default;
  ~SaveTurn();
  SaveTurn(const SaveTurn&) = delete;
  SaveTurn& operator=(const SaveTurn&) = delete;

  // Tries once to take the turn of the files named `baseName` in `folder`. Where the folder
  // takes no locks at all the turn is taken without holding anything, and nothing is left.
  // After kFailed, errno tells why.
  Try TryTake(const std::string& folder, std::string_view baseName);
  // The turn's file, once a take has been tried.
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  int fd_ = -1;
};

// What a clean-up left of the hidden files of ended saves.
struct SaveLeftovers {
  // Those that could not be removed (another user's, in a folder with the sticky bit).
  std::vector<std::string> unremoved;
  // The files that such a save took out of a name in an exchange and that are neither its new
  // file nor the file it expected: they stay for good.
  std::vector<std::string> othersKept;
  // Those that no note of their save's maker vouches for: its lock file's note could be
  // another user's (a lock file that others may write in, or another user's that could not
  // have removed the file) or could not be read. They stay for good.
  std::vector<std::string> unknownKept;
  // Those removed on the word of another user's lock file, which this user did not write.
  std::vector<std::string> removedOnOthersNote;
  // Other users' files at the lock names of ended saves that vouched for none of those saves'
  // files, and that could not be removed: no save's.
  std::vector<std::string> othersLockFiles;
};

// Removes from `folder` the hidden files of saves that ended without removing them: those
// whose lock file can be locked and holds a note that only a user who could remove them wrote.
void RemoveAbandonedSaves(const std::string& folder, SaveLeftovers& left);

}  // namespace plat
