#include "table/timers.h"

namespace table {

int TimerInterval(TimerId id) {
  if ((id >= kFirstShuffleTimer && id <= kLastShuffleTimer) || (id >= 21 && id <= 26)) return 80;
  if (id >= kFirstRevealTimer && id <= kLastRevealTimer) return 70;
  if (id == kIntroStepTimer) return 10;
  if (id == kIntroLaunchTimer) return 200;
  return 0;
}

}  // namespace table
