/*
 * Checks the vocabulary tables as raw bytes: some accented entries spelled out in full, then every
 * entry against the allowed byte values. A last case pins a few entries to their index.
 */
#include "vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinday {
namespace {

// Returns the bytes of a NUL-terminated string.
std::vector<unsigned char> bytes_of(const char* text) {
  const std::string s(text);
  // The copy converts each char to unsigned char; where char is signed, 0xF3 would otherwise be
  // negative and slip past a test for bytes above 0x7F.
  return {s.begin(), s.end()};
}

TEST(Vocabulary, AccentsAreLatin1Bytes) {
  struct accent_case {
    const char* entry;
    std::vector<unsigned char> want;
  };
  const accent_case cases[] = {
      {tone_names[4], {0x41, 0x72, 0x6D, 0xF3, 0x6E, 0x69, 0x63, 0x6F}},
      {seal_verbs[2], {0x73, 0x6F, 0xF1, 0x61, 0x72}},
      {seal_essences[18], {0x65, 0x6E, 0x65, 0x72, 0x67, 0xED, 0x61}},
      {tone_names_lower[5], {0x72, 0xED, 0x74, 0x6D, 0x69, 0x63, 0x6F}},
      {tone_powers[1],
       {0x64, 0x65, 0x6C, 0x20, 0x64, 0x65, 0x73, 0x61, 0x66, 0xED, 0x6F}},
  };
  for (const accent_case& c : cases) {
    EXPECT_EQ(bytes_of(c.entry), c.want) << c.entry;
  }
}

TEST(Vocabulary, OnlyThreeBytesAboveAscii) {
  std::vector<const char*> all;
  // The lambda is generic because tables of different lengths are different types. A table without
  // an add call below goes unchecked.
  auto add = [&all](const auto& table) {
    all.insert(all.end(), table.begin(), table.end());
  };
  add(seal_names);
  add(seal_verbs);
  add(seal_essences);
  add(seal_cells);
  add(seal_powers);
  add(tone_names);
  add(tone_names_lower);
  add(tone_verbs);
  add(tone_actions);
  add(tone_powers);
  add(colour_names);
  add(month_names);
  for (const char* entry : all) {
    for (const unsigned char byte : bytes_of(entry)) {
      if (byte > 0x7F) {
        EXPECT_TRUE(byte == 0xED || byte == 0xF1 || byte == 0xF3)
            << entry << " holds byte " << static_cast<int>(byte);
      }
      // Control bytes fail too: a newline inside an entry would split a report line.
      EXPECT_GE(byte, 0x20) << entry;
    }
  }
}

TEST(Vocabulary, MoonNamesEndWithTheDayOutOfTime) {
  EXPECT_STREQ(tone_names[13], "Un dia fuera del tiempo");
  EXPECT_STREQ(tone_names[0], "Magnetico");
  EXPECT_STREQ(month_names[7], "augosto");
}

}  // namespace
}  // namespace kinday
