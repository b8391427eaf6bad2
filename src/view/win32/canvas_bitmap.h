#pragma once

#include <windows.h>

#include "table/canvas.h"
#include "table/device_geometry.h"

namespace view::win32 {

// The intro canvas's drawing: a DIB section of whole device pixels that covers the canvas, which the
// form fills box by box and the window copies to the screen.
class CanvasBitmap : public table::CanvasSurface {
 public:
  CanvasBitmap(const table::DeviceGeometry& geometry, const table::Control& canvas);
  ~CanvasBitmap() override;
  CanvasBitmap(const CanvasBitmap&) = delete;
  CanvasBitmap& operator=(const CanvasBitmap&) = delete;

  void FillBox(int left, int top, int right, int bottom, table::Colour colour) override;

  // Hidden by the form, the drawing is gone; shown again, it starts from the background.
  void Clear();
  // The part drawn on since the last call, in the canvas's pixels; empty when nothing was.
  RECT TakeDrawn();
  // Copies the drawing onto dc with its top-left corner at (x, y).
  void CopyTo(HDC dc, int x, int y) const;

 private:
  const table::DeviceGeometry& geometry_;
  COLORREF background_;
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  RECT drawn_{0, 0, 0, 0};
};

}  // namespace view::win32
