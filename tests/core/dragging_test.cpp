// Placing cards by dragging a back through the form's one way in: the drop window of every position,
// landing, and the way back to the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/fake_platform.h"
#include "support/position_marks.h"

namespace {

using platform::AppliedDpi;
using table::PointerEvent;
using testing_support::FormFixture;
using testing_support::FramedPosition;
using Kind = PointerEvent::Kind;

constexpr int kSlot = 77;  // the last back of the bottom row, wholly in sight

bool BacksStackedInSlotOrder(const table::frmReading& form) {
  std::vector<int> backs;
  for (int id : form.controls.Stacking()) {
    if (form.controls[id].array == table::ControlArray::imgBack) backs.push_back(form.controls[id].index);
  }
  return std::is_sorted(backs.begin(), backs.end()) && backs.size() == 78;
}

// Every position of every spread in both layouts takes a back whose corner lies in its window, the
// bounds included, and no back one twip outside it; positions beyond the spread are never tried.
TEST(Dragging, DropWindowOfEveryPositionInBothLayouts) {
  for (const auto& [dpi, offset] : {std::pair{96, 0}, std::pair{120, 80}}) {
    FormFixture fixture(AppliedDpi::Number(dpi), dpi);
    table::frmReading& form = fixture.Load();
    for (int s = 0; s < 8; ++s) {
      fixture.Click(form.Label2[s]);
      for (int p = 0; p < spreads::PositionCount(s); ++p) {
        const int left = spreads::PileLeft(s, p) - offset, top = spreads::PileTop(s, p) - offset;
        const struct {
          int x, y;
          bool lands;
        } corners[] = {
            {left, top, true},      {left + 120, top, true},  {left, top + 220, true}, {left + 120, top + 220, true},
            {left - 1, top, false}, {left + 121, top, false}, {left, top - 1, false},  {left + 120, top + 221, false},
        };
        for (const auto& c : corners) {
          SCOPED_TRACE(testing::Message()
                       << "dpi " << dpi << " spread " << s << " position " << p << " at " << c.x << "," << c.y);
          fixture.DragBack(kSlot, c.x, c.y);
          for (int q = 0; q < 13; ++q) EXPECT_EQ(form.PlacedSlot[q], c.lands && q == p ? kSlot : -1) << q;
          EXPECT_EQ(form.controls[form.imgBack[kSlot]].Visible, !c.lands);
          if (c.lands) fixture.Click(form.Label2[s]);  // a fresh table for the next case
        }
      }
    }
  }
}

// While a back is carried, the frame marks the position it would land on if let go now: on every
// position of the fullest spread, in both layouts, at the edges of each drop window and one twip
// past them; it goes when the back leaves the window, and with the drop, which lands where it showed.
TEST(Dragging, TheDropFrameShowsWhereTheBackWouldLand) {
  int fullest = 0;
  for (int s = 0; s < 8; ++s) {
    if (spreads::PositionCount(s) > spreads::PositionCount(fullest)) fullest = s;
  }
  for (const auto& [dpi, offset] : {std::pair{96, 0}, std::pair{120, 80}}) {
    FormFixture fixture(AppliedDpi::Number(dpi), dpi);
    table::frmReading& form = fixture.Load();
    fixture.Click(form.Label2[fullest]);
    EXPECT_EQ(FramedPosition(form, form.DropMark), -1);
    for (int p = 0; p < spreads::PositionCount(fullest); ++p) {
      SCOPED_TRACE(testing::Message() << "dpi " << dpi << " position " << p);
      const int left = spreads::PileLeft(fullest, p) - offset, top = spreads::PileTop(fullest, p) - offset;
      // Picked up by its corner, so that the pointer is where the back's corner goes.
      const table::Control& back = form.controls[form.imgBack[kSlot]];
      const int pressX = back.Left, pressY = back.Top;
      fixture.Pointer(Kind::Move, pressX, pressY, 0);
      fixture.Pointer(Kind::Down, pressX, pressY);
      EXPECT_EQ(FramedPosition(form, form.DropMark), -1);
      const struct {
        int x, y;
        bool lands;
      } corners[] = {{left, top, true},      {left + 121, top, false},     {left + 120, top + 220, true},
                     {left - 1, top, false}, {left, top + 221, false},     {left + 60, top + 100, true},
                     {-900, -900, false},    {left + 120, top + 220, true}};
      for (const auto& c : corners) {
        fixture.Pointer(Kind::Move, c.x, c.y, table::kLeftButton);
        EXPECT_EQ(FramedPosition(form, form.DropMark), c.lands ? p : -1) << c.x << "," << c.y;
        // A screen reader hears the same of the carried back.
        EXPECT_EQ(form.HowHeard(form.imgBack[kSlot]).description,
                  c.lands ? "Let go here, it lands on " + table::PositionHeading(fullest, p)
                          : "Let go here, it goes back to its row")
            << c.x << "," << c.y;
      }
      fixture.Pointer(Kind::Up, left + 120, top + 220);
      EXPECT_EQ(form.PlacedSlot[p], kSlot);
      EXPECT_EQ(FramedPosition(form, form.DropMark), -1);
      fixture.Click(form.Label2[fullest]);  // a fresh table, the back in its row again
    }
    // A filled position is never marked, and a back let go off the window leaves no frame behind.
    fixture.PlaceCard(0, 0);
    const int left = spreads::PileLeft(fullest, 0) - offset, top = spreads::PileTop(fullest, 0) - offset;
    const table::Control& back = form.controls[form.imgBack[kSlot]];
    const int pressX = back.Left, pressY = back.Top;
    fixture.Pointer(Kind::Move, pressX, pressY, 0);
    fixture.Pointer(Kind::Down, pressX, pressY);
    fixture.Pointer(Kind::Move, left, top, table::kLeftButton);
    EXPECT_EQ(FramedPosition(form, form.DropMark), -1);
    fixture.Pointer(Kind::Move, -2000, 300, table::kLeftButton);
    fixture.Pointer(Kind::Up, -2000, 300);
    EXPECT_EQ(FramedPosition(form, form.DropMark), -1);
    EXPECT_TRUE(back.Visible);
  }
}

TEST(Dragging, LandingHidesTheBackAtItsPlacementPointAndShowsAFaceDownCard) {
  // The astrological circle's outer twelve put the back a little off its pile's corner.
  const struct {
    int dpi, spread, p, placedLeft, placedTop;
  } cases[] = {
      {96, 0, 0, 1200, 1920}, {120, 0, 0, 1120, 1840}, {96, 2, 0, 240, 1920},   {96, 2, 6, 5760, 1920},
      {96, 2, 11, 600, 720},  {120, 2, 1, 520, 3040},  {96, 2, 12, 2880, 2040}, {120, 3, 4, 1840, 400},
      {96, 3, 5, 1320, 1920}, {120, 3, 5, 1240, 1840},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dpi " << c.dpi << " spread " << c.spread << " position " << c.p);
    FormFixture fixture(AppliedDpi::Number(c.dpi), c.dpi);
    table::frmReading& form = fixture.Load();
    fixture.Click(form.Label2[c.spread]);
    const int pileWidth = form.controls[form.imgPile[c.p]].Width;
    fixture.PlaceCard(kSlot, c.p);
    const table::Control& back = form.controls[form.imgBack[kSlot]];
    const table::Control& pile = form.controls[form.imgPile[c.p]];
    EXPECT_EQ(form.PlacedSlot[c.p], kSlot);
    EXPECT_EQ(form.DraggedSlot, kSlot);
    EXPECT_FALSE(back.Visible);
    EXPECT_EQ(back.Left, c.placedLeft);
    EXPECT_EQ(back.Top, c.placedTop);
    EXPECT_EQ(pile.Picture, table::PictureRef::RevealFrame(1));
    EXPECT_TRUE(pile.Border);
    EXPECT_NE(pile.Width, pileWidth);  // takes the size of the face-down picture
    EXPECT_EQ(pile.Width, 52 * 1440 / c.dpi);
  }
}

TEST(Dragging, BackFollowsThePointerInFrontOfEverythingAndComesBackToItsRow) {
  for (int spread : {0, 5}) {  // the row place does not depend on the spread
    FormFixture fixture;
    table::frmReading& form = fixture.Load();
    fixture.Click(form.Label2[spread]);
    const int slot = 60, id = form.imgBack[slot];
    const table::Control& back = form.controls[id];
    EXPECT_EQ((std::array{back.Left, back.Top}), (std::array{240 + 8 * 360, 7680}));

    fixture.Pointer(Kind::Move, back.Left + 300, back.Top + 400, 0);
    fixture.Pointer(Kind::Down, back.Left + 300, back.Top + 400);
    EXPECT_EQ(form.controls.Stacking().back(), id);
    const struct { int x, y; } path[] = {{3500, 7000}, {3200, 6100}, {11000, 200}, {-500, -500}};
    for (const auto& at : path) {
      fixture.Pointer(Kind::Move, at.x, at.y, table::kLeftButton);
      EXPECT_EQ(back.Left, 240 + 8 * 360 + at.x - (240 + 8 * 360 + 300));
      EXPECT_EQ(back.Top, 7680 + at.y - (7680 + 400));
    }
    fixture.Pointer(Kind::Up, 6200, 200);  // bare table near the menu
    EXPECT_EQ((std::array{back.Left, back.Top}), (std::array{240 + 8 * 360, 7680}));
    EXPECT_TRUE(back.Visible);
    EXPECT_TRUE(BacksStackedInSlotOrder(form));
    for (int p = 0; p < 13; ++p) EXPECT_EQ(form.PlacedSlot[p], -1);
  }
}

TEST(Dragging, FilledPositionTakesNoSecondBack) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.PlaceCard(76, 0);
  fixture.PlaceCard(kSlot, 0);
  EXPECT_EQ(form.PlacedSlot[0], 76);
  EXPECT_TRUE(form.controls[form.imgBack[kSlot]].Visible);
  fixture.PlaceCard(kSlot, 2);
  EXPECT_EQ(form.PlacedSlot[2], kSlot);
}

