#pragma once

#include <cmath>
#include <cstdint>

#include "platform/seams.h"

namespace platform {

// The largest picture the program loads. The window is at most 774 x 688 pixels (the Large
// layout), so a side of 2048 pixels is over twice anything the form can show whole; the card
// pictures themselves are about 60 x 70, and 236 x 292 in the large set the close-up shows. Anything larger is a broken
// or hostile file and "cannot be loaded", like a missing one: the box keeps its fallback.
constexpr int kMostPictureSide = 2048;
// The largest file read for a picture: an uncompressed bitmap of 2048 x 2048 at 32 bits is
// 16 MiB of pixels; the rest leaves room for its headers and colour table. Reading stops there,
// so a picture never costs more memory than that plus its decoded pixels (at most 16 MiB more).
constexpr std::uintmax_t kMostPictureFileBytes = 17u << 20;

inline bool IsShowableSize(PixelSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kMostPictureSide && size.height <= kMostPictureSide;
}

// The screen resolutions the form works with: from a quarter of a plain 96-DPI display to 25
// times it, beyond any real screen and scale factor. Anything else (0 from a scale factor that
// rounds down, NaN, infinity, a negative number) is no resolution at all, and 96 stands in.
constexpr int kUsualPixelsPerInch = 96;
constexpr int kFewestPixelsPerInch = 24, kMostPixelsPerInch = 2400;

inline int SanePixelsPerInch(double pixelsPerInch) {
  if (!(pixelsPerInch >= kFewestPixelsPerInch && pixelsPerInch <= kMostPixelsPerInch)) return kUsualPixelsPerInch;
  return static_cast<int>(std::lround(pixelsPerInch));
}

}  // namespace platform
