// The way back to a view: what changed in the form since a view last looked.
#include <algorithm>
#include <utility>

#include "table/form.h"

namespace table {

ChangeSet frmReading::TakeChanges() {
  ChangeSet changes;
  changes.window = window != takenWindow_;
  takenWindow_ = window;
  controls.TakeChanges(changes.controls, changes.raised);
  // Nothing has the focus yet: it goes to where a reading starts, once there is such a place.
  if (keyboard.focus == kNoControl) keyboard.focus = InitialFocus();
  if (keyboard.focus != takenFocus_) {
    changes.focus = keyboard.focus;
    takenFocus_ = keyboard.focus;
  }
  TakeHeardChanges(changes);
  const RingTaken ring = RingNow();
  changes.focusRing = ring != takenRing_;
  takenRing_ = ring;
  return changes;
}

frmReading::HeardContext frmReading::HeardContextNow() const {
  return {window.Width,
          window.Height,
          controls[Picture2].Visible,
          controls[Frame1].Visible,
          menu.SelectedSpread,
          CurrentBack(),
          PlacedSlot,
          closeUp.position};
}

// Names, descriptions and reach depend on a few things that many controls share (the window's
// size, the intro, the help panel, the spread, the current back, the filled positions); when one of
// them changes every control is asked again, otherwise only those that changed and the controls
// named after them.
void frmReading::TakeHeardChanges(ChangeSet& changes) {
  takenHeard_.resize(static_cast<size_t>(controls.size()));
  auto ask = [this, &changes](int id) {
    auto& taken = takenHeard_[static_cast<size_t>(id)];
    Heard now = HowHeard(id);
    if (taken && *taken == now) return;
    taken = std::move(now);
    changes.heard.push_back(id);
  };
  // A carried back tells where it would land, which changes with the pointer, not with its record.
  const int carried = drag.active ? imgBack[DraggedSlot] : kNoControl;
  const int wasCarried = std::exchange(takenCarried_, carried);
  const HeardContext context = HeardContextNow();
  if (takenContext_ != context) {
    takenContext_ = context;
    for (int id = 0; id < controls.size(); ++id) ask(id);
    return;
  }
  for (int back : {carried, wasCarried}) {
    if (back != kNoControl) ask(back);
  }
  // What lies inside a control moves and hides with it.
  auto askInside = [this, &ask](int container, auto& self) -> void {
    for (int child : controls.Children(container)) {
      ask(child);
      self(child, self);
    }
  };
  for (const ControlChange& change : changes.controls) {
    const Control& c = std::as_const(controls)[change.control];
    ask(change.control);
    if (change.fields & (kGeometryField | kVisibleField)) askInside(change.control, askInside);
    // A pile is named after the card name under it, and Prev and Next after the reader's place.
    if (c.array == ControlArray::Label1) ask(imgPile[c.index]);
    if (change.control == Label5 || change.control == Text2) {
      ask(Command5);
      ask(Command6);
    }
  }
  std::sort(changes.heard.begin(), changes.heard.end());
  changes.heard.erase(std::unique(changes.heard.begin(), changes.heard.end()), changes.heard.end());
}

frmReading::RingTaken frmReading::RingNow() const {
  if (!FocusRingShown()) return {};
  const Control& c = std::as_const(controls)[keyboard.focus];
  return {true, keyboard.focus, ClientPlace(keyboard.focus), c.Width, c.Height};
}

}  // namespace table
