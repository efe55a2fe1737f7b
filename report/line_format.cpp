/*
 * Builds report lines from text alone: decimal turns a number into digits, and format_line puts
 * ready texts in place of the markers in a format, cutting at the buffer's end.
 */
#include "line_format.h"

#include <cstdlib>

namespace kinday {

decimal_text decimal(int value) {
  // The digits, last first, then turned around behind the sign.
  std::array<char, 10> backwards{};
  std::size_t count = 0;
  long rest = std::labs(static_cast<long>(value));
  // Tests at the end so that 0 still yields one digit.
  do {
    backwards[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  decimal_text out{};
  std::size_t at = 0;
  if (value < 0) {
    out.text[at++] = '-';
  }
  while (count > 0) {
    out.text[at++] = backwards[--count];
  }
  return out;
}

// Needs a size of at least 1, as the NUL is written even when nothing else fits.
std::size_t format_line(char* dest, std::size_t size, const char* format,
                        std::initializer_list<const char*> texts) {
  const char* const* next = texts.begin();
  std::size_t length = 0;
  // Copies `text` while there is room.
  const auto put = [&](const char* text) {
    for (; *text != '\0' && length + 1 < size; ++text) {
      dest[length++] = *text;
    }
  };
  for (const char* f = format; *f != '\0'; ++f) {
    // Both markers take the next text, so a number must arrive already as digits. A % before
    // anything else, or at the end, is copied as it stands.
    if (f[0] == '%' && (f[1] == 's' || f[1] == 'd')) {
      // A marker with no text left prints nothing; surplus texts are ignored.
      put(next != texts.end() ? *next++ : "");
      ++f;
    } else if (length + 1 < size) {
      dest[length++] = *f;
    }
  }
  dest[length] = '\0';
  return length;
}

}  // namespace kinday
