#pragma once

#include <cstdint>

namespace table {

// The spread menu's choice, which the layout of the positions, the reveal and the reader follow. The
// frame around the name under the pointer is the menu item's hold on the mouse capture.
struct MenuState {
  std::int16_t SelectedSpread = 0;
};

}  // namespace table
