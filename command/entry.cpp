#include "entry.h"

#include <cerrno>
#include <cstdio>

#include "messages.h"
#include "standard_output.h"

namespace kinday {

int run_at(int argc, const char* const* argv, std::time_t now) {
  civil_date today{};
  const bool known = local_date(now, today);
  return run(argc, argv, known ? &today : nullptr);
}

int run(int argc, const char* const* argv, const civil_date* today) {
  if (!select_date(argc, argv, today)) {
    report_error("cannot read today's date from the system clock");
    return 1;
  }
  const text_encoding encoding = stdout_encoding();
  errno = 0;  // a write that fails from here on leaves its own reason
  return print_to_stdout(encoding);
}

int close_stdout(int status) {
  if (status != 0) {
    return status;  // the reason is already said
  }
  errno = 0;
  if (std::fclose(stdout) == 0) {
    return 0;
  }
  report_error("write error", errno);
  return 1;
}

}  // namespace kinday
