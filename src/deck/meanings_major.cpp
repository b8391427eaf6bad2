#include "deck/card_meanings.h"

namespace deck {

const std::array<MeaningParagraphs, 22> kMajorMeanings = {{
    // 14 THE FOOL (3 paragraphs)
    {},
    // 15 THE MAGICIAN (4 paragraphs)
    {},
    // 16 THE HIGH PRIESTESS (4 paragraphs)
    {},
    // 17 THE EMPRESS (4 paragraphs)
    {},
    // 18 THE EMPEROR (4 paragraphs)
    {},
    // 19 THE HIEROPHANT (4 paragraphs)
    {},
    // 20 THE LOVERS (5 paragraphs)
    {},
    // 21 THE CHARIOT (4 paragraphs)
    {},
    // 22 STRENGHT (4 paragraphs)
    {},
    // 23 THE HERMIT (4 paragraphs)
    {},
    // 24 WHEEL OF FORTUNE (5 paragraphs)
    {},
    // 25 JUSTICE (5 paragraphs)
    {},
    // 26 THE HANGED MAN (4 paragraphs)
    {},
    // 27 DEATH (4 paragraphs)
    {},
    // 28 TEMPERANCE (4 paragraphs)
    {},
    // 29 THE DEVIL (6 paragraphs)
    {},
    // 30 THE TOWER (4 paragraphs)
    {},
    // 31 THE STAR (4 paragraphs)
    {},
    // 32 THE MOON (5 paragraphs)
    {},
    // 33 THE SUN (4 paragraphs)
    {},
    // 34 JUDGEMENT (5 paragraphs)
    {},
    // 35 THE WORLD (5 paragraphs)
    {},
}};

}  // namespace deck
