#pragma once

namespace table {

// The backs take the focus one at a time: Tab reaches the current back, the arrow keys move it.
// A current back that has been placed hands the focus on to the next one still in its row.
struct KeyboardState {
  int currentBack = 0;  // deck slot
  int focus = -1;       // the control that has the focus; none at first
  bool inUse = true;    // from a key until a mouse press, and at the start
};

}  // namespace table
