#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/childsupport/GuidelineSchedule.h"
#include "platform/NumberText.h"
#include "worksheet/WorksheetCalculation.h"

using namespace worksheet;

namespace {

class WorksheetCalculation : public ::testing::Test {
 protected:
  WorksheetSheet sheet = WorksheetSheet::AsDesigned();
  WorksheetValues values{};
  QString interp;
  CalculationInputs inputs;

  CalculationOutcome Run() { return CalculateWS(sheet, values, interp, inputs); }
  // An unset slot reads as -12345, so a missing value fails any comparison with a real figure.
  double Slot(int i) const { return values[i].value_or(-12345); }

  void Standard(const char* netA, const char* netB, const char* children = "1") {
    sheet[Box::WSNumMinors] = children;
    sheet[Box::WS1f] = netA;
    sheet[Box::WS1m] = netB;
  }
  // Fixed nets of 3000 and 2000 with two children; only the day boxes vary.
  void Shared(const char* daysA, const char* daysB) {
    Standard("$ 3,000", "$ 2,000", "2");
    inputs.sharedOption = true;
    sheet[Box::WSFatherDays] = daysA;
    sheet[Box::WSMotherDays] = daysB;
  }
};

TEST_F(WorksheetCalculation, StandardMethodSharesAtFullPrecision) {
  Standard("$ 3,000", "$ 2,000");
  sheet[Box::WS0f] = "4,000";
  sheet[Box::WS0m] = "$ 2,500.40";
  sheet[Box::WS5at] = "$ 300";
  sheet[Box::WS5bt] = "100";
  sheet[Box::WS7af] = "$ 50";
  sheet[Box::WS7bm] = "$ 25";
  ASSERT_TRUE(Run().completed);
  // The fixture leaves interpDefault unset, and an empty preference falls back to "Closest", so
  // the lookup must use the same method.
  const double obligation = childsupport::LookUpBasicObligation(1, 5000, "Closest");
  ASSERT_GT(obligation, 0);
  EXPECT_EQ(interp, "Closest");
  EXPECT_DOUBLE_EQ(Slot(22), 6500);  // the lines as printed: $ 4,000 and $ 2,500
  EXPECT_EQ(sheet[Box::WS0t], "$ 6,500");
  EXPECT_DOUBLE_EQ(Slot(23), 5000);
  EXPECT_EQ(sheet[Box::WS1t], "$ 5,000");
  EXPECT_DOUBLE_EQ(Slot(25), 0.6);
  EXPECT_EQ(sheet[Box::WS3f], "60.00%");
  EXPECT_EQ(sheet[Box::WS3m], "40.00%");
  EXPECT_DOUBLE_EQ(Slot(27), obligation * 0.6);  // not rounded before use
  EXPECT_DOUBLE_EQ(Slot(28), obligation * 0.4);
  EXPECT_DOUBLE_EQ(Slot(29), 400);  // 300 + 100 + 0
  EXPECT_DOUBLE_EQ(Slot(30), 240);  // 0.6 x 400
  EXPECT_DOUBLE_EQ(Slot(32), 50);
  EXPECT_DOUBLE_EQ(Slot(33), 25);
  // Line 9 adds lines 4 and 6 and takes line 8 as they print.
  EXPECT_DOUBLE_EQ(Slot(34), platform::RoundAsShown(obligation * 0.6) + 240 - 50);
  EXPECT_DOUBLE_EQ(Slot(35), platform::RoundAsShown(obligation * 0.4) + 160 - 25);
}

// Only the exact text "Linear" selects linear interpolation. Lowercase "linear" and an empty
// preference both give "Closest".
TEST_F(WorksheetCalculation, LinearPreferenceIsExact) {
  Standard("3000", "2000");
  for (auto [pref, method] :
       {std::pair{"Linear", "Linear"}, std::pair{"linear", "Closest"}, std::pair{"", "Closest"}}) {
    inputs.interpDefault = pref;
    ASSERT_TRUE(Run().completed);
    EXPECT_EQ(interp, method) << pref;
  }
}

// One row per case. An empty message means the run must complete, and focus is then not compared.
struct Check {
  const char* name;
  const char* children;
  const char* netA;
  const char* netB;
  bool shared;
  const char* daysA;
  const char* daysB;
  const char* message;  // empty: the run completes
  Box focus;
};

class WorksheetChecks : public ::testing::TestWithParam<Check> {};

TEST_P(WorksheetChecks, FirstFailingCheckStopsWithItsMessageAndWritesNoLine) {
  const Check& c = GetParam();
  WorksheetSheet sheet = WorksheetSheet::AsDesigned();
  sheet[Box::WSNumMinors] = c.children;
  sheet[Box::WS1f] = c.netA;
  sheet[Box::WS1m] = c.netB;
  sheet[Box::WSFatherDays] = c.daysA;
  sheet[Box::WSMotherDays] = c.daysB;
  sheet[Box::WS2t] = "earlier";
  WorksheetValues values{};
  QString interp;
  const CalculationOutcome out = CalculateWS(sheet, values, interp, {c.shared, "Linear"});
  EXPECT_EQ(interp, "Linear");  // set even when a check fails
  // !*c.message is true for the empty message, meaning the run is expected to complete.
  if (!*c.message) {
    EXPECT_TRUE(out.completed);
    return;
  }
  EXPECT_FALSE(out.completed);
  EXPECT_EQ(out.message, c.message);
  EXPECT_EQ(out.focus, c.focus);
  EXPECT_EQ(sheet[Box::WS2t], "earlier");
  EXPECT_FALSE(values[23].has_value());
}

constexpr const char* kChildren = "Please Enter The Number Of Minor Children";
constexpr const char* kIncomes = "Please Enter The Net Monthly Incomes";
constexpr const char* kTooLarge =
    "This amount is too large. Please enter an amount of $999,999,999,999 or less.";
constexpr const char* kDays =
    "The number of total days child(ren) are with parents does not equal 365";

// 1.5, -2 and blank children are refused, while 7 runs. Nets of 5000 and -5000 sum to 0. 0.30 and
// 0.10 each print as $0. 182.5 + 182.5 = 365 passes, 183 + 183 = 366 fails, and 400 + -35 = 365
// fails anyway with focus on the father's days. The lambda names each case by its name field.
INSTANTIATE_TEST_SUITE_P(
    Worksheet, WorksheetChecks,
    ::testing::Values(
        Check{"NoChildren", "", "3000", "2000", false, "", "", kChildren, Box::WSNumMinors},
        Check{"FractionOfChild", "1.5", "3000", "2000", false, "", "", kChildren, Box::WSNumMinors},
        Check{"NegativeChildren", "-2", "3000", "2000", false, "", "", kChildren, Box::WSNumMinors},
        Check{"SevenChildrenRun", "7", "3000", "2000", false, "", "", "", Box::WSNumMinors},
        Check{"IncomesSumToZero", "1", "5000", "-5000", false, "", "", kIncomes, Box::WS1f},
        Check{"IncomesPrintAsZero", "1", "0.30", "0.10", false, "", "", kIncomes, Box::WS1f},
        Check{"HalfDaysMakeAYear", "1", "3000", "2000", true, "182.5", "182.5", "", Box::WS1f},
        Check{"OneDayTooMany", "1", "3000", "2000", true, "183", "183", kDays, Box::WSFatherDays},
        Check{"NegativeOvernights", "1", "3000", "2000", true, "400", "-35", kDays,
              Box::WSFatherDays},
        Check{"DaysIgnoredWithoutSharing", "1", "3000", "2000", false, "1", "1", "", Box::WS1f},
        Check{"IncomeAtTheLimit", "1", "999,999,999,999", "2000", false, "", "", "", Box::WS1f},
        Check{"IncomeBeyondTheLimit", "1", "3000", "1e308", false, "", "", kTooLarge, Box::WS1m}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetCalculation, TimeSharingGrossUp) {
  Shared("146", "219");
  sheet[Box::WS14at] = "$ 500";
  sheet[Box::WS16af] = "$ 100";
  sheet[Box::WS16bm] = "$ 40";
  ASSERT_TRUE(Run().completed);
  const double obligation = childsupport::LookUpBasicObligation(2, 5000, "Closest");
  EXPECT_DOUBLE_EQ(Slot(36), obligation * 1.5);
  EXPECT_DOUBLE_EQ(Slot(37), 0.6 * obligation * 1.5);
  EXPECT_DOUBLE_EQ(Slot(39), 146.0 / 365);  // 0.4
  EXPECT_DOUBLE_EQ(Slot(40), 219.0 / 365);  // 0.6
  EXPECT_EQ(sheet[Box::WS12f], "40.00%");
  EXPECT_EQ(sheet[Box::WS12m], "60.00%");
  EXPECT_DOUBLE_EQ(Slot(41), Slot(37) * Slot(40));  // 13A: 11A x the Respondent's share
  EXPECT_DOUBLE_EQ(Slot(42), Slot(38) * Slot(39));
  EXPECT_DOUBLE_EQ(Slot(43), 500);
  EXPECT_DOUBLE_EQ(Slot(44), 300);  // 0.6 x 500
  EXPECT_DOUBLE_EQ(Slot(46), 100);
  EXPECT_DOUBLE_EQ(Slot(47), 40);
  EXPECT_DOUBLE_EQ(Slot(48), 200);
  EXPECT_DOUBLE_EQ(Slot(49), 160);
  EXPECT_DOUBLE_EQ(Slot(50), platform::RoundAsShown(Slot(41)) + 200);  // line 13A as printed
  EXPECT_DOUBLE_EQ(Slot(51), platform::RoundAsShown(Slot(42)) + 160);
}

// Amounts typed with cents print in whole dollars: every total and every
// share of line 1 is worked from its lines as they print, so a reader adding
// the printed lines gets the printed total.
TEST_F(WorksheetCalculation, TotalsAddTheLinesAsTheyPrint) {
  // The sheet is reset on each pass, but values, interp and inputs carry over. Shared sets
  // sharedOption, and Standard never clears it, so the unshared pass must run first.
  for (const bool shared : {false, true}) {
    sheet = WorksheetSheet::AsDesigned();
    if (shared)
      Shared("182.5", "182.5");
    else
      Standard("1", "1", "2");
    // Three such boxes print $ 3,000, not the $ 3,001 that 3 x 1,000.40 would round to.
    for (Box b : {Box::WS0f, Box::WS0m, Box::WS1f, Box::WS1m, Box::WS5at, Box::WS5bt, Box::WS5ct, Box::WS7af,
                  Box::WS7bf, Box::WS7cf, Box::WS14at, Box::WS14bt, Box::WS14ct, Box::WS16af, Box::WS16bf,
                  Box::WS16cf})
      sheet[b] = "$ 1,000.40";  // each prints $ 1,000
    ASSERT_TRUE(Run().completed);
    EXPECT_EQ(sheet[Box::WS0t], "$ 2,000");
    EXPECT_EQ(sheet[Box::WS1t], "$ 2,000");
    EXPECT_EQ(sheet[Box::WS3f], "50.00%");  // $ 1,000 of $ 2,000
    EXPECT_EQ(sheet[Box::WS3m], "50.00%");
    if (shared) {
      EXPECT_EQ(sheet[Box::WS14dt], "$ 3,000");
      EXPECT_EQ(sheet[Box::WS17f], "$ 3,000");
      EXPECT_DOUBLE_EQ(Slot(48), 0);  // line 15A, $ 1,500, less line 17A
    } else {
      EXPECT_EQ(sheet[Box::WS5dt], "$ 3,000");
      EXPECT_EQ(sheet[Box::WS8f], "$ 3,000");
      EXPECT_DOUBLE_EQ(Slot(34), platform::RoundAsShown(Slot(27)) + 1500 - 3000);  // lines 4A + 6A - 8A
    }
  }
}

TEST_F(WorksheetCalculation, LineEighteenFloorsAtZero) {
  Shared("146", "219");
  sheet[Box::WS14at] = "100";   // line 15A = 60
  sheet[Box::WS16af] = "$ 90";  // line 17A = 90, more than 15A
  ASSERT_TRUE(Run().completed);
  EXPECT_DOUBLE_EQ(Slot(48), 0);
  EXPECT_EQ(sheet[Box::WS18f], "$ 0");
  EXPECT_DOUBLE_EQ(Slot(50), platform::RoundAsShown(Slot(41)));  // line 19 equals line 13A as printed
}

TEST_F(WorksheetCalculation, LineTwentyOneInThePayersColumnOnly) {
  // The Petitioner earns more and has fewer nights: the Petitioner pays.
  Shared("146", "219");
  sheet[Box::WS21m] = "$ 999";  // from an earlier run in which the Respondent paid
  ASSERT_TRUE(Run().completed);
  EXPECT_DOUBLE_EQ(Slot(52), Slot(50) - Slot(51));
  EXPECT_GT(Slot(52), 0);
  EXPECT_NE(sheet[Box::WS21f], "");
  EXPECT_EQ(sheet[Box::WS21m], "");  // the parent who does not pay shows nothing

  // Nights turned round and incomes swapped: the Respondent pays.
  sheet[Box::WS1f] = "2000";
  sheet[Box::WS1m] = "3000";
  sheet[Box::WSFatherDays] = "219";
  sheet[Box::WSMotherDays] = "146";
  ASSERT_TRUE(Run().completed);
  EXPECT_EQ(sheet[Box::WS21f], "");
  EXPECT_DOUBLE_EQ(Slot(53), Slot(51) - Slot(50));
}

TEST_F(WorksheetCalculation, LineTwentyOneTieShowsZeroInBothColumns) {
  Standard("2500", "2500", "1");
  inputs.sharedOption = true;
  sheet[Box::WSFatherDays] = "182.5";
  sheet[Box::WSMotherDays] = "182.5";
  ASSERT_TRUE(Run().completed);
  EXPECT_EQ(Slot(50), Slot(51));
  EXPECT_EQ(sheet[Box::WS21f], "$ 0");
  EXPECT_EQ(sheet[Box::WS21m], "$ 0");
  EXPECT_EQ(Slot(52), 0);
  EXPECT_EQ(Slot(53), 0);
}

TEST_F(WorksheetCalculation, SuccessEmptiesTheOtherMethodsLinesAndKeepsInputs) {
  Shared("146", "219");
  sheet[Box::WS4f] = "$ 1";
  sheet[Box::WS9m] = "$ 2";
  sheet[Box::WS7af] = "$ 75";  // an input of the other method
  ASSERT_TRUE(Run().completed);
  for (Box b : {Box::WS4f, Box::WS4m, Box::WS5dt, Box::WS6f, Box::WS9m}) EXPECT_EQ(sheet[b], "");
  EXPECT_EQ(sheet[Box::WS7af], "$ 75");

  inputs.sharedOption = false;
  ASSERT_TRUE(Run().completed);
  for (Box b : {Box::WS10t, Box::WS12f, Box::WS13m, Box::WS17f, Box::ws17m, Box::WS19f, Box::WS20m,
                Box::WS21f, Box::WS21m})
    EXPECT_EQ(sheet[b], "") << BoxName(b).toStdString();
  EXPECT_EQ(sheet[Box::WSFatherDays], "146");
  EXPECT_NE(sheet[Box::WS4f], "");
}

TEST_F(WorksheetCalculation, FilledByHandFollowsTheExpressOptionNotTheSheet) {
  Standard("3000", "2000");
  sheet[Box::WS14at] = "$ 800";  // time-sharing lines filled, but not shared possession
  sheet[Box::WSFatherDays] = "100";
  ASSERT_TRUE(Run().completed);
  EXPECT_NE(sheet[Box::WS4f], "");
  EXPECT_EQ(sheet[Box::WS14dt], "");
  EXPECT_FALSE(values[43].has_value());
}

}  // namespace

// Every entry box is read by its rule before anything is read: each text a
// box refuses (a negative where it takes none, a text that is no number, a
// figure past the limit) stops the run on that box with its message, the
// text as typed, no slot written and no line, whichever method is in use.
TEST(WorksheetRefusedEntries, EachRefusedTextStopsTheRunOnItsBoxAndStays) {
  constexpr const char* kNegative = "This amount cannot be negative. Please enter an amount of $0 or more.";
  constexpr const char* kNotANumber =
      "This entry is not a number. Please enter the amount in figures, such as 1,234.56.";
  ASSERT_EQ(EntryBoxes().size(), 22u);  // lines 0 and 1, the 20 cost and payment boxes
  for (Box box : EntryBoxes()) {
    // "-$ 100" is accepted, and the run completes, only where SignOf allows negatives.
    const bool takesNegative = SignOf(box) == platform::AmountSign::MayBeNegative;
    const std::pair<const char*, const char*> texts[] = {
        {"-$ 100", takesNegative ? "" : kNegative}, {"12O", kNotANumber}, {"1e308", kTooLarge}};
    for (const auto& [typed, message] : texts) {
      for (bool shared : {false, true}) {
        SCOPED_TRACE(BoxName(box).toStdString() + " " + typed + (shared ? " shared" : ""));
        WorksheetSheet sheet = WorksheetSheet::AsDesigned();
        sheet[Box::WSNumMinors] = "1";
        sheet[Box::WS1f] = "3000";
        sheet[Box::WS1m] = "2000";
        // 200 + 165 = 365, so the days check passes and only the refused box can stop the shared
        // run.
        sheet[Box::WSFatherDays] = "200";
        sheet[Box::WSMotherDays] = "165";
        if (box == Box::WS1f) sheet[Box::WS1m] = "9000";  // the nets still sum to more than 0
        sheet[box] = typed;
        WorksheetValues values{};
        QString interp;
        const CalculationOutcome out = CalculateWS(sheet, values, interp, {shared, "Closest"});
        if (!*message) {
          EXPECT_TRUE(out.completed) << out.message.toStdString();
          continue;
        }
        EXPECT_FALSE(out.completed);
        EXPECT_EQ(out.message, message);
        EXPECT_EQ(out.focus, box);
        EXPECT_EQ(sheet[box], typed);
        EXPECT_TRUE(sheet[Box::WS2t].isEmpty());
        EXPECT_FALSE(values[SlotOf(Box::WS1f)].has_value());
      }
    }
  }
}
