// The manual pages, English (man/kinday.1) and Spanish (man/kinday.es.1),
// against the program and against each other: every report they show is
// what kinday prints, both show the same reports and example commands, and
// their tables of moons, tones and seals are the program's own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "count_calendar.h"
#include "kin_reading.h"
#include "run_kinday.h"
#include "vocabulary.h"

namespace kinday::testing {
namespace {

using row = std::vector<std::string>;

struct manual {
  const char* file;
  std::array<const char*, 12> months;  // as the page's moon table writes them
  std::array<const char*, 4> colours;  // as its seal table writes them
};

const manual PAGES[] = {
    {"kinday.1",
     {"January", "February", "March", "April", "May", "June", "July", "August",
      "September", "October", "November", "December"},
     {"Rojo (red)", "Blanco (white)", "Azul (blue)", "Amarillo (yellow)"}},
    {"kinday.es.1",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
      "septiembre", "octubre", "noviembre", "diciembre"},
     {"Rojo", "Blanco", "Azul", "Amarillo"}},
};

// Returns a line of roff source as the text it shows, for the escapes the
// pages use.
std::string shown(std::string line) {
  const std::pair<const char*, const char*> escapes[] = {
      {"\\-", "-"},           {"\\['o]", "\303\263"},    {"\\['i]", "\303\255"},
      {"\\[~n]", "\303\261"}, {"\\(en", "\342\200\223"},
  };
  for (const auto& [from, to] : escapes) {
    for (auto at = line.find(from); at != std::string::npos;
         at = line.find(from, at + std::string(to).size())) {
      line.replace(at, std::string(from).size(), to);
    }
  }
  return line;
}

// Returns the lines of a manual page's source.
std::vector<std::string> source_lines(const char* file) {
  std::istringstream in(read_bytes(std::string(KINDAY_MAN_DIR) + "/" + file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Returns each report the page shows, by the argument of its
// `.\" report: ARG` comment: the text of the .nf block that follows it.
std::map<std::string, std::string> reports(
    const std::vector<std::string>& lines) {
  std::map<std::string, std::string> found;
  const std::string mark = ".\\\" report: ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(mark, 0) != 0) {
      continue;
    }
    std::size_t j = i + 1;
    while (j < lines.size() && lines[j] != ".nf") {
      ++j;
    }
    std::string text;
    for (++j; j < lines.size() && lines[j] != ".fi"; ++j) {
      text += shown(lines[j]) + "\n";
    }
    found[lines[i].substr(mark.size())] = text;
  }
  return found;
}

// Returns the commands of the page's examples: each `.B kinday...` line of
// a .nf block.
std::vector<std::string> example_commands(
    const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  bool in_block = false;
  for (const std::string& line : lines) {
    if (line == ".nf" || line == ".fi") {
      in_block = line == ".nf";
    } else if (in_block && line.starts_with(".B ") &&
               line.find("kinday") != std::string::npos) {
      found.push_back(shown(line.substr(3)));
    }
  }
  return found;
}

// Returns the rows of the table after the `.\" table: NAME` comment,
// without its heading, each cell as shown.
std::vector<row> table(const std::vector<std::string>& lines,
                       const std::string& name) {
  std::vector<row> rows;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != ".\\\" table: " + name) {
    ++i;
  }
  while (i < lines.size() && lines[i] != ".TS") {
    ++i;
  }
  i += 3;  // .TS, the format line, the heading
  for (; i < lines.size() && lines[i] != ".TE"; ++i) {
    row cells;
    std::istringstream in(lines[i]);
    for (std::string cell; std::getline(in, cell, '\t');) {
      cells.push_back(shown(cell));
    }
    rows.push_back(cells);
  }
  return rows;
}

// Returns the moon table a page must have: each moon's number, name and
// first and last day, from the program's calculation over one year from
// 26 July, then the day out of time.
std::vector<row> moon_rows(const std::array<const char*, 12>& months) {
  std::vector<row> rows(13);
  const auto date = [&](const civil_date& d) {
    return std::to_string(d.day) + " " +
           months[static_cast<std::size_t>(d.month - 1)];
  };
  std::string day_out_of_time;
  civil_date d{7, 26, 1995};
  for (int n = 0; n < 365; ++n, d = next_counted_day(d)) {
    kin_reading r{};
    compute_reading(r, d.year, d.month, d.day);
    if (r.moon == 13) {
      day_out_of_time = date(d);
    } else {
      row& moon = rows[static_cast<std::size_t>(r.moon)];
      if (r.day_in_moon == 0) {
        moon = {std::to_string(r.moon + 1),
                utf8_of(tone_names[static_cast<std::size_t>(r.moon)]), date(d)};
      } else if (r.day_in_moon == 27) {
        moon[2] += " \342\200\223 " + date(d);
      }
    }
  }
  rows.push_back({"-", utf8_of(tone_names[13]), day_out_of_time});
  return rows;
}

TEST(Manual, ShowsTheReportsTheProgramPrints) {
  std::map<std::string, std::string> first;
  for (const manual& page : PAGES) {
    const auto found = reports(source_lines(page.file));
    EXPECT_GE(found.size(), 2U) << page.file;
    for (const auto& [argument, text] : found) {
      const run_result r = run_kinday({argument});
      ASSERT_EQ(r.status, 0) << argument;
      // The page's blocks drop the space that ends the kin line.
      std::string want = utf8_of(r.out);
      const std::string space_end = platform_lines(" \n");
      for (auto at = want.find(space_end); at != std::string::npos;
           at = want.find(space_end)) {
        want.erase(at, 1);
      }
      EXPECT_EQ(platform_lines(text), want) << page.file << ": " << argument;
    }
    if (first.empty()) {
      first = found;
    } else {
      EXPECT_EQ(found, first) << page.file << " and " << PAGES[0].file;
    }
  }
}

TEST(Manual, BothPagesGiveTheSameExamples) {
  const auto english = example_commands(source_lines(PAGES[0].file));
  EXPECT_GE(english.size(), 5U);
  EXPECT_EQ(example_commands(source_lines(PAGES[1].file)), english);
}

TEST(Manual, TablesAreTheProgramsOwn) {
  for (const manual& page : PAGES) {
    const auto lines = source_lines(page.file);
    EXPECT_EQ(table(lines, "moons"), moon_rows(page.months)) << page.file;

    std::vector<row> tones;
    for (std::size_t t = 0; t < 13; ++t) {
      tones.push_back({std::to_string(t + 1), utf8_of(tone_names[t])});
    }
    EXPECT_EQ(table(lines, "tones"), tones) << page.file;

    // Each row whole: the number, the name and the colour of seal s, whose
    // colour is s mod 4 and whose Spanish word is the report's own.
    std::vector<row> seals;
    for (std::size_t s = 0; s < 20; ++s) {
      const std::size_t colour = s % 4;
      EXPECT_EQ(
          std::string(page.colours[colour]).rfind(colour_names[colour], 0), 0U);
      seals.push_back({std::to_string(s + 1), utf8_of(seal_names[s]),
                       page.colours[colour]});
    }
    EXPECT_EQ(table(lines, "seals"), seals) << page.file;
  }
}

}  // namespace
}  // namespace kinday::testing
