// What the picture shows, docs/kin_grid.svg, read back from its SVG and
// held against the engine: each of the 260 cells in the row of its seal,
// with its kin number, its tone (1..13) and the fill of a portal, of the
// central column or of neither; each row's swatch in its seal's colour.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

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

TEST(KinGrid, ShowsTheEnginesCount) {
  std::istringstream svg(testing::read_bytes(KINDAY_SVG));
  // <rect x=".." y="Y" width="44" height="30" fill="F" .../><text ...>K</text>
  // <text ...>T</text>: one kin's cell.
  const std::regex kin_cell(
      R"re(<rect x="\d+" y="(\d+)" width="44" height="30" fill="(#[0-9a-f]{6})"[^>]*/><text[^>]*>(\d+)</text><text[^>]*>(\d+)</text>)re");
  // <rect ... fill="F" .../><text ...>S Name</text>: one seal's row label.
  const std::regex row_label(
      R"re(<rect x="6" y="(\d+)" width="12" height="12" fill="(#[0-9a-f]{6})"[^>]*/><text[^>]*>(\d+) ([^<]+)</text>)re");
  std::map<int, cell> cells;         // by kin number
  std::map<int, std::string> rows;   // swatch fill, by seal number
  std::map<int, std::string> names;  // by seal number
  std::map<int, int> row_y;          // the label's y, by seal number
  std::smatch m;
  for (std::string line; std::getline(svg, line);) {
    if (std::regex_search(line, m, kin_cell)) {
      // The first: the legend below the grid repeats kin 148 as an example.
      cells.emplace(std::stoi(m[3]),
                    cell{std::stoi(m[1]), m[2], std::stoi(m[4])});
    } else if (std::regex_search(line, m, row_label)) {
      rows[std::stoi(m[3])] = m[2];
      names[std::stoi(m[3])] = m[4];
      row_y[std::stoi(m[3])] = std::stoi(m[1]);
    }
  }
  ASSERT_EQ(cells.size(), 260U);
  ASSERT_EQ(rows.size(), 20U);

  const auto cycle = readings_by_kin();
  for (std::size_t s = 0; s < 20; ++s) {
    const int seal = static_cast<int>(s) + 1;
    EXPECT_EQ(names[seal], seal_names[s]) << "seal " << seal;
    EXPECT_EQ(rows[seal], colour_fills[cycle[s].colour]) << "seal " << seal;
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
