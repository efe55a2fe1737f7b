/*
 * Checks the UTF-8 conversion from three sides: the bytes each letter becomes, where a short
 * buffer cuts the text, and whether a buffer of twice FETCH_SIZE holds a full line of two-byte
 * letters.
 */
#include "encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "report.h"

namespace kinday {
namespace {

// The row of four high bytes tests both lead bytes at their ends: 0x80 and 0xBF give C2, 0xC0 and
// 0xFF give C3.
TEST(Latin1ToUtf8, ConvertsEachByte) {
  const struct {
    const char* latin1;
    const char* utf8;
  } cases[] = {
      {"", ""},
      {"Kin : 148 *", "Kin : 148 *"},    // ASCII stays
      {"\355", "\303\255"},              // i acute
      {"\361", "\303\261"},              // n tilde
      {"\363", "\303\263"},              // o acute
      {"so\361ar", "so\303\261ar"},      // between ASCII letters
      {"\355\363", "\303\255\303\263"},  // one after another
      {"\200\277\300\377", "\302\200\302\277\303\200\303\277"},  // the ends
      {"\177", "\177"},
  };
  for (const auto& c : cases) {
    char out[32];
    const std::size_t length = latin1_to_utf8(c.latin1, out, sizeof out);
    EXPECT_EQ(std::string(out, length), c.utf8) << c.latin1;
    // The string above is built from the length alone, so the closing NUL needs its own check.
    EXPECT_EQ(out[length], '\0') << c.latin1;
  }
}

TEST(Latin1ToUtf8, CutsBeforeALetterThatDoesNotFit) {
  const struct {
    std::size_t size;
    const char* utf8;
  } cases[] = {
      {1, ""},    {3, "Ar"},
      {4, "Arm"},  // 0xF3 needs two bytes and the NUL a third
      {5, "Arm"}, {6, "Arm\303\263"},
  };
  for (const auto& c : cases) {
    // Larger than every size in the table, so the size passed in is what cuts the text.
    char out[16];
    const std::size_t length = latin1_to_utf8("Arm\363nico", out, c.size);
    EXPECT_EQ(std::string(out, length), c.utf8) << c.size;
  }
}

TEST(Latin1ToUtf8, TheLongestFetchedLineFits) {
  // The worst case, since every letter doubles: FETCH_SIZE - 1 letters need 2 * FETCH_SIZE - 2
  // bytes and a NUL, one less than the buffer holds.
  const std::string line(FETCH_SIZE - 1, '\363');
  char out[2 * FETCH_SIZE];
  EXPECT_EQ(latin1_to_utf8(line.c_str(), out, sizeof out), 2 * line.size());
}

}  // namespace
}  // namespace kinday
