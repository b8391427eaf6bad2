#pragma once

#include <array>
#include <string>
#include <string_view>

#include "deck/card_catalogue.h"

namespace table {

// The settings name under which the choice is kept between runs.
constexpr std::string_view kReversedCardsSetting = "ReversedCards";

// Reversed cards: whether table resets draw orientations, and the one drawn for each deck slot,
// which goes with the card wherever its back is laid.
struct OrientationState {
  bool ReversedCards = false;
  std::array<bool, deck::kCardCount> Reversed{};
};

// A card's name, or its position's title, as it is shown and heard: ", reversed" follows it when
// the card lies reversed, and nothing otherwise.
std::string Oriented(std::string_view text, bool reversed);

}  // namespace table
