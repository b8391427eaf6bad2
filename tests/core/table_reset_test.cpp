// The table reset: empty positions, backs in their rows and stacked in slot order, a fair deck order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/system_random.h"
#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using testing_support::FormFixture;

// True only when every DeckCard lies in 0..77 and none repeats: the post-increment yields the
// count before this row, so a second sighting of a value is nonzero and fails.
bool IsPermutation(const table::frmReading& form) {
  std::array<int, 78> seen{};
  for (const auto& row : form.Cards) {
    if (row.DeckCard < 0 || row.DeckCard > 77 || seen[row.DeckCard]++) return false;
  }
  return true;
}

// Rows hold 26 slots, so slot 26 opens the second row and slot 77 ends the third. Standard spaces
// backs (9240 - 240) / 25 = 360 twips apart and rows 1080 apart; Large uses 324 and 840.
TEST(TableReset, BacksStandAtTheirRowPlacesInBothModes) {
  const struct {
    AppliedDpi dpi;
    int slot, Left, Top;
  } cases[] = {
      {AppliedDpi::Number(96), 0, 240, 5520},   {AppliedDpi::Number(96), 25, 9240, 5520},
      {AppliedDpi::Number(96), 26, 240, 6600},  {AppliedDpi::Number(96), 77, 9240, 7680},
      {AppliedDpi::Number(120), 0, 240, 5280},  {AppliedDpi::Number(120), 25, 8340, 5280},
      {AppliedDpi::Number(120), 26, 240, 6120}, {AppliedDpi::Number(120), 77, 8340, 6960},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case, so each load lays out the backs for that case's DPI.
    FormFixture fixture(c.dpi);
    table::frmReading& form = fixture.Load();
    const table::Control& back = form.controls[form.imgBack[c.slot]];
    EXPECT_EQ(back.Left, c.Left) << "slot " << c.slot << " dpi " << c.dpi.value;
    EXPECT_EQ(back.Top, c.Top) << "slot " << c.slot << " dpi " << c.dpi.value;
    EXPECT_TRUE(back.Visible);
  }
}

TEST(TableReset, BacksAreStackedInSlotOrderInFrontOfEverything) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  // Disturb the order, as a drag or another control brought forward would.
  form.controls.BringToFront(form.imgBack[3]);
  form.controls.BringToFront(form.Command1);
  // ResetTable has to restack the backs; Stacking() lists controls from back to front, so its last
  // 78 entries are the frontmost.
  form.ResetTable();
  const auto& stacking = form.controls.Stacking();
  // Checked first because stacking.end() - 78 on a shorter list would point before its start.
  ASSERT_GE(stacking.size(), 78u);
  const std::vector<int> top78(stacking.end() - 78, stacking.end());
  // Slot order means imgBack[0] is the lowest of the 78 and imgBack[77] sits at the very front.
  EXPECT_EQ(top78, std::vector<int>(form.imgBack.begin(), form.imgBack.end()));
}

TEST(TableReset, EmptiesEveryPositionAndKeepsTheReadingChoices) {
  // Runs in both layout modes: 96 gives Standard and a missing DPI gives Large.
  for (auto dpi : {AppliedDpi::Number(96), AppliedDpi::Missing()}) {
    FormFixture fixture(dpi);
    table::frmReading& form = fixture.Load();
    // Constants() holds the mode's window widths and the empty pile size that the reset restores.
    const auto& k = form.Constants();
    // A reading in progress: cards placed and opened, panel widened, choices made.
    form.PlacedSlot = {4, 9, 70, -1, -1, -1, -1, -1, -1, -1, -1, -1, 12};
    form.reveal.CardsOpened = true;
    form.DraggedSlot = 9;
    form.window.Width = k.windowWidthExpanded;
    form.menu.SelectedSpread = 5;
    form.shuffle.ShuffleStyle = 2;
    form.CurrentPosition = 7;
    for (int p = 0; p < table::kPositions; ++p) {
      form.controls[form.imgPile[p]].Picture = table::PictureRef::File("/opt/vv/cards/maj00.bmp");
      form.controls[form.imgPile[p]].Border = false;
      form.controls[form.imgPile[p]].Width = 111;
      form.controls[form.Label1[p]].Caption = "THE FOOL";
      form.controls[form.Label1[p]].Visible = true;
    }
    for (int id : form.imgBack) form.controls[id].Visible = false;

    // Everything set above is what the reset has to undo, except the spread, shuffle style and
    // current position, which it must keep.
    form.ResetTable();

    EXPECT_EQ(form.window.Width, k.windowWidthCollapsed);
    EXPECT_FALSE(form.reveal.CardsOpened);
    EXPECT_EQ(form.DraggedSlot, 0);
    for (int p = 0; p < table::kPositions; ++p) {
      EXPECT_EQ(form.PlacedSlot[p], -1);
      const table::Control& pile = form.controls[form.imgPile[p]];
      EXPECT_EQ(pile.Picture, table::PictureRef::None());
      EXPECT_TRUE(pile.Border);
      EXPECT_EQ(pile.Width, k.emptyPileWidth);
      EXPECT_EQ(pile.Height, k.emptyPileHeight);
      EXPECT_EQ(form.controls[form.Label1[p]].Caption, "");
      EXPECT_FALSE(form.controls[form.Label1[p]].Visible);
    }
    for (int id : form.imgBack) EXPECT_TRUE(form.controls[id].Visible);
    EXPECT_EQ(form.menu.SelectedSpread, 5);
    EXPECT_EQ(form.shuffle.ShuffleStyle, 2);
    EXPECT_EQ(form.CurrentPosition, 7);
  }
}

