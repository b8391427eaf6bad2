// The spread menu: eight names in boxes, a green frame around the name under the pointer, and a
// click on a name that picks the spread and starts a new reading.
#include "table/form.h"

namespace table {
namespace {

constexpr Colour kFrameGreen = Colour::Bgr(0x00FF00);
constexpr Colour kSelectedOrange = Colour::Bgr(0x0080FF);
constexpr Colour kOtherGreen = Colour::Bgr(0x00FF00);
constexpr int kItemHeight = 250;

struct LabelSize {
  int Width, Height;
};
// Each name label's width and height, by menu item, set once when the labels are built.
constexpr std::array<LabelSize, kMenuItems> kNameSizes = {
    {{2652, 252}, {2770, 250}, {2770, 250}, {2890, 250}, {2770, 250}, {2770, 250}, {3012, 252}, {3012, 252}}};

// One item's box and hover frame, in twips of the window's client area.
struct ItemGeometry {
  int boxLeft, boxTop, boxWidth;
  int frameLeft, frameRight, topLineY, bottomLineY, sideFromY, sideToY;
};

// In the standard layout every item shares the box's left edge and the frame's two columns; only
// the rows differ.
constexpr int kStandardBoxLeft = 6960, kStandardFrameLeft = 6920, kStandardFrameRight = 10000;
constexpr std::array<ItemGeometry, kMenuItems> kStandardItems = {{
    {kStandardBoxLeft, 260, 2772, kStandardFrameLeft, kStandardFrameRight, 240, 510, 240, 520},
    {kStandardBoxLeft, 720, 2892, kStandardFrameLeft, kStandardFrameRight, 690, 970, 700, 980},
    {kStandardBoxLeft, 1200, 2892, kStandardFrameLeft, kStandardFrameRight, 1175, 1455, 1175, 1455},
    {kStandardBoxLeft, 1680, 2892, kStandardFrameLeft, kStandardFrameRight, 1660, 1940, 1660, 1940},
    {kStandardBoxLeft, 2160, 2892, kStandardFrameLeft, kStandardFrameRight, 2140, 2420, 2140, 2420},
    {kStandardBoxLeft, 2640, 2892, kStandardFrameLeft, kStandardFrameRight, 2620, 2900, 2620, 2900},
    {kStandardBoxLeft, 3120, 2892, kStandardFrameLeft, kStandardFrameRight, 3100, 3380, 3100, 3380},
    {kStandardBoxLeft, 3600, 2892, kStandardFrameLeft, kStandardFrameRight, 3580, 3860, 3580, 3860},
}};

// Large layout items step 400 down per item; for i = 2 the box sits at 6500, 1000, 2600 wide, and
// the frame runs from 6450 to 9150 with lines at y 950 and 1250.
ItemGeometry LargeItem(int i) {
  const int top = 150 + 400 * i;
  return {6500, 200 + 400 * i, 2600, 6450, 9150, top, top + 300, top, top + 300};
}

}  // namespace

void frmReading::BuildSpreadMenu() {
  // The frames are drawn on the window itself, beneath the boxes.
  for (int n = 0; n < 4 * kMenuItems; ++n) {
    Control line = ArrayMember("Line1", ControlArray::Line1, n, ControlKind::Line);
    line.ForeColor = kFrameGreen;
    line.Visible = false;
    Line1[n] = controls.Add(line);
  }
  for (int i = 0; i < kMenuItems; ++i) {
    Control box = ArrayMember("Picture1", ControlArray::Picture1, i, ControlKind::PictureBox);
    box.Height = kItemHeight;
    Picture1[i] = controls.Add(box);

    Control name = ArrayMember("Label2", ControlArray::Label2, i, ControlKind::Label);
    name.parent = Picture1[i];
    name.Width = kNameSizes[i].Width;
    name.Height = kNameSizes[i].Height;
    name.Caption = std::string(spreads::SpreadName(i));
    Label2[i] = controls.Add(name);
  }
}

// Chooses each item's geometry by layout mode, sets its four frame lines and its box, then the
// names' font.
void frmReading::LayOutSpreadMenu() {
  const bool standard = LayoutMode == Layout::Standard;
  for (int i = 0; i < kMenuItems; ++i) {
    const ItemGeometry g = standard ? kStandardItems[i] : LargeItem(i);
    // The last item's first two lines were drawn the other way round.
    const bool swapped = standard && i == kMenuItems - 1;
    Control& top = controls[Line1[4 * i + (swapped ? 1 : 0)]];
    Control& bottom = controls[Line1[4 * i + (swapped ? 0 : 1)]];
    Control& left = controls[Line1[4 * i + 2]];
    Control& right = controls[Line1[4 * i + 3]];
    top.X1 = bottom.X1 = g.frameLeft;
    top.X2 = bottom.X2 = g.frameRight;
    top.Y1 = top.Y2 = g.topLineY;
    bottom.Y1 = bottom.Y2 = g.bottomLineY;
    left.X1 = left.X2 = g.frameLeft;
    right.X1 = right.X2 = g.frameRight;
    left.Y1 = right.Y1 = g.sideFromY;
    left.Y2 = right.Y2 = g.sideToY;
  }
  for (int i = 0; i < kMenuItems; ++i) {
    const ItemGeometry g = standard ? kStandardItems[i] : LargeItem(i);
    Control& box = controls[Picture1[i]];
    box.Left = g.boxLeft;
    box.Top = g.boxTop;
    box.Width = g.boxWidth;
  }
  // Each mode has its own font; the whole FontSpec is replaced, bold and italic with it, so the
  // names are styled again just after.
  const FontSpec font = standard ? FontSpec{"MS Sans Serif", 8} : FontSpec{"Small Fonts", 7};
  for (int id : Label2) controls[id].Font = font;
  StyleMenuNames(menu.SelectedSpread);
}

// s must be a menu index, 0..kMenuItems-1. The selected name is bold, upright and orange; every
// other name bold, italic and green.
void frmReading::StyleMenuNames(int s) {
  auto style = [this](int i, bool selected) {
    Control& name = controls[Label2[i]];
    name.Font.bold = true;
    name.Font.italic = !selected;
    name.ForeColor = selected ? kSelectedOrange : kOtherGreen;
  };
  style(s, true);
  for (int i = 0; i < kMenuItems; ++i) {
    if (i != s) style(i, false);
  }
}

// Holding the capture is the hover state. Without it, the four frame lines are shown and the box
// takes the capture; with it, a move inside the box, edges included, changes nothing, while a move
// outside releases the capture and hides the lines.
void frmReading::Picture1_MouseMove(int i, int, int, int x, int y) {
  const Control& box = controls[Picture1[i]];
  const bool framed = GetCapture() == Picture1[i];
  if (framed) {
    // The box's own edges still count as inside.
    if (x >= 0 && x <= box.Width && y >= 0 && y <= box.Height) return;
    ReleaseCapture();
  }
  // The lines end up opposite to framed: shown on entering, hidden on leaving.
  for (int n = 4 * i; n < 4 * i + 4; ++n) controls[Line1[n]].Visible = !framed;
  if (!framed) SetCapture(Picture1[i]);
}

// A move over the name counts as a move over its box, with the same button, shift and coordinates
// passed on.
void frmReading::Label2_MouseMove(int i, int button, int shift, int x, int y) {
  Picture1_MouseMove(i, button, shift, x, y);
}

// Takes the capture back if it was lost, so the frame stays tied to the box's hold, then picks
// spread i.
void frmReading::Picture1_MouseUp(int i) {
  if (GetCapture() != Picture1[i]) SetCapture(Picture1[i]);
  SelectSpread(i);
}

// Picks the spread and starts a new reading on it.
void frmReading::SelectSpread(int i) {
  // Stored first: the menu styling, the reader, the reveal and IsReversed all read
  // menu.SelectedSpread.
  menu.SelectedSpread = static_cast<std::int16_t>(i);
  StyleMenuNames(i);
  LayOutSpread(i);
  // The reset empties the positions and draws a new deck order for the new spread.
  ResetTable();
}

// Only takes the capture back; a release over the name selects nothing here.
void frmReading::Label2_MouseUp(int i) {
  if (GetCapture() != Picture1[i]) SetCapture(Picture1[i]);
}

}  // namespace table
