// The READMEs, English (README.md) and Spanish (README.es.md): up to the
// developers' sections, which only the English one has, both show the
// same code blocks in the same order, and each report they show
// ("$ kinday ARG" and its lines) is what kinday prints.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_kinday.h"

namespace kinday::testing {
namespace {

// Returns the fenced code blocks of a README before the comment that opens
// its developers' sections, each without the fence's indentation.
std::vector<std::string> code_blocks(const char* file) {
  std::istringstream in(
      read_bytes(std::string(KINDAY_SOURCE_DIR) + "/" + file));
  std::vector<std::string> blocks;
  std::string indent;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!inside &&
        line.rfind("<!-- The sections for developers follow", 0) == 0) {
      break;
    }
    const auto fence = line.find("```");
    if (fence != std::string::npos && line.find_first_not_of(' ') == fence) {
      inside = !inside;
      indent = line.substr(0, fence);
      if (inside) {
        blocks.emplace_back();
      }
    } else if (inside) {
      blocks.back() +=
          (line.rfind(indent, 0) == 0 ? line.substr(indent.size()) : line) +
          "\n";
    }
  }
  return blocks;
}

TEST(Readme, BothShowTheSameCommandsAndReports) {
  const auto english = code_blocks("README.md");
  EXPECT_GE(english.size(), 8U);
  EXPECT_EQ(code_blocks("README.es.md"), english);
}

TEST(Readme, ShowsTheReportsTheProgramPrints) {
  const std::string prompt = "$ kinday ";
  int shown = 0;
  for (const std::string& block : code_blocks("README.md")) {
    if (block.rfind(prompt, 0) != 0) {
      continue;
    }
    const auto end = block.find('\n');
    const std::string argument =
        block.substr(prompt.size(), end - prompt.size());
    const run_result r = run_kinday({argument});
    ASSERT_EQ(r.status, 0) << argument;
    EXPECT_EQ(platform_lines(block.substr(end + 1)), utf8_of(r.out))
        << argument;
    ++shown;
  }
  EXPECT_GE(shown, 1);
}

}  // namespace
}  // namespace kinday::testing
