// The truncated-bitmap check over arbitrary leading bytes and file sizes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t fileSize = 0;
  std::memcpy(&fileSize, data, sizeof fileSize);
  platform::IsTruncatedBitmap(std::span<const std::uint8_t>(data + 8, size - 8), fileSize);
  return 0;
}
