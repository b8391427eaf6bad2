#pragma once

namespace table {

// The form's timers by their own numbers: Timer2 .. Timer32.
using TimerId = int;

constexpr int kFirstShuffleTimer = 2, kLastShuffleTimer = 7;  // and 21 .. 26
constexpr int kFirstRevealTimer = 8, kLastRevealTimer = 20;   // one per position
constexpr int kIntroStepTimer = 31, kIntroLaunchTimer = 32;

// Interval of a timer in milliseconds, or 0 when the form has no timer of that number.
int TimerInterval(TimerId id);

// Starts and stops the form's timers. A started timer first ticks one interval after it was
// started; starting a running timer starts its interval again.
class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  virtual void Start(TimerId id) = 0;
  virtual void Stop(TimerId id) = 0;
  virtual bool IsRunning(TimerId id) const = 0;
};

}  // namespace table
