// kinday_figures: what the web page shows of a date, from the native build
// of the engine, for the page's tests to hold the page against: the day's
// view (day_view.h), or with "person" first, a person's figures
// (people.h).
//
//   kinday_figures 7-26-2025 5-17-2024
//     // the view of the date that 7-26-2025 selects, today 17 May 2024:
//     // {"report":"26 julio 2025\n\n...","kin":123,...}
//   kinday_figures person 7-26-1995 12-19-2026
//     // the figures of a person born on 26 July 1995, on 19 December 2026
#include <cstdio>
#include <string>

#include "count_calendar.h"
#include "date_selection.h"
#include "day_view.h"
#include "people.h"

namespace {

// Prints `figures`, "" for none, and returns the exit status.
int print_figures(const char* figures) {
  if (*figures == '\0') {
    std::fputs("kinday_figures: no such date\n", stderr);
    return 2;
  }
  std::puts(figures);
  return std::fclose(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool person = argc == 4 && std::string(argv[1]) == "person";
  if (argc != 3 && !person) {
    std::fputs(
        "usage: kinday_figures DATE TODAY\n"
        "       kinday_figures person BIRTH TODAY\n",
        stderr);
    return 2;
  }
  const kinday::civil_date today = kinday::read_date_argument(argv[argc - 1]);
  if (person) {
    const kinday::civil_date birth = kinday::read_date_argument(argv[2]);
    return print_figures(kinday_web_person(kinday::packed_date(birth),
                                           today.month, today.day, today.year));
  }
  return print_figures(
      kinday_web_day_view(argv[1], today.month, today.day, today.year));
}
