// require: stops a fuzz run when a property does not hold.
#pragma once

#include <cstdlib>

namespace kinday::fuzzing {

// Aborts, which libFuzzer reports with the input, unless `holds`.
inline void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace kinday::fuzzing
