#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "table/timers.h"

namespace view {

// The form's timers as QTimers; each tick is handed to the form, then the view is refreshed.
class QtTimerDriver : public QObject, public table::TimerDriver {
  Q_OBJECT
 public:
  using TickHandler = std::function<void(table::TimerId)>;
  explicit QtTimerDriver(QObject* parent = nullptr);
  void SetTickHandler(TickHandler handler) { onTick_ = std::move(handler); }

  void Start(table::TimerId id) override;
  void Stop(table::TimerId id) override;
  bool IsRunning(table::TimerId id) const override;

 private:
  QTimer& TimerFor(table::TimerId id);
  std::map<table::TimerId, std::unique_ptr<QTimer>> timers_;
  TickHandler onTick_;
};

}  // namespace view
