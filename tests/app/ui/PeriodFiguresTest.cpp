// The figure a run uses is the figure the income and business windows show,
// whatever periods they went through, and the case saved and opened again
// gives the same run:
// - RefusedYearlySwitch: business income entered while the claimant's income
//   window, in monthly entry, holds a figure too large for a year. Closing
//   the business window cannot bring the income window to yearly; once the
//   figure is corrected and the income window closed, the case is the one
//   typed without the mistake.
// - PeriodRoundTrip: a figure switched to another entry period and back to
//   yearly, in the income window and in the business window, is the figure
//   its box shows: the run after the switches is the run of the case saved
//   before them and opened in a new program.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstddef>
#include <string>
#include <vector>

#include "app/ui/CaseCommands.h"
#include "business/BusinessPeriod.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/AmountLimit.h"
#include "platform/Fonts.h"
#include "platform/ui/ButtonPlus.h"
#include "support/TestEnvironment.h"

namespace {

using namespace casecommands;
using business::BusinessPeriod;
using income::IncomePeriod;

// ---- RefusedYearlySwitch ----------------------------------------------------

// The claimant custodial of two minors, head of household with both under
// 17; the other party single with wages of $78,000 a year; every cost $0, no
// alimony. The claimant's income is typed in the tests.
const CaseEntries kRefused{"R", "2", &express::Form1::CustodialOption, 0, 1, "2", "0", "$0", "0", "$0", "0",
                           ".00", false, ".00", false, "", "", "", "", "78000", "", ""};

// The claimant's income window in monthly entry: wages (`firstWages`, then
// $3,000 a month when they differ), Business A's net income qualified for the
// deduction $12,000 a year in the business window its button opens, Exit.
void EnterClaimantIncome(Started& s, const char* firstWages) {
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    Choose(w, IncomePeriod::Monthly);
    TypeFigure(w.Box("Earned"), firstWages);
    InBusinessWindow(w, [](business::BusinessWindow& b) {
      TypeFigure(b.AWages[0], "12000");
      Exit(b);
      EXPECT_FALSE(b.isVisible());
    });
    if (QLatin1String(firstWages) != QLatin1String("3000")) {
      // The mistake stands, the window in monthly entry; corrected here.
      EXPECT_EQ(w.IncomeEntryPeriod(), IncomePeriod::Monthly);
      TypeFigure(w.Box("Earned"), "3000");
    }
    Exit(w);
  });
}

class RefusedYearlySwitch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
};

// Hand figures: gross income $36,000 of wages and $12,000 of business
// income a year, $4,000 a month on the Express screen; FICA and
// self-employment tax $4,450: 7.65% of $36,000 ($2,754) and 15.3% of 92.35%
// of $12,000 ($1,695.55); child support $1,245 a month.
TEST_F(RefusedYearlySwitch, TheCaseIsTheOneTypedWithoutTheMistake) {
  const QString mistaken = CaseFileProgram::Scratch(QStringLiteral("Mistaken.PVX"));
  const QString typed = CaseFileProgram::Scratch(QStringLiteral("Typed.PVX"));
  RunSeen afterMistake, withoutMistake;
  {
    Started s;
    s.Type(kRefused);
    const std::size_t before = s.dialogs.Calls().size();
    EnterClaimantIncome(s, "90000000000");
    ASSERT_FALSE(HasFatalFailure());
    QStringList told;
    for (std::size_t i = before; i < s.dialogs.Calls().size(); ++i) told << s.dialogs.Calls()[i].prompt;
    EXPECT_TRUE(told.contains(platform::ConversionTooLargeMessage(QStringLiteral("Yearly"))))
        << told.join(u'|').toStdString();
    EXPECT_EQ(s.Express().ClaimGrossInc->text(), "$ 4,000");
    EXPECT_EQ(s.Income("Form13").Box("Self")->text(), "$ 12,000.00");
    afterMistake = RunChildSupportAndLook(s);
    ASSERT_TRUE(QFile::copy(s.Scratch(QStringLiteral("run.PVX")), mistaken));
  }
  {
    Started s;
    s.Type(kRefused);
    EnterClaimantIncome(s, "3000");
    withoutMistake = RunChildSupportAndLook(s);
    ASSERT_TRUE(QFile::copy(s.Scratch(QStringLiteral("run.PVX")), typed));
  }
  ExpectSameRun(afterMistake, withoutMistake);
  EXPECT_EQ(withoutMistake.screen["Form1.ChildSupport"], "(hidden) $1,245");  // alimony first: the box is hidden

  RunSeen opened[2];
  for (int i = 0; i < 2; ++i) {
    Started s;
    s.Open(i == 0 ? mistaken : typed);
    opened[i] = RunChildSupportAndLook(s);
  }
  SCOPED_TRACE("both saved and opened in new programs");
  ExpectSameRun(opened[0], opened[1]);
  EXPECT_EQ(opened[0].screen["Form1.ClaimGrossInc"], "$ 4,000");
  EXPECT_EQ(opened[0].screen["Form1.ChildSupport"], "(hidden) $1,245");
  EXPECT_TRUE(opened[0].screen["Form5.Picture5"].startsWith(" Gross Income$48,000| Income Deductions-$0| FICA/SE-$4,450|"))
      << opened[0].screen["Form5.Picture5"].toStdString();
}

// ---- PeriodRoundTrip ---------------------------------------------------------

