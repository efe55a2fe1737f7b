/*
 * Selects the date, prints its reading and flushes; the flush result becomes the exit status.
 */
#include "entry.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "report.h"

namespace kinday {

int flush_stdout() {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return 0;
  }
  // Can still be 0 when an earlier write set the stream's error flag and this flush succeeded.
  const int error = errno;
  if (error != 0) {
    std::fprintf(stderr, "kinday: write error: %s\n", std::strerror(error));
  } else {
    std::fputs("kinday: write error\n", stderr);
  }
  return 1;
}

int run(int argc, const char* const* argv, const civil_date* today) {
  if (!select_date(argc, argv, today)) {
    std::fputs("kinday: cannot read today's date from the system clock\n",
               stderr);
    return 1;
  }
  print_reading();
  return flush_stdout();
}

}  // namespace kinday
