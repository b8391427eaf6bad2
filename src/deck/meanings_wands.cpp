#include "deck/card_meanings.h"

namespace deck {

const std::array<MeaningParagraphs, 14> kWandsMeanings = {{
    // 64 ACE OF WANDS (4 paragraphs)
    {},
    // 65 TWO OF WANDS (5 paragraphs)
    {},
    // 66 THREE OF WANDS (5 paragraphs)
    {},
    // 67 FOUR OF WANDS (4 paragraphs)
    {},
    // 68 FIVE OF WANDS (4 paragraphs)
    {},
    // 69 SIX OF WANDS (11 paragraphs)
    {},
    // 70 SEVEN OF WANDS (5 paragraphs)
    {},
    // 71 EIGHT OF WANDS (5 paragraphs)
    {},
    // 72 NINE OF WANDS (4 paragraphs)
    {},
    // 73 TEN OF WANDS (5 paragraphs)
    {},
    // 74 PAGE OF WANDS (3 paragraphs)
    {},
    // 75 KNIGHT OF WANDS (5 paragraphs)
    {},
    // 76 QUEEN OF WANDS (4 paragraphs)
    {},
    // 77 KING OF WANDS (3 paragraphs)
    {},
}};

}  // namespace deck
