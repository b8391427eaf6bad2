/*
 * Windows versions of the platform seams: the executable's path, the screen's pixels per inch, and
 * bitmap files loaded as DIB sections. Load checks a file's size and header before Windows decodes
 * it, and the decoded pixel size after.
 */
#include "view/win32/win32_platform.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/bitmap_file.h"
#include "platform/picture_limits.h"

namespace view::win32 {

std::filesystem::path RunningExecutable() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut short, so the buffer doubles and
    // the call repeats. A 300-character path fills all 260 places first, then fits in 520.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // a long path: ask again with room for it
  }
}

int ScreenResolution::PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // The raw value from the device goes through SanePixelsPerInch before anything uses it.
  return platform::SanePixelsPerInch(dpi);
}

DecodedBitmap::DecodedBitmap(HBITMAP bitmap) : bitmap_(bitmap) {
  BITMAP info{};
  GetObjectW(bitmap_, sizeof info, &info);
  size_ = {info.bmWidth, info.bmHeight};
}

// The bitmap is owned: it is deleted when the last shared_ptr to this decoding goes.
DecodedBitmap::~DecodedBitmap() { DeleteObject(bitmap_); }

std::shared_ptr<const platform::DecodedPicture> BitmapFiles::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A failed size query or a file over kMostPictureFileBytes is refused before any of it is read.
  if (error || size > platform::kMostPictureFileBytes) return nullptr;
  std::array<char, 64> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  in.read(header.data(), header.size());
  const auto read = static_cast<size_t>(in.gcount());
  // A file shorter than 64 bytes passes only the bytes actually read, so the header check never
  // sees the zero padding as data.
  if (platform::IsTruncatedBitmap({reinterpret_cast<const std::uint8_t*>(header.data()), read}, size)) {
    return nullptr;
  }
  // Wide all the way: the folder may have any name.
  HANDLE bitmap = LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (bitmap == nullptr) return nullptr;
  auto decoded = std::make_shared<DecodedBitmap>(static_cast<HBITMAP>(bitmap));
  // Refusing here drops the only shared_ptr, which deletes the bitmap already made.
  if (!platform::IsShowableSize(decoded->Size())) return nullptr;
  return decoded;
}

}  // namespace view::win32
