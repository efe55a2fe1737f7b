// The people's figures held to answers worked out by hand, outside the
// engine: each birth kin and return counted from kin 94 on 26 July 1995,
// a day a kin, with no kin of its own for a 29 February (it has 1 March's);
// each count of days between two dates as Python's datetime gives it.
#include <gtest/gtest.h>

#include <string>

#include "date_forms.h"
#include "people.h"

namespace {

struct person_case {
  int birth;            // yyyymmdd
  int today;            // yyyymmdd
  const char* figures;  // what the person's JSON must hold, in its order
};

// Returns today's packed date `today` as kinday_web_person takes it.
const char* person_on(int birth, int today) {
  return kinday_web_person(birth, today / 100 % 100, today % 100,
                           today / 10000);
}

// Returns the figures of JSON `json` that the table states: its kin, its
// next return, its next birthday and their days, and the 52nd birthday.
std::string stated(const std::string& json) {
  std::string out;
  for (const char* name :
       {R"("kin":)", R"("nextReturn":{"iso":)", R"("returnIn":)",
        R"("nextBirthday":{"iso":)", R"("birthdayIn":)", R"("birthdayKin":)",
        R"("return52":{"iso":)", R"("return52In":)"}) {
    const std::size_t at = json.find(name);
    if (at == std::string::npos) {
      return json;
    }
    const std::size_t from = at + std::string(name).size();
    out += json.substr(from, json.find_first_of(",}", from) - from);
    out += ' ';
  }
  return out;
}

TEST(PeopleFigures, AreTheAnswersWorkedOutByHand) {
  // kin 0..259, next return, days to it, next birthday, days to it, its
  // kin, the 52nd birthday, days to it.
  const person_case cases[] = {
      {19950726, 20261230,
       R"(93 "2027-08-15" 228 "2027-07-26" 208 73 "2047-07-26" 7513 )"},
      // A 29 February's birthday is 1 March in a common year.
      {20000229, 20261230,
       R"(211 "2027-03-26" 86 "2027-03-01" 61 186 "2052-02-29" 9192 )"},
      // Its own day in a leap year, today.
      {20000229, 20280229,
       R"(211 "2028-08-28" 181 "2028-02-29" 0 31 "2052-02-29" 8766 )"},
      // A 52nd birthday that is past.
      {19600101, 20261230,
       R"(112 "2027-09-03" 247 "2027-01-01" 2 127 "2012-01-01" -5477 )"},
      // Born today: the return and the birthday are today.
      {20261230, 20261230,
       R"(125 "2026-12-30" 0 "2026-12-30" 0 125 "2078-12-30" 18993 )"},
      // Today a 31st.
      {19900517, 20270131,
       R"(18 "2027-06-01" 121 "2027-05-17" 106 3 "2042-05-17" 5585 )"},
      {19851231, 20261231,
       R"(241 "2027-04-25" 115 "2026-12-31" 0 126 "2037-12-31" 4018 )"},
      // The day before a leap day: 1 March's birthday is two days off.
      {19900301, 20280228,
       R"(201 "2028-08-18" 172 "2028-03-01" 2 31 "2042-03-01" 5115 )"},
      {1000101, 20261230,
       R"(72 "2027-07-25" 207 "2027-01-01" 2 127 "0152-01-01" -684828 )"},
  };
  for (const person_case& c : cases) {
    EXPECT_EQ(stated(person_on(c.birth, c.today)), c.figures)
        << c.birth << " on " << c.today;
  }
}

TEST(PeopleFigures, ABirthAfterTodayIsNoPerson) {
  EXPECT_STREQ(person_on(20261231, 20261230), R"({"future":1})");
  EXPECT_STREQ(person_on(20270101, 20261231), R"({"future":1})");
  EXPECT_EQ(std::string(person_on(20261230, 20261230)).find("future"),
            std::string::npos);
  EXPECT_STREQ(person_on(20260230, 20261230), "");  // no such date
}

TEST(DateForms, AreTheLongAndTheShort) {
  struct form_case {
    int date;
    const char* long_form;
    const char* short_form;
  };
  for (const form_case& c :
       {form_case{19950726, "26 de julio de 1995", "26 jul 1995"},
        form_case{20240229, "29 de febrero de 2024", "29 feb 2024"},
        form_case{1000101, "1 de enero de 100", "1 ene 100"},
        form_case{327671231, "31 de diciembre de 32767", "31 dic 32767"},
        form_case{20230229, "", ""}}) {
    EXPECT_STREQ(kinday_web_date_long(c.date), c.long_form) << c.date;
    EXPECT_STREQ(kinday_web_date_short(c.date), c.short_form) << c.date;
  }
}

}  // namespace
