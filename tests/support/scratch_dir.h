// scratch_dir: a directory of the test's own, and files made anew in it
// (POSIX only). No two runs of a test share a name, and no name is one
// that another user could have planted first.
//
//   const scratch_dir dir;  // /tmp/kinday_test_Ab12Cd, say
//   const int fd = create_new_file(dir.path + "/out");
//   // ... removed, with all it holds, when `dir` goes
#pragma once

#include <string>

namespace kinday::testing {

struct scratch_dir {
  // Makes a new directory under `parent` (the temporary directory, as
  // TMPDIR names it, when empty) with mkdtemp, mode 0700; `path` is ""
  // when it cannot.
  explicit scratch_dir(const std::string& parent = "");
  ~scratch_dir();  // removes the directory and all it holds
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  std::string path;
};

// Returns a descriptor open for writing on `path`, a file it creates, or
// -1 when `path` exists already, as a file or a symbolic link.
int create_new_file(const std::string& path);

}  // namespace kinday::testing
