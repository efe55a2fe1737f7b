// test_locale: a UTF-8 locale under a name of the test's choosing, for the
// tests that need the C library to load one (POSIX only).
#pragma once

#include <string>

namespace kinday::testing {

// Copies the system's C.utf8 locale into a directory of this process
// (scratch_dir.h, removed when it ends) as the locale `name`, and returns the
// LOCPATH=<directory> setting that makes the C library find it there. Returns
// "" and sets `why` when this machine cannot do it: it has no C.utf8, or its
// locales do not load in this process (under emulation, built for the other
// byte order).
std::string copied_utf8_locale(const std::string& name, std::string& why);

}  // namespace kinday::testing
