#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

#include "platform/Waits.h"
#include "support/Hang.h"

using platform::WaitWhileHandlingEvents;

TEST(WaitWhileHandlingEvents, HandlesEventsUntilTheTimeHasPassedWithoutSpinning) {
  bool fired = false;
  const QObject scope;  // the timer goes with the test
  QTimer::singleShot(50, &scope, [&] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  const std::clock_t cpuBefore = std::clock();
  WaitWhileHandlingEvents(0.3);
  const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
  EXPECT_GE(clock.elapsed(), 300);
  EXPECT_LT(clock.elapsed(), testenv::kHangMs);  // it ends
  EXPECT_TRUE(fired);
  // A loop that only polls would use the whole 0.3 s of processor time.
  EXPECT_LT(cpuSeconds, 0.15);
}

TEST(WaitWhileHandlingEvents, NoTimeStillHandlesPendingEvents) {
  bool fired = false;
  const QObject scope;
  QTimer::singleShot(0, &scope, [&] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  WaitWhileHandlingEvents(0);
  WaitWhileHandlingEvents(-1);
  EXPECT_TRUE(fired);
  EXPECT_LT(clock.elapsed(), testenv::kHangMs);  // it ends
}
