/*
 * Widens Latin-1 text to UTF-8 in one pass, holding back one byte of the buffer for the closing
 * NUL.
 */
#include "encoding.h"

namespace kinday {

std::size_t latin1_to_utf8(const char* text, char* dest, std::size_t size) {
  std::size_t length = 0;
  for (const char* at = text; *at != '\0'; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x80U) {
      if (length + 1 >= size) {
        break;
      }
      dest[length++] = *at;
    } else {
      // U+0080..U+00FF: 110000xx 10xxxxxx.
      if (length + 2 >= size) {
        // Stopping, not skipping, keeps the output a prefix: with size 5, "Arm\363nico" ends at
        // "Arm", although the n would still fit.
        break;
      }
      dest[length++] = static_cast<char>(0xC0U | (byte >> 6U));
      dest[length++] = static_cast<char>(0x80U | (byte & 0x3FU));
    }
  }
  dest[length] = '\0';
  return length;
}

}  // namespace kinday
