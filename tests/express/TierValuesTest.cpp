/*
 * Tests the parenting-time window's arithmetic on fake screens. CalculateTierTotal turns each
 * row's claimant nights into running-average tiers and an average row, ConvertChildTime fills one
 * row from whichever of its four boxes was typed, and the copy and close handlers lead into the
 * same totals. Each test types nights into form16's rows and calls one entry point. It then reads
 * cv.Express, both screens' texts and the dialogs the scripted prompter recorded.
 */
#include <gtest/gtest.h>

#include "express/ExpressFixture.h"
#include "express/ParentingTime.h"
#include "express/TierValues.h"

namespace express {
namespace {

using testing::ExpressCase;

// The parenting-time window with the claimant's nights typed in its rows.
struct TimeCase : ExpressCase {
  // Claimant nights go into form16 rows 0, 1, 2 and on, in list order; rows past the list are not
  // set.
  explicit TimeCase(std::int16_t minors, std::initializer_list<const char*> claimNights = {}) {
    cv.Express.NumMinorChildren = minors;
    int row = 0;
    for (const char* nights : claimNights) form16.SetText("ClaimDays", nights, row++);
  }
  // Boxes come back in the order claimant nights, other nights, other share, claimant share; with
  // kNoIndex the Express screen's unindexed boxes are read, so one list compares form16's rows
  // with form1.
  QStringList Row(const ExpressFields& f, int row = kNoIndex) const {
    return {f.Text("ClaimDays", row), f.Text("PayerDays", row), f.Text("PayerPerCent", row),
            f.Text("PercentOfTimeValue", row)};
  }
  const casevars::PartyExpress& Claim() const { return cv.Express.Claim; }
  const casevars::PartyExpress& Payer() const { return cv.Express.Payer; }
};

// Nights 100, 200, 300 give tiers 100, (100+200)/2 = 150 and 200; with three minors the average
// row is tier 3, so the claimant has 200/365 = .548 and the other party 165/365 = .452.
TEST(TierValues, TiersAreRunningAveragesAndTheAverageRowIsShownOnBothScreens) {
  TimeCase x(3, {"100", "200", "300"});
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[1], 100);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[2], 150);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[3], 200);
  EXPECT_FLOAT_EQ(x.Payer().TierNights[1], 265);
  EXPECT_FLOAT_EQ(x.Payer().TierNights[3], 165);
  const QStringList average{"200.0", "165.0", ".452", ".548"};
  EXPECT_EQ(x.Row(x.form16, kAverageRow), average);
  EXPECT_EQ(x.Row(x.form1), average);
  EXPECT_FLOAT_EQ(x.Claim().TimeShare[kAverageRow], 200.f / 365);
  EXPECT_TRUE(x.Messages().empty());
}

TEST(TierValues, MoreThanSixChildrenCountSixRows) {
  TimeCase x(8, {"10", "20", "30", "40", "50", "60", "999"});
  // A sentinel in slot 0 shows that tiers start at index 1.
  x.cv.Express.Claim.TierNights[0] = -1;
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  // Only six rows count: (10+20+30+40+50+60)/6 = 35, and the seventh row's 999 is ignored.
  EXPECT_FLOAT_EQ(x.Claim().TierNights[6], 35);
  EXPECT_FLOAT_EQ(x.Claim().ChildNights[kAverageRow], 35);
  EXPECT_EQ(x.Claim().TierNights[0], -1);  // never written
}

TEST(TierValues, NoMinorsKeepsTheTiersAndDerivesTheAverageFromItsBox) {
  TimeCase x(0);
  // With no minors the stored tiers stay, and the average comes from its own typed box: 146 nights
  // leave 219 and 146/365 = .400.
  x.cv.Express.Claim.TierNights = {0, 111, 122, 0, 0, 0, 0};
  x.form16.SetText("ClaimDays", "146", kAverageRow);
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[1], 111);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[2], 122);
  EXPECT_EQ(x.Row(x.form1), (QStringList{"146.0", "219.0", ".600", ".400"}));
}

TEST(TierValues, BoxesReadWithoutCurrencyAndBlankRowsCountAsZero) {
  TimeCase x(3, {"$1,200", "", "abc"});
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  // "$1,200" reads as 1200 while the blank and "abc" rows read as 0, so tier 2 is 1200/2 = 600 and
  // tier 3 is 1200/3 = 400.
  EXPECT_FLOAT_EQ(x.Claim().ChildNights[0], 1200);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[2], 600);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[3], 400);
}

TEST(TierValues, FewerChildrenLeaveTheHigherTiersAsTheyWere) {
  TimeCase x(4, {"100", "200", "300", "400"});
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  // The second pass, for two minors, rewrites tiers 1 and 2 only: (50+200)/2 = 125, while tiers 3
  // and 4 keep 200 and 250 from the first pass.
  x.cv.Express.NumMinorChildren = 2;
  x.form16.SetText("ClaimDays", "50", 0);
  CalculateTierTotal(x.form16, x.form1, x.cv.Express, x.prompter);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[2], 125);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[3], 200);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[4], 250);
}

TEST(ParentingTime, TypedNightsFillTheRowAndTheAverage) {
  TimeCase x(1);
  x.form16.SetText("ClaimDays", "146", 0);
  ConvertChildTime(x.form16, x.form1, x.cv.Express, x.prompter, 0, TimeBox::ClaimDays);
  const QStringList row{"146", "219.0", ".600", ".400"};
  EXPECT_EQ(x.Row(x.form16, 0), row);  // the typed box keeps its text
  EXPECT_EQ(x.Row(x.form16, kAverageRow), (QStringList{"146.0", "219.0", ".600", ".400"}));
  EXPECT_EQ(x.Row(x.form1), (QStringList{"146.0", "219.0", ".600", ".400"}));
  EXPECT_FLOAT_EQ(x.Payer().ChildNights[0], 219);
  EXPECT_FLOAT_EQ(x.Payer().TimeShare[0], 0.6f);
}

