// A long deterministic random walk through the form's one way in, with the reading's invariants
// checked after every event. A failure names its seed and the shortest event list found that
// still fails, so that it can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include "support/fake_platform.h"
#include "support/projection_mirror.h"

namespace {

using table::PointerEvent;

// A key goes to a control, given by its number, as the focus would take it there.
struct Event {
  enum class Kind { Down, Move, Up, Wait, Key };
  Kind kind;
  int x = 0, y = 0, button = 0, ms = 0;
  int control = 0;
  table::Key key = table::Key::Enter;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
  const char* names[] = {"down", "move", "up", "wait", "key"};
  out << names[static_cast<int>(e.kind)];
  if (e.kind == Event::Kind::Wait) return out << " " << e.ms << "ms";
  if (e.kind == Event::Kind::Key) {
    const char* keys[] = {"Space", "Enter", "Left", "Right", "Up", "Down", "Tab", "BackTab"};
    return out << " " << keys[static_cast<int>(e.key)] << " on control " << e.control;
  }
  return out << " (" << e.x << "," << e.y << ") button " << e.button;
}

// Every face asked for must be the face of a card lying on a position at that moment.
struct CheckingPictures : testing_support::SizedPictureFiles {
  const table::frmReading* form = nullptr;
  std::string failure;
  std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) override {
    if (file.filename() == "Bck.bmp") return platform::PixelSize{52, 68};
    bool placed = false;
    for (int p = 0; form != nullptr && p < table::kPositions; ++p) {
      const int slot = form->PlacedSlot[p];
      if (slot >= 0 && file.filename() == form->Cards[form->Cards[slot].DeckCard].ImageStem + ".bmp") placed = true;
    }
    if (!placed && failure.empty()) failure = "a face was looked up for no placed card: " + file.string();
    // One card in eleven does not load, so that the face-down fallback is walked too.
    if (file.filename().string().find('7') != std::string::npos) return std::nullopt;
    return platform::PixelSize{52, 68};
  }
};

// A key on a control that can take the focus now (Space and Enter most often), or a wait when none
// can.
Event RandomKey(std::mt19937& rng, const table::frmReading& form) {
  auto uniform = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
  std::vector<int> focusable;
  for (int id : form.FocusOrder()) {
    if (form.Focusable(id)) focusable.push_back(id);
  }
  if (focusable.empty()) return {Event::Kind::Wait, 0, 0, 0, 50};
  const table::Key keys[] = {table::Key::Enter, table::Key::Space,  table::Key::Enter, table::Key::Space,
                             table::Key::Left,  table::Key::Right,  table::Key::Up,    table::Key::Down,
                             table::Key::Tab,   table::Key::BackTab};
  Event e{Event::Kind::Key};
  e.control = focusable[static_cast<size_t>(uniform(0, static_cast<int>(focusable.size()) - 1))];
  e.key = keys[uniform(0, 9)];
  return e;
}

