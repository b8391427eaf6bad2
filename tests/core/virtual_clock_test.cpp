// The virtual clock that the form's timer tests rely on.
#include <gtest/gtest.h>

#include <vector>

#include "support/virtual_clock.h"

namespace {

TEST(VirtualClock, FiresDueTicksInTimeOrderAndHandsOver) {
  using table::kFirstRevealTimer, table::kHideMiddleRowTimer, table::kHideTopRowTimer, table::kIntroLaunchTimer;
  testing_support::VirtualClock clock;
  std::vector<std::pair<long, int>> ticks;
  clock.SetTickHandler([&](table::TimerId id) {
    ticks.emplace_back(clock.Now(), id);
    if (id == kHideTopRowTimer) {  // a timer that hands over to another one at its first tick
      clock.Stop(kHideTopRowTimer);
      clock.Start(kHideMiddleRowTimer);
    }
  });
  clock.Start(kHideTopRowTimer);   // 80 ms
  clock.Start(kFirstRevealTimer);  // 70 ms
  clock.Start(kIntroLaunchTimer);  // 200 ms
  clock.Advance(215);
  const std::vector<std::pair<long, int>> expected = {{70, kFirstRevealTimer},  {80, kHideTopRowTimer},
                                                      {140, kFirstRevealTimer}, {160, kHideMiddleRowTimer},
                                                      {200, kIntroLaunchTimer}, {210, kFirstRevealTimer}};
  EXPECT_EQ(ticks, expected);
  EXPECT_FALSE(clock.IsRunning(kHideTopRowTimer));
  EXPECT_EQ(clock.Now(), 215);
}

}  // namespace
