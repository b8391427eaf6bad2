#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "table/controls.h"
#include "table/device_geometry.h"

namespace view::win32 {

COLORREF ResolveColour(const table::Colour& colour);

// UTF-8 text of the form as the wide text Windows draws.
std::wstring Wide(const std::string& utf8);

// The fonts, brushes and pictures the window paints with, each made once and kept for the life of
// the window: the form uses a handful of each.
class GdiCache {
 public:
  explicit GdiCache(const table::DeviceGeometry& geometry) : geometry_(geometry) {}
  ~GdiCache();
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  // Asked for by the form's own name; Windows has every one of them.
  HFONT Font(const table::FontSpec& spec);
  HBRUSH Brush(COLORREF colour);
  // nullptr for no picture; a file's is the bitmap decoded when the form showed it.
  HBITMAP Picture(const table::PictureRef& picture);
  // The picture smoothly scaled to width x height pixels, for a box that stretches it.
  HBITMAP Stretched(const table::PictureRef& picture, int width, int height);

 private:
  const table::DeviceGeometry& geometry_;
  std::map<std::tuple<std::string, double, bool, bool>, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::map<std::pair<int, int>, HBITMAP> builtIns_;
  // The one stretched picture (the close-up's), kept with the decoding it was made from so that
  // no other picture can come to have the same handle while it lasts.
  struct StretchedPicture {
    std::shared_ptr<const platform::DecodedPicture> decoded;
    HBITMAP source = nullptr;
    int width = 0, height = 0;
    HBITMAP scaled = nullptr;
  };
  StretchedPicture stretched_;
};

}  // namespace view::win32
