// Open, the reveal timers, the interpretation reader and Help, driven through the form's entry
// points (pointer events and timer ticks) on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "spreads/position_titles.h"
#include "support/fake_platform.h"
#include "support/position_marks.h"

namespace {

using platform::AppliedDpi;
using table::PictureRef;
using testing_support::FormFixture;
using testing_support::FramedPosition;

// Twips at 96 DPI, 15 twips to the pixel: a 52 x 68 pixel reveal frame is 780 x 1020, and a 59 x
// 73 pixel face is 885 x 1095.
constexpr int kFrameWidth = 52 * 15, kFrameHeight = 68 * 15;  // a reveal frame at 96 DPI
constexpr int kFaceWidth = 59 * 15, kFaceHeight = 73 * 15;    // a face of the picture folder

// Fixture with shorthands keyed by 0-based table position p: the pile box, the name label and the
// reveal timer. Each command button gets a click helper: Command1 opens, Command4 shows the
// outcome, Command6 and Command5 step forward and back, Command7 exits and Command3 shows help.
struct Reading : FormFixture {
  using FormFixture::FormFixture;
  table::frmReading& f() { return *form; }
  table::Control& pile(int p) { return form->controls[form->imgPile[p]]; }
  table::Control& name(int p) { return form->controls[form->Label1[p]]; }
  table::Control& c(int id) { return form->controls[id]; }
  std::string text1() { return c(form->Text1).Caption; }
  std::string text2() { return c(form->Text2).Caption; }
  std::string label5() { return c(form->Label5).Caption; }
  // Reveal timers are numbered consecutively from kFirstRevealTimer, one per position, so position
  // p's timer id is the base plus p.
  bool running(int p) { return clock.IsRunning(table::kFirstRevealTimer + p); }
  // Resolves through two rows. PlacedSlot[p] is the row dragged onto position p, and that row's
  // DeckCard is the row whose entry is shown. The Reveal test that repoints row 5 depends on this
  // second step.
  const deck::CardEntry& cardAt(int p) { return form->Cards[form->Cards[form->PlacedSlot[p]].DeckCard]; }
  void Open() { Click(form->Command1); }
  void Outcome() { Click(form->Command4); }
  void Next() { Click(form->Command6); }
  void Prev() { Click(form->Command5); }
  void Exit() { Click(form->Command7); }
  void Help() { Click(form->Command3); }
};

// Help shows the strip, which covers Prev and Next. The two clicks that follow therefore leave the
// position at 0 and keep the counter and the title that Help set.
TEST(Reader, TheStripCoversPrevAndNextUntilHidden) {
  Reading r;
  r.Load();
  r.Help();
  r.Next();
  r.Prev();
  EXPECT_EQ(r.f().CurrentPosition, 0);
  EXPECT_EQ(r.label5(), "12");
  EXPECT_EQ(r.text2(), "Velora's Vudove");
}

// Each reveal timer ticks every 70 ms. Ticks 1 to 3 show reveal frames 1 to 3 at frame size with a
// border. Tick 4, at 280 ms, shows the face at face size without a border, shows the name and
// stops the timer.
TEST(Reveal, TimelineOfThreeCards) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  for (int p = 0; p < 3; ++p) r.PlaceCard(10 + p, p);
  for (int p = 0; p < 3; ++p) ASSERT_EQ(r.f().PlacedSlot[p], 10 + p);
  r.Help();  // the panel open, with its strip

  const long opened = r.clock.Now();
  r.Open();
  // Open closes the side panel, so the window drops to its collapsed width of 10305 twips at 96
  // DPI and the strip is hidden.
  EXPECT_EQ(r.f().window.Width, 10305);
  EXPECT_FALSE(r.c(r.f().Frame1).Visible);
  EXPECT_TRUE(r.f().reveal.CardsOpened);
  // Only the three filled positions out of the 13 get a running timer.
  for (int p = 0; p < 13; ++p) EXPECT_EQ(r.running(p), p < 3) << p;

