// The tests' driver of modal windows (testenv::WhenModal): what it arms ends
// with the scope that armed it, and a guard that fires fails its own test
// alone, leaving nothing to act on a later window.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "support/ui/ModalDriver.h"

namespace {

// The failures `work` reports, in order (the last line of each: what the
// driver said), kept from the test's own result.
std::vector<std::string> FailuresOf(const std::function<void()>& work) {
  testing::TestPartResultArray results;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    work();
  }
  std::vector<std::string> failures;
  for (int i = 0; i < results.size(); ++i) {
    const std::string message = results.GetTestPartResult(i).message();
    failures.push_back(message.substr(message.rfind('\n') + 1));
  }
  return failures;
}

// A modal dialog shown after the driver's scope ended is answered by a
// driver of its own alone, once.
void ExpectTheNextWindowAnsweredByItsOwnDriverAlone() {
  QDialog dialog;
  int acts = 0;
  const auto modal = testenv::WhenModal<QDialog>([&](QDialog& d) {
    ++acts;
    d.accept();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(acts, 1);
}

TEST(ModalDriver, AScopeWithoutItsWindowFailsAndActsOnNoLaterWindow) {
  bool early = false;
  const auto failures = FailuresOf([&] {
    const auto modal = testenv::WhenModal<QDialog>([&](QDialog& d) {
      early = true;
      d.reject();
    });
  });
  EXPECT_EQ(failures, std::vector<std::string>{"no modal window was shown"});
  ExpectTheNextWindowAnsweredByItsOwnDriverAlone();
  EXPECT_FALSE(early) << "the first scope's act ran on a later window";
}

// An act that works on past the hang limit, its window left open: the test
// fails, the window is closed so the test goes on, and what the act armed
// for a window that never came acts on no later one.
TEST(ModalDriver, AnActPastItsLimitFailsItsTestAloneAndLeavesNothingArmed) {
  QDialog dialog;
  bool innerActed = false;
  const auto failures = FailuresOf([&] {
    const auto modal = testenv::WhenModal<QDialog>(
        [&](QDialog& d) {
          // Work on past the limit below, until its guard has closed the dialog.
          EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, testenv::kHangMs));
          // A window the act would open next over the dialog, which is gone.
          const auto inner = testenv::WhenModal<QDialog>([&](QDialog& d) {
            innerActed = true;
            d.reject();
          });
        },
        100);
    dialog.exec();
  });
  EXPECT_EQ(failures, (std::vector<std::string>{"the modal window stayed open", "no modal window was shown"}));
  EXPECT_FALSE(dialog.isVisible());
  ExpectTheNextWindowAnsweredByItsOwnDriverAlone();
  EXPECT_FALSE(innerActed) << "an act armed in the cut-short act ran on a later window";
}

// The limit holds over one showing: a window closed in time and shown again
// later is not closed by the first scope's guard.
TEST(ModalDriver, AWindowClosedInTimeIsNotHeldToItsLimitWhenShownAgain) {
  QDialog dialog;
  const auto failures = FailuresOf([&] {
    const auto modal = testenv::WhenModal<QDialog>([](QDialog& d) { d.accept(); }, 100);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    dialog.show();
    QTest::qWait(400);  // past the first showing's limit
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
  });
  EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
