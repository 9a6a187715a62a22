// An amount moved by the affidavit's "Transfer Data To Express Form" is the
// amount every later command uses: a case whose incomes reach it through the
// affidavit gives what the same amounts typed in the income windows give.
//
// T is the case: the claimant custodial of two minors, head of household
// with both declared and the earned income credit ticked for two children,
// wages of $44,000 a year; the other party single, wages of $78,000; no
// alimony ($0) and every child cost $0. For each row one program types T
// and brings amounts in through the affidavit (its Get Data, lines changed
// on its first page, Transfer Data To Express Form, Return To Express Form);
// another starts and types the amounts the transfer moved into the income
// windows (the three sums the transfer writes, lines 4 and 5, 6 and 7, 11 to
// 16, as 0); two more open the case files the two saved after their
// command. Each runs the row's command: the messages, the text of every window
// (the result window of the run too), items 18 and 19 of the estimate, the
// case file saved and the printed worksheet are the same right after the
// transfer as after typing, and the same for the two cases opened. The
// affidavit itself, a document of its own, is left out.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "affidavit/calc/ExpressTransfers.h"
#include "affidavit/screens/PageTables.h"
#include "app/ui/CaseCommands.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "support/TestEnvironment.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;
using Entries = std::initializer_list<Started::IncomeEntry>;

const CaseEntries kT{"T", "2", &express::Form1::CustodialOption, 0, 1, "2", "0", "$0", "0", "$0", "0",
                     ".00", false, ".00", false, "$0", "44000", "", "", "78000", "", ""};

// T with no income typed: the rows type it as they bring it in.
CaseEntries WithoutIncome() {
  CaseEntries t = kT;
  t.claimWages = t.payerWages = "";
  return t;
}

// How the amounts reach the case.
enum class Arrival {
  // Lines 1a (wages), 1b (wages subject only to FICA) and 10a (short-term
  // interest) changed: the claimant's to $3,000, $250 and $1,100 a month,
  // the other party's 1a to $9,000.
  Transferred,
  // Line 3, business income, changed to $2,000 a month: not moved, the case
  // stays as it was, with no business entry or with $12,000 a year entered
  // in the declarant's business window.
  BusinessLine,
  BusinessLineWithEntry,
  // Case X opened, run and cleared by Clear Data; T then typed without the
  // claimant's wages, which reach the case as line 1a, $3,000 a month.
  AfterClearData,
};

// The command each row runs: a run from the Express screen, the worksheet's
// Get Data (then Calculate), the affidavit's Estimate Taxes.
enum class Run { ChildSupport, Alimony, WorksheetGetData, WorksheetCalculate, EstimateTaxes };

