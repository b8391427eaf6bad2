#pragma once

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/seams.h"
#include "table/change_set.h"

namespace table {

// A colour as the window system writes it (&H00BBGGRR&), or one of the desktop's system colours.
struct Colour {
  std::uint32_t bgr = 0;
  int systemIndex = -1;  // >= 0: the desktop's colour number n instead of bgr

  static constexpr Colour Bgr(std::uint32_t value) { return {value, -1}; }
  static constexpr Colour System(int index) { return {0, index}; }
  static constexpr Colour Rgb(int red, int green, int blue) {
    return Bgr(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
               static_cast<std::uint32_t>(blue) << 16);
  }
  constexpr int Red() const { return static_cast<int>(bgr & 0xFF); }
  constexpr int Green() const { return static_cast<int>((bgr >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>((bgr >> 16) & 0xFF); }
  bool operator==(const Colour&) const = default;
};

constexpr Colour kTableColour = Colour::Bgr(0x004080);  // RGB(128,64,0)
constexpr Colour kPanelColour = Colour::Bgr(0x00FFFF);  // RGB(255,255,0)

// The sunken border of a picture box, on each side, in pixels; an image box's single line is drawn
// over the edge of its picture and adds nothing.
constexpr int kPictureBoxBorderPixels = 2;

// Canvas: a picture box that the form draws on (the title intro).
enum class ControlKind { PictureBox, ImageBox, Label, TextBox, MultiLineTextBox, Button, Line, Shape, Frame, Canvas };
enum class Alignment { Left, Right, Centre };

// The control arrays of the form; a control that belongs to none is Single.
enum class ControlArray { Single, imgBack, imgPile, Label1, Label2, Label3, Picture1, Line1, Text8, Picture3 };

// What a picture or image box shows. Pictures are values: the view knows how to draw each. Built-in
// pictures are ids that each view maps to its own resources; a file's picture carries the image
// decoded when it was shown, so that it is read once per show and drawn as it was then.
struct PictureRef {
  enum class Source { None, BuiltInBack, RevealFrame, StripPicture, File };
  Source source = Source::None;
  int index = 0;                                            // reveal frame 1..4, strip picture 0..8
  std::filesystem::path path;                               // Source::File
  std::shared_ptr<const platform::DecodedPicture> decoded;  // Source::File, once loaded
  bool halfTurned = false;                                  // drawn upside down: a reversed card's face

  static PictureRef None() { return {}; }
  static PictureRef BuiltInBack() { return {Source::BuiltInBack, 0, {}, {}}; }
  static PictureRef RevealFrame(int n) { return {Source::RevealFrame, n, {}, {}}; }
  static PictureRef StripPicture(int n) { return {Source::StripPicture, n, {}, {}}; }
  static PictureRef File(std::filesystem::path file) { return {Source::File, 0, std::move(file), {}}; }
  // The same picture: the same source and file, whichever decoding of it is carried.
  bool operator==(const PictureRef& other) const {
    return source == other.source && index == other.index && path == other.path && halfTurned == other.halfTurned;
  }
  // The same picture, decoded at the same show: nothing to draw anew.
  bool SameShow(const PictureRef& other) const { return *this == other && decoded == other.decoded; }
};

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

// One control of the form as plain data. Coordinates are twips from the top-left corner of the
// containing control's client area (the window's, when parent is kWindow).
struct Control {
  static constexpr int kWindow = -1;

  std::string name;  // the form's own name, "imgBack(3)"
  ControlArray array = ControlArray::Single;
  int index = 0;  // within its array
  ControlKind kind = ControlKind::Label;
  int parent = kWindow;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines only
  bool Visible = true;
  std::string Caption;  // caption of a label or button, text of a text box
  PictureRef Picture;
  bool AutoSize = false;  // a picture box that takes the size of its picture
  bool Stretch = false;   // an image box whose picture is drawn to its size, smoothly scaled
  bool Border = false;
  bool Transparent = false;
  bool Down = false;  // a button drawn pressed while the mouse holds it
  Alignment Align = Alignment::Left;
  FontSpec Font;
  Colour BackColor = kTableColour;
  Colour ForeColor = Colour::Bgr(0x000000);

  bool operator==(const Control&) const = default;
};

// A member of a control array: named "imgBack(3)" and routed as index 3 of imgBack.
Control ArrayMember(const char* array, ControlArray which, int index, ControlKind kind);

// The window itself: caption, icon and its outer size in twips (frame included).
struct WindowRecord {
  std::string Caption;
  int Left = 0, Width = 0, Height = 0;
  Colour BackColor = kTableColour;
  bool operator==(const WindowRecord&) const = default;
};

// All controls of the form with one stacking order, back to front. It keeps what a view was last
// told of each control, and which controls have been written to since: whoever takes a control for
// writing may change it.
class ControlSet {
 public:
  // A child is added after its parent.
  int Add(Control control);
  Control& operator[](int id) {
    assert(id >= 0 && id < size());
    if (!touched_[static_cast<size_t>(id)]) {
      touched_[static_cast<size_t>(id)] = true;
      touchedIds_.push_back(id);
    }
    return controls_[static_cast<size_t>(id)];
  }
  const Control& operator[](int id) const {
    assert(id >= 0 && id < size());
    return controls_[static_cast<size_t>(id)];
  }
  int size() const { return static_cast<int>(controls_.size()); }
  // The controls a control holds, in the order they were added.
  const std::vector<int>& Children(int id) const {
    assert(id >= 0 && id < size());
    return children_[static_cast<size_t>(id)];
  }
  int Find(const std::string& name) const;  // -1 when there is no such control

  void BringToFront(int id);
  const std::vector<int>& Stacking() const { return stacking_; }

  // The controls that differ from what was last taken, with the fields that differ, in control
  // order; and the controls brought to the front since, in the order that gives today's stacking.
  void TakeChanges(std::vector<ControlChange>& changed, std::vector<int>& raised);

 private:
  std::vector<Control> controls_;
  std::vector<int> stacking_;
  std::vector<std::vector<int>> children_;
  std::vector<Control> taken_;  // each control as last taken
  std::vector<bool> touched_;
  std::vector<int> touchedIds_;
  std::vector<int> raised_;
};

// The fields in which two records of one control differ (ControlField bits).
std::uint32_t DifferingFields(const Control& before, const Control& after);

}  // namespace table
