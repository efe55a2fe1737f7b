// time_zone: sets the process's time zone for a test, on every platform.
#pragma once

#include <cstdlib>
#include <ctime>

namespace kinday::testing {

// Sets the time zone of the process to `tz`, in TZ's form: "UTC0" on
// every platform, an IANA name such as "Pacific/Kiritimati" on POSIX.
inline void use_time_zone(const char* tz) {
#ifdef _WIN32
  _putenv_s("TZ", tz);
  _tzset();
#else
  setenv("TZ", tz, 1);
  tzset();
#endif
}

// Sets the time zone of the process to UTC.
inline void use_utc() {
  use_time_zone("UTC0");
}

}  // namespace kinday::testing
