// clock: clock readings of the tests, in seconds since 1970, at noon UTC
// of the day named: the edges of the years 100..32767 that the program
// takes as today, and one far past them.
#pragma once

#include <ctime>

namespace kinday::testing {

constexpr std::time_t YEAR_0 = -62135640000;      // 31 December of year 0
constexpr std::time_t YEAR_1 = -62135553600;      // 1 January 1
constexpr std::time_t YEAR_99 = -59011502400;     // 31 December 99
constexpr std::time_t YEAR_100 = -59011416000;    // 1 January 100
constexpr std::time_t YEAR_32767 = 971890920000;  // 31 December 32767
constexpr std::time_t YEAR_32768 = 971891006400;  // 1 January 32768
constexpr std::time_t YEAR_33658 = 1'000'000'000'000;

}  // namespace kinday::testing