  // At 69 ms nothing has ticked yet. The extra 1 ms in the loop's first pass places the first tick
  // at exactly 70 ms, and each later pass adds 70.
  r.clock.Advance(69);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(r.f().reveal.FrameStep[p], 0);
  for (int frame = 1; frame <= 3; ++frame) {
    r.clock.Advance(frame == 1 ? 1 : 70);
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(r.f().reveal.FrameStep[p], frame);
      EXPECT_EQ(r.pile(p).Picture, PictureRef::RevealFrame(frame)) << p;
      EXPECT_EQ(r.pile(p).Width, kFrameWidth);
      EXPECT_EQ(r.pile(p).Height, kFrameHeight);
      EXPECT_TRUE(r.pile(p).Border);
      EXPECT_FALSE(r.name(p).Visible);
      EXPECT_TRUE(r.running(p));
    }
  }
  EXPECT_EQ(r.clock.Now() - opened, 210);
  // The corner is captured while frame 3 is shown, so the check below proves that switching to the
  // larger face keeps the box's left and top.
  const table::Place corner{r.pile(0).Left, r.pile(0).Top};
  r.clock.Advance(70);  // 280 ms
  for (int p = 0; p < 3; ++p) {
    const deck::CardEntry& card = r.cardAt(p);
    EXPECT_EQ(r.f().reveal.FrameStep[p], 4);
    EXPECT_EQ(r.pile(p).Picture, PictureRef::File(r.FaceFile(card.ImageStem))) << p;
    EXPECT_EQ(r.pile(p).Width, kFaceWidth);
    EXPECT_EQ(r.pile(p).Height, kFaceHeight);
    EXPECT_FALSE(r.pile(p).Border);
    EXPECT_EQ(r.name(p).Caption, card.Name);
    EXPECT_TRUE(r.name(p).Visible);
    EXPECT_FALSE(r.running(p));
  }
  // The pile takes each picture's size and keeps its corner.
  EXPECT_EQ(r.pile(0).Left, corner.Left);
  EXPECT_EQ(r.pile(0).Top, corner.Top);
  // The timer has stopped, so a further second leaves the step at 4.
  r.clock.Advance(1000);
  EXPECT_EQ(r.f().reveal.FrameStep[0], 4);
}

// An empty position between two filled ones gets no timer. After 280 ms it still has no picture,
// keeps its 885 x 1095 bordered box, stays at step 0 and keeps its name hidden.
TEST(Reveal, OnlyFilledPositionsTurn) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.PlaceCard(3, 0);
  r.PlaceCard(60, 2);
  r.Open();
  EXPECT_TRUE(r.running(0));
  EXPECT_FALSE(r.running(1));
  EXPECT_TRUE(r.running(2));
  r.clock.Advance(280);
  EXPECT_EQ(r.pile(1).Picture, PictureRef::None());
  EXPECT_EQ(r.pile(1).Width, 885);
  EXPECT_EQ(r.pile(1).Height, 1095);
  EXPECT_TRUE(r.pile(1).Border);
  EXPECT_FALSE(r.name(1).Visible);
  EXPECT_EQ(r.f().reveal.FrameStep[1], 0);
  EXPECT_TRUE(r.name(0).Visible);
  EXPECT_TRUE(r.name(2).Visible);
}

TEST(Reveal, OpenWithNoCardStartsNoTimer) {
  Reading r;
  r.Load();
  r.Open();
  EXPECT_TRUE(r.f().reveal.CardsOpened);
  for (int p = 0; p < 13; ++p) EXPECT_FALSE(r.running(p));
  // Either no picture was looked up or the last lookup was the back picture, so Open on an empty
  // table looks up no face.
  EXPECT_TRUE(r.pictures.lookedUp.empty() || r.pictures.lookedUp.back() == r.BackFile());
}

// A second Open restarts every filled position from frame 1, including cards already turned,
// alongside the card placed in between. The name at position 0 ends up the same as after the first
// Open.
TEST(Reveal, SecondOpenReplaysEveryFilledPosition) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.PlaceCard(7, 0);
  r.PlaceCard(8, 1);
  r.Open();
  r.clock.Advance(300);
  const std::string first = r.name(0).Caption;
  r.PlaceCard(9, 2);  // placed after the first Open: turns for the first time
  r.Open();
  for (int p = 0; p < 3; ++p) EXPECT_TRUE(r.running(p));
  r.clock.Advance(70);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(r.pile(p).Picture, PictureRef::RevealFrame(1)) << p;
  r.clock.Advance(210);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(r.pile(p).Picture, PictureRef::File(r.FaceFile(r.cardAt(p).ImageStem)));
    EXPECT_EQ(r.name(p).Caption, r.cardAt(p).Name);
    EXPECT_FALSE(r.running(p));
  }
  EXPECT_EQ(r.name(0).Caption, first);
}

