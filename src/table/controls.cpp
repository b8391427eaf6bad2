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
  controls_.push_back(std::move(control));
  const int id = size() - 1;
  stacking_.push_back(id);
  ++stackingVersion_;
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
  if (at == stacking_.end() || at + 1 == stacking_.end()) return;
  std::rotate(at, at + 1, stacking_.end());
  ++stackingVersion_;
}

}  // namespace table
