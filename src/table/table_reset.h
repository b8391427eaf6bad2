#pragma once

namespace table {

// The deck-order draw of a table reset: the slot being filled and the card tried for it.
struct DeckDrawState {
  int DrawCandidate = 0;
  int DrawIndex = 0;
};

}  // namespace table
