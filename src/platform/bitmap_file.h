#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Whether the leading bytes of a Windows bitmap promise more pixel data than the file holds.
// Decoders fill the missing rows silently, so a cut-off download would otherwise show as a
// half-black card. Files that are not uncompressed bitmaps are left to their decoder.
bool IsTruncatedBitmap(std::span<const std::uint8_t> header, std::uintmax_t fileSize);

}  // namespace platform
