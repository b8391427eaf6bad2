// The one way in: pointer events routed as the window system routes them, button clicks, and
// timer ticks dispatched by timer number.
#include <array>

#include "table/form.h"

namespace table {

int frmReading::OnPointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::Down) keyboard.inUse = false;
  // Nothing opens over the intro, a carried back or a close-up, even once this event has ended
  // them.
  const bool menuMayOpen = !TitleIntroPlaying() && !drag.active && !CloseUpOpen();
  const int target = RoutedPointer(event);
  WatchRightButton(event, menuMayOpen);
  FollowReader();
  return target;
}

int frmReading::RoutedPointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (CloseUpOpen() || closeUp.closingButton != 0 || (closeUp.closedByPress && event.doubleClick)) {
    CloseUpPointer(event);
    return CloseUp;
  }
  if (event.kind == Kind::Down) closeUp.closedByPress = false;
  if (drag.active && event.kind == Kind::Move && (event.button & drag.button) == 0) {
    DragTo(event);
    DropDraggedBack();
  }
  if (drag.active) {
    const int back = imgBack[DraggedSlot];
    DragTo(event);
    if (event.kind == PointerEvent::Kind::Up && event.button == drag.button) DropDraggedBack();
    return back;
  }
  const int target = captureHolder_ != kNoControl ? captureHolder_ : HitTest(event.x, event.y);
  if (event.kind == Kind::Down && TitleIntroPlaying()) {
    EndTitleIntro();
    // A press on the canvas only dismisses it; one on the table it has slid off acts as ever.
    if (target == Picture2 || (target != kNoControl && controls[target].parent == Picture2)) return target;
  }
  if (target != kNoControl) RoutePointer(target, event);
  // A double click on a card lying face up, or on its name, shows it close up.
  if (event.kind == Kind::Down && event.doubleClick && event.button == kLeftButton && target != kNoControl) {
    const Control& c = controls[target];
    if (c.array == ControlArray::imgPile || c.array == ControlArray::Label1) OpenCloseUp(c.index + 1);
  }
  return target;
}

void frmReading::RoutePointer(int control, const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  const Control& c = controls[control];
  const Place corner = ClientPlace(control);
  const int x = event.x - corner.Left, y = event.y - corner.Top;
  switch (c.array) {
    case ControlArray::Picture1:
      if (event.kind == Kind::Move) Picture1_MouseMove(c.index, event.button, event.shift, x, y);
      if (event.kind == Kind::Up) Picture1_MouseUp(c.index);
      break;
    case ControlArray::Label2:
      if (event.kind == Kind::Move) Label2_MouseMove(c.index, event.button, event.shift, x, y);
      if (event.kind == Kind::Up) Label2_MouseUp(c.index);
      break;
    case ControlArray::imgBack:
      if (event.kind == Kind::Down) imgBack_MouseDown(c.index, event);
      break;
    case ControlArray::Single:
      if (c.kind == ControlKind::Button) PressButton(control, event);
      break;
    default:
      break;
  }
}

// A button takes the capture while the left button holds it down, looks pressed while the pointer
// is on it, and is clicked when the button is released on it.
void frmReading::PressButton(int control, const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  Control& button = controls[control];
  const Place corner = ClientPlace(control);
  const bool inside = event.x >= corner.Left && event.x < corner.Left + button.Width && event.y >= corner.Top &&
                      event.y < corner.Top + button.Height;
  if (event.kind == Kind::Down && event.button == kLeftButton) {
    SetCapture(control);
    button.Down = true;
  } else if (captureHolder_ == control && event.kind == Kind::Move) {
    button.Down = inside;
  } else if (captureHolder_ == control && event.kind == Kind::Up && event.button == kLeftButton) {
    ReleaseCapture();
    if (inside) OnClick(control);
  }
}

void frmReading::OnClick(int control) {
  if (control == Command1) Command1_Click();
  if (control == Command2) Command2_Click();
  if (control == Command3) Command3_Click();
  if (control == Command4) Command4_Click();
  if (control == Command5) Command5_Click();
  if (control == Command6) Command6_Click();
  if (control == Command7) Command7_Click();
  FollowReader();
}

void frmReading::OnTimer(TimerId id) {
  using Handler = void (*)(frmReading&, TimerId);
  static const std::array<Handler, kIntroLaunchTimer + 1> handlers = [] {
    std::array<Handler, kIntroLaunchTimer + 1> table{};
    // Timer8 + p reveals position p.
    for (TimerId timer = kFirstRevealTimer; timer <= kLastRevealTimer; ++timer) {
      table[timer] = [](frmReading& f, TimerId t) { f.RevealTimer_Timer(t - kFirstRevealTimer); };
    }
    for (TimerId timer : ShuffleTimers()) table[timer] = [](frmReading& f, TimerId t) { f.ShuffleTimer_Timer(t); };
    table[kIntroStepTimer] = [](frmReading& f, TimerId) { f.Timer31_Timer(); };
    table[kIntroLaunchTimer] = [](frmReading& f, TimerId) { f.Timer32_Timer(); };
    return table;
  }();
  assert(id >= 0 && id < static_cast<int>(handlers.size()) && handlers[static_cast<size_t>(id)] != nullptr);
  handlers[static_cast<size_t>(id)](*this, id);
  FollowReader();
}

}  // namespace table
