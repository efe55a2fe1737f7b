// The bytes kinday writes on a terminal: UTF-8 where the terminal's locale
// is UTF-8, the Latin-1 of a file everywhere else; and a terminal that
// hangs up is a write error.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "run_kinday.h"
#include "run_on_terminal.h"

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

// Returns whether this machine's C library can load the C.UTF-8 locale; a
// locale built for another byte order, under emulation, cannot be.
bool utf8_locale_loads() {
  const bool loads = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  std::setlocale(LC_CTYPE, "C");
  return loads;
}

TEST(Terminal, WritesUtf8OnlyWhereTheLocaleAsksForIt) {
  const run_result file = run_kinday({"1-1-1995"});
  ASSERT_EQ(file.status, 0);
  const std::string latin1 = file.out;
  const bool utf8_loads = utf8_locale_loads();

  struct terminal_case {
    output_kind kind;
    std::vector<std::string> locale;
    bool utf8;  // whether the report comes out in UTF-8
  };
  const terminal_case cases[] = {
      {output_kind::terminal, {"LANG=C.UTF-8"}, true},
      {output_kind::terminal, {"LANG=C", "LC_ALL=C.UTF-8"}, true},
      {output_kind::terminal, {"LC_CTYPE=C.UTF-8"}, true},
      {output_kind::terminal, {"LANG=C.UTF-8", "LC_ALL=C"}, false},
      {output_kind::terminal, {"LC_ALL=POSIX"}, false},
      {output_kind::terminal, {}, false},
      {output_kind::terminal, {"LANG=xx_XX.UTF-8"}, false},  // not installed
      {output_kind::pipe, {"LANG=C.UTF-8"}, false},
      {output_kind::pipe, {"LC_ALL=C.UTF-8"}, false},
  };
  for (const terminal_case& c : cases) {
    std::string shown = c.kind == output_kind::pipe ? "pipe" : "terminal";
    for (const std::string& setting : c.locale) {
      shown += " " + setting;
    }
    if (c.utf8 && !utf8_loads) {
      std::printf("[ SKIPPED  ] %s: C.UTF-8 does not load here\n",
                  shown.c_str());
      continue;
    }
    const run_result r = run_kinday_on(c.kind, {"1-1-1995"}, c.locale);
    EXPECT_EQ(r.status, 0) << shown;
    EXPECT_EQ(r.err, "") << shown;
    EXPECT_EQ(r.out, c.utf8 ? REPORT_UTF8 : latin1) << shown;
  }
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
