#include "day_view.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "count_calendar.h"
#include "date_forms.h"
#include "date_selection.h"
#include "figures.h"
#include "ics.h"
#include "json.h"
#include "kin_cycle.h"
#include "kin_reading.h"
#include "line_format.h"
#include "moon_grid.h"
#include "page_report.h"
#include "page_words.h"
#include "palette.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"

namespace {

using kinday::append_json_date;
using kinday::append_json_name;
using kinday::append_json_text;
using kinday::civil_date;
using kinday::kin_reading;

// The years a date field holds: four digits.
constexpr int FIELD_YEAR_MAX = 9999;
// The days of its kin that the view lists from today.
constexpr int FOUND_DAYS = 3;

std::string view;

// Appends `"name":` and the integer `value`.
void append_number(std::string& out, const char* name, int value) {
  append_json_name(out, name);
  out += std::to_string(value);
}

// Appends `"name":` and UTF-8 `text`.
void append_text(std::string& out, const char* name, const char* text) {
  append_json_name(out, name);
  append_json_text(out, text);
}

// Appends `"name":` and date `d`.
void append_date(std::string& out, const char* name, const civil_date& d) {
  append_json_name(out, name);
  append_json_date(out, d);
}

// Returns the reading of kin index 0..259.
const kin_reading& reading_of_kin(int kin) {
  static const auto cycle = kinday::readings_by_kin();
  return cycle[static_cast<std::size_t>(kin)];
}

// Returns the name of kin index 0..259 in the page's words, UTF-8.
std::string name_of_kin(int kin) {
  return kinday::page_kin_name(reading_of_kin(kin));
}

// Appends the oracle of date `d` with reading `r`.
void append_oracle(std::string& out, const civil_date& d,
                   const kin_reading& r) {
  const kinday::oracle o = kinday::oracle_of(r);
  // Its places in the order a reader meets them.
  const std::array<std::pair<const char*, int>, 5> places{{
      {"guide", o.guide},
      {"antipode", o.antipode},
      {"destiny", o.destiny},
      {"analog", o.analog},
      {"occult", o.occult},
  }};
  append_json_name(out, "oracle");
  out += '[';
  for (const auto& [role, kin] : places) {
    out += out.back() == '[' ? "{" : ",{";
    append_text(out, "role", role);
    append_number(out, "kin", kin);
    append_text(out, "name", name_of_kin(kin).c_str());
    append_number(out, "colour", reading_of_kin(kin).colour);
    // The destiny's day is the day shown, a 29 February too, which the
    // count gives 1 March's kin.
    append_date(out, "day",
                kin == o.destiny ? kinday::real_day_of(d)
                                 : kinday::nearest_day_of_kin(d, r, kin));
    out += '}';
  }
  out += ']';
}

// Appends the wave of date `d` with reading `r`.
void append_wave(std::string& out, const civil_date& d, const kin_reading& r) {
  const int first = kinday::wave_first_kin(r.kin);
  const auto seal = static_cast<std::size_t>(first % kinday::SEAL_COUNT);
  std::array<char, kinday::FETCH_SIZE> name{};
  kinday::format_line(name.data(), name.size(), kinday::page_text.wave_name,
                      {kinday::page_text.seal_articles[seal],
                       kinday::page_seal_name(static_cast<int>(seal)).c_str()});
  append_json_name(out, "wave");
  out += '{';
  append_text(out, "name", name.data());
  append_number(out, "first", first);
  append_json_name(out, "days");
  out += '[';
  for (int place = 0; place < kinday::TONE_COUNT; ++place) {
    const int kin = kinday::wrap_260(first + place);
    out += place == 0 ? "{" : ",{";
    append_number(out, "kin", kin);
    append_text(out, "name", name_of_kin(kin).c_str());
    append_date(out, "day", kinday::wave_day(d, r, place));
    out += '}';
  }
  out += "]}";
}

// Appends the plasma, the castle, the week and the harmonic of date `d`
// with reading `r`.
void append_figures(std::string& out, const civil_date& d,
                    const kin_reading& r) {
  const int plasma = kinday::plasma_of(r);
  append_json_name(out, "plasma");
  if (plasma < 0) {
    out += "null";
  } else {
    out += '{';
    append_number(out, "index", plasma);
    append_text(out, "name",
                kinday::web_entry(kinday::page_text.plasma_names, plasma, ""));
    out += '}';
  }
  const int castle = kinday::castle_of(r.kin);
  append_json_name(out, "castle");
  out += '{';
  append_number(out, "index", castle);
  append_number(out, "count", kinday::CASTLE_COUNT);
  append_text(out, "colour",
              kinday::web_entry(kinday::page_text.castle_colours, castle, ""));
  out += '}';
  const int heptad = kinday::heptad_of(r);
  append_json_name(out, "heptad");
  if (heptad < 0) {
    out += "null";
  } else {
    out += '{';
    append_number(out, "index", heptad);
    append_text(out, "fill",
                kinday::web_entry(kinday::colour_fills, heptad, ""));
    out += '}';
  }
  const int harmonic = kinday::harmonic_of(r.kin);
  const int first = harmonic * kinday::HARMONIC_LENGTH;
  append_json_name(out, "harmonic");
  out += '{';
  append_number(out, "index", harmonic);
  append_text(out, "cell",
              kinday::page_seal_cell(first % kinday::SEAL_COUNT).c_str());
  append_json_name(out, "kin");
  out += '[';
  for (int kin = first; kin < first + kinday::HARMONIC_LENGTH; ++kin) {
    out += kin == first ? "{" : ",{";
    append_number(out, "kin", kin);
    append_date(out, "day", kinday::nearest_day_of_kin(d, r, kin));
    out += '}';
  }
  out += "]}";
}

// Appends the thirteen-moon year of date `d`.
void append_year(std::string& out, const civil_date& d) {
  const int year = kinday::moon_year_of(d);
  std::string name;
  if (year >= kinday::YEAR_MIN) {  // 26 July of the year 99 is no date
    kin_reading r{};
    kinday::compute_reading(r, static_cast<std::int16_t>(year),
                            kinday::MOON_YEAR_MONTH, kinday::MOON_YEAR_DAY);
    name = kinday::page_kin_name(r);
  }
  // 26 July Y to 25 July Y + 1, the day out of time: the year 99 has its
  // days too.
  const std::string first = kinday::short_date_of(kinday::MOON_YEAR_MONTH,
                                                  kinday::MOON_YEAR_DAY, year);
  const std::string last = kinday::short_date_of(
      kinday::MOON_YEAR_MONTH, kinday::MOON_YEAR_DAY - 1, year + 1);
  std::array<char, 128> span{};
  kinday::format_line(span.data(), span.size(),
                      kinday::page_text.moon_year_span,
                      {first.c_str(), last.c_str()});
  append_json_name(out, "year");
  out += '{';
  append_number(out, "year", year);
  append_text(out, "name", name.c_str());
  append_text(out, "span", span.data());
  append_number(out, "ics", kinday::has_ics(year) ? 1 : 0);
  out += '}';
}

// Appends what the day of reading `r` means: its seal's and its tone's
// action, power and essence, and its tone's question.
void append_meaning(std::string& out, const kin_reading& r) {
  const kinday::meaning_words& m = kinday::page_text.meaning;
  append_json_name(out, "meaning");
  out += '{';
  append_json_name(out, "seal");
  out += '{';
  append_text(out, "name", kinday::page_seal_name(r.seal).c_str());
  append_text(out, "action", kinday::web_entry(m.seal_actions, r.seal, ""));
  append_text(out, "power", kinday::web_entry(m.seal_powers, r.seal, ""));
  append_text(out, "essence", kinday::web_entry(m.seal_essences, r.seal, ""));
  out += '}';
  append_json_name(out, "tone");
  out += '{';
  append_number(out, "number", r.tone + 1);
  append_text(out, "name", kinday::page_tone_name(r.tone).c_str());
  append_text(out, "action", kinday::web_entry(m.tone_actions, r.tone, ""));
  append_text(out, "power", kinday::web_entry(m.tone_powers, r.tone, ""));
  append_text(out, "essence", kinday::web_entry(m.tone_essences, r.tone, ""));
  append_text(out, "question", kinday::web_entry(m.tone_questions, r.tone, ""));
  out += "}}";
}

// Appends the next days of kin `kin` from `today` (NO_DATE: none).
void append_found(std::string& out, const civil_date& today, int kin) {
  append_json_name(out, "found");
  out += '[';
  for (int nth = 0; nth < FOUND_DAYS && kinday::is_real_date(today); ++nth) {
    const civil_date d = kinday::day_of_kin_from(today, kin, nth);
    if (kinday::same_day(d, kinday::NO_DATE)) {
      break;
    }
    if (nth > 0) {
      out += ',';
    }
    append_json_date(out, d);
  }
  out += ']';
}

}  // namespace

