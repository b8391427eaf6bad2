// The 67 position titles, spread by spread, written out independently of the program's own table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spreads/position_titles.h"
#include "spreads/spread_catalogue.h"

namespace {

// Expected titles, one inner list per spread in spread index order, where entry k - 1 is the title
// of position k. The list sizes double as the expected position counts: 3, 10, 13, 7, 7, 13, 5 and
// 9, which add up to the 67 checked below.
const std::vector<std::vector<std::string>> kExpected = {
    {"The Past", "The Present", "The Future"},
    {"Present Position", "Immediate Influences", "The Questioner's Life", "Root of the Reading", "Past Influences",
     "Future Influences", "The Questioner's Feelings", "Outside Influences", "Hopes and Fears", "Outcome"},
    {"Personality", "Resources", "Communication", "Home and Family", "Creativity, Children, and Artistry",
     "Work and Health", "Partnerships", "Death, Feelings, Emotions.", "Travel, Education, and Interests",
     "Careers and Ambitions", "Friendships", "Secrets, Fears, Limitations", "Hopes and Wishes"},
    {"Present Situation", "Present Situation", "Immediate Future", "Immediate Future", "Long-term Future",
     "Long-term Future", "Current Issue and the Answer"},
    {"Current Circumstances", "Immediate Prospects", "Past Actions", "Future Actions", "The Questioner's Potential",
     "Outside Influences", "Outcome"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December", "Year"},
    {"Present Position", "Present Desires", "The Unexpected", "Immediate Future", "Outcome"},
    {"You", "External Factors", "What is Around You", "Your Hopes and Fears", "Choices and Opportunities",
     "What You Believe", "What Hinders You", "What Helps You", "Potential"},
};

// Walks every spread and every position and checks four things: the count, the text, a ceiling of
// 34 characters and printable ASCII. It then checks that numbering starts at 1, so that 0, n + 1
// and -1 give no title, and that spread indexes -1 and 8 give none either.
TEST(PositionTitles, EveryPositionOfEverySpreadHasItsTitle) {
  int titles = 0;
  for (int s = 0; s < spreads::kSpreadCount; ++s) {
    const int n = spreads::PositionCount(s);
    // ASSERT rather than EXPECT, because a count mismatch would let kExpected[s][k - 1] below run
    // past the end of its inner list.
    ASSERT_EQ(n, static_cast<int>(kExpected[s].size())) << "spread " << s;
    for (int k = 1; k <= n; ++k) {
      const auto title = spreads::PositionTitle(s, k);
      // The title must be present before it is dereferenced on the next line, so this is an ASSERT
      // that stops the test instead of reading an empty result.
      ASSERT_TRUE(title) << s << "/" << k;
      EXPECT_EQ(std::string(*title), kExpected[s][k - 1]) << s << "/" << k;
      EXPECT_LE(title->size(), 34u);
      for (char ch : *title) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << *title;
      ++titles;
    }
    EXPECT_FALSE(spreads::PositionTitle(s, 0)) << s;
    EXPECT_FALSE(spreads::PositionTitle(s, n + 1)) << s;
    EXPECT_FALSE(spreads::PositionTitle(s, -1)) << s;
  }
  // Matches the sum of the eight list sizes in kExpected.
  EXPECT_EQ(titles, 67);
  EXPECT_FALSE(spreads::PositionTitle(8, 1));
  EXPECT_FALSE(spreads::PositionTitle(-1, 1));
}

// Spot-checks the first and last positions of the smallest and largest spreads. It also checks
// titles that repeat: one shared by spreads 1 and 4, and one used twice within spread 3.
TEST(PositionTitles, EdgeCasesOfThePart) {
  EXPECT_EQ(*spreads::PositionTitle(0, 1), "The Past");
  EXPECT_EQ(*spreads::PositionTitle(0, 3), "The Future");
  EXPECT_FALSE(spreads::PositionTitle(0, 4));
  EXPECT_EQ(*spreads::PositionTitle(2, 13), "Hopes and Wishes");
  EXPECT_EQ(*spreads::PositionTitle(5, 13), "Year");
  EXPECT_EQ(*spreads::PositionTitle(1, 8), "Outside Influences");
  EXPECT_EQ(*spreads::PositionTitle(4, 6), "Outside Influences");
  // Positions 1 and 2 of spread 3 share their text, so titles are looked up by position and never
  // by text.
  EXPECT_EQ(*spreads::PositionTitle(3, 1), "Present Situation");
  EXPECT_EQ(*spreads::PositionTitle(3, 2), "Present Situation");
  const char* firsts[] = {"The Past", "Present Position", "Personality", "Present Situation", "Current Circumstances",
                          "January",  "Present Position", "You"};
  for (int s = 0; s < spreads::kSpreadCount; ++s) EXPECT_EQ(*spreads::PositionTitle(s, 1), firsts[s]);
  // Only one title ends with a full stop.
  int fullStops = 0;
  for (int s = 0; s < spreads::kSpreadCount; ++s)
    for (int k = 1; k <= spreads::PositionCount(s); ++k) fullStops += spreads::PositionTitle(s, k)->ends_with('.');
  EXPECT_EQ(fullStops, 1);
}

}  // namespace
