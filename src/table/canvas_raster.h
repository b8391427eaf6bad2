#pragma once

#include <cstdint>
#include <memory>

#include "table/canvas.h"

namespace table {

// Device pixels from (left, top) to (right, bottom), both included.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
  bool operator==(const PixelBox&) const = default;
};

// The intro canvas's pixels, kept so that a repaint shows what the fireworks drew. Each pixel is a
// 32-bit 0xFFRRGGBB, rows from the top and without padding: the layout of Qt's RGB32 image and of
// a top-down 32-bit device-independent bitmap, so that a view shows this memory without a copy.
class CanvasRaster final : public CanvasSurface {
 public:
  CanvasRaster() = default;
  // A canvas of the given size in twips on a device of pixelsPerInch, covered to its last partial
  // pixel. It holds no pixels until it is shown.
  CanvasRaster(int widthTwips, int heightTwips, int pixelsPerInch, Colour background);

  int Width() const { return width_; }  // device pixels
  int Height() const { return height_; }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(std::uint32_t)); }
  // Null while the canvas is not shown.
  const std::uint32_t* Pixels() const { return pixels_.get(); }

  // The pixels live only while the canvas is shown: the intro hides it for good, and they are the
  // largest single piece of the program's memory. Shown again, it starts from its background.
  void Show();
  void Hide();

  // Every box covers at least one device pixel, so that boxes smaller than a pixel still show.
  // Nothing is drawn while the canvas is not shown.
  void FillBox(int left, int top, int right, int bottom, Colour colour) override;
  // The device pixels drawn on since the last call, for a view to paint again; then nothing.
  PixelBox TakeDrawn();

 private:
  int ToDevice(int twips) const;

  int width_ = 0, height_ = 0;
  int pixelsPerInch_ = 96;
  std::uint32_t background_ = 0;
  std::unique_ptr<std::uint32_t[]> pixels_;
  PixelBox drawn_;
};

}  // namespace table
