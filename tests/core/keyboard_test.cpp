// The keyboard through the form's one way in: placing a back with Enter leaves the table exactly as
// a drop does, the arrow keys move among the backs, and Space or Enter on a button is its click.
#include <gtest/gtest.h>

#include <vector>

#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using table::Key;
using testing_support::FormFixture;

// One reading done twice from the same deck: once with the mouse, once with the keyboard.
struct Step {
  enum { Place, Open } what;
  int slot = 0;
};

void ExpectSameTable(const table::frmReading& mouse, const table::frmReading& keys) {
  EXPECT_EQ(mouse.PlacedSlot, keys.PlacedSlot);
  EXPECT_EQ(mouse.DraggedSlot, keys.DraggedSlot);
  EXPECT_EQ(mouse.reveal.CardsOpened, keys.reveal.CardsOpened);
  EXPECT_EQ(mouse.controls.Stacking(), keys.controls.Stacking());
  ASSERT_EQ(mouse.controls.size(), keys.controls.size());
  for (int id = 0; id < mouse.controls.size(); ++id) {
    EXPECT_TRUE(mouse.controls[id] == keys.controls[id]) << mouse.controls[id].name;
  }
}

// The astrological circle puts a landed back a little off its pile, and Large offsets every
// position: Enter lands where a drop lands, on the first empty position, also after Open.
TEST(Keyboard, EnterOnABackLeavesTheTableAsADropOnTheFirstEmptyPosition) {
  const struct {
    int dpi, spread;
    std::vector<Step> steps;
  } cases[] = {
      {96, 0, {{Step::Place, 5}, {Step::Place, 30}, {Step::Place, 60}}},
      {120, 2, {{Step::Place, 77}, {Step::Place, 0}, {Step::Place, 26}, {Step::Place, 40}}},
      {96, 0, {{Step::Place, 12}, {Step::Open}, {Step::Place, 13}, {Step::Place, 14}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dpi " << c.dpi << " spread " << c.spread);
    FormFixture mouse(AppliedDpi::Number(c.dpi), c.dpi), keys(AppliedDpi::Number(c.dpi), c.dpi);
    mouse.Load();
    keys.Load();
    mouse.AllFacesLoad();
    keys.AllFacesLoad();
    mouse.PickSpread(c.spread);
    keys.form->OnKey(keys.form->Picture1[c.spread], Key::Enter);
    int placed = 0;
    for (const Step& step : c.steps) {
      if (step.what == Step::Open) {
        mouse.Click(mouse.form->Command1);
        keys.form->OnKey(keys.form->Command1, Key::Space);
        mouse.clock.Advance(1000);
        keys.clock.Advance(1000);
        continue;
      }
      mouse.PlaceCard(step.slot, placed++);
      keys.form->OnKey(keys.form->imgBack[step.slot], Key::Enter);
    }
    ExpectSameTable(*mouse.form, *keys.form);
  }
}

TEST(Keyboard, EnterOnABackDoesNothingWhenEveryPositionIsFilled) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  for (int slot : {1, 2, 3}) form.OnKey(form.imgBack[slot], Key::Enter);
  const auto placed = form.PlacedSlot;
  const auto stacking = form.controls.Stacking();
  const table::Control back = form.controls[form.imgBack[40]];

  EXPECT_EQ(form.OnKey(form.imgBack[40], Key::Enter), form.imgBack[40]);
  EXPECT_EQ(form.PlacedSlot, placed);
  EXPECT_EQ(form.controls.Stacking(), stacking);
  EXPECT_TRUE(form.controls[form.imgBack[40]] == back);
  EXPECT_EQ(form.AccessibleDescription(form.imgBack[40]), "Every position is filled");
}

// The focus goes through the backs in deck order, over the placed ones, from row to row to the
// nearest back in the same column; at the ends it stays.
TEST(Keyboard, ArrowKeysMoveAmongTheBacksInSight) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  form.OnKey(form.imgBack[6], Key::Enter);   // placed: its back is gone
  form.OnKey(form.imgBack[32], Key::Enter);  // the middle row's seventh
  const struct {
    int from;
    Key key;
    int to;
  } cases[] = {
      {5, Key::Right, 7},  {7, Key::Left, 5},    {25, Key::Right, 26}, {26, Key::Left, 25},
      {0, Key::Left, 0},   {77, Key::Right, 77}, {58, Key::Up, 31},    {5, Key::Down, 31},
      {20, Key::Down, 46}, {3, Key::Up, 3},      {70, Key::Down, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << static_cast<int>(c.key));
    EXPECT_EQ(form.OnKey(form.imgBack[c.from], c.key), form.imgBack[c.to]);
    EXPECT_EQ(form.CurrentBack(), form.imgBack[c.to]);
  }
  // Enter hands the focus to the next back still in its row.
  EXPECT_EQ(form.OnKey(form.imgBack[31], Key::Enter), form.imgBack[33]);
}

