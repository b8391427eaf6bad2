#pragma once

#include <optional>
#include <string>
#include <vector>

namespace table {

// What an item of the context menu does when chosen; a view hands it back to the form untouched.
struct MenuCommand {
  enum class Kind { None, CloseUp, PlaceCard, ReversedCards, Journal };
  Kind kind = Kind::None;
  int position = 0;  // from 1: the position a close-up shows or a card is placed on
  int card = -1;     // catalogue row of the card to place
  bool operator==(const MenuCommand&) const = default;
};

// One line of the menu: a command, a submenu (which has no command of its own) or a separator.
struct MenuItem {
  std::string text;
  MenuCommand command;
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  bool separator = false;
  std::vector<MenuItem> submenu;
  bool operator==(const MenuItem&) const = default;
};

// A menu the form wants shown, at a point of the window's client area in twips; each view shows it
// with its toolkit's own menus.
struct ContextMenu {
  std::vector<MenuItem> items;
  int x = 0, y = 0;
  bool operator==(const ContextMenu&) const = default;
};

// Greys out every item of a kind: a view that has no window of its own for a command (the journal)
// offers it greyed out.
void GreyOut(std::vector<MenuItem>& items, MenuCommand::Kind kind);

// The right button opens the menu when it is let go, as the window system's own context menus do;
// a press that ended the title intro or picked up a back that was then carried away opens none.
struct ContextMenuState {
  bool rightPressed = false;        // a right press that may open the menu at its release
  int pressX = 0, pressY = 0;       // where it was, client twips
  std::optional<ContextMenu> open;  // asked for, not yet taken by a view
};

}  // namespace table
