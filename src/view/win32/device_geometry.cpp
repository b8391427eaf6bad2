/*
 * Turns twips (1440 per inch) and points (72 per inch) into device pixels using one
 * pixels-per-inch value. The twips conversions differ only in rounding: to the nearest pixel, up,
 * or down.
 */
#include "view/win32/device_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace view::win32 {

int DeviceGeometry::ToPixels(int twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) * pixelsPerInch_ / 1440.0));
}

// At 96 ppi, 100 twips is 6.67 pixels: ToPixels gives 7, CoveringPixels gives 7, PixelAt gives 6.
int DeviceGeometry::CoveringPixels(int twips) const {
  return static_cast<int>(std::ceil(static_cast<double>(twips) * pixelsPerInch_ / 1440.0));
}

int DeviceGeometry::PixelAt(int twips) const {
  return static_cast<int>(std::floor(static_cast<double>(twips) * pixelsPerInch_ / 1440.0));
}

int DeviceGeometry::ToTwips(int pixel) const { return static_cast<int>(std::lround(pixel * 1440.0 / pixelsPerInch_)); }

int DeviceGeometry::FontHeight(double points) const {
  return -static_cast<int>(std::lround(points * pixelsPerInch_ / 72.0));
}

RECT DeviceGeometry::Box(const table::Control& c) const {
  if (c.kind == table::ControlKind::Line) {
    const int left = ToPixels(std::min(c.X1, c.X2));
    const int top = ToPixels(std::min(c.Y1, c.Y2));
    // Each side is at least one pixel, so a horizontal or vertical line still has a box to paint.
    const int width = std::max(1, ToPixels(std::abs(c.X2 - c.X1)));
    const int height = std::max(1, ToPixels(std::abs(c.Y2 - c.Y1)));
    return {left, top, left + width, top + height};
  }
  const int left = ToPixels(c.Left), top = ToPixels(c.Top);
  return {left, top, left + ToPixels(c.Width), top + ToPixels(c.Height)};
}

}  // namespace view::win32
