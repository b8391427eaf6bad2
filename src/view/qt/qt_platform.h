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

// A file's whole contents, read through the native path (Qt would need the name as text, which
// not every name on Linux is), or nothing when it is not a readable plain file. Never throws.
std::optional<QByteArray> ReadFileBytes(const std::filesystem::path& file);

// A picture file's contents decoded, or a null image. Bitmaps and PNG, which Qt reads itself, are
// read as what their first bytes say they are: otherwise Qt loads every image format plugin (and
// the libraries behind them) to ask each whether it knows the file, a good part of start-up.
QImage ReadImage(const QByteArray& contents);
// A picture built into the program (":/pictures/..."), read the same way.
QImage ReadBuiltInImage(const QString& resource);

// The screen's applied DPI: its logical DPI times its device pixel ratio (96 on a plain
// display, 120 with a scale factor of 1.25).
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
