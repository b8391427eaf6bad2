#pragma once

#include "platform/seams.h"

namespace view {

// The screen's applied DPI: its logical DPI times its device pixel ratio (96 on a plain
// display, 120 with a scale factor of 1.25).
class QtDisplay : public platform::DisplaySettings, public platform::ScreenMetrics {
 public:
  platform::AppliedDpi ReadAppliedDpi() override;
  int PixelsPerInch() override;
};

// Decodes the file to be sure it can be shown; a truncated or foreign file gives nothing.
class QtPictureFiles : public platform::PictureFiles {
 public:
  std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) override;
};

}  // namespace view
