// The spread menu through the form's one way in: where its items and frames stand, the hover frame
// with its capture, and the click that picks a spread.
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using table::PointerEvent;
using testing_support::FormFixture;
using Kind = PointerEvent::Kind;

// The two end points of one frame line; the defaulted comparison lets one EXPECT_EQ check all four
// coordinates at once.
struct Line {
  int X1, Y1, X2, Y2;
  bool operator==(const Line&) const = default;
};

// Reads frame line n from the form's control table, where the tests below count four lines per
// menu item: top, bottom, left side and right side.
Line LineOf(const table::frmReading& form, int n) {
  const table::Control& c = form.controls[form.Line1[n]];
  return {c.X1, c.Y1, c.X2, c.Y2};
}

// The standard layout's boxes and lines stand at uneven places taken from the table below, while
// the fixture built with AppliedDpi::Number(120) and 120 steps every item evenly by 400 twips.
TEST(SpreadMenu, ItemsAndFramesStandWhereEachLayoutPutsThem) {
  // Standard: box top and width, then top line, bottom line, and the side lines' y range.
  const struct {
    // Side lines can run past the top and bottom lines: item 1's sides run from 700 to 980 while
    // its top and bottom lines lie at 690 and 970.
    int boxTop, boxWidth, topY, bottomY, sideFrom, sideTo;
  } standard[] = {
      {260, 2772, 240, 510, 240, 520},      {720, 2892, 690, 970, 700, 980},      {1200, 2892, 1175, 1455, 1175, 1455},
      {1680, 2892, 1660, 1940, 1660, 1940}, {2160, 2892, 2140, 2420, 2140, 2420}, {2640, 2892, 2620, 2900, 2620, 2900},
      {3120, 2892, 3100, 3380, 3100, 3380}, {3600, 2892, 3580, 3860, 3580, 3860},
  };
  // Each name label's width and height, held in the Place's Left and Top fields; the widths differ
  // from item to item.
  const table::Place nameSizes[] = {{2652, 252}, {2770, 250}, {2770, 250}, {2890, 250},
                                    {2770, 250}, {2770, 250}, {3012, 252}, {3012, 252}};
  FormFixture standardFixture;
  table::frmReading& s = standardFixture.Load();
  FormFixture largeFixture(AppliedDpi::Number(120), 120);
  table::frmReading& l = largeFixture.Load();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto& e = standard[i];
    const table::Control& box = s.controls[s.Picture1[i]];
    // In the standard layout every box stands at x 6960 and is 250 twips high; only its top and
    // width change.
    EXPECT_EQ((std::array{box.Left, box.Top, box.Width, box.Height}), (std::array{6960, e.boxTop, e.boxWidth, 250}));
    // The last item's first two lines were drawn the other way round.
    const int top = i == 7 ? 29 : 4 * i, bottom = i == 7 ? 28 : 4 * i + 1;
    // Item 7 reads its top line from Line1[29] and its bottom line from Line1[28], where every
    // other item has them the other way round.
    EXPECT_EQ(LineOf(s, top), (Line{6920, e.topY, 10000, e.topY}));
    EXPECT_EQ(LineOf(s, bottom), (Line{6920, e.bottomY, 10000, e.bottomY}));
    EXPECT_EQ(LineOf(s, 4 * i + 2), (Line{6920, e.sideFrom, 6920, e.sideTo}));
    EXPECT_EQ(LineOf(s, 4 * i + 3), (Line{10000, e.sideFrom, 10000, e.sideTo}));

    const table::Control& largeBox = l.controls[l.Picture1[i]];
    EXPECT_EQ((std::array{largeBox.Left, largeBox.Top, largeBox.Width, largeBox.Height}),
              (std::array{6500, 200 + 400 * i, 2600, 250}));
    // For item 2, y is 950: the box top is 1000, the frame lines lie at 950 and 1250, and the
    // sides span that range at x 6450 and 9150.
    const int y = 150 + 400 * i;
    EXPECT_EQ(LineOf(l, 4 * i), (Line{6450, y, 9150, y}));
    EXPECT_EQ(LineOf(l, 4 * i + 1), (Line{6450, y + 300, 9150, y + 300}));
    EXPECT_EQ(LineOf(l, 4 * i + 2), (Line{6450, y, 6450, y + 300}));
    EXPECT_EQ(LineOf(l, 4 * i + 3), (Line{9150, y, 9150, y + 300}));

    // In both layouts each name label is a child of its item box at 0,0, so it covers the box's
    // top-left corner.
    for (table::frmReading* form : {&s, &l}) {
      const table::Control& name = form->controls[form->Label2[i]];
      EXPECT_EQ(name.parent, form->Picture1[i]);
      EXPECT_EQ((std::array{name.Left, name.Top, name.Width, name.Height}),
                (std::array{0, 0, nameSizes[i].Left, nameSizes[i].Top}));
      EXPECT_EQ(name.Caption, spreads::SpreadName(i));
    }
    EXPECT_EQ(s.controls[s.Label2[i]].Font.name, "MS Sans Serif");
    EXPECT_EQ(s.controls[s.Label2[i]].Font.size, 8);
    EXPECT_EQ(l.controls[l.Label2[i]].Font.name, "Small Fonts");
    EXPECT_EQ(l.controls[l.Label2[i]].Font.size, 7);
  }
}

