// HeldKeyInParentingTimeLeavesTheRowAsShown: a key held in a time box of
// the parenting-time window, sent as the X window system sends it (most
// repeats a plain release and a plain press at one time), leaves the window,
// the case and the Express screen as the same key pressed as often one press
// at a time: the row's figures and the average are the conversion of what
// the box shows once the key is let go, and a figure the window refuses when
// typed (a share above 1) is refused when the held key makes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "app/ui/CaseCommands.h"
#include "app/ui/StartupLayout.h"
#include "express/ParentingTime.h"
#include "express/ui/ExpressFixture.h"
#include "platform/Dialogs.h"
#include "platform/ui/Box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/QtDialogs.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "support/ui/WindowSystemKeys.h"

namespace {

using express::TimeBox;

// A time box of a child's row (its control "ClaimDays(0)" ...).
QLineEdit* BoxOf(express::Form16& f, TimeBox box, int row) {
  return qobject_cast<QLineEdit*>(f.Control(QStringLiteral("%1(%2)").arg(express::TimeBoxName(box)).arg(row)));
}

// The four boxes of a row as they show, "|" between.
std::string RowTexts(express::Form16& f, int row) {
  QStringList texts;
  for (TimeBox box : {TimeBox::ClaimDays, TimeBox::PayerDays, TimeBox::PercentOfTimeValue, TimeBox::PayerPerCent})
    texts << BoxOf(f, box, row)->text();
  return texts.join(u'|').toStdString();
}

struct HeldTimeRow {
  std::string name;
  TimeBox box;
  const char* before;  // typed into the first child's box, then Tab
  Qt::Key key;
  std::string shown;   // the first child's row once the key is let go; empty: not fixed here
};
void PrintTo(const HeldTimeRow& row, std::ostream* out) { *out << row.name; }

// What the keys left: the window's first child's row and average row, the
// case's figures of that child, the "Entry Error" messages, then, with the
// window closed, the Express screen's four boxes and the tiers.
struct Left {
  std::string row, average, express;
  std::vector<float> figures;
  int messages = 0;
};

class HeldKeyInParentingTimeLeavesTheRowAsShown : public ::testing::TestWithParam<HeldTimeRow> {
 protected:
  static constexpr int kRepeats = 6;

