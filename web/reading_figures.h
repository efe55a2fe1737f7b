// reading_figures: what the web page shows around the selected day's kin,
// from the count's figures (figures.h) and calendar (count_calendar.h).
//
// Kin are indexes 0..259 (the kin number is kin + 1); dates are packed as
// yyyymmdd, 0 for none (date_forms.h). Every function takes any integer: one
// outside the range it names gets that function's none, -1, 0 or "". All
// but kinday_web_nth_day_of_kin read the last report's date, and give their
// none before the first.
//
//   kinday_web_report("7-26-2025", 5, 17, 2024);  // kin 123, Semilla Resonante
//   kinday_web_oracle_analog();     // 214: Aguila Resonante Azul
//   kinday_web_wave_name();         // "Onda Encantada del Espejo"
//   kinday_web_wave_day(0);         // 20250720: the wave's first day
//   kinday_web_nearest_day_of_kin(214);  // 20251025: the analog's nearest
//   kinday_web_heptad();            // 0: the moon's first week, the red
//   kinday_web_harmonic();          // 30: kin 121..124, of the input
#pragma once

extern "C" {

// Return the kin of the selected day's oracle: its guide, its analog, its
// antipode and its occult (the day's own kin is kinday_web_kin()).
int kinday_web_oracle_guide();
int kinday_web_oracle_analog();
int kinday_web_oracle_antipode();
int kinday_web_oracle_occult();

// Returns the first kin of the selected day's wave: its place in the wave
// is its tone + 1.
int kinday_web_wave_first_kin();

// Returns the kin of place 0..12 of the selected day's wave, the first
// kin + place.
int kinday_web_wave_kin(int place);

// Returns the name of the selected day's wave, NUL-terminated UTF-8:
// "Onda Encantada del Espejo", "Onda Encantada de la Noche".
const char* kinday_web_wave_name();

// Returns the counted day of place 0..12 of the selected day's wave, the
// day of its kin in this wave (never a 29 February, which shares 1
// March's), or 0 when it lies outside the years 100..32767.
int kinday_web_wave_day(int place);

// Returns the castle of the selected day's kin, 0..4, the colour of
// castle 0..4 ("azul"), UTF-8, and the number of castles, 5.
int kinday_web_castle();
const char* kinday_web_castle_colour(int castle);
int kinday_web_castle_count();

// Returns the plasma of the selected day, 0..6, or -1 on the day out of
// time; and the name of plasma 0..6 ("Dali").
int kinday_web_plasma();
const char* kinday_web_plasma_name(int plasma);

// Returns the week of the moon of the selected day, 0..3, whose colour is
// colour 0..3 (red, white, blue, yellow), or -1 on the day out of time.
int kinday_web_heptad();

// Returns the harmonic of the selected day's kin, 0..64 (its kin are
// 4h..4h + 3); and the cell of harmonic 0..64's seals in the report's
// words, Latin-1 ("el proceso" for harmonic 37, kin 149..152), or "".
int kinday_web_harmonic();
const char* kinday_web_harmonic_cell(int harmonic);

// Returns the number of kin in a harmonic, 4.
int kinday_web_harmonic_length();

// Returns the day of kin 0..259 nearest the selected date (on or after it
// when two are equally near), or 0 outside the years 100..32767.
int kinday_web_nearest_day_of_kin(int kin);

// Returns day `nth` (0, 1, 2...) of kin 0..259 on or after the date month,
// day, year (today, say), counting that date itself; 0 for none.
int kinday_web_nth_day_of_kin(int kin, int nth, int month, int day, int year);
}
