#include "palette.h"

#include <array>

namespace card_art::palette {

QColor SuitColour(Suit suit) {
  switch (suit) {
    case Suit::Cups:
      return {28, 84, 200};  // water blue
    case Suit::Pentacles:
      return {206, 146, 0};  // coin gold
    case Suit::Swords:
      return {112, 48, 160};  // steel violet
    case Suit::Wands:
      return {214, 62, 16};  // fire red
  }
  return kInk;
}

QColor SuitWash(Suit suit) {
  switch (suit) {
    case Suit::Cups:
      return {214, 228, 252};
    case Suit::Pentacles:
      return {250, 236, 178};
    case Suit::Swords:
      return {232, 218, 246};
    case Suit::Wands:
      return {252, 220, 200};
  }
  return kCream;
}

QColor MajorField(int number) {
  // Chosen per card to suit its emblem, and spread so that neighbours differ.
  static const std::array<QColor, kMajorCount> kFields = {{
      {250, 232, 150},  //  0 the yellow sky over the cliff
      {200, 40, 40},    //  1 magician's red
      {36, 52, 132},    //  2 night blue of the temple
      {92, 168, 72},    //  3 meadow green
      {220, 104, 24},   //  4 orange of the throne room
      {136, 28, 64},    //  5 wine of the vestments
      {248, 168, 196},  //  6 rose
      {64, 120, 192},   //  7 steel blue
      {244, 176, 40},   //  8 lion gold
      {64, 64, 92},     //  9 dusk grey
      {120, 60, 168},   // 10 violet
      {40, 140, 136},   // 11 teal
      {150, 210, 180},  // 12 pale green
      {28, 24, 32},     // 13 black
      {168, 216, 236},  // 14 pale blue
      {112, 16, 16},    // 15 dark red
      {60, 56, 84},     // 16 storm sky
      {20, 28, 88},     // 17 starry night
      {44, 40, 110},    // 18 moonlit indigo
      {255, 214, 64},   // 19 sunshine
      {132, 164, 220},  // 20 heaven blue
      {44, 120, 96},    // 21 laurel green
  }};
  return kFields.at(static_cast<size_t>(number));
}

}  // namespace card_art::palette
