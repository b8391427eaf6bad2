#pragma once

namespace table {

// The mouse as the form hears it: a button going down or up, or the pointer moving, at a point in
// twips from the top-left corner of the window's client area.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  int button = 0;  // the button that went down or up; on a move, the buttons held
  int shift = 0;   // the modifier keys held
  int x = 0, y = 0;
  // The second press of a double click, which is a press like any other as well.
  bool doubleClick = false;
};

// The keys that act on the table; every other key is the window system's own, except that any key
// ends the title intro (Other). Tab and BackTab (Shift+Tab) move the focus. Escape acts only on a
// close-up; Menu (the keyboard's menu key) and ShiftF10 open the context menu.
enum class Key { Space, Enter, Left, Right, Up, Down, Tab, BackTab, Escape, Menu, ShiftF10, Other };

constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
constexpr int kShiftKey = 1, kControlKey = 2, kAltKey = 4;

}  // namespace table
