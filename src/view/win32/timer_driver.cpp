/*
 * Maps the form's timer ids onto Windows thread timers kept in running_. Each Windows callback is
 * routed back through the one static driver pointer to the tick handler, and arrives only while
 * the thread dispatches messages.
 */
#include "view/win32/timer_driver.h"

#include <cassert>

namespace view::win32 {
namespace {

TimerDriver* theDriver = nullptr;

}  // namespace

TimerDriver::TimerDriver() {
  // A second driver would take over the callback's pointer from the first, so only one may exist
  // at a time.
  assert(theDriver == nullptr);
  theDriver = this;
}

TimerDriver::~TimerDriver() {
  for (auto& [id, windowsId] : running_) KillTimer(nullptr, windowsId);
  theDriver = nullptr;
}

void TimerDriver::Start(table::TimerId id) {
  // Starting a running timer starts its interval again: a new Windows timer in its place.
  Stop(id);
  const UINT_PTR windowsId = SetTimer(nullptr, 0, static_cast<UINT>(table::TimerInterval(id)), &TimerDriver::OnTimer);
  // If SetTimer fails, the id stays out of running_ and IsRunning reports false.
  if (windowsId != 0) running_[id] = windowsId;
}

void TimerDriver::Stop(table::TimerId id) {
  auto found = running_.find(id);
  if (found == running_.end()) return;
  KillTimer(nullptr, found->second);
  running_.erase(found);
}

bool TimerDriver::IsRunning(table::TimerId id) const { return running_.contains(id); }

void CALLBACK TimerDriver::OnTimer(HWND, UINT, UINT_PTR windowsId, DWORD) {
  // A tick arriving after the driver is gone, or for an id no longer running, is ignored.
  if (theDriver == nullptr) return;
  for (const auto& [id, running] : theDriver->running_) {
    if (running != windowsId) continue;
    if (theDriver->onTick_) theDriver->onTick_(id);
    return;
  }
}

}  // namespace view::win32