// Space and Enter click the buttons; the focus follows the reading into the panel and back out.
TEST(Keyboard, ButtonsClickAndTheFocusFollowsThePanel) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.AllFacesLoad();
  const int collapsed = form.window.Width;

  EXPECT_EQ(form.OnKey(form.Command3, Key::Space), form.Text1);  // Help
  EXPECT_EQ(form.controls[form.Text1].Caption, table::HelpText());
  EXPECT_TRUE(form.Focusable(form.Text1));
  EXPECT_EQ(form.OnKey(form.Command7, Key::Enter), form.Command4);  // Exit Text
  EXPECT_EQ(form.window.Width, collapsed);
  EXPECT_FALSE(form.Focusable(form.Text1));

  EXPECT_EQ(form.OnKey(form.Command4, Key::Enter), form.Command4);  // Outcome before Open: no reader
  EXPECT_EQ(form.window.Width, collapsed);
  form.OnKey(form.imgBack[10], Key::Enter);
  form.OnKey(form.Command1, Key::Enter);  // Open
  fixture.clock.Advance(1000);
  EXPECT_EQ(form.OnKey(form.Command4, Key::Enter), form.Command6);
  EXPECT_EQ(form.controls[form.Label5].Caption, "1");
  EXPECT_EQ(form.OnKey(form.Command6, Key::Enter), form.Command6);  // Next
  EXPECT_EQ(form.controls[form.Label5].Caption, "2");
  EXPECT_EQ(form.AccessibleDescription(form.Command6), "Position 2, The Present");
  EXPECT_EQ(form.OnKey(form.Command5, Key::Space), form.Command5);  // Prev
  EXPECT_EQ(form.controls[form.Label5].Caption, "1");
}

// While a back is carried, no key changes the reading underneath it: Space and Enter do nothing
// (a click would place another back, shuffle the deck, open the cards or pick another spread
// under the carried one), the arrow keys and Tab only move the focus. The drop then lands the
// carried back, and only it, as it would have without the key.
TEST(Keyboard, KeysDuringADragLeaveTheReadingAsItWas) {
  using Form = table::frmReading;
  const struct {
    const char* what;
    int (*control)(const Form&);
    Key key;
  } presses[] = {
      {"Enter on a back", [](const Form& f) { return f.imgBack[5]; }, Key::Enter},
      {"Space on a back", [](const Form& f) { return f.imgBack[5]; }, Key::Space},
      {"Right on a back", [](const Form& f) { return f.imgBack[5]; }, Key::Right},
      {"Down on a back", [](const Form& f) { return f.imgBack[5]; }, Key::Down},
      {"Tab on a back", [](const Form& f) { return f.imgBack[5]; }, Key::Tab},
      {"Enter on a spread name", [](const Form& f) { return f.Picture1[3]; }, Key::Enter},
      {"Space on Shuffle", [](const Form& f) { return f.Command2; }, Key::Space},
      {"Enter on Open", [](const Form& f) { return f.Command1; }, Key::Enter},
      {"Enter on Help", [](const Form& f) { return f.Command3; }, Key::Enter},
      {"Space on Outcome", [](const Form& f) { return f.Command4; }, Key::Space},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.what);
    FormFixture fixture;
    table::frmReading& form = fixture.Load();
    fixture.AllFacesLoad();
    form.OnKey(form.imgBack[10], Key::Enter);  // one card already lies on position 1
    const table::Control& carried = form.controls[form.imgBack[0]];
    const int grabX = carried.Left + 100, grabY = carried.Top + 100;
    fixture.Pointer(table::PointerEvent::Kind::Move, grabX, grabY, 0);
    fixture.Pointer(table::PointerEvent::Kind::Down, grabX, grabY);
    fixture.Pointer(table::PointerEvent::Kind::Move, grabX + 500, grabY - 2000);
    const auto placed = form.PlacedSlot;
    const auto spread = form.menu.SelectedSpread;
    const auto style = form.shuffle.ShuffleStyle;
    const int width = form.window.Width;
    const table::Control before = carried;

    form.OnKey(press.control(form), press.key);
    fixture.clock.Advance(3000);

    EXPECT_TRUE(form.drag.active);
    EXPECT_EQ(form.DraggedSlot, 0);
    EXPECT_EQ(form.PlacedSlot, placed);
    EXPECT_EQ(form.menu.SelectedSpread, spread);
    EXPECT_EQ(form.shuffle.ShuffleStyle, style);
    EXPECT_FALSE(form.reveal.CardsOpened);
    EXPECT_EQ(form.window.Width, width);
    EXPECT_TRUE(form.controls[form.imgBack[0]] == before);

    const int left = spreads::PileLeft(0, 1) - form.OffsetX, top = spreads::PileTop(0, 1) - form.OffsetY;
    fixture.Pointer(table::PointerEvent::Kind::Move, left + 100, top + 100);
    fixture.Pointer(table::PointerEvent::Kind::Up, left + 100, top + 100);
    auto expected = placed;
    expected[1] = 0;
    EXPECT_EQ(form.PlacedSlot, expected);
    EXPECT_FALSE(form.drag.active);
  }
}

