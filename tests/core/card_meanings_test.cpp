// Shape rules for the 78 interpretation texts: paragraph counts, the summary, spacing and length.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "deck/card_catalogue.h"

namespace {

// Expected paragraph count for each catalogue row, in row order: cups 0..13, major arcana 14..35,
// pentacles 36..49, swords 50..63 and wands 64..77, so row 19 is the fifth major card and row 69
// the sixth wand.
constexpr std::array<int, deck::kCardCount> kParagraphCounts = {
    4, 4, 5, 5, 4, 5,  6, 5, 6, 5, 3, 5, 4, 3,                          // cups
    3, 4, 4, 4, 4, 4,  5, 4, 4, 4, 5, 5, 4, 4, 4, 6, 4, 4, 5, 4, 5, 5,  // major arcana
    4, 6, 5, 6, 6, 5,  6, 5, 5, 5, 3, 5, 7, 3,                          // pentacles
    4, 5, 5, 5, 6, 6,  6, 5, 5, 6, 5, 5, 4, 3,                          // swords
    4, 5, 5, 4, 4, 11, 5, 5, 4, 5, 3, 5, 4, 3,                          // wands
};
constexpr int kHierophant = 19;
constexpr int kSixOfWands = 69;
// In the Six of Wands, paragraphs 4..9 are a five-line verse with a row of dots after its second line.
constexpr int kVerseFirst = 4, kVerseDots = 6, kVerseLast = 9;

// Counts whitespace-separated tokens, so punctuation stays on its word and "Reversed: the" counts
// as two.
int WordCount(std::string_view text) {
  std::istringstream words{std::string(text)};
  return static_cast<int>(
      std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
int Occurrences(std::string_view text, std::string_view word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Only printable ASCII from space to tilde passes, which rules out tabs, line breaks and non-ASCII
// bytes; a double space also fails.
bool IsPlainText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch <= 0x7E; }) &&
         text.find("  ") == std::string_view::npos;
}

// The parameter is the catalogue row, from 0 up to kCardCount - 1.
class CardMeaning : public testing::TestWithParam<int> {};

TEST_P(CardMeaning, HasItsParagraphsSummaryAndSpacing) {
  const int row = GetParam();
  const auto& paragraphs = deck::MeaningParagraphsOf(row);
  // ASSERT ends this row's test on a wrong count, so the loop never indexes past the paragraphs.
  ASSERT_EQ(static_cast<int>(paragraphs.size()), kParagraphCounts[row]);

  const int last = static_cast<int>(paragraphs.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    SCOPED_TRACE("paragraph " + std::to_string(i));
    const std::string_view p = paragraphs[i];
    EXPECT_TRUE(IsPlainText(p)) << p;
    const bool verse = row == kSixOfWands && i >= kVerseFirst && i <= kVerseLast;
    // The last paragraph is the summary: one "Reversed" after ". ", 15 to 45 words and no trailing
    // space, because the joined meaning ends there.
    if (i == last) {
      EXPECT_EQ(Occurrences(p, "Reversed"), 1) << p;
      // The Hierophant's summary carries no space after "Reversed:", and the next check holds it
      // to that.
      const std::string tail = row == kHierophant ? ". Reversed:" : ". Reversed: ";
      const auto at = p.find(tail);
      ASSERT_NE(at, std::string_view::npos) << p;
      if (row == kHierophant) {
        EXPECT_NE(p[at + tail.size()], ' ');
      }
      EXPECT_GE(WordCount(p), 15);
      EXPECT_LE(WordCount(p), 45);
      EXPECT_NE(p.back(), ' ');
      continue;
    }
    EXPECT_EQ(Occurrences(p, "Reversed"), 0) << p;
    // The row of dots in the verse is exactly 44 periods and takes no trailing space.
    if (row == kSixOfWands && i == kVerseDots) {
      EXPECT_EQ(p, std::string(44, '.'));
      continue;
    }
    // Two characters are needed so that p[p.size() - 2] below is in range.
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p.back(), ' ') << p;
    // Every other paragraph ends in closing punctuation and then a space, which becomes the gap
    // between paragraphs once the catalogue joins them.
    EXPECT_NE(std::string(".!?\"'").find(p[p.size() - 2]), std::string::npos) << p;
    // Verse lines keep the ending rule but are exempt from the 40 to 110 word range.
    if (!verse) {
      EXPECT_GE(WordCount(p), 40) << p;
      EXPECT_LE(WordCount(p), 110) << p;
    }
  }
}

