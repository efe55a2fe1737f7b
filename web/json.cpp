/*
 * Writes JSON straight into a growing string, with no tree and no record of nesting. Whether a
 * comma is due is read from the last character written, so names and values must be appended
 * strictly in turn.
 */
#include "json.h"

#include <array>
#include <cstdio>

#include "count_calendar.h"
#include "date_forms.h"
#include "page_words.h"
#include "web_export.h"

void kinday::append_json_text(std::string& out, const char* text) {
  out += '"';
  for (const char* c = text; *c != '\0'; ++c) {
    // Where char is signed, the bytes of an accented letter are negative and would pass for
    // controls below 0x20 without this cast.
    const auto byte = static_cast<unsigned char>(*c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += *c;
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
      out += escaped.data();
    } else {
      out += *c;
    }
  }
  out += '"';
}

void kinday::append_json_name(std::string& out, const char* name) {
  // A text value ends in its closing quote, so a brace or bracket inside it is never taken for an
  // opening one.
  if (!out.empty() && out.back() != '{' && out.back() != '[') {
    out += ',';
  }
  append_json_text(out, name);
  out += ':';
}

void kinday::append_json_date(std::string& out, const civil_date& d) {
  // Must come before the month is used as an index below.
  if (same_day(d, NO_DATE)) {
    out += "null";
    return;
  }
  const int packed = packed_date(d);
  out += '{';
  append_json_name(out, "iso");
  append_json_text(out, kinday_web_date_iso(packed));
  append_json_name(out, "address");
  append_json_text(out, kinday_web_date_address(packed));
  append_json_name(out, "day");
  out += std::to_string(d.day);
  append_json_name(out, "month");
  append_json_text(out, web_entry(page_text.months, d.month - 1, ""));
  append_json_name(out, "year");
  out += std::to_string(d.year);
  append_json_name(out, "monthShort");
  append_json_text(out,
                   web_entry(page_text.month_abbreviations, d.month - 1, ""));
  append_json_name(out, "long");
  append_json_text(out, long_date_of(d.month, d.day, d.year).c_str());
  append_json_name(out, "short");
  append_json_text(out, short_date_of(d.month, d.day, d.year).c_str());
  // append_moon_view removes this brace to add more members, so it has to stay the last character.
  out += '}';
}
