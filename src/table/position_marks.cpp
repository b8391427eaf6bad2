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
  // Put away as built when no position is marked, so that a table that never showed the frame is
  // the same table.
  struct Bar {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
  };
  std::array<Bar, 4> bars{};
  if (p >= 0) {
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
    bars = {Bar{left, top, right - left, kMarkThickness, true},
            Bar{left, bottom - kMarkThickness, right - left, kMarkThickness, true},
            Bar{left, top, kMarkThickness, bottom - top, true},
            Bar{right - kMarkThickness, top, kMarkThickness, bottom - top, true}};
  }
  // Called after every event: a frame already where it belongs is not written to, and so not
  // counted as changed.
  for (int n = 0; n < 4; ++n) {
    const Bar& bar = bars[static_cast<size_t>(n)];
    const Control& now = std::as_const(controls)[frame[static_cast<size_t>(n)]];
    if (now.Visible == bar.visible && now.Left == bar.left && now.Top == bar.top && now.Width == bar.width &&
        now.Height == bar.height)
      continue;
    Control& record = controls[frame[static_cast<size_t>(n)]];
    record.Left = bar.left;
    record.Top = bar.top;
    record.Width = bar.width;
    record.Height = bar.height;
    record.Visible = bar.visible;
  }
}

}  // namespace table
