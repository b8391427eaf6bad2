/*
 * Maps each card index 0 to 77 to its display name, picture file stem and interpretation text, all
 * taken from tables built into the program. kNaming holds names and stems in one array indexed by
 * card. The interpretations live in five per-group arrays, so MeaningParagraphsOf turns a card
 * index into a group and an offset. FillCatalogue walks every index once and copies these pieces
 * into a CardTable row.
 */
#include "deck/card_catalogue.h"

#include "deck/card_meanings.h"

namespace deck {
namespace {

// One kNaming row. Its position in the array is the card index, and the stem is the base name of
// that card's picture.
struct CardNaming {
  std::string_view name;
  std::string_view stem;
};

// Cups, the major arcana 0 to 21, pentacles, swords, wands; each suit ace to king.
constexpr std::array<CardNaming, kCardCount> kNaming = {{
    {"ACE OF CUPS", "cups01"},
    {"TWO OF CUPS", "cups02"},
    {"THREE OF CUPS", "cups03"},
    {"FOUR OF CUPS", "cups04"},
    {"FIVE OF CUPS", "cups05"},
    {"SIX OF CUPS", "cups06"},
    {"SEVEN OF CUPS", "cups07"},
    {"EIGHT OF CUPS", "cups08"},
    {"NINE OF CUPS", "cups09"},
    {"TEN OF CUPS", "cups10"},
    {"PAGE OF CUPS", "cups11"},
    {"KNIGHT OF CUPS", "cups12"},
    {"QUEEN OF CUPS", "cups13"},
    {"KING OF CUPS", "cups14"},
    {"THE FOOL", "maj00"},
    {"THE MAGICIAN", "maj01"},
    {"THE HIGH PRIESTESS", "maj02"},
    {"THE EMPRESS", "maj03"},
    {"THE EMPEROR", "maj04"},
    {"THE HIEROPHANT", "maj05"},
    {"THE LOVERS", "maj06"},
    {"THE CHARIOT", "maj07"},
    {"STRENGHT", "maj08"},
    {"THE HERMIT", "maj09"},
    {"WHEEL OF FORTUNE", "maj10"},
    {"JUSTICE", "maj11"},
    {"THE HANGED MAN", "maj12"},
    {"DEATH", "maj13"},
    {"TEMPERANCE", "maj14"},
    {"THE DEVIL", "maj15"},
    {"THE TOWER", "maj16"},
    {"THE STAR", "maj17"},
    {"THE MOON", "maj18"},
    {"THE SUN", "maj19"},
    {"JUDGEMENT", "maj20"},
    {"THE WORLD", "maj21"},
    {"ACE OF PENTACLES", "pents01"},
    {"TWO OF PENTACLES", "pents02"},
    {"THREE OF PENTACLES", "pents03"},
    {"FOUR OF PENTACLES", "pents04"},
    {"FIVE OF PENTACLES", "pents05"},
    {"SIX OF PENTACLES", "pents06"},
    {"SEVEN OF PENTACLES", "pents07"},
    {"EIGHT OF PENTACLES", "pents08"},
    {"NINE OF PENTACLES", "pents09"},
    {"TEN OF PENTACLES", "pents10"},
    {"PAGE OF PENTACLES", "pents11"},
    {"KNIGHT OF PENTACLES", "pents12"},
    {"QUEEN OF PENTACLES", "pents13"},
    {"KING OF PENTACLES", "pents14"},
    {"ACE OF SWORDS", "swords01"},
    {"TWO OF SWORDS", "swords02"},
    {"THREE OF SWORDS", "swords03"},
    {"FOUR OF SWORDS", "swords04"},
    {"FIVE OF SWORDS", "swords05"},
    {"SIX OF SWORDS", "swords06"},
    {"SEVEN OF SWORDS", "swords07"},
    {"EIGHT OF SWORDS", "swords08"},
    {"NINE OF SWORDS", "swords09"},
    {"TEN OF SWORDS", "swords10"},
    {"PAGE OF SWORDS", "swords11"},
    {"KNIGHT OF SWORDS", "swords12"},
    {"QUEEN OF SWORDS", "swords13"},
    {"KING OF SWORDS", "swords14"},
    {"ACE OF WANDS", "wands01"},
    {"TWO OF WANDS", "wands02"},
    {"THREE OF WANDS", "wands03"},
    {"FOUR OF WANDS", "wands04"},
    {"FIVE OF WANDS", "wands05"},
    {"SIX OF WANDS", "wands06"},
    {"SEVEN OF WANDS", "wands07"},
    {"EIGHT OF WANDS", "wands08"},
    {"NINE OF WANDS", "wands09"},
    {"TEN OF WANDS", "wands10"},
    {"PAGE OF WANDS", "wands11"},
    {"KNIGHT OF WANDS", "wands12"},
    {"QUEEN OF WANDS", "wands13"},
    {"KING OF WANDS", "wands14"},
}};

}  // namespace

// Both lookups use at(), so an index outside 0 to 77 throws std::out_of_range rather than reading
// past the table. A negative index becomes a huge unsigned value and throws the same way.
std::string_view CardName(int c) { return kNaming.at(c).name; }

std::string_view CardImageStem(int c) { return kNaming.at(c).stem; }

// The ranges follow kNaming's order: 14 cups, 22 major arcana, then 14 each of pentacles, swords
// and wands. Each branch subtracts its group's first index. For example, c = 40 fails the first
// two tests, passes c < 50 and reads kPentaclesMeanings row 4, the five of pentacles. A c of 78 or
// more falls to the wands branch, where at() throws.
const std::vector<std::string_view>& MeaningParagraphsOf(int c) {
  if (c < 14) return kCupsMeanings.at(c);
  if (c < 36) return kMajorMeanings.at(c - 14);
  if (c < 50) return kPentaclesMeanings.at(c - 36);
  if (c < 64) return kSwordsMeanings.at(c - 50);
  return kWandsMeanings.at(c - 64);
}

// Rows are overwritten in place, and the names and stems are copied from the string_views into
// each row's own std::string.
void FillCatalogue(CardTable& cards) {
  for (int c = 0; c < kCardCount; ++c) {
    CardEntry& row = cards[c];
    row.Name = CardName(c);
    row.ImageStem = CardImageStem(c);
    // The text is cleared first so that a second call rebuilds it rather than appending to what an
    // earlier call left.
    row.Meaning.clear();
    // Paragraphs are joined with nothing between them, so the spacing comes only from each
    // paragraph's own trailing space.
    for (std::string_view paragraph : MeaningParagraphsOf(c)) row.Meaning += paragraph;
  }
}

}  // namespace deck
