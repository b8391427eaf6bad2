#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "table/form.h"

namespace testing_support {

// The position a frame of four bars surrounds (its card, and the card's name once shown, with the
// frame's width all round), or -1 when the frame is hidden; any other shape fails.
inline int FramedPosition(const table::frmReading& form, const std::array<int, 4>& frame) {
  const table::Control& top = form.controls[frame[0]];
  if (!top.Visible) {
    for (int id : frame) EXPECT_FALSE(form.controls[id].Visible);
    return -1;
  }
  constexpr int kAround = 30, kBar = 30;  // two pixels at 96 DPI
  for (int p = 0; p < table::kPositions; ++p) {
    const table::Control& pile = form.controls[form.imgPile[p]];
    const table::Control& name = form.controls[form.Label1[p]];
    int left = pile.Left, right = pile.Left + pile.Width, bottom = pile.Top + pile.Height;
    if (name.Visible) {
      left = std::min(left, name.Left);
      right = std::max(right, name.Left + name.Width);
      bottom = std::max(bottom, name.Top + name.Height);
    }
    if (top.Left != left - kAround || top.Top != pile.Top - kAround) continue;
    const int width = right - left + 2 * kAround, height = bottom - pile.Top + 2 * kAround;
    const struct {
      int id, left, top, width, height;
    } bars[] = {{frame[0], top.Left, top.Top, width, kBar},
                {frame[1], top.Left, top.Top + height - kBar, width, kBar},
                {frame[2], top.Left, top.Top, kBar, height},
                {frame[3], top.Left + width - kBar, top.Top, kBar, height}};
    for (const auto& b : bars) {
      const table::Control& bar = form.controls[b.id];
      EXPECT_TRUE(bar.Visible) << bar.name;
      EXPECT_EQ((std::array{bar.Left, bar.Top, bar.Width, bar.Height}), (std::array{b.left, b.top, b.width, b.height}))
          << bar.name;
    }
    return p;
  }
  ADD_FAILURE() << "the frame surrounds no position";
  return -2;
}

}  // namespace testing_support
