// kinday_figures: the figures that the web page shows around a date, from
// the native build of the engine, as JSON, for the page's tests to hold
// the page against.
//
//   kinday_figures 7-26-2025 5-17-2024
//     // {"kin":124,"oracle":{...},"wave":{...},"plasma":1,"heptad":1,
//     //  "harmonic":31,"harmonicCell":"la entrada","harmonicKin":[...],
//     //  "castle":3,...}
//
// The first argument selects the date as the command's does, over the
// second, today, which also starts the days of the kin that are listed.
// With "person" first, it prints the native engine's figures of a person
// born on the date (people.h):
//
//   kinday_figures person 7-26-1995 12-19-2026
#include <array>
#include <cstdio>
#include <string>

#include "count_calendar.h"
#include "date_selection.h"
#include "encoding.h"
#include "figures.h"
#include "kin_cycle.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_words.h"
#include "people.h"
#include "report.h"
#include "vocabulary.h"

namespace {

using kinday::civil_date;

// Returns a date as JSON: "2025-07-26", or null for none.
std::string json_date(const civil_date& d) {
  if (kinday::same_day(d, kinday::NO_DATE)) {
    return "null";
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "\"%04d-%02d-%02d\"", d.year, d.month,
                d.day);
  return text.data();
}

// Returns the report's name of kin index `kin`, in UTF-8.
std::string name_of(int kin) {
  static const auto cycle = kinday::readings_by_kin();
  const kinday::kin_reading& r = cycle[static_cast<std::size_t>(kin)];
  std::array<char, kinday::FETCH_SIZE> latin1{};
  kinday::format_kin_name(r, latin1.data());
  std::array<char, 256> out{};
  kinday::latin1_to_utf8(latin1.data(), out.data(), out.size());
  return out.data();
}

// Returns one kin of the oracle as JSON.
std::string oracle_kin(const civil_date& d, const kinday::kin_reading& r,
                       int kin) {
  return "{\"kin\":" + std::to_string(kin + 1) + ",\"name\":\"" + name_of(kin) +
         "\",\"day\":" + json_date(kinday::nearest_day_of_kin(d, r, kin)) + "}";
}

// Returns the kin of the harmonic of date `d`'s kin, with the day of each
// nearest `d`, as JSON objects separated by commas.
std::string harmonic_kin(const civil_date& d, const kinday::kin_reading& r) {
  std::string out;
  const int first = kinday::harmonic_of(r.kin) * kinday::HARMONIC_LENGTH;
  for (int kin = first; kin < first + kinday::HARMONIC_LENGTH; ++kin) {
    out += (kin > first ? "," : "") + oracle_kin(d, r, kin);
  }
  return out;
}

// Prints the engine's figures of a person born on date `birth`, today
// being `today`; returns the exit status.
int print_person(const char* birth, const char* today) {
  const civil_date b = kinday::read_date_argument(birth);
  const civil_date t = kinday::read_date_argument(today);
  const char* figures =
      kinday_web_person(kinday::packed_date(b), t.month, t.day, t.year);
  if (*figures == '\0') {
    std::fputs("kinday_figures: no such person\n", stderr);
    return 2;
  }
  std::puts(figures);
  return std::fclose(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "person") {
    return print_person(argv[2], argv[3]);
  }
  if (argc != 3) {
    std::fputs("usage: kinday_figures DATE TODAY\n", stderr);
    return 2;
  }
  const civil_date today = kinday::read_date_argument(argv[2]);
  const char* args[] = {"kinday", argv[1], nullptr};
  if (!kinday::is_real_date(today) || !kinday::select_date(2, args, &today)) {
    std::fputs("kinday_figures: no such date\n", stderr);
    return 2;
  }
  const civil_date d = kinday::selected_date;
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  const kinday::oracle o = kinday::oracle_of(r);
  std::string out = "{\"kin\":" + std::to_string(r.kin + 1) + ",\"oracle\":{";
  out += "\"destiny\":" + oracle_kin(d, r, o.destiny);
  out += ",\"guide\":" + oracle_kin(d, r, o.guide);
  out += ",\"analog\":" + oracle_kin(d, r, o.analog);
  out += ",\"antipode\":" + oracle_kin(d, r, o.antipode);
  out += ",\"occult\":" + oracle_kin(d, r, o.occult) + "}";
  const int first = kinday::wave_first_kin(r.kin);
  const auto seal = static_cast<std::size_t>(first % kinday::SEAL_COUNT);
  std::array<char, kinday::FETCH_SIZE> wave{};
  kinday::format_line(
      wave.data(), wave.size(), kinday::page_text.wave_name,
      {kinday::page_text.seal_articles[seal], kinday::seal_names[seal]});
  out += ",\"wave\":{\"name\":\"" + std::string(wave.data()) +
         "\",\"first\":" + std::to_string(first + 1) + ",\"days\":[";
  for (int place = 0; place < kinday::TONE_COUNT; ++place) {
    out += std::string(place > 0 ? "," : "") + "{\"kin\":" +
           std::to_string((first + place) % kinday::KIN_COUNT + 1) +
           ",\"tone\":" + std::to_string(place + 1) +
           ",\"date\":" + json_date(kinday::wave_day(d, r, place)) + "}";
  }
  const int plasma = kinday::plasma_of(r);
  const int castle = kinday::castle_of(r.kin);
  out += "]},\"plasma\":" +
         (plasma < 0 ? std::string("null") : std::to_string(plasma + 1)) +
         ",\"plasmaName\":" +
         (plasma < 0
              ? std::string("null")
              : "\"" +
                    std::string(
                        kinday::page_text
                            .plasma_names[static_cast<std::size_t>(plasma)]) +
                    "\"") +
         ",\"heptad\":" +
         (kinday::heptad_of(r) < 0 ? std::string("null")
                                   : std::to_string(kinday::heptad_of(r) + 1)) +
         ",\"harmonic\":" + std::to_string(kinday::harmonic_of(r.kin) + 1) +
         ",\"harmonicCell\":\"" +
         kinday::seal_cells[static_cast<std::size_t>(
             kinday::harmonic_of(r.kin) * kinday::HARMONIC_LENGTH %
             kinday::SEAL_COUNT)] +
         "\",\"harmonicKin\":[" + harmonic_kin(d, r) + "]" +
         ",\"castle\":" + std::to_string(castle + 1) + ",\"castleColour\":\"" +
         kinday::page_text.castle_colours[static_cast<std::size_t>(castle)] +
         "\",\"found\":[";
  for (int nth = 0; nth < 3; ++nth) {
    out += std::string(nth > 0 ? "," : "") +
           json_date(kinday::day_of_kin_from(today, r.kin, nth));
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return std::fclose(stdout) == 0 ? 0 : 1;
}