// Tab reaches nothing while the intro plays, even what the sliding canvas has uncovered; once it is
// gone the focus starts on the selected spread. The side panel counts only while the window is
// wide enough to show it.
TEST(Keyboard, WhatTheKeyboardReachesDuringAndAfterTheIntro) {
  FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  auto reachable = [&form] {
    std::vector<int> ids;
    for (int id : form.FocusOrder()) {
      if (form.Focusable(id)) ids.push_back(id);
    }
    return ids;
  };
  EXPECT_TRUE(reachable().empty());
  EXPECT_EQ(form.InitialFocus(), table::kNoControl);
  EXPECT_TRUE(form.InSight(form.Command1));  // in the tree all along, under the fireworks

  fixture.clock.Advance(testing_support::kTitleIntroMs - 200);  // the last slide still to come
  EXPECT_TRUE(reachable().empty());
  EXPECT_EQ(form.InitialFocus(), table::kNoControl);

  fixture.clock.Advance(200);
  EXPECT_EQ(form.InitialFocus(), form.Picture1[0]);
  std::vector<int> expected(form.Picture1.begin(), form.Picture1.end());
  expected.insert(expected.end(), {form.Command2, form.Command3, form.Command1, form.Command4, form.imgBack[0]});
  expected.insert(expected.end(), {form.imgPile[0], form.imgPile[1], form.imgPile[2]});
  EXPECT_EQ(reachable(), expected);
  for (int id : {form.Command5, form.Command6, form.Command7, form.Text1, form.Text2, form.Label5}) {
    EXPECT_FALSE(form.InSight(id)) << form.controls[id].name;
  }
}

TEST(Accessibility, NamesAPersonUnderstandsKeptCurrentThroughAReading) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.AllFacesLoad();
  const struct {
    int control;
    const char* name;
  } fixed[] = {
      {form.Command1, "Open"},
      {form.Command2, "Shuffle"},
      {form.Command3, "Help"},
      {form.Command4, "Outcome"},
      {form.Command5, "Prev"},
      {form.Command6, "Next"},
      {form.Command7, "Exit Text"},
      {form.imgBack[4], "Face-down card, top row, card 5"},
      {form.imgBack[26], "Face-down card, middle row, card 1"},
      {form.imgBack[77], "Face-down card, bottom row, card 26"},
      {form.Picture1[0], "The Three-Card Spread"},
      {form.Picture2, "Velora's Vudove"},
  };
  for (const auto& f : fixed) EXPECT_EQ(form.AccessibleName(f.control), f.name);
  EXPECT_EQ(form.AccessibleDescription(form.Picture1[0]), "Selected spread");
  EXPECT_EQ(form.AccessibleDescription(form.Picture1[1]), "Spread");
  EXPECT_EQ(form.AccessibleDescription(form.imgBack[9]), "Enter places it on Position 1, The Past");

  EXPECT_EQ(form.AccessibleName(form.imgPile[1]), "Position 2, The Present: empty");
  form.OnKey(form.imgBack[9], Key::Enter);
  form.OnKey(form.imgBack[10], Key::Enter);
  EXPECT_EQ(form.AccessibleName(form.imgPile[1]), "Position 2, The Present: face down");
  EXPECT_EQ(form.AccessibleDescription(form.imgBack[11]), "Enter places it on Position 3, The Future");
  form.OnKey(form.Command1, Key::Enter);
  fixture.clock.Advance(1000);
  const std::string card = form.Cards[form.Cards[10].DeckCard].Name;
  EXPECT_EQ(form.AccessibleName(form.imgPile[1]), "Position 2, The Present: " + card);
  EXPECT_EQ(form.AccessibleName(form.imgPile[2]), "Position 3, The Future: empty");

  form.OnKey(form.Command4, Key::Enter);
  EXPECT_EQ(form.AccessibleName(form.Label5), "Position 1");
  EXPECT_EQ(form.AccessibleName(form.Text2), "Position title");
  EXPECT_EQ(form.AccessibleName(form.Text1), "Interpretation");
  form.OnKey(form.Command3, Key::Enter);
  EXPECT_EQ(form.AccessibleName(form.Text1), "Help");

  form.OnKey(form.Picture1[3], Key::Enter);  // another spread: a new, empty table
  EXPECT_EQ(form.AccessibleDescription(form.Picture1[3]), "Selected spread");
  EXPECT_EQ(form.AccessibleDescription(form.Picture1[0]), "Spread");
  EXPECT_EQ(form.AccessibleName(form.imgPile[1]).find("Position 2, "), 0u);
  EXPECT_NE(form.AccessibleName(form.imgPile[1]).find(": empty"), std::string::npos);
}

}  // namespace
