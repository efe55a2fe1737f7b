// Appends and fetches lines of arbitrary bytes in arbitrary order, and
// checks that the store stays within its bytes, every fetch within its
// buffer, and the UTF-8 form of each fetched line within the room given.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "report.h"
#include "require.h"

using kinday::fuzzing::require;

// Each input is a sequence of commands: a byte below 128 appends a line of
// that many bytes taken from the input; a byte from 128 up fetches the line
// at the position given by the next two bytes, and converts it to UTF-8
// in a buffer of (byte - 127) * 2 bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace kinday;
  line_store = line_buffer{};
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t command = data[at++];
    if (command < 128) {
      const std::size_t length = std::min<std::size_t>(command, size - at);
      std::string text(reinterpret_cast<const char*>(data + at), length);
      at += length;
      text = text.c_str();  // up to its first NUL
      const std::uint16_t before = line_store.cursor;
      require(append_line(text.c_str()) == 1);
      const std::size_t after = line_store.cursor;
      require(after <= LINE_STORE_SIZE);
      require(after == before || after == before + text.size() + 1);
    } else {
      std::uint16_t position = 0;
      if (size - at >= 2) {
        position = static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
        at += 2;
      }
      char line[FETCH_SIZE + 1];
      std::memset(line, 'x', sizeof line);
      require(fetch_line(line, static_cast<std::int16_t>(position)) == 1);
      require(std::memchr(line, '\0', FETCH_SIZE) != nullptr);
      require(line[FETCH_SIZE] == 'x');

      const std::size_t room = (command - 127U) * 2U;
      char utf8[2 * 129];
      std::memset(utf8, 'x', sizeof utf8);
      const std::size_t length = kinday::latin1_to_utf8(line, utf8, room);
      require(length < room && utf8[length] == '\0' && utf8[room] == 'x');
      const std::size_t latin1 = std::strlen(line);
      const auto high = static_cast<std::size_t>(std::count_if(
          line, line + latin1, [](char c) { return (c & 0x80) != 0; }));
      require(room < 2 * latin1 + 1 || length == latin1 + high);
    }
  }
  return 0;
}
