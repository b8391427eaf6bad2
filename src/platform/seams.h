#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The few places where the reading table meets the machine it runs on. Each platform
// implements them; tests fake them.
namespace platform {

// The applied screen resolution as start-up finds it. Exactly 96 gives the Standard layout;
// any other number, or no value at all, gives Large; a value that cannot be compared with a
// number at all is ignored and leaves the Standard layout.
struct AppliedDpi {
  enum class Kind { Missing, Number, NotComparable };
  Kind kind = Kind::Missing;
  long value = 0;

  static AppliedDpi Missing() { return {}; }
  static AppliedDpi Number(long dpi) { return {Kind::Number, dpi}; }
  static AppliedDpi NotComparable() { return {Kind::NotComparable, 0}; }
};

class DisplaySettings {
 public:
  virtual ~DisplaySettings() = default;
  virtual AppliedDpi ReadAppliedDpi() = 0;
};

// The resolution at which twips become device pixels (1440 twips to the inch).
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual int PixelsPerInch() = 0;
};

// Puts a shortcut to the running executable on the desktop. Every failure is swallowed.
class DesktopShortcut {
 public:
  virtual ~DesktopShortcut() = default;
  virtual void Write() = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A picture file decoded into whatever the view draws from; the core only needs its size.
class DecodedPicture {
 public:
  virtual ~DecodedPicture() = default;
  virtual PixelSize Size() const = 0;
};

// Reads and decodes picture files. A file that cannot be shown (missing, truncated, not a picture,
// too large, a folder) gives nothing. Every call reads the file as it is now.
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  virtual std::shared_ptr<const DecodedPicture> Load(const std::filesystem::path& file) = 0;
};

// Uniform numbers in [0, 1). Every call gives a fresh draw: an implementation must never
// hand out the previous number again because a clock did not move.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Uniform() = 0;
};

}  // namespace platform
