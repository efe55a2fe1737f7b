// Sizes of every report the program can compose.
#include <gtest/gtest.h>

#include <cstring>

#include "date_selection.h"
#include "report.h"

namespace kinday {
namespace {

// A report depends on the reading, which repeats every 52 years, and on
// the day, the month and the number of digits of the year. 52 years of
// each width cover every report of the years 100..32767.
TEST(ComposeReadingEveryReport, LinesAndStoreStayWithinTheirBounds) {
  const int first_years[] = {100, 1000, 10000, 32767 - 51};
  std::size_t longest_line = 0;
  std::uint16_t largest_store = 0;
  for (const int first : first_years) {
    for (int y = first; y < first + 52; ++y) {
      for (std::int16_t m = 1; m <= 12; ++m) {
        for (std::int16_t d = 1; d <= 31; ++d) {
          selected_date = {m, d, static_cast<std::int16_t>(y)};
          compose_reading();
          largest_store = std::max(largest_store, line_store.cursor);
          for (std::int16_t n = 0; n < 9; ++n) {
            char line[FETCH_SIZE];
            fetch_line(line, n);
            longest_line = std::max(longest_line, std::strlen(line));
          }
        }
      }
    }
  }
  EXPECT_EQ(longest_line, 49U);
  EXPECT_EQ(largest_store, 291);
}

}  // namespace
}  // namespace kinday
