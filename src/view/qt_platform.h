#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>

#include "platform/seams.h"

namespace view {

// The running executable's real path as the file system spells it. On Linux that is the link
// /proc/self/exe, byte for byte: Qt's own lookup decodes the name and loses bytes that are not
// UTF-8. Never throws.
std::filesystem::path RunningExecutable();

// A file's whole contents, read through the native path (Qt would need the name as text, which
// not every name on Linux is), or nothing when it is not a readable plain file. Never throws.
std::optional<QByteArray> ReadFileBytes(const std::filesystem::path& file);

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
