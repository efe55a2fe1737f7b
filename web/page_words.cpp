#include "page_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "page_words_table.h"
#include "web_export.h"

namespace kinday {

page_words page_text = built_in_words;

}  // namespace kinday

namespace {

using kinday::page_words;

// Returns whether every entry of `list` is there.
template <std::size_t N>
constexpr bool all_there(const std::array<const char*, N>& list) {
  return std::all_of(list.begin(), list.end(),
                     [](const char* word) { return word != nullptr; });
}

// Returns whether every word of `words` is there.
constexpr bool complete(const page_words& words) {
  return words.language != nullptr && words.wave_name != nullptr &&
         words.moon_title != nullptr && words.moon_year_span != nullptr &&
         words.moon_day != nullptr && words.out_of_time != nullptr &&
         words.day_summary != nullptr && words.return_summary != nullptr &&
         words.birthday_summary != nullptr && all_there(words.seal_articles) &&
         all_there(words.castle_colours) && all_there(words.plasma_names) &&
         all_there(words.moon_names) && all_there(words.moon_animals) &&
         all_there(words.moon_animal_articles) && all_there(words.months);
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

// Returns where entry `index` of the table's word `name` is kept, or null
// for a name or index the engine has no word for.
const char** entry_of(const char* name, int index) {
  page_words& w = kinday::page_text;
  const std::array<word_slot, 15> slots{{
      {"wave_name", &w.wave_name, 1},
      {"moon_title", &w.moon_title, 1},
      {"moon_year_span", &w.moon_year_span, 1},
      {"moon_day", &w.moon_day, 1},
      {"out_of_time", &w.out_of_time, 1},
      {"day_summary", &w.day_summary, 1},
      {"return_summary", &w.return_summary, 1},
      {"birthday_summary", &w.birthday_summary, 1},
      {"seal_articles", w.seal_articles.data(), kinday::SEAL_COUNT},
      {"castle_colours", w.castle_colours.data(), kinday::CASTLE_COUNT},
      {"plasma_names", w.plasma_names.data(), kinday::WEEK_LENGTH},
      {"moon_names", w.moon_names.data(), kinday::MOON_COUNT},
      {"moon_animals", w.moon_animals.data(), kinday::MOON_COUNT},
      {"moon_animal_articles", w.moon_animal_articles.data(),
       kinday::MOON_COUNT},
      {"months", w.months.data(), 12},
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

}  // extern "C"
