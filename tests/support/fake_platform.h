#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "table/form.h"
#include "virtual_clock.h"

namespace testing_support {

struct FakeDisplay : platform::DisplaySettings, platform::ScreenMetrics {
  platform::AppliedDpi applied = platform::AppliedDpi::Number(96);
  int pixelsPerInch = 96;
  platform::AppliedDpi ReadAppliedDpi() override { return applied; }
  int PixelsPerInch() override { return pixelsPerInch; }
};

struct FakeShortcut : platform::DesktopShortcut {
  int writes = 0;
  void Write() override { ++writes; }
};

// Knows the pictures that "load"; every other path fails as a missing or corrupt file would.
struct FakePictures : platform::PictureFiles {
  std::map<std::string, platform::PixelSize> loadable;
  std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) override {
    auto it = loadable.find(file.string());
    if (it == loadable.end()) return std::nullopt;
    return it->second;
  }
};

struct SeededRandom : platform::RandomSource {
  std::mt19937_64 engine{12345};
  double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
};

// A form wired to fakes, at 96 DPI unless told otherwise; call Load() to start it up.
struct FormFixture {
  FakeDisplay display;
  FakeShortcut shortcut;
  FakePictures pictures;
  SeededRandom random;
  VirtualClock clock;
  std::unique_ptr<table::frmReading> form;

  explicit FormFixture(platform::AppliedDpi applied = platform::AppliedDpi::Number(96), int ppi = 96) {
    display.applied = applied;
    display.pixelsPerInch = ppi;
  }

  table::frmReading& Load() {
    form = std::make_unique<table::frmReading>(table::FormServices{display, display, shortcut, pictures, random, clock, std::filesystem::path("/opt/vv")});
    clock.SetTickHandler([this](table::TimerId) {});
    form->Load();
    return *form;
  }

  std::string BackFile() const { return (std::filesystem::path("/opt/vv") / "cards" / "Bck.bmp").string(); }
};

}  // namespace testing_support
