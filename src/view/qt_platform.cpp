#include "view/qt_platform.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <cmath>

namespace view {

int QtDisplay::PixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  return static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

platform::AppliedDpi QtDisplay::ReadAppliedDpi() { return platform::AppliedDpi::Number(PixelsPerInch()); }

std::optional<platform::PixelSize> QtPictureFiles::LoadableSize(const std::filesystem::path& file) {
  const QString path = QString::fromStdString(file.string());
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return platform::PixelSize{image.width(), image.height()};
}

}  // namespace view
