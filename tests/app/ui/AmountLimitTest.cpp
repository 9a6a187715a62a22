// Every amount box of the program's windows keeps to the one amount limit:
// an amount past it, typed or pasted, is taken back with the limit's message;
// and none loses a typed text that is not a number without a word. Every
// message names the box as the window words it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/StartupLayout.h"
#include "platform/AmountLimit.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/Form.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/OpenWorksheet.h"
#include "support/Hang.h"

namespace {

struct AmountLimitTest : ::testing::Test, ProgramFixture {
  void SetUp() override { app::FitStartupWindows(program); }
  QStringList Prompts() const {
    QStringList prompts;
    for (const auto& call : dialogs.CallsOf(platform::DialogKind::MessageBox)) prompts << call.prompt;
    return prompts;
  }
};

// The limit's message names the box as every other entry message does: by
// the window's own wording for it, "<place>: <message>".
TEST_F(AmountLimitTest, EveryAmountBoxTakesBackAnAmountPastTheLimitNamingTheBox) {
  const struct {
    const char* window;
    const char* box;
    const char* place;
  } boxes[] = {
      {"Form1", "ClaimDayCare", "Case Data Express Entry, Claimant's Monthly Day Care"},
      {"Form1", "CurrentMaintTransfer", "Case Data Express Entry, Alimony Transfer/Mo: Other Party to Claimant"},
      {"Form1", "ClaimStateTax", "Case Data Express Entry, State Income Tax"},
      {"Form9", "WS1f", "Worksheet, 1. Present Net Monthly Income, A. PETITIONER"},
      {"Form9", "WS16cm", "Worksheet, 16c. Other Payments/Credits Actually Made For Any Noncovered Medical, Dental And Prescription Medication Expenses\u2026, B. RESPONDENT"},
      {"Form12", "S1(2)", "Long form, page 1, 2. Bonuses, commissions, allowances, overtime, tips, and similar payments"},
      {"Form122", "S3(0)", "Long form, page 2, Cash (on hand), Marital Assets Current Fair Market Value"},
      {"Form121", "S1(2)", "Short form, page 1, 2. Monthly bonuses, commissions, allowances, overtime, tips, and similar payments"},
      {"Form123", "S4(0)", "Short form, page 2, Mortgages on real estate: First mortgage on home, Current Amount Owed"},
      {"Form13", "ClaimEarned", "Claimant's Income, Gross Income, \"Earned Wages and Salaries Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)\""},
      {"Form14", "PayerOT(0)", "Other Party's Income, Gross Income, \"Overtime Premium (not above ) Received as an Employee, Subject To FICA/State Tax but not Fed Tax\""},
      {"Form26", "AWages(0)", "Claimant's Business Income, Business A, \"Net Income Subject to SE And Qualified For Deduction\""},
      {"Form27", "DPass(1)", "Other Party's Business Income, Business D, \"Pass-thru Distributions\" (New Spouse)"},
      {"Form5", "NewClaimNet", "Child Support, Claimant, New Net Per Month"},
      {"Form5", "NewOtherNet", "Child Support, Other Parent, New Net Per Month"},
      {"Form3", "NewAward", "Recommended Spousal Maintenance, Suggested Alimony Award, New Alimony Award Per Year"},
      {"Form7", "PensionAmount", "Defined Benefit Plans, Pension Amount"},
      {"Form72t", "IRAAmount", "72(t) IRA Withdrawals, Current Balance in IRA Account"},
      {"FormFin", "Text1", "Financial Calculations, Data, Mortgage Amount ($)"},
      {"FormFin", "Text3", "Financial Calculations, Data, Amount Each Pmt ($)"},
      {"FormBonusCS", "Text2", "Bonus Calculator, Average Bonus, Other Party's Average Yearly Bonus"},
      {"FormBonusAlm", "Text2", "Bonus Calculator, Average Bonus, Other Party's Average Yearly Bonus"},
  };
  // The financial calculator's boxes are captioned by the calculation chosen.
  auto* fin = program.Load<platform::ui::Form>(QStringLiteral("FormFin"));
  ASSERT_NE(fin, nullptr);
  QTest::mouseClick(qobject_cast<QWidget*>(fin->Control(QStringLiteral("Option3"))), Qt::LeftButton);
  for (const auto& b : boxes) {
    SCOPED_TRACE(std::string(b.window) + " " + b.box);
    auto* window = program.Load<platform::ui::Form>(QString::fromLatin1(b.window));
    ASSERT_NE(window, nullptr);
    auto* box = qobject_cast<QLineEdit*>(window->Control(QString::fromLatin1(b.box)));
    ASSERT_NE(box, nullptr);
    box->setReadOnly(false);
    box->setFocus();
    box->clear();
    const qsizetype before = Prompts().size();

    // Typed: the key that passes the limit is taken back.
    QTest::keyClicks(box, "99999999999");
    EXPECT_EQ(Prompts().size(), before);
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    QTest::keyClicks(box, "99");
    EXPECT_EQ(box->text().toStdString(), "999999999999");
    // Pasted over it: the paste is taken back.
    QGuiApplication::clipboard()->setText(QStringLiteral("1e300"));
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->text().toStdString(), "999999999999");
    ASSERT_EQ(Prompts().size(), before + 2);
    const QString named = QString::fromUtf8(b.place) + ": " + platform::AmountTooLargeMessage();
    EXPECT_EQ(Prompts()[before].toStdString(), named.toStdString());
    EXPECT_EQ(Prompts()[before + 1].toStdString(), named.toStdString());
  }
  EXPECT_FALSE(dialogs.Failed());
}

