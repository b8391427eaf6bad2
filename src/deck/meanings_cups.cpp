#include "deck/card_meanings.h"

namespace deck {

const std::array<MeaningParagraphs, 14> kCupsMeanings = {{
    // 0 ACE OF CUPS (4 paragraphs)
    {},
    // 1 TWO OF CUPS (4 paragraphs)
    {},
    // 2 THREE OF CUPS (5 paragraphs)
    {},
    // 3 FOUR OF CUPS (5 paragraphs)
    {},
    // 4 FIVE OF CUPS (4 paragraphs)
    {},
    // 5 SIX OF CUPS (5 paragraphs)
    {},
    // 6 SEVEN OF CUPS (6 paragraphs)
    {},
    // 7 EIGHT OF CUPS (5 paragraphs)
    {},
    // 8 NINE OF CUPS (6 paragraphs)
    {},
    // 9 TEN OF CUPS (5 paragraphs)
    {},
    // 10 PAGE OF CUPS (3 paragraphs)
    {},
    // 11 KNIGHT OF CUPS (5 paragraphs)
    {},
    // 12 QUEEN OF CUPS (4 paragraphs)
    {},
    // 13 KING OF CUPS (3 paragraphs)
    {},
}};

}  // namespace deck
