#pragma once

#include <QFont>

#include "table/controls.h"

namespace view {

// The form names Windows fonts; these are their metric-compatible stand-ins on Debian.
QString FontFamilyFor(const std::string& formFontName);
QFont MapFont(const table::FontSpec& spec);

}  // namespace view
