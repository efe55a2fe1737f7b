// What the picture shows, docs/kin_grid.svg, read back from its SVG and
// held against the engine: each of the 260 cells in the row of its seal,
// with its kin number, its tone (1..13) and the fill of a portal, of the
// central column or of neither; each row's swatch in its seal's colour.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kin_cycle.h"
#include "palette.h"
#include "run_kinday.h"
#include "vocabulary.h"

namespace kinday {
namespace {

struct cell {
  int y;
  std::string fill;
  int tone;
};

// Returns the value of the first attribute `name` in `line`, or "".
std::string attribute(const std::string& line, const std::string& name) {
  const auto at = line.find(" " + name + "=\"");
  if (at == std::string::npos) {
    return "";
  }
  const auto begin = at + name.size() + 3;
  return line.substr(begin, line.find('"', begin) - begin);
}

// Returns the texts of the <text> elements of `line`, in order.
std::vector<std::string> texts(const std::string& line) {
  std::vector<std::string> found;
  for (auto at = line.find("<text"); at != std::string::npos;
       at = line.find("<text", at + 1)) {
    const auto begin = line.find('>', at) + 1;
    found.push_back(line.substr(begin, line.find("</text>", begin) - begin));
  }
  return found;
}

TEST(KinGrid, ShowsTheEnginesCount) {
  std::istringstream svg(testing::read_bytes(KINDAY_SVG));
  std::map<int, cell> cells;         // by kin number
  std::map<int, std::string> rows;   // swatch fill, by seal number
  std::map<int, std::string> names;  // by seal number
  std::map<int, int> row_y;          // the label's y, by seal number
  for (std::string line; std::getline(svg, line);) {
    if (line.rfind("<rect ", 0) != 0) {
      continue;
    }
    const std::vector<std::string> shown = texts(line);
    const std::string fill = attribute(line, "fill");
    const std::string y_text = attribute(line, "y");
    const int y = y_text.empty() ? -1 : std::stoi(y_text);
    if (attribute(line, "width") == "44" && attribute(line, "height") == "30" &&
        shown.size() == 2) {
      // One kin's cell: its number, then its tone. (The legend's example
      // cell, kin 148, has a third text, its explanation.)
      cells.emplace(std::stoi(shown[0]), cell{y, fill, std::stoi(shown[1])});
    } else if (attribute(line, "x") == "6" &&
               attribute(line, "width") == "12" && shown.size() == 1 &&
               shown[0].find(' ') != std::string::npos &&
               std::isdigit(static_cast<unsigned char>(shown[0][0])) != 0) {
      // One seal's row label: "<number> <name>".
      const int seal = std::stoi(shown[0]);
      rows[seal] = fill;
      names[seal] = shown[0].substr(shown[0].find(' ') + 1);
      row_y[seal] = y;
    }
  }
  ASSERT_EQ(cells.size(), 260U);
  ASSERT_EQ(rows.size(), 20U);

  const auto cycle = readings_by_kin();
  for (std::size_t s = 0; s < 20; ++s) {
    const int seal = static_cast<int>(s) + 1;
    EXPECT_EQ(names[seal], seal_names[s]) << "seal " << seal;
    EXPECT_EQ(rows[seal],
              colour_fills[static_cast<std::size_t>(cycle[s].colour)])
        << "seal " << seal;
  }
  for (std::size_t k = 0; k < 260; ++k) {
    const kin_reading& r = cycle[k];
    const cell& c = cells[static_cast<int>(k) + 1];
    const std::string want = r.portal == 1           ? PORTAL_FILL
                             : r.central_column == 1 ? CENTRAL_COLUMN_FILL
                                                     : PLAIN_FILL;
    EXPECT_EQ(c.fill, want) << "kin " << k + 1;
    EXPECT_EQ(c.tone, r.tone + 1) << "kin " << k + 1;
    // The cell's row is its seal's: the label sits inside it.
    EXPECT_GT(row_y[r.seal + 1], c.y) << "kin " << k + 1;
    EXPECT_LT(row_y[r.seal + 1], c.y + 30) << "kin " << k + 1;
  }
}

}  // namespace
}  // namespace kinday
