// encoding: the two byte forms in which the report can be written.
//
// The report's texts are ISO-8859-1 (Latin-1): one byte a letter, and the
// only bytes above 0x7F are 0xED, 0xF1 and 0xF3. In UTF-8, a byte below
// 0x80 stays as it is and a byte from 0x80 up becomes two: 0xF3 ("\363")
// becomes C3 B3, 0xED C3 AD, 0xF1 C3 B1.
//
//   char out[16];
//   latin1_to_utf8("Arm\363nico", out, sizeof out);  // "Arm\303\263nico"
#pragma once

#include <cstddef>

namespace kinday {

enum class text_encoding {
  latin1,   // the texts' own bytes, unchanged
  utf8,     // each byte from 0x80 up as its two UTF-8 bytes
  console,  // letters, not bytes: a Windows console (standard_output.h)
};

// Writes the NUL-terminated Latin-1 `text` into `dest` as UTF-8, with a
// NUL, and returns the length written. `dest` holds `size` bytes (at least
// 1); twice the text's length plus one is always enough. Output that does
// not fit is cut before the first letter that would not fit whole.
std::size_t latin1_to_utf8(const char* text, char* dest, std::size_t size);

}  // namespace kinday
