// Frames drawn round a position's card: where a carried back would land, so that a drop a little
// off its mark is seen before the back is let go; and which card the side panel is reading.
#include <algorithm>
#include <string>
#include <utility>

#include "table/form.h"

namespace table {
namespace {

// Drawn against the card's edge, where it leaves the position number to its left in sight.
constexpr int kMarkThickness = 30;  // twips: two pixels at 96 DPI
constexpr Colour kDropMarkWhite = Colour::Rgb(255, 255, 255);
// The side panel's own colour, tying the card to the text about it.
constexpr Colour kReaderMarkColour = kPanelColour;

}  // namespace

void frmReading::BuildPositionMarks() {
  // Added last, so that they lie over the piles and the numbers; the backs, restacked by every
  // table reset, pass over them.
  auto build = [this](const char* name, Colour colour, std::array<int, 4>& frame) {
    for (int n = 0; n < 4; ++n) {
      Control bar;
      bar.name = name + ("(" + std::to_string(n) + ")");
      bar.index = n;
      bar.kind = ControlKind::Shape;
      bar.BackColor = colour;
      bar.Visible = false;
      frame[n] = controls.Add(bar);
    }
  };
  build("ReaderMark", kReaderMarkColour, ReaderMark);
  build("DropMark", kDropMarkWhite, DropMark);
}

void frmReading::MarkPosition(const std::array<int, 4>& frame, int p) {
  if (p < 0) {
    // Put away as built, so that a table that never showed the frame is the same table.
    for (int id : frame) {
      Control& bar = controls[id];
      bar.Visible = false;
      bar.Left = bar.Top = bar.Width = bar.Height = 0;
    }
    return;
  }
  const Control& pile = std::as_const(controls)[imgPile[p]];
  int left = pile.Left, top = pile.Top, right = pile.Left + pile.Width, bottom = pile.Top + pile.Height;
  const Control& name = std::as_const(controls)[Label1[p]];
  if (name.Visible) {
    left = std::min(left, name.Left);
    right = std::max(right, name.Left + name.Width);
    bottom = std::max(bottom, name.Top + name.Height);
  }
  left -= kMarkThickness;
  top -= kMarkThickness;
  right += kMarkThickness;
  bottom += kMarkThickness;
  const std::array<Place, 4> corners = {Place{left, top}, Place{left, bottom - kMarkThickness}, Place{left, top},
                                        Place{right - kMarkThickness, top}};
  for (int n = 0; n < 4; ++n) {
    const bool across = n < 2;
    const Place corner = corners[static_cast<size_t>(n)];
    const int width = across ? right - left : kMarkThickness, height = across ? kMarkThickness : bottom - top;
    Control& bar = controls[frame[n]];
    bar.Left = corner.Left;
    bar.Top = corner.Top;
    bar.Width = width;
    bar.Height = height;
    bar.Visible = true;
  }
}

}  // namespace table
