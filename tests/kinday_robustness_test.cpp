// What no input or environment may change: exit 0, nothing on standard
// error, the same bytes, and no file left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "run_kinday.h"

namespace kinday::testing {
namespace {

// Returns the output of a run, which must succeed silently.
std::string succeeds(const std::vector<std::string>& args,
                     const run_options& options = {}) {
  const run_result r = run_kinday(args, options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(r.out.empty());
  return r.out;
}

#ifdef _WIN32
// A Windows command line holds 32767 characters at most; the runs keep
// well inside it.
constexpr std::size_t LONG_ARGUMENT = 7000;
#else
constexpr std::size_t LONG_ARGUMENT = 100000;
#endif

// Returns whether the shell that runs the tests passes byte on unchanged.
bool passes_the_shell(char byte) {
#ifdef _WIN32
  // The bytes that a Windows command line, parsed into arguments, does not
  // pass on plainly: the quote, which the parser takes, and those that a
  // console's tools act on.
  return std::strchr("\"%^&|<>!\r\n", byte) == nullptr;
#else
  (void)byte;
  return true;  // single quotes keep every byte but NUL
#endif
}

TEST(Robustness, LongArguments) {
  const std::string tail(LONG_ARGUMENT, 'x');
  EXPECT_EQ(succeeds({"7/26/1995/" + tail}), succeeds({"7/26/1995"}));

  // So many digits wrap in 16 bits: the month field is 1 modulo 65536.
  const std::string digits(LONG_ARGUMENT - 1, '0');
  EXPECT_EQ(succeeds({digits + "1/2/1995"}), succeeds({"1/2/1995"}));

  std::mt19937 random(20241217);
  std::string noise(LONG_ARGUMENT, '\0');
  for (char& byte : noise) {
    do {
      byte = static_cast<char>(1 + random() % 255);  // no NUL inside
    } while (!passes_the_shell(byte));
  }
  succeeds({noise});
}

#ifndef _WIN32
TEST(Robustness, LocaleChangesNoByte) {
  const std::string plain = succeeds({"7-25-1995"});
  const std::string today = succeeds({});
  for (const char* locale :
       {"C", "POSIX", "C.UTF-8", "es_ES.UTF-8", "es_ES.ISO-8859-1",
        "en_US.UTF-8", "tr_TR.UTF-8"}) {
    const run_options options{
        "",
        {std::string("LANG=") + locale, std::string("LC_ALL=") + locale},
        ""};
    EXPECT_EQ(succeeds({"7-25-1995"}, options), plain) << locale;
    EXPECT_EQ(succeeds({}, options), today) << locale;
  }
}

TEST(Robustness, WritesNoFile) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kinday_empty_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path directory(pattern);
  succeeds({"7-26-1995"}, {"", {}, directory.string()});
  succeeds({}, {"", {}, directory.string()});
  EXPECT_TRUE(std::filesystem::is_empty(directory));
  std::filesystem::remove_all(directory);
}
#endif

}  // namespace
}  // namespace kinday::testing
