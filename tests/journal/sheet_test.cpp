// The reading sheet's texts: every position's number, title, card, orientation and interpretation,
// paragraphs set apart, and the person's own words reading as they were typed.
#include "journal/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "deck/card_catalogue.h"

namespace {

// Two positions of three, numbered 1 and 3, so the sheet must print each position's own number
// rather than its index. The question and notes hold characters Markdown would read as emphasis, a
// heading, a link and list markers. The second card has both flags set and the first neither,
// which gives the "reversed, placed by hand" and "upright" texts checked below.
journal::Reading TwoCards() {
  journal::Reading reading;
  reading.spread = "The Three-Card Spread";
  reading.question = "Will *it* work?\n# 1. Yes_or_no [maybe]";
  reading.notes = "- It did.\n2) Mostly.";
  reading.cards = {{1, "The Past", std::string(deck::CardName(14)), false, false},
                   {3, "The Future", std::string(deck::CardName(40)), true, true}};
  return reading;
}

// Each search restarts one past the previous match, so overlapping matches are counted too: "aaa"
// holds "aa" twice.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ReadingSheet, HoldsEveryPositionWithItsCardAndInterpretation) {
  // The time is passed as text and is expected to appear unchanged in both renderings.
  const journal::Sheet sheet = journal::SheetOf(TwoCards(), "13/12/2026 10:12");
  ASSERT_EQ(sheet.cards.size(), 2u);
  EXPECT_EQ(sheet.cards[0].faceStem, deck::CardImageStem(14));
  EXPECT_EQ(sheet.cards[1].orientation, "reversed");
  EXPECT_EQ(sheet.cards[1].paragraphs.size(), deck::MeaningParagraphsOf(40).size());

  const std::string plain = journal::SheetPlainText(sheet);
  const std::string markdown = journal::SheetMarkdown(sheet);
  // Markdown escapes the dot after a position number, so the plain-text expectation drops the
  // backslashes: "1\\. The Past" becomes "1. The Past".
  for (const bool isMarkdown : {false, true}) {
    const std::string& text = isMarkdown ? markdown : plain;
    for (const char* part : {"The Three-Card Spread", "13/12/2026 10:12", "1\\. The Past", "3\\. The Future"}) {
      std::string expected = part;
      if (!isMarkdown) expected.erase(std::remove(expected.begin(), expected.end(), '\\'), expected.end());
      EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    EXPECT_NE(text.find(deck::CardName(14)), std::string::npos);
    // In Markdown the name closes a bold run, so "**" sits between the name and the comma.
    EXPECT_NE(text.find(std::string(deck::CardName(40)) + (isMarkdown ? "**" : "") + ", reversed, placed by hand"),
              std::string::npos);
    // Each paragraph stands alone between empty lines, without the catalogue's trailing spaces.
    for (int c : {14, 40}) {
      for (std::string_view paragraph : deck::MeaningParagraphsOf(c)) {
        // find_last_not_of(' ') + 1 is the trimmed length; for an all-space paragraph npos + 1
        // wraps to 0, giving an empty string.
        const std::string trimmed(paragraph.substr(0, paragraph.find_last_not_of(' ') + 1));
        EXPECT_NE(text.find("\n\n" + trimmed + "\n"), std::string::npos) << trimmed.substr(0, 40);
      }
    }
  }
  EXPECT_NE(plain.find("Question: Will *it* work?\n# 1. Yes_or_no [maybe]\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Notes:\n- It did.\n2) Mostly.\n"), std::string::npos) << plain;
}

TEST(ReadingSheet, MarkdownShowsThePersonsWordsAsTyped) {
  const std::string markdown = journal::SheetMarkdown(journal::SheetOf(TwoCards(), "today"));
  // Emphasis, a heading, a numbered or bulleted list, a link: none of them made by the words.
  EXPECT_NE(markdown.find("Question: Will \\*it\\* work?  \n\\# 1. Yes\\_or\\_no \\[maybe\\]  \n"), std::string::npos)
      << markdown;
  EXPECT_NE(markdown.find("\\- It did.  \n2\\) Mostly.\n"), std::string::npos) << markdown;
  // Only headings at a line start count; the question's escaped "# 1." adds none.
  EXPECT_EQ(Count(markdown, "\n## "), 3u) << "two positions and the notes";
}

TEST(ReadingSheet, ACardTheDeckDoesNotKnowIsShownByItsNameAlone) {
  // An imported reading may name a card of another program's deck.
  journal::Reading reading = TwoCards();
  // A name the catalogue does not hold.
  reading.cards[0].card = "The Unknown";
  const journal::Sheet sheet = journal::SheetOf(reading, "today");
  EXPECT_FALSE(sheet.cards[0].card);
  EXPECT_TRUE(sheet.cards[0].faceStem.empty());
  EXPECT_TRUE(sheet.cards[0].paragraphs.empty());
  // With no catalogue entry there are no paragraphs, so the next position follows one blank line
  // after the name and orientation.
  EXPECT_NE(journal::SheetPlainText(sheet).find("\n1. The Past\nThe Unknown, upright\n\n3. The Future"),
            std::string::npos);
}

}  // namespace
