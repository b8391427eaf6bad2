/*
 * Builds a 32-bit top-down DIB section, sized with the canvas's width and height rounded up to
 * whole device pixels, and keeps it selected into a memory DC. FillBox writes straight into its
 * pixel memory and widens drawn_. TakeDrawn hands that area out and resets it, and CopyTo blits
 * the whole bitmap. Each direct write calls GdiFlush first.
 */
#include "view/win32/canvas_bitmap.h"

#include <algorithm>

#include "view/win32/gdi_cache.h"

namespace view::win32 {
namespace {

// A DIB section's 32-bit pixels are blue, green, red from the lowest byte up: COLORREF the other
// way round.
std::uint32_t DibPixel(COLORREF colour) {
  // Example: RGB(0x12, 0x34, 0x56) is 0x00563412 as a COLORREF; here it becomes 0x00123456, whose
  // bytes in memory run 56 34 12, which is blue, green, red.
  return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | static_cast<std::uint32_t>(GetGValue(colour)) << 8 |
         GetBValue(colour);
}

}  // namespace

CanvasBitmap::CanvasBitmap(const table::DeviceGeometry& geometry, const table::Control& canvas)
    : geometry_(geometry),
      background_(ResolveColour(canvas.BackColor)),
      width_(geometry.DevicePixelsCovering(canvas.Width)),
      height_(geometry.DevicePixelsCovering(canvas.Height)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  // A negative height makes row 0 the top one, so row y starts at pixels_ + y * width_, as FillBox
  // indexes it.
  info.bmiHeader.biHeight = -height_;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // If creation fails, bits stays null and so does pixels_, and Clear and FillBox then do nothing.
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  pixels_ = static_cast<std::uint32_t*>(bits);
  dc_ = CreateCompatibleDC(nullptr);
  // The old object is kept so the destructor can select it back; the bitmap is then no longer
  // selected when it is deleted.
  previous_ = SelectObject(dc_, bitmap_);
  Clear();
}

CanvasBitmap::~CanvasBitmap() {
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void CanvasBitmap::Clear() {
  if (pixels_ == nullptr) return;
  GdiFlush();
  std::fill(pixels_, pixels_ + static_cast<size_t>(width_) * static_cast<size_t>(height_), DibPixel(background_));
  // A cleared canvas counts as drawn over its whole area.
  drawn_ = {0, 0, width_, height_};
}

void CanvasBitmap::FillBox(int left, int top, int right, int bottom, table::Colour colour) {
  if (pixels_ == nullptr) return;
  // Both edges go through the same floor mapping and are included. At 96 ppi, left 0 and right 30
  // twips give pixels 0 to 2, three in all; the result is then clamped to the bitmap.
  const int x1 = std::max(geometry_.DevicePixelAt(left), 0), x2 = std::min(geometry_.DevicePixelAt(right), width_ - 1);
  const int y1 = std::max(geometry_.DevicePixelAt(top), 0), y2 = std::min(geometry_.DevicePixelAt(bottom), height_ - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly outside the canvas
  GdiFlush();
  const std::uint32_t pixel = DibPixel(ResolveColour(colour));
  for (int y = y1; y <= y2; ++y) {
    std::uint32_t* row = pixels_ + static_cast<size_t>(y) * static_cast<size_t>(width_);
    std::fill(row + x1, row + x2 + 1, pixel);
  }
  // RECT right and bottom are exclusive, hence the + 1.
  const RECT box{x1, y1, x2 + 1, y2 + 1};
  UnionRect(&drawn_, &drawn_, &box);
}

RECT CanvasBitmap::TakeDrawn() {
  const RECT drawn = drawn_;
  drawn_ = {0, 0, 0, 0};
  return drawn;
}

void CanvasBitmap::CopyTo(HDC dc, int x, int y) const { BitBlt(dc, x, y, width_, height_, dc_, 0, 0, SRCCOPY); }

}  // namespace view::win32
