// time_zone: sets the process's time zone for a test, on every platform.
#pragma once

#include <cstdlib>
#include <ctime>

namespace kinday::testing {

// Sets the time zone of the process to UTC.
inline void use_utc() {
#ifdef _WIN32
  _putenv_s("TZ", "UTC0");
  _tzset();
#else
  setenv("TZ", "UTC0", 1);
  tzset();
#endif
}

}  // namespace kinday::testing
