#include "people.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>

#include "count_calendar.h"
#include "date_forms.h"
#include "figures.h"
#include "ics.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_report.h"
#include "page_words.h"
#include "report.h"
#include "web_export.h"

namespace {

using kinday::civil_date;

// The years of a birth date, and of today, whose next ten years of events
// have years of four digits.
constexpr int BIRTH_YEAR_MAX = 9999;
constexpr int CALENDAR_YEARS = 10;
constexpr int TODAY_YEAR_MAX = 9999 - CALENDAR_YEARS;

// Returns packed date `packed` when it is a real date of the years
// 100..`last_year`, else NO_DATE.
civil_date date_of(int packed, int last_year) {
  const civil_date d = kinday::unpacked_date(packed);
  return kinday::is_real_date(d) && d.year <= last_year ? d : kinday::NO_DATE;
}

// Returns `d` as ISO 8601 writes it, "1995-07-26" (date_forms.h).
std::string iso(const civil_date& d) {
  return kinday_web_date_iso(kinday::packed_date(d));
}

// Returns the reading of real date `d`.
kinday::kin_reading reading_of(const civil_date& d) {
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  return r;
}

// Returns month, day, year as today, when it is a real date of the years
// 100..TODAY_YEAR_MAX, else NO_DATE.
civil_date today_of(int month, int day, int year) {
  if (year < kinday::YEAR_MIN || year > TODAY_YEAR_MAX || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    return kinday::NO_DATE;
  }
  return date_of(year * 10000 + month * 100 + day, TODAY_YEAR_MAX);
}

std::string person;
std::string people_file;   // its head and events
std::string people_ended;  // and its end
civil_date people_from = kinday::NO_DATE;

// Returns the UID's mark of a person: FNV-1a of their name and birth date,
// in hex, the same for the same person in every file.
std::string person_mark(const std::string& name, int birth) {
  constexpr std::uint32_t FNV_OFFSET = 2166136261U;
  constexpr std::uint32_t FNV_PRIME = 16777619U;
  const std::string marked = name + "\n" + std::to_string(birth);
  const std::uint32_t hash = std::accumulate(
      marked.begin(), marked.end(), FNV_OFFSET, [](std::uint32_t h, char c) {
        return (h ^ static_cast<unsigned char>(c)) * FNV_PRIME;
      });
  std::array<char, 9> hex{};
  for (std::size_t i = 0; i < 8; ++i) {
    hex[7 - i] = "0123456789abcdef"[(hash >> (4 * i)) & 0xFU];
  }
  return hex.data();
}

}  // namespace

extern "C" {

KINDAY_WEB const char* kinday_web_person(int birth, int month, int day,
                                         int year) {
  const civil_date born = date_of(birth, BIRTH_YEAR_MAX);
  const civil_date today = today_of(month, day, year);
  if (kinday::same_day(born, kinday::NO_DATE) ||
      kinday::same_day(today, kinday::NO_DATE)) {
    return "";
  }
  const kinday::named_day named = kinday::named_day_of(born);
  const kinday::kin_reading& r = named.reading;
  const civil_date next_return = kinday::day_of_kin_from(today, r.kin, 0);
  const civil_date birthday = kinday::next_birthday(born, today);
  const civil_date return52 =
      kinday::birthday_in(born, born.year + kinday::KIN_YEARS);
  person = R"({"kin":)" + std::to_string(r.kin) + R"(,"name":")" + named.name +
           R"(","colour":)" + std::to_string(r.colour) + R"(,"address":"#)" +
           std::to_string(born.month) + "-" + std::to_string(born.day) + "-" +
           std::to_string(born.year) + R"(","nextReturn":")" +
           iso(next_return) + R"(","returnIn":)" +
           std::to_string(kinday::days_from(today, next_return)) +
           R"(,"nextBirthday":")" + iso(birthday) + R"(","birthdayIn":)" +
           std::to_string(kinday::days_from(today, birthday)) +
           R"(,"birthdayKin":)" + std::to_string(reading_of(birthday).kin) +
           R"(,"moonDay":")" + named.moon_day + R"(","return52":")" +
           iso(return52) + R"("})";
  return person.c_str();
}

KINDAY_WEB int kinday_web_people_ics_start(int month, int day, int year) {
  people_from = today_of(month, day, year);
  people_file = kinday::calendar_head("kinday");
  return kinday::same_day(people_from, kinday::NO_DATE) ? 0 : 1;
}

KINDAY_WEB int kinday_web_people_ics_add(const char* name, int birth) {
  const civil_date born = date_of(birth, BIRTH_YEAR_MAX);
  if (name == nullptr || kinday::same_day(born, kinday::NO_DATE) ||
      kinday::same_day(people_from, kinday::NO_DATE)) {
    return 0;
  }
  const civil_date until =
      kinday::birthday_in(people_from, people_from.year + CALENDAR_YEARS);
  const std::string mark = person_mark(name, birth);
  const kinday::named_day named = kinday::named_day_of(born);
  const kinday::kin_reading& r = named.reading;
  std::array<char, 512> summary{};  // a name of 60 letters, and more
  for (int nth = 0;; ++nth) {
    const civil_date d = kinday::day_of_kin_from(people_from, r.kin, nth);
    if (kinday::days_from(d, until) <= 0) {
      break;
    }
    kinday::format_line(summary.data(), summary.size(),
                        kinday::page_text.return_summary,
                        {kinday::decimal(r.kin + 1).text.data(), name});
    kinday::append_event(
        people_file,
        "kin-" + kinday::ics_date(d) + "-" + mark + "@kinday.invalid", d,
        summary.data(), "");
  }
  for (int year = people_from.year;; ++year) {
    const civil_date d = kinday::birthday_in(born, year);
    if (kinday::days_from(d, until) <= 0) {
      break;
    }
    if (kinday::days_from(people_from, d) < 0) {
      continue;  // this year's is past
    }
    kinday::format_line(summary.data(), summary.size(),
                        kinday::page_text.birthday_summary,
                        {name, named.moon_day.c_str(),
                         kinday::decimal(reading_of(d).kin + 1).text.data()});
    kinday::append_event(
        people_file,
        "birthday-" + kinday::ics_date(d) + "-" + mark + "@kinday.invalid", d,
        summary.data(), "");
  }
  return 1;
}

KINDAY_WEB const char* kinday_web_people_ics() {
  people_ended = people_file + "END:VCALENDAR\r\n";
  return people_ended.c_str();
}
}
