// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"

#include <QTimer>

namespace platform {

namespace detail {
class TimerObject : public QTimer {};
}  // namespace detail

TTimer::TTimer() = default;

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (enabled_) Restart();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_) {
    Restart();
  } else if (timer_) {
    timer_->stop();
  }
}

void TTimer::Restart() {
  if (!timer_) {
    timer_ = std::make_unique<detail::TimerObject>();
    // A pace the user sees: the coarse default may fire up to 5 % early.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
      if (OnTimer) OnTimer();
    });
  }
  timer_->start(interval_);
}

}  // namespace platform
