// The page's words as a reader sees them: each moon's title, the plasmas
// of a week and the castles in order.
#include "page_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace kinday {
namespace {

TEST(PageWords, EachMoonHasItsTitle) {
  const std::array<const char*, MOON_COUNT> titles{
      "Luna 1 Magn\303\251tica del Murci\303\251lago",
      "Luna 2 Lunar del Escorpi\303\263n",
      "Luna 3 El\303\251ctrica del Venado",
      "Luna 4 Autoexistente de la Lechuza",
      "Luna 5 Arm\303\263nica del Pavo Real",
      "Luna 6 R\303\255tmica de la Lagartija",
      "Luna 7 Resonante del Mono",
      "Luna 8 Gal\303\241ctica del Halc\303\263n",
      "Luna 9 Solar del Jaguar",
      "Luna 10 Planetaria del Perro",
      "Luna 11 Espectral de la Serpiente",
      "Luna 12 Cristal del Conejo",
      "Luna 13 C\303\263smica de la Tortuga",
  };
  for (std::size_t moon = 0; moon < titles.size(); ++moon) {
    std::array<char, 96> title{};
    std::snprintf(title.data(), title.size(), MOON_TITLE,
                  static_cast<int>(moon) + 1, moon_names[moon],
                  moon_animal_articles[moon], moon_animals[moon]);
    EXPECT_STREQ(title.data(), titles[moon]);
  }
}

TEST(PageWords, PlasmasAndCastlesInTheirOrder) {
  std::string week;
  for (const char* plasma : plasma_names) {
    week += std::string(plasma) + " ";
  }
  EXPECT_EQ(week, "Dali Seli Gamma Kali Alfa Limi Silio ");
  std::string castles;
  for (const char* colour : castle_colours) {
    castles += std::string(colour) + " ";
  }
  EXPECT_EQ(castles, "rojo blanco azul amarillo verde ");
}

}  // namespace
}  // namespace kinday
