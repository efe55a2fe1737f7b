// standard_output: where the report goes, and in which bytes.
//
// The report's text is ISO-8859-1. A pipe, a file or /dev/null always
// gets those bytes unchanged: scripts and stored reports rely on them.
// Only a terminal whose locale has the codeset UTF-8 gets UTF-8, so that
// a person reads "Arm\363nico" as the letters it stands for. The locale is
// the one the C library resolves for character types: LC_ALL, else
// LC_CTYPE, else LANG. Windows always gets Latin-1.
//
//   kinday > file            Latin-1, whatever the locale
//   LANG=C.UTF-8 kinday      UTF-8 at a terminal
//   LC_ALL=C kinday          Latin-1 at a terminal
#pragma once

#include "encoding.h"

namespace kinday {

// Returns utf8 when standard output is a terminal whose LC_CTYPE locale is
// UTF-8, else latin1. Asks whether it is a terminal first, so that output
// to anything else loads no locale; sets LC_CTYPE only, so that no number
// is written differently.
text_encoding stdout_encoding();

// Returns 0 when everything written to standard output has reached it.
// Otherwise, a write having failed now or in any earlier printf, reports
// "kinday: write error: <reason>" on standard error and returns 1. The
// reason is errno as the failed write left it.
int flush_stdout();

}  // namespace kinday