// Row 5's DeckCard is pointed at row 40, so position 1 must show entry 40's name and face and
// never row 5's own.
TEST(Reveal, ShowsTheCardUnderTheBackNeverTheSlotsOwnRow) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.f().Cards[5].DeckCard = 40;  // some other row holds 40 already; only row 5 matters here
  r.PlaceCard(5, 1);
  r.Open();
  r.clock.Advance(280);
  EXPECT_EQ(r.name(1).Caption, r.f().Cards[40].Name);
  EXPECT_NE(r.name(1).Caption, r.f().Cards[5].Name);
  EXPECT_EQ(r.pile(1).Picture, PictureRef::File(r.FaceFile(r.f().Cards[40].ImageStem)));
}

TEST(Reveal, AResetDuringTheRevealLeavesEveryPositionEmpty) {
  // Spread 0 is the one shown at start-up, so this covers picking the same spread as well as a
  // different one. Both reset the table while the timers are at frame 2, and no pending tick may
  // turn anything afterwards.
  for (int spread : {0, 1}) {
    Reading r;
    r.Load();
    r.AllFacesLoad();
    for (int p = 0; p < 3; ++p) r.PlaceCard(20 + p, p);
    r.Open();
    r.clock.Advance(140);
    r.pictures.lookedUp.clear();
    r.PickSpread(spread);  // the table reset, while the timers are at frame 2
    r.clock.Advance(1000);
    for (int p = 0; p < 13; ++p) {
      EXPECT_EQ(r.f().PlacedSlot[p], -1);
      EXPECT_EQ(r.pile(p).Picture, PictureRef::None()) << p;
      EXPECT_TRUE(r.pile(p).Border);
      EXPECT_FALSE(r.name(p).Visible);
      EXPECT_EQ(r.name(p).Caption, "");
      EXPECT_FALSE(r.running(p));
    }
    // The streamed message is built only on failure, which is when lookedUp is non-empty, so
    // front() is never called on an empty list.
    EXPECT_TRUE(r.pictures.lookedUp.empty()) << r.pictures.lookedUp.front();
    EXPECT_FALSE(r.f().reveal.CardsOpened);
  }
}

TEST(Reveal, ATickOnAnEmptyPositionStopsItsTimerAndShowsNothing) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.pictures.lookedUp.clear();
  // Starts position 4's timer directly with no card there. The tick must stop the timer without
  // touching the picture, the name or any file lookup.
  r.clock.Start(table::kFirstRevealTimer + 4);  // as if a reveal had outlived its card
  r.clock.Advance(70);
  EXPECT_FALSE(r.running(4));
  EXPECT_EQ(r.f().reveal.FrameStep[4], 0);
  EXPECT_EQ(r.pile(4).Picture, PictureRef::None());
  EXPECT_FALSE(r.name(4).Visible);
  EXPECT_TRUE(r.pictures.lookedUp.empty());
}

TEST(Reveal, AFaceThatWillNotLoadLeavesTheCardFaceDown) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.PlaceCard(30, 0);
  r.Open();
  r.clock.Advance(280);
  ASSERT_FALSE(r.pile(0).Border);  // the first time the face loads
  r.pictures.loadable.clear();     // then it is gone
  r.Open();
  r.clock.Advance(280);
  EXPECT_FALSE(r.running(0));
  // When the face fails to load on the fourth tick, the box keeps reveal frame 1 at frame size
  // with its border. The timer still stops and the name is still shown. The last lookup confirms
  // the face file was the one tried.
  EXPECT_EQ(r.pile(0).Picture, PictureRef::RevealFrame(1));
  EXPECT_TRUE(r.pile(0).Border);
  EXPECT_EQ(r.pile(0).Width, kFrameWidth);
  EXPECT_EQ(r.pile(0).Height, kFrameHeight);
  EXPECT_EQ(r.name(0).Caption, r.cardAt(0).Name);
  EXPECT_TRUE(r.name(0).Visible);
  EXPECT_EQ(r.pictures.lookedUp.back(), r.FaceFile(r.cardAt(0).ImageStem));
}

