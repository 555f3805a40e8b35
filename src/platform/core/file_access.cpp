#include "platform/core/file_access.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace plat {
namespace {

constexpr const char* kAclName = "system.posix_acl_access";
constexpr std::string_view kUserAttribute = "user.";

// The name through which calls that take a path reach the file open as `fd`, also where it was
// opened with O_PATH, which calls that take a descriptor refuse.
std::string PathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Reads into `value` what `get` gives as getxattr does (its size where asked with no room);
// false, with errno set, when it fails.
template <typename Get>
bool ReadSized(std::string& value, Get get) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t read = get(value.data(), value.size());
    if (read >= 0) return value.resize(static_cast<std::size_t>(read)), true;
    if (errno != ERANGE) return false;  // it grew in between
  }
}

template <typename Visit>
void ForEachEntry(acl_t acl, Visit visit) {
  acl_entry_t entry = nullptr;
  acl_tag_t tag = ACL_UNDEFINED_TAG;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
       which = ACL_NEXT_ENTRY) {
    if (acl_get_tag_type(entry, &tag) == 0) visit(tag, entry);
  }
}

// The permissions of an entry as permission bits of one class (0..7).
mode_t Bits(acl_entry_t entry) {
  acl_permset_t set = nullptr;
  if (acl_get_permset(entry, &set) != 0) return 0;
  return (acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
         (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
}

void KeepOnly(acl_entry_t entry, mode_t bits) {
  acl_permset_t set = nullptr;
  if (acl_get_permset(entry, &set) != 0) return;
  for (const auto& [bit, perm] : {std::pair{4, ACL_READ}, {2, ACL_WRITE}, {1, ACL_EXECUTE}}) {
    if (!(bits & bit)) acl_delete_perm(set, perm);
  }
  acl_set_permset(entry, set);
}

// What each class of users may do by an ACL, the mask applied; of named users and named
// groups, the least that any of them may (everything where none is named).
struct Rights {
  mode_t owner = 0, group = 0, others = 0;
  mode_t namedUsers = 7, namedGroups = 7;
};

Rights RightsOf(acl_t acl) {
  mode_t mask = 7;
  ForEachEntry(acl, [&mask](acl_tag_t tag, acl_entry_t entry) {
    if (tag == ACL_MASK) mask = Bits(entry);
  });
  Rights rights;
  ForEachEntry(acl, [&](acl_tag_t tag, acl_entry_t entry) {
    const mode_t bits = Bits(entry);
    switch (tag) {
      case ACL_USER_OBJ:
        rights.owner = bits;
        break;
      case ACL_GROUP_OBJ:
        rights.group = bits & mask;
        break;
      case ACL_OTHER:
        rights.others = bits;
        break;
      case ACL_USER:
        rights.namedUsers &= bits & mask;
        break;
      case ACL_GROUP:
        rights.namedGroups &= bits & mask;
        break;
      default:
        break;
    }
  });
  return rights;
}

// The most that the owning group and others of the new file may have.
struct Ceiling {
  mode_t group = 7, others = 7;
};

// `ownerKept`: the previous owner owns the new file too, or has an entry of their own in its
// ACL.
Ceiling CeilingOf(const Rights& rights, bool groupKept, bool aclKept, bool ownerKept) {
  Ceiling ceiling;
  if (!ownerKept) {
    // The previous owner is among the group or others now.
    ceiling.group &= rights.owner;
    ceiling.others &= rights.owner;
  }
  if (!groupKept) {
    // A member of the new group may have been in the previous group, in a named group or among
    // others; anyone among others now may have been in the previous group.
    ceiling.group &= rights.group & rights.others & rights.namedGroups;
    ceiling.others &= rights.group;
  }
  if (!aclKept) {
    // Whoever the ACL named is among the group or others now.
    ceiling.group &= rights.namedUsers;
    ceiling.others &= rights.namedUsers & rights.namedGroups;
  }
  return ceiling;
}

void Narrow(acl_t acl, const Ceiling& ceiling) {
  ForEachEntry(acl, [&ceiling](acl_tag_t tag, acl_entry_t entry) {
    if (tag == ACL_GROUP_OBJ) KeepOnly(entry, Bits(entry) & ceiling.group);
    if (tag == ACL_OTHER) KeepOnly(entry, Bits(entry) & ceiling.others);
  });
}

void SetBits(acl_entry_t entry, mode_t bits) {
  acl_permset_t set = nullptr;
  if (acl_get_permset(entry, &set) != 0) return;
  acl_clear_perms(set);
  for (const auto& [bit, perm] : {std::pair{4, ACL_READ}, {2, ACL_WRITE}, {1, ACL_EXECUTE}}) {
    if (bits & bit) acl_add_perm(set, perm);
  }
  acl_set_permset(entry, set);
}

bool NamesUser(acl_entry_t entry, uid_t user) {
  void* qualifier = acl_get_qualifier(entry);
  const bool names = qualifier && *static_cast<uid_t*>(qualifier) == user;
  acl_free(qualifier);
  return names;
}

// Gives `user` the permissions `bits` by an entry of their own, and no one else more than
// before: every entry that the mask limits is first narrowed to what the mask let it have, and
// the mask is then made anew to let each entry have all it holds.
bool AddUserEntry(acl_t* acl, uid_t user, mode_t bits) {
  mode_t mask = 7;
  ForEachEntry(*acl, [&mask](acl_tag_t tag, acl_entry_t entry) {
    if (tag == ACL_MASK) mask = Bits(entry);
  });
  acl_entry_t own = nullptr;
  ForEachEntry(*acl, [&](acl_tag_t tag, acl_entry_t entry) {
    if (tag == ACL_GROUP_OBJ || tag == ACL_USER || tag == ACL_GROUP)
      KeepOnly(entry, Bits(entry) & mask);
    // An entry naming the owner counted for no one.
    if (tag == ACL_USER && NamesUser(entry, user)) own = entry;
  });
  if (!own && (acl_create_entry(acl, &own) != 0 || acl_set_tag_type(own, ACL_USER) != 0 ||
               acl_set_qualifier(own, &user) != 0))
    return false;
  SetBits(own, bits);
  return acl_calc_mask(acl) == 0;
}

// The permission bits that go with an ACL: the group's are the mask's where it has one.
mode_t ModeOf(acl_t acl) {
  mode_t owner = 0, group = 0, mask = 0, others = 0;
  bool masked = false;
  ForEachEntry(acl, [&](acl_tag_t tag, acl_entry_t entry) {
    if (tag == ACL_USER_OBJ) owner = Bits(entry);
    if (tag == ACL_GROUP_OBJ) group = Bits(entry);
    if (tag == ACL_OTHER) others = Bits(entry);
    if (tag == ACL_MASK) masked = true, mask = Bits(entry);
  });
  return owner << 6 | (masked ? mask : group) << 3 | others;
}

// Whether the file system of the file open as `fd` keeps ACLs: it does unless it says it
// does not.
bool KeepsAcls(int fd) {
  const acl_t acl = acl_get_fd(fd);
  if (acl) acl_free(acl);
  return acl || errno != ENOTSUP;
}

// Whether the file system of the file open as `fd` keeps extended attributes.
bool KeepsAttributes(int fd) { return flistxattr(fd, nullptr, 0) >= 0 || errno != ENOTSUP; }

}  // namespace

FileAccess::FileAccess() = default;
FileAccess::~FileAccess() = default;
FileAccess::FileAccess(FileAccess&&) noexcept = default;
FileAccess& FileAccess::operator=(FileAccess&&) noexcept = default;

bool FileAccess::Read(int fd, const struct stat& info) {
  mode_ = info.st_mode & 07777;
  owner_ = info.st_uid;
  group_ = info.st_gid;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  const bool byPath = (flags & O_PATH) != 0;
  const std::string path = byPath ? PathOf(fd) : std::string();
  acl_.reset(byPath ? acl_get_file(path.c_str(), ACL_TYPE_ACCESS) : acl_get_fd(fd));
  // The file system gives no ACL: the bits are all there is, where it keeps none (which the
  // file that takes this one's place tells).
  aclUnsupported_ = !acl_ && errno == ENOTSUP;
  if (aclUnsupported_) acl_.reset(acl_from_mode(mode_));
  if (!acl_) return false;
  const auto list = [&](char* to, std::size_t size) {
    return byPath ? listxattr(path.c_str(), to, size) : flistxattr(fd, to, size);
  };
  const auto get = [&](const std::string& name, char* to, std::size_t size) {
    return byPath ? getxattr(path.c_str(), name.c_str(), to, size)
                  : fgetxattr(fd, name.c_str(), to, size);
  };
  attributes_.clear();
  std::string names;
  attributesRead_ = ReadSized(names, list);
  attributesUnsupported_ = !attributesRead_ && errno == ENOTSUP;
  attributesRead_ = attributesRead_ || attributesUnsupported_;
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    if (!name.starts_with(kUserAttribute)) continue;
    std::string value;
    if (ReadSized(value, [&](char* to, std::size_t size) { return get(name, to, size); })) {
      attributes_.emplace_back(name, std::move(value));
    } else if (errno != ENODATA) {  // not one that was removed meanwhile
      attributesRead_ = false;
    }
  }
  return true;
}

