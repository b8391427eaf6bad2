#pragma once

#include <windows.h>

#include "table/controls.h"

namespace view::win32 {

// Form units (twips, points) in device pixels at the screen's resolution. Every place the window
// turns one into the other goes through here, so that painting, hit-testing and the native text
// boxes agree to the pixel.
class DeviceGeometry {
 public:
  explicit DeviceGeometry(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

  int PixelsPerInch() const { return pixelsPerInch_; }
  // A length or a position, to the nearest pixel.
  int ToPixels(int twips) const;
  // The pixels that wholly cover a length: the intro canvas's raster.
  int CoveringPixels(int twips) const;
  // The pixel a point of the canvas falls in.
  int PixelAt(int twips) const;
  // Where a whole pixel of the client area lies, in twips: what the form hears of the mouse.
  int ToTwips(int pixel) const;
  // A font's character height in pixels for its size in points, negative as CreateFont takes it.
  int FontHeight(double points) const;

  // A control's box in its parent's pixels: a line's box runs between its two ends.
  RECT Box(const table::Control& control) const;

 private:
  int pixelsPerInch_;
};

}  // namespace view::win32
