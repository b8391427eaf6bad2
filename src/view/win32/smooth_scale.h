#pragma once

#include <windows.h>

namespace view::win32 {

// A copy of the bitmap at another size, each of its pixels blended from the four source pixels
// round the point it comes from: GDI's own stretching repeats and drops whole pixels. nullptr when
// the bitmap cannot be read. The caller owns the copy.
HBITMAP SmoothlyScaled(HBITMAP source, int width, int height);

}  // namespace view::win32
