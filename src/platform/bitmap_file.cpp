#include "platform/bitmap_file.h"

#include <cstdlib>

namespace platform {
namespace {

std::uint32_t Little(std::span<const std::uint8_t> bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  return value;
}

}  // namespace

bool IsTruncatedBitmap(std::span<const std::uint8_t> header, std::uintmax_t fileSize) {
  constexpr size_t kFileHeader = 14, kInfoHeader = 40;
  if (header.size() < 2 || header[0] != 'B' || header[1] != 'M') return false;
  if (header.size() < kFileHeader + kInfoHeader) return true;
  const std::uint32_t pixelOffset = Little(header, 10, 4);
  const auto width = static_cast<std::int32_t>(Little(header, 18, 4));
  const auto height = static_cast<std::int32_t>(Little(header, 22, 4));
  const std::uint32_t bitsPerPixel = Little(header, 28, 2);
  const std::uint32_t compression = Little(header, 30, 4);
  constexpr std::uint32_t kUncompressed = 0, kBitFields = 3;
  if (compression != kUncompressed && compression != kBitFields) return false;
  if (width <= 0 || height == 0 || bitsPerPixel == 0) return true;
  const std::uintmax_t stride = (static_cast<std::uintmax_t>(width) * bitsPerPixel + 31) / 32 * 4;
  const std::uintmax_t rows = static_cast<std::uintmax_t>(std::llabs(height));
  return fileSize < pixelOffset + stride * rows;
}

}  // namespace platform
