// An income window arriving at yearly entry totals the figures its boxes
// show, so one case gives one gross income, one total and one AGI base on
// every path:
// - FirstRunAfterGetData: the affidavit's "Get Data From Express Form" leaves
//   both income windows in monthly entry. The first command after it (the
//   child support run, the alimony run, the worksheet's Get Data, Estimate
//   Taxes) brings them back to yearly and gives what the same command gives
//   right after the income windows' Exit, and on the case saved and opened in
//   a new program.
// - DayCareCheckOnRoundedIncome: a wage typed hourly is the yearly figure the
//   window shows once it is left, so the day-care credit check, which reads
//   the gross incomes before the run totals the windows, gives one answer on
//   every click and after Save and Open.
// - DayCareCheckAfterGetData: two Get Data in a row leave the windows
//   totalled in monthly entry; the check still compares the incomes as their
//   yearly figures show them, to the cent, and gives one answer on every
//   click and after Save and Open.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "affidavit/screens/PageTables.h"
#include "alimony/ui/Form3.h"
#include "app/ui/CaseCommands.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Fonts.h"
#include "platform/ui/ButtonPlus.h"
#include "results/ui/Form5.h"
#include "support/TestEnvironment.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;
using income::IncomePeriod;

// The gross income, the column totals and the AGI base of both parties as
// the case holds them, to the last bit.
QString Held(const Started& s) {
  QStringList held;
  for (casevars::Party party : {casevars::Party::Claim, casevars::Party::Payer}) {
    const casevars::PartyIncome& in = s.program.Case.Income[party];
    for (double figure : {in.YrGrossIncome, in.YrTotal, in.YrTotal1, in.YrAGIBase})
      held << QString::number(figure, 'g', 17);
  }
  return held.join(u' ');
}

// ---- FirstRunAfterGetData ------------------------------------------------------

// G: two minors with the claimant, head of household with both under 17; the
// other party single, wages of $78,000 a year; every cost $0, no alimony.
// The claimant's yearly wages are the row's figure.
const CaseEntries kG{"G", "2", &express::Form1::CustodialOption, 0, 1, "2", "0", "$0", "0", "$0", "0",
                     ".00", false, ".00", false, "", "", "", "", "78000", "", ""};

// The first yearly figure of whole dollars and 50 cents from `from` on that,
// taken to monthly entry and back as the income window takes it, falls short
// of itself in double precision: the figure a run would round a dollar down.
double FirstShortThroughMonthly(double from) {
  const double toMonthly = income::PeriodFactor(IncomePeriod::Yearly, IncomePeriod::Monthly);
  const double toYearly = income::PeriodFactor(IncomePeriod::Monthly, IncomePeriod::Yearly);
  double x = from;
  while (!(x * toMonthly * toYearly < x)) x += 1;
  return x;
}

enum class Command { ChildSupport, Alimony, WorksheetGetData, EstimateTaxes };

struct Row {
  std::string name;
  std::string wages;  // the claimant's, yearly
  bool longForm;      // the affidavit form whose Get Data comes first
  Command command;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// What a person sees and keeps after the command.
struct Outcome {
  QStringList messages;
  std::map<QString, QString> own;     // the command's own window: the result window with its pictures, the
                                      // worksheet, or items 18 and 19 of the estimate
  std::map<QString, QString> screen;  // the Express screen and the income windows
  QString held;
  QByteArray caseFile;
};

class FirstRunAfterGetData : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  static void TypeCase(Started& s) {
    const std::string& wages = GetParam().wages;
    CaseEntries g = kG;
    g.claimWages = wages.c_str();
    s.Type(g);
  }

  // The row's command, and what it showed and kept; the case file saved
  // after it is written to `saved`.
  static Outcome Run(Started& s, const QString& saved = {}) {
    const Row& row = GetParam();
    ChooseAlimony(s, Alimony::TaxableToPayee);
    Outcome seen;
    const std::size_t before = s.dialogs.Calls().size();
    const auto look = [&](QWidget& result) {
      seen.own = Screen(s, {result.objectName()});
      AddPictures(result, seen.own);
    };
    switch (row.command) {
      case Command::ChildSupport:
        RunFromExpress<results::ui::Form5>(s, &express::Form1::ChildSupportButton, "Form5", look);
        break;
      case Command::Alimony:
        RunFromExpress<alimony::ui::Form3>(s, &express::Form1::AlimonyButton, "Form3", look);
        break;
      case Command::WorksheetGetData:
        WorksheetBar(&worksheet::ui::MDIForm1::GetDataFromCommand)(s);
        seen.own = Screen(s, {QStringLiteral("Form9")});
        break;
      case Command::EstimateTaxes: {
        Estimate(row.longForm, true)(s);
        affidavit::ui::AffidavitPage& first = s.Page(row.longForm ? PageId::Form12 : PageId::Form121);
        for (int item : {18, 19}) seen.own[QStringLiteral("item %1").arg(item)] = first.Text(QStringLiteral("S1"), item);
        break;
      }
    }
    seen.screen = Screen(s, {QStringLiteral("Form1"), QStringLiteral("Form13"), QStringLiteral("Form14")});
    seen.held = Held(s);
    seen.messages = MessagesSince(s, before);
    seen.caseFile = SavedBytes(s, QStringLiteral("outcome.PVX"));
    if (!saved.isEmpty()) {
      EXPECT_TRUE(testenv::writeFile(saved, seen.caseFile));
    }
    return seen;
  }

