#pragma once

namespace table {

// A back on its way from its row to a position: it follows the pointer until the button that
// picked it up is released, keeping the offset it had from the pointer at the press.
struct DragState {
  bool active = false;
  int button = 0;
  int pressX = 0, pressY = 0;       // the pointer at the press, client twips
  int startLeft = 0, startTop = 0;  // the back's corner at the press
};

}  // namespace table