struct Row {
  std::string name;
  Arrival arrival;
  bool claimant;  // the declarant
  bool longForm;
  Run run;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The affidavit's first-page lines a row changes (S1 boxes) and their monthly figures.
std::vector<std::pair<int, const char*>> ChangedLines(const Row& row) {
  switch (row.arrival) {
    case Arrival::Transferred:
      return {{32, row.claimant ? "3000" : "9000"}, {33, "250"}, {34, "1100"}};
    case Arrival::BusinessLine:
    case Arrival::BusinessLineWithEntry:
      return {{3, "2000"}};
    case Arrival::AfterClearData:
      return {{32, "3000"}};
  }
  return {};
}

// The sums the transfer writes into the declarant's window, typed.
constexpr Started::IncomeEntry kSums[] = {{"Comp", -1, "0"}, {"PT", -1, "0"}, {"Pension", -1, "0"}};

// The declarant's and the other side's yearly amounts as the fresh start
// types them: what the transfer moved, and T's own for the rest.
void TypeExpectedIncome(Started& s, const Row& row) {
  const bool moved = row.arrival == Arrival::Transferred || row.arrival == Arrival::AfterClearData;
  const char* declarantWages = !moved                               ? (row.claimant ? "44000" : "78000")
                               : row.arrival == Arrival::AfterClearData ? "36000"
                               : row.claimant                           ? "36000"
                                                                        : "108000";
  const bool transferred = row.arrival == Arrival::Transferred;
  const Entries declarant{{"Earned", -1, declarantWages},
                          {"EarnedExempt", -1, transferred ? "3000" : ""},
                          {"ST", -1, transferred ? "13200" : ""},
                          kSums[0], kSums[1], kSums[2]};
  const Entries other{{"Earned", -1, row.claimant ? "78000" : "44000"}};
  s.TypeIncome("Form13", row.claimant ? declarant : other);
  s.TypeIncome("Form14", row.claimant ? other : declarant);
}

// The claimant's earned income credit ticked for two children, by clicks on
// the income window's tab, box and option.
void TickCredit(Started& s) {
  income::IncomeWindow& w = s.Income("Form13");
  w.show();
  incometest::ShowTabOf(w, w.EICCheck);
  Click(w.EICCheck);
  Click(w.EICChoices[2]);
  ASSERT_TRUE(w.EICCheck->isChecked() && w.EICChoices[2]->isChecked());
  incometest::ShowTabOf(w, w.Box("Earned"));  // the first tab in front again, as an opened case shows it
  ASSERT_TRUE(w.Form_Unload());
}

// $12,000 a year typed in the declarant's business window, opened by its
// income window's "Enter Business and REIT Income" button.
void TypeBusinessEntry(Started& s, bool claimant) {
  income::IncomeWindow& w = s.Income(claimant ? "Form13" : "Form14");
  w.show();
  InBusinessWindow(w, [](business::BusinessWindow& b) {
    TypeFigure(b.AWages[0], "12000");
    b.close();
  });
  ASSERT_TRUE(w.Form_Unload());
}

// Get Data From Express Form on the first page of the row's form for its
// declarant (the affidavit cleared first), the row's lines typed over, then
// Transfer Data To Express Form and Return To Express Form. The transfer's
// message (none, or the business line's) is checked.
void BringInThroughTheAffidavit(Started& s, const Row& row) {
  affidavit::ui::AffidavitPage& first = GetDataFromExpress(s, row.longForm, row.claimant);
  for (const auto& [line, text] : ChangedLines(row))
    Enter(qobject_cast<QLineEdit*>(first.Element(QStringLiteral("S1"), line)), QLatin1String(text));

  const bool businessLine = row.arrival == Arrival::BusinessLine || row.arrival == Arrival::BusinessLineWithEntry;
  if (businessLine) s.dialogs.AnswerMessageBox(platform::kAnswerOk);
  const std::size_t before = s.dialogs.Calls().size();
  QTest::mouseClick(s.Frame().Command3, Qt::LeftButton);
  const auto& calls = s.dialogs.Calls();
  ASSERT_EQ(calls.size(), before + (businessLine ? 1 : 0));
  if (businessLine) {
    EXPECT_EQ(calls.back().prompt, affidavit::BusinessLineNotMovedMessage());
    EXPECT_EQ(calls.back().title, "Transfer Data To Express Form");
  }
  QTest::mouseClick(s.Frame().Command4, Qt::LeftButton);
  ASSERT_TRUE(s.Express().isVisible());
  ASSERT_EQ(s.dialogs.PendingAnswers(), 0u);
}

void RunCommand(Started& s, const Row& row) {
  using worksheet::ui::MDIForm1;
  switch (row.run) {
    case Run::ChildSupport: return RunChildSupport(s);
    case Run::Alimony: return RunAlimony(s);
    case Run::WorksheetGetData: return WorksheetBar(&MDIForm1::GetDataFromCommand)(s);
    case Run::WorksheetCalculate:  // the sheet filled from the case, then calculated
      WorksheetBar(&MDIForm1::GetDataFromCommand)(s);
      return WorksheetBar(&MDIForm1::CalculateWSCommand)(s);
    case Run::EstimateTaxes: return Estimate(row.longForm, row.claimant)(s);
  }
}

class TransferredCaseCommands : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // The command after the row's amounts were typed in a fresh start; the
  // case file saved after it is written to `saved`.
  Seen Typed(const QString& saved) {
    const Row& row = GetParam();
    Started s;
    s.Type(WithoutIncome());
    TypeExpectedIncome(s, row);
    TickCredit(s);
    if (row.arrival == Arrival::BusinessLineWithEntry) TypeBusinessEntry(s, row.claimant);
    return Command(s, saved);
  }

