#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace deck {

constexpr int kCardCount = 78;

struct CardEntry {
  std::string Name;
  std::string ImageStem;
  std::string Meaning;
  // The card index lying under the back of deck slot = this row; unrelated to the row's card.
  std::int16_t DeckCard = 0;
};

using CardTable = std::array<CardEntry, kCardCount>;

// Name and picture stem of card c, straight from the built-in table.
std::string_view CardName(int c);
std::string_view CardImageStem(int c);

// The paragraphs of card c's interpretation, in order.
const std::vector<std::string_view>& MeaningParagraphsOf(int c);

// Sets Name, ImageStem and Meaning of all 78 rows; DeckCard is left alone.
void FillCatalogue(CardTable& cards);

}  // namespace deck