// The next few events: mostly what a person does (clicks on the buttons and the menu, backs
// dragged towards the piles, keys on what has the focus, pauses), keys pressed while a back is
// carried, and stray presses, moves and releases anywhere.
std::vector<Event> RandomGesture(std::mt19937& rng, const table::frmReading& form) {
  auto uniform = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
  auto middle = [&form](int id) {
    const table::Place corner = form.ClientPlace(id);
    return std::pair{corner.Left + form.controls[id].Width / 2, corner.Top + form.controls[id].Height / 2};
  };
  const int pick = uniform(0, 99);
  if (pick < 15) return {{Event::Kind::Wait, 0, 0, 0, uniform(0, 500)}};
  if (pick < 50) {  // a click on a button or a name, by any button now and then
    const int targets[] = {form.Command1, form.Command2, form.Command3, form.Command4,
                           form.Command5, form.Command6, form.Command7, form.Label2[uniform(0, 7)]};
    const auto [x, y] = middle(targets[uniform(0, 7)]);
    const int button = uniform(0, 9) == 0 ? table::kRightButton : table::kLeftButton;
    return {{Event::Kind::Move, x - 15, y, 0, 0},
            {Event::Kind::Move, x, y, 0, 0},
            {Event::Kind::Down, x, y, button, 0},
            {Event::Kind::Up, x, y, button, 0}};
  }
  if (pick < 80) {  // a back carried towards a pile of the spread, or anywhere
    const int slot = uniform(0, 77);
    const table::Control& back = form.controls[form.imgBack[slot]];
    const int grabX = back.Left + uniform(10, 300), grabY = back.Top + uniform(10, 900);
    const int p = uniform(0, spreads::PositionCount(form.menu.SelectedSpread) - 1);
    const bool aimed = uniform(0, 3) != 0;
    const int left = aimed ? spreads::PileLeft(form.menu.SelectedSpread, p) - form.OffsetX + uniform(-60, 180)
                           : uniform(-500, 10000);
    const int top =
        aimed ? spreads::PileTop(form.menu.SelectedSpread, p) - form.OffsetY + uniform(-60, 280) : uniform(-500, 8000);
    const int dropX = grabX + left - back.Left, dropY = grabY + top - back.Top;
    std::vector<Event> gesture = {{Event::Kind::Move, grabX, grabY, 0, 0},
                                  {Event::Kind::Down, grabX, grabY, table::kLeftButton, 0}};
    for (int step = 1; step <= 3; ++step) {
      gesture.push_back({Event::Kind::Move, grabX + (dropX - grabX) * step / 3, grabY + (dropY - grabY) * step / 3,
                         table::kLeftButton, 0});
      if (uniform(0, 3) == 0) gesture.push_back({Event::Kind::Wait, 0, 0, 0, uniform(0, 200)});
      if (uniform(0, 4) == 0) gesture.push_back(RandomKey(rng, form));
    }
    gesture.push_back({Event::Kind::Up, dropX, dropY, table::kLeftButton, 0});
    return gesture;
  }
  if (pick >= 92) return {RandomKey(rng, form)};
  // A stray event anywhere, on the window or far off it.
  const int x = uniform(-2000, 14000), y = uniform(-2000, 11000);
  const Event::Kind kinds[] = {Event::Kind::Move, Event::Kind::Down, Event::Kind::Up};
  const int buttons[] = {0, table::kLeftButton, table::kRightButton, table::kMiddleButton};
  return {{kinds[uniform(0, 2)], x, y, buttons[uniform(0, 3)], 0}};
}

// What must hold after every event; an empty string when all of it does.
std::string Broken(const testing_support::FormFixture& f, const CheckingPictures& pictures, int shownBefore) {
  const table::frmReading& form = *f.form;
  std::ostringstream why;
  if (!pictures.failure.empty()) return pictures.failure;
  if (form.menu.SelectedSpread < 0 || form.menu.SelectedSpread > 7)
    why << "spread " << form.menu.SelectedSpread << "; ";
  if (form.DraggedSlot < 0 || form.DraggedSlot > 77) why << "dragged slot " << form.DraggedSlot << "; ";
  for (int counter :
       {form.shuffle.AnimSlot, form.shuffle.TopRowSlot, form.shuffle.MiddleRowSlot, form.shuffle.BottomRowSlot}) {
    if (counter < -1 || counter > 78) why << "animation counter " << counter << "; ";
  }
  std::array<int, 78> seen{};
  for (const auto& row : form.Cards) {
    if (row.DeckCard < 0 || row.DeckCard > 77 || seen[row.DeckCard]++) {
      why << "deck order is no permutation; ";
      break;
    }
  }
  const int n = spreads::PositionCount(form.menu.SelectedSpread);
  std::array<int, 78> placedTwice{};
  // A back being carried is in the hand, on no position.
  if (form.drag.active &&
      std::find(form.PlacedSlot.begin(), form.PlacedSlot.end(), form.DraggedSlot) != form.PlacedSlot.end()) {
    why << "carried back " << form.DraggedSlot << " also lies on a position; ";
  }
  for (int p = 0; p < table::kPositions; ++p) {
    const int slot = form.PlacedSlot[p];
    const table::Control& pile = form.controls[form.imgPile[p]];
    const table::Control& name = form.controls[form.Label1[p]];
    if (form.reveal.FrameStep[p] < 0 || form.reveal.FrameStep[p] > 4)
      why << "frame step " << form.reveal.FrameStep[p] << "; ";
    if (slot < 0) {
      if (slot != -1) why << "position " << p << " holds " << slot << "; ";
      if (pile.Picture.source != table::PictureRef::Source::None) why << "empty pile " << p << " shows a picture; ";
      if (name.Visible) why << "empty position " << p << " shows a name; ";
      continue;
    }
    if (p >= n) why << "position " << p << " beyond the spread holds a card; ";
    if (slot > 77 || placedTwice[slot]++) why << "slot " << slot << " placed twice or out of range; ";
    if (slot <= 77 && form.controls[form.imgBack[slot]].Visible) why << "placed back " << slot << " still shows; ";
    const auto& card = form.Cards[form.Cards[slot].DeckCard];
    const bool frame = pile.Picture.source == table::PictureRef::Source::RevealFrame;
    const bool face = pile.Picture.source == table::PictureRef::Source::File &&
                      std::filesystem::path(pile.Picture.path).filename() == card.ImageStem + ".bmp";
    if (!frame && !face) why << "pile " << p << " shows neither a frame nor its own face; ";
    if (name.Visible && name.Caption != card.Name) why << "name " << p << " is not its card's; ";
  }
  int shuffleTimers = 0;
  for (table::TimerId id : table::ShuffleTimers()) shuffleTimers += f.clock.IsRunning(id);
  if (shuffleTimers > 1) why << shuffleTimers << " shuffle timers run; ";
  if (f.clock.Now() > testing_support::kTitleIntroMs &&
      (form.controls[form.Picture2].Visible || f.clock.IsRunning(table::kIntroStepTimer) ||
       f.clock.IsRunning(table::kIntroLaunchTimer))) {
    why << "the intro is not over; ";
  }
  // Whenever the reader shows another number, it is a position of the spread.
  const int shown = std::atoi(form.controls[form.Label5].Caption.c_str());
  if (shown != shownBefore && (form.CurrentPosition < 1 || form.CurrentPosition > n)) {
    why << "reader shows " << form.CurrentPosition << " of " << n << "; ";
  }
  return why.str();
}

