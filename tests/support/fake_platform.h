#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// A decoded picture that is only its size.
struct SizedPicture : platform::DecodedPicture {
  platform::PixelSize size;
  explicit SizedPicture(platform::PixelSize s) : size(s) {}
  platform::PixelSize Size() const override { return size; }
};

// Picture files described by their sizes alone: each load is a fresh decoding of the file.
struct SizedPictureFiles : platform::PictureFiles {
  virtual std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) = 0;
  std::shared_ptr<const platform::DecodedPicture> Load(const std::filesystem::path& file) override {
    const auto size = LoadableSize(file);
    if (!size) return nullptr;
    return std::make_shared<SizedPicture>(*size);
  }
};

// Knows the pictures that "load"; every other path fails as a missing or corrupt file would.
struct FakePictures : SizedPictureFiles {
  std::map<std::string, platform::PixelSize> loadable;
  std::vector<std::string> lookedUp;  // every path asked about, in order
  std::optional<platform::PixelSize> LoadableSize(const std::filesystem::path& file) override {
    lookedUp.push_back(file.string());
    auto it = loadable.find(file.string());
    if (it == loadable.end()) return std::nullopt;
    return it->second;
  }
};

struct SeededRandom : platform::RandomSource {
  std::mt19937_64 engine{12345};
  double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
};

// Settings kept in memory; whatever is in values is what earlier runs left.
struct FakeSettings : platform::Settings {
  std::map<std::string, bool, std::less<>> values;
  int writes = 0;
  std::optional<bool> ReadBool(std::string_view key) override {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void WriteBool(std::string_view key, bool value) override {
    values[std::string(key)] = value;
    ++writes;
  }
};

// Keeps every box the form fills on the intro canvas.
struct RecordingCanvas : table::CanvasSurface {
  struct Fill {
    int left, top, right, bottom;
    table::Colour colour;
    bool operator==(const Fill&) const = default;
  };
  std::vector<Fill> fills;
  void FillBox(int left, int top, int right, int bottom, table::Colour colour) override {
    fills.push_back({left, top, right, bottom, colour});
  }
};

// The title intro runs this long after the window is shown: 90 slides of the canvas, 200 ms apart.
constexpr long kTitleIntroMs = 18000;

// A form wired to fakes, at 96 DPI unless told otherwise. Load() starts the program as a person
// sees it and waits out the title intro, leaving the table uncovered; LoadWithIntro() stops as the
// intro begins.
struct FormFixture {
  FakeDisplay display;
  FakeShortcut shortcut;
  FakePictures pictures;
  SeededRandom random;
  VirtualClock clock;
  FakeSettings settings;
  RecordingCanvas canvas;
  platform::PictureFiles* pictureFiles = &pictures;  // another source of pictures may stand in
  platform::RandomSource* randomSource = &random;    // and of random numbers
  std::unique_ptr<table::frmReading> form;

  explicit FormFixture(platform::AppliedDpi applied = platform::AppliedDpi::Number(96), int ppi = 96) {
    display.applied = applied;
    display.pixelsPerInch = ppi;
  }

  table::frmReading& Load() {
    LoadWithIntro();
    clock.Advance(kTitleIntroMs);
    canvas.fills.clear();
    return *form;
  }

  // Loads the form, shows it and starts the title intro: the virtual clock's time 0 is the moment
  // the window appears.
  table::frmReading& LoadWithIntro() {
    form = std::make_unique<table::frmReading>(table::FormServices{
        display, display, shortcut, *pictureFiles, *randomSource, clock, settings, std::filesystem::path("/opt/vv")});
    form->SetCanvas(&canvas);
    clock.SetTickHandler([this](table::TimerId id) { form->OnTimer(id); });
    form->Load();
    form->StartTitleIntro();
    return *form;
  }

  // The mouse, through the form's one way in; points in twips of the window's client area.
  int Pointer(table::PointerEvent::Kind kind, int x, int y, int button = table::kLeftButton, int shift = 0) {
    return form->OnPointer({kind, button, shift, x, y});
  }
  // A left click on the middle of a control: the pointer comes to it, presses and releases.
  void Click(int control) {
    const table::Place corner = form->ClientPlace(control);
    const int x = corner.Left + form->controls[control].Width / 2, y = corner.Top + form->controls[control].Height / 2;
    Pointer(table::PointerEvent::Kind::Move, x, y, 0);
    Pointer(table::PointerEvent::Kind::Down, x, y);
    Pointer(table::PointerEvent::Kind::Up, x, y);
  }
  // Picks up the back of a deck slot near its corner and lets it go with its corner at (left, top).
  void DragBack(int slot, int left, int top) {
    const table::Control& back = form->controls[form->imgBack[slot]];
    const int grabX = back.Left + 100, grabY = back.Top + 100;
    Pointer(table::PointerEvent::Kind::Move, grabX, grabY, 0);
    Pointer(table::PointerEvent::Kind::Down, grabX, grabY);
    Pointer(table::PointerEvent::Kind::Move, (grabX + left + 100) / 2, (grabY + top + 100) / 2);
    Pointer(table::PointerEvent::Kind::Move, left + 100, top + 100);
    Pointer(table::PointerEvent::Kind::Up, left + 100, top + 100);
  }
  // Drops a back squarely on an empty position of the selected spread.
  void PlaceCard(int slot, int p) {
    DragBack(slot, spreads::PileLeft(form->menu.SelectedSpread, p) - form->OffsetX,
             spreads::PileTop(form->menu.SelectedSpread, p) - form->OffsetY);
  }

  // Picks spread s in the spread menu: the pointer comes onto its name, presses and lets go there,
  // then leaves the menu (which lets the item's capture go).
  void PickSpread(int s) {
    const int name = form->Label2[s];
    const table::Place corner = form->ClientPlace(name);
    const int x = corner.Left + 100, y = corner.Top + form->controls[name].Height / 2;
    Pointer(table::PointerEvent::Kind::Move, x, y);
    Pointer(table::PointerEvent::Kind::Down, x, y);
    Pointer(table::PointerEvent::Kind::Up, x, y);
    Pointer(table::PointerEvent::Kind::Move, 100, 100);
  }
  // Makes the face picture of every card loadable, at the size the picture folder's faces have.
  void AllFacesLoad(platform::PixelSize size = {59, 73}) {
    for (const auto& row : form->Cards) pictures.loadable[FaceFile(row.ImageStem)] = size;
  }
  std::string FaceFile(const std::string& stem) const {
    return (std::filesystem::path("/opt/vv") / "cards" / (stem + ".bmp")).string();
  }

  std::string BackFile() const { return (std::filesystem::path("/opt/vv") / "cards" / "Bck.bmp").string(); }
};

}  // namespace testing_support
