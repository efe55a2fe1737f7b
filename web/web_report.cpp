#include "web_report.h"

#include <array>
#include <cstddef>

#include "date_selection.h"
#include "kin_cycle.h"
#include "palette.h"
#include "report.h"
#include "vocabulary.h"

namespace {

// The last report.
std::array<char, kinday::REPORT_SIZE> report_bytes{};

}  // namespace

extern "C" {

const char* kinday_web_report(const char* address, int month, int day,
                              int year) {
  const kinday::civil_date today{static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day),
                                 static_cast<std::int16_t>(year)};
  const bool given = address != nullptr && address[0] != '\0';
  const char* argv[] = {"kinday", address, nullptr};
  // A today outside the years 100..32767 is no today, as for the command;
  // nor is one with no such month or day.
  const bool known = year >= kinday::YEAR_MIN && year <= kinday::YEAR_MAX &&
                     month >= 1 && month <= 12 && day >= 1 && day <= 31;
  if (!kinday::select_date(given ? 2 : 1, argv, known ? &today : nullptr)) {
    return nullptr;
  }
  kinday::format_reading(report_bytes.data());
  return report_bytes.data();
}

int kinday_web_selected(int field) {
  const kinday::civil_date& d = kinday::selected_date;
  switch (field) {
    case 0:
      return d.month;
    case 1:
      return d.day;
    case 2:
      return d.year;
    default:
      return 0;
  }
}

int kinday_web_kin() {
  return kinday::selected_reading.kin;
}

int kinday_web_kin_cell(int kin) {
  static const auto cycle = kinday::readings_by_kin();
  if (kin < 0 || kin >= static_cast<int>(cycle.size())) {
    return -1;
  }
  const kinday::kin_reading& r = cycle[static_cast<std::size_t>(kin)];
  return r.seal | r.tone << 5 | r.colour << 9 | r.portal << 11 |
         r.central_column << 12;
}

const char* kinday_web_seal_name(int seal) {
  if (seal < 0 || seal >= static_cast<int>(kinday::seal_names.size())) {
    return "";
  }
  const char* const name = kinday::seal_names[static_cast<std::size_t>(seal)];
  return name;
}

const char* kinday_web_fill(int which) {
  if (which == 4) {
    return kinday::PORTAL_FILL;
  }
  if (which == 5) {
    return kinday::CENTRAL_COLUMN_FILL;
  }
  if (which < 0 || which >= static_cast<int>(kinday::colour_fills.size())) {
    return "";
  }
  const char* const fill =
      kinday::colour_fills[static_cast<std::size_t>(which)];
  return fill;
}
}
