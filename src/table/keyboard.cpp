// The keyboard: Space and Enter do what a click does, the arrow keys move among the backs and the
// spread names, Enter on a back places it as a drop on the first empty position would, Enter on an
// opened card shows it close up, and the menu keys open the context menu. While a back is being
// dragged, Space, Enter and the menu keys do nothing.
#include <algorithm>
#include <cstdlib>

#include "table/form.h"

namespace table {
namespace {

constexpr int kBacksPerRow = 26;

}  // namespace

int frmReading::OnKey(int control, Key key, bool autoRepeat) {
  // Escape means nothing on the table itself: it only puts a close-up away, and ends the intro as
  // any key does.
  if (key == Key::Escape && !CloseUpOpen() && !TitleIntroPlaying()) return keyboard.focus;
  keyboard.inUse = true;
  if (TitleIntroPlaying()) {
    // The key is spent on the intro; the focus lands where it would have at the intro's end.
    EndTitleIntro();
    keyboard.focus = InitialFocus();
    return keyboard.focus;
  }
  if (CloseUpOpen()) {
    keyboard.focus = CloseUpKey(key, autoRepeat);
    FollowReader();
    return keyboard.focus;
  }
  const bool once = key == Key::Space || key == Key::Enter || key == Key::Menu || key == Key::ShiftF10;
  const int focus = autoRepeat && once ? control : KeyOn(control, key);
  keyboard.focus = focus;
  FollowReader();
  return focus;
}

int frmReading::KeyOn(int control, Key key) {
  if (key == Key::Tab || key == Key::BackTab) return NextInFocusOrder(control, key == Key::Tab ? 1 : -1);
  const Control& c = controls[control];
  const bool activate = key == Key::Space || key == Key::Enter;
  // While a back is carried, the reading underneath it stays as it is: a click would place
  // another back, shuffle, open or change the spread under it. The focus may still move.
  if (activate && drag.active) return control;
  if (key == Key::Menu || key == Key::ShiftF10) {
    if (!drag.active) OpenContextMenuOn(control);
    return control;
  }
  switch (c.array) {
    case ControlArray::Picture1:
      if (activate) SelectSpread(c.index);
      if (key == Key::Up && c.index > 0) return Picture1[c.index - 1];
      if (key == Key::Down && c.index < kMenuItems - 1) return Picture1[c.index + 1];
      return control;
    case ControlArray::imgBack: {
      if (activate) {
        keyboard.currentBack = c.index;
        PlaceBack(c.index);
        const int next = CurrentBack();
        return next != kNoControl ? next : control;
      }
      const int slot = BackTowards(c.index, key);
      keyboard.currentBack = slot;
      return imgBack[slot];
    }
    case ControlArray::imgPile:
      // Enter on a card lying face up shows it close up; a click on a pile does nothing.
      if (key == Key::Enter && OpenCloseUp(c.index + 1)) return CloseUpFace;
      return control;
    case ControlArray::Single:
      if (c.kind == ControlKind::Button && activate) {
        OnClick(control);
        return FocusAfterClick(control);
      }
      return control;
    default:
      return control;
  }
}

// Left and Right go through the backs in deck order; Up and Down to the nearest back in sight in
// the next row that has one. At the ends the focus stays where it is.
int frmReading::BackTowards(int slot, Key key) const {
  auto inSight = [this](int s) { return Reachable(imgBack[s]); };
  if (key == Key::Left || key == Key::Right) {
    const int step = key == Key::Left ? -1 : 1;
    for (int s = slot + step; s >= 0 && s < kDeckSlots; s += step) {
      if (inSight(s)) return s;
    }
    return slot;
  }
  if (key != Key::Up && key != Key::Down) return slot;
  const int step = key == Key::Up ? -1 : 1;
  const int column = slot % kBacksPerRow;
  for (int row = slot / kBacksPerRow + step; row >= 0 && row < kDeckSlots / kBacksPerRow; row += step) {
    int nearest = -1;
    for (int s = row * kBacksPerRow; s < (row + 1) * kBacksPerRow; ++s) {
      if (inSight(s) &&
          (nearest < 0 || std::abs(s % kBacksPerRow - column) < std::abs(nearest % kBacksPerRow - column)))
        nearest = s;
    }
    if (nearest >= 0) return nearest;
  }
  return slot;
}

// The next control that can take the focus, going round; the control itself when it is the only one.
int frmReading::NextInFocusOrder(int control, int step) const {
  const std::vector<int> order = FocusOrder();
  const int count = static_cast<int>(order.size());
  const auto at = std::find(order.begin(), order.end(), control);
  const int from = at == order.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - order.begin());
  for (int n = 1; n <= count; ++n) {
    const int id = order[static_cast<size_t>(((from + step * n) % count + count) % count)];
    if (Focusable(id)) return id;
  }
  return control;
}

int frmReading::CurrentBack() const {
  for (int n = 0; n < kDeckSlots; ++n) {
    const int s = (keyboard.currentBack + n) % kDeckSlots;
    if (Reachable(imgBack[s])) return imgBack[s];
  }
  return kNoControl;
}

// The focus follows the reading: Outcome hands it to Next once the reader shows a position, Help
// to the help text, and Exit Text, whose panel goes out of sight, back to Outcome.
int frmReading::FocusAfterClick(int button) const {
  if (button == Command4 && reveal.CardsOpened) return Command6;
  if (button == Command3) return Text1;
  if (button == Command7) return Command4;
  return button;
}

}  // namespace table
