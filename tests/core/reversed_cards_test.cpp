// Reversed cards: the orientations drawn after the deck order and only while they are on, kept in
// the settings, and what a reversed card shows and says once it is opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/system_random.h"
#include "support/fake_platform.h"

namespace {

using testing_support::FormFixture;

// The fixture's numbers, each kept as it is handed out.
struct RecordingRandom : platform::RandomSource {
  testing_support::SeededRandom source;
  std::vector<double> drawn;
  double Uniform() override {
    drawn.push_back(source.Uniform());
    return drawn.back();
  }
};

// The deck order as a table reset has always drawn it, from the numbers from `from` on: a
// candidate Int(78 r) per number, drawn again while it is already in the deck.
struct DeckDraw {
  std::array<int, 78> order{};
  size_t used = 0;
};
DeckDraw DeckDrawFrom(const std::vector<double>& numbers, size_t from) {
  DeckDraw draw;
  size_t next = from;
  auto candidate = [&] { return static_cast<int>(std::floor(78 * numbers.at(next++))); };
  draw.order[0] = candidate();
  for (size_t s = 1; s < 78; ++s) {
    int c = candidate();
    while (std::find(draw.order.begin(), draw.order.begin() + static_cast<long>(s), c) !=
           draw.order.begin() + static_cast<long>(s)) {
      c = candidate();
    }
    draw.order[s] = c;
  }
  draw.used = next - from;
  return draw;
}

struct ReversedTable : FormFixture {
  RecordingRandom recording;
  explicit ReversedTable(bool on) {
    if (on) settings.values[std::string(table::kReversedCardsSetting)] = true;
    randomSource = &recording;
  }
  table::Control& c(int id) { return form->controls[id]; }
  const std::string& cardName(int slot) { return form->Cards[form->Cards[slot].DeckCard].Name; }
  // The first deck slots drawn reversed and upright at the last reset.
  int FirstSlot(bool reversed) {
    const auto& drawn = form->orientation.Reversed;
    return static_cast<int>(std::find(drawn.begin(), drawn.end(), reversed) - drawn.begin());
  }
};

// Every reset draws the deck order from the same numbers as it always has; only while reversed
// cards are on does it go on to draw 78 more, one per deck slot, below one half reversed.
TEST(ReversedCards, EveryResetDrawsTheDeckFirstAndOrientationsOnlyWhenOn) {
  struct Reset {
    const char* name;
    void (*run)(ReversedTable&);
  };
  const Reset resets[] = {
      {"start-up", [](ReversedTable& t) { t.LoadWithIntro(); }},
      {"a spread picked", [](ReversedTable& t) { t.PickSpread(3); }},
      {"Shuffle", [](ReversedTable& t) { t.Click(t.form->Command2); }},
      {"the same spread picked again", [](ReversedTable& t) { t.PickSpread(3); }},
  };
  for (const bool on : {false, true}) {
    ReversedTable t(on);
    std::array<bool, 78> before{};
    for (const Reset& reset : resets) {
      SCOPED_TRACE(std::string(reset.name) + (on ? ", reversed cards on" : ", reversed cards off"));
      const size_t from = t.recording.drawn.size();
      reset.run(t);
      const DeckDraw deck = DeckDrawFrom(t.recording.drawn, from);
      for (int s = 0; s < 78; ++s) ASSERT_EQ(t.form->Cards[s].DeckCard, deck.order[s]) << "slot " << s;
      ASSERT_EQ(t.recording.drawn.size() - from, deck.used + (on ? 78 : 0)) << "numbers taken by the reset";
      for (int s = 0; s < 78; ++s) {
        const bool expected = on && t.recording.drawn[from + deck.used + s] < 0.5;
        EXPECT_EQ(t.form->orientation.Reversed[s], expected) << "slot " << s;
      }
      if (on) {
        EXPECT_NE(t.form->orientation.Reversed, before) << "each reset draws them anew";
      }
      before = t.form->orientation.Reversed;
      // The fireworks take numbers of their own, after the reset.
      if (t.form->TitleIntroPlaying()) t.clock.Advance(testing_support::kTitleIntroMs);
    }
  }
}

// One card in two, each on its own: with the real generator over many resets every slot lies
// both ways and the share reversed is a half.
TEST(ReversedCards, AboutOneCardInTwoIsReversed) {
  FormFixture fixture;
  fixture.settings.values[std::string(table::kReversedCardsSetting)] = true;
  platform::SystemRandom real;
  fixture.randomSource = &real;
  table::frmReading& form = fixture.Load();
  constexpr int kResets = 2000;
  std::array<int, 78> reversed{};
  for (int r = 0; r < kResets; ++r) {
    form.ResetTable();
    for (int s = 0; s < 78; ++s) reversed[s] += form.orientation.Reversed[s];
  }
  int total = 0;
  for (int s = 0; s < 78; ++s) {
    EXPECT_GT(reversed[s], kResets / 2 - 200) << "slot " << s;  // about 9 standard deviations
    EXPECT_LT(reversed[s], kResets / 2 + 200) << "slot " << s;
    total += reversed[s];
  }
  EXPECT_NEAR(total / (78.0 * kResets), 0.5, 0.01);
}

// A card's orientation goes with its back onto whichever position it is laid, and is told once
// the card is opened: its face turned, its name, the reader's title line and the name a screen
// reader hears. Off, every text is as it has always been.
TEST(ReversedCards, AnOpenedReversedCardShowsAndSaysIt) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "reversed cards on" : "reversed cards off");
    ReversedTable t(on);
    table::frmReading& form = t.Load();
    t.AllFacesLoad();
    // Off, nothing was drawn: every slot counts as upright, so a reversed one is looked for only on.
    const int reversedSlot = on ? t.FirstSlot(true) : 5, uprightSlot = t.FirstSlot(false);
    ASSERT_LT(reversedSlot, 78);
    t.PlaceCard(reversedSlot, 0);
    t.PlaceCard(uprightSlot, 2);
    const struct {
      int position;
      int slot;
      bool reversed;
      std::string title;
    } positions[] = {{1, reversedSlot, on, "The Past"}, {3, uprightSlot, false, "The Future"}};

    for (const auto& p : positions) {
      EXPECT_EQ(form.IsReversed(p.position), p.reversed) << p.position;
      EXPECT_EQ(form.AccessibleName(form.imgPile[p.position - 1]),
                "Position " + std::to_string(p.position) + ", " + p.title + ": face down")
          << "nothing is told before the card is seen";
    }
    for (int empty : {0, 2, 4, 14}) EXPECT_FALSE(form.IsReversed(empty)) << "position " << empty;

    t.Click(form.Command1);
    t.clock.Advance(280);
    t.Click(form.Command4);  // the reader, on position 1
    for (const auto& p : positions) {
      SCOPED_TRACE("position " + std::to_string(p.position));
      const std::string name = t.cardName(p.slot) + (p.reversed ? ", reversed" : "");
      const int pile = form.imgPile[p.position - 1];
      EXPECT_EQ(t.c(pile).Picture.halfTurned, p.reversed);
      EXPECT_EQ(t.c(pile).Picture.path, t.FaceFile(form.Cards[form.Cards[p.slot].DeckCard].ImageStem));
      const table::Control& label = t.c(form.Label1[p.position - 1]);
      EXPECT_EQ(label.Caption, name);
      // The longer name widens its label about the same middle.
      const int usual = form.Constants().cardNameWidth;
      EXPECT_EQ(label.Width, usual + (p.reversed ? 240 : 0));
      EXPECT_EQ(label.Left + label.Width / 2,
                spreads::PileLeft(0, p.position - 1) - 220 - form.LabelOffsetX + usual / 2);
      EXPECT_EQ(form.AccessibleName(pile), "Position " + std::to_string(p.position) + ", " + p.title + ": " + name);
      // Close up, the same.
      ASSERT_TRUE(form.OpenCloseUp(p.position));
      EXPECT_EQ(t.c(form.CloseUpName).Caption, name);
      EXPECT_EQ(t.c(form.CloseUpFace).Picture.halfTurned, p.reversed);
      form.CloseCloseUp();
      while (form.CurrentPosition != p.position) t.Click(form.Command6);
      EXPECT_EQ(t.c(form.Text2).Caption, p.title + (p.reversed ? ", reversed" : ""));
      EXPECT_EQ(form.AccessibleDescription(form.Command6),
                "Position " + std::to_string(p.position) + ", " + p.title + (p.reversed ? ", reversed" : ""));
    }
  }
}

