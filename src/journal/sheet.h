#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal.h"

namespace journal {

// One position of a reading sheet: what lay there and what it means.
struct SheetCard {
  int position = 0;
  std::string title;
  std::string name;
  std::string orientation;  // "upright" or "reversed"
  bool placedByHand = false;
  std::optional<int> card;  // the card index, when the name is one of the deck's
  std::string faceStem;     // the card's picture, without folder or extension; empty when unknown
  std::vector<std::string> paragraphs;
};

// A reading laid out for reading, printing and sharing.
struct Sheet {
  std::string question;
  std::string spread;
  std::string when;  // as the person reads dates
  std::string notes;
  std::vector<SheetCard> cards;
};

// The deck's card of that name, if it is one of the deck's.
std::optional<int> CardNamed(const std::string& name);

// The sheet of a reading; `when` is its date as it is to be shown.
Sheet SheetOf(const Reading& reading, const std::string& when);

// The sheet as Markdown (the person's own words escaped, so that they read as they were typed) and
// as plain text. Both set each paragraph apart with an empty line.
std::string SheetMarkdown(const Sheet& sheet);
std::string SheetPlainText(const Sheet& sheet);

}  // namespace journal
