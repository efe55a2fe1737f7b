// entry: the whole program, given the time it is now.
//
// run_at() turns the time into today's local date and calls run(), which
// selects the date (date_selection.h), prints its report on standard
// output (standard_output.h) and makes sure that every byte reached it.
// Both return the exit status: 0 after a report was written; 1 when today
// is unknown and the argument gives no full date, or when writing failed,
// each with a "kinday: ..." line on standard error.
//
//   kinday::civil_date today{5, 17, 2024};
//   const char* argv[] = {"kinday", "7/26/95", nullptr};
//   kinday::run(2, argv, &today);  // prints the report of 26 July 1995
//   kinday::run_at(1, argv, std::time(nullptr));  // the report of today
#pragma once

#include <ctime>

#include "date_selection.h"

namespace kinday {

// Runs the program with the clock reading `now` ((time_t)-1 when the clock
// could not be read) and returns its exit status. A time whose local date
// is unknown, or outside the years 100..32767, counts as no clock at all.
int run_at(int argc, const char* const* argv, std::time_t now);

// Runs the program with `today` (nullptr when the clock could not be
// read) and returns its exit status.
int run(int argc, const char* const* argv, const civil_date* today);

// Closes standard output, the program's last use of it, and returns the
// exit status: `status` itself when it is not 0 or the close succeeds, else
// 1 after "kinday: write error: <reason>" on standard error. Some file
// systems (NFS, FUSE) tell a failed write only at the close. A closed
// standard error leaves the message unsaid; the status is 1 all the same.
//
//   return kinday::close_stdout(kinday::run_at(argc, argv, now));
int close_stdout(int status);

}  // namespace kinday
