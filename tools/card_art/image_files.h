#pragma once

#include <QImage>
#include <QString>

namespace card_art {

// Writes image as an uncompressed 24-bit Windows bitmap; false if it could not.
bool WriteBitmap24(const QImage& image, const QString& path);

// Writes image as PNG, keeping an indexed image's palette; false if it could not.
bool WritePng(const QImage& image, const QString& path);

}  // namespace card_art
