#include "people.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "count_calendar.h"
#include "date_forms.h"
#include "figures.h"
#include "ics.h"
#include "json.h"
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

// Returns the reading of real date `d`.
kinday::kin_reading reading_of(const civil_date& d) {
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  return r;
}

// Returns month, day, year as today, when it is a real date of the years
// 100..TODAY_YEAR_MAX, else NO_DATE.
civil_date today_of(int month, int day, int year) {
  // Checked before packing, because a part too large would carry into the next: month 1, day 101
  // would pack as 201, the first of February. A day such as 30 February passes here and is refused
  // by date_of.
  if (year < kinday::YEAR_MIN || year > TODAY_YEAR_MAX || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    return kinday::NO_DATE;
  }
  return date_of(year * 10000 + month * 100 + day, TODAY_YEAR_MAX);
}

std::string person;
std::string people_file;   // its head and events
std::string people_ended;  // and its end
// NO_DATE until a start succeeds, which is how add knows to refuse.
civil_date people_from = kinday::NO_DATE;

// Returns the UID's mark of a person: their birth date and every byte of
// their name, in hex, the same for the same person in every file and
// another for any other: "19900517-416e61" for Ana.
std::string person_mark(const std::string& name, int birth) {
  std::string mark = std::to_string(birth);
  mark += '-';
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    mark += "0123456789abcdef"[byte >> 4U];
    mark += "0123456789abcdef"[byte & 0xFU];
  }
  return mark;
}

// Appends `"name":` and `value`, a JSON text, to `out`.
void append_field(std::string& out, const char* name,
                  const std::string& value) {
  kinday::append_json_name(out, name);
  kinday::append_json_text(out, value.c_str());
}

// Appends `"name":` and the integer `value` to `out`.
void append_number(std::string& out, const char* name, int value) {
  kinday::append_json_name(out, name);
  out += std::to_string(value);
}

bool people_alarm = false;  // each event with its reminder
std::string people_stamp;   // the DTSTAMP of the file's events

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
  person.clear();
  if (kinday::days_from(today, born) > 0) {
    person = R"({"future":1})";
    return person.c_str();
  }
  const kinday::named_day named = kinday::named_day_of(born);
  const kinday::kin_reading& r = named.reading;
  const civil_date next_return = kinday::day_of_kin_from(today, r.kin, 0);
  const civil_date birthday = kinday::next_birthday(born, today);
  const civil_date return52 =
      kinday::birthday_in(born, born.year + kinday::KIN_YEARS);
  person += '{';
  append_number(person, "kin", r.kin);
  append_field(person, "name", named.name);
  append_number(person, "colour", r.colour);
  std::string address = "#";
  address += std::to_string(born.month);
  address += '-';
  address += std::to_string(born.day);
  address += '-';
  address += std::to_string(born.year);
  append_field(person, "address", address);
  kinday::append_json_name(person, "nextReturn");
  kinday::append_json_date(person, next_return);
  append_number(person, "returnIn", kinday::days_from(today, next_return));
  kinday::append_json_name(person, "nextBirthday");
  kinday::append_json_date(person, birthday);
  append_number(person, "birthdayIn", kinday::days_from(today, birthday));
  append_number(person, "birthdayKin", reading_of(birthday).kin);
  append_field(person, "moonDay", named.moon_day);
  kinday::append_json_name(person, "return52");
  kinday::append_json_date(person, return52);
  append_number(person, "return52In", kinday::days_from(today, return52));
  person += "}";
  return person.c_str();
}

KINDAY_WEB int kinday_web_people_ics_start(int month, int day, int year,
                                           int stamp_date, int stamp_time,
                                           int alarm) {
  people_from = today_of(month, day, year);
  people_file = kinday::calendar_head("kinday");
  const civil_date stamp = kinday::unpacked_date(stamp_date);
  if (kinday::same_day(stamp, kinday::NO_DATE) || stamp.year > BIRTH_YEAR_MAX ||
      stamp_time < 0 || stamp_time > 235959 || stamp_time % 100 > 59 ||
      stamp_time / 100 % 100 > 59) {
    people_from = kinday::NO_DATE;
  } else {
    std::array<char, 8> time{};
    std::snprintf(time.data(), time.size(), "%06d", stamp_time);
    people_stamp = kinday::ics_date(stamp);
    people_stamp += 'T';
    people_stamp += time.data();
    people_stamp += 'Z';
  }
  people_alarm = alarm != 0;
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
  const std::string number = std::to_string(r.kin + 1);
  // Each event says the kin's name and the day's place in the moons.
  const auto event = [&](const std::string& kind, const civil_date& d,
                         const std::string& summary) {
    const kinday::named_day on = kinday::named_day_of(d);
    std::string uid = kind;
    uid += '-';
    uid += kinday::ics_date(d);
    uid += '-';
    uid += mark;
    uid += "@kinday.invalid";
    kinday::append_event(people_file,
                         {d, uid, people_stamp, summary,
                          kinday::phrase_of(kinday::page_text.day_summary,
                                            {std::to_string(on.reading.kin + 1),
                                             on.name, on.moon_day}),
                          people_alarm});
  };
  for (int nth = 0;; ++nth) {
    const civil_date d = kinday::day_of_kin_from(people_from, r.kin, nth);
    if (kinday::days_from(d, until) <= 0) {
      break;
    }
    event("kin", d,
          kinday::phrase_of(kinday::page_text.return_summary, {number, name}));
  }
  for (int year = people_from.year;; ++year) {
    const civil_date d = kinday::birthday_in(born, year);
    if (kinday::days_from(d, until) <= 0) {
      break;
    }
    if (kinday::days_from(people_from, d) < 0) {
      continue;  // this year's is past
    }
    event("birthday", d,
          kinday::phrase_of(
              kinday::page_text.birthday_summary,
              {name, named.moon_day, std::to_string(reading_of(d).kin + 1)}));
  }
  return 1;
}

KINDAY_WEB const char* kinday_web_people_ics() {
  // The end goes on a copy, so people_file stays open and more people can be added after a call.
  people_ended = people_file + "END:VCALENDAR\r\n";
  return people_ended.c_str();
}
}
