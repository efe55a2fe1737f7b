// standard_output: where the report goes, and in which bytes.
//
// The report's text is ISO-8859-1. A pipe, a file or /dev/null always
// gets those bytes unchanged: scripts and stored reports rely on them.
// Only a terminal whose locale says UTF-8 gets UTF-8, so that a person
// reads "Arm\363nico" as the letters it stands for. The locale's name is
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty, and
// the name decides, whether or not that locale is installed: the name is
// how a user says what the terminal shows, and ssh carries it to machines
// that never generated it. Only a name that gives no codeset ("es_ES") is
// asked of the C library. On Windows, a console gets the letters
// themselves, as UTF-16 (WriteConsoleW), whatever its code page; a pipe, a
// file or NUL gets Latin-1.
//
//   kinday > file                  Latin-1, whatever the locale
//   LANG=en_US.UTF-8 kinday        UTF-8 at a terminal, installed or not
//   LC_ALL=C kinday                Latin-1 at a terminal
//   kinday.exe                     "Arm\u00f3nico" in a console at code page
//   850
#pragma once

#include <cstddef>

#include "encoding.h"

namespace kinday {

// What a locale's name says of its codeset.
enum class named_codeset {
  utf8,     // "es_ES.UTF-8", "en_US.utf8", "de_DE.UTF-8@euro", "UTF-8"
  other,    // no name, "", "C", "POSIX", "es_ES.ISO-8859-15"
  unnamed,  // a name without a codeset: "es_ES", "es_ES@euro"
};

// Returns what `name` (nullptr for none) says of its codeset: the part
// after the first '.', up to an '@', compared with "UTF-8" in any case and
// with or without the hyphen. named_codeset_of("es_ES.utf8") is utf8.
named_codeset named_codeset_of(const char* name);

// Returns utf8 when standard output is a terminal whose locale says UTF-8,
// console when it is a Windows console, else latin1. Asks whether it is a
// terminal first, so that output to anything else reads no locale; loads a
// locale (LC_CTYPE only, so that no number is written differently) only for a
// name without a codeset.
text_encoding stdout_encoding();

// Returns 0 when everything written to standard output has reached it.
// Otherwise, a write having failed now or in any earlier printf, reports
// "kinday: write error: <reason>" on standard error and returns 1. The
// reason is errno as the failed write left it.
int flush_stdout();

// Prints the report of the selected date (report.h) on standard output in
// `encoding`, as stdout_encoding() chose it, and returns 0 when all of it
// got there. Otherwise reports "kinday: write error: <reason>" and returns
// 1: for a console, when a letter did not reach it; else as flush_stdout().
int print_to_stdout(text_encoding encoding);

// Writes the NUL-terminated Latin-1 `text` into `letters` (room for `size`,
// at least 1) as a Windows console takes it: each byte the letter of its
// code point, and each "\n" as CR LF, which no console adds by itself.
// Returns the letters written, with no NUL; a text too long is cut.
//
//   console_letters("Arm\363nico\n", out, 32);  // L"Arm\u00f3nico\r\n", 10
std::size_t console_letters(const char* text, wchar_t* letters,
                            std::size_t size);

// Writes `n` letters with `write(letters, count)`, which returns how many
// of them it took (0 for none, or a failure), calling it again with the
// rest until all are taken: each letter is sent once. Returns whether all
// were. write_console() writes through WriteConsoleW so.
template <typename Write>
bool write_all(const wchar_t* letters, std::size_t n, Write write) {
  std::size_t done = 0;
  while (done < n) {
    const std::size_t took = write(letters + done, n - done);
    if (took == 0 || took > n - done) {
      return false;
    }
    done += took;
  }
  return true;
}

#ifdef _WIN32
// Writes the NUL-terminated Latin-1 `text` to the console screen buffer
// `console` (a HANDLE) as UTF-16, each "\n" as CR LF, and returns whether
// all of it was written. print_to_stdout() writes through it; tests give
// it a screen buffer of their own.
//
//   write_console(GetStdHandle(STD_OUTPUT_HANDLE), "Arm\363nico\n");
bool write_console(void* console, const char* text);
#endif
}  // namespace kinday
