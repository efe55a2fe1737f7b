// test_locale: a locale under a name of the test's choosing, for the tests
// that need the C library to load one (POSIX only).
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

// Compiles the system's es_ES locale source with the character map
// `charmap` ("ISO-8859-15") into the same directory as the locale `name`,
// with localedef, and returns its LOCPATH=<directory> setting. Returns ""
// and sets `why` when this machine cannot: no localedef or no es_ES source
// (Debian's locales package), or the test runs under an emulator, whose
// locales would be built for this machine's byte order.
//   compiled_locale("xx_YY", "ISO-8859-15", why)  // "LOCPATH=/tmp/..."
std::string compiled_locale(const std::string& name, const std::string& charmap,
                            std::string& why);

}  // namespace kinday::testing
