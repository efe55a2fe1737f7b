#include "standard_output.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "report.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#endif

namespace kinday {

namespace {

// Returns whether the bytes from `begin` up to `end` spell UTF-8 or UTF8,
// in any case.
bool spells_utf8(const char* begin, const char* end) {
  const char* want = "utf8";
  for (const char* p = begin; p != end; ++p) {
    if (*p == '-' && p - begin == 3) {
      continue;  // the hyphen of "UTF-8"
    }
    const char c = (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p + 32) : *p;
    if (*want == '\0' || c != *want) {
      return false;
    }
    ++want;
  }
  return *want == '\0';
}

#ifndef _WIN32
// Returns the locale name the C library takes for character types: the
// first of LC_ALL, LC_CTYPE and LANG that is set and not empty, or nullptr.
const char* ctype_locale_name() {
  constexpr std::array<const char*, 3> variables{"LC_ALL", "LC_CTYPE", "LANG"};
  for (const char* variable : variables) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != '\0') {
      return name;
    }
  }
  return nullptr;
}
#endif

}  // namespace

named_codeset named_codeset_of(const char* name) {
  if (name == nullptr || *name == '\0') {
    return named_codeset::other;
  }
  const char* const end = name + std::strlen(name);
  const char* const dot = std::strchr(name, '.');
  if (dot == nullptr) {
    if (spells_utf8(name, end)) {
      return named_codeset::utf8;  // the bare "UTF-8" of macOS
    }
    if (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) {
      return named_codeset::other;
    }
    return named_codeset::unnamed;
  }
  const char* const at = std::strchr(dot, '@');
  return spells_utf8(dot + 1, at != nullptr ? at : end) ? named_codeset::utf8
                                                        : named_codeset::other;
}

text_encoding stdout_encoding() {
#ifdef _WIN32
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0
             ? text_encoding::console
             : text_encoding::latin1;
#else
  if (isatty(STDOUT_FILENO) == 0) {
    return text_encoding::latin1;
  }
  switch (named_codeset_of(ctype_locale_name())) {
    case named_codeset::utf8:
      return text_encoding::utf8;
    case named_codeset::other:
      return text_encoding::latin1;
    case named_codeset::unnamed:
      break;
  }
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    return text_encoding::latin1;  // a locale that is not installed
  }
  const char* const codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0 ? text_encoding::utf8
                                            : text_encoding::latin1;
#endif
}

int flush_stdout() {
  // A line-buffered terminal fails inside printf, long before this flush:
  // the stream's error indicator is what tells.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return 0;
  }
  report_error("write error", errno);
  return 1;
}

std::size_t console_letters(const char* text, wchar_t* letters,
                            std::size_t size) {
  std::size_t n = 0;
  for (const char* p = text; *p != '\0' && n + 2 <= size; ++p) {
    if (*p == '\n') {
      letters[n++] = L'\r';
    }
    // A Latin-1 byte is the code point of its letter.
    letters[n++] = static_cast<wchar_t>(static_cast<unsigned char>(*p));
  }
  return n;
}

#ifdef _WIN32
bool write_console(void* console, const char* text) {
  // A report's letters, each "\n" as CR LF, are at most twice its bytes.
  std::array<wchar_t, 2 * REPORT_SIZE> letters{};
  const std::size_t n = console_letters(text, letters.data(), letters.size());
  return write_all(
      letters.data(), n, [console](const wchar_t* rest, std::size_t count) {
        DWORD wrote = 0;
        return WriteConsoleW(console, rest, static_cast<DWORD>(count), &wrote,
                             nullptr) != 0
                   ? static_cast<std::size_t>(wrote)
                   : std::size_t{0};
      });
}
#endif

int print_to_stdout(text_encoding encoding) {
#ifdef _WIN32
  if (encoding == text_encoding::console) {
    std::array<char, REPORT_SIZE> report{};
    format_reading(report.data());
    if (write_console(GetStdHandle(STD_OUTPUT_HANDLE), report.data())) {
      return 0;
    }
    report_error("write error", EIO);
    return 1;
  }
#endif
  print_reading(encoding);
  return flush_stdout();
}

}  // namespace kinday
