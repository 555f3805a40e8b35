// A small file system of its own (tmpfs) at a folder while the object lives, for tests of what
// a full disk or a read-only one does to a write. Mounting it takes root; Mounted() tells.
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace testsupport {

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder, const std::string& size = "64k")
      : folder_(folder), size_(size) {
    std::filesystem::create_directory(folder);
    const std::string options = "size=" + size + ",mode=0777";
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() const {
    return mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                 ("size=" + size_).c_str()) == 0;
  }

 private:
  std::string folder_;
  std::string size_;
  bool mounted_ = false;
};

}  // namespace testsupport
