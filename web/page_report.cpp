/*
 * Puts a day's reading into the page's words, as UTF-8. has_page_report() decides the source: with
 * it, names and report are put together from page_text; without it, the Latin-1 names and report
 * are taken and converted by utf8_of. named_day_of gathers the reading, the kin's name and the
 * place in the moon, which page_report_of then sets into its phrases.
 */
#include "page_report.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "date_forms.h"
#include "encoding.h"
#include "line_format.h"
#include "page_words.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"

namespace {

using kinday::page_text;

// Returns entry `i` of a list of words.
template <std::size_t N>
const char* word(const std::array<const char*, N>& list, int i) {
  return kinday::web_entry(list, i, static_cast<const char*>(""));
}

// Returns whether seal 0..19 takes the page's feminine words.
bool is_feminine(int seal) {
  // Any entry other than "f" takes the base forms.
  return std::strcmp(word(page_text.report.seal_genders, seal), "f") == 0;
}

}  // namespace

void kinday::format_moon_day(const kin_reading& reading, char* out,
                             std::size_t size) {
  // Has to come first: the day out of time is no index into moon_names, which the general case
  // reads.
  if (reading.moon == DAY_OUT_OF_TIME) {
    format_line(out, size, page_text.out_of_time, {});
    return;
  }
  format_line(out, size, page_text.moon_day,
              {decimal(reading.day_in_moon + 1).text.data(),
               page_text.moon_names[static_cast<std::size_t>(reading.moon)]});
}

kinday::named_day kinday::named_day_of(const civil_date& d) {
  named_day named{{}, "", ""};
  // Fills the reading that both texts below are made from.
  compute_reading(named.reading, d.year, d.month, d.day);
  named.name = page_kin_name(named.reading);
  std::array<char, 96> place{};
  format_moon_day(named.reading, place.data(), place.size());
  named.moon_day = place.data();
  return named;
}

std::string kinday::utf8_of(const char* text) {
  // A Latin-1 character takes at most two bytes in UTF-8, hence twice the report's size.
  std::array<char, 2 * kinday::REPORT_SIZE> out{};
  kinday::latin1_to_utf8(text, out.data(), out.size());
  return out.data();
}

std::string kinday::phrase_of(const char* format,
                              std::initializer_list<std::string> texts) {
  std::string line;
  const auto* next = texts.begin();
  for (const char* c = format; *c != '\0'; ++c) {
    // "%s" and "%d" are treated alike: each takes the next text as it stands, so "%s, kin %d" with
    // "Ana" and "5" gives "Ana, kin 5". A place with no text left becomes empty, texts left over
    // are ignored, and any other '%' is copied.
    if (c[0] == '%' && (c[1] == 's' || c[1] == 'd')) {
      line += next != texts.end() ? *next++ : "";
      ++c;
    } else {
      line += *c;
    }
  }
  return line;
}

std::string kinday::page_kin_name(const kin_reading& r) {
  if (!has_page_report()) {
    std::array<char, FETCH_SIZE> latin1{};
    format_kin_name(r, latin1.data());
    return utf8_of(latin1.data());
  }
  const report_words& w = page_text.report;
  // The seal's gender governs the tone and colour words, which must agree with it.
  const bool feminine = is_feminine(r.seal);
  std::string name;
  // The language sets the order of the three parts. An entry that is neither "seal" nor "tone" is
  // taken as the colour.
  for (const char* part : w.name_order) {
    const std::string p = part;
    name += name.empty() ? "" : " ";
    if (p == "seal") {
      name += word(w.seal_names, r.seal);
    } else if (p == "tone") {
      name += word(feminine ? w.tone_names_feminine : w.tone_names, r.tone);
    } else {
      name +=
          word(feminine ? w.colour_names_feminine : w.colour_names, r.colour);
    }
  }
  return name;
}

std::string kinday::page_seal_name(int seal) {
  return has_page_report() ? word(page_text.report.seal_names, seal)
                           : utf8_of(word(seal_names, seal));
}

std::string kinday::page_tone_name(int tone) {
  // A tone named alone has no seal to agree with, so it takes the base form.
  return has_page_report() ? word(page_text.report.tone_names, tone)
                           : utf8_of(word(tone_names, tone));
}

std::string kinday::page_seal_cell(int seal) {
  // The page's list has one entry for four seals in a row, so seal 13 reads entry 13 / 4 = 3; the
  // other table is read by the seal itself.
  return has_page_report() ? word(page_text.report.seal_cells, seal / 4)
                           : utf8_of(word(seal_cells, seal));
}

std::string kinday::page_report_of(const civil_date& d) {
  if (!has_page_report()) {
    std::array<char, REPORT_SIZE> latin1{};
    format_report_of(d, latin1.data());
    return utf8_of(latin1.data());
  }
  const report_words& w = page_text.report;
  const named_day day = named_day_of(d);
  const kin_reading& r = day.reading;
  const char* mark = kin_marker(r);
  std::string report =
      long_date_of(d.month, d.day, d.year) + "\n\n" + day.name + "\n" +
      phrase_of(w.kin_line, {day.moon_day, decimal(r.kin + 1).text.data(),
                             mark[1] == '\0' ? "" : mark}) +
      "\n\n";
  report +=
      phrase_of(w.line_1, {word(w.tone_powers_done, r.tone),
                           word(page_text.meaning.seal_actions, r.seal)}) +
      "\n";
  report += phrase_of(w.line_2, {word(w.tone_actions_doing, r.tone),
                                 word(w.seal_essences_set, r.seal)}) +
            "\n";
  report += phrase_of(w.line_3, {word(w.seal_cells, r.seal / 4),
                                 word(w.seal_powers_of, r.seal)}) +
            "\n";
  // The tone's base name is used here even when the seal is feminine, unlike in the kin's name.
  report += phrase_of(w.line_4, {word(w.tone_names, r.tone),
                                 word(w.tone_essences_of, r.tone)}) +
            "\n";
  // A kin guided by its own seal has a sentence of its own, with no power to fill in.
  report += (r.guide == r.seal
                 ? std::string(w.own_guide)
                 : phrase_of(w.guide, {word(w.seal_powers_of, r.guide)})) +
            "\n";
  // The line end is written with or without a portal, so the report keeps the same line count
  // either way.
  report += std::string(r.portal != 0 ? w.portal : "") + "\n";
  return report;
}
