// web_export: what the web engine's exports share. KINDAY_WEB marks a
// function as one the page calls: under Emscripten it keeps the function
// and exports it to the page's script; in a native build (the lint build)
// it is nothing. web_entry looks an index up in a table, giving the
// export's none for any index outside it.
//
//   web_entry(kinday::seal_names, 20, "")  // "": there is no seal 20
#pragma once

#include <array>
#include <cstddef>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define KINDAY_WEB EMSCRIPTEN_KEEPALIVE
#else
#define KINDAY_WEB
#endif

namespace kinday {

// Returns entry `i` of `table`, or `none` for an `i` outside it.
template <typename T, std::size_t N>
T web_entry(const std::array<T, N>& table, int i, T none) {
  return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)]
                                           : none;
}

}  // namespace kinday
