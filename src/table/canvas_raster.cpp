/*
 * Holds the intro canvas as 0xFFRRGGBB pixels. Show allocates them and paints the background.
 * FillBox writes clipped boxes and widens the drawn box, which TakeDrawn hands to a view and
 * resets. Hide frees everything, so boxes filled while hidden are lost.
 */
#include "table/canvas_raster.h"

#include "table/device_geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace table {
namespace {

// Rgb(255, 250, 235) packs to 0xFFFFFAEB: an opaque alpha byte above the red, green and blue
// bytes.
std::uint32_t PixelOf(Colour colour) {
  assert(colour.systemIndex < 0);  // the canvas is drawn in colours of its own, never the desktop's
  return 0xFF000000u | static_cast<std::uint32_t>(colour.Red()) << 16 |
         static_cast<std::uint32_t>(colour.Green()) << 8 | static_cast<std::uint32_t>(colour.Blue());
}

}  // namespace

CanvasRaster::CanvasRaster(int widthTwips, int heightTwips, int pixelsPerInch, Colour background)
    : width_(DeviceGeometry{pixelsPerInch}.DevicePixelsCovering(widthTwips)),
      height_(DeviceGeometry{pixelsPerInch}.DevicePixelsCovering(heightTwips)),
      pixelsPerInch_(pixelsPerInch),
      background_(PixelOf(background)) {}

void CanvasRaster::Show() {
  // Shown a second time, the pixels drawn so far stay.
  if (pixels_) return;
  const auto count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  // The buffer starts uninitialised, which is why it is filled with the background next.
  pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
  std::fill_n(pixels_.get(), count, background_);
}

void CanvasRaster::Hide() {
  pixels_.reset();
  drawn_ = {};
}

int CanvasRaster::ToDevice(int twips) const { return DeviceGeometry{pixelsPerInch_}.DevicePixelAt(twips); }

void CanvasRaster::FillBox(int left, int top, int right, int bottom, Colour colour) {
  if (!pixels_) return;
  // Corners are clipped after conversion, so a box wholly left of or above the canvas ends with
  // right or bottom below left or top.
  const PixelBox box{std::max(ToDevice(left), 0), std::max(ToDevice(top), 0), std::min(ToDevice(right), width_ - 1),
                     std::min(ToDevice(bottom), height_ - 1)};
  if (box.Empty()) return;  // wholly outside the canvas
  const std::uint32_t pixel = PixelOf(colour);
  for (int y = box.top; y <= box.bottom; ++y) {
    std::uint32_t* line = pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    std::fill(line + box.left, line + box.right + 1, pixel);
  }
  // The drawn box grows to the smallest box holding both; an empty one is simply replaced.
  drawn_ = drawn_.Empty() ? box
                          : PixelBox{std::min(drawn_.left, box.left), std::min(drawn_.top, box.top),
                                     std::max(drawn_.right, box.right), std::max(drawn_.bottom, box.bottom)};
}

PixelBox CanvasRaster::TakeDrawn() { return std::exchange(drawn_, {}); }

}  // namespace table
