#pragma once

#include <windows.h>

#include "table/canvas_raster.h"
#include "table/controls.h"
#include "view/win32/gdi_cache.h"

namespace view::win32 {

// Draws one control's record into its box on dc (the back buffer), with the dc clipped to the box.
// The canvas is the intro's drawing, for the canvas control alone.
void PaintControl(HDC dc, const table::Control& control, const RECT& box, GdiCache& gdi,
                  const table::CanvasRaster* canvas);

// The keyboard focus around a box: two white pixels outside, one black inside, as on Linux.
void PaintFocusRing(HDC dc, const RECT& box);

}  // namespace view::win32
