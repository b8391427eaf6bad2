/*
 * Builds the 78-card list once, in catalogue order, and returns the same vector to every caller;
 * each card's stem is a prefix followed by a two-digit number.
 */
#include "deck_list.h"

#include <cstdio>

namespace card_art {
namespace {

std::string TwoDigits(const char* prefix, int n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, n);
  return buffer;
}

void AppendSuit(std::vector<CardSpec>& cards, Suit suit, const char* prefix) {
  // Ranks 1 to 14 give stems such as cups01 through cups14.
  for (int rank = 1; rank <= kRanksPerSuit; ++rank) cards.push_back({false, rank, suit, TwoDigits(prefix, rank)});
}

std::vector<CardSpec> BuildDeck() {
  std::vector<CardSpec> cards;
  cards.reserve(kCardCount);
  AppendSuit(cards, Suit::Cups, "cups");
  for (int n = 0; n < kMajorCount; ++n) cards.push_back({true, n, Suit::Cups, TwoDigits("maj", n)});
  AppendSuit(cards, Suit::Pentacles, "pents");
  AppendSuit(cards, Suit::Swords, "swords");
  AppendSuit(cards, Suit::Wands, "wands");
  return cards;
}

}  // namespace

const std::vector<CardSpec>& AllCards() {
  // As a function-local static, it is built on the first call, and that initialisation is
  // thread-safe since C++11.
  static const std::vector<CardSpec> cards = BuildDeck();
  return cards;
}

}  // namespace card_art
