// Feeds arbitrary bytes as the date argument through date selection, the
// calculation, the composition and the fetching of every line, and checks
// what must hold for any input.
#include <cstdint>
#include <cstring>
#include <string>

#include "date_selection.h"
#include "report.h"
#include "require.h"

using kinday::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace kinday;
  const std::string argument(reinterpret_cast<const char*>(data), size);
  const civil_date today{5, 17, 2024};
  const char* argv[] = {"kinday", argument.c_str(), nullptr};
  require(select_date(2, argv, &today));

  require(selected_date.month >= 1 && selected_date.month <= 12);
  require(selected_date.day >= 1 && selected_date.day <= 31);
  require(selected_date.year >= 100);

  require(compose_reading() == 1);
  require(line_store.cursor <= 291);  // of the 1000 bytes
  const kin_reading& r = selected_reading;
  require(!(r.portal == 1 && r.central_column == 1));
  require(r.kin >= 0 && r.kin < 260 && r.moon >= 0 && r.moon <= 13);

  for (std::int16_t n = -1; n <= 9; ++n) {
    char line[FETCH_SIZE];
    std::memset(line, 'x', sizeof line);
    require(fetch_line(line, n) == 1);
    require(std::memchr(line, '\0', sizeof line) != nullptr);
  }
  return 0;
}
