// kin_grid: writes docs/kin_grid.svg, the 260 kin as 13 columns of 20,
// from the program's own tables and calculation.
//
//   kin_grid > docs/kin_grid.svg
//
// Column c holds kin numbers 20c+1 to 20c+20, one row a seal, so that row
// s is the seal s and its colour. Each cell shows its kin number and, small,
// its tone. Activation portals are filled dark and the central column (kin
// 121 to 140) light; a legend below the grid says so.
#include <array>
#include <cstdint>
#include <cstdio>

#include "kin_cycle.h"
#include "palette.h"
#include "vocabulary.h"

namespace {

constexpr int COLUMNS = 13;  // columns of the grid
constexpr int ROWS = 20;     // kin in a column, one per seal
constexpr int CELL_W = 44;   // width of one kin's cell, in pixels
constexpr int CELL_H = 30;   // height of one kin's cell
constexpr int LEFT = 180;    // room for the seal names
constexpr int TOP = 48;      // room for the column numbers
constexpr int LEGEND = 132;  // room for the legend below the grid
constexpr int WIDTH = LEFT + COLUMNS * CELL_W + 10;
constexpr int HEIGHT = TOP + ROWS * CELL_H + LEGEND;

// What each colour is called, in English and as the report prints it.
constexpr std::array<const char*, 4> COLOUR_WORDS{"red", "white", "blue",
                                                  "yellow"};

}  // namespace

int main() {
  const auto by_kin = kinday::readings_by_kin();
  std::printf(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
      "viewBox=\"0 0 %d %d\" font-family=\"sans-serif\" font-size=\"12\">\n",
      WIDTH, HEIGHT, WIDTH, HEIGHT);
  std::printf("<title>The 260 kin: 13 columns of 20</title>\n");
  std::printf("<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", WIDTH,
              HEIGHT);
  std::printf(
      "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">column (kin 1 to 20, "
      "21 to 40, ...)</text>\n",
      LEFT + COLUMNS * CELL_W / 2, 14);
  std::printf("<text x=\"6\" y=\"%d\" font-weight=\"bold\">seal (row)</text>\n",
              TOP - 12);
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
        y + 9, kinday::colour_fills[seal % 4], y + 19, s + 1,
        kinday::seal_names[seal]);
  }
  for (int k = 0; k < 260; ++k) {
    const kinday::kin_reading& r = by_kin[static_cast<std::size_t>(k)];
    const int x = LEFT + (k / ROWS) * CELL_W;
    const int y = TOP + r.seal * CELL_H;
    const char* fill = kinday::PLAIN_FILL;
    if (r.portal == 1) {
      fill = kinday::PORTAL_FILL;
    } else if (r.central_column == 1) {
      fill = kinday::CENTRAL_COLUMN_FILL;
    }
    const char* ink = r.portal == 1 ? "#ffffff" : "#000000";
    std::printf(
        "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" "
        "stroke=\"#999999\"/><text x=\"%d\" y=\"%d\" text-anchor=\"middle\" "
        "fill=\"%s\">%d</text><text x=\"%d\" y=\"%d\" text-anchor=\"end\" "
        "font-size=\"9\" fill=\"%s\">%d</text>\n",
        x, y, CELL_W, CELL_H, fill, x + CELL_W / 2 - 4, y + 15, ink, k + 1,
        x + CELL_W - 3, y + CELL_H - 3, ink, r.tone + 1);
  }
  int line = TOP + ROWS * CELL_H + 22;
  std::printf(
      "<text x=\"6\" y=\"%d\">A column is 20 kin running on; its number "
      "is not a tone. A row is one seal, with its number, name and colour:"
      "</text>\n",
      line);
  line += 20;
  for (std::size_t c = 0; c < 4; ++c) {
    const int x = 6 + static_cast<int>(c) * 150;
    std::printf(
        "<rect x=\"%d\" y=\"%d\" width=\"12\" height=\"12\" fill=\"%s\" "
        "stroke=\"#555555\"/><text x=\"%d\" y=\"%d\">%s (%s)</text>\n",
        x, line - 10, kinday::colour_fills[c], x + 18, line, COLOUR_WORDS[c],
        kinday::colour_names[c]);
  }
  line += 24;
  std::printf(
      "<rect x=\"6\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" "
      "stroke=\"#999999\"/><text x=\"%d\" y=\"%d\" text-anchor=\"middle\">"
      "148</text><text x=\"%d\" y=\"%d\" text-anchor=\"end\" "
      "font-size=\"9\">5</text><text x=\"%d\" y=\"%d\">each cell: the kin "
      "number, and small, its tone (1 to 13): kin 148 has tone 5</text>\n",
      line - 16, CELL_W, CELL_H, kinday::PLAIN_FILL, 6 + CELL_W / 2 - 4,
      line - 1, 6 + CELL_W - 3, line + CELL_H - 19, 6 + CELL_W + 10, line);
  line += 30;
  std::printf(
      "<rect x=\"6\" y=\"%d\" width=\"16\" height=\"16\" fill=\"%s\"/>"
      "<text x=\"28\" y=\"%d\">dark: activation portal (52 kin, mark *)"
      "</text>\n",
      line - 12, kinday::PORTAL_FILL, line);
  std::printf(
      "<rect x=\"%d\" y=\"%d\" width=\"16\" height=\"16\" fill=\"%s\" "
      "stroke=\"#999999\"/><text x=\"%d\" y=\"%d\">light: central column "
      "(kin 121 to 140, mark C)</text>\n",
      330, line - 12, kinday::CENTRAL_COLUMN_FILL, 352, line);
  std::printf("</svg>\n");
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
