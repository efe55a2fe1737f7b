// The store of report lines: NUL-terminated lines back to back.
#include <cstring>

#include "report.h"

namespace kinday {

line_buffer line_store{};

int append_line(const char* text) {
  const std::size_t length = std::strlen(text);
  const std::size_t used = line_store.cursor;
  if (length + 1 > LINE_STORE_SIZE - used) {
    return 1;
  }
  std::memcpy(&line_store.bytes[used], text, length + 1);
  line_store.cursor = static_cast<std::uint16_t>(used + length + 1);
  return 1;
}

int fetch_line(char* dest, std::int16_t n) {
  std::size_t at = 0;
  for (std::int16_t skipped = 0; skipped < n && at < LINE_STORE_SIZE; ++at) {
    if (line_store.bytes[at] == '\0') {
      ++skipped;
    }
  }
  std::size_t length = 0;
  while (at + length < LINE_STORE_SIZE && length < FETCH_SIZE - 1 &&
         line_store.bytes[at + length] != '\0') {
    ++length;
  }
  if (length > 0) {
    std::memcpy(dest, &line_store.bytes[at], length);
  }
  dest[length] = '\0';
  return 1;
}

}  // namespace kinday