TEST(Dragging, PressReleasesTheCaptureAndOnlyTheReleaseEndsTheDrag) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  const table::Control& box = form.controls[form.Picture1[0]];
  fixture.Pointer(Kind::Move, box.Left + 10, box.Top + 10, 0);
  ASSERT_EQ(form.GetCapture(), form.Picture1[0]);
  // A press that arrives with no move in between, straight on a back, is the back's.
  const table::Control& back = form.controls[form.imgBack[kSlot]];
  form.ReleaseCapture();
  fixture.Pointer(Kind::Down, back.Left + 50, back.Top + 50);
  EXPECT_TRUE(form.drag.active);
  EXPECT_TRUE(form.WantsPointerGrab());
  // Another button going up, or a move over the menu, does not drop the back.
  fixture.Pointer(Kind::Up, 1300, 2000, table::kRightButton);
  fixture.Pointer(Kind::Move, box.Left + 10, box.Top + 10, table::kLeftButton);
  EXPECT_TRUE(form.drag.active);
  EXPECT_EQ(form.GetCapture(), table::kNoControl);
  EXPECT_TRUE(form.controls[form.Line1[0]].Visible);  // the frame stays until its item is entered again
  fixture.Pointer(Kind::Up, 1250, 1970);
  EXPECT_FALSE(form.drag.active);
  EXPECT_FALSE(form.WantsPointerGrab());
  EXPECT_EQ(form.PlacedSlot[0], kSlot);
}