TEST(ParentingTime, TypedOtherPartyShare) {
  TimeCase x(2);
  x.form16.SetText("PayerPerCent", ".2", 1);
  ConvertChildTime(x.form16, x.form1, x.cv.Express, x.prompter, 1, TimeBox::PayerPerCent);
  // A typed other-party share of .2 gives that party 365 × .2 = 73 nights and the claimant 292
  // nights and .800.
  EXPECT_EQ(x.Row(x.form16, 1), (QStringList{"292.0", "73.0", ".2", ".800"}));
  EXPECT_FLOAT_EQ(x.Claim().ChildNights[1], 292);
  EXPECT_FLOAT_EQ(x.Claim().TimeShare[1], 0.8f);
}

TEST(ParentingTime, NightsBeyondTheYearClearTheRowAndAreReported) {
  TimeCase x(2, {"100", "300"});
  x.form16.SetText("ClaimDays", "400", 0);
  ConvertChildTime(x.form16, x.form1, x.cv.Express, x.prompter, 0, TimeBox::ClaimDays);
  // Nights over 365 empty all four boxes of the row, move the focus to the row's claimant share
  // box and beep.
  EXPECT_EQ(x.Row(x.form16, 0), (QStringList{"", "", "", ""}));
  EXPECT_EQ(x.form16.Log, (std::vector<QString>{"focus PercentOfTimeValue(0)"}));
  EXPECT_EQ(x.form1.Log, (std::vector<QString>{"beep"}));
  // The average then is (0 + 300)/2 = 150.
  EXPECT_EQ(x.OnlyMessage().prompt,
            QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's "
                           "Possession (As A Decimal)"));
  // The cleared row counts as 0 nights in the average.
  EXPECT_FLOAT_EQ(x.Claim().ChildNights[kAverageRow], 150);
}

TEST(ParentingTime, ShareTexts) {
  // Empty text, a lone point and decimals from 0 to 1 pass; values above 1, negatives, letters and
  // a dollar sign are refused.
  for (const char* ok : {"", ".", "\x1b", ".5", "0", "1"}) EXPECT_FALSE(ShareTextIsWrong(ok)) << ok;
  for (const char* wrong : {"1.5", "-.1", "abc", "$.5"}) EXPECT_TRUE(ShareTextIsWrong(wrong)) << wrong;
  // Row 6 is the average and never tested.
  TimeCase x(1);
  x.form16.SetText("PercentOfTimeValue", "7", kAverageRow);
  EXPECT_FALSE(PercentOfTimeValue_Change(x.form16, x.prompter, kAverageRow));
}

// A claimant share refused as it is typed empties the row, and the average
// and the Express screen's boxes count that child as 0 nights, as a refused
// figure of nights does.
TEST(ParentingTime, AShareRefusedAsTypedRefreshesTheAverage) {
  TimeCase x(2, {"100", "300"});
  RefreshAverage(x.form16, x.form1, x.cv.Express, x.prompter);
  ASSERT_FLOAT_EQ(x.Claim().ChildNights[kAverageRow], 200);
  x.form16.SetText("PercentOfTimeValue", "5.4", 1);
  ConvertChildTime(x.form16, x.form1, x.cv.Express, x.prompter, 1, TimeBox::PercentOfTimeValue);
  EXPECT_EQ(x.Row(x.form16, 1), (QStringList{"", "", "", ""}));
  EXPECT_EQ(x.OnlyMessage().prompt, ShareEntryMessage());
  // With row 1 emptied: (100+0)/2 = 50 nights, 315 for the other party, 50/365 = .137 and 315/365
  // = .863.
  EXPECT_FLOAT_EQ(x.Claim().ChildNights[kAverageRow], 50);
  EXPECT_EQ(x.Row(x.form16, kAverageRow), (QStringList{"50.0", "315.0", ".863", ".137"}));
  EXPECT_EQ(x.Row(x.form1), (QStringList{"50.0", "315.0", ".863", ".137"}));
}

TEST(ParentingTime, CopyGivesEveryChildTheYoungestsNights) {
  TimeCase one(1, {"120", "50"});
  // With one minor nothing is copied, so row 1 stays empty though its claimant box holds 50.
  CopyTime_Click(one.form16, one.form1, one.cv.Express, one.prompter);
  EXPECT_EQ(one.form16.Text("PayerDays", 1), QString());

  TimeCase three(3, {"120"});
  three.form16.SetText("PayerDays", "9", 0);  // only the claimant's nights are copied
  CopyTime_Click(three.form16, three.form1, three.cv.Express, three.prompter);
  // Row 2 gets 120 nights, hence 245 = 365 − 120, 245/365 = .671 and 120/365 = .329; every tier up
  // to 3 is 120.
  EXPECT_EQ(three.Row(three.form16, 2), (QStringList{"120.0", "245.0", ".671", ".329"}));
  for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(three.Claim().TierNights[k], 120) << k;
}

TEST(ParentingTime, CloseRecomputesTheTiers) {
  TimeCase x(2, {"100", "200"});
  // Closing runs the tier pass: (100+200)/2 = 150 is stored and shown on the Express screen with
  // one decimal.
  ParentingTimeClose(x.form16, x.form1, x.cv.Express, x.prompter);
  EXPECT_FLOAT_EQ(x.Claim().TierNights[2], 150);
  EXPECT_EQ(x.form1.Text("ClaimDays"), QStringLiteral("150.0"));
}

}  // namespace
}  // namespace express
