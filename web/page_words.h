// page_words: the web page's own words that the engine writes into the
// page, UTF-8: the names of the figures around a day's kin (figures.h),
// the moons, their animals and the months, and the phrases they are set
// in; what a day means; and, for a language other than the engine's own,
// the words of its report and the count's names. Their table is
// web/words/<language>.json, "engine", which the build writes into
// built_in_words (cmake/page_words.cmake); a page in another language gives the
// engine its own (kinday_web_set_word). The report's words, in the engine's own
// language, stay the command's (vocabulary.h): "Galactico" there, "Galáctica"
// here. Each phrase's "%s" and "%d" are filled by format_line (line_format.h),
// in order.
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

// The words of a report in the page's language, for a language whose
// report is not the command's (the engine's own language's is: its table
// gives none, and every pointer here is null). The report has the
// command's lines in the command's order (report.h), each built as the
// command builds it, from these words:
//
//   "26 July 1995"                                  the long date, below
//   "White Electric Wizard"                         the kin's name
//   "Day 1 of the Magnetic Moon, Kin 94"            kin_line
//   "I Activate in order to Enchant,"               line_1
//   "Bonding Receptivity."                          line_2
//   "I seal the Output of Timelessness"             line_3
//   "With the Electric tone of Service."            line_4
//   "I am guided by the power of Endlessness."      guide, or own_guide
//   "I am a Galactic Activation Portal."            portal, or nothing
struct report_words {
  const char* kin_line;   // its place in the moons, kin and mark
  const char* line_1;     // the tone's power, as "I" do it, for the
                          // seal's action: "I %s in order to %s,"
  const char* line_2;     // the tone's action, doing it, and the seal's
                          // essence: "%s %s."
  const char* line_3;     // the seal's cell and power: "I seal the %s %s"
  const char* line_4;     // the tone and its essence: "With the %s tone %s."
  const char* guide;      // the guide seal's power
  const char* own_guide;  // when the guide is the seal itself
  const char* portal;     // an activation portal's line
  // The kin's name: the words "seal", "tone" and "colour" in the order
  // the language names a kin ("colour", "tone", "seal" in English).
  std::array<const char*, 3> name_order;
  // The seals' names and genders ("m" or "f"), by seal 0..19; the tones'
  // and the colours' names, for a seal of each gender.
  std::array<const char*, SEAL_COUNT> seal_names;
  std::array<const char*, SEAL_COUNT> seal_genders;
  std::array<const char*, TONE_COUNT> tone_names;
  std::array<const char*, TONE_COUNT> tone_names_feminine;
  std::array<const char*, 4> colour_names;
  std::array<const char*, 4> colour_names_feminine;
  // The tones' powers as "I" do them ("Unify"), their actions as one
  // does them ("Attracting"), and their essences as line_4 sets them ("of
  // Purpose"), by tone 0..12.
  std::array<const char*, TONE_COUNT> tone_powers_done;
  std::array<const char*, TONE_COUNT> tone_actions_doing;
  std::array<const char*, TONE_COUNT> tone_essences_of;
  // The seals' essences as line_2 sets them, their powers as line_3 and
  // the guide set them ("of Birth"), by seal 0..19; and the cells, by
  // seal / 4 ("Input", "Store", "Process", "Output", "Matrix").
  std::array<const char*, SEAL_COUNT> seal_essences_set;
  std::array<const char*, SEAL_COUNT> seal_powers_of;
  std::array<const char*, SEAL_COUNT / 4> seal_cells;
};

// What a day means, in the page's words: each seal's and each tone's
// action, power and essence, and each tone's question, which is also the
// question of the moon of that tone.
struct meaning_words {
  std::array<const char*, SEAL_COUNT> seal_actions;
  std::array<const char*, SEAL_COUNT> seal_powers;
  std::array<const char*, SEAL_COUNT> seal_essences;
  std::array<const char*, TONE_COUNT> tone_actions;
  std::array<const char*, TONE_COUNT> tone_powers;
  std::array<const char*, TONE_COUNT> tone_essences;
  std::array<const char*, TONE_COUNT> tone_questions;
};

struct page_words {
  const char* language;  // its tag, "es"

  // The name of a wave, from its first kin's seal: its article and its
  // name (vocabulary.h's seal_names): "Onda Encantada %s %s".
  const char* wave_name;
  // The title of a moon: its number 1..13, its name and its animal with
  // the article that the animal takes: "Luna %d %s %s %s".
  const char* moon_title;
  // The days of a thirteen-moon year, its first and its last day in the
  // short form: "26 jul 2025 – 25 jul 2026".
  const char* moon_year_span;
  // The page's two forms of a date: long, for what is read as a sentence
  // ("26 de julio de 2025": the day, the month's name, the year), and
  // short, where room is scarce ("26 jul 2025": the month's abbreviation).
  const char* long_date;
  const char* short_date;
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
  std::array<const char*, 12> month_abbreviations;

  meaning_words meaning;
  report_words report;  // all null for the engine's own language
};

// The words the engine writes: built_in_words until the page gives its
// own. Only kinday_web_set_word and kinday_web_use_built_in_words
// (page_words.cpp) change them.
extern page_words page_text;

// Returns whether the page's words have a report of their own; without,
// the report and the count's names are the command's (report.h,
// vocabulary.h).
bool has_page_report();

}  // namespace kinday