// --- the reader ---

TEST(Reader, ThreeCardsOpenedReadRoundTheRing) {
  // Outcome widens the window to 12470 twips and starts at position 1. Next then goes 2, 3 and
  // wraps to 1, and Prev from 1 wraps back to 3. Each step sets the counter, the title and the
  // card's meaning.
  Reading r;
  r.Load();
  r.AllFacesLoad();
  for (int p = 0; p < 3; ++p) r.PlaceCard(40 + p, p);
  EXPECT_EQ(r.label5(), "12");  // until the reader first sets it
  r.Open();
  r.clock.Advance(280);
  r.Outcome();
  EXPECT_EQ(r.f().window.Width, 12470);
  EXPECT_EQ(r.f().CurrentPosition, 1);
  EXPECT_EQ(r.label5(), "1");
  EXPECT_EQ(r.text2(), "The Past");
  EXPECT_EQ(r.text1(), r.cardAt(0).Meaning);
  const char* titles[] = {"The Past", "The Present", "The Future"};
  // The order 2, 3, 1 includes the wrap from the last position back to the first.
  for (int k : {2, 3, 1}) {
    r.Next();
    EXPECT_EQ(r.label5(), std::to_string(k));
    EXPECT_EQ(r.text2(), titles[k - 1]);
    EXPECT_EQ(r.text1(), r.cardAt(k - 1).Meaning);
  }
  r.Prev();
  EXPECT_EQ(r.label5(), "3");
  EXPECT_EQ(r.text2(), "The Future");
  EXPECT_EQ(r.f().window.Width, 12470);
}

TEST(Reader, RingBothWaysForEverySpreadSize) {
  for (AppliedDpi dpi : {AppliedDpi::Number(96), AppliedDpi::Number(120)}) {
    for (int s = 0; s < spreads::kSpreadCount; ++s) {
      SCOPED_TRACE("spread " + std::to_string(s));
      // An empty table for each spread at 96 and 120 DPI. From position 1, n Nexts must visit 2 to
      // n and then 1, and n Prevs must visit n down to 1. Only position 1's empty text carries a
      // full stop.
      Reading r(dpi);
      r.Load();
      r.PickSpread(s);
      ASSERT_EQ(r.f().menu.SelectedSpread, s);
      const int n = spreads::PositionCount(s);
      r.Open();
      r.Outcome();
      EXPECT_EQ(r.f().window.Width, r.f().Constants().windowWidthExpanded);
      // Both sequences start with the 1 that Outcome shows, so each holds n + 1 entries.
      std::vector<int> forward{1}, backward{1};
      for (int i = 0; i < n; ++i) {
        r.Next();
        forward.push_back(r.f().CurrentPosition);
        EXPECT_EQ(r.label5(), std::to_string(r.f().CurrentPosition));
        EXPECT_EQ(r.text2(), *spreads::PositionTitle(s, r.f().CurrentPosition));
        EXPECT_EQ(r.text1(), r.f().CurrentPosition == 1 ? "No card is selected." : "No card is selected");
      }
      for (int i = 0; i < n; ++i) {
        r.Prev();
        backward.push_back(r.f().CurrentPosition);
        EXPECT_EQ(r.text2(), *spreads::PositionTitle(s, r.f().CurrentPosition));
      }
      std::vector<int> up, down;
      for (int k = 1; k <= n; ++k) up.push_back(k);
      up.push_back(1);
      down.push_back(1);
      for (int k = n; k >= 1; --k) down.push_back(k);
      EXPECT_EQ(forward, up);
      EXPECT_EQ(backward, down);
    }
  }
}

