#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>

#include "platform/seams.h"

namespace view::win32 {

// The running executable's full path, wide from end to end, wherever the program was started from.
std::filesystem::path RunningExecutable();

// The resolution of the screen the program is DPI-aware on (its manifest says so).
class ScreenResolution : public platform::ScreenMetrics {
 public:
  int PixelsPerInch() override;
};

// A picture file as Windows loads it: a DIB section, drawn from as long as the form shows it.
class DecodedBitmap : public platform::DecodedPicture {
 public:
  explicit DecodedBitmap(HBITMAP bitmap);
  ~DecodedBitmap() override;
  DecodedBitmap(const DecodedBitmap&) = delete;
  DecodedBitmap& operator=(const DecodedBitmap&) = delete;
  platform::PixelSize Size() const override { return size_; }
  HBITMAP Handle() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
  platform::PixelSize size_;
};

// A picture file is shown when Windows loads it as a bitmap and the file holds all the pixels its
// header promises.
class BitmapFiles : public platform::PictureFiles {
 public:
  std::shared_ptr<const platform::DecodedPicture> Load(const std::filesystem::path& file) override;
};

}  // namespace view::win32