// A typed text that is neither a number nor blank is refused as the user
// leaves the box (the run or calculation that reads it would otherwise empty
// it or count it as 0): the Entry Error, the text kept and selected, the focus
// back. An amount box asks for the amount in figures; a duration or rate box
// says what it takes in its own words, those of its calculation's check.
TEST_F(AmountLimitTest, EveryAmountBoxRefusesATextThatIsNotANumberAsItIsLeft) {
  const QString amount = platform::NotANumberMessage();
  const struct {
    const char* window;
    const char* box;
    QString message;
  } boxes[] = {
      {"Form1", "ClaimDayCare", amount},
      {"Form1", "OtherSpecial", amount},
      {"Form9", "WS7af", amount},
      {"Form12", "S1(2)", amount},
      {"Form122", "S3(0)", amount},
      {"Form5", "NewClaimNet", amount},
      {"Form3", "NewAward", amount},
      {"Form7", "PensionAmount", amount},
      {"Form72t", "IRAAmount", amount},
      // Boxes bounded by their calculation's own check, or by bounds of their own.
      {"Form3", "PresentValueDuration", "Please ReEnter The Duration In Years For A Present Value Calculation"},
      {"Form3", "PresentValueTax", "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)"},
      {"Form3", "PresentValueDiscount",
       "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)"},
      {"Form7", "DiscountRate", "Please ReEnter The Discount Rate(As A Decimal)"},
      {"Form7", "TaxRate", "Please ReEnter The Tax Rate(As A Decimal)"},
      {"Form72t", "InterestRate", "Please ReEnter The Interest Rate(As A Percentage)"},
      {"Form72t", "IraInterestRate", "Please ReEnter Annual Gain of the IRA (As A Percentage)"},
  };
  QWidget* shown = nullptr;  // each window shown once, for its rows
  for (const auto& b : boxes) {
    SCOPED_TRACE(std::string(b.window) + " " + b.box);
    const QString name = QString::fromLatin1(b.window);
    if (name == "Form9") worksheet::ui::OpenWorksheet(program);
    if (name == "Form12") affidavit::ui::ShowPage(program, affidavit::PageId::Form12);
    if (name == "Form122") affidavit::ui::ShowPage(program, affidavit::PageId::Form122);
    auto* window = program.Load<platform::ui::Form>(name);
    ASSERT_NE(window, nullptr);
    if (shown != window->window()) {
      if (shown) shown->hide();
      shown = window->window();
      window->show();
      shown->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(shown, testenv::kHangMs));
    }
    auto* box = qobject_cast<QLineEdit*>(window->Control(QString::fromLatin1(b.box)));
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    const qsizetype before = Prompts().size();
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    QTest::keyClicks(box, ".4,1O");
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(Prompts().size(), before + 1);
    // Named as every entry message names its box.
    EXPECT_FALSE(platform::ui::DeclaredPlace(box).isEmpty());
    EXPECT_EQ(Prompts().back().toStdString(),
              platform::PlacedMessage(platform::ui::DeclaredPlace(box), b.message).toStdString());
    EXPECT_EQ(dialogs.CallsOf(platform::DialogKind::MessageBox).back().title, "Entry Error");
    EXPECT_EQ(box->text().toStdString(), ".4,1O");
    EXPECT_EQ(box->selectedText().toStdString(), ".4,1O");
    EXPECT_TRUE(box->hasFocus());
    // Blank is no entry: left without a word.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Prompts().size(), before + 1);
  }
  EXPECT_FALSE(dialogs.Failed());
}

}  // namespace
