/*
 * Runs format_line over a table of sizes, formats and texts, checking the bytes and the returned
 * length, and compares decimal with std::to_string.
 */
#include "line_format.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

namespace kinday {
namespace {

TEST(LineFormat, FillsEachDirectiveInTurnAndCutsAtTheSize) {
  const struct {
    std::size_t size;
    const char* format;
    std::initializer_list<const char*> texts;
    const char* want;
  } cases[] = {
      {32, "%d %s %d", {"26", "julio", "1995"}, "26 julio 1995"},
      {32, "Kin : %d%s\n\n", {"94", " "}, "Kin : 94 \n\n"},
      {32, "%s %s", {"solo"}, "solo "},          // the texts run out
      {32, "100% %x%", {"no"}, "100% %x%"},      // no directive
      {6, "Sello %s", {"la entrada"}, "Sello"},  // cut to 5 bytes
      {1, "%s", {"nada"}, ""},
  };
  for (const auto& c : cases) {
    std::array<char, 32> out{};
    // With '#' in place of zeros, the string comparison passes only if format_line wrote the NUL
    // itself.
    out.fill('#');
    const std::size_t n = format_line(out.data(), c.size, c.format, c.texts);
    EXPECT_STREQ(out.data(), c.want) << c.format;
    EXPECT_EQ(n, std::string(c.want).size()) << c.format;
  }
}

TEST(LineFormat, WritesEveryIntInDecimal) {
  // INT_MIN gives the longest text: with a 32-bit int, 11 characters and the NUL fill all 12
  // bytes.
  for (const int n : {0, 7, -1, 1995, 32767, -32768, INT_MAX, INT_MIN}) {
    EXPECT_STREQ(decimal(n).text.data(), std::to_string(n).c_str());
  }
}

}  // namespace
}  // namespace kinday
