// The titles of the positions, spread by spread: what the card lying at each position stands for.
#include "spreads/position_titles.h"

#include <array>

#include "spreads/spread_catalogue.h"

namespace spreads {
namespace {

// Row s holds spread s's titles by position number; only the first PositionCount(s) are used.
constexpr std::array<std::array<std::string_view, kMaxPositions>, kSpreadCount> kTitles = {{
    // 0 "The Three-Card Spread"
    {"The Past", "The Present", "The Future"},
    // 1 "The Celtic Cross"
    {"Present Position", "Immediate Influences", "The Questioner's Life", "Root of the Reading", "Past Influences",
     "Future Influences", "The Questioner's Feelings", "Outside Influences", "Hopes and Fears", "Outcome"},
    // 2 "The Astrological Circle"
    {"Personality", "Resources", "Communication", "Home and Family", "Creativity, Children, and Artistry",
     "Work and Health", "Partnerships", "Death, Feelings, Emotions.", "Travel, Education, and Interests",
     "Careers and Ambitions", "Friendships", "Secrets, Fears, Limitations", "Hopes and Wishes"},
    // 3 "The Triangle"
    {"Present Situation", "Present Situation", "Immediate Future", "Immediate Future", "Long-term Future",
     "Long-term Future", "Current Issue and the Answer"},
    // 4 "The Consequences Spread"
    {"Current Circumstances", "Immediate Prospects", "Past Actions", "Future Actions", "The Questioner's Potential",
     "Outside Influences", "Outcome"},
    // 5 "The Calendar Spread"
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December", "Year"},
    // 6 "The Five-Card Horseshoe Spread"
    {"Present Position", "Present Desires", "The Unexpected", "Immediate Future", "Outcome"},
    // 7 "The Magic Square"
    {"You", "External Factors", "What is Around You", "Your Hopes and Fears", "Choices and Opportunities",
     "What You Believe", "What Hinders You", "What Helps You", "Potential"},
}};

}  // namespace

std::optional<std::string_view> PositionTitle(int s, int k) {
  if (s < 0 || s >= kSpreadCount || k < 1 || k > PositionCount(s)) return std::nullopt;
  return kTitles[static_cast<size_t>(s)][static_cast<size_t>(k - 1)];
}

}  // namespace spreads
