#pragma once

#include <filesystem>
#include <optional>

#include "platform/seams.h"

namespace view::win32 {

// The running executable's full path, wide from end to end, wherever the program was started from.
std::filesystem::path RunningExecutable();

// The resolution of the screen the program is DPI-aware on (its manifest says so).
class ScreenResolution : public platform::ScreenMetrics {
 public:
  int PixelsPerInch() override;
};

// A picture file is shown when Windows loads it as a bitmap and the file holds all the pixels its
// header promises.
class BitmapFiles : public platform::PictureFiles {
 public:
  std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) override;
};

}  // namespace view::win32
