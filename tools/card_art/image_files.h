#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace card_art {

// Writes image as an uncompressed 24-bit Windows bitmap; false if it could not.
bool WriteBitmap24(const QImage& image, const QString& path);

// Writes image as PNG, keeping an indexed image's palette; false if it could not.
bool WritePng(const QImage& image, const QString& path);

// Writes a Windows icon holding each image (square, at most 256 pixels) as a PNG entry, which
// every Windows since Vista reads at any size; false if it could not.
bool WriteIco(const std::vector<QImage>& images, const QString& path);

}  // namespace card_art