bool FileAccess::GiveTo(int fd, AccessKept& kept) const {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  kept.group = group_;
  const bool groupKept = made.st_gid == group_ || fchown(fd, static_cast<uid_t>(-1), group_) == 0;
  if (!groupKept) kept.groupError = errno;
  // Only a user with the right to (root) may give a file away; others give the previous owner
  // an ACL entry instead.
  const bool owned = made.st_uid == owner_ || fchown(fd, owner_, static_cast<gid_t>(-1)) == 0;
  // What the previous file's file system would not give is lost where the new file's, the same,
  // keeps it: the previous file may have had it.
  const bool aclUnknown = aclUnsupported_ && KeepsAcls(fd);
  Rights rights = RightsOf(acl_.get());
  // Whom an ACL that could not be read named is not known: any of them may have had less than
  // the owning group or others.
  if (aclUnknown) rights.namedUsers = rights.namedGroups = 0;
  acl_t copy = acl_dup(acl_.get());
  if (!copy) return false;
  Narrow(copy, CeilingOf(rights, groupKept, true, true));
  const bool extended = acl_equiv_mode(copy, nullptr) == 1;
  const bool ownerEntry = !owned && AddUserEntry(&copy, owner_, rights.owner);
  const std::unique_ptr<std::remove_pointer_t<acl_t>, AclDeleter> acl(copy);
  mode_t mode = ModeOf(acl.get());
  const bool named = acl_equiv_mode(acl.get(), nullptr) == 1;
  const bool aclSet =
      !aclUnknown && named && (owned || ownerEntry) && acl_set_fd(fd, acl.get()) == 0;
  if ((named || !owned || aclUnknown) && !aclSet) {
    kept.acl = !extended && !aclUnknown;
    kept.aclUnread = aclUnknown;
    const Ceiling ceiling = CeilingOf(rights, groupKept, false, owned);
    const mode_t group = rights.group & ceiling.group, others = rights.others & ceiling.others;
    mode = rights.owner << 6 | group << 3 | others;
    kept.owner = owned || (group == rights.owner && others == rights.owner);
  }
  // A default ACL of the folder gave the new file entries that the previous file's did not
  // replace.
  if (!aclSet && fremovexattr(fd, kAclName) != 0 && errno != ENODATA && errno != ENOTSUP)
    return false;
  kept.attributes = attributesRead_ && !(attributesUnsupported_ && KeepsAttributes(fd));
  for (const auto& [name, value] : attributes_) {
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) kept.attributes = false;
  }
  return fchmod(fd, mode | (mode_ & 07000)) == 0;
}

}  // namespace plat
