// Keys in the time boxes of the parenting-time window, sent as the X window
// system sends them (spontaneous, with the key's code and a time):
// - TheRowIsWhatTheBoxShows: whatever order a quick typist's keys are let go
//   in (a digit let go after Tab, after Shift, after a click on another box,
//   after the window is closed; a digit held while Tab is pressed), the row,
//   the average, the "Entry Error" messages, the Express screen's boxes and
//   the child support run after the window is closed are those of the same
//   keys let go one by one, and the average row and the Express screen's
//   boxes are always what the window's close makes of the rows.
// - HeldKeyInParentingTimeLeavesTheRowAsShown: a key held as X sends it
//   (most repeats a plain release and a plain press at one time) leaves the
//   window, the case and the Express screen as the same key pressed as often
//   one press at a time; a figure the window refuses when typed is refused
//   when the held key makes it, and the message a person sees stops the hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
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

// The Express screen's four time boxes as they show.
std::string ExpressTexts(express::Form1& e) {
  return QStringList{e.ClaimDays->text(), e.PayerDays->text(), e.PercentOfTimeValue->text(), e.PayerPerCent->text()}
      .join(u'|')
      .toStdString();
}

// The average row and the Express screen's boxes, which the window's close
// makes from the rows.
std::string Averages(express::Form16& f, express::Form1& e) { return RowTexts(f, 6) + " / " + ExpressTexts(e); }