  // The command after the amounts came in through the affidavit, right
  // after the transfer; the case file saved after it is written to `saved`.
  Seen Transferred(const QString& saved) {
    const Row& row = GetParam();
    Started s;
    if (row.arrival == Arrival::AfterClearData) {
      s.Open(SavedCase(kX));
      ChooseAlimony(s, Alimony::TaxableToPayee);
      RunBoth(s);
      s.dialogs.AnswerMessageBox(platform::kAnswerYes);  // "Clear All Data?"
      QTest::mouseClick(s.Express().ClearData, Qt::LeftButton);
      EXPECT_EQ(s.Express().ClaimantName->text(), "");
      s.Type(WithoutIncome());
      s.TypeIncome("Form14", {{"Earned", -1, "78000"}});
    } else {
      s.Type(kT);
    }
    TickCredit(s);
    if (row.arrival == Arrival::BusinessLineWithEntry) TypeBusinessEntry(s, row.claimant);
    if (HasFatalFailure()) return {};
    BringInThroughTheAffidavit(s, row);
    if (HasFatalFailure()) return {};
    return Command(s, saved);
  }

  // The command after a saved case was opened in a new program.
  Seen Opened(const QString& saved) {
    Started s;
    s.Open(saved);
    EXPECT_EQ(s.Express().ClaimantName->text(), "Case T");
    return Command(s);
  }

  Seen Command(Started& s, const QString& saved = {}) {
    const Row& row = GetParam();
    ChooseAlimony(s, Alimony::TaxableToPayee);
    const std::size_t before = s.dialogs.Calls().size();
    RunCommand(s, row);
    const QStringList resultWindows = row.run == Run::ChildSupport ? QStringList{QStringLiteral("Form5")}
                                      : row.run == Run::Alimony    ? QStringList{QStringLiteral("Form3")}
                                                                   : QStringList{};
    Seen seen = Look(s, before, row.longForm, resultWindows);
    if (!saved.isEmpty()) {
      EXPECT_TRUE(testenv::writeFile(saved, seen.caseFile));
    }
    return seen;
  }
};

// The two programs hold the affidavit differently: it is left out; after
// Clear Data, also what Clear Data keeps.
void Compare(Seen seen, Seen fresh, Arrival arrival, const char* how) {
  SCOPED_TRACE(how);
  if (arrival == Arrival::AfterClearData) {
    LeaveOutWhatClearDataKeeps(seen, fresh);
  } else {
    LeaveOutTheAffidavit(seen);
    LeaveOutTheAffidavit(fresh);
  }
  ExpectAsFresh(seen, fresh);
}

TEST_P(TransferredCaseCommands, GiveWhatTheSameAmountsTypedGive) {
  const auto path = [](const char* which) {
    return CaseFileProgram::Scratch(QString::fromStdString(GetParam().name + which + ".PVX"));
  };
  const QString typedCase = path("Typed"), transferredCase = path("Transferred");
  const Seen typed = Typed(typedCase);
  const Seen transferred = Transferred(transferredCase);
  ASSERT_FALSE(HasFatalFailure());
  Compare(transferred, typed, GetParam().arrival, "right after the transfer");
  Compare(Opened(transferredCase), Opened(typedCase), GetParam().arrival,
          "saved and opened in a new program, against the typed case saved and opened");
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  const std::pair<Run, const char*> runs[] = {{Run::ChildSupport, "ChildSupport"},
                                              {Run::Alimony, "Alimony"},
                                              {Run::WorksheetGetData, "WorksheetGetData"},
                                              {Run::WorksheetCalculate, "WorksheetCalculate"},
                                              {Run::EstimateTaxes, "EstimateTaxes"}};
  const auto add = [&](std::string name, Arrival arrival, bool claimant, bool longForm, Run run) {
    rows.push_back({std::move(name), arrival, claimant, longForm, run});
  };
  for (const bool claimant : {true, false})
    for (const bool longForm : {true, false})
      for (const auto& [run, runName] : runs)
        add(std::string(claimant ? "Claimant" : "OtherParty") + (longForm ? "Long" : "Short") + runName,
            Arrival::Transferred, claimant, longForm, run);
  add("BusinessLineClaimantLongChildSupport", Arrival::BusinessLine, true, true, Run::ChildSupport);
  add("BusinessLineWithEntryClaimantLongChildSupport", Arrival::BusinessLineWithEntry, true, true, Run::ChildSupport);
  add("BusinessLineWithEntryOtherPartyShortEstimateTaxes", Arrival::BusinessLineWithEntry, false, false,
      Run::EstimateTaxes);
  add("AfterClearDataClaimantLongChildSupport", Arrival::AfterClearData, true, true, Run::ChildSupport);
  add("AfterClearDataClaimantLongEstimateTaxes", Arrival::AfterClearData, true, true, Run::EstimateTaxes);
  return rows;
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Arrivals, TransferredCaseCommands, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