// While the side panel shows position k, a frame in the panel's colour marks position k's card and
// its name on the table; it follows Next and Prev round the ring of the fullest spread in both
// layouts, and is gone whenever the panel shows no position.
TEST(Reader, TheMarkFollowsThePositionRead) {
  // The comparison is strict, so when two spreads share the largest count the lower index is kept.
  int fullest = 0;
  for (int s = 0; s < spreads::kSpreadCount; ++s) {
    if (spreads::PositionCount(s) > spreads::PositionCount(fullest)) fullest = s;
  }
  const int n = spreads::PositionCount(fullest);
  for (AppliedDpi dpi : {AppliedDpi::Number(96), AppliedDpi::Number(120)}) {
    SCOPED_TRACE(dpi.value);
    Reading r(dpi);
    r.Load();
    r.AllFacesLoad();
    r.PickSpread(fullest);
    // The last position is left empty, so the ring also passes through a position with no card.
    for (int p = 0; p < n - 1; ++p) r.PlaceCard(20 + p, p);  // the last position left empty
    const auto& mark = r.f().ReaderMark;
    r.Outcome();  // nothing opened yet: the panel reads nothing
    // -1 here means no position is framed; otherwise the result is the 0-based index of the framed
    // position.
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
    r.Open();
    // 5000 ms is well past the 280 ms reveal, and Open alone still frames nothing until Outcome.
    r.clock.Advance(5000);
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
    r.Outcome();
    EXPECT_EQ(FramedPosition(r.f(), mark), 0);
    EXPECT_EQ(r.c(mark[0]).BackColor, table::kPanelColour);
    EXPECT_TRUE(r.name(0).Visible);  // framed with the card
    for (int k = 2; k <= n; ++k) {
      r.Next();
      EXPECT_EQ(FramedPosition(r.f(), mark), k - 1) << "Next to " << k;
    }
    // One more Next after position n wraps to position 1, which is index 0.
    r.Next();
    EXPECT_EQ(FramedPosition(r.f(), mark), 0);
    for (int k : {n, n - 1, n - 2}) {
      r.Prev();
      EXPECT_EQ(FramedPosition(r.f(), mark), k - 1) << "Prev to " << k;
    }
    // Help, Exit and Shuffle each remove the mark. Outcome after Help or Exit brings it back at
    // index 0, but after Shuffle nothing is opened, so it stays off.
    r.Help();
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
    r.Outcome();
    EXPECT_EQ(FramedPosition(r.f(), mark), 0);
    r.Exit();
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
    r.Outcome();
    EXPECT_EQ(FramedPosition(r.f(), mark), 0);
    r.Click(r.f().Command2);  // Shuffle: a fresh table
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
    r.Outcome();
    EXPECT_EQ(FramedPosition(r.f(), mark), -1);
  }
}

// The keyboard reads the same way: Enter on Next moves the frame as a click does.
TEST(Reader, TheMarkFollowsTheKeyboardToo) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  for (int p = 0; p < 3; ++p) r.PlaceCard(40 + p, p);
  r.Open();
  r.clock.Advance(500);
  // Keys go through OnKey on the button itself. Enter on Command4 acts as Outcome and Enter on
  // Command6 as Next. Two Spaces on Command5 go from position 2 back to 1 and then wrap to 3,
  // which is index 2.
  r.f().OnKey(r.f().Command4, table::Key::Enter);
  EXPECT_EQ(FramedPosition(r.f(), r.f().ReaderMark), 0);
  r.f().OnKey(r.f().Command6, table::Key::Enter);
  EXPECT_EQ(FramedPosition(r.f(), r.f().ReaderMark), 1);
  r.f().OnKey(r.f().Command5, table::Key::Space);
  r.f().OnKey(r.f().Command5, table::Key::Space);
  EXPECT_EQ(FramedPosition(r.f(), r.f().ReaderMark), 2);
}

TEST(Reader, EmptyPositionTextsWithAndWithoutTheFullStop) {
  Reading r;
  r.Load();
  r.Open();  // no card placed
  // The empty texts differ only in the full stop: position 1's has one and position 2's does not.
  r.Outcome();
  EXPECT_EQ(r.label5(), "1");
  EXPECT_EQ(r.text2(), "The Past");
  EXPECT_EQ(r.text1(), "No card is selected.");
  r.Next();
  EXPECT_EQ(r.label5(), "2");
  EXPECT_EQ(r.text1(), "No card is selected");
}