// Checks the whole menu after a pick. Every name is bold, and only the selected one is upright and
// drawn in the other colour. Just the first PositionCount of the 13 piles and their number labels
// are visible.
void ExpectSelected(const table::frmReading& form, int selected) {
  EXPECT_EQ(form.menu.SelectedSpread, selected);
  for (int i = 0; i < 8; ++i) {
    const table::Control& name = form.controls[form.Label2[i]];
    EXPECT_TRUE(name.Font.bold) << i;
    EXPECT_EQ(name.Font.italic, i != selected) << i;
    EXPECT_EQ(name.ForeColor, table::Colour::Bgr(i == selected ? 0x0080FF : 0x00FF00)) << i;
  }
  const int n = spreads::PositionCount(selected);
  for (int p = 0; p < 13; ++p) {
    EXPECT_EQ(form.controls[form.imgPile[p]].Visible, p < n) << p;
    EXPECT_EQ(form.controls[form.Label3[p]].Visible, p < n) << p;
  }
}

// Takes the item's top line as the answer and expects its other three lines to match, so a
// half-drawn frame fails here instead of counting as shown or hidden.
bool FrameShown(const table::frmReading& form, int i) {
  bool shown = form.controls[form.Line1[4 * i]].Visible;
  for (int n = 4 * i; n < 4 * i + 4; ++n) EXPECT_EQ(form.controls[form.Line1[n]].Visible, shown) << n;
  return shown;
}

TEST(SpreadMenu, StartsWithTheThreeCardSpreadSelectedAndNoFrame) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  ExpectSelected(form, 0);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(FrameShown(form, i));
  // With no hover yet, no control holds the capture.
  EXPECT_EQ(form.GetCapture(), table::kNoControl);
}

TEST(SpreadMenu, HoverFramesTheItemUntilThePointerLeavesItsBoxEdgesIncluded) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  const table::Control& box = form.controls[form.Picture1[3]];  // 6960, 1680, 2892 x 250

  // Onto the name label: its box is framed and takes the capture.
  fixture.Pointer(Kind::Move, box.Left + 10, box.Top + 10, 0);
  // Framing goes with capture: the box holding the capture is the one framed.
  EXPECT_TRUE(FrameShown(form, 3));
  EXPECT_EQ(form.GetCapture(), form.Picture1[3]);
  // The right and bottom edges themselves still count as inside; one twip beyond does not.
  const struct {
    int x, y;
    bool framed;
  } steps[] = {
      {box.Left + box.Width, box.Top + box.Height, true},
      {box.Left, box.Top, true},
      {box.Left + box.Width + 1, box.Top, false},
      {box.Left + 100, box.Top + 100, true},
      {box.Left + 100, box.Top + box.Height + 1, false},
      {box.Left + 100, box.Top + 100, true},
      {box.Left - 1, box.Top + 100, false},
      {box.Left + 100, box.Top + 100, true},
      {box.Left + 100, box.Top - 1, false},
  };
  // Each move is checked both ways: framed with the box holding the capture, or unframed with no
  // capture at all.
  for (const auto& step : steps) {
    fixture.Pointer(Kind::Move, step.x, step.y, 0);
    EXPECT_EQ(FrameShown(form, 3), step.framed) << step.x << "," << step.y;
    EXPECT_EQ(form.GetCapture(), step.framed ? form.Picture1[3] : table::kNoControl);
  }

  // Straight from one item onto the next: the first move unframes the one left, the next frames
  // the new one.
  fixture.Pointer(Kind::Move, box.Left + 100, box.Top + 100, 0);
  // Moving straight onto the next box only releases the first one; the new frame waits for a
  // further move inside it.
  const table::Control& next = form.controls[form.Picture1[4]];
  fixture.Pointer(Kind::Move, next.Left + 100, next.Top + 100, 0);
  EXPECT_FALSE(FrameShown(form, 3));
  EXPECT_FALSE(FrameShown(form, 4));
  fixture.Pointer(Kind::Move, next.Left + 110, next.Top + 100, 0);
  EXPECT_TRUE(FrameShown(form, 4));
}

