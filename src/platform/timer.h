// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer on the message loop: while enabled, OnTimer runs every Interval milliseconds, from
// the loop (or from ProcessMessages), never from inside the call that enabled it. A timer starts
// disabled; enabling it, or changing the interval of an enabled one, starts the count afresh.
// Destroying it stops it: nothing runs afterwards.

#include <functional>
#include <memory>

namespace platform {

namespace detail {
class TimerObject;
}

class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  // Needs the Qt application (TApplication::Initialize) to enable.
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Restart();

  std::unique_ptr<detail::TimerObject>
      timer_;  // made on first enabling, once the Qt application runs
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace platform
