#pragma once

#include <optional>
#include <string_view>

namespace spreads {

// The title of position number k (1-based) of spread s, for 1 <= k <= PositionCount(s); no title
// for any other k or s.
std::optional<std::string_view> PositionTitle(int s, int k);

}  // namespace spreads