TEST(Reader, OutcomeBeforeOpenChangesNothingButTheStrip) {
  Reading r;
  r.Load();
  r.PlaceCard(0, 0);
  r.Help();
  const int width = r.f().window.Width;
  const std::string t1 = r.text1(), t2 = r.text2(), l5 = r.label5();
  ASSERT_TRUE(r.c(r.f().Frame1).Visible);
  // Before Open, Outcome only hides the strip; the width, the texts, the counter and the position
  // stay as Help left them.
  r.Outcome();
  EXPECT_FALSE(r.c(r.f().Frame1).Visible);
  EXPECT_EQ(r.f().window.Width, width);
  EXPECT_EQ(r.text1(), t1);
  EXPECT_EQ(r.text2(), t2);
  EXPECT_EQ(r.label5(), "12");
  EXPECT_EQ(r.f().CurrentPosition, 0);

  // Right after start-up the panel stays closed.
  Reading fresh;
  // On a fresh form Outcome keeps the window collapsed at 10305 twips and leaves text1 empty.
  fresh.Load();
  fresh.Outcome();
  EXPECT_EQ(fresh.f().window.Width, 10305);
  EXPECT_EQ(fresh.label5(), "12");
  EXPECT_EQ(fresh.text1(), "");
}

TEST(Reader, AfterAResetOutcomeWaitsForOpenAgain) {
  Reading r;
  r.Load();
  r.Open();
  r.Outcome();
  r.Next();
  // After the reset Outcome does nothing, and the position and counter stay at 2 from before.
  r.PickSpread(1);  // a reset clears reveal.CardsOpened
  r.Outcome();
  EXPECT_EQ(r.f().window.Width, 10305);
  EXPECT_EQ(r.f().CurrentPosition, 2);
  EXPECT_EQ(r.label5(), "2");
}

TEST(Reader, ExitTextKeepsEverythingButTheWidth) {
  // Runs at 96 DPI and with no applied DPI. Exit only collapses the window and hides the strip,
  // and the next Outcome restarts at position 1 with the expanded width.
  for (AppliedDpi dpi : {AppliedDpi::Number(96), AppliedDpi::Missing()}) {
    Reading r(dpi);
    r.Load();
    r.PlaceCard(2, 1);
    r.Open();
    r.Outcome();
    r.Next();
    const std::string t1 = r.text1(), t2 = r.text2();
    r.Exit();
    EXPECT_EQ(r.f().window.Width, r.f().Constants().windowWidthCollapsed);
    EXPECT_EQ(r.f().CurrentPosition, 2);
    EXPECT_EQ(r.label5(), "2");
    EXPECT_EQ(r.text1(), t1);
    EXPECT_EQ(r.text2(), t2);
    EXPECT_FALSE(r.c(r.f().Frame1).Visible);
    r.Outcome();  // starts again at 1
    EXPECT_EQ(r.f().CurrentPosition, 1);
    EXPECT_EQ(r.f().window.Width, r.f().Constants().windowWidthExpanded);
  }
}

// The strip lies over Prev and Next from start-up until something hides it; here it is taken away
// by hand, as Shuffle would, so that the buttons can be reached before Open.
TEST(Reader, NextAndPrevBeforeAnyOutcome) {
  Reading r;
  r.Load();
  r.c(r.f().Frame1).Visible = false;
  // The card sits at position 3 (index 2). Next from 0 lands on empty position 1, while Prev from
  // 0 wraps to position 3 and shows that unopened card's meaning.
  r.PlaceCard(11, 2);  // placed, not opened: its meaning shows all the same
  r.Next();
  EXPECT_EQ(r.f().CurrentPosition, 1);
  EXPECT_EQ(r.text1(), "No card is selected.");
  EXPECT_EQ(r.f().window.Width, 10305);  // Next does not widen the window

  Reading q;
  q.Load();
  q.c(q.f().Frame1).Visible = false;
  q.PlaceCard(11, 2);
  q.Prev();
  EXPECT_EQ(q.f().CurrentPosition, 3);
  EXPECT_EQ(q.text2(), "The Future");
  EXPECT_EQ(q.text1(), q.cardAt(2).Meaning);
  EXPECT_FALSE(q.f().reveal.CardsOpened);
}

