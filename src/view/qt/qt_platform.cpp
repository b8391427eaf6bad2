/*
 * Reads picture files and built-in pictures into QImages within the size limits, reports the
 * screen's pixels per inch, and finds the running executable. ReadPictureFile reads the bytes
 * through ReadFileBytes, refuses cut-off bitmaps from their first bytes, and decodes with
 * ReadImage. QtPictureFiles::Load then turns the image into a pixmap. Running out of memory at any
 * of these steps gives an empty result rather than an exception.
 */
#include "view/qt/qt_platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <algorithm>
#include <new>
#include <system_error>

#include "platform/bitmap_file.h"
#include "platform/linux/small_file.h"
#include "platform/picture_limits.h"

namespace view {

std::filesystem::path RunningExecutable() {
#ifdef _WIN32
  // Wide strings are the native form of paths on Windows: no conversion in between.
  return std::filesystem::path(QCoreApplication::applicationFilePath().toStdWString());
#else
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // The link is used only when it names an absolute path to a plain file. Otherwise Qt's own path
  // is encoded back into file-system bytes.
  if (!error && executable.is_absolute() && std::filesystem::is_regular_file(executable, error)) return executable;
  return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
#endif
}

std::optional<QByteArray> ReadFileBytes(const std::filesystem::path& file) {
  try {
    // Reading stops at the picture file limit, and a larger file, like any failed read, gives
    // nothing.
    const auto bytes = platform::ReadSmallFile(file, platform::kMostPictureFileBytes);
    if (!bytes) return std::nullopt;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

QImage ReadImage(const QByteArray& contents) {
  const char* format = nullptr;
  if (contents.startsWith("BM")) format = "bmp";
  if (contents.startsWith("\x89PNG\r\n\x1a\n")) format = "png";
  try {
    QBuffer buffer;
    buffer.setData(contents);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Autodetection is turned off only when the first bytes named a format. With no format named,
    // Qt guesses the format itself.
    if (format != nullptr) reader.setAutoDetectImageFormat(false);
    // The size its header gives, where the format has one, decides before any pixel is decoded.
    const QSize announced = reader.size();
    if (announced.isValid() && !platform::IsShowableSize({announced.width(), announced.height()})) return {};
    QImage image = reader.read();
    // The size is checked again after decoding, for formats whose header gives no size before it.
    if (!image.isNull() && !platform::IsShowableSize({image.width(), image.height()})) return {};
    return image;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

QImage ReadBuiltInImage(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ReadImage(file.readAll());
}

int QtDisplay::PixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the usual value is returned.
  if (screen == nullptr) return platform::kUsualPixelsPerInch;
  return platform::SanePixelsPerInch(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

platform::AppliedDpi QtDisplay::ReadAppliedDpi() { return platform::AppliedDpi::Number(PixelsPerInch()); }

QImage ReadPictureFile(const std::filesystem::path& file) {
  const auto contents = ReadFileBytes(file);
  if (!contents) return {};
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents->constData());
  const auto size = static_cast<size_t>(contents->size());
  // The bitmap check sees at most the first 64 bytes, together with the whole file's size. A file
  // it takes for a cut-off bitmap is never decoded.
  if (platform::IsTruncatedBitmap({bytes, std::min<size_t>(size, 64)}, size)) return {};
  return ReadImage(*contents);
}

std::shared_ptr<const platform::DecodedPicture> QtPictureFiles::Load(const std::filesystem::path& file) {
  try {
    const QImage image = ReadPictureFile(file);
    if (image.isNull()) return nullptr;
    QPixmap pixmap = QPixmap::fromImage(image);
    const QScreen* screen = QGuiApplication::primaryScreen();
    pixmap.setDevicePixelRatio(screen != nullptr ? screen->devicePixelRatio() : 1.0);
    return std::make_shared<QtPicture>(std::move(pixmap));
  } catch (const std::bad_alloc&) {
    return nullptr;  // no memory for it: it cannot be loaded
  }
}

}  // namespace view
