#include "report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "date_selection.h"
#include "line_format.h"
#include "vocabulary.h"

namespace kinday {

kin_reading selected_reading{};

namespace {

constexpr const char* OWN_GUIDE = "Estoy guiado por mi propio poder al doble.";
constexpr const char* PORTAL = "Soy un Portal de Activacion Galactico.";

// Returns entry i of a table indexed by a field of the reading.
template <typename Table>
const char* at(const Table& table, int i) {
  return table[static_cast<std::size_t>(i)];
}

// Formats one line into a scratch buffer and appends it to `store`. The
// format is always one of the literals of compose_into.
void append_formatted(line_buffer& store, const char* format,
                      std::initializer_list<const char*> texts) {
  std::array<char, SCRATCH_SIZE> scratch{};
  format_line(scratch.data(), scratch.size(), format, texts);
  append_line_to(store, scratch.data());
}

}  // namespace

void format_kin_name(const kin_reading& reading, char* dest) {
  format_line(dest, FETCH_SIZE, "%s %s %s",
              {at(seal_names, reading.seal), at(tone_names, reading.tone),
               at(colour_names, reading.colour)});
}

namespace {

// Computes the reading of date `d` into `r` and replaces the lines of
// `store` with its report's nine lines; returns 1.
int compose_into(const civil_date& d, kin_reading& r, line_buffer& store) {
  compute_reading(r, d.year, d.month, d.day);
  store.cursor = 0;

  std::array<char, FETCH_SIZE> name{};
  format_kin_name(r, name.data());
  append_line_to(store, name.data());
  append_formatted(store, "Yo %s para %s,",
                   {at(tone_verbs, r.tone), at(seal_verbs, r.seal)});
  append_formatted(store, "%s %s.",
                   {at(tone_actions, r.tone), at(seal_essences, r.seal)});
  append_formatted(store, "Sello %s %s",
                   {at(seal_cells, r.seal), at(seal_powers, r.seal)});
  append_formatted(store, "Con el tono %s %s.",
                   {at(tone_names_lower, r.tone), at(tone_powers, r.tone)});
  if (r.guide == r.seal) {
    append_formatted(store, "%s", {OWN_GUIDE});
  } else {
    append_formatted(store, "Estoy guiado por el poder %s.",
                     {at(seal_powers, r.guide)});
  }
  append_formatted(store, "%s", {r.portal == 1 ? PORTAL : ""});
  append_formatted(store, "%d %s %d",
                   {decimal(d.day).text.data(), at(month_names, d.month - 1),
                    decimal(d.year).text.data()});
  if (r.moon < DAY_OUT_OF_TIME) {
    append_formatted(
        store, "%d %s",
        {decimal(r.day_in_moon + 1).text.data(), at(tone_names, r.moon)});
  } else {
    append_formatted(store, "%s", {at(tone_names, DAY_OUT_OF_TIME)});
  }
  return 1;
}

}  // namespace

const char* kin_marker(const kin_reading& reading) {
  if (reading.central_column == 1) {
    return " C";
  }
  return reading.portal == 1 ? " *" : " ";
}

namespace {

// Writes the report of the lines in `store`, whose reading is `r`, into
// `dest` of REPORT_SIZE bytes; returns its length.
std::size_t format_from(const line_buffer& store, const kin_reading& r,
                        char* dest) {
  std::array<char, FETCH_SIZE> line{};
  std::size_t length = 0;

  // Appends line n of the store, then `tail`.
  const auto put_line = [&](std::int16_t n, const char* tail) {
    fetch_line_from(store, line.data(), n);
    for (const char* text : {static_cast<const char*>(line.data()), tail}) {
      const std::size_t size =
          std::min(std::strlen(text), REPORT_SIZE - 1 - length);
      std::memcpy(dest + length, text, size);
      length += size;
    }
    dest[length] = '\0';
  };

  put_line(7, "\n\n");
  put_line(0, "\n");
  put_line(8, ", ");
  length += format_line(dest + length, REPORT_SIZE - length, "Kin : %d%s\n\n",
                        {decimal(r.kin + 1).text.data(), kin_marker(r)});
  for (std::int16_t i = 1; i <= 6; ++i) {
    put_line(i, "\n");
  }
  return length;
}

}  // namespace

int compose_reading() {
  return compose_into(selected_date, selected_reading, line_store);
}

std::size_t format_reading(char* dest) {
  compose_reading();
  return format_from(line_store, selected_reading, dest);
}

std::size_t format_report_of(const civil_date& d, char* dest) {
  kin_reading r{};
  line_buffer store{};
  compose_into(d, r, store);
  return format_from(store, r, dest);
}

void print_reading(text_encoding encoding, std::FILE* out) {
  std::array<char, REPORT_SIZE> report{};
  std::array<char, 2 * REPORT_SIZE> utf8{};
  format_reading(report.data());
  const char* text = report.data();
  if (encoding == text_encoding::utf8) {
    latin1_to_utf8(report.data(), utf8.data(), utf8.size());
    text = utf8.data();
  }
  // A line at a time, as a line-buffered terminal takes them cheapest.
  for (const char* line = text; *line != '\0';) {
    const char* end = std::strchr(line, '\n');
    const std::size_t length = end != nullptr
                                   ? static_cast<std::size_t>(end - line) + 1
                                   : std::strlen(line);
    std::fwrite(line, 1, length, out);
    line += length;
  }
}

}  // namespace kinday
