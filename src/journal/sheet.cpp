// The reading sheet's contents and its two texts, written once for every view.
#include "journal/sheet.h"

#include <cstring>

#include "deck/card_catalogue.h"

namespace journal {
namespace {

// Trims spaces and newlines only. " a b\n" becomes "a b", and a text of only blanks becomes empty.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \n") - first + 1));
}

// The person's words read as typed: what Markdown takes for markup anywhere, or at the start of a
// line (a list, a heading's underline), is escaped; line breaks stay line breaks.
std::string Escaped(const std::string& text) {
  std::string out;
  bool lineStart = true;
  bool leadingDigits = false;
  for (const char ch : text) {
    if (ch == '\n') {
      // Two trailing spaces make a Markdown hard line break, so a typed newline does not join two
      // lines into one.
      out += "  \n";
      lineStart = true;
      continue;
    }
    const bool markup = std::strchr("\\`*_[]<>#|~", ch) != nullptr;
    // A "-", "+" or "=" is escaped only at a line's start, which stops a list or a heading
    // underline. leadingDigits stays true only while every character since the line start is a
    // digit. So in "12. x" the dot is escaped, but in "a1. x" it is not.
    const bool listMark = (lineStart && std::strchr("-+=", ch)) || (leadingDigits && (ch == '.' || ch == ')'));
    // strchr matches the string's terminator when ch is '\0', so without this check a NUL byte
    // would count as markup.
    if (ch != '\0' && (markup || listMark)) out += '\\';
    leadingDigits = (lineStart || leadingDigits) && ch >= '0' && ch <= '9';
    lineStart = false;
    out += ch;
  }
  return out;
}

std::string CardLine(const SheetCard& card) {
  return card.name + ", " + card.orientation + (card.placedByHand ? ", placed by hand" : "");
}

}  // namespace

// A name not in the catalogue, such as one from an imported file, gives nullopt. The sheet then
// shows that card without a face image or meanings.
std::optional<int> CardNamed(const std::string& name) {
  for (int c = 0; c < deck::kCardCount; ++c) {
    if (deck::CardName(c) == name) return c;
  }
  return std::nullopt;
}

Sheet SheetOf(const Reading& reading, const std::string& when) {
  Sheet sheet{reading.question, reading.spread, when, reading.notes, {}};
  for (const Card& card : reading.cards) {
    SheetCard shown{card.position,     card.title,           card.card, card.reversed ? "reversed" : "upright",
                    card.placedByHand, CardNamed(card.card), "",        {}};
    if (shown.card) {
      shown.faceStem = std::string(deck::CardImageStem(*shown.card));
      for (std::string_view paragraph : deck::MeaningParagraphsOf(*shown.card))
        shown.paragraphs.push_back(Trimmed(paragraph));
    }
    sheet.cards.push_back(std::move(shown));
  }
  return sheet;
}

std::string SheetMarkdown(const Sheet& sheet) {
  std::string out = "# " + Escaped(sheet.spread) + "\n\n";
  if (!sheet.question.empty()) out += "Question: " + Escaped(sheet.question) + "  \n";
  out += "Date: " + Escaped(sheet.when) + "\n";
  for (const SheetCard& card : sheet.cards) {
    // The escaped dot keeps "3. Title" from being read as an ordered list starting at 3.
    out += "\n## " + std::to_string(card.position) + "\\. " + Escaped(card.title) + "\n\n";
    // CardLine begins with the exact name. Cutting that many characters leaves ", reversed, placed
    // by hand", so only the escaped name is bold.
    out += "**" + Escaped(card.name) + "**" + CardLine(card).substr(card.name.size()) + "\n";
    for (const std::string& paragraph : card.paragraphs) out += "\n" + Escaped(paragraph) + "\n";
  }
  if (!sheet.notes.empty()) out += "\n## Notes\n\n" + Escaped(sheet.notes) + "\n";
  return out;
}

// Plain text is not escaped. It names the spread on its own line because there is no heading.
std::string SheetPlainText(const Sheet& sheet) {
  std::string out;
  if (!sheet.question.empty()) out += "Question: " + sheet.question + "\n";
  out += "Spread: " + sheet.spread + "\nDate: " + sheet.when + "\n";
  for (const SheetCard& card : sheet.cards) {
    out += "\n" + std::to_string(card.position) + ". " + card.title + "\n" + CardLine(card) + "\n";
    for (const std::string& paragraph : card.paragraphs) out += "\n" + paragraph + "\n";
  }
  if (!sheet.notes.empty()) out += "\nNotes:\n" + sheet.notes + "\n";
  return out;
}

}  // namespace journal
