#pragma once

#include <cassert>
#include <functional>
#include <map>

#include "table/timers.h"

namespace testing_support {

// Drives the form's timers in virtual time: Advance(ms) fires every due tick in time order,
// each timer ticking one interval after it was (re)started and every interval after that.
class VirtualClock : public table::TimerDriver {
 public:
  using TickHandler = std::function<void(table::TimerId)>;

  void SetTickHandler(TickHandler handler) { onTick_ = std::move(handler); }

  void Start(table::TimerId id) override {
    assert(table::TimerInterval(id) > 0);  // a timer without an interval would tick forever
    due_[id] = {now_ + table::TimerInterval(id), ++sequence_};
  }
  void Stop(table::TimerId id) override { due_.erase(id); }
  bool IsRunning(table::TimerId id) const override { return due_.count(id) != 0; }

  long Now() const { return now_; }

  void Advance(long ms) {
    const long until = now_ + ms;
    while (true) {
      auto next = due_.end();
      for (auto it = due_.begin(); it != due_.end(); ++it) {
        if (next == due_.end() || it->second < next->second) next = it;
      }
      if (next == due_.end() || next->second.at > until) break;
      const table::TimerId id = next->first;
      now_ = next->second.at;
      next->second = {now_ + table::TimerInterval(id), ++sequence_};
      if (onTick_) onTick_(id);
    }
    now_ = until;
  }

 private:
  struct Due {
    long at;
    long order;  // ties go to the timer that was scheduled first
    bool operator<(const Due& other) const { return at != other.at ? at < other.at : order < other.order; }
  };
  std::map<table::TimerId, Due> due_;
  long now_ = 0;
  long sequence_ = 0;
  TickHandler onTick_;
};

}  // namespace testing_support