// The parts of the way in that guard against programming errors.
TEST(WayIn, HitTestSkipsHiddenAndMouselessControlsAndClipsChildren) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  const table::Control& box6 = form.controls[form.Picture1[6]];  // its name is wider than the box
  EXPECT_EQ(form.HitTest(box6.Left + 10, box6.Top + 10), form.Label2[6]);
  EXPECT_EQ(form.HitTest(box6.Left + box6.Width + 10, box6.Top + 10), table::kNoControl);
  EXPECT_EQ(form.HitTest(6930, 1000), table::kNoControl);  // on a frame line, which takes no mouse events
  EXPECT_EQ(form.HitTest(9240 + 700, 7680 + 100), form.imgBack[77]);
  EXPECT_EQ(form.HitTest(9240 + 10, 7680 + 100), form.imgBack[77]);  // the right-hand neighbour lies on top
  EXPECT_EQ(form.HitTest(8880 + 10, 7680 + 100), form.imgBack[76]);
  fixture.PlaceCard(77, 0);
  EXPECT_EQ(form.HitTest(9240 + 10, 7680 + 100), form.imgBack[76]);
}

TEST(WayInDeathTest, ProgrammingErrorsStopAtOnce) {
  static_assert(!std::is_copy_constructible_v<table::frmReading>);
  static_assert(!std::is_copy_assignable_v<table::frmReading>);
  testing_support::VirtualClock clock;
  EXPECT_DEATH(clock.Start(1), "");  // no timer 1: it would tick forever
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  EXPECT_DEATH(form.OnTimer(1), "");
  table::ControlSet set;
  table::Control orphan;
  orphan.parent = 0;
  EXPECT_DEATH(set.Add(orphan), "");  // a child before its parent
  EXPECT_DEATH(spreads::PileLeft(0, 3), "");
}

}  // namespace
