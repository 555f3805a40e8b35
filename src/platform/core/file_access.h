// Who may open a file, and what else it carries, read from the file a save replaces and given to
// the file that takes its place. What cannot be given is narrowed instead, so that the new file
// lets in no one whom the previous file kept out.
#pragma once

#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

// What a file made in the place of another could not be given.
struct AccessKept {
  gid_t group = 0;     // the group it was to be given
  int groupError = 0;  // the errno of the change of group that failed; 0 where it was kept
  // The previous owner may do what they could: the file is theirs, or an ACL entry of theirs
  // gives it to them, or the group's and others' bits do.
  bool owner = true;
  bool acl = true;
  // The ACL of the file it replaced could not be read: it was made for its owner alone, since
  // whom that ACL kept out is not known.
  bool aclUnread = false;
  bool attributes = true;  // the attributes of the user namespace
};

// The owner, group, permission bits, ACL and user attributes of one file.
class FileAccess {
 public:
  FileAccess();
  ~FileAccess();
  FileAccess(FileAccess&&) noexcept;
  FileAccess& operator=(FileAccess&&) noexcept;

  // Reads them from the file open as `fd`, which fstat saw as `info`: through the descriptor
  // where it was opened for reading, and through /proc where it was opened with O_PATH (which
  // calls that take a descriptor refuse; without /proc that fails with ENOENT). False, with
  // errno set, when its ACL could not be read.
  bool Read(int fd, const struct stat& info);

  // Gives the new file open as `fd`, made by this user, the owner (where this user may), the
  // group, ACL and attributes, then the permission bits. A previous owner who cannot own the
  // new file gets an ACL entry with the owner's permissions. Where the group, the ACL or that
  // entry cannot be given, the owning group and others get no more than every user among them
  // may have had: a member of the new group may have been in the previous group, in a named
  // group or among others, and a user named in an ACL that is not kept, or the previous owner
  // without an entry, falls among the group or others. A default ACL of the folder gives the
  // new file nothing that the previous file did not have. What could not be given is noted in
  // `kept`. False, with errno set, when the permission bits could not be set or the folder's
  // entries could not be removed.
  bool GiveTo(int fd, AccessKept& kept) const;

 private:
  struct AclDeleter {
    void operator()(acl_t acl) const { acl_free(acl); }
  };
  mode_t mode_ = 0;
  uid_t owner_ = 0;
  gid_t group_ = 0;
  std::unique_ptr<std::remove_pointer_t<acl_t>, AclDeleter> acl_;  // the access ACL, also where only the bits are set
  std::vector<std::pair<std::string, std::string>> attributes_;  // name, value
  bool attributesRead_ = true;
  // The file system gave no ACL, or no list of attributes: the file may have had them where
  // the file system keeps them.
  bool aclUnsupported_ = false;
  bool attributesUnsupported_ = false;
};

}  // namespace plat
