// The bytes kinday writes on a terminal: UTF-8 where the name of the
// terminal's locale says UTF-8, the Latin-1 of a file everywhere else; and a
// terminal that hangs up is a write error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_kinday.h"
#include "run_on_terminal.h"
#include "test_locale.h"

namespace kinday::testing {
namespace {

// The report of 1-1-1995 in UTF-8: "\303\263" is o acute, "\303\255" i acute.
constexpr const char* REPORT_UTF8 =
    "1 enero 1995\n"
    "\n"
    "Estrella Arm\303\263nico Amarillo\n"
    "20 R\303\255tmico, Kin : 148 *\n"
    "\n"
    "Yo autorizo para embellezar,\n"
    "Ordenando arte.\n"
    "Sello el proveer de la elegancia\n"
    "Con el tono arm\303\263nico del resplandor.\n"
    "Estoy guiado por el poder de la intelligencia.\n"
    "Soy un Portal de Activacion Galactico.\n";

TEST(Terminal, WritesUtf8WhereTheLocaleNameSaysSo) {
  const run_result file = run_kinday({"1-1-1995"});
  ASSERT_EQ(file.status, 0);
  const std::string latin1 = file.out;

  struct terminal_case {
    output_kind kind;
    std::vector<std::string> locale;
    bool utf8;  // whether the report comes out in UTF-8
  };
  const terminal_case cases[] = {
      {output_kind::terminal, {"LANG=C.UTF-8"}, true},
      // Names of locales this machine never generated, as ssh brings them.
      {output_kind::terminal, {"LANG=en_US.UTF-8"}, true},
      {output_kind::terminal, {"LANG=es_ES.utf8"}, true},
      {output_kind::terminal, {"LANG=de_DE.UTF-8@euro"}, true},
      {output_kind::terminal, {"LC_CTYPE=UTF-8"}, true},  // macOS
      // The first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
      {output_kind::terminal, {"LANG=C", "LC_ALL=C.UTF-8"}, true},
      {output_kind::terminal, {"LANG=C", "LC_CTYPE=es_ES.UTF-8"}, true},
      {output_kind::terminal, {"LC_ALL=", "LANG=en_US.UTF-8"}, true},
      {output_kind::terminal, {"LC_ALL=C.UTF-8", "LC_CTYPE=C"}, true},
      {output_kind::terminal, {"LC_ALL=C", "LC_CTYPE=C.UTF-8"}, false},
      {output_kind::terminal, {"LANG=C.UTF-8", "LC_ALL=C"}, false},
      {output_kind::terminal, {"LANG=C.UTF-8", "LC_CTYPE=POSIX"}, false},
      {output_kind::terminal, {"LC_ALL=", "LANG=C"}, false},
      {output_kind::terminal, {}, false},
      // Another codeset; a name without one that is not installed.
      {output_kind::terminal, {"LANG=es_ES.ISO-8859-15"}, false},
      {output_kind::terminal, {"LC_ALL=es_ES.ISO-8859-1"}, false},
      {output_kind::terminal, {"LANG=xx_XX"}, false},
      {output_kind::pipe, {"LANG=C.UTF-8"}, false},
      {output_kind::pipe, {"LC_ALL=en_US.UTF-8"}, false},
  };
  for (const terminal_case& c : cases) {
    std::string shown = c.kind == output_kind::pipe ? "pipe" : "terminal";
    for (const std::string& setting : c.locale) {
      shown += " " + setting;
    }
    const run_result r = run_kinday_on(c.kind, {"1-1-1995"}, c.locale);
    EXPECT_EQ(r.status, 0) << shown;
    EXPECT_EQ(r.err, "") << shown;
    EXPECT_EQ(r.out, c.utf8 ? REPORT_UTF8 : latin1) << shown;
  }
}

TEST(Terminal, AsksTheCLibraryOfANameWithoutCodeset) {
  std::string why;
  const std::string locpath = copied_utf8_locale("xx_XX", why);
  if (locpath.empty()) {
    GTEST_SKIP() << why;
  }
  const run_result utf8 = run_kinday_on(output_kind::terminal, {"1-1-1995"},
                                        {locpath, "LANG=xx_XX"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.out, REPORT_UTF8);
  const run_result missing = run_kinday_on(output_kind::terminal, {"1-1-1995"},
                                           {locpath, "LANG=yy_YY"});
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(missing.out, run_kinday({"1-1-1995"}).out);
}

TEST(Terminal, AnotherCodesetWithoutItsNameGetsLatin1) {
  std::string why;
  const std::string locpath = compiled_locale("xx_YY", "ISO-8859-15", why);
  if (locpath.empty()) {
    GTEST_SKIP() << why;
  }
  const run_result r = run_kinday_on(output_kind::terminal, {"1-1-1995"},
                                     {locpath, "LANG=xx_YY"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, run_kinday({"1-1-1995"}).out);
}

TEST(Terminal, HangUpIsAWriteError) {
  for (const char* locale : {"LANG=C.UTF-8", "LC_ALL=C"}) {
    for (const char* argument : {"1-1-1995", "7-26-1995"}) {
      const run_result r =
          run_kinday_on(output_kind::hung_up_terminal, {argument}, {locale});
      EXPECT_EQ(r.status, 1) << locale << " " << argument;
      EXPECT_EQ(r.err, "kinday: write error: Input/output error\n")
          << locale << " " << argument;
    }
  }
}

}  // namespace
}  // namespace kinday::testing