// 144 DPI, like 120, gives Large, where an empty pile is 732 x 920 against 885 x 1095 in Standard.
TEST(TableReset, PileSizesPerMode) {
  FormFixture standard;
  FormFixture large(AppliedDpi::Number(144));
  const auto& s = standard.Load().controls[standard.form->imgPile[0]];
  const auto& l = large.Load().controls[large.form->imgPile[0]];
  EXPECT_EQ(std::make_pair(s.Width, s.Height), std::make_pair(885, 1095));
  EXPECT_EQ(std::make_pair(l.Width, l.Height), std::make_pair(732, 920));
}

// IsInArray searches only the first DrawIndex rows: with 3, row 2's card is found and row 3's is
// not, since the loaded deck is a permutation; with 0 nothing is searched and the answer is false.
TEST(DeckOrder, IsInArrayLooksOnlyAtTheFilledPart) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  form.draw.DrawIndex = 3;
  form.draw.DrawCandidate = form.Cards[2].DeckCard;
  EXPECT_TRUE(form.IsInArray());
  form.draw.DrawCandidate = form.Cards[3].DeckCard;
  EXPECT_FALSE(form.IsInArray());
  form.draw.DrawIndex = 0;
  EXPECT_FALSE(form.IsInArray());
}

// Built without Load, the form has never been reset, so every DeckCard is still 0; the deck order
// is filled in by a reset.
TEST(DeckOrder, BeforeTheFirstResetEveryDeckCardIsZero) {
  FormFixture fixture;
  table::frmReading form({fixture.display, fixture.display, fixture.shortcut, fixture.pictures, fixture.random,
                          fixture.clock, fixture.settings, "/opt/vv"});
  for (const auto& row : form.Cards) EXPECT_EQ(row.DeckCard, 0);
}

// Over many resets with the real generator every card turns up under every slot, 77 included,
// about equally often. A biased draw (Int(77 r), a stuck seed, a skewed retry) fails this.
TEST(DeckOrder, EveryResetIsAPermutationAndTheDrawIsUniform) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  platform::SystemRandom systemRandom;
  // A second form shares the fixture's fakes but draws from the system generator, so the
  // statistics below test real randomness.
  table::frmReading real({fixture.display, fixture.display, fixture.shortcut, fixture.pictures, systemRandom,
                          fixture.clock, fixture.settings, "/opt/vv"});
  real.Load();

  constexpr int kResets = 8000;
  // counts[s][c] counts how often card c lay under slot s; each cell expects 8000 / 78, about
  // 102.6.
  std::vector<std::array<int, 78>> counts(78);
  for (int r = 0; r < kResets; ++r) {
    real.ResetTable();
    ASSERT_TRUE(IsPermutation(real)) << "reset " << r;
    for (int s = 0; s < 78; ++s) ++counts[s][real.Cards[s].DeckCard];
  }
  const double expected = kResets / 78.0;
  double chiSquare = 0;
  for (int s = 0; s < 78; ++s) {
    for (int c = 0; c < 78; ++c) {
      // At a mean near 102.6 an empty cell is practically impossible for a fair draw, so any zero
      // is taken as a card never reaching that slot.
      ASSERT_GT(counts[s][c], 0) << "card " << c << " never under slot " << s;
      chiSquare += (counts[s][c] - expected) * (counts[s][c] - expected) / expected;
    }
  }
  // 78 x 77 degrees of freedom: mean 6006, standard deviation about 110; allow six of them.
  EXPECT_LT(chiSquare, 6006 + 6 * 110);
  EXPECT_GT(chiSquare, 6006 - 6 * 110);
  // The fixture's own form, untouched by the real form's resets, must still hold the permutation
  // its Load produced.
  EXPECT_TRUE(IsPermutation(form));
}

// Two resets in a row give independent orders, and consecutive draws never repeat a value.
TEST(DeckOrder, SuccessiveDrawsAreFresh) {
  platform::SystemRandom random;
  // Every draw must lie in [0, 1) and differ from the one before, across 100000 draws.
  double previous = random.Uniform();
  for (int i = 0; i < 100000; ++i) {
    const double next = random.Uniform();
    ASSERT_GE(next, 0.0);
    ASSERT_LT(next, 1.0);
    ASSERT_NE(next, previous);
    previous = next;
  }
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  std::array<std::int16_t, 78> first{};
  for (int s = 0; s < 78; ++s) first[s] = form.Cards[s].DeckCard;
  // One more reset after Load; the new order must keep fewer than 8 cards in their old slots.
  form.ResetTable();
  int same = 0;
  for (int s = 0; s < 78; ++s) same += form.Cards[s].DeckCard == first[s];
  EXPECT_LT(same, 8);  // two random permutations share about one fixed point
}

}  // namespace