TEST(Reader, CelticCrossEightAndNine) {
  Reading r;
  r.Load();
  // Positions 8 and 9 of spread 1 are indexes 7 and 8. Seven Nexts from position 1 reach 8, and
  // one more reaches 9.
  r.PickSpread(1);
  r.PlaceCard(50, 7);
  r.PlaceCard(51, 8);
  ASSERT_EQ(r.f().PlacedSlot[7], 50);
  ASSERT_EQ(r.f().PlacedSlot[8], 51);
  r.Open();
  r.Outcome();
  for (int i = 0; i < 7; ++i) r.Next();
  EXPECT_EQ(r.label5(), "8");
  EXPECT_EQ(r.text2(), "Outside Influences");
  EXPECT_EQ(r.text1(), r.cardAt(7).Meaning);
  r.Next();
  EXPECT_EQ(r.text2(), "Hopes and Fears");
  EXPECT_EQ(r.text1(), r.cardAt(8).Meaning);
}

// The mended fault: a position number left from a larger spread never shows above another
// position's title and text.
TEST(Reader, APositionBeyondASmallerSpreadStepsBackIntoIt) {
  // Spread 2 has 13 positions, so two Prevs from 1 give 13 and then 12. After switching to the
  // three-position spread 0, Prev from 12 must land on 3 and Next from 12 must land on 1.
  Reading r;
  r.Load();
  r.PickSpread(2);
  r.Open();
  r.Outcome();
  r.Prev();
  r.Prev();
  ASSERT_EQ(r.f().CurrentPosition, 12);
  r.PickSpread(0);
  EXPECT_EQ(r.f().CurrentPosition, 12);  // the reset leaves it
  r.PlaceCard(15, 2);
  r.Prev();
  EXPECT_EQ(r.f().CurrentPosition, 3);
  EXPECT_EQ(r.label5(), "3");
  EXPECT_EQ(r.text2(), "The Future");
  EXPECT_EQ(r.text1(), r.cardAt(2).Meaning);

  r.PickSpread(2);
  r.Open();
  r.Outcome();
  r.Prev();
  r.Prev();
  r.PickSpread(0);
  r.Next();
  EXPECT_EQ(r.f().CurrentPosition, 1);
  EXPECT_EQ(r.label5(), "1");
  EXPECT_EQ(r.text2(), "The Past");
  EXPECT_EQ(r.text1(), "No card is selected.");
}

// --- help ---

TEST(Help, TextIsItsTenPiecesJoined) {
  // Every piece but the last ends in exactly one space, so joining them with no separator leaves
  // single spaces between words. The joined text must equal HelpText, be 967 characters long and
  // be printable ASCII.
  const auto& pieces = table::HelpTextPieces();
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].ends_with(' '), i + 1 < pieces.size()) << "piece " << i + 1;
    EXPECT_FALSE(pieces[i].ends_with("  "));
    joined += pieces[i];
  }
  const std::string& text = table::HelpText();
  EXPECT_EQ(text, joined);
  EXPECT_EQ(text.size(), 967u);
  EXPECT_TRUE(text.starts_with("Many years of experience"));
  EXPECT_TRUE(text.ends_with("Have fun and good luck!"));
  EXPECT_EQ(text.find("  "), std::string::npos);
  EXPECT_NE(text.find("in some decission making"), std::string::npos);
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; }));
  // Pins piece 9 character for character, trailing space included.
  EXPECT_EQ(pieces[8],
            "but might even help you in some decission making. I ask only that you indulge your curiosity and be ");
}

