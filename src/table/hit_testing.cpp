// Which control a point of the window belongs to, and who holds the mouse capture.
#include "table/form.h"

namespace table {
namespace {

// Lines and filled shapes are drawn on the window itself and take no mouse events.
bool TakesMouse(const Control& c) { return c.kind != ControlKind::Line && c.kind != ControlKind::Shape; }

}  // namespace

Place frmReading::ClientPlace(int control) const {
  Place place{0, 0};
  for (int id = control; id != Control::kWindow; id = controls[id].parent) {
    place.Left += controls[id].Left;
    place.Top += controls[id].Top;
  }
  return place;
}

int frmReading::HitTest(int x, int y) const {
  // Walks a container's children front to back; a hit descends into the hit control's own
  // children, which it clips.
  int container = Control::kWindow;
  int hit = kNoControl;
  int originX = 0, originY = 0;
  const auto& stacking = controls.Stacking();
  for (bool descended = true; descended;) {
    descended = false;
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
      const Control& c = controls[*it];
      if (c.parent != container || !c.Visible || !TakesMouse(c)) continue;
      const int left = originX + c.Left, top = originY + c.Top;
      if (x < left || x >= left + c.Width || y < top || y >= top + c.Height) continue;
      hit = container = *it;
      originX = left;
      originY = top;
      descended = true;
      break;
    }
  }
  return hit;
}

void frmReading::SetCapture(int control) {
  if (captureHolder_ != control) ReleaseCapture();
  captureHolder_ = control;
}

void frmReading::ReleaseCapture() {
  if (captureHolder_ == kNoControl) return;
  // A button loses its pressed look with the capture, as the window system draws it.
  controls[captureHolder_].Down = false;
  captureHolder_ = kNoControl;
}

}  // namespace table
