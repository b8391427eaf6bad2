#pragma once

#include <QFont>

#include "table/controls.h"
#include "table/device_geometry.h"

namespace view {

// The form names Windows fonts; these are their metric-compatible stand-ins on Debian.
QString FontFamilyFor(const std::string& formFontName);
// At the pixel height the core gives the font's size on this screen.
QFont MapFont(const table::FontSpec& spec, const table::DeviceGeometry& geometry);

}  // namespace view