TEST(ReversedCards, TheChoiceIsReadAtStartAndWrittenWhenChanged) {
  const struct {
    std::optional<bool> kept;
    bool on;
  } starts[] = {{std::nullopt, false}, {false, false}, {true, true}};
  for (const auto& start : starts) {
    FormFixture fixture;
    if (start.kept) fixture.settings.values[std::string(table::kReversedCardsSetting)] = *start.kept;
    table::frmReading& form = fixture.Load();
    EXPECT_EQ(form.ReversedCards(), start.on);
    EXPECT_EQ(fixture.settings.writes, 0) << "reading it writes nothing";

    form.SetReversedCards(start.on);
    EXPECT_EQ(fixture.settings.writes, 0) << "the same choice again is no change";
    form.SetReversedCards(!start.on);
    EXPECT_EQ(form.ReversedCards(), !start.on);
    EXPECT_EQ(fixture.settings.writes, 1);
    EXPECT_EQ(fixture.settings.ReadBool(table::kReversedCardsSetting), !start.on);
  }
}

// Turned on, the cards already dealt stay as they were until the next reset deals anew; turned
// off, every reversed card on the table, its name and the reader's title line show upright at once.
TEST(ReversedCards, TurnedOnItWaitsForTheNextResetTurnedOffItHoldsAtOnce) {
  ReversedTable off(false);
  table::frmReading& form = off.Load();
  off.AllFacesLoad();
  off.PlaceCard(4, 0);
  form.SetReversedCards(true);
  EXPECT_FALSE(form.IsReversed(1));
  const size_t drawnBefore = off.recording.drawn.size();
  off.Click(form.Command2);
  EXPECT_EQ(off.recording.drawn.size() - drawnBefore, DeckDrawFrom(off.recording.drawn, drawnBefore).used + 78);

  ReversedTable on(true);
  table::frmReading& shown = on.Load();
  on.AllFacesLoad();
  const int slot = on.FirstSlot(true);
  on.PlaceCard(slot, 0);
  on.Click(shown.Command1);
  on.clock.Advance(280);
  on.Click(shown.Command4);
  ASSERT_EQ(on.c(shown.Text2).Caption, "The Past, reversed");
  shown.TakeChanges();

  shown.SetReversedCards(false);
  EXPECT_FALSE(shown.IsReversed(1));
  EXPECT_FALSE(on.c(shown.imgPile[0]).Picture.halfTurned);
  EXPECT_EQ(on.c(shown.Label1[0]).Caption, on.cardName(slot));
  EXPECT_EQ(on.c(shown.Label1[0]).Width, shown.Constants().cardNameWidth);
  EXPECT_EQ(on.c(shown.Text2).Caption, "The Past");
  const table::ChangeSet changes = shown.TakeChanges();
  EXPECT_NE(std::ranges::find(changes.heard, shown.imgPile[0]), changes.heard.end()) << "its new name is told";
  EXPECT_EQ(shown.AccessibleName(shown.imgPile[0]), "Position 1, The Past: " + on.cardName(slot));

  shown.SetReversedCards(true);
  EXPECT_FALSE(shown.IsReversed(1)) << "turned on again, it waits for the next reset";
}

}  // namespace
