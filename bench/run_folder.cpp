/*
 * A function-local static owns the folder: its constructor creates it on the first call, its
 * destructor deletes it at normal exit.
 */
#include "run_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace bench {

namespace {

class OwnFolder {
 public:
  OwnFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "moku-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path_ stays empty.
    if (mkdtemp(name.data())) path_ = name;
  }
  ~OwnFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& RunFolder() {
  static const OwnFolder folder;
  return folder.Path();
}

}  // namespace bench
