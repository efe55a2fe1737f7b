// The engine's exports, natively (under the sanitizers in the sanitize
// build): each takes any integer and reads nothing out of bounds; the day's
// view depends on no call before it, and a year's sheet, its name and its
// calendar file leave the next view as it would have been.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <string>

#include "date_forms.h"
#include "day_view.h"
#include "ics.h"
#include "kin_table.h"
#include "people.h"
#include "year_sheet.h"

namespace {

// Returns the length of `text`, 0 for nullptr: what the calls below add up,
// so that each is made and its text read to its end.
std::size_t length(const char* text) {
  return text != nullptr ? std::strlen(text) : 0;
}

// Returns the sum of the lengths of `texts`.
long lengths(std::initializer_list<const char*> texts) {
  return std::accumulate(texts.begin(), texts.end(), 0L,
                         [](long sum, const char* t) {
                           return sum + static_cast<long>(length(t));
                         });
}

// Returns the sum of `values`.
long total(std::initializer_list<int> values) {
  return std::accumulate(values.begin(), values.end(), 0L);
}

// Calls every export with the integers at and past its edges, and returns
// a sum of what they give.
long call_every_export() {
  long sum = 0;
  for (const int i : {INT_MIN, -1, 0, 1, 12, 13, 19, 20, 28, 29, 99, 259, 260,
                      9998, 9999, 32767, 32768, 20240229, INT_MAX}) {
    sum += lengths({kinday_web_kin_name(i), kinday_web_seal_name(i),
                    kinday_web_tone_name(i), kinday_web_colour_name(i),
                    kinday_web_colour_fill(i), kinday_web_date_address(i),
                    kinday_web_person(i, i, i, i), kinday_web_date_iso(i),
                    kinday_web_date_month_name(i), kinday_web_date_long(i),
                    kinday_web_date_short(i)});
    sum += lengths({kinday_web_day_view("", i, i, i)});
    sum += lengths({kinday_web_day_view("1-1", i, 1, i)});
    sum += lengths({kinday_web_year_sheet(i)});
    sum += total({kinday_web_kin_seal(i), kinday_web_kin_tone(i),
                  kinday_web_kin_colour(i), kinday_web_kin_is_portal(i),
                  kinday_web_kin_in_central_column(i), kinday_web_kin_of(i, i),
                  kinday_web_date_day(i), kinday_web_date_year(i),
                  kinday_web_people_ics_start(i, i, i, i, i, i),
                  kinday_web_people_ics_add("Ana", i),
                  kinday_web_nth_day_of_kin(i, i, i, i, i)});
  }
  // Each calendar file lives until the next: its length is taken at once.
  sum += lengths({kinday_web_ics(2025)});
  sum += lengths({kinday_web_ics(100)});
  sum += lengths({kinday_web_ics(9999)});
  sum += total({kinday_web_kin_count(), kinday_web_seal_count(),
                kinday_web_tone_count()});
  return sum;
}

TEST(EngineExports, TakeAnyIntegerAndLeaveTheViewAlone) {
  const std::string view = kinday_web_day_view("2-29-2024", 5, 17, 2024);
  ASSERT_NE(view, "");
  const long sum = call_every_export();
  EXPECT_EQ(call_every_export(), sum) << "the same, called again";
  EXPECT_EQ(kinday_web_day_view("2-29-2024", 5, 17, 2024), view);
  const std::string file = kinday_web_ics(2025);
  const std::string sheet = kinday_web_year_sheet(2025);
  EXPECT_EQ(kinday_web_day_view("2-29-2024", 5, 17, 2024), view);
  kinday_web_day_view("7-25-1995", 1, 1, 2000);
  EXPECT_EQ(kinday_web_ics(2025), file) << "a view leaves the year's file";
  EXPECT_EQ(kinday_web_year_sheet(2025), sheet);
}

// A today with no such month or day is no today: only a whole date has a
// view.
TEST(EngineExports, AViewWithoutTodayNeedsAWholeDate) {
  for (const auto& [month, day] :
       {std::pair{0, 1}, {13, 1}, {1, 0}, {1, 32}, {-1, -1}}) {
    EXPECT_STREQ(kinday_web_day_view("", month, day, 2024), "");
    EXPECT_STREQ(kinday_web_day_view("7-26", month, day, 2024), "");
    EXPECT_NE(std::string(kinday_web_day_view("7-26-1995", month, day, 2024)),
              "");
  }
}

}  // namespace
