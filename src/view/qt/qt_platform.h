#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/seams.h"

namespace view {

// The running executable's real path as the file system spells it. On Linux that is the link
// /proc/self/exe, byte for byte: Qt's own lookup decodes the name and loses bytes that are not
// UTF-8. Never throws.
std::filesystem::path RunningExecutable();

// A picture file's whole contents, read through the native path (Qt would need the name as text,
// which not every name on Linux is), or nothing when it is not a readable plain file within the
// picture file limit. Nothing else (a pipe, a device) is opened for reading. Never throws.
std::optional<QByteArray> ReadFileBytes(const std::filesystem::path& file);

// A picture file's contents decoded, or a null image, also for a picture beyond the size limit
// (refused from its header before decoding, where the format has one) and when memory runs out.
// Bitmaps and PNG, which Qt reads itself, are read as what their first bytes say they are:
// otherwise Qt loads every image format plugin (and the libraries behind them) to ask each
// whether it knows the file, a good part of start-up. Never throws.
QImage ReadImage(const QByteArray& contents);

// A picture file as it can be shown, or a null image when it cannot be loaded: missing, no plain
// file, beyond the limits, a bitmap cut off, or no picture at all. Never throws.
QImage ReadPictureFile(const std::filesystem::path& file);
// A picture built into the program (":/pictures/..."), read the same way.
QImage ReadBuiltInImage(const QString& resource);

// The screen's applied DPI: its logical DPI times its device pixel ratio (96 on a plain
// display, 120 with a scale factor of 1.25); 96 when that is no sane number (a scale factor of 0
// or NaN).
class QtDisplay : public platform::DisplaySettings, public platform::ScreenMetrics {
 public:
  platform::AppliedDpi ReadAppliedDpi() override;
  int PixelsPerInch() override;
};

// A picture file as the screen shows it: decoded once, made a pixmap once, at the screen's device
// pixel ratio so that it keeps its own pixel size.
class QtPicture : public platform::DecodedPicture {
 public:
  explicit QtPicture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
  platform::PixelSize Size() const override { return {pixmap_.width(), pixmap_.height()}; }
  const QPixmap& Pixmap() const { return pixmap_; }

 private:
  QPixmap pixmap_;
};

// Reads and decodes a picture file each time it is shown; a truncated or foreign file gives nothing.
class QtPictureFiles : public platform::PictureFiles {
 public:
  std::shared_ptr<const platform::DecodedPicture> Load(const std::filesystem::path& file) override;
};

}  // namespace view
