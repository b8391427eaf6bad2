#include "image_files.h"

namespace card_art {

bool WriteBitmap24(const QImage& image, const QString& path) {
  // Qt writes 32-bit images without alpha as 24 bits per pixel, no compression.
  return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool WritePng(const QImage& image, const QString& path) { return image.save(path, "PNG"); }

}  // namespace card_art
