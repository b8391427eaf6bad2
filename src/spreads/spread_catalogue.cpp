/*
 * Holds the fixed table of eight spreads, in menu order. Each entry has a name, a position count
 * and the twip corners of its piles, and lookups take a spread index s and a zero-based position
 * p. Pile and the public getters assert their indices before reading the table. PlacementPoint
 * swaps in separate landing points for the outer twelve positions of the astrological circle.
 */
#include "spreads/spread_catalogue.h"

#include <cassert>

namespace spreads {
namespace {

struct SpreadEntry {
  std::string_view name;
  // Unused slots are value-initialised to {0, 0}. The count, not the array size, bounds every
  // lookup through Pile.
  std::array<PilePlace, kMaxPositions> piles;  // only the first `count` are used
  int count;
};

// In menu order; pile corners in twips before the layout offsets.
constexpr std::array<SpreadEntry, kSpreadCount> kSpreads = {{
    {"The Three-Card Spread", {{{1200, 1920}, {3000, 1920}, {4800, 1920}}}, 3},
    {"The Celtic Cross",
     {{{1680, 2160},
       {3000, 2160},
       {2280, 840},
       {2280, 3480},
       {4320, 2160},
       {360, 2160},
       {5640, 4080},
       {5640, 2760},
       {5640, 1440},
       {5640, 120}}},
     10},
    {"The Astrological Circle",
     {{{240, 2040},
       {480, 3360},
       {1680, 3720},
       {2880, 3960},
       {4080, 3720},
       {5280, 3360},
       {5520, 2040},
       {5280, 720},
       {4080, 360},
       {2880, 120},
       {1680, 360},
       {480, 720},
       {2880, 2040}}},
     13},
    {"The Triangle",
     {{{2280, 3240}, {3720, 3240}, {4680, 1920}, {4080, 480}, {1920, 480}, {1320, 1920}, {3000, 1800}}},
     7},
    {"The Consequences Spread",
     {{{1680, 600}, {3000, 600}, {4320, 600}, {1680, 2040}, {3000, 3480}, {4320, 2040}, {3000, 2040}}},
     7},
    {"The Calendar Spread",
     {{{720, 120},
       {2280, 120},
       {3840, 120},
       {720, 1440},
       {2280, 1440},
       {3840, 1440},
       {720, 2760},
       {2280, 2760},
       {3840, 2760},
       {720, 4080},
       {2280, 4080},
       {3840, 4080},
       {5400, 2160}}},
     13},
    {"The Five-Card Horseshoe Spread", {{{600, 2280}, {1800, 1560}, {3000, 1320}, {4200, 1560}, {5400, 2280}}}, 5},
    {"The Magic Square",
     {{{1440, 480},
       {3000, 480},
       {4560, 480},
       {1440, 2040},
       {4560, 2040},
       {1440, 3600},
       {3000, 3600},
       {4560, 3600},
       {3000, 2040}}},
     9},
}};

constexpr int kAstrologicalCircle = 2;
// Indexed like the circle's own positions 0 to 11. Position 12, the centre pile, has no entry here
// and lands on its pile corner. For example, p 0 lands at (240, 1920), while its pile sits at
// (240, 2040).
constexpr std::array<PilePlace, 12> kCirclePlacements = {{{240, 1920},
                                                          {600, 3120},
                                                          {1800, 3600},
                                                          {3000, 3840},
                                                          {4200, 3600},
                                                          {5400, 3120},
                                                          {5760, 1920},
                                                          {5400, 720},
                                                          {4200, 360},
                                                          {3000, 120},
                                                          {1800, 360},
                                                          {600, 720}}};

const SpreadEntry& Spread(int s) {
  // The assert is active only where NDEBUG is not defined; callers must keep s in [0,
  // kSpreadCount).
  assert(s >= 0 && s < kSpreadCount);
  return kSpreads[static_cast<size_t>(s)];
}

const PilePlace& Pile(int s, int p) {
  // p is bounded by the spread's count, not by kMaxPositions. Position 3 of the Three-Card Spread
  // fails here even though the array has room for it.
  assert(p >= 0 && p < Spread(s).count);
  return Spread(s).piles[static_cast<size_t>(p)];
}

}  // namespace

std::string_view SpreadName(int s) { return Spread(s).name; }

int PositionCount(int s) { return Spread(s).count; }

int PileLeft(int s, int p) { return Pile(s, p).Left; }

int PileTop(int s, int p) { return Pile(s, p).Top; }

PilePlace PlacementPoint(int s, int p) {
  // The size check sends the centre position, p 12, on to Pile, which then checks it against the
  // count of 13.
  if (s == kAstrologicalCircle && p < static_cast<int>(kCirclePlacements.size())) {
    return kCirclePlacements[static_cast<size_t>(p)];
  }
  return Pile(s, p);
}

}  // namespace spreads
