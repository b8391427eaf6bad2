#pragma once

namespace table {

// The form's timers by their own numbers: Timer2 .. Timer32.
using TimerId = int;

// The shuffle: the hide phase, row by row from the top, then one of three show orders.
constexpr TimerId kHideTopRowTimer = 2, kHideMiddleRowTimer = 4, kHideBottomRowTimer = 6;
constexpr TimerId kRowOrderBottomTimer = 3, kRowOrderMiddleTimer = 5, kRowOrderTopTimer = 7;
constexpr TimerId kColumnOrderBottomTimer = 21, kColumnOrderMiddleTimer = 22, kColumnOrderTopTimer = 23;
constexpr TimerId kStaggeredBottomTimer = 24, kStaggeredMiddleTimer = 25, kStaggeredTopTimer = 26;
// The reveal: one timer per position, Timer8 + p.
constexpr TimerId kFirstRevealTimer = 8, kLastRevealTimer = 20;
// The title intro: a particle step, and a rocket's launch with the canvas's slide.
constexpr TimerId kIntroStepTimer = 31, kIntroLaunchTimer = 32;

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