// How much of the program a walk reached, so that a walk that never gets anywhere cannot pass.
struct Reached {
  long landings = 0, faces = 0, shuffles = 0, spreadPicks = 0, readerSteps = 0, keysWhileCarrying = 0;
};

// Plays the events on a fresh program; gives the index of the first event after which something
// broke (and what), or -1.
// With a mirror, a view that applies only the form's change sets must show what the form holds
// after every event.
std::pair<long, std::string> Play(const std::vector<Event>& events, std::vector<Event>* record, std::mt19937* rng,
                                  long count, Reached* reached = nullptr,
                                  testing_support::ProjectionMirror* mirror = nullptr) {
  CheckingPictures pictures;
  testing_support::FormFixture f;
  f.pictureFiles = &pictures;
  pictures.form = &f.LoadWithIntro();
  if (mirror != nullptr) mirror->ApplyEverything(*f.form);
  std::vector<Event> pending;
  for (long i = 0; i < count; ++i) {
    if (rng != nullptr && pending.empty()) {
      pending = RandomGesture(*rng, *f.form);
      std::reverse(pending.begin(), pending.end());
    }
    const Event e = rng != nullptr ? pending.back() : events[static_cast<size_t>(i)];
    if (rng != nullptr) pending.pop_back();
    if (record != nullptr) record->push_back(e);
    const table::frmReading& form = *f.form;
    const int shownBefore = std::atoi(form.controls[form.Label5].Caption.c_str());
    const auto placedBefore =
        std::count_if(form.PlacedSlot.begin(), form.PlacedSlot.end(), [](int s) { return s >= 0; });
    const int styleBefore = form.shuffle.ShuffleStyle, spreadBefore = form.menu.SelectedSpread;
    const std::string captionBefore = form.controls[form.Label5].Caption;
    switch (e.kind) {
      case Event::Kind::Wait:
        f.clock.Advance(e.ms);
        break;
      case Event::Kind::Down:
        f.Pointer(PointerEvent::Kind::Down, e.x, e.y, e.button);
        break;
      case Event::Kind::Move:
        f.Pointer(PointerEvent::Kind::Move, e.x, e.y, e.button);
        break;
      case Event::Kind::Up:
        f.Pointer(PointerEvent::Kind::Up, e.x, e.y, e.button);
        break;
      case Event::Kind::Key:
        // Keys reach only what can have the focus, as in the window.
        if (!f.form->Focusable(e.control)) break;
        if (reached != nullptr && form.drag.active) ++reached->keysWhileCarrying;
        f.form->OnKey(e.control, e.key);
        break;
    }
    std::string broken = Broken(f, pictures, shownBefore);
    if (!broken.empty()) return {i, broken};
    if (mirror != nullptr) {
      mirror->Apply(*f.form);
      broken = mirror->Differences(*f.form);
      if (!broken.empty()) return {i, "the change sets missed: " + broken};
    }
    if (reached != nullptr) {
      reached->landings +=
          std::count_if(form.PlacedSlot.begin(), form.PlacedSlot.end(), [](int s) { return s >= 0; }) > placedBefore;
      reached->faces +=
          std::any_of(form.Label1.begin(), form.Label1.end(), [&form](int id) { return form.controls[id].Visible; });
      reached->shuffles += form.shuffle.ShuffleStyle != styleBefore;
      reached->spreadPicks += form.menu.SelectedSpread != spreadBefore;
      reached->readerSteps += form.controls[form.Label5].Caption != captionBefore;
    }
  }
  return {-1, {}};
}