extern "C" {

KINDAY_WEB const char* kinday_web_day_view(const char* address, int month,
                                           int day, int year) {
  // A today outside the years 100..32767 is no today, as for the command;
  // nor is one with no such month or day.
  const bool known = year >= kinday::YEAR_MIN && year <= kinday::YEAR_MAX &&
                     month >= 1 && month <= 12 && day >= 1 && day <= 31;
  const civil_date today{static_cast<std::int16_t>(known ? month : 0),
                         static_cast<std::int16_t>(known ? day : 0),
                         static_cast<std::int16_t>(known ? year : 0)};
  const bool given = address != nullptr && address[0] != '\0';
  const char* argv[] = {"kinday", address, nullptr};
  view.clear();
  if (!kinday::select_date(given ? 2 : 1, argv, known ? &today : nullptr)) {
    return "";
  }
  std::array<char, kinday::REPORT_SIZE> report{};
  kinday::format_reading(report.data());
  const civil_date d = kinday::selected_date;
  const kin_reading r = kinday::selected_reading;
  const civil_date real = kinday::real_day_of(d);
  view += '{';
  append_text(view, "report",
              kinday::has_page_report()
                  ? kinday::page_report_of(d).c_str()
                  : kinday::utf8_of(report.data()).c_str());
  append_meaning(view, r);
  append_number(view, "kin", r.kin);
  append_text(view, "name", name_of_kin(r.kin).c_str());
  append_number(view, "colour", r.colour);
  append_text(view, "fill",
              kinday::colour_fills[static_cast<std::size_t>(r.colour)]);
  const char* mark = kinday::kin_marker(r);
  append_text(view, "mark", mark[1] == '\0' ? "" : mark);
  append_number(view, "portal", r.portal);
  append_number(view, "central", r.central_column);
  append_date(view, "day", real);
  append_text(view, "field",
              d.year <= FIELD_YEAR_MAX && kinday::is_real_date(d)
                  ? kinday_web_date_iso(kinday::packed_date(d))
                  : "");
  append_date(view, "before", kinday::previous_day(real));
  append_date(view, "after", kinday::next_day(real));
  append_date(view, "moonBefore", kinday::moon_before(d, r));
  append_date(view, "moonAfter", kinday::moon_after(d, r));
  append_year(view, d);
  append_oracle(view, d, r);
  append_wave(view, d, r);
  append_figures(view, d, r);
  append_found(view, known ? today : kinday::NO_DATE, r.kin);
  append_json_name(view, "moon");
  kinday::append_moon_view(view, d, r);
  view += '}';
  return view.c_str();
}
}
