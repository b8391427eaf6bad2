#pragma once

#include <array>
#include <string_view>

namespace spreads {

constexpr int kSpreadCount = 8;
constexpr int kMaxPositions = 13;

struct PilePlace {
  int Left = 0;
  int Top = 0;
};

// The spread's name as the menu shows it.
std::string_view SpreadName(int s);
int PositionCount(int s);
// Corner of position p's pile image, in twips, before the layout offsets are subtracted.
int PileLeft(int s, int p);
int PileTop(int s, int p);
// Where a back that lands on position p is put, before the layout offsets: the pile's corner,
// except around the astrological circle, whose outer twelve sit a little off their piles.
PilePlace PlacementPoint(int s, int p);

}  // namespace spreads
