// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "platform/application.h"

namespace {

using platform::TTimer;

// In milliseconds. Every wait and bound below is a multiple of it, so 3 * Interval is 180 ms.
constexpr int Interval = 60;
constexpr int Patience = 5000;  // a loaded machine may serve the loop late, never early

TEST(Timer, RunsOnTimerFromTheLoopEveryIntervalWhileEnabled) {
  TTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  timer.SetInterval(Interval);
  QElapsedTimer clock;
  clock.start();
  timer.SetEnabled(true);
  // One pass of the loop straight after enabling shows that the first shot waits for the interval
  // and is not fired at once.
  platform::Application->ProcessMessages();
  EXPECT_EQ(fired, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, Patience));
  // The clock was started before the timer, so a reading under 60 ms could only come from an early
  // shot.
  EXPECT_GE(clock.elapsed(), Interval);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, Patience));
  EXPECT_GE(clock.elapsed(), 3 * Interval);
  timer.SetEnabled(false);
  QTest::qWait(3 * Interval);
  EXPECT_EQ(fired, 3);
}

TEST(Timer, EnablingOrANewIntervalStartsTheCountAfresh) {
  TTimer timer;
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  timer.SetInterval(10 * Interval);
  timer.SetEnabled(true);
  // Uses up 60 of the 600 ms, so that the new interval of 120 ms arrives in the middle of a count.
  // If the time already spent were carried over, the shot would come about 60 ms after the clock
  // starts and fail the check.
  QTest::qWait(Interval);
  QElapsedTimer clock;
  clock.start();
  timer.SetInterval(2 * Interval);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, Patience));
  EXPECT_GE(clock.elapsed(), 2 * Interval);
  timer.SetEnabled(false);
  clock.restart();
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, Patience));
  EXPECT_GE(clock.elapsed(), 2 * Interval);
}

// A single shot: the handler disables its own timer, as a paced reply does.
TEST(Timer, AHandlerThatDisablesItsTimerRunsOnce) {
  TTimer timer;
  int fired = 0;
  timer.OnTimer = [&] {
    ++fired;
    timer.SetEnabled(false);
  };
  timer.SetInterval(Interval);
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, Patience));
  // Room for about three more shots, had the timer gone on after its handler disabled it.
  QTest::qWait(3 * Interval);
  EXPECT_EQ(fired, 1);
}

TEST(Timer, NothingRunsAfterAnEnabledTimerIsDestroyed) {
  int fired = 0;
  auto timer = std::make_unique<TTimer>();
  timer->OnTimer = [&] { ++fired; };
  timer->SetInterval(Interval);
  timer->SetEnabled(true);
  // Destroys the timer before its first interval has passed. The counter is declared first and so
  // outlives it, which lets the test read it afterwards.
  timer.reset();
  QTest::qWait(3 * Interval);
  EXPECT_EQ(fired, 0);
}

}  // namespace