// The pick happens on release with any button. A card laid beforehand is taken back into its row,
// since the pick starts a new reading.
TEST(SpreadMenu, AnyButtonReleasedOnANameSelectsItsSpreadAndStartsANewReading) {
  for (int button : {table::kLeftButton, table::kRightButton, table::kMiddleButton}) {
    FormFixture fixture;
    table::frmReading& form = fixture.Load();
    fixture.PlaceCard(77, 0);
    ASSERT_EQ(form.PlacedSlot[0], 77);
    const table::Control& box = form.controls[form.Picture1[5]];
    fixture.Pointer(Kind::Move, box.Left + 50, box.Top + 50, 0);
    fixture.Pointer(Kind::Down, box.Left + 50, box.Top + 50, button);
    fixture.Pointer(Kind::Up, box.Left + 50, box.Top + 50, button);
    SCOPED_TRACE(button);
    ExpectSelected(form, 5);
    EXPECT_EQ(form.PlacedSlot[0], -1);
    EXPECT_TRUE(form.controls[form.imgBack[77]].Visible);
    EXPECT_TRUE(FrameShown(form, 5));
    // The pointer is still over the box after the release, so its frame and capture stay.
    EXPECT_EQ(form.GetCapture(), form.Picture1[5]);
  }
}

// Picking the spread that is already selected still resets the table: the laid card goes and the
// deck is drawn again.
TEST(SpreadMenu, ClickOnTheSelectedSpreadResetsTheTableAgain) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.PlaceCard(40, 1);
  std::array<std::int16_t, 78> before{};
  for (int s = 0; s < 78; ++s) before[s] = form.Cards[s].DeckCard;
  fixture.Click(form.Label2[0]);
  ExpectSelected(form, 0);
  EXPECT_EQ(form.PlacedSlot[1], -1);
  std::array<std::int16_t, 78> after{};
  for (int s = 0; s < 78; ++s) after[s] = form.Cards[s].DeckCard;
  EXPECT_NE(before, after);  // a new deck order
}

// A press on one name followed by a release on the bare table picks nothing. The three-card spread
// stays selected and the card on position 2 stays where it is.
TEST(SpreadMenu, PressOnANameMovedOffAndReleasedElsewhereSelectsNothing) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.PlaceCard(10, 2);
  const table::Control& box = form.controls[form.Picture1[1]];
  fixture.Pointer(Kind::Move, box.Left + 50, box.Top + 50, 0);
  fixture.Pointer(Kind::Down, box.Left + 50, box.Top + 50);
  // A move with the button held drops the first item's frame as soon as the pointer leaves its
  // box.
  fixture.Pointer(Kind::Move, box.Left + 50, box.Top + 400, table::kLeftButton);  // onto the next item
  EXPECT_FALSE(FrameShown(form, 1));
  fixture.Pointer(Kind::Up, 6000, 1000);  // bare table
  ExpectSelected(form, 0);
  EXPECT_EQ(form.PlacedSlot[2], 10);
}

// Once the capture is gone, the form hears no move that leaves the box, so the frame stays.
// Entering the box again takes the capture back, and the next move outside clears the frame.
TEST(SpreadMenu, CaptureTakenAwayLeavesTheFrameUntilTheItemIsEnteredAndLeftAgain) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  const table::Control& box = form.controls[form.Picture1[2]];
  fixture.Pointer(Kind::Move, box.Left + 50, box.Top + 50, 0);
  form.ReleaseCapture();  // as the window system does when another window takes over
  fixture.Pointer(Kind::Move, 6000, 1000, 0);
  EXPECT_TRUE(FrameShown(form, 2));
  fixture.Pointer(Kind::Move, box.Left + 60, box.Top + 50, 0);
  EXPECT_TRUE(FrameShown(form, 2));
  EXPECT_EQ(form.GetCapture(), form.Picture1[2]);
  fixture.Pointer(Kind::Move, 6000, 1000, 0);
  EXPECT_FALSE(FrameShown(form, 2));
}

// Item 5 lays out 13 positions, with pile 12 at 5400, 2160 and its number label reading 13.
TEST(SpreadMenu, CalendarSpreadLaysOutThirteenNumberedPositions) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.Click(form.Label2[5]);
  ExpectSelected(form, 5);
  const table::Control& last = form.controls[form.imgPile[12]];
  EXPECT_EQ(last.Left, 5400);
  EXPECT_EQ(last.Top, 2160);
  EXPECT_EQ(form.controls[form.Label3[12]].Caption, "13");
}

}  // namespace