// The claimant custodial of two minors, head of household with both under
// 17, short-term interest of $2,000 a year, day care of $300 a month for
// both; the other party single, wages of $72,000 a year and $15,000 of
// business income in the business window. The claimant's wages (or, for the
// business window's rows, Business A's income, the wages then $31,000) are
// the row's figure.
const CaseEntries kRoundTrip{"P", "2", &express::Form1::CustodialOption, 0, 1, "2", "0", "$300", "2", "$0", "0",
                             ".00", false, ".00", false, "", "", "", "", "72000", "", ""};

// A figure as the preparer types it, in the period it is typed in, and as the
// yearly box shows it.
struct Figure {
  const char* name;
  const char* typed;
  int period;  // the window's own period enumeration
  const char* yearly;
};

struct Row {
  std::string name;
  bool business;  // the business window's Business A, else the income window's wages
  Figure figure;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class PeriodRoundTrip : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // The case, the row's figure typed in its own period and the windows left.
  static void TypeCase(Started& s, const Row& row) {
    s.Type(kRoundTrip);
    s.TypeIncome("Form13", {{"Earned", -1, row.business ? "31000" : ""}, {"ST", -1, "2000"}});
    InIncomeWindow(s, false, [](income::IncomeWindow& w) {
      InBusinessWindow(w, [](business::BusinessWindow& b) {
        TypeFigure(b.AWages[0], "15000");
        Exit(b);
      });
      Exit(w);
    });
    InIncomeWindow(s, true, [&row](income::IncomeWindow& w) {
      if (row.business) {
        InBusinessWindow(w, [&row](business::BusinessWindow& b) {
          Choose(b, BusinessPeriod(row.figure.period));
          TypeFigure(b.AWages[0], row.figure.typed);
          Exit(b);
        });
      } else {
        Choose(w, IncomePeriod(row.figure.period));
        TypeFigure(w.Box("Earned"), row.figure.typed);
      }
      Exit(w);
    });
  }

  // The row's window opened, switched to `period` and back to yearly, left.
  static void SwitchAndBack(Started& s, const Row& row, int period) {
    InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
      if (row.business) {
        InBusinessWindow(w, [&](business::BusinessWindow& b) {
          Choose(b, BusinessPeriod(period));
          Choose(b, BusinessPeriod::Yearly);
          Exit(b);
        });
      } else {
        Choose(w, IncomePeriod(period));
        Choose(w, IncomePeriod::Yearly);
      }
      Exit(w);
    });
  }

  // The row's figure as the run reads it.
  static double Held(Started& s, const Row& row) {
    return row.business ? s.program.Case.Business.Claim.YrAWages : s.program.Case.Income.Claim.YrEarned;
  }
};

// For every period the row's window offers, the figure switched there and
// back gives the run of the case saved before the switch and opened in a new
// program, and stays the figure its yearly box shows, to the cent.
TEST_P(PeriodRoundTrip, GivesTheRunOfTheCaseSavedAndOpened) {
  const Row& row = GetParam();
  const QString saved = CaseFileProgram::Scratch(QString::fromStdString(row.name + ".PVX"));
  Started s;
  TypeCase(s, row);
  ASSERT_FALSE(HasFatalFailure());
  QFile::remove(saved);
  s.Save(saved);
  RunSeen opened;
  {
    Started o;
    o.Open(saved);
    opened = RunChildSupportAndLook(o);
  }
  const double yearly = QByteArray(row.figure.yearly).toDouble();
  const std::vector<int> periods =
      row.business ? std::vector<int>{int(BusinessPeriod::Monthly), int(BusinessPeriod::SemiWeekly),
                                      int(BusinessPeriod::Weekly)}
                   : std::vector<int>{int(IncomePeriod::Monthly), int(IncomePeriod::SemiWeekly),
                                      int(IncomePeriod::Weekly), int(IncomePeriod::Hourly)};
  for (int period : periods) {
    SCOPED_TRACE(row.business ? business::PeriodName(BusinessPeriod(period)).toStdString()
                              : income::PeriodName(IncomePeriod(period)).toStdString());
    SwitchAndBack(s, row, period);
    EXPECT_EQ(Held(s, row), yearly);
    ExpectSameRun(RunChildSupportAndLook(s), opened);
  }
}

std::vector<Row> Rows() {
  // Income periods: Yearly 0, Monthly 1, SemiWeekly 2, Weekly 3, Hourly 4;
  // the business window's the same but for Hourly.
  const Figure income[] = {{"Yearly31000", "31000", 0, "31000"},
                           {"Yearly28000", "28000", 0, "28000"},
                           {"Yearly44000", "44000", 0, "44000"},
                           {"Monthly6500_01", "6500.01", 1, "78000.12"},      // x 12
                           {"Hourly15_37", "15.37", 4, "32057.43"},           // x 365 / 7 x 40: 32,057.428...
                           {"Weekly612_34", "612.34", 3, "31929.16"}};        // x 365 / 7: 31,929.157...
  const Figure business[] = {{"Yearly31000", "31000", 0, "31000"},
                             {"Yearly28000", "28000", 0, "28000"},
                             {"Yearly44000", "44000", 0, "44000"},
                             {"Monthly6500_01", "6500.01", 1, "78000.12"},
                             {"SemiWeekly1234_56", "1234.56", 2, "32186.74"},  // x 365 / 14: 32,186.742...
                             {"Weekly612_34", "612.34", 3, "31929.16"}};
  std::vector<Row> rows;
  for (const Figure& f : income) rows.push_back({std::string("IncomeWindow") + f.name, false, f});
  for (const Figure& f : business) rows.push_back({std::string("BusinessWindow") + f.name, true, f});
  return rows;
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Figures, PeriodRoundTrip, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
