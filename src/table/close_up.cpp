// The close-up: an opened card shown about four times its size over the table, with its name in a
// plain, legible type and the position it lies on, for a person who cannot make out the small face
// and its tiny name on the table.
#include <algorithm>
#include <utility>

#include "table/form.h"

namespace table {
namespace {

constexpr int kZoom = 4;
// Twips. The text is as wide as the longest heading needs at its size ("Position 12, Creativity,
// Children, and Artistry"), whatever the face's width.
constexpr int kPadding = 240, kGap = 120;
constexpr int kTextWidth = 6000;
constexpr int kNameHeight = 480, kPlaceHeight = 330;
// The window's sizes include its frame, which the table does not have: this much comes off its
// height, and the panel keeps clear of the table's edges by the margin.
constexpr int kFrameAllowance = 600, kMargin = 240;

// Dark type on a light card, whatever the face's colours and whichever the layout.
constexpr Colour kCloseUpPaper = Colour::Rgb(255, 250, 235);
constexpr Colour kCloseUpInk = Colour::Rgb(0, 0, 0);
constexpr Colour kCloseUpPlaceInk = Colour::Rgb(96, 48, 0);

Control CloseUpPart(const char* name, ControlKind kind, int parent) {
  Control c;
  c.name = name;
  c.kind = kind;
  c.parent = parent;
  c.BackColor = kCloseUpPaper;
  c.ForeColor = kCloseUpInk;
  return c;
}

}  // namespace

void frmReading::BuildCloseUp() {
  // Added last: over everything else, and raised again over the backs each time it shows.
  Control panel = CloseUpPart("CloseUp", ControlKind::Frame, Control::kWindow);
  panel.Visible = false;
  CloseUp = controls.Add(panel);

  Control face = CloseUpPart("CloseUpFace", ControlKind::ImageBox, CloseUp);
  face.Stretch = true;
  CloseUpFace = controls.Add(face);

  Control name = CloseUpPart("CloseUpName", ControlKind::Label, CloseUp);
  name.Align = Alignment::Centre;
  name.Font = {"Arial", 14, true, false};
  CloseUpName = controls.Add(name);

  Control place = CloseUpPart("CloseUpPlace", ControlKind::Label, CloseUp);
  place.Align = Alignment::Centre;
  place.Font = {"Arial", 10, true, false};
  place.ForeColor = kCloseUpPlaceInk;
  CloseUpPlace = controls.Add(place);
}

bool frmReading::FaceUp(int p) const {
  const Control& pile = controls[imgPile[p]];
  return PlacedSlot[p] >= 0 && pile.Visible && reveal.FrameStep[p] >= kRevealFrameCount &&
         pile.Picture.source == PictureRef::Source::File && pile.Picture.decoded != nullptr;
}

std::string frmReading::CloseUpCardLine(int p) const {
  return Oriented(Cards[Cards[PlacedSlot[p]].DeckCard].Name, IsReversed(p + 1));
}

bool frmReading::OpenCloseUp(int position) {
  const int p = position - 1;
  if (TitleIntroPlaying() || drag.active || CloseUpOpen()) return false;
  if (p < 0 || p >= spreads::PositionCount(menu.SelectedSpread) || !FaceUp(p)) return false;

  const PictureRef& onTable = std::as_const(controls)[imgPile[p]].Picture;
  const platform::PixelSize face = onTable.decoded->Size();
  // The large set is drawn at the close-up's size; a deck without one shows its own face enlarged.
  const std::string stem = Cards[Cards[PlacedSlot[p]].DeckCard].ImageStem;
  if (!SetPicture(CloseUpFace, PictureRef::File(PictureFolder() / "large" / (stem + ".bmp")))) {
    controls[CloseUpFace].Picture = onTable;
  }
  // A reversed card lies turned half round close up as on the table.
  if (onTable.halfTurned) controls[CloseUpFace].Picture.halfTurned = true;
  controls[CloseUpName].Caption = CloseUpCardLine(p);
  controls[CloseUpPlace].Caption = PositionHeading(menu.SelectedSpread, p);
  LayOutCloseUp(face);
  controls[CloseUp].Visible = true;
  // Its parts stay over it in the one stacking order, which hit tests walk whatever holds what.
  controls.BringToFront(CloseUp);
  for (int part : controls.Children(CloseUp)) controls.BringToFront(part);
  closeUp.position = position;
  keyboard.focus = CloseUpFace;
  return true;
}

void frmReading::LayOutCloseUp(platform::PixelSize face) {
  const DeviceGeometry geometry = Geometry();
  int faceWidth = PixelsToTwips(geometry.DrawnPicturePixels(face.width * kZoom));
  int faceHeight = PixelsToTwips(geometry.DrawnPicturePixels(face.height * kZoom));
  const int tableWidth = Constants().shape1Left, tableHeight = window.Height - kFrameAllowance;
  // A face larger than the deck's own (a user's deck) is shown smaller, whole and in proportion.
  const int roomWidth = tableWidth - 2 * (kMargin + kPadding);
  const int roomHeight = tableHeight - 2 * (kMargin + kPadding) - kGap - kNameHeight - kPlaceHeight;
  const double shrink =
      std::min({1.0, static_cast<double>(roomWidth) / faceWidth, static_cast<double>(roomHeight) / faceHeight});
  faceWidth = static_cast<int>(faceWidth * shrink);
  faceHeight = static_cast<int>(faceHeight * shrink);

  const int textWidth = std::min(kTextWidth, roomWidth);
  const int width = std::max(faceWidth, textWidth) + 2 * kPadding;
  const int height = faceHeight + kGap + kNameHeight + kPlaceHeight + 2 * kPadding;
  auto place = [this](int id, int left, int top, int w, int h) {
    Control& c = controls[id];
    c.Left = left;
    c.Top = top;
    c.Width = w;
    c.Height = h;
  };
  place(CloseUp, (tableWidth - width) / 2, std::max(0, (tableHeight - height) / 2), width, height);
  place(CloseUpFace, (width - faceWidth) / 2, kPadding, faceWidth, faceHeight);
  const int nameTop = kPadding + faceHeight + kGap;
  place(CloseUpName, kPadding, nameTop, width - 2 * kPadding, kNameHeight);
  place(CloseUpPlace, kPadding, nameTop + kNameHeight, width - 2 * kPadding, kPlaceHeight);
}

void frmReading::CloseCloseUp() {
  if (!CloseUpOpen()) return;
  const int p = closeUp.position - 1;
  PutAwayCloseUp();
  keyboard.focus = imgPile[p];
}

void frmReading::PutAwayCloseUp() {
  if (!CloseUpOpen()) return;
  controls[CloseUp].Visible = false;
  // The large picture is not kept in memory while nothing shows it.
  controls[CloseUpFace].Picture = PictureRef::None();
  closeUp.position = 0;
  if (keyboard.focus == CloseUpFace) keyboard.focus = kNoControl;
}

// Any press puts it away and is spent on that, and so are its release and the second press of a
// double click on it: none reaches what lay underneath. Moves, and the release of the double click
// that opened it, do nothing.
void frmReading::CloseUpPointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::Down) {
    closeUp.closedByPress = CloseUpOpen();
    CloseCloseUp();
    closeUp.closingButton = event.button;
    return;
  }
  // A move with the button no longer held: its release went elsewhere.
  const bool released = event.kind == Kind::Up
                            ? event.button == closeUp.closingButton
                            : event.kind == Kind::Move && (event.button & closeUp.closingButton) == 0;
  if (released) closeUp.closingButton = 0;
}

int frmReading::CloseUpKey(Key key, bool autoRepeat) {
  // The Enter that opened it, held down, does not close it again.
  if (!autoRepeat && (key == Key::Escape || key == Key::Enter)) CloseCloseUp();
  return keyboard.focus;
}

}  // namespace table
