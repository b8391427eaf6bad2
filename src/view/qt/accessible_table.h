#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "table/form.h"

namespace view {

// Draws where the keyboard focus is: a white and black ring around the focused control, over
// everything else, so that it shows on the brown table and the yellow panel alike.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* window);
  void Follow(const QWidget* target);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Tells assistive technology what the form says of each control (names, descriptions, and the
// events a change of them sends) and keeps controls out of sight away from it and the keyboard.
class AccessibleTable {
 public:
  AccessibleTable(const table::frmReading& form, QWidget& window, const std::vector<QWidget*>& widgets);
  // The window outlives this while it closes, and its focus still moves then.
  ~AccessibleTable() { QObject::disconnect(followFocus_); }
  AccessibleTable(const AccessibleTable&) = delete;
  AccessibleTable& operator=(const AccessibleTable&) = delete;
  // Brings the widgets in line with the form after a change of its records: those of the changed
  // controls, or all of them when something that every name or reach depends on has changed.
  void Apply(const std::vector<int>& changed);
  // The ring shows where the focus is while the keyboard is in use: from a key until a mouse press,
  // and at the start, so that a keyboard user finds the focus.
  void KeyboardInUse(bool inUse);
  // The control a widget shows, or kNoControl.
  int ControlOf(const QObject* widget) const;

 private:
  // What the names and the reach of many controls depend on at once.
  struct Context {
    int width = 0, height = 0;
    bool intro = false, help = false;
    int spread = 0, currentBack = 0;
    std::array<std::int16_t, table::kPositions> placed{};
    bool operator==(const Context&) const = default;
  };
  Context ContextNow() const;
  void ApplyTo(int id);

  struct Told {
    QString name, description;
    bool shown = false;
    bool focusable = false;
  };

  const table::frmReading& form_;
  QWidget& window_;
  const std::vector<QWidget*>& widgets_;
  std::vector<std::optional<Told>> told_;
  std::optional<Context> context_;
  FocusRing* ring_;
  bool keyboardInUse_ = true;
  QMetaObject::Connection followFocus_;
};

}  // namespace view
