// The reading on the table as the journal and the reading sheet see it: only the cards Open has
// turned, by position, with their titles and names; a table reset empties it.
#include <gtest/gtest.h>

#include "spreads/position_titles.h"
#include "support/fake_platform.h"

namespace {

using testing_support::FormFixture;

struct Table : FormFixture {
  void Open() { Click(form->Command1); }
  std::vector<int> Positions() {
    std::vector<int> positions;
    for (const table::TableCard& card : form->ReadingOnTable().cards) positions.push_back(card.position);
    return positions;
  }
};

TEST(ReadingOnTable, HoldsTheCardsOpenTurnedAndNoneLaidDownAfter) {
  Table t;
  t.Load();
  t.AllFacesLoad();
  t.PickSpread(1);
  t.PlaceCard(4, 0);
  t.PlaceCard(40, 2);
  EXPECT_TRUE(t.form->ReadingOnTable().cards.empty()) << "face-down cards are nobody's reading yet";

  t.Open();
  // From the press on, while the cards are still turning.
  EXPECT_EQ(t.Positions(), (std::vector<int>{1, 3}));
  t.clock.Advance(1000);
  const table::TableReading reading = t.form->ReadingOnTable();
  EXPECT_EQ(reading.spread, 1);
  EXPECT_EQ(reading.spreadName, spreads::SpreadName(1));
  ASSERT_EQ(reading.cards.size(), 2u);
  for (const table::TableCard& card : reading.cards) {
    const int p = card.position - 1;
    const int c = t.form->Cards[t.form->PlacedSlot[p]].DeckCard;
    EXPECT_EQ(card.card, c);
    EXPECT_EQ(card.name, t.form->Cards[c].Name);
    EXPECT_EQ(card.name, t.form->controls[t.form->Label1[p]].Caption) << "the name the table shows";
    EXPECT_EQ(card.title, spreads::PositionTitle(1, card.position).value());
    EXPECT_FALSE(card.reversed);
    EXPECT_FALSE(card.placedByHand);
  }

  // A card laid down after Open waits face-down; the next Open turns it, and the earlier cards,
  // turning again, stay in the reading throughout.
  t.PlaceCard(60, 1);
  EXPECT_EQ(t.Positions(), (std::vector<int>{1, 3}));
  t.Open();
  for (int step = 0; step < 6; ++step) {
    EXPECT_EQ(t.Positions(), (std::vector<int>{1, 2, 3})) << step * 70 << " ms after the second Open";
    t.clock.Advance(70);
  }

  // Shuffle resets the table: nothing is opened any more.
  t.Click(t.form->Command2);
  EXPECT_TRUE(t.form->ReadingOnTable().cards.empty());
}

// A card chosen from a physical deck is told apart from one dealt from the rows, and each card's
// orientation is the one the table shows; a table reset forgets both.
TEST(ReadingOnTable, TellsCardsPlacedByHandAndReversedCards) {
  Table t;
  t.settings.values["ReversedCards"] = true;
  t.Load();
  t.AllFacesLoad();
  t.PickSpread(1);
  t.PlaceCard(4, 0);                      // dragged from its row
  ASSERT_TRUE(t.form->PlaceCard(2, 13));  // chosen by name
  t.Open();
  const table::TableReading reading = t.form->ReadingOnTable();
  ASSERT_EQ(reading.cards.size(), 2u);
  for (const table::TableCard& card : reading.cards) {
    EXPECT_EQ(card.placedByHand, card.position == 2) << card.position;
    EXPECT_EQ(card.reversed, t.form->IsReversed(card.position)) << card.position;
  }
  EXPECT_EQ(reading.cards[1].card, 13);

  t.Click(t.form->Command2);  // Shuffle
  t.PlaceCard(4, 1);
  t.Open();
  ASSERT_EQ(t.form->ReadingOnTable().cards.size(), 1u);
  EXPECT_FALSE(t.form->ReadingOnTable().cards[0].placedByHand) << "position 2 was by hand only before the reset";
}

}  // namespace
