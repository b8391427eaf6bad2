#include "deck/card_meanings.h"

namespace deck {

const std::array<MeaningParagraphs, 14> kPentaclesMeanings = {{
    // 36 ACE OF PENTACLES (4 paragraphs)
    {},
    // 37 TWO OF PENTACLES (6 paragraphs)
    {},
    // 38 THREE OF PENTACLES (5 paragraphs)
    {},
    // 39 FOUR OF PENTACLES (6 paragraphs)
    {},
    // 40 FIVE OF PENTACLES (6 paragraphs)
    {},
    // 41 SIX OF PENTACLES (5 paragraphs)
    {},
    // 42 SEVEN OF PENTACLES (6 paragraphs)
    {},
    // 43 EIGHT OF PENTACLES (5 paragraphs)
    {},
    // 44 NINE OF PENTACLES (5 paragraphs)
    {},
    // 45 TEN OF PENTACLES (5 paragraphs)
    {},
    // 46 PAGE OF PENTACLES (3 paragraphs)
    {},
    // 47 KNIGHT OF PENTACLES (5 paragraphs)
    {},
    // 48 QUEEN OF PENTACLES (7 paragraphs)
    {},
    // 49 KING OF PENTACLES (3 paragraphs)
    {},
}};

}  // namespace deck
