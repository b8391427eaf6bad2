// The card catalogue's names and stems, and the spread layout built from the spread catalogue.
#include <gtest/gtest.h>

#include <set>

#include "support/fake_platform.h"

namespace {

// Names and stems are compared exactly as the catalogue spells them. Rows 14..35 hold the major
// arcana, and their stems are numbered from maj00.
TEST(CardCatalogue, NamesAndStemsAsTabled) {
  deck::CardTable cards;
  deck::FillCatalogue(cards);
  const struct {
    int row;
    const char* name;
    const char* stem;
  } rows[] = {
      {0, "ACE OF CUPS", "cups01"},        {13, "KING OF CUPS", "cups14"},    {14, "THE FOOL", "maj00"},
      {22, "STRENGHT", "maj08"},           {34, "JUDGEMENT", "maj20"},        {35, "THE WORLD", "maj21"},
      {36, "ACE OF PENTACLES", "pents01"}, {59, "TEN OF SWORDS", "swords10"}, {69, "SIX OF WANDS", "wands06"},
      {77, "KING OF WANDS", "wands14"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(cards[r.row].Name, r.name);
    EXPECT_EQ(cards[r.row].ImageStem, r.stem);
  }
  std::set<std::string> names, stems;
  for (const auto& card : cards) {
    names.insert(card.Name);
    stems.insert(card.ImageStem);
    // FillCatalogue leaves DeckCard at 0 in every row.
    EXPECT_EQ(card.DeckCard, 0);
  }
  // Seventy-eight distinct values rule out any shared name or stem among the rows.
  EXPECT_EQ(names.size(), 78u);
  EXPECT_EQ(stems.size(), 78u);
}

// Load alone leaves the first three positions showing, with pile 3 at 4800, 1920 twips at the
// fixture's default DPI.
TEST(SpreadLayout, StartUpLaysOutTheThreeCardSpread) {
  testing_support::FormFixture fixture;
  table::frmReading& form = fixture.Load();
  for (int p = 0; p < table::kPositions; ++p) {
    const auto& pile = form.controls[form.imgPile[p]];
    const auto& number = form.controls[form.Label3[p]];
    EXPECT_EQ(pile.Visible, p < 3);
    EXPECT_EQ(number.Visible, p < 3);
    // Card names stay hidden until a card is turned; each number caption is its position plus one,
    // hidden positions included.
    EXPECT_FALSE(form.controls[form.Label1[p]].Visible);
    EXPECT_EQ(number.Caption, std::to_string(p + 1));
  }
  EXPECT_EQ(form.controls[form.imgPile[2]].Left, 4800);
  EXPECT_EQ(form.controls[form.imgPile[2]].Top, 1920);
}

// The number always sits 290 twips left of its pile at the same top. The name offset depends on
// DPI: -220, +1020 at 96 (pile 240, 2040 gives name 20, 3060) and -250, +800 at 120.
TEST(SpreadLayout, PilesNamesAndNumbersFollowTheCatalogueAndOffsets) {
  const struct {
    platform::AppliedDpi dpi;
    int spread, position;
    int pileLeft, pileTop, numberLeft, numberTop, nameLeft, nameTop;
  } cases[] = {
      {platform::AppliedDpi::Number(96), 1, 9, 5640, 120, 5350, 120, 5420, 1140},
      {platform::AppliedDpi::Number(96), 2, 0, 240, 2040, -50, 2040, 20, 3060},
      {platform::AppliedDpi::Number(120), 2, 0, 160, 1960, -130, 1960, -90, 2760},
      {platform::AppliedDpi::Number(120), 5, 12, 5320, 2080, 5030, 2080, 5070, 2880},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case keeps one layout from carrying into the next.
    testing_support::FormFixture fixture(c.dpi);
    table::frmReading& form = fixture.Load();
    form.LayOutSpread(c.spread);
    const auto& pile = form.controls[form.imgPile[c.position]];
    const auto& number = form.controls[form.Label3[c.position]];
    const auto& name = form.controls[form.Label1[c.position]];
    EXPECT_EQ(std::make_pair(pile.Left, pile.Top), std::make_pair(c.pileLeft, c.pileTop));
    EXPECT_EQ(std::make_pair(number.Left, number.Top), std::make_pair(c.numberLeft, c.numberTop));
    EXPECT_EQ(std::make_pair(name.Left, name.Top), std::make_pair(c.nameLeft, c.nameTop));
    EXPECT_TRUE(pile.Visible && number.Visible && !name.Visible);
  }
}

TEST(SpreadLayout, FewerPositionsHideTheRestAndKeepTheirPlaces) {
  testing_support::FormFixture fixture;
  table::frmReading& form = fixture.Load();
  form.LayOutSpread(5);
  // Pile 13's place is noted under spread 5, to show that hiding it under spread 0 leaves its Left
  // untouched.
  const int left12 = form.controls[form.imgPile[12]].Left;
  form.LayOutSpread(0);
  for (int p = 3; p < table::kPositions; ++p) {
    EXPECT_FALSE(form.controls[form.imgPile[p]].Visible);
    EXPECT_FALSE(form.controls[form.Label3[p]].Visible);
  }
  EXPECT_EQ(form.controls[form.imgPile[12]].Left, left12);
  // Spread 2 uses every position, so every pile shows again.
  form.LayOutSpread(2);
  for (int p = 0; p < table::kPositions; ++p) EXPECT_TRUE(form.controls[form.imgPile[p]].Visible);
}

}  // namespace
