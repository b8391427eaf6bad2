#include "platform/bitmap_file.h"

#include <cstdlib>

namespace platform {
namespace {

std::uint32_t Little(std::span<const std::uint8_t> bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  return value;
}

// What the rows' size depends on, read from whichever header the file has.
struct Geometry {
  std::int64_t width = 0, height = 0;
  std::uint32_t bitsPerPixel = 0, compression = 0;
};

}  // namespace

bool IsTruncatedBitmap(std::span<const std::uint8_t> header, std::uintmax_t fileSize) {
  constexpr size_t kFileHeader = 14;
  // The OS/2 core header holds 16-bit sizes and no compression; every later kind (Windows' 40
  // bytes and up, OS/2's second one from 16) starts with 32-bit sizes, and from 20 bytes on it
  // says how the pixels are compressed.
  constexpr std::uint32_t kCoreHeader = 12, kShortestLaterHeader = 16, kWithCompression = 20;
  if (header.size() < 2 || header[0] != 'B' || header[1] != 'M') return false;
  if (header.size() < kFileHeader + 4) return true;
  const std::uint32_t pixelOffset = Little(header, 10, 4);
  const std::uint32_t headerSize = Little(header, kFileHeader, 4);
  Geometry g;
  if (headerSize == kCoreHeader) {
    if (header.size() < kFileHeader + kCoreHeader) return true;
    g = {Little(header, 18, 2), Little(header, 20, 2), Little(header, 24, 2), 0};
  } else if (headerSize >= kShortestLaterHeader) {
    const size_t needed = kFileHeader + (headerSize >= kWithCompression ? kWithCompression : kShortestLaterHeader);
    if (header.size() < needed) return true;
    g = {static_cast<std::int32_t>(Little(header, 18, 4)), static_cast<std::int32_t>(Little(header, 22, 4)),
         Little(header, 28, 2), headerSize >= kWithCompression ? Little(header, 30, 4) : 0};
  } else {
    return false;  // no header kind that is known: left to the decoder
  }
  constexpr std::uint32_t kUncompressed = 0, kBitFields = 3;
  if (g.compression != kUncompressed && g.compression != kBitFields) return false;
  if (g.width <= 0 || g.height == 0 || g.bitsPerPixel == 0) return true;
  const std::uintmax_t stride = (static_cast<std::uintmax_t>(g.width) * g.bitsPerPixel + 31) / 32 * 4;
  const std::uintmax_t rows = static_cast<std::uintmax_t>(std::llabs(g.height));
  return fileSize < pixelOffset + stride * rows;
}

}  // namespace platform
