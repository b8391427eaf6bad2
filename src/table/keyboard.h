#pragma once

namespace table {

// The backs take the focus one at a time: Tab reaches the current back, the arrow keys move it.
// A current back that has been placed hands the focus on to the next one still in its row.
struct KeyboardState {
  int currentBack = 0;  // deck slot
};

}  // namespace table
