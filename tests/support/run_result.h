// run_result: what one run of the program did, however it was run (the
// built kinday in a process of its own, run_kinday.h; the entry point
// inside the test's process, capture.h; or in a child, child.h).
#pragma once

#include <string>

namespace kinday::testing {

struct run_result {
  int status = -1;  // exit status; -1 when a signal ended it or it never ran
  std::string out;  // standard output, as bytes
  std::string err;  // standard error, as bytes
};

}  // namespace kinday::testing
