// The context menu: which items it holds where it opens, when the mouse and the keyboard open it,
// and what its commands do. Each view shows it with its own toolkit's menus.
#include <cstdlib>
#include <utility>

#include "deck/suits.h"
#include "table/form.h"

namespace table {
namespace {

// How far the pointer may move between the right button's press and release and still be a click,
// as the window system's drag threshold, in pixels.
constexpr int kClickSlopPixels = 4;

// A command, or with none a submenu's title.
MenuItem Item(std::string text, MenuCommand command, bool enabled = true) {
  MenuItem item;
  item.text = std::move(text);
  item.command = command;
  item.enabled = enabled;
  return item;
}

MenuItem Separator() {
  MenuItem item;
  item.separator = true;
  return item;
}

}  // namespace

void GreyOut(std::vector<MenuItem>& items, MenuCommand::Kind kind) {
  for (MenuItem& item : items) {
    if (item.command.kind == kind) item.enabled = false;
    GreyOut(item.submenu, kind);
  }
}

std::optional<ContextMenu> frmReading::TakeContextMenu() { return std::exchange(contextMenu.open, std::nullopt); }

// Let go where it was pressed, the right button opens the menu over whatever lies under the
// pointer; a text box keeps its own menu.
void frmReading::WatchRightButton(const PointerEvent& event, bool menuMayOpen) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::Down) {
    contextMenu.rightPressed = event.button == kRightButton && menuMayOpen;
    contextMenu.pressX = event.x;
    contextMenu.pressY = event.y;
    return;
  }
  if (event.kind != Kind::Up || event.button != kRightButton || !contextMenu.rightPressed) return;
  contextMenu.rightPressed = false;
  const int slop = PixelsToTwips(kClickSlopPixels);
  if (std::abs(event.x - contextMenu.pressX) > slop || std::abs(event.y - contextMenu.pressY) > slop) return;
  const int control = HitTest(event.x, event.y);
  if (KeepsOwnMouse(control)) return;
  OpenContextMenu(control, event.x, event.y);
}

// The Menu key and Shift+F10 open it over the focused control.
void frmReading::OpenContextMenuOn(int control) {
  const Place corner = ClientPlace(control);
  OpenContextMenu(control, corner.Left + controls[control].Width / 2, corner.Top + controls[control].Height / 2);
}

void frmReading::OpenContextMenu(int control, int x, int y) {
  ContextMenu menu;
  menu.items = ContextMenuItems(control);
  menu.x = x;
  menu.y = y;
  contextMenu.open = std::move(menu);
}

// A position of the selected spread, through its pile, the card name on it or its number.
int frmReading::PositionAt(int control) const {
  if (control == kNoControl) return -1;
  const Control& c = controls[control];
  const bool ofPosition =
      c.array == ControlArray::imgPile || c.array == ControlArray::Label1 || c.array == ControlArray::Label3;
  return ofPosition && c.index < spreads::PositionCount(menu.SelectedSpread) ? c.index : -1;
}

int frmReading::SlotOfCard(int card) const {
  for (int s = 0; s < kDeckSlots; ++s) {
    if (Cards[s].DeckCard == card) return s;
  }
  assert(false && "the deck order holds every card");
  return -1;
}

bool frmReading::SlotPlaced(int slot) const {
  for (int p = 0; p < spreads::PositionCount(menu.SelectedSpread); ++p) {
    if (PlacedSlot[p] == slot) return true;
  }
  return false;
}

// The same items wherever it opens, those that do not apply there greyed out, so that each stays
// where the hand expects it.
std::vector<MenuItem> frmReading::ContextMenuItems(int control) const {
  using enum MenuCommand::Kind;
  const int p = PositionAt(control);
  const bool empty = p >= 0 && PlacedSlot[p] < 0;
  const bool opened = p >= 0 && FaceUp(p);

  MenuItem place = Item("Place a card...", {}, empty);
  if (empty) {
    for (const deck::Suit& suit : deck::kSuits) {
      MenuItem cards = Item(std::string(suit.name), {});
      for (int c = suit.first; c < suit.first + suit.count; ++c) {
        cards.submenu.push_back(Item(Cards[c].Name, {PlaceCard, p + 1, c}, !SlotPlaced(SlotOfCard(c))));
      }
      place.submenu.push_back(std::move(cards));
    }
  }
  MenuItem reversed = Item("Reversed cards", {ReversedCards, 0, -1});
  reversed.checkable = true;
  reversed.checked = this->ReversedCards();

  std::vector<MenuItem> items;
  items.push_back(Item("Close-up", {CloseUp, p + 1, -1}, opened));
  items.push_back(std::move(place));
  items.push_back(Separator());
  items.push_back(std::move(reversed));
  items.push_back(Separator());
  items.push_back(Item("Journal...", {Journal, 0, -1}));
  return items;
}

MenuCommand frmReading::OnMenuCommand(const MenuCommand& chosen) {
  MenuCommand forView;
  switch (chosen.kind) {
    case MenuCommand::Kind::CloseUp:
      OpenCloseUp(chosen.position);
      break;
    case MenuCommand::Kind::PlaceCard:
      PlaceCard(chosen.position, chosen.card);
      break;
    case MenuCommand::Kind::ReversedCards:
      SetReversedCards(!ReversedCards());
      break;
    case MenuCommand::Kind::Journal:
      forView = chosen;
      break;
    case MenuCommand::Kind::None:
      break;
  }
  FollowReader();
  return forView;
}

}  // namespace table
