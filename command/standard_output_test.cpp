/*
 * Checks, on literal inputs, how a locale's name is sorted by codeset, how Latin-1 text becomes
 * console letters, and how a write taken in pieces is resumed. The console cases call
 * console_letters() and write_all() directly, with an array or a lambda in the console's place, so
 * they need no Windows and no terminal.
 */
#include "standard_output.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kinday {
namespace {

TEST(NamedCodeset, TheNameSaysUtf8OrNot) {
  const struct {
    const char* name;
    named_codeset want;
  } cases[] = {
      {"C.UTF-8", named_codeset::utf8},
      {"es_ES.UTF-8", named_codeset::utf8},
      {"en_US.utf8", named_codeset::utf8},
      {"de_DE.UTF-8@euro", named_codeset::utf8},
      {"es_ES.Utf-8", named_codeset::utf8},
      {"UTF-8", named_codeset::utf8},  // as macOS sets LC_CTYPE
      {"utf8", named_codeset::utf8},
      {nullptr, named_codeset::other},
      {"", named_codeset::other},
      {"C", named_codeset::other},
      {"POSIX", named_codeset::other},
      {"es_ES.ISO-8859-1", named_codeset::other},
      {"es_ES.ISO-8859-15", named_codeset::other},
      {"es_ES.UTF-16", named_codeset::other},
      {"es_ES.UTF", named_codeset::other},
      {"es_ES.UTF-8x", named_codeset::other},
      {"es_ES.UTF--8", named_codeset::other},
      {"es_ES.", named_codeset::other},
      {"es_ES", named_codeset::unnamed},
      {"es_ES@euro", named_codeset::unnamed},
      {"UTF-16", named_codeset::unnamed},
  };
  // Without a dot the whole name is compared, so "UTF-16" fails at its '1' and ends as unnamed,
  // while "es_ES.UTF-16" names a codeset and is other. One hyphen is skipped, only at offset 3:
  // the second of "UTF--8" is compared with '8' and fails.
  for (const auto& c : cases) {
    EXPECT_EQ(named_codeset_of(c.name), c.want)
        << (c.name != nullptr ? c.name : "(none)");
  }
}

TEST(Console, GetsEachLetterAndACarriageReturnBeforeEachLineEnd) {
  const struct {
    const char* text;
    // At most 32, the size of the array the letters go to. Two places must be free before each
    // byte, in case it is a "\n": with room 4, "abc" leaves one and the loop stops at 3 letters.
    std::size_t room;
    std::wstring want;
  } cases[] = {
      {"Arm\363nico\n", 32, L"Arm\u00f3nico\r\n"},
      {"a\n\nb", 32, L"a\r\n\r\nb"},
      {"\377\240", 32, L"\u00ff\u00a0"},
      {"", 32, L""},
      {"abc\n", 4, L"abc"},  // cut before a CR LF that does not fit
  };
  for (const auto& c : cases) {
    std::array<wchar_t, 32> out{};
    const std::size_t n = console_letters(c.text, out.data(), c.room);
    // The count bounds the string because console_letters() writes no NUL.
    EXPECT_EQ(std::wstring(out.data(), n), c.want) << c.text;
  }
}

TEST(Console, APartialWriteSendsOnlyTheRest) {
  const std::wstring letters = L"26 julio 1995\r\n\r\nHechicero";
  // The 26 letters go out as 26 calls of 1, as 3, 3 and so on to a last 2, as 7, 7, 7 and 5, or in
  // one call.
  for (const std::size_t per_call : {1U, 3U, 7U, 100U}) {
    std::wstring got;
    const bool all = write_all(letters.data(), letters.size(),
                               [&](const wchar_t* rest, std::size_t count) {
                                 // Capped at what is left, since write_all() takes a larger count
                                 // for a failure.
                                 const std::size_t took =
                                     count < per_call ? count : per_call;
                                 got.append(rest, took);
                                 return took;
                               });
    EXPECT_TRUE(all) << per_call;
    EXPECT_EQ(got, letters) << per_call << " letters a call";
  }
  std::size_t calls = 0;
  EXPECT_FALSE(write_all(letters.data(), letters.size(),
                         [&](const wchar_t*, std::size_t) {
                           ++calls;
                           return std::size_t{0};
                         }))
      << "a console that takes nothing";
  // A second call after a 0 could repeat without end.
  EXPECT_EQ(calls, 1U) << "and is not asked again";
}

}  // namespace
}  // namespace kinday
