/*
 * Resamples a bitmap bilinearly. The source is first read into memory as 32-bit pixels in any
 * format GetDIBits can convert. Each target pixel is then blended from the two nearest columns in
 * the two nearest rows round the point its centre maps to, and the result is a new DIB section.
 */
#include "view/win32/smooth_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace view::win32 {
namespace {

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so row y starts at y * width.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Where the middle of pixel i of n lands among `from` pixels, as the pixel below it and the weight
// of the one after.
struct Sample {
  int at;
  int weight;  // of pixel at + 1, in 256ths
};
Sample SampleAt(int i, int n, int from) {
  // Centres are matched, not edges: for 4 pixels onto 2, i = 0 gives x = 0.5 * 4 / 2 - 0.5 = 0.5,
  // so at 0 with weight 128, an even mix of pixels 0 and 1. The clamp keeps edge pixels from
  // sampling outside the source.
  const double x = std::clamp((i + 0.5) * from / n - 0.5, 0.0, from - 1.0);
  const int at = std::min(static_cast<int>(x), from - 1);
  return {at, static_cast<int>((x - at) * 256 + 0.5)};
}

}  // namespace

HBITMAP SmoothlyScaled(HBITMAP source, int width, int height) {
  BITMAP own{};
  if (width <= 0 || height <= 0 || GetObjectW(source, sizeof own, &own) == 0) return nullptr;
  const int fromWidth = own.bmWidth, fromHeight = std::abs(own.bmHeight);
  if (fromWidth <= 0 || fromHeight <= 0) return nullptr;
  std::vector<std::uint32_t> from(static_cast<size_t>(fromWidth) * static_cast<size_t>(fromHeight));
  BITMAPINFO info = TopDown32(fromWidth, fromHeight);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, source, 0, static_cast<UINT>(fromHeight), from.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // Fewer rows than asked means the read failed, and nothing is made.
  if (rows != fromHeight) return nullptr;

  info = TopDown32(width, height);
  void* bits = nullptr;
  HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (made == nullptr) return nullptr;
  auto* to = static_cast<std::uint32_t*>(bits);
  auto pixel = [&](int x, int y) { return from[static_cast<size_t>(y) * static_cast<size_t>(fromWidth) + x]; };
  auto blend = [](std::uint32_t a, std::uint32_t b, int weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
      // Each of the four bytes is mixed separately in 256ths with rounding: bytes 100 and 200 at
      // weight 64 give (100 * 192 + 200 * 64 + 128) >> 8 = 125.
      out |= static_cast<std::uint32_t>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return out;
  };
  for (int y = 0; y < height; ++y) {
    const Sample sy = SampleAt(y, height, fromHeight);
    // On the last row the row below is clamped to the same row, so the edge is repeated rather
    // than read past.
    const int below = std::min(sy.at + 1, fromHeight - 1);
    for (int x = 0; x < width; ++x) {
      const Sample sx = SampleAt(x, width, fromWidth);
      const int after = std::min(sx.at + 1, fromWidth - 1);
      const std::uint32_t top = blend(pixel(sx.at, sy.at), pixel(after, sy.at), sx.weight);
      const std::uint32_t bottom = blend(pixel(sx.at, below), pixel(after, below), sx.weight);
      to[static_cast<size_t>(y) * static_cast<size_t>(width) + x] = blend(top, bottom, sy.weight);
    }
  }
  return made;
}

}  // namespace view::win32
