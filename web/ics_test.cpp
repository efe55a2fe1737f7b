// The calendar files' bytes, held to what RFC 5545 and the reader's people
// ask, each answer written out here: folding, TEXT values, dates of three
// digits' years, and the people's events (a birthday today, one name with
// two birth dates, a long accented name).
#include "ics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "people.h"

namespace {

// Returns `file`'s content lines unfolded (RFC 5545 3.1).
std::vector<std::string> unfolded(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t end = file.find("\r\n", at);
    const std::string line = file.substr(at, end - at);
    if (!lines.empty() && line.rfind(' ', 0) == 0) {
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    at = end == std::string::npos ? file.size() : end + 2;
  }
  return lines;
}

// Returns whether `line` is whole UTF-8: no letter begun or ended
// elsewhere.
bool whole_utf8(const std::string& line) {
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const std::size_t length = byte < 0x80    ? 1
                               : byte >= 0xF0 ? 4
                               : byte >= 0xE0 ? 3
                               : byte >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > line.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

TEST(CalendarFile, FoldsBetweenLettersWithin75Octets) {
  const std::string emoji = "\360\237\230\200";  // U+1F600, four octets
  std::string line = "SUMMARY:";
  for (int i = 0; i < 30; ++i) {
    line += emoji;
  }
  std::string folded;
  kinday::append_folded(folded, line);
  // 8 + 16 * 4 = 72 octets, then a space and the other 14 letters.
  std::string want = "SUMMARY:";
  for (int i = 0; i < 30; ++i) {
    if (i == 16) {
      want += "\r\n ";
    }
    want += emoji;
  }
  EXPECT_EQ(folded, want + "\r\n");
  EXPECT_TRUE(whole_utf8(folded.substr(0, folded.find("\r\n"))));
}

TEST(CalendarFile, TextValuesEscapeAndDropControls) {
  struct text_case {
    const char* text;
    const char* value;
  };
  for (const text_case& c : {
           text_case{R"(Ana; Luis, y\ yo)", R"(Ana\; Luis\, y\\ yo)"},
           text_case{"uno\ndos", R"(uno\ndos)"},
           text_case{"Ana\177", "Ana"},              // DEL
           text_case{"Ana\302\205", "Ana"},          // U+0085
           text_case{"\342\200\256Ana", "Ana"},      // U+202E
           text_case{"Jos\303\251", "Jos\303\251"},  // é stays
       }) {
    EXPECT_EQ(kinday::ics_text(c.text), c.value) << c.text;
  }
}

TEST(CalendarFile, DatesHaveFourDigits) {
  EXPECT_EQ(kinday::ics_date({7, 26, 2025}), "20250726");
  EXPECT_EQ(kinday::ics_date({1, 1, 100}), "01000101");
  EXPECT_EQ(kinday::ics_date({12, 31, 999}), "09991231");
  // The year 150's file opens on 26 July 0150.
  const std::vector<std::string> year = unfolded(kinday_web_ics(150));
  EXPECT_NE(std::find(year.begin(), year.end(), "DTSTART;VALUE=DATE:01500726"),
            year.end());
}

// Returns the people's file, today 30 December 2026, for `people`.
std::string people_file(
    const std::vector<std::pair<std::string, int>>& people) {
  EXPECT_EQ(kinday_web_people_ics_start(12, 30, 2026, 20261230, 120000, 0), 1);
  for (const auto& [name, birth] : people) {
    EXPECT_EQ(kinday_web_people_ics_add(name.c_str(), birth), 1) << name;
  }
  return kinday_web_people_ics();
}

// Returns, for each event of `file`, its DTSTART's date, UID and SUMMARY.
std::vector<std::vector<std::string>> events_of(const std::string& file) {
  std::vector<std::vector<std::string>> events;
  for (const std::string& line : unfolded(file)) {
    if (line == "BEGIN:VEVENT") {
      events.emplace_back(3);
    }
    for (const auto& [field, at] :
         {std::pair{"DTSTART;VALUE=DATE:", 0}, std::pair{"UID:", 1},
          std::pair{"SUMMARY:", 2}}) {
      if (!events.empty() && line.rfind(field, 0) == 0) {
        events.back()[static_cast<std::size_t>(at)] =
            line.substr(std::string(field).size());
      }
    }
  }
  return events;
}

TEST(PeopleFile, HasTodaysBirthdayAndGivesEachPersonTheirOwnUids) {
  const auto events =
      events_of(people_file({{"Ana", 19901230}, {"Ana", 19910101}}));
  bool today = false;
  std::vector<std::string> uids;
  for (const auto& e : events) {
    today = today || (e[0] == "20261230" &&
                      e[2].rfind("Cumplea\303\261os de Ana", 0) == 0);
    uids.push_back(e[1]);
  }
  EXPECT_TRUE(today) << "Ana's birthday today";
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end())
      << "a UID twice";
}

TEST(PeopleFile, HoldsALongAccentedNameWhole) {
  std::string name;
  for (int i = 0; i < 60; ++i) {
    name += "\303\251";  // é
  }
  const std::string file = people_file({{name, 19900517}});
  for (const auto& e : events_of(file)) {
    EXPECT_NE(e[2].find(name), std::string::npos) << e[2];
  }
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    EXPECT_LE(end - at, 75U);
    EXPECT_TRUE(whole_utf8(file.substr(at, end - at)));
    at = end + 2;
  }
}

}  // namespace
