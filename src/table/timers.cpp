/*
 * Maps each form timer to its tick interval in milliseconds; shuffle timers come from the
 * shuffle's state table.
 */
#include "table/timers.h"

#include <algorithm>

#include "table/shuffle.h"

namespace table {

int TimerInterval(TimerId id) {
  if (std::ranges::find(ShuffleTimers(), id) != ShuffleTimers().end()) return 80;
  if (id >= kFirstRevealTimer && id <= kLastRevealTimer) return 70;
  if (id == kIntroStepTimer) return 10;
  if (id == kIntroLaunchTimer) return 200;
  return 0;
}

}  // namespace table
