#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace table {

// The parts of a control's record that a view applies separately.
enum ControlField : std::uint32_t {
  kGeometryField = 1u << 0,  // Left, Top, Width, Height; a line's ends
  kVisibleField = 1u << 1,
  kCaptionField = 1u << 2,
  kPictureField = 1u << 3,  // a new picture, or the same file decoded anew
  kBorderField = 1u << 4,
  kDownField = 1u << 5,
  kFontField = 1u << 6,
  kColourField = 1u << 7,  // BackColor, ForeColor, Transparent
  kAlignField = 1u << 8,
};

struct ControlChange {
  int control = 0;
  std::uint32_t fields = 0;  // ControlField bits
  bool operator==(const ControlChange&) const = default;
};

// What changed in the form since a view last looked: all a view needs to bring itself in line.
struct ChangeSet {
  bool window = false;                  // the caption, size, place or colour of the window
  std::vector<ControlChange> controls;  // in control order
  std::vector<int> raised;              // brought to the front, in this order
  std::vector<int> heard;               // what a screen reader is told of them changed
  std::optional<int> focus;             // where the keyboard focus moves (kNoControl: nowhere)
  bool focusRing = false;               // the focus ring shows, hides or moves

  bool Empty() const { return !window && controls.empty() && raised.empty() && heard.empty() && !focus && !focusRing; }
};

}  // namespace table
