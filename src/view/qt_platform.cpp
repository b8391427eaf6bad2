/*
 * Reports the screen's pixels per inch and checks that a picture file can be decoded, giving its
 * pixel size.
 */
#include "view/qt_platform.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <cmath>

#include "platform/bitmap_file.h"

namespace view {

int QtDisplay::PixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  // Rounded to the nearest whole number: a logical 96 times a ratio of 1.25 gives 120.
  return static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

platform::AppliedDpi QtDisplay::ReadAppliedDpi() { return platform::AppliedDpi::Number(PixelsPerInch()); }

std::optional<platform::PixelSize> QtPictureFiles::LoadableSize(const std::filesystem::path& file) {
  const QString path = QString::fromStdString(file.string());
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile picture(path);
  if (!picture.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray header = picture.read(64);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.constData());
  // The first 64 bytes and the whole size decide whether a bitmap is cut off, before anything is
  // decoded.
  if (platform::IsTruncatedBitmap({bytes, static_cast<size_t>(header.size())}, picture.size())) return std::nullopt;
  // Reading the header moved the file position, and the reader must start from the first byte.
  picture.seek(0);
  QImageReader reader(&picture);
  // The whole image is decoded only to learn that it can be, and just its size is kept.
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return platform::PixelSize{image.width(), image.height()};
}

}  // namespace view
