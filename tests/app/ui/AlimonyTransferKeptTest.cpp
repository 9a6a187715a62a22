// The current monthly alimony the preparer typed on the Express screen
// ("Alimony Transfer/Mo: Other Party to Claimant") is kept by an alimony run
// that does not hand its award back: the run counts no current alimony while
// it works, but its window closed by the title bar (or the system menu, which
// asks the program to close the window alike), and a run that stops, leave
// the box, its figure and the next child support run as the preparer left
// them. "Return To Data Entry Screen" writes the monthly award (alimony
// calculated first) or empties the box (child support first), as before.
//
// S is the case: two minors in shared possession, 150 nights a year with the
// claimant; the claimant married filing jointly (the spouse's wages $30,000)
// with wages of $55,000 and tips of $4,000, state tax rate .04; the other
// party head of household with one child under 17, wages of $48,000 and
// overtime of $6,000, state tax rate .05; $500 a month from the other party
// to the claimant; every cost $0. Its child support is -$474 a month.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

#include "alimony/ui/Form3.h"
#include "app/ui/CaseCommands.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/ui/ButtonPlus.h"
#include "support/TestEnvironment.h"

namespace {

using namespace casecommands;

const CaseEntries kS{"S", "2", &express::Form1::SharedOption, 3, 0, "0", "1", "$0", "0", "$0", "0",
                     ".04", false, ".05", false, "$500", "55000", "4000", "", "48000", "", "6000", "150",
                     "30000"};

// How the alimony window is left.
enum class Leave {
  Return,      // "Return To Data Entry Screen"
  TitleBar,    // the close box of its title bar, or Close on its system menu
  StoppedRun,  // no window: the claimant's health insurance box left blank stops the run
};

struct Row {
  std::string name;
  bool childSupportFirst;  // the calculation order stored as "CSFirst"
  Leave leave;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Closes a window as its title bar's close box or its system menu's Close
// does: the window system asks the program to close it.
void CloseByTitleBar(QWidget* window) {
  ASSERT_NE(window->windowHandle(), nullptr);
  window->windowHandle()->close();
}

class AlimonyWindowClosed : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // A program with S: typed when alimony is calculated first; opened from
  // the file otherwise (the current alimony is then a hidden box the file
  // fills, which no child support run counts).
  static void Prepare(Started& s, const Row& row) {
    // SavedCase types S as a new program starts: alimony calculated first.
    if (row.childSupportFirst) s.Open(SavedCase(kS));
    else s.Type(kS);
  }
};

TEST_P(AlimonyWindowClosed, LeavesTheCurrentAlimonyAsThePreparerLeftIt) {
  const Row& row = GetParam();
  const char* order = row.childSupportFirst ? "CSFirst" : "MaintFirst";
  RunSeen fresh;
  {
    Started s(order);
    Prepare(s, row);
    fresh = RunChildSupportAndLook(s);
  }
  if (!row.childSupportFirst) {
    EXPECT_TRUE(fresh.screen["Form5.Picture3"].startsWith("Child Support Is -$474 Per Month."))
        << fresh.screen["Form5.Picture3"].toStdString();
  }

  Started s(order);
  Prepare(s, row);
  ASSERT_EQ(s.Express().CurrentMaintTransfer->text(), "$500");
  if (row.leave == Leave::StoppedRun) Enter(s.Express().ClaimHealthCare, QString());
  const std::size_t before = s.dialogs.Calls().size();
  QTest::mouseClick(s.Express().AlimonyButton, Qt::LeftButton);
  auto* result = s.program.Find<alimony::ui::Form3>("Form3");
  switch (row.leave) {
    case Leave::StoppedRun: {
      ASSERT_GT(s.dialogs.Calls().size(), before);
      EXPECT_TRUE(s.dialogs.Calls().back().prompt.startsWith("Please ReEnter Claimant's Monthly Health Insurance Cost"))
          << s.dialogs.Calls().back().prompt.toStdString();
      EXPECT_FALSE(result && result->isVisible());
      Enter(s.Express().ClaimHealthCare, QStringLiteral("$0"));  // corrected, as the message asks
      break;
    }
    case Leave::TitleBar:
      ASSERT_TRUE(result && result->isVisible()) << s.dialogs.Calls().back().prompt.toStdString();
      CloseByTitleBar(result);
      break;
    case Leave::Return: {
      ASSERT_TRUE(result && result->isVisible()) << s.dialogs.Calls().back().prompt.toStdString();
      const double award = s.program.Case.Alimony.YrAlimonyAward;
      QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);
      ASSERT_TRUE(s.Express().isVisible());
      // As before: the monthly award with alimony first, the box emptied with child support first.
      EXPECT_EQ(s.Express().CurrentMaintTransfer->text(),
                row.childSupportFirst ? QString() : platform::Format(award / 12, "$###,##0"));
      return;
    }
  }
  ASSERT_TRUE(s.Express().isVisible());
  EXPECT_EQ(s.Express().CurrentMaintTransfer->text(), "$500");
  ExpectSameRun(RunChildSupportAndLook(s), fresh);
}

std::vector<Row> Rows() {
  return {{"AlimonyFirstReturn", false, Leave::Return},
          {"AlimonyFirstTitleBar", false, Leave::TitleBar},
          {"AlimonyFirstStoppedRun", false, Leave::StoppedRun},
          {"ChildSupportFirstReturn", true, Leave::Return},
          {"ChildSupportFirstTitleBar", true, Leave::TitleBar}};
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Leaving, AlimonyWindowClosed, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
