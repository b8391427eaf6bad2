#pragma once

namespace table {

// One opened card shown large over the table, until a click or Esc or Enter puts it away.
struct CloseUpState {
  int position = 0;  // from 1; 0 while nothing is shown close up
  // The button whose press put the close-up away: until it is let go, the pointer acts on nothing,
  // so that the release does not land on whatever lay under the close-up.
  int closingButton = 0;
  // Put away by a press: the second press of a double click on it is spent too.
  bool closedByPress = false;
};

}  // namespace table
