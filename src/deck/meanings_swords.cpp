#include "deck/card_meanings.h"

namespace deck {

const std::array<MeaningParagraphs, 14> kSwordsMeanings = {{
    // 50 ACE OF SWORDS (4 paragraphs)
    {},
    // 51 TWO OF SWORDS (5 paragraphs)
    {},
    // 52 THREE OF SWORDS (5 paragraphs)
    {},
    // 53 FOUR OF SWORDS (5 paragraphs)
    {},
    // 54 FIVE OF SWORDS (6 paragraphs)
    {},
    // 55 SIX OF SWORDS (6 paragraphs)
    {},
    // 56 SEVEN OF SWORDS (6 paragraphs)
    {},
    // 57 EIGHT OF SWORDS (5 paragraphs)
    {},
    // 58 NINE OF SWORDS (5 paragraphs)
    {},
    // 59 TEN OF SWORDS (6 paragraphs)
    {},
    // 60 PAGE OF SWORDS (5 paragraphs)
    {},
    // 61 KNIGHT OF SWORDS (5 paragraphs)
    {},
    // 62 QUEEN OF SWORDS (4 paragraphs)
    {},
    // 63 KING OF SWORDS (3 paragraphs)
    {},
}};

}  // namespace deck
