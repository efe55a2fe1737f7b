// page_words: the web page's own words that the engine writes into the
// page, UTF-8: the names of the figures around a day's kin (figures.h),
// the moons, their animals and the months, and the phrases they are set
// in. Their table is web/words/<language>.json, "engine", which the build
// writes into built_in_words (cmake/page_words.cmake); a page in another
// language gives the engine its own (kinday_web_set_word). The report's
// words stay the command's (vocabulary.h): "Galactico" there, "Galáctica"
// here. Each phrase's "%s" and "%d" are filled by format_line
// (line_format.h), in order.
//
//   format_line(out, size, page_text.wave_name,
//               {page_text.seal_articles[0], seal_names[0]});
//     // "Onda Encantada del Dragon"
//   format_line(out, size, page_text.moon_title,
//               {"8", page_text.moon_names[7],
//                page_text.moon_animal_articles[7],
//                page_text.moon_animals[7]});
//     // "Luna 8 Galáctica del Halcón"
#pragma once

#include <array>

#include "kin_reading.h"

namespace kinday {

// The castles: the count's 260 kin in runs of 52.
inline constexpr int CASTLE_COUNT = KIN_COUNT / CASTLE_LENGTH;

struct page_words {
  const char* language;  // its tag, "es"

  // The name of a wave, from its first kin's seal: its article and its
  // name (vocabulary.h's seal_names): "Onda Encantada %s %s".
  const char* wave_name;
  // The title of a moon: its number 1..13, its name and its animal with
  // the article that the animal takes: "Luna %d %s %s %s".
  const char* moon_title;
  // The days of a thirteen-moon year: "26 julio 2025 – 25 julio 2026".
  const char* moon_year_span;
  // What a day of the calendar file says of its place in the moons: its
  // day 1..28 and its moon's name, or the day out of time.
  const char* moon_day;
  const char* out_of_time;
  // The summary of a day in the calendar file: its kin's number and name
  // and its place in the moons: "Kin 124 Semilla Resonante Amarillo ·
  // 1 Magnética".
  const char* day_summary;
  // The summaries of a person's events in the people's calendar file:
  // the return of their kin ("Kin 124 de Ana": its number, their name) and
  // their birthday ("Cumpleaños de Ana · 1 Magnética · kin 37": their
  // name, the day's place in the moons, its kin).
  const char* return_summary;
  const char* birthday_summary;

  // What the waves' names put before a seal's name, by seal 0..19: "del"
  // or "de la" ("Onda Encantada del Espejo", "de la Noche").
  std::array<const char*, SEAL_COUNT> seal_articles;
  // The castles' colours, by castle 0..4.
  std::array<const char*, CASTLE_COUNT> castle_colours;
  // The plasmas, by plasma 0..6, Dali to Silio.
  std::array<const char*, WEEK_LENGTH> plasma_names;
  // The moons' names after "Luna", by moon 0..12, Magnética to Cósmica;
  // their animals, and the article each animal takes.
  std::array<const char*, MOON_COUNT> moon_names;
  std::array<const char*, MOON_COUNT> moon_animals;
  std::array<const char*, MOON_COUNT> moon_animal_articles;
  // The months, by month 1..12 minus 1 (the report writes its own,
  // "augosto", from vocabulary.h).
  std::array<const char*, 12> months;
};

// The words the engine writes: built_in_words until the page gives its
// own. Only kinday_web_set_word (page_words.cpp) changes them.
extern page_words page_text;

}  // namespace kinday
