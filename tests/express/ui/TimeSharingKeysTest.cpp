// The Express screen's four time-sharing boxes take no typing: a key released
// in one of them (pressed there: any key, a navigation key too) converts from
// the text it shows, as the parenting-time window left it, and rewrites the
// other three; a key that only moved the focus into a box converts nothing.
#include <gtest/gtest.h>

#include "express/ui/ExpressFixture.h"

namespace {

struct Keyed {
  const char* name;
  int box;  // of ClaimDays, PayerDays, PercentOfTimeValue, PayerPerCent
  Qt::Key key;
  QStringList shown;  // the four boxes after the key
  float claimNights;
};

class TimeSharingKeys : public ::testing::TestWithParam<Keyed> {};

TEST_P(TimeSharingKeys, AKeyInABoxConvertsFromTheTextItShows) {
  const Keyed& c = GetParam();
  ExpressFixture run;
  express::Form1& w = run.express;
  run.ChooseShared("3");
  // Three children's nights: 146, 292 and 200, on average 212.67.
  testenv::WhenModal<express::Form16>([](express::Form16& f) {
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
  ASSERT_EQ(ev.Claim.YrOvernights, 0);  // the parenting-time window leaves them to a conversion

  // A Tab that moved the focus into the box is no key of the box.
  QLineEdit* box = boxes[c.box];
  w.YrsMarriage->setFocus();
  QTest::keyPress(w.YrsMarriage, Qt::Key_Tab);
  box->setFocus(Qt::TabFocusReason);
  QTest::keyRelease(box, Qt::Key_Tab);
  EXPECT_EQ(ev.Claim.YrOvernights, 0);
  // A key of the box converts from its text, which the key does not change.
  const QString shown = box->text();
  QTest::keyClick(box, c.key);
  EXPECT_EQ(box->text(), shown);
  EXPECT_EQ(texts(), c.shown);
  EXPECT_FLOAT_EQ(ev.Claim.YrOvernights, c.claimNights);
  EXPECT_FLOAT_EQ(ev.Payer.YrOvernights, 365 - c.claimNights);

  // A Tab pressed in the box and released in the next converts nothing there.
  const QStringList converted = texts();
  ExpressFixture::PressTab(&w);
  EXPECT_NE(w.focusWidget(), box);
  EXPECT_EQ(texts(), converted);
  EXPECT_FLOAT_EQ(ev.Claim.YrOvernights, c.claimNights);
  EXPECT_FALSE(run.dialogs.Failed()) << run.dialogs.Failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ParentingTime, TimeSharingKeys,
    ::testing::Values(
        Keyed{"ClaimNights", 0, Qt::Key_Right, {"212.7", "152.3", ".583", ".417"}, 212.7f},
        Keyed{"OtherNights", 1, Qt::Key_End, {"212.7", "152.3", ".583", ".417"}, 212.7f},
        // .583 of the year: 152.205 nights for the other party.
        Keyed{"ClaimShare", 2, Qt::Key_5, {"212.8", "152.2", ".583", ".417"}, 212.795f},
        Keyed{"OtherShare", 3, Qt::Key_Home, {"212.8", "152.2", ".583", ".417"}, 212.795f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
