/*
 * Turns the clock's date and the first argument into selected_date, the state the functions here
 * share. select_date() seeds it with today, or with zeros when today is unknown but the argument
 * is complete; apply_date_argument() then overwrites the positive fields and normalizes the
 * result, so it needs that seed first. local_date() touches no shared state: it prepares the date
 * a caller passes in as today.
 */
#include "date_selection.h"

#include <ctime>

namespace kinday {

civil_date selected_date{};

namespace {

constexpr std::int16_t CENTURY = 1900;  // added to a year below 100

// A 32-bit time_t ends on 19 January 2038; every build must have 64 bits.
// The web page's (Emscripten's time_t is 32-bit) takes today from the
// browser and never calls local_date().
#ifndef __EMSCRIPTEN__
static_assert(sizeof(std::time_t) >= 8, "std::time_t must hold 64 bits");
#endif

// Returns value limited to lo..hi.
std::int16_t clamp(std::int16_t value, std::int16_t lo, std::int16_t hi) {
  if (value < lo) {
    return lo;
  }
  return value > hi ? hi : value;
}

}  // namespace

int parse_field(const char* text, int index, std::int16_t& value) {
  // The value wraps modulo 65536, computed unsigned so nothing overflows.
  std::uint16_t digits = 0;
  value = 0;
  while (text[index] != '\0') {
    const auto byte = static_cast<signed char>(text[index]);
    // Advancing before the digit test consumes the separator. The NUL ends the loop earlier, so
    // reading on past the last field keeps returning the same index and 0.
    ++index;
    if (byte < '0' || byte > '9') {
      break;
    }
    // For "70000" the last step is 7000 * 10 + 0 = 70000, cut to 70000 - 65536 = 4464.
    digits = static_cast<std::uint16_t>(digits * 10U +
                                        static_cast<unsigned>(byte - '0'));
    value = static_cast<std::int16_t>(digits);
  }
  return index;
}

civil_date read_date_argument(const char* text) {
  civil_date fields{};
  int index = parse_field(text, 0, fields.month);
  index = parse_field(text, index, fields.day);
  parse_field(text, index, fields.year);
  return fields;
}

void apply_date_argument(const char* text) {
  const civil_date fields = read_date_argument(text);
  civil_date& date = selected_date;
  if (fields.month > 0) {
    date.month = fields.month;
  }
  if (fields.day > 0) {
    date.day = fields.day;
  }
  if (fields.year > 0) {
    date.year = fields.year;
  }
  if (date.year < 100) {
    date.year = static_cast<std::int16_t>(date.year + CENTURY);
  }
  date.day = clamp(date.day, 1, 31);
  date.month = clamp(date.month, 1, 12);
}

bool local_date(std::time_t now, civil_date& today) {
  if (now == static_cast<std::time_t>(-1)) {
    return false;
  }
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &now) != 0) {
    return false;
  }
#else
  if (localtime_r(&now, &local) == nullptr) {
    return false;
  }
#endif
  // The range is checked before narrowing: 33658 cast to 16 bits would become -31878.
  const long year = local.tm_year + 1900L;
  if (year < YEAR_MIN || year > YEAR_MAX) {
    return false;
  }
  today.month = static_cast<std::int16_t>(local.tm_mon + 1);
  today.day = static_cast<std::int16_t>(local.tm_mday);
  today.year = static_cast<std::int16_t>(year);
  return true;
}

bool select_date(int argc, const char* const* argv, const civil_date* today) {
  const char* argument = argc > 1 ? argv[1] : nullptr;
  if (today == nullptr) {
    const civil_date fields =
        argument != nullptr ? read_date_argument(argument) : civil_date{};
    // A year of 32768 has wrapped to -32768 and counts as lacking too.
    if (fields.month <= 0 || fields.day <= 0 || fields.year <= 0) {
      return false;
    }
    // The zeros do not survive: each field was just found positive, so apply_date_argument()
    // replaces all three.
    selected_date = civil_date{};
  } else {
    selected_date = *today;
  }
  if (argument != nullptr) {
    apply_date_argument(argument);
  }
  return true;
}

}  // namespace kinday
