#include "page_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "page_words_table.h"
#include "web_export.h"

namespace kinday {

page_words page_text = built_in_words;

bool has_page_report() {
  return page_text.report.kin_line != nullptr;
}

}  // namespace kinday

namespace {

using kinday::meaning_words;
using kinday::page_words;
using kinday::report_words;

// Returns whether every entry of `list` is there.
template <std::size_t N>
constexpr bool all_there(const std::array<const char*, N>& list) {
  return std::all_of(list.begin(), list.end(),
                     [](const char* word) { return word != nullptr; });
}

// Returns whether every word of `words` is there, and its report's either
// all there or all left to the command.
constexpr bool complete(const page_words& words) {
  const meaning_words& m = words.meaning;
  const report_words& r = words.report;
  const bool report_there =
      r.kin_line != nullptr && r.line_1 != nullptr && r.line_2 != nullptr &&
      r.line_3 != nullptr && r.line_4 != nullptr && r.guide != nullptr &&
      r.own_guide != nullptr && r.portal != nullptr &&
      all_there(r.name_order) && all_there(r.seal_names) &&
      all_there(r.seal_genders) && all_there(r.tone_names) &&
      all_there(r.tone_names_feminine) && all_there(r.colour_names) &&
      all_there(r.colour_names_feminine) && all_there(r.tone_powers_done) &&
      all_there(r.tone_actions_doing) && all_there(r.tone_essences_of) &&
      all_there(r.seal_essences_set) && all_there(r.seal_powers_of) &&
      all_there(r.seal_cells);
  return words.language != nullptr && words.wave_name != nullptr &&
         words.moon_title != nullptr && words.moon_year_span != nullptr &&
         words.long_date != nullptr && words.short_date != nullptr &&
         words.moon_day != nullptr && words.out_of_time != nullptr &&
         words.day_summary != nullptr && words.return_summary != nullptr &&
         words.birthday_summary != nullptr && all_there(words.seal_articles) &&
         all_there(words.castle_colours) && all_there(words.plasma_names) &&
         all_there(words.moon_names) && all_there(words.moon_animals) &&
         all_there(words.moon_animal_articles) && all_there(words.months) &&
         all_there(words.month_abbreviations) && all_there(m.seal_actions) &&
         all_there(m.seal_powers) && all_there(m.seal_essences) &&
         all_there(m.tone_actions) && all_there(m.tone_powers) &&
         all_there(m.tone_essences) && all_there(m.tone_questions) &&
         (report_there || r.kin_line == nullptr);
}
static_assert(complete(kinday::built_in_words),
              "web/words: the engine's table lacks a word");

// A word of the record by its name in the table: its first entry and how
// many there are (1 for a phrase).
struct word_slot {
  const char* name;
  const char** first;
  int count;
};

// Returns the slot of phrase `word`.
word_slot phrase(const char* name, const char*& word) {
  return {name, &word, 1};
}

// Returns the slot of list `list`.
template <std::size_t N>
word_slot list(const char* name, std::array<const char*, N>& list) {
  return {name, list.data(), static_cast<int>(N)};
}

// Returns where entry `index` of the table's word `name` is kept, or null
// for a name or index the engine has no word for. A word of a record is
// named by its path in the table: "report.seal_names".
const char** entry_of(const char* name, int index) {
  page_words& w = kinday::page_text;
  meaning_words& m = w.meaning;
  report_words& r = w.report;
  const std::array<word_slot, 46> slots{{
      phrase("wave_name", w.wave_name),
      phrase("moon_title", w.moon_title),
      phrase("moon_year_span", w.moon_year_span),
      phrase("long_date", w.long_date),
      phrase("short_date", w.short_date),
      phrase("moon_day", w.moon_day),
      phrase("out_of_time", w.out_of_time),
      phrase("day_summary", w.day_summary),
      phrase("return_summary", w.return_summary),
      phrase("birthday_summary", w.birthday_summary),
      list("seal_articles", w.seal_articles),
      list("castle_colours", w.castle_colours),
      list("plasma_names", w.plasma_names),
      list("moon_names", w.moon_names),
      list("moon_animals", w.moon_animals),
      list("moon_animal_articles", w.moon_animal_articles),
      list("months", w.months),
      list("month_abbreviations", w.month_abbreviations),
      list("meaning.seal_actions", m.seal_actions),
      list("meaning.seal_powers", m.seal_powers),
      list("meaning.seal_essences", m.seal_essences),
      list("meaning.tone_actions", m.tone_actions),
      list("meaning.tone_powers", m.tone_powers),
      list("meaning.tone_essences", m.tone_essences),
      list("meaning.tone_questions", m.tone_questions),
      phrase("report.kin_line", r.kin_line),
      phrase("report.line_1", r.line_1),
      phrase("report.line_2", r.line_2),
      phrase("report.line_3", r.line_3),
      phrase("report.line_4", r.line_4),
      phrase("report.guide", r.guide),
      phrase("report.own_guide", r.own_guide),
      phrase("report.portal", r.portal),
      list("report.name_order", r.name_order),
      list("report.seal_names", r.seal_names),
      list("report.seal_genders", r.seal_genders),
      list("report.tone_names", r.tone_names),
      list("report.tone_names_feminine", r.tone_names_feminine),
      list("report.colour_names", r.colour_names),
      list("report.colour_names_feminine", r.colour_names_feminine),
      list("report.tone_powers_done", r.tone_powers_done),
      list("report.tone_actions_doing", r.tone_actions_doing),
      list("report.tone_essences_of", r.tone_essences_of),
      list("report.seal_essences_set", r.seal_essences_set),
      list("report.seal_powers_of", r.seal_powers_of),
      list("report.seal_cells", r.seal_cells),
  }};
  for (const word_slot& slot : slots) {
    if (std::strcmp(slot.name, name) == 0) {
      return index >= 0 && index < slot.count ? slot.first + index : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

extern "C" {

// Returns the language of the engine's own words, "es".
KINDAY_WEB const char* kinday_web_words_language() {
  return kinday::built_in_words.language;
}

// Makes entry `index` (0 for a phrase) of the table's word `name` the
// text at `text`, which the page keeps for as long as it runs. Returns 1,
// or 0 for a name or index the engine has no word for.
KINDAY_WEB int kinday_web_set_word(const char* name, int index,
                                   const char* text) {
  const char** entry = entry_of(name, index);
  if (entry == nullptr || text == nullptr) {
    return 0;
  }
  *entry = text;
  return 1;
}

// Makes the engine's words its own language's again, as they were before
// any kinday_web_set_word: what the page does before it gives the words of
// another language, or to speak the engine's own.
KINDAY_WEB void kinday_web_use_built_in_words() {
  kinday::page_text = kinday::built_in_words;
}

}  // extern "C"
