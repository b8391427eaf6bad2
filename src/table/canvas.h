#pragma once

#include "table/controls.h"

namespace table {

// What the form draws on: the intro canvas fills boxes and nothing else. Coordinates are twips
// from the canvas's own top-left corner; the box runs from (left, top) to (right, bottom), both
// corners included, and may lie partly or wholly outside the canvas, where nothing shows.
class CanvasSurface {
 public:
  virtual ~CanvasSurface() = default;
  virtual void FillBox(int left, int top, int right, int bottom, Colour colour) = 0;
};

}  // namespace table
