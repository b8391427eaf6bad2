#pragma once

#include <array>
#include <string_view>

namespace deck {

// The catalogue's rows as a reader sorts a deck: the major arcana first, then the four suits. The
// catalogue keeps each suit in one run of rows, ace to king.
struct Suit {
  std::string_view name;
  int first;  // catalogue row of its first card
  int count;
};

constexpr std::array<Suit, 5> kSuits = {{
    {"Major Arcana", 14, 22},
    {"Cups", 0, 14},
    {"Pentacles", 36, 14},
    {"Swords", 50, 14},
    {"Wands", 64, 14},
}};

}  // namespace deck