// Pauses in a row are one pause: the clock fires the same ticks either way.
std::vector<Event> MergePauses(const std::vector<Event>& events) {
  std::vector<Event> merged;
  for (const Event& e : events) {
    if (e.kind == Event::Kind::Wait && !merged.empty() && merged.back().kind == Event::Kind::Wait) {
      merged.back().ms += e.ms;
    } else {
      merged.push_back(e);
    }
  }
  return merged;
}

// Drops events, in ever smaller chunks, as long as the walk still fails, for at most a minute.
std::vector<Event> Shrink(std::vector<Event> events) {
  events = MergePauses(events);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
    for (size_t at = 0; at + chunk <= events.size() && std::chrono::steady_clock::now() < deadline;) {
      std::vector<Event> shorter(events.begin(), events.begin() + static_cast<long>(at));
      shorter.insert(shorter.end(), events.begin() + static_cast<long>(at + chunk), events.end());
      if (Play(shorter, nullptr, nullptr, static_cast<long>(shorter.size())).first >= 0) {
        events = std::move(shorter);
      } else {
        at += chunk;
      }
    }
  }
  return MergePauses(events);
}

TEST(Monkey, TwoHundredThousandRandomEventsKeepTheReadingWhole) {
  const unsigned seed = [] {
    const char* given = std::getenv("VV_MONKEY_SEED");
    return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261213u;
  }();
  constexpr long kEvents = 200000;
  std::mt19937 rng(seed);
  std::vector<Event> events;
  Reached reached;
  const auto [failedAt, why] = Play({}, &events, &rng, kEvents, &reached);
  if (failedAt < 0) {
    // The walk went everywhere a reading goes, many times over.
    EXPECT_GT(reached.landings, 1000);
    EXPECT_GT(reached.faces, 5000);
    EXPECT_GT(reached.shuffles, 500);
    EXPECT_GT(reached.spreadPicks, 500);
    EXPECT_GT(reached.readerSteps, 1000);
    EXPECT_GT(reached.keysWhileCarrying, 1000);
    std::cout << "reached: " << reached.landings << " landings, " << reached.faces << " events with faces shown, "
              << reached.shuffles << " shuffles, " << reached.spreadPicks << " spread picks, " << reached.readerSteps
              << " reader steps, " << reached.keysWhileCarrying << " keys while a back was carried\n";
    return;
  }
  events.resize(static_cast<size_t>(failedAt + 1));
  const std::vector<Event> shortest = Shrink(events);
  std::ostringstream replay;
  for (const Event& e : shortest) replay << "  " << e << "\n";
  ADD_FAILURE() << "seed " << seed << ", event " << failedAt << ": " << why << "\nshortest failing walk ("
                << shortest.size() << " events):\n"
                << replay.str();
}

TEST(Monkey, AViewApplyingOnlyChangeSetsShowsTheFormAfterEveryEvent) {
  std::mt19937 rng(20261214u);
  std::vector<Event> events;
  testing_support::ProjectionMirror mirror;
  const auto [failedAt, why] = Play({}, &events, &rng, 20000, nullptr, &mirror);
  EXPECT_LT(failedAt, 0) << "event " << failedAt << " (" << events[static_cast<size_t>(std::max(failedAt, 0L))]
                         << "): " << why;
}

}  // namespace
