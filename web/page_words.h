// page_words: the web page's own Spanish words, UTF-8, the ones the engine
// writes into the page: the names of the figures around a day's kin
// (figures.h), the moons, their animals and the months, and the phrases
// they are set in. The report's words stay the command's (vocabulary.h):
// "Galactico" there, "Galáctica" here.
//
//   std::snprintf(out, size, WAVE_NAME, seal_articles[0], seal_names[0]);
//     // "Onda Encantada del Dragon"
//   std::snprintf(out, size, MOON_TITLE, 8, moon_names[7],
//                 moon_animal_articles[7], moon_animals[7]);
//     // "Luna 8 Galáctica del Halcón"
#pragma once

#include <array>

#include "kin_reading.h"

namespace kinday {

// The name of a wave, from its first kin's seal: its article and its name
// (vocabulary.h's seal_names).
inline constexpr const char* WAVE_NAME = "Onda Encantada %s %s";

// The title of a moon: its number 1..13, its name and its animal with the
// article that the animal takes.
inline constexpr const char* MOON_TITLE = "Luna %d %s %s %s";

// The days of a thirteen-moon year: "26 julio 2025 – 25 julio 2026".
inline constexpr const char* MOON_YEAR_SPAN = "%d %s %d \342\200\223 %d %s %d";

// What a day of the calendar file says of its place in the moons: its day
// 1..28 and its moon's name, or the day out of time.
inline constexpr const char* MOON_DAY = "%d %s";
inline constexpr const char* OUT_OF_TIME = "D\303\255a fuera del tiempo";

// What the waves' names put before a seal's name: "del" or "de la", by
// seal 0..19 ("Onda Encantada del Espejo", "de la Noche").
inline constexpr std::array<const char*, SEAL_COUNT> seal_articles{
    "del",   "del",   "de la", "de la", "de la", "del", "de la",
    "de la", "de la", "del",   "del",   "del",   "del", "del",
    "del",   "del",   "de la", "del",   "de la", "del"};

// The castles' colours, by castle 0..4.
inline constexpr std::array<const char*, KIN_COUNT / CASTLE_LENGTH>
    castle_colours{"rojo", "blanco", "azul", "amarillo", "verde"};

// The plasmas, by plasma 0..6, the days of each week of a moon.
inline constexpr std::array<const char*, 7> plasma_names{
    "Dali", "Seli", "Gamma", "Kali", "Alfa", "Limi", "Silio"};

// The moons' names as Spanish writes them after "Luna", by moon 0..12:
// "Luna Magnética" .. "Luna Cósmica".
inline constexpr std::array<const char*, MOON_COUNT> moon_names{
    "Magn\303\251tica",
    "Lunar",
    "El\303\251ctrica",
    "Autoexistente",
    "Arm\303\263nica",
    "R\303\255tmica",
    "Resonante",
    "Gal\303\241ctica",
    "Solar",
    "Planetaria",
    "Espectral",
    "Cristal",
    "C\303\263smica"};

// The moons' animals, by moon 0..12, and the article each takes: "Luna
// Galáctica del Halcón", "Luna Cósmica de la Tortuga".
inline constexpr std::array<const char*, MOON_COUNT> moon_animals{
    "Murci\303\251lago",
    "Escorpi\303\263n",
    "Venado",
    "Lechuza",
    "Pavo Real",
    "Lagartija",
    "Mono",
    "Halc\303\263n",
    "Jaguar",
    "Perro",
    "Serpiente",
    "Conejo",
    "Tortuga"};
inline constexpr std::array<const char*, MOON_COUNT> moon_animal_articles{
    "del", "del", "del", "de la", "del", "de la", "del",
    "del", "del", "del", "de la", "del", "de la"};

// The months as Spanish writes them, by month 1..12 minus 1 (the report
// writes its own, "augosto", from vocabulary.h).
inline constexpr std::array<const char*, 12> spoken_months{
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

}  // namespace kinday
