/*
 * Tests each calculator window by opening it by name through ProgramFixture, then typing and
 * clicking as a user would. The financial form is FormFin, the pension form is Form7, the 72(t)
 * withdrawal form is Form72t, and its help pages are Form72tA/B. After each action the tests check
 * labels, answers, visibility and focus. Every message box goes to the fixture's scripted dialogs,
 * and Messages reads them back. Several tests show that a refused entry leaves the earlier results
 * in place and moves the focus to the box at fault.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "calculators/FinancialCalculator.h"
#include "calculators/ui/CalculatorWindow.h"
#include "calculators/ui/Form7.h"
#include "calculators/ui/Form72t.h"
#include "calculators/ui/Form72tHelp.h"
#include "calculators/ui/FormFin.h"
#include "calculators/ui/ProjectionCanvas.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/EntryBox.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"

using namespace calculators::ui;

namespace {

// The fixture gives each test a program, its recorded dialogs, the pages it opened and the
// calculators it opened.
struct CalculatorWindowsTest : ::testing::Test, ProgramFixture {
  template <class W>
  W& Open(const char* name) {
    // The window is cast to the form type the test expects; a wrong type shows up as a failed
    // EXPECT_NE.
    auto* w = qobject_cast<W*>(OpenCalculator(program, QString::fromLatin1(name), 1));
    EXPECT_NE(w, nullptr);
    // The window is activated before it is returned, since several tests read focusWidget or wait
    // for the window to become active.
    w->activateWindow();
    return *w;
  }
  // Every message box recorded since the test began, oldest first; the list only grows, so later
  // checks compare a slice or the whole list.
  QStringList Messages() const {
    QStringList out;
    for (const auto& call : dialogs.CallsOf(platform::DialogKind::MessageBox)) {
      // Any message box these tests see must be an entry error; a box with another title fails
      // here.
      EXPECT_EQ(call.title, "Entry Error");
      out << call.prompt;
    }
    return out;
  }
};

// Mode 1 takes 100,000 over 360 payments at 6 and gives a payment of 599.55.
TEST_F(CalculatorWindowsTest, FinancialCalculatorTypedEntriesGiveTheAnswer) {
  auto& w = Open<FormFin>("FormFin");
  // No entry box is shown until a mode is chosen.
  EXPECT_FALSE(w.Text[0]->isVisibleTo(&w));
  w.Option[0]->click();
  EXPECT_EQ(w.FinCalcMode, 1);
  EXPECT_TRUE(w.Option[0]->font().underline());
  EXPECT_EQ(w.Label[0]->text(), "Mortgage Amount ($):");
  EXPECT_TRUE(w.Text[2]->isVisibleTo(&w));
  EXPECT_FALSE(w.Text[3]->isVisibleTo(&w));
  // The key filter keeps the letters, the comma and the minus sign out.
  QTest::keyClicks(w.Text[0], "1a00,0-00");
  // Only the digits of "1a00,0-00" survive, leaving 100000.
  EXPECT_EQ(w.Text[0]->text(), "100000");
  w.Text[1]->setText("360");
  w.Text[2]->setText("6");
  w.CmdAnswer->click();
  EXPECT_TRUE(w.txtAnswer->isVisibleTo(&w));
  EXPECT_EQ(w.lblAnswer->text(), "Each Payment Is ($):");
  EXPECT_EQ(w.txtAnswer->text(), "599.55");

  // A refused entry keeps the earlier answer and puts the focus on the box.
  w.Text[1]->setText("");
  w.CmdAnswer->click();
  EXPECT_EQ(Messages(), QStringList{calculators::kFinZeroEntry});
  EXPECT_EQ(w.txtAnswer->text(), "599.55");
  EXPECT_EQ(w.focusWidget(), w.Text[1]);

  // Another mode clears what was typed; "Clear Data" keeps the mode.
  w.Option[2]->click();
  EXPECT_FALSE(w.Option[0]->font().underline());
  EXPECT_TRUE(w.Text[0]->text().isEmpty());
  EXPECT_FALSE(w.txtAnswer->isVisibleTo(&w));
  w.Text[0]->setText("100000");
  w.Text[1]->setText("360");
  w.Text[2]->setText("599.55");
  w.Text[3]->setText("12");
  w.CmdAnswer->click();
  // In mode 3 the answer comes with a note that "Clear Data" hides again.
  EXPECT_EQ(w.txtAnswer->text(), "98,771.99");
  EXPECT_TRUE(w.lblAnswerNote->isVisibleTo(&w));
  w.CmdClear->click();
  EXPECT_EQ(w.FinCalcMode, 3);
  EXPECT_FALSE(w.lblAnswerNote->isVisibleTo(&w));
  EXPECT_EQ(w.Label[1]->text(), "Total No. Of Pmts");
}

// A mode chosen puts the focus in its first box, by a click as by an arrow
// key: what the person types next goes into that box.
TEST_F(CalculatorWindowsTest, FinancialCalculatorModeChosenByClickOrArrowPutsTheFocusInItsFirstBox) {
  auto& w = Open<FormFin>("FormFin");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testenv::kHangMs));
  // The click is a real mouse click at mid-height rather than click(), so it takes the path a
  // person's click takes to move the focus.
  QTest::mouseClick(w.Option[0], Qt::LeftButton, {}, QPoint(6, w.Option[0]->height() / 2));
  ASSERT_EQ(w.FinCalcMode, 1);
  EXPECT_EQ(w.focusWidget(), w.Text[0]);
  const struct {
    Qt::Key key;
    std::int16_t mode;
  } keys[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Up, 1}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.mode);
    // Shift+Tab from the first box back to the selected mode, then the arrow.
    QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
    QWidget* option = w.focusWidget();
    // Shift+Tab must land on the option of the current mode, found as Option[FinCalcMode - 1].
    ASSERT_EQ(option, w.Option[static_cast<std::size_t>(w.FinCalcMode - 1)]);
    QTest::keyClick(option, k.key);
    EXPECT_EQ(w.FinCalcMode, k.mode);
    EXPECT_EQ(w.focusWidget(), w.Text[0]);
    // Each iteration types into an empty box, because changing the mode clears what was typed, so
    // the text is "25" every time.
    QTest::keyClicks(w.focusWidget(), "25");
    EXPECT_EQ(w.Text[0]->text(), "25");
  }
}

// Mode 7 typed as a person types it: 999,999,999,999 for 2 years at 10% grows
// past the largest amount the program shows, and the message says so; the
// earlier answer stays.
TEST_F(CalculatorWindowsTest, FinancialCalculatorAnswerPastTheLargestAmount) {
  auto& w = Open<FormFin>("FormFin");
  QTest::mouseClick(w.Option[6], Qt::LeftButton, {}, QPoint(6, w.Option[6]->height() / 2));
  ASSERT_EQ(w.FinCalcMode, 7);
  // Each box is focused and its text selected, so the keystrokes replace the old entry; k walks
  // Text[0], Text[1], and so on, in list order.
  const auto typeAll = [&w](std::initializer_list<const char*> texts) {
    std::size_t k = 0;
    for (const char* text : texts) {
      w.Text[k]->setFocus();
      w.Text[k]->selectAll();
      QTest::keyClicks(w.Text[k++], text);
    }
  };
  // 10,000 at 6 for 10 periods of 12 gives 10,000 × 1.005^120 = 18,193.97.
  typeAll({"10000", "10", "6", "12"});
  QTest::mouseClick(w.CmdAnswer, Qt::LeftButton);
  EXPECT_EQ(w.txtAnswer->text(), "18,193.97");
  // 999,999,999,999 at 10 for 2 periods of 1 would be about 1.21 trillion.
  typeAll({"999999999999", "2", "10", "1"});
  QTest::mouseClick(w.CmdAnswer, Qt::LeftButton);
  EXPECT_EQ(Messages(), QStringList{calculators::FinAnswerTooLargeMessage()});
  EXPECT_EQ(w.txtAnswer->text(), "18,193.97");
}

TEST_F(CalculatorWindowsTest, FinancialCalculatorWithoutAModeShowsAnEmptyAnswer) {
  auto& w = Open<FormFin>("FormFin");
  // With no mode chosen, the answer box is shown empty and no message appears.
  w.CmdAnswer->click();
  EXPECT_TRUE(w.txtAnswer->isVisibleTo(&w));
  EXPECT_TRUE(w.txtAnswer->text().isEmpty());
  EXPECT_TRUE(Messages().isEmpty());
}

// The amount is typed with "$" and a comma, and the rates as decimals; the gender-only model is
// chosen so that no race is needed.
void FillPensionExample(Form7& w) {
  w.CurrentAgeYrs->setText("40");
  w.CurrentAgeMos->setText("0");
  w.AgePayableYrs->setText("65");
  w.AgePayableMos->setText("0");
  w.HolderName->setText("R. Example");
  w.ModelGenderOnly->click();
  w.SexMale->click();
  w.PensionAmount->setText("$1,000");
  w.DiscountRate->setText(".05");
  w.TaxRate->setText(".2");
}

TEST_F(CalculatorWindowsTest, PensionCalculatorValuesThePension) {
  auto& w = Open<Form7>("Form7");
  EXPECT_TRUE(w.AtDeath->isChecked());
  EXPECT_TRUE(w.ModelDB->isChecked());
  EXPECT_FALSE(w.AgeTerminateYrs->isEnabled());
  EXPECT_FALSE(w.TradeMark->isVisibleTo(&w));
  FillPensionExample(w);
  w.RunDBReport->click();
  EXPECT_TRUE(Messages().isEmpty());
  // Each figure starts with a space; Picture2 is Picture1 after the 0.2 tax rate: 34,176 × 0.8 =
  // 27,340.8, which shows as 27,341.
  EXPECT_EQ(w.Picture1->text(), " $34,176");
  EXPECT_EQ(w.Picture2->text(), " $27,341");
  EXPECT_EQ(w.Picture3->text(), " 16.13%");
  EXPECT_EQ(w.Picture4->text(), " 18.00 Years");
}

// Payments to an age enable the end-age fields, and payments until death clear and disable them
// again. The gender-only model unchecks and disables the race options. Going back to the DB model
// enables them but leaves none checked.
TEST_F(CalculatorWindowsTest, PensionOptionsEnableTheirFields) {
  auto& w = Open<Form7>("Form7");
  w.AtAge->click();
  EXPECT_TRUE(w.AgeTerminateYrs->isEnabled());
  EXPECT_TRUE(w.Months->isEnabled());
  EXPECT_EQ(w.Label12->text(), "Period of Payments");
  w.AgeTerminateYrs->setText("80");
  w.AtDeath->click();
  EXPECT_TRUE(w.AgeTerminateYrs->text().isEmpty());
  EXPECT_FALSE(w.Yrs->isEnabled());
  EXPECT_EQ(w.Label12->text(), "Expected Period of Payments");

  w.RaceWhite->click();
  w.ModelGenderOnly->click();
  EXPECT_FALSE(w.RaceWhite->isChecked());
  EXPECT_FALSE(w.RaceBlack->isEnabled());
  w.ModelDB->click();
  EXPECT_TRUE(w.RaceBlack->isEnabled());
  EXPECT_FALSE(w.RaceWhite->isChecked() || w.RaceBlack->isChecked() || w.RaceHispanic->isChecked());
}

// The first run succeeds, the second is refused for the missing race, and the third is refused for
// a tax rate of 5, which is not a decimal. Both messages appear in that order, and the first run's
// figures stay.
TEST_F(CalculatorWindowsTest, PensionRefusalKeepsEarlierResults) {
  auto& w = Open<Form7>("Form7");
  FillPensionExample(w);
  w.RunDBReport->click();
  w.ModelDB->click();  // a race must now be chosen
  w.RunDBReport->click();
  w.TaxRate->setText("5");
  w.ModelGenderOnly->click();
  w.RunDBReport->click();
  EXPECT_EQ(Messages(), (QStringList{"Please Enter The Pension Holder's Race",
                                     "Please ReEnter The Tax Rate(As A Decimal)"}));
  EXPECT_EQ(w.focusWidget(), w.TaxRate);
  EXPECT_EQ(w.Picture1->text(), " $34,176");
  // CheckDataEntry4 is called again after the refusal and is expected to return 1.
  EXPECT_EQ(w.CheckDataEntry4(), 1);
}

// Current age 50 and end age 56 give a six-row projection.
void Fill72tExample(Form72t& w) {
  w.HolderName->setText("R. Example");
  w.CurrentAgeYrs->setText("50");
  w.AgeEndYrs->setText("56");
  w.IRAAmount->setText("$100,000");
  w.InterestRate->setText("5");
  w.IraInterestRate->setText("6");
}

TEST_F(CalculatorWindowsTest, WithdrawalCalculatorShowsTheMethodsAndTheProjection) {
  auto& w = Open<Form72t>("Form72t");
  EXPECT_TRUE(w.MethodAnnuity->isChecked());
  EXPECT_EQ(w.Frame12->title(), "Projected IRA Account Balance/Yr ");
  Fill72tExample(w);
  w.Run72TReport->click();
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(w.AnnuityYearly->text(), "$6,082");
  EXPECT_EQ(w.AnnuityMonthly->text(), "$507");
  EXPECT_EQ(w.LEYearly->text(), "$2,924");
  EXPECT_EQ(w.LEMonthly->text(), "$244");
  EXPECT_EQ(w.AmortYearly->text(), "$6,161");
  EXPECT_EQ(w.AmortMonthly->text(), "$513");
  EXPECT_EQ(w.Frame12->title(), "Projected IRA Account Balance/Yr (Annuity Method)");
  // The projection has one row per year from 50 to 56, and its last column ends at 99,192.
  ASSERT_EQ(w.Picture1->Rows().size(), 6u);
  EXPECT_EQ(w.Picture1->Rows().back().last(), "99,192");

  w.MethodMin->click();
  w.Run72TReport->click();
  EXPECT_EQ(w.Frame12->title(), "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)");
  // Rows()[1][4] is the fifth column of the second year.
  EXPECT_EQ(w.Picture1->Rows()[1][4], "106,309");

  // A refused age leaves the results as they were.
  w.CurrentAgeYrs->setText("60");
  w.Run72TReport->click();
  // 60 is above the maximum of 59, so the run stops with this message.
  EXPECT_EQ(Messages(), QStringList{"Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)"});
  EXPECT_EQ(w.focusWidget(), w.CurrentAgeYrs);
  EXPECT_EQ(w.Picture1->Rows().size(), 6u);
  EXPECT_EQ(w.LEYearly->text(), "$2,924");
}

// Rates typed as a person types them: a tiny reasonable rate amortizes the
// balance over the life expectancy; a huge rate typed in a rate box stays as
// typed and gets the rate's own message when the calculation runs.
TEST_F(CalculatorWindowsTest, WithdrawalCalculatorTakesTinyAndHugeRates) {
  auto& w = Open<Form72t>("Form72t");
  // Focus, select-all and typing make each entry replace the box's text, as a person's retyping
  // would.
  const auto type = [](QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  };
  type(w.CurrentAgeYrs, "50");
  type(w.AgeEndYrs, "56");
  type(w.IRAAmount, "$100,000");
  // A rate of 1e-20 is accepted and makes amortization nearly interest-free, so it matches the
  // life-expectancy figure of $2,924.
  type(w.InterestRate, "1e-20");
  type(w.IraInterestRate, "6");
  QTest::mouseClick(w.MethodAmort, Qt::LeftButton, {}, QPoint(6, w.MethodAmort->height() / 2));
  QTest::mouseClick(w.Run72TReport, Qt::LeftButton);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(w.AmortYearly->text(), "$2,924");  // 100,000 / 34.2, as the minimum
  EXPECT_EQ(w.AmortMonthly->text(), "$244");
  ASSERT_EQ(w.Picture1->Rows().size(), 6u);
  EXPECT_EQ(w.Picture1->Rows()[0][2], "$2,924");

  // Each rate box takes its turn. 1e12 is kept as typed with no message while typing. The run then
  // gives that box's own message, focuses the box and keeps $2,924. The earlier text is put back
  // so the next box is the only bad entry.
  for (auto [box, message] : {std::pair{w.InterestRate, "Please ReEnter The Interest Rate(As A Percentage)"},
                              {w.IraInterestRate, "Please ReEnter Annual Gain of the IRA (As A Percentage)"}}) {
    const QString before = box->text();
    // seen marks where this round's messages begin in the cumulative list.
    const qsizetype seen = Messages().size();
    type(box, "1e12");
    EXPECT_EQ(box->text(), "1e12");
    EXPECT_EQ(Messages().size(), seen);
    QTest::mouseClick(w.Run72TReport, Qt::LeftButton);
    EXPECT_EQ(Messages().mid(seen), QStringList{message});
    EXPECT_EQ(w.focusWidget(), box);
    EXPECT_EQ(w.AmortYearly->text(), "$2,924");
    box->setText(before);
  }
}

// From 18 to 111 the table has 93 rows: the scroll area reaches the last.
TEST_F(CalculatorWindowsTest, ScrollAreaReachesEveryRow) {
  auto& w = Open<Form72t>("Form72t");
  Fill72tExample(w);
  w.CurrentAgeYrs->setText("18");
  w.AgeEndYrs->setText("111");
  w.Run72TReport->click();
  ASSERT_EQ(w.Picture1->Rows().size(), 93u);
  // Pending events are processed so the table's new size is in place before it is measured.
  QApplication::processEvents();
  // The bottom of row 93 is its top plus one line height.
  const int lastRowBottom = w.Picture1->LineTop(93) + w.Picture1->fontMetrics().height();
  EXPECT_GE(w.Picture1->height(), lastRowBottom);
  QScrollBar* bar = w.Picture2->verticalScrollBar();
  // The scroll range plus the visible height must reach that bottom, or the last rows could not be
  // scrolled into view.
  EXPECT_GE(bar->maximum() + w.Picture2->viewport()->height(), lastRowBottom);
  bar->setValue(bar->maximum());
  // At the scroll maximum the table sits that many pixels above the viewport.
  EXPECT_EQ(w.Picture1->y(), -bar->maximum());
}

TEST_F(CalculatorWindowsTest, HelpWindowsOpenModalAndTheRatesPageOpens) {
  auto& w = Open<Form72t>("Form72t");
  // WhenModal arranges for the handler to run on the Form72tA dialog that the next click opens;
  // the handler checks the dialog and closes it so the click can return.
  const auto modal = testenv::WhenModal<Form72tA>([](Form72tA& help) {
    EXPECT_TRUE(help.PlainText().startsWith("IRAs and 72(t) Early Withdrawals"));
    EXPECT_EQ(help.windowTitle(), "About 72t Methods");
    help.close();
  });
  w.About->click();
  const auto rates = testenv::WhenModal<Form72tB>([](Form72tB& help) {
    EXPECT_TRUE(help.PlainText().startsWith("Interest Rates Used to Calculate 72(t) IRA Withdrawals"));
    EXPECT_TRUE(help.PlainText().contains(kIrsRatesAddress));
    // The IRS button records the rates address as an opened page, and the help window stays open.
    help.IRSWeb->click();
    EXPECT_TRUE(help.isVisible());
    help.close();
  });
  w.AboutInterest->click();
  EXPECT_EQ(openedPages, QStringList{kIrsRatesAddress});
  // Closed windows are deleted, after which the first help form no longer counts as loaded.
  DeleteClosed();
  EXPECT_FALSE(program.IsFormLoaded("Form72tA"));
  EXPECT_TRUE(w.isVisible());
}

// The pension note, Form8, opens as a separate window while the calculator stays visible.
TEST_F(CalculatorWindowsTest, PensionAboutOpensTheNoteBesideTheCalculator) {
  auto& w = Open<Form7>("Form7");
  w.About->click();
  EXPECT_TRUE(program.Find("Form8")->isVisible());
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
