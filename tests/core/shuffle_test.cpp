// Shuffle: a new reading, then the backs vanish row by row and come back in one of three orders,
// one back every 80 ms, whatever the user does meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/fake_platform.h"

namespace {

using testing_support::FormFixture;

constexpr int kTick = 80;
constexpr int kNothing = -1;
constexpr table::TimerId kShuffleTimers[] = {
    table::kHideTopRowTimer,        table::kHideMiddleRowTimer,     table::kHideBottomRowTimer,
    table::kRowOrderBottomTimer,    table::kRowOrderMiddleTimer,    table::kRowOrderTopTimer,
    table::kColumnOrderBottomTimer, table::kColumnOrderMiddleTimer, table::kColumnOrderTopTimer,
    table::kStaggeredBottomTimer,   table::kStaggeredMiddleTimer,   table::kStaggeredTopTimer};

std::vector<int> HideOrder() {
  std::vector<int> slots;
  for (int s = 25; s >= 0; --s) slots.push_back(s);
  for (int s = 51; s >= 26; --s) slots.push_back(s);
  for (int s = 77; s >= 52; --s) slots.push_back(s);
  slots.push_back(kNothing);  // slot 51 hidden once more
  return slots;
}

std::vector<int> ShowOrder(int style) {
  std::vector<int> slots;
  if (style == 1) {  // row by row, from the bottom row up
    for (int s = 52; s <= 77; ++s) slots.push_back(s);
    for (int s = 26; s <= 51; ++s) slots.push_back(s);
    for (int s = 0; s <= 25; ++s) slots.push_back(s);
    return slots;
  }
  for (int k = 0; k < 26; ++k) {
    if (style == 2) {  // column by column
      slots.insert(slots.end(), {52 + k, 26 + k, k});
    } else {  // staggered, the upper rows ahead and wrapping
      slots.insert(slots.end(), {52 + k, 26 + (k + 1) % 26, (k + 2) % 26});
    }
  }
  return slots;
}

bool AnyShuffleTimerRuns(const FormFixture& fixture) {
  return std::any_of(std::begin(kShuffleTimers), std::end(kShuffleTimers),
                     [&](table::TimerId id) { return fixture.clock.IsRunning(id); });
}

// Advances one shuffle step at a time and gives, step by step, the one back whose visibility
// changed (kNothing when none did).
std::vector<int> WatchSteps(FormFixture& fixture, int steps) {
  const table::frmReading& form = *fixture.form;
  std::vector<int> changed;
  for (int step = 0; step < steps; ++step) {
    std::vector<bool> before;
    for (int id : form.imgBack) before.push_back(form.controls[id].Visible);
    fixture.clock.Advance(kTick);
    int slot = kNothing;
    for (int s = 0; s < table::kDeckSlots; ++s) {
      if (form.controls[form.imgBack[s]].Visible == before[s]) continue;
      EXPECT_EQ(slot, kNothing) << "two backs changed in one step " << step;
      slot = s;
    }
    changed.push_back(slot);
  }
  return changed;
}

void ExpectAllBacksInTheirRows(const table::frmReading& form) {
  for (int s = 0; s < table::kDeckSlots; ++s) {
    const table::Control& back = form.controls[form.imgBack[s]];
    EXPECT_TRUE(back.Visible) << "slot " << s;
    EXPECT_EQ(back.Left, form.RowPlace(s).Left) << "slot " << s;
    EXPECT_EQ(back.Top, form.RowPlace(s).Top) << "slot " << s;
  }
}

// Four presses, each after the last animation ended: the hide phase every time, then show orders
// 1, 2, 0 and 1 again, one back per 80 ms tick from 80 ms to 12.56 s after the press.
TEST(Shuffle, EachPressHidesRowByRowThenShowsInTheNextOrder) {
  for (auto dpi : {platform::AppliedDpi::Number(96), platform::AppliedDpi::Missing()}) {
    FormFixture fixture(dpi);
    table::frmReading& form = fixture.Load();
    for (int expectedStyle : {1, 2, 0, 1}) {
      SCOPED_TRACE(testing::Message() << "show order " << expectedStyle << " dpi " << dpi.value);
      fixture.Click(form.Command3);  // Help shows its strip
      fixture.Click(form.Command2);
      EXPECT_FALSE(form.controls[form.Frame1].Visible);
      EXPECT_EQ(form.shuffle.ShuffleStyle, expectedStyle);

      // 79 hide ticks (80 ms .. 6.32 s), then 78 show ticks (6.40 s .. 12.56 s).
      EXPECT_EQ(WatchSteps(fixture, 79), HideOrder());
      EXPECT_EQ(WatchSteps(fixture, 78), ShowOrder(expectedStyle));
      EXPECT_FALSE(AnyShuffleTimerRuns(fixture));
      ExpectAllBacksInTheirRows(form);
    }
  }
}

// A press starts a new reading at once, before any back has moved.
TEST(Shuffle, PressStartsANewReadingAtOnce) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.PlaceCard(40, 0);
  std::vector<int> before;
  for (const auto& row : form.Cards) before.push_back(row.DeckCard);
  fixture.Click(form.Command2);
  EXPECT_EQ(form.PlacedSlot[0], -1);
  ExpectAllBacksInTheirRows(form);
  int same = 0;
  for (int s = 0; s < table::kDeckSlots; ++s) same += form.Cards[s].DeckCard == before[s];
  EXPECT_LT(same, 8);
}

