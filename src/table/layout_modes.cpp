/*
 * Picks one of two layouts from the DPI the platform reports and supplies its twips values:
 * ChooseLayoutMode turns an AppliedDpi into a Layout, and ConstantsFor maps that Layout to one of
 * two fixed tables the form sizes and places its controls from.
 */
#include "table/layout_modes.h"

namespace table {
namespace {

// Standard keeps every optional at its design-time value and zeroes all offsets, row lifts and the
// spacing cut, so the table lies as designed.
constexpr ModeConstants kStandard{
    .windowWidthCollapsed = 10305,
    .windowWidthExpanded = 12470,
    .windowHeight = 9167,
    .windowLeft = 1500,
    .shape1Left = 10200,
    .frame1Left = 10200,
    .text2Left = 10320,
    .text2Width = std::nullopt,
    .text1Left = 10320,
    .text1Width = std::nullopt,
    .text1Height = 7800,
    .command5Left = 10300,
    .command6Left = 11840,
    .label4Left = 10900,
    .label4FontSize = std::nullopt,
    .label5Left = 11600,
    .command7Left = 10220,
    .command7Top = 8520,
    .command7Width = std::nullopt,
    .tableButtonWidth = 1335,
    .command1 = {6960, 4800},
    .command2 = {6960, 4080},
    .command3 = {8640, 4080},
    .command4 = {8640, 4800},
    .backWidthBeforePicture = 885,
    .backHeightBeforePicture = 1095,
    .emptyPileWidth = 885,
    .emptyPileHeight = 1095,
    .cardNameFont = std::nullopt,
    .cardNameFontSize = 5,
    .cardNameWidth = 1212,
    .OffsetX = 0,
    .OffsetY = 0,
    .LabelOffsetX = 0,
    .LabelOffsetY = 0,
    .RowLift = {0, 0, 0},
    .SpacingCut = 0,
};

// Large shrinks the window (11200 twips expanded against 12470) and the empty piles, sets the card
// names in Small Fonts at size 4, and gives the three rows of backs lifts of 240, 480 and 720
// twips.
constexpr ModeConstants kLarge{
    .windowWidthCollapsed = 9290,
    .windowWidthExpanded = 11200,
    .windowHeight = 8256,
    .windowLeft = 600,
    .shape1Left = 9200,
    .frame1Left = 9220,
    .text2Left = 9250,
    .text2Width = 1900,
    .text1Left = 9250,
    .text1Width = 1900,
    .text1Height = 6940,
    .command5Left = 9280,
    .command6Left = 10600,
    .label4Left = 9800,
    .label4FontSize = 7,
    .label5Left = 10400,
    .command7Left = 9230,
    .command7Top = 7640,
    .command7Width = 1900,
    .tableButtonWidth = 1092,
    .command1 = {6600, 4300},
    .command2 = {6600, 3580},
    .command3 = {7920, 3580},
    .command4 = {7920, 4300},
    .backWidthBeforePicture = 885,
    .backHeightBeforePicture = 1095,
    .emptyPileWidth = 732,
    .emptyPileHeight = 920,
    .cardNameFont = "Small Fonts",
    .cardNameFontSize = 4,
    .cardNameWidth = 1068,
    .OffsetX = 80,
    .OffsetY = 80,
    .LabelOffsetX = 110,
    .LabelOffsetY = 300,
    .RowLift = {240, 480, 720},
    .SpacingCut = 36,
};

}  // namespace

Layout ChooseLayoutMode(const platform::AppliedDpi& dpi) {
  using Kind = platform::AppliedDpi::Kind;
  switch (dpi.kind) {
    case Kind::Number:
      // Only exactly 96 gives Standard: 120 or 144 gives Large.
      return dpi.value == 96 ? Layout::Standard : Layout::Large;
    case Kind::NotComparable:
      return Layout::Standard;
    case Kind::Missing:
      // No DPI falls through to the Large return below.
      break;
  }
  return Layout::Large;
}

const ModeConstants& ConstantsFor(Layout mode) { return mode == Layout::Standard ? kStandard : kLarge; }

}  // namespace table
