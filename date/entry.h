// entry: the whole program, given today's date.
//
// run() selects the date (date_selection.h), prints its report and makes
// sure that every byte reached standard output. It returns the exit
// status: 0 after a report was written; 1 when today is unknown and the
// argument gives no full date, or when writing failed, each with a
// "kinday: ..." line on standard error.
//
//   kinday::civil_date today{5, 17, 2024};
//   const char* argv[] = {"kinday", "7/26/95"};
//   kinday::run(2, argv, &today);  // prints the report of 26 July 1995
#pragma once

#include "date_selection.h"

namespace kinday {

// Runs the program with `today` (nullptr when the clock could not be
// read) and returns its exit status.
int run(int argc, const char* const* argv, const civil_date* today);

// Returns 0 when everything written to standard output has reached it;
// otherwise reports "kinday: write error: <reason>" and returns 1.
int flush_stdout();

}  // namespace kinday
