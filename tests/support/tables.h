// tables: the readers of the tests' two tables of cases, the argument
// table (tests/argument_table.txt) and the whole reports
// (tests/whole_reports.txt).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kinday::testing {

// One row of the argument table: arguments, the date they select and the
// report's first line.
struct argument_row {
  std::vector<std::string> args;  // after the program name
  std::string selects;            // month-day-year
  std::string first_line;         // the report's Gregorian line
};

// Returns the rows of an argument table's text: one a line, its fields
// separated by tabs (selects, first line, then each argument, in which
// \xHH is the byte HH); empty lines and lines that start with # are not
// rows.
//   "7-26-1995\t26 julio 1995\t7/26/95" -> {{"7/26/95"}, "7-26-1995", ...}
std::vector<argument_row> argument_rows(const std::string& table);

// Returns the cases of a file of whole reports, as (argument, report)
// pairs: each starts with a line "$ kinday <argument>", and its report is
// every byte up to the next line that starts so.
std::vector<std::pair<std::string, std::string>> whole_reports(
    const std::string& file);

}  // namespace kinday::testing
