#pragma once

#include <QWidget>
#include <vector>

#include "table/device_geometry.h"
#include "table/form.h"

namespace view {

// Draws where the keyboard focus is: a white and black ring around the focused control, over
// everything else, so that it shows on the brown table and the yellow panel alike.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* window);
  // Around the rectangle, or hidden when there is none.
  void Follow(const QRect* around);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Readies a control's new widget for the screen readers' view of it, before it is first shown.
void PrepareForScreenReaders(QWidget& widget, const table::Heard& heard);

// Hands what the form says of each control to Qt's accessibility (names, descriptions and the
// events a change of them sends, and which controls take the focus), and shows the focus ring
// where the form says.
class AccessibleTable {
 public:
  AccessibleTable(const table::frmReading& form, const table::DeviceGeometry& geometry, QWidget& window,
                  const std::vector<QWidget*>& widgets);
  AccessibleTable(const AccessibleTable&) = delete;
  AccessibleTable& operator=(const AccessibleTable&) = delete;
  void Apply(int control, const table::Heard& heard);
  void ApplyWindowName();
  void ApplyRing();
  // The control a widget shows, or kNoControl.
  int ControlOf(const QObject* widget) const;

 private:
  const table::frmReading& form_;
  const table::DeviceGeometry& geometry_;
  QWidget& window_;
  const std::vector<QWidget*>& widgets_;
  FocusRing* ring_;
};

}  // namespace view
