#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "table/timers.h"

namespace view::win32 {

// The form's timers as Windows thread timers, which need no window: the form starts some before its
// window exists. Each tick is handed on; one driver per program.
class TimerDriver : public table::TimerDriver {
 public:
  using TickHandler = std::function<void(table::TimerId)>;
  TimerDriver();
  ~TimerDriver() override;
  TimerDriver(const TimerDriver&) = delete;
  TimerDriver& operator=(const TimerDriver&) = delete;
  void SetTickHandler(TickHandler handler) { onTick_ = std::move(handler); }

  void Start(table::TimerId id) override;
  void Stop(table::TimerId id) override;
  bool IsRunning(table::TimerId id) const override;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR windowsId, DWORD);

  std::map<table::TimerId, UINT_PTR> running_;
  TickHandler onTick_;
};

}  // namespace view::win32
