#include "date_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinday {
namespace {

struct argument_case {
  std::vector<std::string> args;  // after the program name
  civil_date want;
};

std::string show(const civil_date& d) {
  return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" +
         std::to_string(d.year);
}

// Returns the date selected from the arguments, or {0, 0, 0} when
// selection fails.
civil_date select(const std::vector<std::string>& args,
                  const civil_date* today) {
  std::vector<const char*> argv{"kinday"};
  for (const std::string& a : args) {
    argv.push_back(a.c_str());
  }
  argv.push_back(nullptr);
  if (!select_date(static_cast<int>(argv.size() - 1), argv.data(), today)) {
    return civil_date{};
  }
  return selected_date;
}

TEST(SelectDate, WithoutTheClockOnlyAFullDateSelects) {
  const argument_case cases[] = {
      {{"7-26-1995"}, {7, 26, 1995}},
      {{"13/32/5"}, {12, 31, 1905}},
      {{}, {0, 0, 0}},
      {{"7"}, {0, 0, 0}},
      {{"7/26"}, {0, 0, 0}},
      {{"0/26/1995"}, {0, 0, 0}},
      {{"5-6-32768"}, {0, 0, 0}},
  };
  for (const argument_case& c : cases) {
    const std::string first = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(show(select(c.args, nullptr)), show(c.want)) << first;
  }
}

TEST(ParseField, ConsumesOneSeparatorButNotTheEnd) {
  std::int16_t value = -1;
  EXPECT_EQ(parse_field("7-26", 0, value), 2);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(parse_field("7-26", 2, value), 4);
  EXPECT_EQ(value, 26);
  EXPECT_EQ(parse_field("7-26", 4, value), 4);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(parse_field("--", 0, value), 1);
  EXPECT_EQ(value, 0);
}

TEST(ParseField, WrapsModulo65536) {
  const struct {
    const char* text;
    std::int16_t want;
  } cases[] = {
      {"32767", 32767},
      {"32768", -32768},
      {"65535", -1},
      {"65536", 0},
      {"70000", 4464},
      {"99999", -31073},
      {"0000000000000000000012", 12},
  };
  for (const auto& c : cases) {
    std::int16_t value = 0;
    parse_field(c.text, 0, value);
    EXPECT_EQ(value, c.want) << c.text;
  }
}

TEST(ReadToday, GivesASelectableDate) {
  civil_date today{};
  ASSERT_TRUE(read_today(today));
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
  EXPECT_GE(today.year, 1970);
}

}  // namespace
}  // namespace kinday