  // In a program of its own: two children in shared possession, the
  // parenting-time window opened by its button; the first child's box typed,
  // left by Tab, clicked back into, End; then the key held (`held`) or
  // pressed as often one press at a time, as the window system sends both.
  static Left After(const HeldTimeRow& row, bool held) {
    ExpressFixture run;
    run.ChooseShared(QStringLiteral("2"));
    for (int i = 0; i < 2 * kRepeats; ++i) run.dialogs.AnswerMessageBox(platform::kAnswerOk);
    Left left;
    const auto modal = testenv::WhenModal<express::Form16>([&](express::Form16& f) {
      casecommands::InFront(f);
      QLineEdit* box = BoxOf(f, row.box, 0);
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClicks(box, QLatin1String(row.before));
      ExpressFixture::PressTab(&f);
      QTest::mouseClick(box, Qt::LeftButton);
      testenv::PressOnce(f, Qt::Key_End);
      ASSERT_EQ(QApplication::focusWidget(), box);
      const std::size_t asked = run.dialogs.CallsOf(platform::DialogKind::MessageBox).size();
      if (held) {
        testenv::HeldKey(row.key, kRepeats).SendWhileShown(f);
      } else {
        for (int i = 0; i <= kRepeats; ++i) testenv::PressOnce(f, row.key);
      }
      left.messages = static_cast<int>(run.dialogs.CallsOf(platform::DialogKind::MessageBox).size() - asked);
      left.row = RowTexts(f, 0);
      left.average = RowTexts(f, 6);
      const casevars::ExpressVars& ev = run.program.Case.Express;
      left.figures = {ev.Claim.ChildNights[0], ev.Payer.ChildNights[0], ev.Claim.TimeShare[0],
                      ev.Payer.TimeShare[0], ev.Claim.ChildNights[6]};
      f.close();
    });
    run.express.SharedCalc_Click();
    express::Form1& e = run.express;
    left.express = QStringList{e.ClaimDays->text(), e.PayerDays->text(), e.PercentOfTimeValue->text(),
                               e.PayerPerCent->text()}
                       .join(u'|')
                       .toStdString();
    const casevars::ExpressVars& ev = run.program.Case.Express;
    left.figures.insert(left.figures.end(), {ev.Claim.TierNights[1], ev.Claim.TierNights[2], ev.Payer.TierNights[2]});
    return left;
  }
};

TEST_P(HeldKeyInParentingTimeLeavesTheRowAsShown, AsTheSameKeysPressedOneByOne) {
  const HeldTimeRow& row = GetParam();
  const Left singly = After(row, false);
  ASSERT_FALSE(HasFatalFailure());
  const Left held = After(row, true);
  ASSERT_FALSE(HasFatalFailure());
  if (!row.shown.empty()) {
    EXPECT_EQ(singly.row, row.shown) << "pressed one by one";
  }
  EXPECT_EQ(held.row, singly.row);
  EXPECT_EQ(held.average, singly.average);
  EXPECT_EQ(held.figures, singly.figures);
  EXPECT_EQ(held.messages, singly.messages) << "the Entry Error messages";
  EXPECT_EQ(held.express, singly.express) << "the Express screen's boxes";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, HeldKeyInParentingTimeLeavesTheRowAsShown,
    ::testing::Values(
        // Emptied: the nights of nothing, the other party's the whole year.
        HeldTimeRow{"ClaimNightsBackspace", TimeBox::ClaimDays, "150", Qt::Key_Backspace,
                    "|365.0|.000|1.000"},
        HeldTimeRow{"OtherNightsBackspace", TimeBox::PayerDays, "219", Qt::Key_Backspace,
                    "365.0||1.000|.000"},
        HeldTimeRow{"ClaimShareBackspace", TimeBox::PercentOfTimeValue, ".45", Qt::Key_Backspace,
                    "0.0|365.0||1.000"},
        // 1111 nights are more than the year: the row is refused, as typed.
        HeldTimeRow{"ClaimNightsDigit", TimeBox::ClaimDays, "", Qt::Key_1, ""},
        HeldTimeRow{"OtherNightsDigit", TimeBox::PayerDays, "", Qt::Key_1, ""},
        // .4555555 of the year: a share the row takes.
        HeldTimeRow{"OtherShareDigit", TimeBox::PayerPerCent, ".4", Qt::Key_5, ""}),
    [](const ::testing::TestParamInfo<HeldTimeRow>& info) { return info.param.name; });

// A figure of nights far past the year, pasted whole (past what single
// precision holds), is refused as a share above 1 is: the row emptied, its
// share box focused, the "Entry Error"; never a row left blank without a word.
TEST(HeldKeyInParentingTime, ANightsFigurePastWhatTheYearHoldsIsRefused) {
  ExpressFixture run;
  run.ChooseShared(QStringLiteral("1"));
  run.dialogs.AnswerMessageBox(platform::kAnswerOk);
  const auto modal = testenv::WhenModal<express::Form16>([&](express::Form16& f) {
    casecommands::InFront(f);
    QTest::mouseClick(f.ClaimDays[0], Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QString(40, u'1'));
    QTest::keyClick(f.ClaimDays[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(RowTexts(f, 0), "|||");
    EXPECT_EQ(f.focusWidget(), f.PercentOfTimeValue[0]);
    f.close();
  });
  run.express.SharedCalc_Click();
  const auto messages = run.dialogs.CallsOf(platform::DialogKind::MessageBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].prompt,
            "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
  EXPECT_EQ(run.program.Case.Express.Claim.TierNights[1], 0);
}

// A key whose press brings up the program's "Entry Error" (a "5" before
// a share of .4: 5.4 is no share) has its release taken by the message, and
// the key that answers it (Enter) comes up in the box the message gives the
// keyboard back to: neither converts anything there, so the refused row
// stays empty, as the message says, and is not filled from its empty share.
TEST(HeldKeyInParentingTime, AReleaseAMessageTookConvertsNothing) {
  BasicProgramFixture<platform::ui::QtDialogs> run;
  app::FitStartupWindows(run.program);
  auto& e = *run.program.Find<express::Form1>("Form1");
  e.show();
  casecommands::InFront(e);
  for (QLineEdit* count : {e.NumChild, e.MinChild}) {
    QTest::mouseClick(count, Qt::LeftButton);
    QTest::keyClicks(count, QStringLiteral("1"));
  }
  QTest::mouseClick(e.SharedOption, Qt::LeftButton, {}, QPoint(6, e.SharedOption->height() / 2));
  bool asked = false;
  std::string left;
  const auto modal = testenv::WhenModal<express::Form16>([&](express::Form16& f) {
    casecommands::InFront(f);
    QLineEdit* share = BoxOf(f, TimeBox::PercentOfTimeValue, 0);
    QTest::mouseClick(share, Qt::LeftButton);
    QTest::keyClicks(share, QStringLiteral(".4"));
    ExpressFixture::PressTab(&f);
    QTest::mouseClick(share, Qt::LeftButton);
    testenv::PressOnce(f, Qt::Key_Home);
    const testenv::Keyboard five = testenv::KeyboardOf(Qt::Key_5);
    const testenv::Keyboard enter = testenv::KeyboardOf(Qt::Key_Return);
    const quint64 at = testenv::Later();
    {
      const auto message = testenv::WhenModal<platform::ui::Box>([&](platform::ui::Box& box) {
        asked = true;
        casecommands::InFront(box);
        testenv::SendAsTheWindowSystem(box, QEvent::KeyRelease, five, at + 90, false);
        testenv::SendAsTheWindowSystem(box, QEvent::KeyPress, enter, at + 400, false);
      });
      testenv::SendAsTheWindowSystem(f, QEvent::KeyPress, five, at, false);
    }
    casecommands::InFront(f);
    testenv::SendAsTheWindowSystem(f, QEvent::KeyRelease, enter, at + 480, false);
    EXPECT_EQ(QApplication::focusWidget(), share);
    left = RowTexts(f, 0);
    f.close();
  });
  QTest::mouseClick(e.SharedCalc, Qt::LeftButton);
  EXPECT_TRUE(asked) << "no Entry Error";
  EXPECT_EQ(left, "|||");
}

}  // namespace

