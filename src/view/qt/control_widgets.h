#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "table/controls.h"
#include "table/device_geometry.h"

namespace view {

// How the form's records become widgets: the core's geometry (twips to Qt's logical pixels) and
// where a picture's pixmap comes from.
struct Projection {
  table::DeviceGeometry geometry;
  std::function<QPixmap(const table::PictureRef&)> pixmapFor;
};

QColor ResolveColour(const table::Colour& colour);

// A widget of the right kind for a control; its look is set by ApplyControl.
QWidget* CreateControlWidget(const table::Control& control, QWidget* parent);

// Brings the widget in line with the named fields of the control's record (table::ControlField
// bits). The widget's visibility is left to the caller, which also weighs where the control lies.
void ApplyControl(QWidget& widget, const table::Control& control, std::uint32_t fields, const Projection& projection);

constexpr std::uint32_t kEveryField = ~0u;

}  // namespace view
