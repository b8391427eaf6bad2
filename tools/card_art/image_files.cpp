/*
 * Saves images as BMP or PNG through Qt's own writers, and builds Windows icon files by hand.
 * WriteIco first encodes every image as PNG into memory, then writes a six-byte header, one
 * sixteen-byte directory entry per image and the PNG data back to back; each entry records its
 * image's byte size and the offset where its data starts. Append16 and Append32 write
 * little-endian fields, the byte order the icon format uses.
 */
#include "image_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace card_art {

bool WriteBitmap24(const QImage& image, const QString& path) {
  // Qt writes 32-bit images without alpha as 24 bits per pixel, no compression.
  return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool WritePng(const QImage& image, const QString& path) { return image.save(path, "PNG"); }

namespace {

void Append16(QByteArray& out, int value) {
  const quint16 le = qToLittleEndian(static_cast<quint16>(value));
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Append32(QByteArray& out, qsizetype value) {
  const quint32 le = qToLittleEndian(static_cast<quint32>(value));
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

}  // namespace

bool WriteIco(const std::vector<QImage>& images, const QString& path) {
  std::vector<QByteArray> pngs;
  for (const QImage& image : images) {
    // Every image is checked before the file is opened, so a non-square or oversized image leaves
    // no partial file behind.
    if (image.width() != image.height() || image.width() > 256) return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) return false;
    pngs.push_back(png);
  }
  constexpr int kHeaderBytes = 6, kEntryBytes = 16;
  QByteArray out;
  Append16(out, 0);  // reserved
  Append16(out, 1);  // an icon, not a cursor
  Append16(out, static_cast<int>(images.size()));
  // The first image's data starts just after the header and all entries: with eight images that is
  // 6 + 16 × 8 = 134 bytes in.
  qsizetype offset = kHeaderBytes + kEntryBytes * static_cast<qsizetype>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int side = images[i].width();
    out.append(static_cast<char>(side == 256 ? 0 : side));  // 0 stands for 256
    out.append(static_cast<char>(side == 256 ? 0 : side));
    out.append('\0');   // no palette
    out.append('\0');   // reserved
    Append16(out, 1);   // colour planes
    Append16(out, 32);  // bits per pixel
    Append32(out, pngs[i].size());
    Append32(out, offset);
    offset += pngs[i].size();
  }
  for (const QByteArray& png : pngs) out.append(png);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace card_art
