/*
 * Checks named_codeset_of against a table of locale names, from strings alone, so no listed locale
 * need be installed.
 */
#include "standard_output.h"

#include <gtest/gtest.h>

namespace kinday {
namespace {

TEST(NamedCodeset, TheNameSaysUtf8OrNot) {
  const struct {
    const char* name;
    // A dot decides between the last two values: "es_ES." has one with nothing after it and gives
    // other, while "es_ES" has none and gives unnamed. "C", "POSIX", "" and null give other
    // without a dot.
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
  for (const auto& c : cases) {
    // Streaming a null char pointer is undefined, so the null row prints a placeholder.
    EXPECT_EQ(named_codeset_of(c.name), c.want)
        << (c.name != nullptr ? c.name : "(none)");
  }
}

}  // namespace
}  // namespace kinday
