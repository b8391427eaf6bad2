/*
 * Keeps a view's own copy of the form: the window record, every control, how each is heard, the
 * stacking order, the focus and the focus ring, updated only from the change sets the form hands
 * out. ApplyEverything must run first: it drains pending changes and sizes the per-control vectors
 * that Apply indexes. Apply then copies only the fields each change flags. Differences compares
 * that copy with the live form and names each mismatch, so an empty string means the change sets
 * carried everything.
 */
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "table/form.h"

namespace testing_support {

// A view that learns of the form only through its change sets, field by field, as a real view
// does; Differences() compares it with the form itself, which is what a view applying every record
// whole would show.
class ProjectionMirror {
 public:
  // The first frame: everything, whatever the change set says.
  void ApplyEverything(table::frmReading& form) {
    // Draining first means the next Apply sees only changes made after this snapshot.
    form.TakeChanges();
    window_ = form.window;
    controls_.clear();
    heard_.clear();
    for (int id = 0; id < form.controls.size(); ++id) {
      controls_.push_back(std::as_const(form.controls)[id]);
      heard_.push_back(form.HowHeard(id));
    }
    stacking_ = form.controls.Stacking();
    focus_ = form.Focus();
    ring_ = Ring(form);
  }

  void Apply(table::frmReading& form) {
    const table::ChangeSet changes = form.TakeChanges();
    if (changes.window) window_ = form.window;
    for (const table::ControlChange& change : changes.controls) {
      // The control id indexes controls_ directly, which holds an entry per control only once
      // ApplyEverything has run.
      table::Control& mine = controls_[static_cast<size_t>(change.control)];
      const table::Control& now = std::as_const(form.controls)[change.control];
      if (change.fields & table::kGeometryField) {
        mine.Left = now.Left, mine.Top = now.Top, mine.Width = now.Width, mine.Height = now.Height;
        // The X1/Y1/X2/Y2 line ends travel under the same geometry flag as the box.
        mine.X1 = now.X1, mine.Y1 = now.Y1, mine.X2 = now.X2, mine.Y2 = now.Y2;
      }
      if (change.fields & table::kVisibleField) mine.Visible = now.Visible;
      if (change.fields & table::kCaptionField) mine.Caption = now.Caption;
      // Picture and Stretch share one flag, so both are copied together.
      if (change.fields & table::kPictureField) mine.Picture = now.Picture, mine.Stretch = now.Stretch;
      if (change.fields & table::kBorderField) mine.Border = now.Border;
      if (change.fields & table::kDownField) mine.Down = now.Down;
      if (change.fields & table::kFontField) mine.Font = now.Font;
      if (change.fields & table::kColourField) {
        mine.BackColor = now.BackColor, mine.ForeColor = now.ForeColor, mine.Transparent = now.Transparent;
      }
      if (change.fields & table::kAlignField) mine.Align = now.Align;
    }
    // A raised control moves to the top (the end): raising 3 in {3, 5, 7} gives {5, 7, 3}, and of
    // several raised the last one ends on top.
    for (int id : changes.raised) {
      std::erase(stacking_, id);
      stacking_.push_back(id);
    }
    for (int id : changes.heard) heard_[static_cast<size_t>(id)] = form.HeardAsTaken(id);
    if (changes.focus) focus_ = *changes.focus;
    // The change set only signals the ring, so it is rebuilt from the form.
    if (changes.focusRing) ring_ = Ring(form);
  }

  // What the mirror shows differently from the form; empty when they agree.
  std::string Differences(const table::frmReading& form) const {
    std::ostringstream out;
    if (!(window_ == form.window)) out << "window; ";
    for (int id = 0; id < form.controls.size(); ++id) {
      const table::Control& mine = controls_[static_cast<size_t>(id)];
      const table::Control& now = form.controls[id];
      if (!(mine == now) || !mine.Picture.SameShow(now.Picture)) out << now.name << "; ";
      if (!(heard_[static_cast<size_t>(id)] == form.HowHeard(id))) out << "heard " << now.name << "; ";
    }
    if (stacking_ != form.controls.Stacking()) out << "stacking; ";
    if (focus_ != form.Focus()) out << "focus " << focus_ << " for " << form.Focus() << "; ";
    if (ring_ != Ring(form)) out << "focus ring; ";
    return out.str();
  }

 private:
  // Holds {focus, left, top, width, height}, or nothing while the ring is hidden, so two hidden
  // rings compare equal whatever the focus.
  static std::vector<int> Ring(const table::frmReading& form) {
    if (!form.FocusRingShown()) return {};
    const table::Place corner = form.ClientPlace(form.Focus());
    return {form.Focus(), corner.Left, corner.Top, form.controls[form.Focus()].Width,
            form.controls[form.Focus()].Height};
  }

  table::WindowRecord window_;
  std::vector<table::Control> controls_;
  std::vector<table::Heard> heard_;
  std::vector<int> stacking_;
  int focus_ = table::kNoControl;
  std::vector<int> ring_;
};

}  // namespace testing_support
