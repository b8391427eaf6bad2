#include <cstdint>

#include "platform/picture_limits.h"
#include "table/form.h"

namespace table {
namespace {

// The Large layout's boxes and rows are made for pictures shown at this DPI.
constexpr int kLargeLayoutDpi = 120;

std::optional<platform::PixelSize> BuiltInSize(const PictureRef& picture) {
  switch (picture.source) {
    case PictureRef::Source::BuiltInBack:
    case PictureRef::Source::RevealFrame:
      return platform::PixelSize{kBackPixelWidth, kBackPixelHeight};
    case PictureRef::Source::StripPicture:
      return platform::PixelSize{26, 34};
    case PictureRef::Source::None:
    case PictureRef::Source::File:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Pictures are within their limit and the resolution is a sane one, but the product of a side
// and 1440 need not fit in 32 bits on the way.
int frmReading::PixelsToTwips(int pixels) const {
  return static_cast<int>((std::int64_t{pixels} * 1440 + pixelsPerInch_ / 2) / pixelsPerInch_);
}

DeviceGeometry frmReading::Geometry() const {
  DeviceGeometry geometry;
  geometry.pixelsPerInch = pixelsPerInch_;
  if (LayoutMode == Layout::Large && pixelsPerInch_ > kLargeLayoutDpi) {
    geometry.pictureScale = static_cast<double>(pixelsPerInch_) / kLargeLayoutDpi;
  }
  return geometry;
}

bool frmReading::SetPicture(int id, const PictureRef& picture) {
  if (picture.source == PictureRef::Source::None) {
    controls[id].Picture = picture;  // an empty box keeps its size
    return true;
  }
  if (picture.source != PictureRef::Source::File) {
    const auto size = BuiltInSize(picture);
    if (!size) return false;
    SetPicture(id, picture, *size);
    return true;
  }
  // Read now, as the file is now: a picture replaced on disk shows as it is at its next show.
  PictureRef loaded = picture;
  loaded.decoded = services_.pictures.Load(picture.path);
  if (!loaded.decoded || !platform::IsShowableSize(loaded.decoded->Size())) return false;
  SetPicture(id, loaded, loaded.decoded->Size());
  return true;
}

void frmReading::SetPicture(int id, const PictureRef& picture, platform::PixelSize size) {
  Control& box = controls[id];
  box.Picture = picture;
  if (box.AutoSize) {
    // A picture box's border lies around its picture and so adds to its size.
    const int border = box.kind == ControlKind::PictureBox && box.Border ? 2 * kPictureBoxBorderPixels : 0;
    const DeviceGeometry geometry = Geometry();
    box.Width = PixelsToTwips(geometry.DrawnPicturePixels(size.width) + border);
    box.Height = PixelsToTwips(geometry.DrawnPicturePixels(size.height) + border);
  }
}

}  // namespace table
