#include "web_report.h"

#include <array>
#include <cstdint>

#include "date_selection.h"
#include "report.h"
#include "web_export.h"

namespace {

// The last report.
std::array<char, kinday::REPORT_SIZE> report_bytes{};

// Whether a report has selected a date yet.
bool reported = false;

}  // namespace

bool kinday::web_reported() {
  return reported;
}

extern "C" {

KINDAY_WEB const char* kinday_web_report(const char* address, int month,
                                         int day, int year) {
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
    reported = false;
    return nullptr;
  }
  kinday::format_reading(report_bytes.data());
  reported = true;
  return report_bytes.data();
}

KINDAY_WEB int kinday_web_kin() {
  return reported ? kinday::selected_reading.kin : -1;
}
}
