// The store of report lines: NUL-terminated lines back to back.
#include <algorithm>
#include <cstring>

#include "report.h"

namespace kinday {

line_buffer line_store{};

int append_line(const char* text) {
  return append_line_to(line_store, text);
}

int fetch_line(char* dest, std::int16_t n) {
  return fetch_line_from(line_store, dest, n);
}

int append_line_to(line_buffer& store, const char* text) {
  const std::size_t length = std::strlen(text);
  const std::size_t used = store.cursor;
  // The subtraction cannot wrap while cursor is at most LINE_STORE_SIZE. With 900 bytes used, 99
  // characters and their NUL fit exactly; after that even an empty line is dropped, as it needs
  // one byte.
  if (length + 1 > LINE_STORE_SIZE - used) {
    return 1;
  }
  std::memcpy(&store.bytes[used], text, length + 1);
  store.cursor = static_cast<std::uint16_t>(used + length + 1);
  return 1;
}

int fetch_line_from(const line_buffer& store, char* dest, std::int16_t n) {
  const char* const end = store.bytes.data() + LINE_STORE_SIZE;
  const char* at = store.bytes.data();
  // The walk counts NULs and ignores cursor, so a line past the last one appended reads whatever
  // bytes lie there.
  for (std::int16_t skipped = 0; skipped < n && at < end; ++skipped) {
    const void* const nul =
        std::memchr(at, '\0', static_cast<std::size_t>(end - at));
    at = nul != nullptr ? static_cast<const char*>(nul) + 1 : end;
  }
  // At the end of the store room is 0 and dest gets just a NUL.
  const std::size_t room =
      std::min(static_cast<std::size_t>(end - at), FETCH_SIZE - 1);
  const void* const nul = std::memchr(at, '\0', room);
  const std::size_t length =
      nul != nullptr
          ? static_cast<std::size_t>(static_cast<const char*>(nul) - at)
          : room;
  std::memcpy(dest, at, length);
  dest[length] = '\0';
  return 1;
}

}  // namespace kinday
