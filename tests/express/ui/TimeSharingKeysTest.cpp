// The Express screen's four time-sharing boxes take no typing: a key released
// in one of them (pressed there: any key, a navigation key or a digit) leaves
// its text as it was and so converts nothing; the nights stay those the
// parenting-time window gave, which the boxes show only to a tenth of a night
// or a thousandth of the year. Nor does a key that only moved the focus into
// a box, or a Tab pressed in one and released in the next.
#include <gtest/gtest.h>

#include "express/ui/ExpressFixture.h"

namespace {

struct Keyed {
  const char* name;
  int box;  // of ClaimDays, PayerDays, PercentOfTimeValue, PayerPerCent
  Qt::Key key;
};

class TimeSharingKeys : public ::testing::TestWithParam<Keyed> {};

TEST_P(TimeSharingKeys, AKeyInABoxConvertsNothing) {
  const Keyed& c = GetParam();
  ExpressFixture run;
  express::Form1& w = run.express;
  run.ChooseShared("3");
  // Three children's nights: 146, 292 and 200, on average 212.67.
  const auto modal = testenv::WhenModal<express::Form16>([](express::Form16& f) {
    ExpressFixture::Type(f.ClaimDays[0], "146");
    ExpressFixture::Type(f.ClaimDays[1], "292");
    ExpressFixture::Type(f.ClaimDays[2], "200");
    f.close();
  });
  w.SharedCalc_Click();
  QLineEdit* const boxes[] = {w.ClaimDays, w.PayerDays, w.PercentOfTimeValue, w.PayerPerCent};
  const auto texts = [&] {
    QStringList t;
    for (QLineEdit* b : boxes) t << b->text();
    return t;
  };
  ASSERT_EQ(texts(), (QStringList{"212.7", "152.3", ".583", ".417"}));
  const auto& ev = run.program.Case.Express;
  ASSERT_EQ(ev.Claim.YrOvernights, 0);  // the parenting-time window leaves them to the run's check

  const QStringList before = texts();
  const auto unchanged = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ev.Claim.YrOvernights, 0);
    EXPECT_EQ(ev.Payer.YrOvernights, 0);
  };

  // A Tab that moved the focus into the box is no key of the box.
  QLineEdit* box = boxes[c.box];
  w.YrsMarriage->setFocus();
  QTest::keyPress(w.YrsMarriage, Qt::Key_Tab);
  box->setFocus(Qt::TabFocusReason);
  QTest::keyRelease(box, Qt::Key_Tab);
  unchanged("the Tab into the box");
  // A key of the box leaves its text as it was: nothing converts.
  QTest::keyClick(box, c.key);
  unchanged("the key in the box");
  // A Tab pressed in the box and released in the next converts nothing there.
  ExpressFixture::PressTab(&w);
  EXPECT_NE(w.focusWidget(), box);
  unchanged("the Tab out of the box");
  EXPECT_FALSE(run.dialogs.Failed()) << run.dialogs.Failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ParentingTime, TimeSharingKeys,
    ::testing::Values(Keyed{"ClaimNights", 0, Qt::Key_Right}, Keyed{"OtherNights", 1, Qt::Key_End},
                      Keyed{"ClaimShare", 2, Qt::Key_5}, Keyed{"OtherShare", 3, Qt::Key_Home}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
