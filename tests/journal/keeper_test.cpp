// The reading on the table kept as it grows, in a real journal file: one entry per reading, cards
// opened later added to it, a reset starting the next one.
#include "journal/keeper.h"

#include "journal_fixture.h"

namespace journal_test {
namespace {

using journal::Card;

std::vector<Card> Cards(std::initializer_list<int> positions) {
  std::vector<Card> cards;
  for (int p : positions)
    cards.push_back({p, "Position " + std::to_string(p), "Card at " + std::to_string(p), false, false});
  return cards;
}

using Keeping = JournalFolder;

TEST_F(Keeping, OneEntryPerReadingFromItsFirstOpenedCardToTheReset) {
  auto journal = OpenOrFail();
  journal::Keeper keeper;
  // Nothing opened yet: nothing kept.
  EXPECT_FALSE(keeper.Observe(*journal, "Three Cards", 0, {}).value);
  EXPECT_EQ(journal->Count().value, 0);

  ASSERT_TRUE(keeper.Observe(*journal, "Three Cards", 0, Cards({1, 3})).value);
  const std::string first = keeper.CurrentId();
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(journal->SetQuestion(first, "Which way?").ok());
  // The same table seen again after every event writes nothing.
  EXPECT_FALSE(keeper.Observe(*journal, "Three Cards", 0, Cards({1, 3})).value);
  const std::string when = journal->Find(first).value->when;

  // A card opened later joins the same entry, whose question and date stay.
  ASSERT_TRUE(keeper.Observe(*journal, "Three Cards", 0, Cards({1, 2, 3})).value);
  EXPECT_EQ(keeper.CurrentId(), first);
  auto kept = journal->Find(first).value;
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->cards, Cards({1, 2, 3}));
  EXPECT_EQ(kept->question, "Which way?");
  EXPECT_EQ(kept->when, when);

  // A reset, then a new reading of the same spread: a second entry.
  keeper.Observe(*journal, "Three Cards", 0, {});
  EXPECT_TRUE(keeper.CurrentId().empty());
  ASSERT_TRUE(keeper.Observe(*journal, "Three Cards", 0, Cards({2})).value);
  EXPECT_NE(keeper.CurrentId(), first);
  EXPECT_EQ(journal->Count().value, 2);
}

TEST_F(Keeping, ATableThatIsNoLongerTheSameReadingGetsItsOwnEntry) {
  // Whatever the keeper was not shown in between, cards gone, changed or another spread mean that
  // the table was reset: the earlier entry is never overwritten.
  struct Case {
    const char* what;
    int spread;
    std::vector<Card> cards;
  };
  std::vector<Card> changed = Cards({1, 2});
  changed[1].card = "Another card";
  const Case cases[] = {
      {"a card gone", 0, Cards({1})}, {"a card changed", 0, changed}, {"another spread", 4, Cards({1, 2})}};
  for (const Case& c : cases) {
    auto journal = OpenOrFail();
    ASSERT_TRUE(journal->DeleteAll().ok());
    journal::Keeper keeper;
    ASSERT_TRUE(keeper.Observe(*journal, "Three Cards", 0, Cards({1, 2})).ok());
    const std::string first = keeper.CurrentId();
    ASSERT_TRUE(keeper.Observe(*journal, "Other", c.spread, c.cards).value) << c.what;
    EXPECT_NE(keeper.CurrentId(), first) << c.what;
    EXPECT_EQ(journal->Find(first).value->cards, Cards({1, 2})) << c.what;
    EXPECT_EQ(journal->Count().value, 2) << c.what;
  }
}

}  // namespace
}  // namespace journal_test
