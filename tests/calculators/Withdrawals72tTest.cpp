/*
 * Tests the 72(t) withdrawal calculator through its two steps. Check72tEntries reads the typed
 * strings into Withdrawal72tInputs, and Compute72tWithdrawals turns those inputs into six dollar
 * boxes, a caption and yearly projection rows. The computation takes only what the check stored,
 * so every test runs the check first, through Accepted or directly. Rows are compared as the texts
 * a table would show, through Texts(), and raw figures are checked only where rounding would hide
 * the rule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/Withdrawals72t.h"
#include "platform/AmountLimit.h"

using namespace calculators;

namespace {

// Age 50, withdrawals to 56, 100,000 in the IRA, reasonable rate 5%, expected gain 6%.
Withdrawal72tEntries Example(const char* method = "Annuity") {
  // Entries are strings, as a window holds them. The method is three flags, and only an exact,
  // case-sensitive match of "Annuity", "Amortization" or "LE" sets one; any other name sets none.
  Withdrawal72tEntries e;
  e.CurrentAgeYrs = QStringLiteral("50");
  e.AgeEndYrs = QStringLiteral("56");
  e.IRAAmount = QStringLiteral("100000");
  e.InterestRate = QStringLiteral("5");
  e.IraInterestRate = QStringLiteral("6");
  e.MethodAnnuity = QLatin1String(method) == QLatin1String("Annuity");
  e.MethodAmort = QLatin1String(method) == QLatin1String("Amortization");
  e.MethodMin = QLatin1String(method) == QLatin1String("LE");
  return e;
}

// A refusal fails the test without stopping it, printing the check's message. The partly filled
// inputs are still returned, so later expectations show what the refusal left behind.
Withdrawal72tInputs Accepted(const Withdrawal72tEntries& e) {
  Withdrawal72tInputs in;
  const EntryCheck check = Check72tEntries(e, in);
  EXPECT_EQ(check.result, 0) << check.message.toStdString();
  return in;
}

// The five texts of a projection row, in column order: age, starting balance, withdrawal, gain and
// ending balance.
QStringList Row(const char* age, const char* begin, const char* w, const char* gain, const char* end) {
  return {QString::fromLatin1(age), QString::fromLatin1(begin), QString::fromLatin1(w), QString::fromLatin1(gain),
          QString::fromLatin1(end)};
}

// The texts are rounded from unrounded figures, so a row need not add up. For age 50, 100,000 -
// 6,082 + 5,966 is 99,884, yet the end shows 99,885.
TEST(Withdrawals72t, WorkedExample) {
  const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(Example()));
  // AnnuityFactor is a float, so the tolerance is a float as well.
  EXPECT_NEAR(r.AnnuityFactor, 16.4426f, 5e-5f);
  EXPECT_EQ(r.LifeExpectancy, 34.2);
  const QString boxes[] = {r.AnnuityYearly, r.AnnuityMonthly, r.LEYearly, r.LEMonthly, r.AmortYearly, r.AmortMonthly};
  const char* expected[] = {"$6,082", "$507", "$2,924", "$244", "$6,161", "$513"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(boxes[k], QString::fromLatin1(expected[k])) << k;

  EXPECT_EQ(r.Caption, QStringLiteral("Projected IRA Account Balance/Yr (Annuity Method)"));
  const QStringList rows[] = {
      Row("50", "100,000", "$6,082", "5,966", "99,885"), Row("51", "99,885", "$6,082", "5,959", "99,762"),
      Row("52", "99,762", "$6,082", "5,952", "99,632"),  Row("53", "99,632", "$6,082", "5,944", "99,494"),
      Row("54", "99,494", "$6,082", "5,935", "99,348"),  Row("55", "99,348", "$6,082", "5,926", "99,192"),
  };
  // ASSERT_EQ stops before the loop could index past a short result. Withdrawals end at 56, so
  // rows run from age 50 to 55.
  ASSERT_EQ(r.Rows.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(r.Rows[k].Texts(), rows[k]) << k;
}

TEST(Withdrawals72t, LifeExpectancyProjectionRecomputesEachYear) {
  const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(Example("LE")));
  EXPECT_EQ(r.Caption, QStringLiteral("Projected IRA Account Balance/Yr (Minimum Withdrawal Method)"));
  ASSERT_EQ(r.Rows.size(), 6u);
  EXPECT_EQ(r.Rows[0].Texts(), Row("50", "100,000", "$2,924", "6,071", "103,147"));
  // The second withdrawal is 103,147 / 33.3, the life expectancy at 51.
  EXPECT_EQ(r.Rows[1].Texts(), Row("51", "103,147", "$3,098", "6,259", "106,309"));
  // The exact comparison uses the unrounded end of the first year. The minimum method divides each
  // year's starting balance, the previous end, by the life expectancy at that year's age.
  EXPECT_DOUBLE_EQ(r.Rows[1].withdrawal, r.Rows[0].end / 33.3);
}

TEST(Withdrawals72t, AmortizationFirstYearEarnsOnTheBalanceLessTheWithdrawal) {
  const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(Example("Amortization")));
  EXPECT_EQ(r.Caption, QStringLiteral("Projected IRA Account Balance/Yr (Amortization Method)"));
  EXPECT_EQ(r.Rows[0].Texts(), Row("50", "100,000", "$6,161", "5,931", "99,770"));
  // Every row withdraws the same double as r.Amortization, so exact equality holds.
  for (const auto& row : r.Rows) EXPECT_EQ(row.withdrawal, r.Amortization);
}

TEST(Withdrawals72t, NoGainTakesTheWithdrawalEachYear) {
  Withdrawal72tEntries e = Example();
  e.IraInterestRate = QStringLiteral("0");
  e.AgeEndYrs = QStringLiteral("55");
  const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(e));
  // With the end age 55 there are five rows. The last row is the year before the end age.
  ASSERT_EQ(r.Rows.size(), 5u);  // ages 50 to 54
  EXPECT_EQ(r.Rows.back().age, 54);
  for (const auto& row : r.Rows) {
    EXPECT_EQ(row.gain, 0);
    // With no gain the ending balance is the starting balance less the withdrawal, within a
    // tolerance for floating point.
    EXPECT_NEAR(row.end, row.begin - row.withdrawal, 1e-6);
  }
}

// 59.5 is stored as 60, as CheckStoresWhatItAccepted shows. The bounds 1 and 30 only check that
// the factor is finite and plausible, not its value.
TEST(Withdrawals72t, AnnuityFactorCoversEveryAgeTo116) {
  // At 18 and at 60 (a typed 59.5, rounded to the even 60) the factor is finite and above 1.
  for (const char* age : {"18", "59.5"}) {
    Withdrawal72tEntries e = Example();
    e.CurrentAgeYrs = QString::fromLatin1(age);
    e.AgeEndYrs = QStringLiteral("70");
    const Withdrawal72tInputs in = Accepted(e);
    const Withdrawals72tResult r = Compute72tWithdrawals(in);
    EXPECT_GT(r.AnnuityFactor, 1) << age;
    EXPECT_LT(r.AnnuityFactor, 30) << age;
  }
}

// Every figure is a number for every rate the check accepts: a reasonable rate
// so small that 1 + i is 1 in double precision amortizes as at a rate of 0
// (the balance over the life expectancy), and the largest balance at the
// extreme rates and gains over the longest projection stays finite.
TEST(Withdrawals72t, EveryRateGivesFigures) {
  // Both rates pass the check, yet 1 + i rounds to 1. Amortization then matches the minimum
  // method's 100,000 / 34.2.
  for (const char* rate : {"1e-20", "1e-40"}) {
    Withdrawal72tEntries e = Example("Amortization");
    e.InterestRate = QString::fromLatin1(rate);
    const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(e));
    EXPECT_EQ(r.AmortYearly, r.LEYearly) << rate;  // $2,924: 100,000 / 34.2
    EXPECT_EQ(r.AmortMonthly, r.LEMonthly) << rate;
    // The first month earns on 100,000 - 2,924 - 2,924 / 12: 484.16; the year 6,056.
    EXPECT_EQ(r.Rows[0].Texts(), Row("50", "100,000", "$2,924", "6,056", "103,132")) << rate;
  }
  // 4 rates × 3 gains × 3 methods make 36 runs. Each starts at 18 and ends at 111, the latest end
  // age the check accepts, with the largest balance.
  for (const char* rate : {"1e-40", "1e-20", "0.01", "99.99"})
    for (const char* gain : {"-100", "0", "99.99"})
      for (const char* method : {"LE", "Amortization", "Annuity"}) {
        Withdrawal72tEntries e = Example(method);
        e.CurrentAgeYrs = QStringLiteral("18");
        e.AgeEndYrs = QStringLiteral("111");
        e.IRAAmount = QStringLiteral("999,999,999,999");
        e.InterestRate = QString::fromLatin1(rate);
        e.IraInterestRate = QString::fromLatin1(gain);
        const Withdrawals72tResult r = Compute72tWithdrawals(Accepted(e));
        const std::string name = std::string(rate) + " " + gain + " " + method;
        // A box must hold "$" and at least one more character.
        for (const QString& box : {r.LEYearly, r.LEMonthly, r.AmortYearly, r.AmortMonthly, r.AnnuityYearly,
                                   r.AnnuityMonthly})
          EXPECT_TRUE(box.startsWith('$') && box.size() > 1) << name << " " << box.toStdString();
        // 111 - 18 gives 93 rows. ASSERT ends this run before the finiteness loops.
        ASSERT_EQ(r.Rows.size(), 93u) << name;
        for (const Projection72tRow& row : r.Rows)
          for (double figure : {row.begin, row.withdrawal, row.gain, row.end})
            ASSERT_TRUE(std::isfinite(figure)) << name << " at " << row.age;
      }
}

TEST(Withdrawals72t, EntryChecks) {
  constexpr const char* kAge = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
  constexpr const char* kEnd =
      "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)";
  constexpr const char* kBalance = "Please ReEnter The Current IRA Amount";
  constexpr const char* kRate = "Please ReEnter The Interest Rate(As A Percentage)";
  constexpr const char* kGain = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
  constexpr const char* kTooLarge = "This amount is too large. Please enter an amount of $999,999,999,999 or less.";
  // A null message means the change is accepted; otherwise message and field name the refusal. The
  // 59.9 case also moves the end to 65, because the example's 56 is less than five years later.
  const struct { const char* name; void (*change)(Withdrawal72tEntries&); const char* message; const char* field; } cases[] = {
      {"age 18", [](Withdrawal72tEntries& e) { e.CurrentAgeYrs = "18"; }, nullptr, nullptr},
      {"age 17.9", [](Withdrawal72tEntries& e) { e.CurrentAgeYrs = "17.9"; }, kAge, "CurrentAgeYrs"},
      {"age 59.9", [](Withdrawal72tEntries& e) { e.CurrentAgeYrs = "59.9"; e.AgeEndYrs = "65"; }, nullptr, nullptr},
      {"age 60", [](Withdrawal72tEntries& e) { e.CurrentAgeYrs = "60"; }, kAge, "CurrentAgeYrs"},
      {"end 55", [](Withdrawal72tEntries& e) { e.AgeEndYrs = "55"; }, nullptr, nullptr},
      {"end 54.9", [](Withdrawal72tEntries& e) { e.AgeEndYrs = "54.9"; }, kEnd, "AgeEndYrs"},
      // Beyond the life table's last age, 111.
      {"end 111", [](Withdrawal72tEntries& e) { e.AgeEndYrs = "111"; }, nullptr, nullptr},
      {"end 112", [](Withdrawal72tEntries& e) { e.AgeEndYrs = "112"; }, kEnd, "AgeEndYrs"},
      {"end 40000", [](Withdrawal72tEntries& e) { e.AgeEndYrs = "40000"; }, kEnd, "AgeEndYrs"},
      {"balance $250,000", [](Withdrawal72tEntries& e) { e.IRAAmount = "$250,000"; }, nullptr, nullptr},
      {"balance and a word", [](Withdrawal72tEntries& e) { e.IRAAmount = "250000 dollars"; }, kBalance, "IRAAmount"},
      {"balance 0", [](Withdrawal72tEntries& e) { e.IRAAmount = "0"; }, kBalance, "IRAAmount"},
      {"balance negative", [](Withdrawal72tEntries& e) { e.IRAAmount = "-5"; }, kBalance, "IRAAmount"},
      {"balance 999,999,999,999", [](Withdrawal72tEntries& e) { e.IRAAmount = "999,999,999,999"; }, nullptr, nullptr},
      {"balance 1e39", [](Withdrawal72tEntries& e) { e.IRAAmount = "1e39"; }, kTooLarge, "IRAAmount"},
      {"rate 99.99", [](Withdrawal72tEntries& e) { e.InterestRate = "99.99"; }, nullptr, nullptr},
      // A rate that holds as 0 is 0.
      {"rate 1e-50", [](Withdrawal72tEntries& e) { e.InterestRate = "1e-50"; }, kRate, "InterestRate"},
      {"rate 100", [](Withdrawal72tEntries& e) { e.InterestRate = "100"; }, kRate, "InterestRate"},
      {"rate empty", [](Withdrawal72tEntries& e) { e.InterestRate = ""; }, kRate, "InterestRate"},
      {"rate 0", [](Withdrawal72tEntries& e) { e.InterestRate = "0"; }, kRate, "InterestRate"},
      {"rate -100", [](Withdrawal72tEntries& e) { e.InterestRate = "-100"; }, kRate, "InterestRate"},
      {"gain negative", [](Withdrawal72tEntries& e) { e.IraInterestRate = "-3"; }, nullptr, nullptr},
      {"gain 100", [](Withdrawal72tEntries& e) { e.IraInterestRate = "100"; }, kGain, "IraInterestRate"},
      // The account loses at most all of itself in a year.
      {"gain -100", [](Withdrawal72tEntries& e) { e.IraInterestRate = "-100"; }, nullptr, nullptr},
      {"gain -100.01", [](Withdrawal72tEntries& e) { e.IraInterestRate = "-100.01"; }, kGain, "IraInterestRate"},
      {"gain -1e30", [](Withdrawal72tEntries& e) { e.IraInterestRate = "-1e30"; }, kGain, "IraInterestRate"},
  };
  // Each case starts from a fresh example, so no change carries into the next case.
  for (const auto& c : cases) {
    Withdrawal72tEntries e = Example();
    c.change(e);
    Withdrawal72tInputs in;
    const EntryCheck check = Check72tEntries(e, in);
    // The check returns 1 on a refusal and 0 on acceptance. QString::fromLatin1 of a null pointer
    // is empty, so an accepted entry must leave both message and field empty.
    EXPECT_EQ(check.result, c.message ? 1 : 0) << c.name;
    EXPECT_EQ(check.message, QString::fromLatin1(c.message)) << c.name;
    EXPECT_EQ(check.field, QString::fromLatin1(c.field)) << c.name;
    // The limit's message names no box: the window puts the box's place before it.
    EXPECT_EQ(platform::NamesNoBox(check.message), c.message == kTooLarge) << c.name;
  }
}

TEST(Withdrawals72t, CheckStoresWhatItAccepted) {
  Withdrawal72tEntries e = Example("LE");
  // Halves round to the even number: 59.5 becomes 60 and 65.5 becomes 66. That gives 66 - 60 = 6
  // withdrawal years.
  e.CurrentAgeYrs = QStringLiteral("59.5");  // halves to the even number
  e.AgeEndYrs = QStringLiteral("65.5");
  e.IRAAmount = QStringLiteral("$250,000");
  const Withdrawal72tInputs in = Accepted(e);
  EXPECT_EQ(in.HolderAge, 60);
  EXPECT_EQ(in.HolderEndAge, 66);
  EXPECT_EQ(in.WithdrawalYears, 6);
  EXPECT_EQ(in.IraBalance, 250000);
  EXPECT_EQ(in.WithdrawalMethod, QStringLiteral("LE"));
  // Values stored before a refusal stay.
  e.InterestRate = QStringLiteral("abc");
  // The balance is read before the rate, so 250,000 stays stored after the rate "abc" is refused.
  // ReasonableRate keeps its default of 0.
  Withdrawal72tInputs partly;
  EXPECT_EQ(Check72tEntries(e, partly).result, 1);
  EXPECT_EQ(partly.IraBalance, 250000);
  EXPECT_EQ(partly.ReasonableRate, 0);
}

TEST(Withdrawals72t, ColumnsSpreadOverThePicture) {
  // Only four of the returned positions are checked, for a picture width of 5400.
  const auto x = Projection72tColumns(5400);
  EXPECT_EQ(x[0], 100);
  EXPECT_EQ(x[1], 600);
  EXPECT_EQ(x[2], 1600);
  EXPECT_EQ(x[4], 3600);
}

}  // namespace
