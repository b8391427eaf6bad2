// Picture files as the program reads them: what loads, and what "cannot be loaded" whatever it
// holds or is: too large on disk or on the screen, an OS/2 bitmap (which does load), a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>

#include "view/qt/qt_platform.h"

namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
  fs::path root;
  TemporaryFolder() {
    char pattern[] = "/tmp/vv-pictures-XXXXXX";
    root = ::mkdtemp(pattern);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

void SaveImage(const fs::path& file, int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), format));
}

// A 52 x 68 bitmap at 24 bits with the 12-byte header of OS/2, byte by byte.
void SaveOs2Bitmap(const fs::path& file) {
  std::string bytes(26 + 156 * 68, '\0');  // black: the pixels read as no compression at all
  auto put = [&bytes](size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
  };
  put(0, 'B' | ('M' << 8), 2);
  put(2, static_cast<std::uint32_t>(bytes.size()), 4);
  put(6, 0, 4);
  put(10, 26, 4);
  put(14, 12, 4);
  put(18, 52, 2);
  put(20, 68, 2);
  put(22, 1, 2);
  put(24, 24, 2);
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PictureFiles, LoadableWithinTheLimitsOnly) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::optional<platform::PixelSize> size;
  } cases[] = {
      {"a bitmap", [](const fs::path& f) { SaveImage(f, 52, 68, "BMP"); }, platform::PixelSize{52, 68}},
      {"a bitmap with a megabyte after its pixels",
       [](const fs::path& f) {
         SaveImage(f, 52, 68, "BMP");
         fs::resize_file(f, 1 << 20);
       },
       platform::PixelSize{52, 68}},
      {"a bitmap spread over a gigabyte",
       [](const fs::path& f) {
         SaveImage(f, 52, 68, "BMP");
         fs::resize_file(f, std::uintmax_t{1} << 30);
       },
       std::nullopt},
      {"an OS/2 bitmap", SaveOs2Bitmap, platform::PixelSize{52, 68}},
      {"a PNG 2048 pixels wide", [](const fs::path& f) { SaveImage(f, 2048, 10, "PNG"); },
       platform::PixelSize{2048, 10}},
      {"a PNG 3000 pixels wide", [](const fs::path& f) { SaveImage(f, 3000, 10, "PNG"); }, std::nullopt},
      {"a PNG 3000 pixels high", [](const fs::path& f) { SaveImage(f, 10, 3000, "PNG"); }, std::nullopt},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, std::nullopt},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    const fs::path file = folder.root / "Bck.bmp";
    c.make(file);
    const auto picture = view::QtPictureFiles().Load(file);
    EXPECT_EQ(picture ? std::optional(picture->Size()) : std::nullopt, c.size);
  }
}

}  // namespace
