// A kept reading laid out on the table again, through the table's own doors, on the virtual clock:
// its spread picked afresh, its cards on their positions, opened, and kept as the same entry.
#include "view/qt/journal/lay_out_again.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "spreads/position_titles.h"
#include "support/fake_platform.h"
#include "view/qt/journal/journal_access.h"

namespace {

using testing_support::FormFixture;

TEST(LayOutAgain, TheTableShowsTheKeptReadingOpenedOnItsOwnSpread) {
  FormFixture table;
  table.settings.values["ReversedCards"] = true;
  table.Load();
  table.AllFacesLoad();
  table.PlaceCard(3, 0);  // a reading in progress, which the spread's pick clears

  journal::Reading kept{
      "0123456789abcdef0123456789abcdef", "2026-12-01T09:00:00Z", "The Celtic Cross", 1, {}, "Why?", ""};
  // By position, as the journal holds them.
  // Each lies as it lay then: reversed or upright, dealt or placed by hand, whatever the fresh
  // table drew for it.
  kept.cards = {{1, std::string(*spreads::PositionTitle(1, 1)), "THE TOWER", true, false},
                {2, "Somewhere", "A CARD OF ANOTHER DECK", false, false},  // a card the deck lacks
                {4, std::string(*spreads::PositionTitle(1, 4)), "ACE OF CUPS", false, true},
                {10, std::string(*spreads::PositionTitle(1, 10)), "THE MOON", true, true},
                {11, "Nowhere", "THE SUN", false, false}};  // a position the spread lacks
  EXPECT_EQ(view::LayOutAgain(*table.form, kept), 3);
  table.clock.Advance(1000);
  const std::vector<journal::Card> laid = view::JournalReadingOf(table.form->ReadingOnTable()).cards;
  EXPECT_EQ(laid, (std::vector<journal::Card>{kept.cards[0], kept.cards[2], kept.cards[3]}));
  for (const journal::Card& card : laid) {
    const int pile = table.form->imgPile[card.position - 1];
    EXPECT_EQ(table.form->controls[pile].Picture.halfTurned, card.reversed) << card.card << " lies as it lay";
  }

  EXPECT_EQ(table.form->menu.SelectedSpread, 1);
  const table::TableReading shown = table.form->ReadingOnTable();
  std::vector<std::pair<int, std::string>> cards;
  for (const auto& card : shown.cards) {
    cards.emplace_back(card.position, card.name);
    EXPECT_EQ(table.form->controls[table.form->Label1[card.position - 1]].Caption,
              table::Oriented(card.name, card.reversed))
        << "its face is open";
  }
  EXPECT_EQ(cards, (std::vector<std::pair<int, std::string>>{{1, "THE TOWER"}, {4, "ACE OF CUPS"}, {10, "THE MOON"}}));

  // Laid out again, the reading stays its own entry: the table seen after it writes nothing new.
  std::string folder = (std::filesystem::temp_directory_path() / "vv-lay-out-again-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  {
    testing_support::FakeSettings settings;
    view::JournalAccess access(std::filesystem::path(folder) / "journal.sqlite3", settings);
    ASSERT_TRUE(access.Get()->Keep(kept).ok());
    access.SetKeeping(true);
    access.Adopt(kept, shown);
    access.Observe(shown);
    EXPECT_EQ(access.CurrentId(), kept.id);
    EXPECT_EQ(access.Get()->Count().value, 1);
    EXPECT_EQ(access.Get()->Find(kept.id).value->cards, kept.cards) << "the entry as it was kept";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
