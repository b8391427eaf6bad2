// What a person who cannot see the table hears of it, and which controls the keyboard reaches.
#include "spreads/position_titles.h"
#include "table/form.h"

namespace table {
namespace {

constexpr std::array<const char*, 3> kRowNames = {"top", "middle", "bottom"};

std::string WithoutTrailingSpaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool TextBox(ControlKind kind) { return kind == ControlKind::TextBox || kind == ControlKind::MultiLineTextBox; }

// Drawings on the window carry nothing a person would hear; they keep their own visibility even
// where they reach past the window's edge.
bool Decoration(ControlKind kind) {
  return kind == ControlKind::Line || kind == ControlKind::Shape || kind == ControlKind::Frame;
}

Role RoleOf(const Control& c) {
  switch (c.kind) {
    case ControlKind::Button:
      return Role::Button;
    case ControlKind::Label:
      return Role::Label;
    case ControlKind::PictureBox:
    case ControlKind::ImageBox:
      return Role::Picture;
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox:
      return Role::Text;
    case ControlKind::Canvas:
    case ControlKind::Frame:
      return Role::Pane;
    case ControlKind::Line:
    case ControlKind::Shape:
      break;
  }
  return Role::Decoration;
}

}  // namespace

std::string PositionHeading(int s, int p) {
  const auto title = spreads::PositionTitle(s, p + 1);
  return "Position " + std::to_string(p + 1) + (title ? ", " + std::string(*title) : std::string());
}

Heard frmReading::HowHeard(int control) const {
  const Control& c = controls[control];
  return {AccessibleName(control),
          AccessibleDescription(control),
          RoleOf(c),
          c.Visible && (Decoration(c.kind) || InSight(control)),
          InWindow(control),
          Focusable(control),
          TextBox(c.kind)};
}

bool frmReading::InWindow(int control) const {
  const Control& c = controls[control];
  if (Decoration(c.kind)) return true;
  const Place corner = ClientPlace(control);
  return corner.Left < window.Width && corner.Left + c.Width > 0 && corner.Top < window.Height &&
         corner.Top + c.Height > 0;
}

bool frmReading::WidgetShown(int control) const {
  const Control& c = controls[control];
  if (!c.Visible) return false;
  return TextBox(c.kind) ? InSight(control) : InWindow(control);
}

bool frmReading::KeepsOwnMouse(int control) const { return control != kNoControl && TextBox(controls[control].kind); }

bool frmReading::KeepsOwnKey(int control, Key key) const {
  return KeepsOwnMouse(control) && key != Key::Tab && key != Key::BackTab;
}

void frmReading::OnFocus(int control) {
  if (control == kNoControl || Focusable(control)) keyboard.focus = control;
}

bool frmReading::FocusRingShown() const {
  return keyboard.inUse && keyboard.focus != kNoControl && InSight(keyboard.focus);
}

bool frmReading::InSight(int control) const {
  for (int id = control; id != Control::kWindow; id = controls[id].parent) {
    if (!controls[id].Visible) return false;
  }
  const Control& c = controls[control];
  const Place corner = ClientPlace(control);
  const int x = corner.Left + c.Width / 2, y = corner.Top + c.Height / 2;
  return x >= 0 && x < window.Width && y >= 0 && y < window.Height;
}

// The keyboard waits for the title intro to end, rather than reach controls that the canvas covers
// or is sliding off: nobody would see the focus there. As the intro ends the focus comes to the
// selected spread, which is the first thing a screen reader then says.
bool frmReading::Reachable(int control) const { return !controls[Picture2].Visible && InSight(control); }

bool frmReading::Focusable(int control) const {
  if (!Reachable(control)) return false;
  const Control& c = controls[control];
  switch (c.array) {
    case ControlArray::Picture1:
    case ControlArray::imgPile:
      return true;
    case ControlArray::imgBack:
      return control == CurrentBack();
    case ControlArray::Single:
      return c.kind == ControlKind::Button || control == Text1 || control == Text2 ||
             (control == CloseUpFace && CloseUpOpen());
    default:
      return false;
  }
}

// The road of a reading: the spread, the buttons (row by row as they stand), the backs, the
// positions, then the side panel from its top down.
std::vector<int> frmReading::FocusOrder() const {
  std::vector<int> order(Picture1.begin(), Picture1.end());
  order.insert(order.end(), {Command2, Command3, Command1, Command4});
  order.insert(order.end(), imgBack.begin(), imgBack.end());
  order.insert(order.end(), imgPile.begin(), imgPile.end());
  order.insert(order.end(), {Command5, Command6, Text2, Text1, Command7});
  return order;
}

int frmReading::InitialFocus() const {
  if (controls[Picture2].Visible) return kNoControl;
  if (Focusable(Picture1[menu.SelectedSpread])) return Picture1[menu.SelectedSpread];
  for (int id : FocusOrder()) {
    if (Focusable(id)) return id;
  }
  return kNoControl;
}

std::string frmReading::PositionName(int p) const {
  const std::string name = PositionHeading(menu.SelectedSpread, p) + ": ";
  if (PlacedSlot[p] < 0) return name + "empty";
  const Control& cardName = controls[Label1[p]];
  return name + (cardName.Visible ? cardName.Caption : "face down");
}

std::string frmReading::AccessibleName(int control) const {
  const Control& c = controls[control];
  switch (c.array) {
    case ControlArray::Picture1:
      return std::string(spreads::SpreadName(c.index));
    case ControlArray::imgBack:
      return std::string("Face-down card, ") + kRowNames[static_cast<size_t>(c.index / 26)] + " row, card " +
             std::to_string(c.index % 26 + 1);
    case ControlArray::imgPile:
      return PositionName(c.index);
    case ControlArray::Picture3:
      return "Miniature card";
    default:
      break;
  }
  const bool help = controls[Frame1].Visible;
  if (control == Picture2) return window.Caption;
  if (control == Text2) return help ? "Title" : "Position title";
  if (control == Text1) return help ? "Help" : "Interpretation";
  if (control == Label5) return "Position " + c.Caption;
  if (control == CloseUp) return "Close-up";
  if (control == CloseUpFace) return CloseUpOpen() ? CloseUpCardLine(closeUp.position - 1) : "Close-up";
  if (c.kind == ControlKind::Button || c.kind == ControlKind::Label || c.kind == ControlKind::TextBox)
    return WithoutTrailingSpaces(c.Caption);
  return {};
}

std::string frmReading::AccessibleDescription(int control) const {
  const Control& c = controls[control];
  switch (c.array) {
    case ControlArray::Picture1:
      return c.index == menu.SelectedSpread ? "Selected spread" : "Spread";
    case ControlArray::imgBack: {
      // Carried, it tells where it would land if let go now, as the drop frame shows it.
      if (drag.active && c.index == DraggedSlot) {
        const int drop = DropPosition();
        return drop < 0 ? "Let go here, it goes back to its row"
                        : "Let go here, it lands on " + PositionHeading(menu.SelectedSpread, drop);
      }
      const int p = FirstEmptyPosition();
      return p < 0 ? "Every position is filled" : "Enter places it on " + PositionHeading(menu.SelectedSpread, p);
    }
    case ControlArray::Label1:
      return "Card on position " + std::to_string(c.index + 1);
    case ControlArray::Label3:
      return "Position number";
    default:
      break;
  }
  if (control == CloseUpFace && CloseUpOpen()) {
    return "Close-up of " + PositionHeading(menu.SelectedSpread, closeUp.position - 1) +
           ". Esc, Enter or a click closes it";
  }
  // Prev and Next tell where the reader stands, so that a step is heard on the button pressed.
  if (control == Command5 || control == Command6) {
    return "Position " + controls[Label5].Caption + ", " + controls[Text2].Caption;
  }
  return {};
}

}  // namespace table
