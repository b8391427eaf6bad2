// Shuffle: a new reading, and the backs vanishing row by row and coming back in one of three orders.
#include <algorithm>
#include <array>

#include "table/form.h"

namespace table {
namespace {

constexpr int kNoWrap = -1;

// One shuffle timer: each tick hides or shows the back of one counter's slot and steps the
// counter (wrapping within its row where the order asks for it); once the hand-over condition
// holds, the timer stops itself and HandOver starts what comes next.
struct ShuffleTimer {
  TimerId timer;
  bool shows;
  std::int16_t ShuffleState::*slot;
  int step;
  int wrapAt, wrapTo;
  bool (*HandsOver)(const ShuffleState&);
  void (*HandOver)(ShuffleState&, TimerDriver&);
};

bool EveryTick(const ShuffleState&) { return true; }

// The hide phase ends on one of the three show orders, taking turns press by press.
void StartShowOrder(ShuffleState& s, TimerDriver& timers) {
  s.AnimSlot = 52;
  switch (s.ShuffleStyle) {
    case 1:  // row by row, from the bottom row up
      timers.Start(kRowOrderBottomTimer);
      break;
    case 2:  // column by column
      s.BottomRowSlot = 52;
      s.MiddleRowSlot = 26;
      s.TopRowSlot = 0;
      timers.Start(kColumnOrderBottomTimer);
      break;
    default:  // staggered: the upper rows run one and two columns ahead
      s.BottomRowSlot = 52;
      s.MiddleRowSlot = 27;
      s.TopRowSlot = 2;
      timers.Start(kStaggeredBottomTimer);
      break;
  }
}

constexpr std::array<ShuffleTimer, kShuffleTimerCount> kShuffleStates = {{
    // Hide phase, each row from right to left. The bottom row hands over one tick late and hides
    // slot 51 a second time: a quiet beat between the two phases.
    {kHideTopRowTimer, false, &ShuffleState::AnimSlot, -1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot < 0; },
     [](ShuffleState& s, TimerDriver& t) {
       s.AnimSlot = 51;
       t.Start(kHideMiddleRowTimer);
     }},
    {kHideMiddleRowTimer, false, &ShuffleState::AnimSlot, -1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot < 26; },
     [](ShuffleState& s, TimerDriver& t) {
       s.AnimSlot = 77;
       t.Start(kHideBottomRowTimer);
     }},
    {kHideBottomRowTimer, false, &ShuffleState::AnimSlot, -1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot < 51; }, StartShowOrder},
    // Show order 1: row by row from the bottom, each from left to right.
    {kRowOrderBottomTimer, true, &ShuffleState::AnimSlot, 1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot > 77; },
     [](ShuffleState& s, TimerDriver& t) {
       s.AnimSlot = 26;
       t.Start(kRowOrderMiddleTimer);
     }},
    {kRowOrderMiddleTimer, true, &ShuffleState::AnimSlot, 1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot > 51; },
     [](ShuffleState& s, TimerDriver& t) {
       s.AnimSlot = 0;
       t.Start(kRowOrderTopTimer);
     }},
    {kRowOrderTopTimer, true, &ShuffleState::AnimSlot, 1, kNoWrap, kNoWrap,
     [](const ShuffleState& s) { return s.AnimSlot > 25; }, [](ShuffleState&, TimerDriver&) {}},
    // Show order 2: column by column, each from the bottom row up.
    {kColumnOrderBottomTimer, true, &ShuffleState::BottomRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](ShuffleState&, TimerDriver& t) { t.Start(kColumnOrderMiddleTimer); }},
    {kColumnOrderMiddleTimer, true, &ShuffleState::MiddleRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](ShuffleState&, TimerDriver& t) { t.Start(kColumnOrderTopTimer); }},
    {kColumnOrderTopTimer, true, &ShuffleState::TopRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](ShuffleState& s, TimerDriver& t) {
       if (s.TopRowSlot <= 25) t.Start(kColumnOrderBottomTimer);
     }},
    // Show order 0: staggered, the middle and top rows wrapping back to their first column.
    {kStaggeredBottomTimer, true, &ShuffleState::BottomRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](ShuffleState&, TimerDriver& t) { t.Start(kStaggeredMiddleTimer); }},
    {kStaggeredMiddleTimer, true, &ShuffleState::MiddleRowSlot, 1, 52, 26, EveryTick,
     [](ShuffleState&, TimerDriver& t) { t.Start(kStaggeredTopTimer); }},
    {kStaggeredTopTimer, true, &ShuffleState::TopRowSlot, 1, 26, 0, EveryTick,
     [](ShuffleState& s, TimerDriver& t) {
       if (s.BottomRowSlot <= 77) t.Start(kStaggeredBottomTimer);
     }},
}};

}  // namespace

const std::array<TimerId, kShuffleTimerCount>& ShuffleTimers() {
  static constexpr std::array<TimerId, kShuffleTimerCount> timers = [] {
    std::array<TimerId, kShuffleTimerCount> ids{};
    std::ranges::transform(kShuffleStates, ids.begin(), &ShuffleTimer::timer);
    return ids;
  }();
  return timers;
}

void frmReading::Command2_Click() {
  controls[Frame1].Visible = false;
  ResetTable();
  shuffle.ShuffleStyle = static_cast<std::int16_t>((shuffle.ShuffleStyle + 1) % 3);
  shuffle.AnimSlot = 25;
  // A press before the last animation has ended would otherwise run two chains of timers over
  // the same counters, stepping them out of their rows.
  StopShuffleTimers();
  services_.timers.Start(kHideTopRowTimer);
}

void frmReading::StopShuffleTimers() {
  for (TimerId timer : ShuffleTimers()) services_.timers.Stop(timer);
}

void frmReading::ShuffleTimer_Timer(TimerId id) {
  const auto state = std::ranges::find(kShuffleStates, id, &ShuffleTimer::timer);
  assert(state != kShuffleStates.end());
  std::int16_t& slot = shuffle.*state->slot;
  assert(slot >= 0 && slot < kDeckSlots);
  if (state->shows) {
    ShowBack(slot);
  } else {
    controls[imgBack[slot]].Visible = false;
  }
  slot = static_cast<std::int16_t>(slot + state->step);
  if (slot == state->wrapAt) slot = static_cast<std::int16_t>(state->wrapTo);
  if (!state->HandsOver(shuffle)) return;
  services_.timers.Stop(id);
  state->HandOver(shuffle, services_.timers);
}

// A back that was laid on a position while its row was hidden stays on its pile: showing it in
// its row would put a second copy of the card on the table.
void frmReading::ShowBack(int s) {
  if (std::find(PlacedSlot.begin(), PlacedSlot.end(), s) != PlacedSlot.end()) return;
  controls[imgBack[s]].Visible = true;
}

}  // namespace table
