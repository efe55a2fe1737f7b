/*
 * Tests the line store and the composed report through the program's own globals. The LineStore
 * cases append to line_store and read it back by position; the ComposeReading cases set
 * selected_date first, since compose_reading() reads it, and then look at the results. The marker
 * case needs neither, just a reading filled by hand.
 */
#include "report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "date_selection.h"

namespace kinday {
namespace {

// Starts each test from an empty, zeroed store.
class LineStore : public testing::Test {
 protected:
  void SetUp() override {
    // Resetting cursor alone would leave earlier bytes readable, because fetching does not look at
    // cursor.
    line_store = line_buffer{};
  }

  static std::string fetch(std::int16_t n) {
    char dest[FETCH_SIZE + 8];
    std::memset(dest, 'x', sizeof dest);
    EXPECT_EQ(fetch_line(dest, n), 1);
    EXPECT_EQ(std::memchr(dest, '\0', FETCH_SIZE) != nullptr, true);
    EXPECT_EQ(dest[FETCH_SIZE], 'x') << "fetch wrote past its buffer";
    return dest;
  }
};

TEST_F(LineStore, LinesComeBackByPosition) {
  append_line("first");
  append_line("");
  append_line("third");
  EXPECT_EQ(line_store.cursor, 13);
  EXPECT_EQ(fetch(0), "first");
  EXPECT_EQ(fetch(-5), "first");
  EXPECT_EQ(fetch(1), "");
  EXPECT_EQ(fetch(2), "third");
  EXPECT_EQ(fetch(3), "");  // past the last line: the zeroed rest
}

TEST_F(LineStore, LongLineIsCutToTheFetchBuffer) {
  const std::string wide(150, 'w');
  append_line(wide.c_str());
  EXPECT_EQ(fetch(0), wide.substr(0, FETCH_SIZE - 1));
}

TEST_F(LineStore, StoreNeverOverflows) {
  const std::string line(299, 'a');
  for (int i = 0; i < 4; ++i) {
    append_line(line.c_str());
  }
  EXPECT_EQ(line_store.cursor, 900);  // the fourth line did not fit
  // 99 characters and the NUL take exactly the 100 bytes left, so the empty line after it finds no
  // room for its own NUL.
  append_line(std::string(99, 'b').c_str());
  EXPECT_EQ(line_store.cursor, 1000);
  append_line("");
  EXPECT_EQ(line_store.cursor, 1000);
}

TEST_F(LineStore, FetchStopsAtTheEndOfTheStore) {
  std::memset(line_store.bytes.data(), 'z', LINE_STORE_SIZE);
  EXPECT_EQ(fetch(0), std::string(FETCH_SIZE - 1, 'z'));
  EXPECT_EQ(fetch(32767), "");
  line_store.bytes[LINE_STORE_SIZE - 4] = '\0';
  EXPECT_EQ(fetch(1), "zzz");
}

TEST(ComposeReading, FillsAtMost291Bytes) {
  struct size_case {
    civil_date date;
    std::uint16_t want;
  };
  // 10011 is 2003 plus 154 times 52 years, so both dates have the same reading and the fifth digit
  // of the year is the one byte more.
  const size_case cases[] = {
      {{7, 25, 10011}, 291},  // five-digit year, day out of time, portal
      {{7, 25, 2003}, 290},   // the most with a four-digit year
      {{7, 26, 1995}, 227},
  };
  for (const size_case& c : cases) {
    selected_date = c.date;
    EXPECT_EQ(compose_reading(), 1);
    EXPECT_EQ(line_store.cursor, c.want) << c.date.year;
  }
}

TEST(ComposeReading, LongestLineIsTheGuideOfTheMirrorSeal) {
  // 26 July 1995 is seal 13, tone 2: its guide is seal 17.
  selected_date = {7, 26, 1995};
  compose_reading();
  ASSERT_EQ(selected_reading.guide, 17);
  char line[FETCH_SIZE];
  fetch_line(line, 5);
  EXPECT_STREQ(line, "Estoy guiado por el poder de la interminabilidad.");
  EXPECT_EQ(std::strlen(line), 49U);
}

TEST(KinMarker, ColumnOverPortalOverNothing) {
  kin_reading r{};
  EXPECT_STREQ(kin_marker(r), " ");
  r.portal = 1;
  EXPECT_STREQ(kin_marker(r), " *");
  r.portal = 0;
  r.central_column = 1;
  EXPECT_STREQ(kin_marker(r), " C");
}

}  // namespace
}  // namespace kinday