  // The claimant declaring on the row's form: "Get Data From Express Form",
  // the affidavit cleared first, and "Return To Express Form".
  static void GetData(Started& s) {
    GetDataFromExpress(s, GetParam().longForm, true);
    QTest::mouseClick(s.Frame().Command4, Qt::LeftButton);
    ASSERT_TRUE(s.Express().isVisible());
    ASSERT_EQ(s.dialogs.PendingAnswers(), 0u);
    // What makes the first run after it a run of its own: both windows in
    // monthly entry.
    ASSERT_EQ(s.Income("Form13").IncomeEntryPeriod(), IncomePeriod::Monthly);
    ASSERT_EQ(s.Income("Form14").IncomeEntryPeriod(), IncomePeriod::Monthly);
  }
};

// The same figures held, messages and command's window; `whole`: the same
// Express screen, income windows and case file too (an opened case shows the
// parenting-time figures the file holds where a typed one, before its first
// run, shows none).
void ExpectSame(const Outcome& seen, const Outcome& expected, const char* how, bool whole) {
  SCOPED_TRACE(how);
  EXPECT_EQ(seen.held.toStdString(), expected.held.toStdString()) << "gross, totals and AGI base of both parties";
  EXPECT_EQ(seen.messages.join(u'\n').toStdString(), expected.messages.join(u'\n').toStdString());
  ExpectSameScreen(seen.own, expected.own, "after the income windows' Exit");
  if (!whole) return;
  ExpectSameScreen(seen.screen, expected.screen, "after the income windows' Exit");
  EXPECT_EQ(seen.caseFile.toStdString(), expected.caseFile.toStdString());
}

TEST_P(FirstRunAfterGetData, GivesTheRunAfterTheIncomeWindowsExit) {
  const Row& row = GetParam();
  const QString saved = CaseFileProgram::Scratch(QString::fromStdString(row.name + ".PVX"));
  Outcome afterExit, afterGetData, opened;
  {
    Started s;
    TypeCase(s);
    afterExit = Run(s);
  }
  {
    Started s;
    TypeCase(s);
    GetData(s);
    ASSERT_FALSE(HasFatalFailure());
    afterGetData = Run(s, saved);
  }
  {
    Started s;
    s.Open(saved);
    opened = Run(s);
  }
  ExpectSame(afterGetData, afterExit, "the first command after the affidavit's Get Data", true);
  ExpectSame(opened, afterExit, "the case saved after it and opened in a new program", false);

  // The hand figures of 24,578.50 a year: gross income $24,579, rounded
  // half up; child support $1,381 a month.
  if (row.wages == "24578.50" && row.command == Command::ChildSupport) {
    for (const Outcome* o : {&afterGetData, &opened}) {
      const QString lines = o->own.at(QStringLiteral("Form5.Picture5"));
      EXPECT_TRUE(lines.startsWith(QStringLiteral(" Gross Income$24,579|"))) << lines.toStdString();
      EXPECT_TRUE(lines.contains(QStringLiteral("| Pre Adj Income$26,011|"))) << lines.toStdString();
      EXPECT_EQ(o->screen.at(QStringLiteral("Form1.ChildSupport")), "(hidden) $1,381");
    }
  }
}

std::vector<Row> Rows() {
  // 24,578.50, and the first two figures past $30,000 and $60,000 that go
  // short through monthly entry as it does.
  std::vector<std::string> wages{"24578.50"};
  for (double from : {30000.50, 60000.50})
    wages.push_back(QString::number(FirstShortThroughMonthly(from), 'f', 2).toStdString());
  const std::pair<Command, const char*> commands[] = {{Command::ChildSupport, "ChildSupport"},
                                                      {Command::Alimony, "Alimony"},
                                                      {Command::WorksheetGetData, "WorksheetGetData"},
                                                      {Command::EstimateTaxes, "EstimateTaxes"}};
  std::vector<Row> rows;
  for (const std::string& w : wages)
    for (bool longForm : {true, false})
      for (const auto& [command, name] : commands) {
        std::string figure = w;
        figure[figure.find('.')] = '_';
        rows.push_back({std::string("Wages") + figure + (longForm ? "Long" : "Short") + name, w, longForm, command});
      }
  return rows;
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Figures, FirstRunAfterGetData, ::testing::ValuesIn(Rows()), RowName);

