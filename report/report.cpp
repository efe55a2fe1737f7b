#include "report.h"

#include <cstdio>

#include "date_selection.h"
#include "vocabulary.h"

namespace kinday {

kin_reading selected_reading{};

namespace {

constexpr std::int16_t DAY_OUT_OF_TIME = 13;  // moon index of 25 July

constexpr const char* OWN_GUIDE = "Estoy guiado por mi propio poder al doble.";
constexpr const char* PORTAL = "Soy un Portal de Activacion Galactico.";

// Returns entry i of a table indexed by a field of the reading.
template <typename Table>
const char* at(const Table& table, int i) {
  return table[static_cast<std::size_t>(i)];
}

// Formats one line into a scratch buffer and appends it to the store. The
// format is always one of the literals of compose_reading.
template <typename... Args>
void append_formatted(const char* format, Args... args) {
  std::array<char, SCRATCH_SIZE> scratch{};
  std::snprintf(scratch.data(), scratch.size(), format, args...);
  append_line(scratch.data());
}

}  // namespace

int compose_reading() {
  const kin_reading& r = selected_reading;
  compute_reading(selected_reading, selected_date.year, selected_date.month,
                  selected_date.day);
  line_store.cursor = 0;

  append_formatted("%s %s %s", at(seal_names, r.seal), at(tone_names, r.tone),
                   at(colour_names, r.colour));
  append_formatted("Yo %s para %s,", at(tone_verbs, r.tone),
                   at(seal_verbs, r.seal));
  append_formatted("%s %s.", at(tone_actions, r.tone),
                   at(seal_essences, r.seal));
  append_formatted("Sello %s %s", at(seal_cells, r.seal),
                   at(seal_powers, r.seal));
  append_formatted("Con el tono %s %s.", at(tone_names_lower, r.tone),
                   at(tone_powers, r.tone));
  if (r.guide == r.seal) {
    append_formatted("%s", OWN_GUIDE);
  } else {
    append_formatted("Estoy guiado por el poder %s.", at(seal_powers, r.guide));
  }
  append_formatted("%s", r.portal == 1 ? PORTAL : "");
  append_formatted("%d %s %d", selected_date.day,
                   at(month_names, selected_date.month - 1),
                   selected_date.year);
  if (r.moon < DAY_OUT_OF_TIME) {
    append_formatted("%d %s", r.day_in_moon + 1, at(tone_names, r.moon));
  } else {
    append_formatted("%s", at(tone_names, DAY_OUT_OF_TIME));
  }
  return 1;
}

const char* kin_marker(const kin_reading& reading) {
  if (reading.central_column == 1) {
    return " C";
  }
  return reading.portal == 1 ? " *" : " ";
}

void print_reading(text_encoding encoding, std::FILE* out) {
  compose_reading();
  std::array<char, FETCH_SIZE> line{};
  std::array<char, 2 * FETCH_SIZE> utf8{};  // enough for any line

  // Returns line n of the store, in the output's encoding.
  const auto text = [&](std::int16_t n) -> const char* {
    fetch_line(line.data(), n);
    if (encoding == text_encoding::latin1) {
      return line.data();
    }
    latin1_to_utf8(line.data(), utf8.data(), utf8.size());
    return utf8.data();
  };

  std::fprintf(out, "%s\n\n", text(7));
  std::fprintf(out, "%s\n", text(0));
  std::fprintf(out, "%s, ", text(8));
  std::fprintf(out, "Kin : %d%s\n\n", selected_reading.kin + 1,
               kin_marker(selected_reading));
  for (std::int16_t i = 1; i <= 6; ++i) {
    std::fprintf(out, "%s\n", text(i));
  }
}

}  // namespace kinday
