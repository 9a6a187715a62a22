/*
 * Drives the whole program through ProgramFixture to check the two income windows reached from the
 * Express screen. The layout pass maximizes them and fits their tab control. The claimant's income
 * button opens a modal window whose typed monthly figure returns to the Express gross-income box
 * and is stored yearly on close. A party with no filing status gets an entry-error message instead
 * of the window, and printing the income popups writes a one-page PDF. SetUp writes the
 * screen-default preference before the startup layout pass, so the fit sees it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include "business/ui/BusinessWindow.h"
#include "express/ui/Form1.h"
#include "income/ui/AmountBox.h"
#include "income/ui/IncomeWindow.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/TabControl.h"
#include "prefs/Preferences.h"
#include "app/ui/StartupLayout.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"

using express::Form1;
using income::IncomeWindow;

namespace {

struct IncomeProgramTest : ::testing::Test, ProgramFixture {
  void SetUp() override {
    prefs::ScreenDefault.write("TV");
    app::FitStartupWindows(program);
  }
  Form1& Express() { return *program.Find<Form1>("Form1"); }
  IncomeWindow& Window(const char* name) { return *program.Find<IncomeWindow>(name); }
};

TEST_F(IncomeProgramTest, TheLayoutPassBuildsAndFitsBothWindows) {
  for (const char* name : {"Form13", "Form14"}) {
    ASSERT_TRUE(program.IsFormLoaded(name)) << name;
    IncomeWindow& w = Window(name);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized) << name;
    EXPECT_TRUE(w.SSTab1->Hooked()) << name;
    // The tab control's designed height of 390 comes back scaled by 1.28 under this setup.
    EXPECT_DOUBLE_EQ(w.SSTab1->TabHeight(), 390 * 1.28) << name;
  }
}

TEST_F(IncomeProgramTest, TheIncomeButtonOpensTheWindowAndTheTotalComesBack) {
  Form1& express = Express();
  express.MonthlyData->setChecked(true);
  express.ClaimFiling[3]->setChecked(true);  // married filing jointly
  const auto modal = testenv::WhenModal<IncomeWindow>([](IncomeWindow& w) {
    EXPECT_EQ(w.Name(), "Form13");
    EXPECT_FALSE(w.Box("Earned1")->isHidden());
    EXPECT_EQ(w.IncomeEntryPeriod(), income::IncomePeriod::Monthly);
    incometest::Type(w.Box("Earned"), "4000");
    w.close();
  });
  // The lambda runs while the modal window is up and types 4000 in monthly entry. The Express box
  // shows that monthly figure, and closing stores it yearly: 4000 x 12 = 48000.
  express.EnterClaimIncome->click();
  EXPECT_TRUE(Window("Form13").isHidden());
  EXPECT_EQ(express.ClaimGrossInc->text(), "$ 4,000");
  EXPECT_EQ(program.Case.Income.Claim.YrEarned, 48000);  // closed: yearly
  EXPECT_EQ(express.ClaimIncomeColumnsShifted, 0);
}

TEST_F(IncomeProgramTest, APartyWithoutFilingStatusCannotOpenTheWindow) {
  Form1& express = Express();
  // Auto-exclusive radio buttons cannot all be unchecked, so exclusivity is switched off first to
  // leave the payer with no filing status.
  for (QRadioButton* option : express.PayerFiling) {
    option->setAutoExclusive(false);
    option->setChecked(false);
  }
  // The reply is queued before the click because the message box is modal.
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  express.EnterPayerIncome_Click();
  const auto boxes = dialogs.CallsOf(platform::DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "Please Enter Other Party's Tax Filing Status");
  EXPECT_EQ(boxes[0].title, "Entry Error");
  EXPECT_TRUE(Window("Form14").isHidden());
}

TEST_F(IncomeProgramTest, PrintIncomePopupsToAFile) {
  Form1& express = Express();
  express.ClaimantName->setText("Doe v. Doe");
  program.Case.Income.Payer.YrDues = 0;
  incometest::Type(Window("Form14").Box("Earned"), "3000");  // a new window enters monthly
  platform::PrinterChoice choice;
  choice.outputFile = QDir(testenv::scratchFolder()).filePath("income.pdf");
  dialogs.AnswerPrintDialog(choice);
  express.PrintPopup->trigger();
  EXPECT_FALSE(dialogs.Failed());
  EXPECT_TRUE(dialogs.CallsOf(platform::DialogKind::MessageBox).empty());
  const auto pages = testenv::PdfPageTexts(choice.outputFile);
  // The page text comes from the pdftotext tool; without it the PDF cannot be read, so the test
  // skips rather than fails.
  if (!pages) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_EQ(pages->size(), 1);
  EXPECT_TRUE(pages->at(0).contains("Case Name:")) << pages->at(0).toStdString();
  EXPECT_TRUE(pages->at(0).contains("Doe v. Doe"));
  // The 3000 typed monthly prints as the yearly 36,000 (3000 x 12).
  EXPECT_TRUE(pages->at(0).contains("$36,000"));
}

}  // namespace
