/*
 * Turns the form's colours, text, fonts and pictures into what GDI draws with. Fonts, brushes and
 * built-in bitmaps are each made on their first request and kept under a key until the destructor
 * deletes them, so every paint reuses the same handles. File pictures are not owned here: their
 * handle belongs to the decoded bitmap the form holds. Stretched keeps a single scaled copy and
 * replaces it when another picture or size is asked for.
 */
#include "view/win32/gdi_cache.h"

#include "view/win32/builtin_bitmaps.h"
#include "view/win32/smooth_scale.h"
#include "view/win32/win32_platform.h"

namespace view::win32 {

COLORREF ResolveColour(const table::Colour& colour) {
  // The form writes colours as Windows does: &H00BBGGRR&, or a system colour's number. The title
  // text of the classic desktop the form was made on is white, where newer Windows has it black;
  // the reader's Prev and Next buttons keep the look they were given, as on Linux.
  if (colour.systemIndex == COLOR_CAPTIONTEXT) return RGB(255, 255, 255);
  // A negative systemIndex marks an explicit colour; any index from zero up is read from the
  // system each time it is resolved.
  if (colour.systemIndex >= 0) return GetSysColor(colour.systemIndex);
  // Only the low three bytes are kept, so a stray top byte never reaches GDI: 0x12345678 becomes
  // 0x00345678.
  return static_cast<COLORREF>(colour.bgr & 0xFFFFFF);
}

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  // Two passes: this call with no buffer gives the length in UTF-16 units, and the second fills a
  // string of exactly that size. Empty input returns early because a zero length would make the
  // call fail.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

GdiCache::~GdiCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [key, brush] : brushes_) DeleteObject(brush);
  // A built-in entry can be nullptr when its resource did not load, hence the check; decoded file
  // bitmaps are left to their owners.
  for (auto& [key, bitmap] : builtIns_) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
  if (stretched_.scaled != nullptr) DeleteObject(stretched_.scaled);
}

HFONT GdiCache::Font(const table::FontSpec& spec) {
  const auto key = std::make_tuple(spec.name, spec.size, spec.bold, spec.italic);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  LOGFONTW font{};
  font.lfHeight = -geometry_.FontPixels(spec.size);  // negative: the characters' height
  font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = spec.italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Wide(spec.name);
  // At most LF_FACESIZE - 1 characters are copied into the zeroed LOGFONTW, so a longer name is
  // cut and still ends in a terminator.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&font);
  // A font that failed to be made is kept as nullptr too, so it is not tried again.
  fonts_.emplace(key, made);
  return made;
}

HBRUSH GdiCache::Brush(COLORREF colour) {
  // The null placeholder goes in only on the first request for a colour; the brush is made just
  // then.
  auto [entry, added] = brushes_.try_emplace(colour, nullptr);
  if (added) entry->second = CreateSolidBrush(colour);
  return entry->second;
}

HBITMAP GdiCache::Picture(const table::PictureRef& picture) {
  using Source = table::PictureRef::Source;
  if (picture.source == Source::None) return nullptr;
  if (picture.source == Source::File) {
    // The cast gives nullptr for a decoding of any other type, and then nothing is drawn.
    const auto* decoded = dynamic_cast<const DecodedBitmap*>(picture.decoded.get());
    return decoded != nullptr ? decoded->Handle() : nullptr;
  }
  // Any other source gets the back picture. A reveal frame's index counts from 1 and a strip
  // picture's from 0, so frame 3 is VV_BITMAP_FRAME1 + 2.
  int resource = VV_BITMAP_BACK;
  if (picture.source == Source::RevealFrame) resource = VV_BITMAP_FRAME1 + picture.index - 1;
  if (picture.source == Source::StripPicture) resource = VV_BITMAP_STRIP0 + picture.index;
  auto [entry, added] = builtIns_.try_emplace({static_cast<int>(picture.source), picture.index}, nullptr);
  if (added) {
    entry->second = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  return entry->second;
}

HBITMAP GdiCache::Stretched(const table::PictureRef& picture, int width, int height) {
  HBITMAP source = Picture(picture);
  if (source == nullptr) return nullptr;
  StretchedPicture& kept = stretched_;
  // The decoding held in kept keeps its bitmap alive, so an equal source handle means the same
  // picture.
  if (kept.source == source && kept.decoded == picture.decoded && kept.width == width && kept.height == height) {
    return kept.scaled;
  }
  // Replacing the copy deletes the old one, so a handle an earlier call returned is no longer
  // valid.
  if (kept.scaled != nullptr) DeleteObject(kept.scaled);
  kept = {picture.decoded, source, width, height, SmoothlyScaled(source, width, height)};
  return kept.scaled;
}

}  // namespace view::win32
