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
  int groupError = 0;  // the errno of the change of group that failed; 0 where it was kept
  bool acl = true;
  bool attributes = true;  // the attributes of the user namespace
};

// The group, permission bits, ACL and user attributes of one file.
class FileAccess {
 public:
  FileAccess();
  ~FileAccess();
  FileAccess(FileAccess&&) noexcept;
  FileAccess& operator=(FileAccess&&) noexcept;

  // Reads them from the file open as `fd` (a descriptor opened with O_PATH will do), which
  // fstat saw as `info`; false, with errno set, when its ACL could not be read.
  bool Read(int fd, const struct stat& info);

  // Gives the new file open as `fd`, made by this user, the group, ACL and attributes, then
  // the permission bits. Where the group or the ACL cannot be given, the owning group and
  // others get no more than every user among them may have had: a member of the new group may
  // have been in the previous group, in a named group or among others, and a user named in an
  // ACL that is not kept falls among the group or others. A default ACL of the folder gives
  // the new file nothing that the previous file did not have. What could not be given is
  // noted in `kept`. False, with errno set, when the permission bits could not be set or the
  // folder's entries could not be removed.
  bool GiveTo(int fd, AccessKept& kept) const;

  gid_t Group() const { return group_; }

 private:
  struct AclDeleter {
    void operator()(acl_t acl) const { acl_free(acl); }
  };
  mode_t mode_ = 0;
  gid_t group_ = 0;
  std::unique_ptr<std::remove_pointer_t<acl_t>, AclDeleter> acl_;  // the access ACL, also where only the bits are set
  std::vector<std::pair<std::string, std::string>> attributes_;  // name, value
  bool attributesRead_ = true;
};

}  // namespace plat
