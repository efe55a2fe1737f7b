// line_format: the report's own formatting of its line formats, cheaper
// than printf's: "%s" and "%d" each take the next text, and every other
// byte is copied as it is. A number is given as its decimal text.
//
//   std::array<char, 32> line{};
//   format_line(line.data(), line.size(), "%d %s %d",
//               {decimal(26).text.data(), "julio", decimal(1995).text.data()});
//   // "26 julio 1995", and 13 is returned
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace kinday {

// The decimal text of an int, "-32768", "0", "1995", with its NUL.
struct decimal_text {
  std::array<char, 12> text;
};

// Returns the decimal text of `value`: decimal(94).text.data() is "94".
decimal_text decimal(int value);

// Writes `format` into `dest` of `size` bytes (at least 1), each "%s" or
// "%d" replaced by the next of `texts` ("" once they run out), cut to
// size - 1 bytes, always with a NUL. Returns the length written.
std::size_t format_line(char* dest, std::size_t size, const char* format,
                        std::initializer_list<const char*> texts);

}  // namespace kinday
