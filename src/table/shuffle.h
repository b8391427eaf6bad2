#pragma once

#include <array>
#include <cstdint>

#include "table/timers.h"

namespace table {

// The counters of the shuffle animation: the deck slot that the running timer hides or shows next.
// A press sets each of them again before it is used.
struct ShuffleState {
  std::int16_t ShuffleStyle = 0;  // the show order of the next animation: 0 staggered, 1 by rows, 2 by columns
  std::int16_t AnimSlot = 0;      // the hide phase and the order by rows
  std::int16_t TopRowSlot = 0, MiddleRowSlot = 0, BottomRowSlot = 0;  // the orders by columns and staggered
};

constexpr int kShuffleTimerCount = 12;

// The animation's twelve timers, in the order of its state table.
const std::array<TimerId, kShuffleTimerCount>& ShuffleTimers();

}  // namespace table
