// The page's words as a reader sees them: each moon's title, the plasmas
// of a week and the castles in order; and another language's words taking
// their place, only where the engine has a word of that name.
#include "page_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "line_format.h"

// Declared by hand, as page_words.h leaves it out. With C linkage the linker matches the name
// alone, so a change of parameters in page_words.cpp must be repeated here.
extern "C" int kinday_web_set_word(const char* name, int index,
                                   const char* text);

namespace kinday {
namespace {

TEST(PageWords, EachMoonHasItsTitle) {
  // Accents are UTF-8 octets in octal, \303\251 for é. An octal escape ends after three digits, so
  // the letter that follows cannot be read into it.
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
    const page_words& w = page_text;
    // Arguments go in the phrase's order: number, name, article, animal. Index 7 gives "8".
    format_line(
        title.data(), title.size(), w.moon_title,
        {decimal(static_cast<int>(moon) + 1).text.data(), w.moon_names[moon],
         w.moon_animal_articles[moon], w.moon_animals[moon]});
    EXPECT_STREQ(title.data(), titles[moon]);
  }
}

TEST(PageWords, PlasmasAndCastlesInTheirOrder) {
  // Joined into one string, so a single comparison checks number, order and spelling.
  std::string week;
  for (const char* plasma : page_text.plasma_names) {
    week += std::string(plasma) + " ";
  }
  EXPECT_EQ(week, "Dali Seli Gamma Kali Alfa Limi Silio ");
  std::string castles;
  for (const char* colour : page_text.castle_colours) {
    castles += std::string(colour) + " ";
  }
  EXPECT_EQ(castles, "rojo blanco azul amarillo verde ");
}

TEST(PageWords, AnotherLanguageTakesTheirPlace) {
  // page_text is shared by the whole program, so it is put back at the end. EXPECT, unlike ASSERT,
  // goes on after a failure and so reaches that line.
  const page_words spanish = page_text;
  EXPECT_EQ(kinday_web_set_word("moon_names", 12, "Cosmic"), 1);
  EXPECT_EQ(kinday_web_set_word("out_of_time", 0, "Day out of time"), 1);
  EXPECT_STREQ(page_text.moon_names[12], "Cosmic");
  EXPECT_STREQ(page_text.out_of_time, "Day out of time");
  EXPECT_STREQ(page_text.moon_names[11], "Cristal");
  struct refused {
    const char* name;
    int index;
    const char* text;
  };
  // In turn: an index past the end, a negative one, a second entry of a phrase, an unknown name, a
  // field that has no slot, and a null text.
  for (const refused& r :
       {refused{"moon_names", 13, "x"}, refused{"moon_names", -1, "x"},
        refused{"out_of_time", 1, "x"}, refused{"moon_name", 0, "x"},
        refused{"language", 0, "x"}, refused{"months", 0, nullptr}}) {
    EXPECT_EQ(kinday_web_set_word(r.name, r.index, r.text), 0) << r.name;
  }
  // The refused null left the old word in place.
  EXPECT_STREQ(page_text.months[0], "enero");
  page_text = spanish;
}

}  // namespace
}  // namespace kinday
