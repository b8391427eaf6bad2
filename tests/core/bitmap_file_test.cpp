// Spotting bitmaps whose pixel rows were cut off.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap_file.h"

namespace {

std::vector<std::uint8_t> Header(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                 std::uint32_t compression) {
  std::vector<std::uint8_t> h(54, 0);
  auto put = [&h](size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) h[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  h[0] = 'B';
  h[1] = 'M';
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(28, bits, 2);
  put(30, compression, 4);
  return h;
}

// The OS/2 kind: a 12-byte header of 16-bit sizes, pixels right after it (no colour table at
// 24 bits).
std::vector<std::uint8_t> CoreHeader(std::uint16_t width, std::uint16_t height, std::uint16_t bits) {
  std::vector<std::uint8_t> h(26, 0);
  auto put = [&h](size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) h[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  h[0] = 'B';
  h[1] = 'M';
  put(10, 26, 4);
  put(14, 12, 4);
  put(18, width, 2);
  put(20, height, 2);
  put(22, 1, 2);
  put(24, bits, 2);
  return h;
}

TEST(BitmapFile, TruncatedWhenRowsAreMissing) {
  // 52 x 68 at 24 bits: rows of 156 bytes, 10608 bytes of pixels after a 54-byte header.
  const struct {
    std::vector<std::uint8_t> header;
    std::uintmax_t fileSize;
    bool truncated;
  } cases[] = {
      {Header(52, 68, 24, 0), 54 + 10608, false},
      {Header(52, 68, 24, 0), 54 + 10607, true},
      {Header(52, -68, 24, 0), 54 + 10608, false},  // top-down rows
      {Header(52, 68, 24, 0), 60, true},
      {Header(52, 68, 8, 0), 54 + 3536, false},  // 52-byte rows
      {Header(52, 68, 24, 1), 60, false},        // run-length coded: left to the decoder
      {Header(0, 68, 24, 0), 100000, true},
      {{'B', 'M', 0, 0}, 4, true},
      {{0x89, 'P', 'N', 'G'}, 4, false},  // not a bitmap at all
      {{}, 0, false},
      {CoreHeader(52, 68, 24), 26 + 10608, false},  // OS/2
      {CoreHeader(52, 68, 24), 26 + 10607, true},
      {CoreHeader(2, 2, 1), 26 + 8 + 8, false},  // a whole file shorter than a Windows header
      {[] {
         auto cut = CoreHeader(52, 68, 24);
         cut.resize(20);
         return cut;
       }(),
       20, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(platform::IsTruncatedBitmap(cases[i].header, cases[i].fileSize), cases[i].truncated) << "case " << i;
  }
}

}  // namespace
