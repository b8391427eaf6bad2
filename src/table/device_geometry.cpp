/*
 * Converts between twips and pixels for one screen: twips become device pixels at pixelsPerInch,
 * 1440 to the inch, and device pixels become view pixels when divided by devicePixelRatio. Font
 * points convert the same way, at 72 to the inch.
 */
#include "table/device_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace table {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr double kPointsPerInch = 72.0;

}  // namespace

int DeviceGeometry::ToView(int twips) const {
  // At 96 DPI and a ratio of 2, 1440 twips give 96 device pixels and so 48 view pixels.
  return static_cast<int>(std::lround(static_cast<double>(twips) * pixelsPerInch / (kTwipsPerInch * devicePixelRatio)));
}

PixelRect DeviceGeometry::ControlRect(const Control& c) const {
  if (c.kind == ControlKind::Line) {
    return {ToView(std::min(c.X1, c.X2)), ToView(std::min(c.Y1, c.Y2)), std::max(1, ToView(std::abs(c.X2 - c.X1))),
            std::max(1, ToView(std::abs(c.Y2 - c.Y1)))};
  }
  return {ToView(c.Left), ToView(c.Top), ToView(c.Width), ToView(c.Height)};
}

int DeviceGeometry::DrawnPicturePixels(int ownPixels) const {
  return static_cast<int>(std::lround(ownPixels * pictureScale));
}

int DeviceGeometry::PointerTwips(double viewPixels) const {
  // With a ratio of 1.5, 10.7 view pixels fall in device pixel 16, which at 96 DPI gives 240
  // twips.
  const double device = std::floor(viewPixels * devicePixelRatio);
  return static_cast<int>(std::lround(device * kTwipsPerInch / pixelsPerInch));
}

int DeviceGeometry::DevicePixelAt(int twips) const {
  return static_cast<int>(std::floor(static_cast<double>(twips) * pixelsPerInch / kTwipsPerInch));
}

int DeviceGeometry::DevicePixelsCovering(int twips) const {
  return static_cast<int>(std::ceil(static_cast<double>(twips) * pixelsPerInch / kTwipsPerInch));
}

int DeviceGeometry::FontPixels(double points) const {
  return std::max(1, static_cast<int>(std::lround(points * pixelsPerInch / (kPointsPerInch * devicePixelRatio))));
}

}  // namespace table
