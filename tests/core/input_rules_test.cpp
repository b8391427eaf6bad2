// Input rules that every view shares: a drag whose release never came, a held key, the text
// boxes' own mouse and keys, and the capture taken away.
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace {

using table::Key;
using table::PointerEvent;
using testing_support::FormFixture;

TEST(InputRules, AMoveWithoutTheButtonEndsADragWhereThePointerIs) {
  FormFixture f;
  table::frmReading& form = f.Load();
  const table::Control& back = form.controls[form.imgBack[40]];
  const int grabX = back.Left + 100, grabY = back.Top + 100;
  const int left = spreads::PileLeft(0, 0) - form.OffsetX, top = spreads::PileTop(0, 0) - form.OffsetY;
  f.Pointer(PointerEvent::Kind::Down, grabX, grabY);
  f.Pointer(PointerEvent::Kind::Move, left + 100, top + 100, table::kLeftButton);
  // The release went elsewhere: the next move comes with no button held.
  f.Pointer(PointerEvent::Kind::Move, left + 100, top + 100, 0);
  EXPECT_FALSE(form.drag.active);
  EXPECT_FALSE(form.WantsPointerGrab());
  EXPECT_EQ(form.PlacedSlot[0], 40);
}

TEST(InputRules, AHeldKeyClicksOnce) {
  FormFixture f;
  table::frmReading& form = f.Load();
  form.OnKey(form.imgBack[0], Key::Enter);
  for (int repeat = 0; repeat < 5; ++repeat) form.OnKey(form.imgBack[1], Key::Enter, true);
  EXPECT_EQ(form.PlacedSlot[0], 0);
  EXPECT_EQ(form.PlacedSlot[1], -1);
  form.OnKey(form.Command2, Key::Space, true);
  EXPECT_FALSE(f.clock.IsRunning(2) || f.clock.IsRunning(3));
  // Repeats of the arrow keys still move: that is what holding them is for.
  EXPECT_EQ(form.OnKey(form.imgBack[5], Key::Right, true), form.imgBack[6]);
}

TEST(InputRules, TextBoxesKeepTheirOwnMouseAndKeysButTab) {
  FormFixture f;
  table::frmReading& form = f.Load();
  const struct {
    int control;
    Key key;
    bool ownKey, ownMouse;
  } cases[] = {
      {form.Text1, Key::Space, true, true},       {form.Text1, Key::Down, true, true},
      {form.Text2, Key::Enter, true, true},       {form.Text1, Key::Tab, false, true},
      {form.Text2, Key::BackTab, false, true},    {form.Command1, Key::Space, false, false},
      {form.imgBack[3], Key::Left, false, false}, {table::kNoControl, Key::Tab, false, false},
      {form.Text1, Key::Menu, true, true},        {form.Text2, Key::ShiftF10, true, true},
      {form.imgPile[0], Key::Menu, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(form.KeepsOwnKey(c.control, c.key), c.ownKey);
    EXPECT_EQ(form.KeepsOwnMouse(c.control), c.ownMouse);
  }
}

TEST(InputRules, TheCaptureTakenAwayReleasesAPressedButton) {
  FormFixture f;
  table::frmReading& form = f.Load();
  const table::Place open = form.ClientPlace(form.Command1);
  f.Pointer(PointerEvent::Kind::Down, open.Left + 50, open.Top + 50);
  ASSERT_EQ(form.GetCapture(), form.Command1);
  ASSERT_TRUE(form.controls[form.Command1].Down);
  form.OnCaptureLost();
  EXPECT_EQ(form.GetCapture(), table::kNoControl);
  EXPECT_FALSE(form.controls[form.Command1].Down);
  f.Pointer(PointerEvent::Kind::Up, open.Left + 50, open.Top + 50);
  EXPECT_FALSE(form.reveal.CardsOpened);  // the release is no click
}

}  // namespace
