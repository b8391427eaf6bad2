#pragma once

#include <string>

namespace table {

// What kind of thing a control is to a screen reader.
enum class Role { Window, Button, Label, Picture, Text, Pane, Decoration };

// All a view tells its platform's accessibility of one control.
struct Heard {
  std::string name, description;
  Role role = Role::Decoration;
  // In sight: a screen reader hears of it. A control out of sight may still be drawn where part of
  // it reaches into the window.
  bool showing = false;
  // Some part of it lies inside the window: a control wholly outside is drawn nowhere, and a view
  // may hide it from its toolkit, which tells screen readers of every widget it shows.
  bool inWindow = false;
  bool focusable = false;
  // Takes the focus from a click (the text boxes, for selecting their text), not only from Tab.
  bool focusFromClick = false;
  bool operator==(const Heard&) const = default;
};

// The focus ring's margin around the focused control, in a view's pixels: two white, one black.
constexpr int kFocusRingMargin = 3;

}  // namespace table
