// kin_reading: the reading of one Gregorian date in two counts.
//
// The 260-day count pairs 20 seals with 13 tones; each of its 260 kin also
// has a colour and a guide seal, 52 kin are activation portals and kin
// indexes 120..139 form the central column. The thirteen-moon year has 13
// moons of 28 days from 26 July; 25 July, day 364 of that year, is the day
// out of time (moon 13). Both counts take every year as 365 days: there is
// no leap day, and 1 January 1995 is day 0 of the count.
//
// Every index is 0-based. Only `kin` and `day_in_moon` are ever shown as
// numbers, each plus 1. Everything here is pure arithmetic: no clock, no I/O.
//
//   kinday::kin_reading r;
//   kinday::compute_reading(r, 1995, 7, 26);
//   // r.kin == 93 (kin number 94), r.seal == 13, r.tone == 2, r.moon == 0
#pragma once

#include <array>
#include <cstdint>

namespace kinday {

// The reading of one date. Every field is non-negative. Invariants:
// seal == kin % 20, tone == kin % 13, colour == seal % 4, and portal and
// central_column are never both 1.
struct kin_reading {
  std::int16_t portal;          // 1 when kin is an activation portal, else 0
  std::int16_t central_column;  // 1 when kin is in 120..139, else 0
  std::int16_t colour;          // 0..3: red, white, blue, yellow
  std::int16_t tone;            // 0..12; the tone number is tone + 1
  std::int16_t seal;            // 0..19; the seal number is seal + 1
  std::int16_t guide;           // 0..19: seal index of the guide
  std::int16_t kin;             // 0..259; the kin number is kin + 1
  std::int16_t day_in_moon;     // 0..27
  std::int16_t moon;            // 0..13; 13 is the day out of time
};

// The count's numbers, each written here once and read by every room.
inline constexpr std::int16_t KIN_COUNT = 260;    // kin in one round, 0..259
inline constexpr std::int16_t SEAL_COUNT = 20;    // seals, 0..19
inline constexpr std::int16_t TONE_COUNT = 13;    // tones, 0..12
inline constexpr std::int16_t COLOUR_COUNT = 4;   // colours, 0..3
inline constexpr std::int16_t YEAR_LENGTH = 365;  // days in every counted year
inline constexpr std::int16_t MOON_LENGTH = 28;   // days in one moon
inline constexpr std::int16_t MOON_COUNT = 13;    // moons in a year, 0..12
inline constexpr std::int16_t WEEK_LENGTH = 7;    // days in a week of a moon
inline constexpr std::int16_t HARMONIC_LENGTH = 4;   // kin in a harmonic, of 65
inline constexpr std::int16_t DAY_OUT_OF_TIME = 13;  // the moon of 25 July
inline constexpr std::int16_t PORTAL_COUNT = 52;     // activation portals
inline constexpr std::int16_t CASTLE_LENGTH = 52;    // kin in one castle, of 5
inline constexpr std::int16_t MOON_YEAR_START = 206;  // day_of_year(7, 26)
inline constexpr std::int16_t MOON_YEAR_MONTH = 7;    // the thirteen-moon year
inline constexpr std::int16_t MOON_YEAR_DAY = 26;     // begins on 26 July

// Where the count stands on 1 January 1995, day 0.
inline constexpr std::int16_t SEAL_OFFSET = 7;    // seal of day 0 of the count
inline constexpr std::int16_t TONE_OFFSET = 4;    // tone of day 0 of the count
inline constexpr std::int16_t KIN_OFFSET = 147;   // kin of day 0 of the count
inline constexpr std::int16_t EPOCH_YEAR = 1995;  // 1 January is day 0

// Days in each month, January first. February always has 28.
inline constexpr std::array<std::int16_t, 12> month_lengths{
    31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The 52 activation portals, as ascending kin indexes. The set is
// symmetric: k is a portal exactly when 259 - k is.
inline constexpr std::array<std::int16_t, PORTAL_COUNT> portal_kins{
    0,   19,  21,  38,  42,  49,  50,  57,  63,  68,  71,  76,  84,
    87,  92,  95,  105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 164, 167, 172,
    175, 183, 188, 191, 196, 202, 209, 210, 217, 221, 238, 240, 259};

// Fills every field of `reading` for the date and returns 1; it cannot fail.
// Requires month in 1..12 and day in 1..31; the day is not checked against
// its month, so 30 February reads as 2 March. A year below 100 counts as
// 1900 + year. compute_reading(r, 1995, 1, 1) gives r.kin == 147.
int compute_reading(kin_reading& reading, std::int16_t year, std::int16_t month,
                    std::int16_t day);

// Returns the days before the date in a 365-day year, month in 1..12:
// day_of_year(1, 1) == 0, day_of_year(12, 31) == 364.
std::int16_t day_of_year(std::int16_t month, std::int16_t day);

// Returns count mod 260 in 0..259, for negative counts too:
// wrap_260(-1) == 259, wrap_260(-260) == 0, wrap_260(-261) == 259.
std::int16_t wrap_260(std::int32_t count);

// Returns value mod 20 in 0..19: wrap_20(-1) == 19, wrap_20(45) == 5.
std::int16_t wrap_20(std::int16_t value);

// Returns 1 when kin is one of portal_kins, else 0: is_portal(92) == 1.
std::int16_t is_portal(std::int16_t kin);

}  // namespace kinday
