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
  std::int16_t frmReading::*slot;
  int step;
  int wrapAt, wrapTo;
  bool (*HandsOver)(const frmReading&);
  void (*HandOver)(frmReading&, TimerDriver&);
};

bool EveryTick(const frmReading&) { return true; }

// The hide phase ends on one of the three show orders, taking turns press by press.
void StartShowOrder(frmReading& f, TimerDriver& timers) {
  f.AnimSlot = 52;
  switch (f.ShuffleStyle) {
    case 1:  // row by row, from the bottom row up
      timers.Start(3);
      break;
    case 2:  // column by column
      f.BottomRowSlot = 52;
      f.MiddleRowSlot = 26;
      f.TopRowSlot = 0;
      timers.Start(21);
      break;
    default:  // staggered: the upper rows run one and two columns ahead
      f.BottomRowSlot = 52;
      f.MiddleRowSlot = 27;
      f.TopRowSlot = 2;
      timers.Start(24);
      break;
  }
}

const std::array<ShuffleTimer, 12> kShuffleStates = {{
    // Hide phase, each row from right to left. The bottom row hands over one tick late and hides
    // slot 51 a second time: a quiet beat between the two phases.
    {2, false, &frmReading::AnimSlot, -1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot < 0; },
     [](frmReading& f, TimerDriver& t) { f.AnimSlot = 51; t.Start(4); }},
    {4, false, &frmReading::AnimSlot, -1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot < 26; },
     [](frmReading& f, TimerDriver& t) { f.AnimSlot = 77; t.Start(6); }},
    {6, false, &frmReading::AnimSlot, -1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot < 51; },
     StartShowOrder},
    // Show order 1: row by row from the bottom, each from left to right.
    {3, true, &frmReading::AnimSlot, 1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot > 77; },
     [](frmReading& f, TimerDriver& t) { f.AnimSlot = 26; t.Start(5); }},
    {5, true, &frmReading::AnimSlot, 1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot > 51; },
     [](frmReading& f, TimerDriver& t) { f.AnimSlot = 0; t.Start(7); }},
    {7, true, &frmReading::AnimSlot, 1, kNoWrap, kNoWrap, [](const frmReading& f) { return f.AnimSlot > 25; },
     [](frmReading&, TimerDriver&) {}},
    // Show order 2: column by column, each from the bottom row up.
    {21, true, &frmReading::BottomRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](frmReading&, TimerDriver& t) { t.Start(22); }},
    {22, true, &frmReading::MiddleRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](frmReading&, TimerDriver& t) { t.Start(23); }},
    {23, true, &frmReading::TopRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](frmReading& f, TimerDriver& t) {
       if (f.TopRowSlot <= 25) t.Start(21);
     }},
    // Show order 0: staggered, the middle and top rows wrapping back to their first column.
    {24, true, &frmReading::BottomRowSlot, 1, kNoWrap, kNoWrap, EveryTick,
     [](frmReading&, TimerDriver& t) { t.Start(25); }},
    {25, true, &frmReading::MiddleRowSlot, 1, 52, 26, EveryTick, [](frmReading&, TimerDriver& t) { t.Start(26); }},
    {26, true, &frmReading::TopRowSlot, 1, 26, 0, EveryTick,
     [](frmReading& f, TimerDriver& t) {
       if (f.BottomRowSlot <= 77) t.Start(24);
     }},
}};

}  // namespace

void frmReading::Command2_Click() {
  controls[Frame1].Visible = false;
  ResetTable();
  ShuffleStyle = static_cast<std::int16_t>((ShuffleStyle + 1) % 3);
  AnimSlot = 25;
  // A press before the last animation has ended would otherwise run two chains of timers over
  // the same counters, stepping them out of their rows.
  StopShuffleTimers();
  services_.timers.Start(2);
}

void frmReading::StopShuffleTimers() {
  for (const ShuffleTimer& state : kShuffleStates) services_.timers.Stop(state.timer);
}

void frmReading::ShuffleTimer_Timer(TimerId id) {
  const auto state =
      std::find_if(kShuffleStates.begin(), kShuffleStates.end(), [id](const ShuffleTimer& s) { return s.timer == id; });
  assert(state != kShuffleStates.end());
  std::int16_t& slot = this->*state->slot;
  assert(slot >= 0 && slot < kDeckSlots);
  if (state->shows) {
    ShowBack(slot);
  } else {
    controls[imgBack[slot]].Visible = false;
  }
  slot = static_cast<std::int16_t>(slot + state->step);
  if (slot == state->wrapAt) slot = static_cast<std::int16_t>(state->wrapTo);
  if (!state->HandsOver(*this)) return;
  services_.timers.Stop(id);
  state->HandOver(*this, services_.timers);
}

// A back that was laid on a position while its row was hidden stays on its pile: showing it in
// its row would put a second copy of the card on the table.
void frmReading::ShowBack(int s) {
  if (std::find(PlacedSlot.begin(), PlacedSlot.end(), s) != PlacedSlot.end()) return;
  controls[imgBack[s]].Visible = true;
}

}  // namespace table
