#pragma once

#include <string>
#include <vector>

namespace card_art {

enum class Suit { Cups, Pentacles, Swords, Wands };

// One card of the deck as the painter sees it: either a major arcanum with its
// number 0..21, or a suit card with its rank 1 (ace) .. 10, 11 page, 12 knight,
// 13 queen, 14 king.
struct CardSpec {
  bool major = false;
  int number = 0;  // major arcana: 0..21; suit cards: 1..14
  Suit suit = Suit::Cups;
  std::string stem;  // file stem the program looks the face up by, e.g. "cups01"
};

constexpr int kCardCount = 78;
constexpr int kMajorCount = 22;
constexpr int kRanksPerSuit = 14;

// All 78 cards in the order of the program's card catalogue: cups, the major
// arcana, pentacles, swords, wands.
const std::vector<CardSpec>& AllCards();

// The file stem of the back picture, beside the faces.
inline constexpr const char* kBackStem = "Bck";

}  // namespace card_art
