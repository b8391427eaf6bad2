// The virtual clock that the form's timer tests rely on.
#include <gtest/gtest.h>

#include <vector>

#include "support/virtual_clock.h"

namespace {

TEST(VirtualClock, FiresDueTicksInTimeOrderAndHandsOver) {
  testing_support::VirtualClock clock;
  std::vector<std::pair<long, int>> ticks;
  clock.SetTickHandler([&](table::TimerId id) {
    ticks.emplace_back(clock.Now(), id);
    if (id == 2) {  // a timer that hands over to another one at its first tick
      clock.Stop(2);
      clock.Start(4);
    }
  });
  clock.Start(2);   // 80 ms
  clock.Start(8);   // 70 ms
  clock.Start(32);  // 200 ms
  clock.Advance(215);
  const std::vector<std::pair<long, int>> expected = {{70, 8}, {80, 2}, {140, 8}, {160, 4}, {200, 32}, {210, 8}};
  EXPECT_EQ(ticks, expected);
  EXPECT_FALSE(clock.IsRunning(2));
  EXPECT_EQ(clock.Now(), 215);
}

}  // namespace
