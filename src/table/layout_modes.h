#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/seams.h"

namespace table {

enum class Layout : std::int16_t { Standard = 0, Large = 1 };

// Exactly 96 DPI gives Standard; any other number, or none, gives Large; a value that cannot be
// compared with a number leaves Standard.
Layout ChooseLayoutMode(const platform::AppliedDpi& dpi);

struct Place {
  int Left = 0;
  int Top = 0;
  bool operator==(const Place&) const = default;
};

// Every value that differs between the two layouts, in twips. An empty optional keeps the
// control's design-time value.
struct ModeConstants {
  int windowWidthCollapsed, windowWidthExpanded, windowHeight, windowLeft;
  int shape1Left, frame1Left;
  int text2Left;
  std::optional<int> text2Width;
  int text1Left;
  std::optional<int> text1Width;
  int text1Height;
  int command5Left, command6Left;
  int label4Left;
  std::optional<double> label4FontSize;
  int label5Left;
  int command7Left, command7Top;
  std::optional<int> command7Width;
  int tableButtonWidth;
  Place command1, command2, command3, command4;
  int backWidthBeforePicture, backHeightBeforePicture;
  int emptyPileWidth, emptyPileHeight;
  std::optional<const char*> cardNameFont;
  double cardNameFontSize;
  int cardNameWidth;
  std::int16_t OffsetX, OffsetY, LabelOffsetX, LabelOffsetY;
  std::array<std::int16_t, 3> RowLift;
  std::int16_t SpacingCut;
};

const ModeConstants& ConstantsFor(Layout mode);

// Tops of the three rows of backs before the mode's lift.
constexpr std::array<int, 3> kRowTop = {5520, 6600, 7680};
constexpr int kRowLeft = 240;
constexpr int kBackSpacing = 360;

}  // namespace table
