/*
 * Makes a uniquely named directory that is removed with its owner, and creates files that must not
 * exist yet.
 */
#include "scratch_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kinday::testing {

scratch_dir::scratch_dir(const std::string& parent) {
  std::error_code error;
  const std::filesystem::path under =
      parent.empty() ? std::filesystem::temp_directory_path(error)
                     : std::filesystem::path(parent);
  std::string pattern = (under / "kinday_test_XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself, so pattern then holds the real name.
  if (!error && mkdtemp(pattern.data()) != nullptr) {
    path = pattern;
  }
}

scratch_dir::~scratch_dir() {
  // An empty path means no directory was made, so nothing is removed.
  if (!path.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
}

int create_new_file(const std::string& path) {
  return open(path.c_str(),
              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace kinday::testing
