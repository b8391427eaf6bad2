#pragma once

#include <string>
#include <vector>

namespace table {

// One card of the reading on the table that Open has turned (or is turning) over.
struct TableCard {
  int position = 0;  // the position's number in its spread, from 1
  std::string title;
  int card = 0;  // the card index, 0..77
  std::string name;
  bool reversed = false;
  bool placedByHand = false;  // put there from a physical deck rather than dealt
  bool operator==(const TableCard&) const = default;
};

// The reading as a person sees it on the table: the selected spread and its opened cards, by
// position. A card still face-down is not in it: the person does not know it yet.
struct TableReading {
  int spread = 0;
  std::string spreadName;
  std::vector<TableCard> cards;
  bool operator==(const TableReading&) const = default;
};

}  // namespace table