TEST(Help, OpensThePanelWithTitleStripAndText) {
  for (AppliedDpi dpi : {AppliedDpi::Number(96), AppliedDpi::Number(120)}) {
    Reading r(dpi);
    r.Load();
    r.c(r.f().Frame1).Visible = false;
    r.Help();
    // The panel adds 2165 twips at 96 DPI (12470 - 10305) and 1910 at 120 DPI (11200 - 9290).
    // Showing Help again replaces the text rather than appending to it.
    EXPECT_EQ(r.f().window.Width, dpi.value == 96 ? 12470 : 11200);
    EXPECT_EQ(r.text2(), "Velora's Vudove");
    EXPECT_TRUE(r.c(r.f().Frame1).Visible);
    EXPECT_EQ(r.text1(), table::HelpText());
    EXPECT_EQ(r.label5(), "12");
    EXPECT_EQ(r.f().CurrentPosition, 0);
    r.Help();  // replaced, not appended to
    EXPECT_EQ(r.text1(), table::HelpText());
    r.Exit();
    EXPECT_EQ(r.f().window.Width, dpi.value == 96 ? 10305 : 9290);
    EXPECT_EQ(r.text1(), table::HelpText());
    r.Help();
    EXPECT_EQ(r.f().window.Width, dpi.value == 96 ? 12470 : 11200);
    // The help panel's height and left edge at each DPI are checked as well.
    EXPECT_EQ(r.f().window.Height, dpi.value == 96 ? 9167 : 8256);
    EXPECT_EQ(r.f().window.Left, dpi.value == 96 ? 1500 : 600);
  }
}

TEST(Help, ThenOutcomeStartsTheReaderAgain) {
  Reading r;
  r.Load();
  r.AllFacesLoad();
  r.PlaceCard(1, 0);
  r.Open();
  r.clock.Advance(280);
  // Three Nexts from 1 on the three-position spread wrap back to 1. Help keeps that position, and
  // Outcome then shows position 1's title and meaning again.
  r.Outcome();
  r.Next();
  r.Next();
  r.Next();
  r.Help();  // while the reader showed position number 1 after a full round
  EXPECT_EQ(r.text2(), "Velora's Vudove");
  EXPECT_EQ(r.f().CurrentPosition, 1);
  r.Outcome();
  EXPECT_FALSE(r.c(r.f().Frame1).Visible);
  EXPECT_EQ(r.f().CurrentPosition, 1);
  EXPECT_EQ(r.text2(), "The Past");
  EXPECT_EQ(r.text1(), r.cardAt(0).Meaning);
  // Open after the reader collapses the window back to 10305 twips.
  r.Open();  // hides the strip and closes the panel
  EXPECT_EQ(r.f().window.Width, 10305);
}

TEST(Help, StripPicturesAreSizedToTheirPictureWithTheirBorder) {
  for (int ppi : {96, 120}) {
    // A strip box is its 26 x 34 pixel picture plus 2 pixels of border on each side, so 30 x 38
    // pixels. That is 450 x 570 twips at 15 twips per pixel and 360 x 456 at 12. Lefts step by 360
    // twips, and the box after the missing picture starts at 2640.
    Reading r(AppliedDpi::Number(ppi), ppi);
    r.Load();
    const int lefts[] = {0, 360, 720, 1080, 1440, 1800, 2160, -1, 2640};
    for (int n = 0; n < table::kStripPictures; ++n) {
      if (n == table::kMissingStripPicture) {
        EXPECT_EQ(r.f().Picture3[n], table::kNoControl);
        continue;
      }
      const table::Control& box = r.c(r.f().Picture3[n]);
      EXPECT_EQ(box.parent, r.f().Frame1);
      EXPECT_EQ(box.Picture, PictureRef::StripPicture(n));
      EXPECT_TRUE(box.Border);
      EXPECT_EQ(box.Left, lefts[n]);
      EXPECT_EQ(box.Top, 0);
      // 26 x 34 pixels and a border of two pixels on each side.
      EXPECT_EQ(box.Width, ppi == 96 ? 450 : 360) << n;
      EXPECT_EQ(box.Height, ppi == 96 ? 570 : 456) << n;
    }
    // Fanned: each box covers the left edge of the one to its right.
    const auto& stacking = r.f().controls.Stacking();
    // depth is a control's index in Stacking(). With each box covering the next one's left edge, a
    // larger index means nearer the front.
    auto depth = [&](int n) {
      return std::find(stacking.begin(), stacking.end(), r.f().Picture3[n]) - stacking.begin();
    };
    for (int n : {0, 1, 2, 3, 4, 5}) EXPECT_GT(depth(n), depth(n + 1)) << n;
    // The missing picture is skipped, so box 6 is compared with box 8 directly.
    EXPECT_GT(depth(6), depth(8));
  }
}

}  // namespace