// A key pressed and let go at once, on its own, for each character of `text`.
void TypeSingly(QWidget& window, const char* text) {
  for (const char* c = text; *c; ++c)
    testenv::PressOnce(window, *c == '.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + (*c - '0')));
}

// ---------------------------------------------------------------------------
// TheRowIsWhatTheBoxShows

// How the last key of a figure is let go.
enum class Way {
  ReleasedAfterTab,    // the key, Tab pressed, the key let go, Tab let go
  ReleasedAfterShift,  // the key, Shift pressed, the key let go, Shift let go
  ReleasedAfterClick,  // the key, a click on the first child's nights, the key let go
  HeldThroughTab,      // the key held (`repeats` repeats), Tab pressed, the key let go, Tab let go
  ReleasedAfterClose,  // the key, the window closed by its title bar, the key let go
};

struct QuickRow {
  std::string name;
  TimeBox box;          // of the second child's row
  const char* before;   // typed key by key into the box first
  Qt::Key key;          // the key let go late
  Way way;
  int repeats = 0;      // for HeldThroughTab
  std::string shown;    // the second child's row once the keys are up; empty: not fixed here
};
void PrintTo(const QuickRow& row, std::ostream* out) { *out << row.name; }

// The claimant's parties and incomes of case Y with two children in shared
// possession, no parenting time typed yet.
casecommands::CaseEntries SharedY() {
  casecommands::CaseEntries c = casecommands::kY;
  c.name = "SharedY";
  c.custody = &express::Form1::SharedOption;
  return c;
}

// What the keys left, and what the program makes of it.
struct Left {
  std::map<QString, QString> window;  // every box of the parenting-time window, before its close
  std::string row;                    // the second child's row
  std::string averages, averagesAfterClose;
  QStringList messages;
  std::map<QString, QString> express;  // the Express screen after the close
  casecommands::RunSeen run;           // the child support run after the close
};

// The row's last key let go late, as a quick typist lets it go (`singly`:
// each key let go before the next is pressed).
void LastKey(express::Form16& f, express::Form1& e, const QuickRow& row, bool singly) {
  const testenv::Keyboard key = testenv::KeyboardOf(row.key);
  const testenv::Keyboard tab = testenv::KeyboardOf(Qt::Key_Tab);
  const testenv::Keyboard shift = testenv::KeyboardOf(Qt::Key_Shift);
  const auto press = [&f](const testenv::Keyboard& k, quint64 at) {
    testenv::SendAsTheWindowSystem(f, QEvent::KeyPress, k, at, false);
  };
  const auto release = [&f](const testenv::Keyboard& k, quint64 at) {
    testenv::SendAsTheWindowSystem(f, QEvent::KeyRelease, k, at, false);
  };
  const auto click = [&f] { QTest::mouseClick(f.ClaimDays[0], Qt::LeftButton); };
  const quint64 at = testenv::Later();
  if (singly) {
    for (int i = 0; i <= (row.way == Way::HeldThroughTab ? row.repeats : 0); ++i) testenv::PressOnce(f, row.key);
    switch (row.way) {
      case Way::ReleasedAfterTab:
      case Way::HeldThroughTab: testenv::PressOnce(f, Qt::Key_Tab); break;
      case Way::ReleasedAfterShift: testenv::PressOnce(f, Qt::Key_Shift); break;
      case Way::ReleasedAfterClick: click(); break;
      case Way::ReleasedAfterClose: f.close(); break;
    }
    return;
  }
  press(key, at);
  switch (row.way) {
    case Way::ReleasedAfterTab:
      press(tab, at + 40);
      release(key, at + 60);
      release(tab, at + 120);
      break;
    case Way::ReleasedAfterShift:
      press(shift, at + 40);
      release(key, at + 60);
      release(shift, at + 120);
      break;
    case Way::ReleasedAfterClick:
      click();
      release(key, at + 200);
      break;
    case Way::HeldThroughTab: {
      // X's repeats: a release and a press at one time, the second marked.
      quint64 t = at + 500;
      for (int i = 0; i < row.repeats; ++i, t += 33) {
        testenv::SendAsTheWindowSystem(f, QEvent::KeyRelease, key, t, i == 1);
        testenv::SendAsTheWindowSystem(f, QEvent::KeyPress, key, t, i == 1);
      }
      press(tab, t + 10);
      release(key, t + 30);
      release(tab, t + 90);
      break;
    }
    case Way::ReleasedAfterClose:
      f.close();
      // The key comes up in the window in front once the window has gone.
      testenv::SendAsTheWindowSystem(e, QEvent::KeyRelease, key, at + 200, false);
      break;
  }
}

Left After(const QuickRow& row, bool singly) {
  Left left;
  casecommands::Started s;
  s.Type(SharedY());
  if (::testing::Test::HasFatalFailure()) return left;
  express::Form1& e = s.Express();
  const std::size_t before = s.dialogs.Calls().size();
  {
    const auto modal = testenv::WhenModal<express::Form16>([&](express::Form16& f) {
      casecommands::InFront(f);
      casecommands::Enter(f.ClaimDays[0], QStringLiteral("200"));
      QLineEdit* box = BoxOf(f, row.box, 1);
      QTest::mouseClick(box, Qt::LeftButton);
      TypeSingly(f, row.before);
      LastKey(f, e, row, singly);
      left.window = casecommands::Screen(s, {QStringLiteral("Form16")});
      left.row = RowTexts(f, 1);
      left.averages = Averages(f, e);
      if (f.isVisible()) f.close();
    });
    QTest::mouseClick(e.SharedCalc, Qt::LeftButton);
  }
  express::Form16& f = *s.program.Find<express::Form16>("Form16");
  left.averagesAfterClose = Averages(f, e);
  left.messages = casecommands::MessagesSince(s, before);
  left.express = casecommands::Screen(s, {QStringLiteral("Form1")});
  left.run = casecommands::RunChildSupportAndLook(s);
  return left;
}

class TheRowIsWhatTheBoxShows : public ::testing::TestWithParam<QuickRow> {};

TEST_P(TheRowIsWhatTheBoxShows, AsWithTheKeysLetGoOneByOne) {
  const QuickRow& row = GetParam();
  const Left singly = After(row, true);
  ASSERT_FALSE(HasFatalFailure());
  const Left quick = After(row, false);
  ASSERT_FALSE(HasFatalFailure());
  if (!row.shown.empty()) {
    EXPECT_EQ(singly.row, row.shown) << "let go one by one";
  }
  EXPECT_EQ(quick.row, singly.row);
  casecommands::ExpectSameScreen(quick.window, singly.window, "with the keys let go one by one");
  EXPECT_EQ(quick.messages.join(u'\n').toStdString(), singly.messages.join(u'\n').toStdString());
  casecommands::ExpectSameScreen(quick.express, singly.express, "with the keys let go one by one");
  casecommands::ExpectSameRun(quick.run, singly.run);
  for (const Left* left : {&singly, &quick}) {
    EXPECT_EQ(left->averages, left->averagesAfterClose)
        << (left == &quick ? "quick" : "one by one") << ": the average is not that of the rows shown";
  }
}

INSTANTIATE_TEST_SUITE_P(
    QuickTypist, TheRowIsWhatTheBoxShows,
    ::testing::Values(
        // The other party's 219 nights, the 9 let go after Tab: the row of 219.
        QuickRow{"OtherNightsReleasedAfterTab", TimeBox::PayerDays, "21", Qt::Key_9, Way::ReleasedAfterTab, 0,
                 "146.0|219|.400|.600"},
        QuickRow{"ClaimNightsReleasedAfterShift", TimeBox::ClaimDays, "14", Qt::Key_6, Way::ReleasedAfterShift, 0,
                 "146|219.0|.400|.600"},
        QuickRow{"ClaimShareReleasedAfterClick", TimeBox::PercentOfTimeValue, ".4", Qt::Key_5,
                 Way::ReleasedAfterClick, 0, ""},
        QuickRow{"OtherShareReleasedAfterTab", TimeBox::PayerPerCent, ".6", Qt::Key_5, Way::ReleasedAfterTab, 0, ""},
        QuickRow{"ClaimNightsReleasedAfterClose", TimeBox::ClaimDays, "14", Qt::Key_6, Way::ReleasedAfterClose, 0,
                 "146|219.0|.400|.600"},
        // A 1 held into 111 nights, then Tab: the row of 111.
        QuickRow{"OtherNightsHeldThroughTab", TimeBox::PayerDays, "", Qt::Key_1, Way::HeldThroughTab, 2,
                 "254.0|111|.696|.304"},
        // 1111 nights are more than the year: refused as typed, the row emptied.
        QuickRow{"ClaimNightsHeldThroughTabRefused", TimeBox::ClaimDays, "", Qt::Key_1, Way::HeldThroughTab, 3,
                 "|||"},
        // A share of 1.5 refused as it is typed: the child counts 0 nights in the average.
        QuickRow{"ClaimShareRefusedAsTyped", TimeBox::PercentOfTimeValue, "1.", Qt::Key_5, Way::ReleasedAfterTab,
                 0, "|||"}),
    [](const ::testing::TestParamInfo<QuickRow>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// HeldKeyInParentingTimeLeavesTheRowAsShown

// Every message box a person sees while it lives, counted and answered as a
// person answers it: by Enter from the keyboard, its release coming up in
// the window the box gives the keyboard back to. `first` runs on the box
// before (the rest of a held key, which the box takes).
class MessagesAnsweredByEnter : public QObject {
 public:
  MessagesAnsweredByEnter(QWidget& owner, std::function<void(QWidget&)> first)
      : owner_(owner), first_(std::move(first)) {
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(5);
  }
  int count = 0;

 private:
  void Poll() {
    auto* box = qobject_cast<platform::ui::Box*>(QApplication::activeModalWidget());
    if (!box || box == answered_) return;
    answered_ = box;
    ++count;
    casecommands::InFront(*box);
    if (first_) first_(*box);
    const testenv::Keyboard enter = testenv::KeyboardOf(Qt::Key_Return);
    const quint64 at = testenv::Later();
    testenv::SendAsTheWindowSystem(*box, QEvent::KeyPress, enter, at, false);
    if (box->isVisible()) {
      ADD_FAILURE() << "Enter did not answer the message";
      box->close();
    }
    testenv::SendAsTheWindowSystem(owner_, QEvent::KeyRelease, enter, at + 80, false);
  }

  QWidget& owner_;
  std::function<void(QWidget&)> first_;
  QTimer poll_;
  QPointer<platform::ui::Box> answered_;
};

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
struct HeldLeft {
  std::string row, average, express;
  std::vector<float> figures;
  int messages = 0;
};

// A program of its own with the message box a person sees, its Express
// screen shown with `children` children in shared possession.
struct SharedProgram : BasicProgramFixture<platform::ui::QtDialogs> {
  express::Form1* screen = nullptr;  // the Express screen
  explicit SharedProgram(const char* children) {
    app::FitStartupWindows(program);
    screen = program.Find<express::Form1>("Form1");
    screen->show();
    casecommands::InFront(*screen);
    for (QLineEdit* count : {screen->NumChild, screen->MinChild}) {
      QTest::mouseClick(count, Qt::LeftButton);
      QTest::keyClicks(count, QLatin1String(children));
    }
    casecommands::Click(screen->SharedOption);
  }
};

class HeldKeyInParentingTimeLeavesTheRowAsShown : public ::testing::TestWithParam<HeldTimeRow> {
 protected:
  static constexpr int kRepeats = 6;

  // Two children in shared possession, the parenting-time window opened by
  // its button; the first child's box typed, left by Tab, clicked back into,
  // End; then the key held (`held`) or pressed as often one press at a
  // time, as the window system sends both, until a message stops it.
  static HeldLeft After(const HeldTimeRow& row, bool held) {
    SharedProgram run("2");
    HeldLeft left;
    {
      const auto modal = testenv::WhenModal<express::Form16>([&](express::Form16& f) {
        casecommands::InFront(f);
        QLineEdit* box = BoxOf(f, row.box, 0);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QLatin1String(row.before));
        ExpressFixture::PressTab(&f);
        QTest::mouseClick(box, Qt::LeftButton);
        testenv::PressOnce(f, Qt::Key_End);
        ASSERT_EQ(QApplication::focusWidget(), box);
        testenv::HeldKey hold(row.key, kRepeats);
        // The message stops a person's hold: the rest of it goes to the box.
        MessagesAnsweredByEnter messages(f, [&hold](QWidget& message) { hold.SendWhileShown(message); });
        if (held) {
          hold.SendWhileShown(f);
        } else {
          for (int i = 0; i <= kRepeats && messages.count == 0; ++i) testenv::PressOnce(f, row.key);
        }
        left.messages = messages.count;
        left.row = RowTexts(f, 0);
        left.average = RowTexts(f, 6);
        const casevars::ExpressVars& ev = run.program.Case.Express;
        left.figures = {ev.Claim.ChildNights[0], ev.Payer.ChildNights[0], ev.Claim.TimeShare[0],
                        ev.Payer.TimeShare[0], ev.Claim.ChildNights[6]};
        f.close();
      });
      QTest::mouseClick(run.screen->SharedCalc, Qt::LeftButton);
    }
    left.express = ExpressTexts(*run.screen);
    const casevars::ExpressVars& ev = run.program.Case.Express;
    left.figures.insert(left.figures.end(), {ev.Claim.TierNights[1], ev.Claim.TierNights[2], ev.Payer.TierNights[2]});
    return left;
  }
};

TEST_P(HeldKeyInParentingTimeLeavesTheRowAsShown, AsTheSameKeysPressedOneByOne) {
  const HeldTimeRow& row = GetParam();
  const HeldLeft singly = After(row, false);
  ASSERT_FALSE(HasFatalFailure());
  const HeldLeft held = After(row, true);
  ASSERT_FALSE(HasFatalFailure());
  if (!row.shown.empty()) {
    EXPECT_EQ(singly.row, row.shown) << "pressed one by one";
    EXPECT_EQ(held.row, row.shown) << "held";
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
        HeldTimeRow{"ClaimNightsBackspace", TimeBox::ClaimDays, "150", Qt::Key_Backspace, "|365.0|.000|1.000"},
        HeldTimeRow{"OtherNightsBackspace", TimeBox::PayerDays, "219", Qt::Key_Backspace, "365.0||1.000|.000"},
        HeldTimeRow{"ClaimShareBackspace", TimeBox::PercentOfTimeValue, ".45", Qt::Key_Backspace, "0.0|365.0||1.000"},
        // 1111 nights are more than the year: the row is refused as typed,
        // and the message stops the hold.
        HeldTimeRow{"ClaimNightsDigit", TimeBox::ClaimDays, "", Qt::Key_1, "|||"},
        HeldTimeRow{"OtherNightsDigit", TimeBox::PayerDays, "", Qt::Key_1, "|||"},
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
  SharedProgram run("1");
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
  QTest::mouseClick(run.screen->SharedCalc, Qt::LeftButton);
  EXPECT_TRUE(asked) << "no Entry Error";
  EXPECT_EQ(left, "|||");
}

}  // namespace
