// json: how the engine's views (day_view.h, people.h, year_sheet.h) write
// JSON. A text is written as a JSON string, UTF-8, with its '"' and '\'
// escaped and each control below U+0020 as \u00XX, so that no word of a
// table and no name a reader typed can break the view. A date is written
// with the forms the page writes it in (date_forms.h), its month in the
// page's words.
//
//   std::string out;
//   append_json_text(out, "Ana \"la\" ");  // "\"Ana \\\"la\\\" \""
//   append_json_date(out, {7, 26, 1995});
//     // {"iso":"1995-07-26","address":"#7-26-1995","day":26,
//     //  "month":"julio","year":1995,"monthShort":"jul",
//     //  "long":"26 de julio de 1995","short":"26 jul 1995"}
//   append_json_date(out, NO_DATE);      // null
#pragma once

#include <string>

#include "civil_date.h"

namespace kinday {

// Appends UTF-8 `text` to `out` as a JSON string, in its quotes.
void append_json_text(std::string& out, const char* text);

// Appends real date `d` to `out` as a JSON object of its forms, or null
// for NO_DATE (count_calendar.h).
void append_json_date(std::string& out, const civil_date& d);

// Appends `"name":` to `out`, after a comma unless `out` has just opened
// an object or a list.
void append_json_name(std::string& out, const char* name);

}  // namespace kinday
