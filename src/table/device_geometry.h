#pragma once

#include "table/controls.h"

namespace table {

// A rectangle in a view's pixels.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The one rule by which twips become a view's pixels and back. A view's pixel is a device pixel
// divided by the view's own scale (Qt's device pixel ratio; 1 for a window that works in device
// pixels). Twips become device pixels at the screen's applied DPI, 1440 twips to the inch.
struct DeviceGeometry {
  int pixelsPerInch = 96;
  double devicePixelRatio = 1.0;
  // Device pixels a picture is drawn on per pixel of its own: 1, but for the Large layout on a
  // screen finer than 120 DPI, whose boxes and rows are made for 120 DPI pictures.
  double pictureScale = 1.0;

  // The device pixels a picture's length of its own pixels is drawn on.
  int DrawnPicturePixels(int ownPixels) const;

  // A length or coordinate in twips, in the view's pixels, rounded to the nearest.
  int ToView(int twips) const;
  // Where a control stands in its container, in the view's pixels. A line covers the rectangle
  // between its ends, at least one pixel wide and high.
  PixelRect ControlRect(const Control& control) const;
  // A pointer position in the view's pixels (fractions allowed) in twips: the device pixel it lies
  // in, at that pixel's top-left corner.
  int PointerTwips(double viewPixels) const;
  // The device pixel a point in twips lies in.
  int DevicePixelAt(int twips) const;
  // Device pixels that cover a length in twips whole.
  int DevicePixelsCovering(int twips) const;
  // A font's height in the view's pixels, its size being in points.
  int FontPixels(double points) const;
};

}  // namespace table
