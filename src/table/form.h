#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "deck/card_catalogue.h"
#include "platform/seams.h"
#include "spreads/spread_catalogue.h"
#include "table/controls.h"
#include "table/layout_modes.h"
#include "table/timers.h"

namespace table {

// What the form needs of the machine it runs on.
struct FormServices {
  platform::DisplaySettings& display;
  platform::ScreenMetrics& screen;
  platform::DesktopShortcut& shortcut;
  platform::PictureFiles& pictures;
  platform::RandomSource& random;
  platform::MouseCapture& capture;
  TimerDriver& timers;
  std::filesystem::path executableFolder;
};

constexpr int kDeckSlots = deck::kCardCount;
constexpr int kPositions = spreads::kMaxPositions;
constexpr int kBackPixelWidth = 52, kBackPixelHeight = 68;  // the built-in back

// The reading window as data: its controls, the card catalogue and the reading state. Handlers
// change these records; a view projects them onto real widgets.
class frmReading {
 public:
  explicit frmReading(FormServices services);

  // The load steps, run before the window is first shown.
  void Load();

  void ResetTable();
  bool IsInArray() const;
  void LayOutSpread(int s);

  // --- the window and its controls ---
  WindowRecord window;
  ControlSet controls;
  std::array<int, kDeckSlots> imgBack{};
  std::array<int, kPositions> imgPile{};
  std::array<int, kPositions> Label1{};  // card names
  std::array<int, kPositions> Label3{};  // position numbers
  int Shape1 = -1, Frame1 = -1, Text1 = -1, Text2 = -1, Label4 = -1, Label5 = -1;
  int Command1 = -1, Command2 = -1, Command3 = -1, Command4 = -1;
  int Command5 = -1, Command6 = -1, Command7 = -1;

  // --- the card catalogue and the reading state ---
  deck::CardTable Cards;
  std::int16_t SelectedSpread = 0;
  std::array<std::int16_t, kPositions> PlacedSlot;
  std::int16_t DraggedSlot = 0;
  bool CardsOpened = false;
  std::array<std::int16_t, kPositions> FrameStep{};
  std::int16_t CurrentPosition = 0;
  std::int16_t ShuffleStyle = 0;
  std::int16_t AnimSlot = 0, TopRowSlot = 0, MiddleRowSlot = 0, BottomRowSlot = 0;
  int DrawCandidate = 0;
  int DrawIndex = 0;

  // --- the layout mode and its offsets ---
  Layout LayoutMode = Layout::Standard;
  std::int16_t OffsetX = 0, OffsetY = 0, LabelOffsetX = 0, LabelOffsetY = 0;
  std::array<std::int16_t, 3> RowLift{};
  std::int16_t SpacingCut = 0;

  // --- the title intro's parameters ---
  std::int16_t AngleSpread = 0, BurstSpread = 0, SpeedSpread = 0, HalfSize = 0;

  // Where deck slot s stands in its row, with the current mode's lift and spacing.
  Place RowPlace(int s) const;
  std::filesystem::path PictureFolder() const;
  const ModeConstants& Constants() const { return ConstantsFor(LayoutMode); }
  const FormServices& Services() const { return services_; }

  void SetCollapsedWidth();

  // Shows a picture in a picture or image box; a box that takes the size of its picture is
  // resized to it. A file that cannot be loaded leaves the box as it was and gives false.
  bool SetPicture(int id, const PictureRef& picture);

 private:
  void BuildControls();
  void ChooseLayoutMode();
  void ApplyLayoutMode();
  void LoadBackPictures();
  void SetPicture(int id, const PictureRef& picture, platform::PixelSize size);
  int PixelsToTwips(int pixels) const;
  void TakeNewCandidate();
  void DrawDeckOrder();

  FormServices services_;
};

}  // namespace table
