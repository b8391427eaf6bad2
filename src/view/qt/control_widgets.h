#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "table/controls.h"

namespace view {

// How form units become widget units: logical pixels per twip, and the device pixel ratio that
// keeps pictures at their own pixel size.
struct Projection {
  double logicalPerTwip = 1.0 / 15.0;
  double devicePixelRatio = 1.0;
  std::function<QPixmap(const table::PictureRef&)> pixmapFor;

  int ToLogical(int twips) const;
};

QColor ResolveColour(const table::Colour& colour);

// A widget of the right kind for a control; its look is set by ApplyControl.
QWidget* CreateControlWidget(const table::Control& control, QWidget* parent);

// Brings the widget in line with the control's record; with the record applied before, only in what
// has changed since (nullptr: in everything).
void ApplyControl(QWidget& widget, const table::Control& control, const table::Control* before,
                  const Projection& projection);

}  // namespace view