// ---- DayCareCheckOnRoundedIncome -------------------------------------------

// D: two minors in shared possession, 182.5 nights a year with the claimant
// for each; the claimant head of household with one child under 17, day
// care $0 for no child; the other party single with one under 17, day care
// $300 a month for one child; health costs $0. The claimant's wages are
// $15.37 an hour ($32,057.43 a year, 15.37 x 365 / 7 x 40 = 32,057.428...),
// the other party's $32,057.43 a year: neither has the greater income, so
// neither may claim the credit for a child with each half the year.
const CaseEntries kD{"D", "2", &express::Form1::SharedOption, 0, 1, "1", "1", "$0", "0", "$300", "1",
                     ".00", false, ".00", false, "", "", "", "", "", "", "", "182.5"};

class DayCareCheckOnRoundedIncome : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // "Run Child Support Calculation": the messages it showed, and whether its
  // result window came up (then left by "Return To Express Form").
  static QStringList RunOnce(Started& s) {
    const std::size_t before = s.dialogs.Calls().size();
    QTest::mouseClick(s.Express().ChildSupportButton, Qt::LeftButton);
    QStringList seen = MessagesSince(s, before);
    if (auto* result = s.program.Find<results::ui::Form5>("Form5"); result && result->isVisible()) {
      seen << QStringLiteral("ran");
      QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);
    }
    return seen;
  }

  // The case `type` types, run twice, saved (as `name`) and opened in a new
  // program and run again: the check refuses the other party's credit on
  // every click, with one message.
  static void ExpectOneRefusal(const QString& name, const std::function<void(Started&)>& type) {
    const QString saved = CaseFileProgram::Scratch(name);
    QStringList clicks[3];
    {
      Started s;
      type(s);
      if (HasFatalFailure()) return;
      clicks[0] = RunOnce(s);
      clicks[1] = RunOnce(s);
      QFile::remove(saved);
      s.Save(saved);
    }
    {
      Started s;
      s.Open(saved);
      clicks[2] = RunOnce(s);
    }
    const QString refusal = QStringLiteral(
        "0 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show 1 Child(ren) Eligible "
        "For The Other Party's Day Care Tax Credit.");
    ASSERT_EQ(clicks[0].size(), 1) << clicks[0].join(u'\n').toStdString();
    EXPECT_TRUE(clicks[0][0].contains(refusal)) << clicks[0][0].toStdString();
    EXPECT_EQ(clicks[1].join(u'\n').toStdString(), clicks[0].join(u'\n').toStdString()) << "the second click";
    EXPECT_EQ(clicks[2].join(u'\n').toStdString(), clicks[0].join(u'\n').toStdString())
        << "the case saved and opened in a new program";
  }
};

TEST_F(DayCareCheckOnRoundedIncome, OneAnswerOnEveryClickAndAfterSaveAndOpen) {
  ExpectOneRefusal(QStringLiteral("D.PVX"), [](Started& s) {
    s.Type(kD);
    InIncomeWindow(s, true, [](income::IncomeWindow& w) {
      Choose(w, IncomePeriod::Hourly);
      TypeFigure(w.Box("Earned"), "15.37");
      Exit(w);
    });
    s.TypeIncome("Form14", {{"Earned", -1, "32057.43"}});
    EXPECT_EQ(s.Income("Form13").Box("Earned")->text(), "$ 32,057.43");
  });
}

// D with the claimant's wages of $32,000 and short-term gains of $0.15 a
// year, the other party's wages of $32,000.15: equal incomes to the cent,
// however the two figures add up in double precision (32,000 + 0.15 a
// year, or their twelfths a month times 12: 32,000.149999999994). Two Get
// Data in a row leave the windows totalled in monthly entry.
TEST_F(DayCareCheckOnRoundedIncome, DayCareCheckAfterGetData) {
  ExpectOneRefusal(QStringLiteral("D2.PVX"), [](Started& s) {
    s.Type(kD);
    s.TypeIncome("Form13", {{"Earned", -1, "32000"}, {"ST", -1, "0.15"}});
    s.TypeIncome("Form14", {{"Earned", -1, "32000.15"}});
    for (int getData = 0; getData < 2; ++getData) {
      GetDataFromExpress(s, true, true);
      QTest::mouseClick(s.Frame().Command4, Qt::LeftButton);
      ASSERT_TRUE(s.Express().isVisible());
    }
    ASSERT_EQ(s.Income("Form13").IncomeEntryPeriod(), IncomePeriod::Monthly);
  });
}

}  // namespace