// A second press at any moment of a running animation starts over cleanly: one chain of timers,
// every slot in its row, and all 78 backs back in their rows when it ends.
TEST(Shuffle, SecondPressMidAnimationEndsCleanly) {
  for (int pressAt : {40, 1000, 2080, 4200, 6320, 6360, 6400, 7000, 9000, 12500}) {
    for (int firstStyle : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "second press at " << pressAt << " ms, first order " << firstStyle);
      FormFixture fixture;
      table::frmReading& form = fixture.Load();
      form.shuffle.ShuffleStyle = static_cast<std::int16_t>((firstStyle + 2) % 3);
      fixture.Click(form.Command2);
      fixture.clock.Advance(pressAt);
      fixture.Click(form.Command2);
      ExpectAllBacksInTheirRows(form);
      EXPECT_EQ(WatchSteps(fixture, 79), HideOrder());
      EXPECT_EQ(WatchSteps(fixture, 78), ShowOrder((firstStyle + 1) % 3));
      EXPECT_FALSE(AnyShuffleTimerRuns(fixture));
      ExpectAllBacksInTheirRows(form);
    }
  }
}

// A back laid on a position while its row is still showing stays on its pile when the show phase
// reaches its slot; a spread pick meanwhile shows all backs and the animation goes on to its end.
TEST(Shuffle, PlacedBackStaysOffItsRowAndAPickShowsAllBacks) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.Click(form.Command2);
  fixture.clock.Advance(1000);  // the top row is vanishing; the bottom row is still there
  fixture.PlaceCard(60, 0);
  ASSERT_EQ(form.PlacedSlot[0], 60);
  fixture.clock.Advance(12560 - 1000);
  EXPECT_FALSE(AnyShuffleTimerRuns(fixture));
  EXPECT_FALSE(form.controls[form.imgBack[60]].Visible);
  for (int s = 0; s < table::kDeckSlots; ++s) {
    if (s == 60) continue;
    EXPECT_TRUE(form.controls[form.imgBack[s]].Visible) << "slot " << s;
  }

  fixture.Click(form.Command2);
  fixture.clock.Advance(3000);
  // A click on the item's box beside its name picks the spread.
  const table::Control& item = form.controls[form.Picture1[2]];
  fixture.Pointer(table::PointerEvent::Kind::Down, item.Left + item.Width - 20, item.Top + item.Height / 2);
  fixture.Pointer(table::PointerEvent::Kind::Up, item.Left + item.Width - 20, item.Top + item.Height / 2);
  ASSERT_EQ(form.menu.SelectedSpread, 2);
  ExpectAllBacksInTheirRows(form);
  fixture.clock.Advance(3000);  // the hide phase runs on through the middle and bottom rows
  EXPECT_FALSE(form.controls[form.imgBack[77]].Visible);
  EXPECT_TRUE(form.controls[form.imgBack[0]].Visible);
  fixture.clock.Advance(6560);
  EXPECT_FALSE(AnyShuffleTimerRuns(fixture));
  ExpectAllBacksInTheirRows(form);
}

}  // namespace
