#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace deck {

// One card's interpretation as its paragraphs, in reading order. The catalogue joins
// them with nothing in between, so each paragraph carries its own trailing spacing.
using MeaningParagraphs = std::vector<std::string_view>;

// Rows of each suit run ace, two .. ten, page, knight, queen, king; the major arcana 0 .. 21.
extern const std::array<MeaningParagraphs, 14> kCupsMeanings;
extern const std::array<MeaningParagraphs, 22> kMajorMeanings;
extern const std::array<MeaningParagraphs, 14> kPentaclesMeanings;
extern const std::array<MeaningParagraphs, 14> kSwordsMeanings;
extern const std::array<MeaningParagraphs, 14> kWandsMeanings;

}  // namespace deck
