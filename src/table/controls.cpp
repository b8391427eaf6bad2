/*
 * Keeps the form's controls in parallel vectors indexed by id: the live records, each record as
 * last taken, touched flags, children and the back-to-front stacking. Writes through the non-const
 * operator[] mark an id touched. TakeChanges compares only touched ids with their taken copies,
 * and BringToFront queues raises for it.
 */
#include "table/controls.h"

#include <algorithm>

namespace table {

Control ArrayMember(const char* array, ControlArray which, int index, ControlKind kind) {
  Control c;
  c.name = std::string(array) + "(" + std::to_string(index) + ")";
  c.array = which;
  c.index = index;
  c.kind = kind;
  return c;
}

int ControlSet::Add(Control control) {
  assert(control.parent < size());
  // The taken copy is made before the move, so a new control reports no change until it is written
  // differently.
  taken_.push_back(control);
  const int parent = control.parent;
  controls_.push_back(std::move(control));
  touched_.push_back(false);
  children_.emplace_back();
  const int id = size() - 1;
  if (parent != Control::kWindow) children_[static_cast<size_t>(parent)].push_back(id);
  // A new control starts frontmost but is not listed as raised.
  stacking_.push_back(id);
  return id;
}

int ControlSet::Find(const std::string& name) const {
  for (int id = 0; id < size(); ++id) {
    if (controls_[static_cast<size_t>(id)].name == name) return id;
  }
  return -1;
}

void ControlSet::BringToFront(int id) {
  auto at = std::find(stacking_.begin(), stacking_.end(), id);
  // An absent or already frontmost id changes nothing and is not recorded; otherwise [2, 5, 7]
  // with 5 raised becomes [2, 7, 5].
  if (at == stacking_.end() || at + 1 == stacking_.end()) return;
  std::rotate(at, at + 1, stacking_.end());
  // Raised again: only its last raise counts, the others being covered by those after them.
  std::erase(raised_, id);
  raised_.push_back(id);
}

void ControlSet::TakeChanges(std::vector<ControlChange>& changed, std::vector<int>& raised) {
  changed.clear();
  // Sorting gives the control order that ChangeSet promises; an id touched without a real change
  // is cleared and left out.
  std::sort(touchedIds_.begin(), touchedIds_.end());
  for (int id : touchedIds_) {
    const auto at = static_cast<size_t>(id);
    touched_[at] = false;
    const std::uint32_t fields = DifferingFields(taken_[at], controls_[at]);
    if (fields == 0) continue;
    changed.push_back({id, fields});
    taken_[at] = controls_[at];
  }
  touchedIds_.clear();
  raised.swap(raised_);
  raised_.clear();
}

std::uint32_t DifferingFields(const Control& a, const Control& b) {
  std::uint32_t fields = 0;
  if (a.Left != b.Left || a.Top != b.Top || a.Width != b.Width || a.Height != b.Height || a.X1 != b.X1 ||
      a.Y1 != b.Y1 || a.X2 != b.X2 || a.Y2 != b.Y2)
    fields |= kGeometryField;
  if (a.Visible != b.Visible) fields |= kVisibleField;
  if (a.Caption != b.Caption) fields |= kCaptionField;
  // SameShow also compares the decoding, so the same file decoded anew counts as a picture change.
  if (!a.Picture.SameShow(b.Picture) || a.Stretch != b.Stretch) fields |= kPictureField;
  if (a.Border != b.Border) fields |= kBorderField;
  if (a.Down != b.Down) fields |= kDownField;
  if (a.Font != b.Font) fields |= kFontField;
  if (a.BackColor != b.BackColor || a.ForeColor != b.ForeColor || a.Transparent != b.Transparent)
    fields |= kColourField;
  if (a.Align != b.Align) fields |= kAlignField;
  return fields;
}

}  // namespace table
