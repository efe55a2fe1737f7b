// palette: how the front ends (the picture in docs/, the web page) colour
// the count: one fill per seal colour, indexed like colour_names (0 red,
// 1 white, 2 blue, 3 yellow, the seal's index mod 4), and the fills that
// mark a kin as an activation portal (dark) or in the central column
// (light), as "#rrggbb".
//
//   colour_fills[kin_reading.colour]  // "#2e6fb7" for a blue seal
#pragma once

#include <array>

namespace kinday {

constexpr std::array<const char*, 4> colour_fills{"#c0392b", "#ffffff",
                                                  "#2e6fb7", "#f1c40f"};
constexpr const char* PORTAL_FILL = "#2b2b2b";
constexpr const char* CENTRAL_COLUMN_FILL = "#d8e8d0";
constexpr const char* PLAIN_FILL = "#ffffff";

}  // namespace kinday