// Test names allow only letters, digits and underscores, so row 0 "ACE OF CUPS" becomes
// "Row0_ACE_OF_CUPS".
std::string RowName(const testing::TestParamInfo<int>& info) {
  std::string name = "Row" + std::to_string(info.param) + "_" + std::string(deck::CardName(info.param));
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllCards, CardMeaning, testing::Range(0, deck::kCardCount), RowName);

TEST(CardMeanings, CatalogueJoinsParagraphsAndTextsAreDistinct) {
  deck::CardTable cards;
  deck::FillCatalogue(cards);
  const auto& fool = deck::MeaningParagraphsOf(14);
  ASSERT_EQ(fool.size(), 3u);
  // Paragraphs are joined with no separator; their trailing spaces supply the spacing.
  EXPECT_EQ(cards[14].Meaning, std::string(fool[0]) + std::string(fool[1]) + std::string(fool[2]));

  std::set<std::string> distinct;
  for (const auto& card : cards) {
    EXPECT_EQ(card.Meaning.find('\n'), std::string::npos);
    distinct.insert(card.Meaning);
  }
  // The set reaches kCardCount only if no two rows share a meaning.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(deck::kCardCount));
}

// Read in order, the deck must not fall into a formula: no two-word opening starts more than
// eight paragraphs, and no sentence of six words or more turns up on a second card.
TEST(CardMeanings, OpeningsAndSentencesDoNotRepeatFromCardToCard) {
  constexpr int kMostParagraphsPerOpening = 8;
  constexpr int kStockSentenceWords = 6;
  // Only trailing punctuation is stripped, so "However," and "However" count as one opening.
  const auto bare = [](std::string word) {
    while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.back()))) word.pop_back();
    return word;
  };
  std::map<std::string, int> openings;
  std::map<std::string, int> cardOfSentence;
  for (int row = 0; row < deck::kCardCount; ++row) {
    const auto& paragraphs = deck::MeaningParagraphsOf(row);
    for (int i = 0; i < static_cast<int>(paragraphs.size()); ++i) {
      if (row == kSixOfWands && i >= kVerseFirst && i <= kVerseLast) continue;
      const std::string text(paragraphs[i]);
      std::istringstream words(text);
      std::string first, second;
      words >> first >> second;
      ++openings[bare(first) + " " + bare(second)];

      size_t start = 0;
      // Each sentence runs up to and including the next . ! or ?, or to the end of the paragraph.
      // The spaces after it are skipped, so a sentence compares equal wherever it stands.
      while (start < text.size()) {
        size_t end = text.find_first_of(".!?", start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string sentence = text.substr(start, end - start);
        start = end;
        while (start < text.size() && text[start] == ' ') ++start;
        if (WordCount(sentence) < kStockSentenceWords) continue;
        // emplace keeps the first row that used a sentence; a repeat within that same row still
        // passes.
        const auto [seen, added] = cardOfSentence.emplace(sentence, row);
        EXPECT_TRUE(added || seen->second == row)
            << "rows " << seen->second << " and " << row << " share: " << sentence;
      }
    }
  }
  // Openings are tallied across all cards, so a limit of 8 spans the whole deck.
  for (const auto& [opening, paragraphCount] : openings) {
    EXPECT_LE(paragraphCount, kMostParagraphsPerOpening) << '"' << opening << '"';
  }
}

}  // namespace
