#pragma once

#include <array>
#include <cstdint>

#include "spreads/spread_catalogue.h"

namespace table {

// The cards being turned over: Open sets them going, a table reset ends them.
struct RevealState {
  bool CardsOpened = false;                                      // Open was pressed since the last reset
  std::array<std::int16_t, spreads::kMaxPositions> FrameStep{};  // the flip's frame shown on each position
};

}  // namespace table
