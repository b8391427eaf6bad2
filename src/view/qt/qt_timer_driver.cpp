/*
 * Keeps one QTimer per timer id, made on the first Start with that id's interval. Each timeout is
 * forwarded with its id to the tick handler, when one is set.
 */
#include "view/qt/qt_timer_driver.h"

namespace view {

QtTimerDriver::QtTimerDriver(QObject* parent) : QObject(parent) {}

QTimer& QtTimerDriver::TimerFor(table::TimerId id) {
  auto& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(table::TimerInterval(id));
    connect(timer.get(), &QTimer::timeout, this, [this, id] {
      if (onTick_) onTick_(id);
    });
  }
  return *timer;
}

void QtTimerDriver::Start(table::TimerId id) { TimerFor(id).start(); }

// Stop and IsRunning never create a timer, so an id that was never started counts as not running.
void QtTimerDriver::Stop(table::TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool QtTimerDriver::IsRunning(table::TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

}  // namespace view
