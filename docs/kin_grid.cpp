// kin_grid: writes docs/kin_grid.svg, the 260 kin as 13 columns of 20,
// from the program's own tables and calculation.
//
//   kin_grid > docs/kin_grid.svg
//
// Column c holds kin numbers 20c+1 to 20c+20, one row a seal, so that row
// s is the seal s and its colour. Activation portals are filled dark and
// the central column (kin 121 to 140) light.
#include <array>
#include <cstdint>
#include <cstdio>

#include "kin_reading.h"
#include "vocabulary.h"

namespace {

constexpr int COLUMNS = 13;  // columns of the grid
constexpr int ROWS = 20;     // kin in a column, one per seal
constexpr int CELL_W = 40;   // width of one kin's cell, in pixels
constexpr int CELL_H = 24;   // height of one kin's cell
constexpr int LEFT = 180;    // room for the seal names
constexpr int TOP = 40;      // room for the column numbers
constexpr int LEGEND = 44;   // room for the legend below the grid
constexpr int WIDTH = LEFT + COLUMNS * CELL_W + 10;
constexpr int HEIGHT = TOP + ROWS * CELL_H + LEGEND;

// Fill of each seal colour's mark: red, white, blue, yellow.
constexpr std::array<const char*, 4> COLOUR_FILLS{"#c0392b", "#ffffff",
                                                  "#2e6fb7", "#f1c40f"};
constexpr const char* PORTAL_FILL = "#2b2b2b";
constexpr const char* COLUMN_FILL = "#d8e8d0";
constexpr const char* PLAIN_FILL = "#ffffff";

// Returns the reading of each kin index, from the 260 days that start on
// 1 January 1995: those days reach every kin once.
std::array<kinday::kin_reading, 260> readings_by_kin() {
  std::array<kinday::kin_reading, 260> by_kin{};
  std::int16_t month = 1;
  std::int16_t day = 1;
  for (int n = 0; n < 260; ++n) {
    kinday::kin_reading r{};
    kinday::compute_reading(r, 1995, month, day);
    by_kin[static_cast<std::size_t>(r.kin)] = r;
    if (day == kinday::month_lengths[static_cast<std::size_t>(month - 1)]) {
      ++month;
      day = 1;
    } else {
      ++day;
    }
  }
  return by_kin;
}

}  // namespace

int main() {
  const auto by_kin = readings_by_kin();
  std::printf(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
      "viewBox=\"0 0 %d %d\" font-family=\"sans-serif\" font-size=\"12\">\n",
      WIDTH, HEIGHT, WIDTH, HEIGHT);
  std::printf("<title>The 260 kin: 13 columns of 20</title>\n");
  std::printf("<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", WIDTH,
              HEIGHT);
  for (int c = 0; c < COLUMNS; ++c) {
    std::printf(
        "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" "
        "font-weight=\"bold\">%d</text>\n",
        LEFT + c * CELL_W + CELL_W / 2, TOP - 12, c + 1);
  }
  for (int s = 0; s < ROWS; ++s) {
    const int y = TOP + s * CELL_H;
    const auto seal = static_cast<std::size_t>(s);
    std::printf(
        "<rect x=\"6\" y=\"%d\" width=\"12\" height=\"12\" fill=\"%s\" "
        "stroke=\"#555555\"/><text x=\"24\" y=\"%d\">%d %s</text>\n",
        y + 6, COLOUR_FILLS[seal % 4], y + 16, s + 1, kinday::seal_names[seal]);
  }
  for (int k = 0; k < 260; ++k) {
    const kinday::kin_reading& r = by_kin[static_cast<std::size_t>(k)];
    const int x = LEFT + (k / ROWS) * CELL_W;
    const int y = TOP + r.seal * CELL_H;
    const char* fill = PLAIN_FILL;
    if (r.portal == 1) {
      fill = PORTAL_FILL;
    } else if (r.central_column == 1) {
      fill = COLUMN_FILL;
    }
    std::printf(
        "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" "
        "stroke=\"#999999\"/><text x=\"%d\" y=\"%d\" text-anchor=\"middle\" "
        "fill=\"%s\">%d</text>\n",
        x, y, CELL_W, CELL_H, fill, x + CELL_W / 2, y + 16,
        r.portal == 1 ? "#ffffff" : "#000000", k + 1);
  }
  const int legend = TOP + ROWS * CELL_H + 16;
  std::printf(
      "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"16\" fill=\"%s\"/>"
      "<text x=\"%d\" y=\"%d\">activation portal (52)</text>\n",
      LEFT, legend, PORTAL_FILL, LEFT + 22, legend + 13);
  std::printf(
      "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"16\" fill=\"%s\" "
      "stroke=\"#999999\"/><text x=\"%d\" y=\"%d\">central column "
      "(kin 121 to 140)</text>\n",
      LEFT + 200, legend, COLUMN_FILL, LEFT + 222, legend + 13);
  std::printf("</svg>\n");
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
