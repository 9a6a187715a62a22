// A box holding a text it refuses, followed by a click on a command of its
// window that reads it: the box's "Entry Error" naming it (or the window's
// own check of the box), the text still there with the focus, the button not
// left drawn pressed, and the command not run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "alimony/PresentValue.h"
#include "app/ui/StartupLayout.h"
#include "calculators/PensionValue.h"
#include "calculators/Withdrawals72t.h"
#include "platform/AmountLimit.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/Form.h"
#include "support/ui/ProgramFixture.h"
#include "tools/BonusRun.h"
#include "support/Hang.h"

namespace {

struct Refused {
  const char* name;
  const char* window;
  const char* box;
  const char* text;
  const char* command;
  QString message = {};  // the box's own message; empty: NotANumberMessage
  bool asLeft = true;  // the box says it as it is left (else the window's own check, once the command runs)
};

class RefusedEntryCommands : public ::testing::TestWithParam<Refused>, public ProgramFixture {};

TEST_P(RefusedEntryCommands, TheBoxSaysWhyAndTheCommandDoesNotRun) {
  const Refused& c = GetParam();
  app::FitStartupWindows(program);
  auto* window = program.Load<platform::ui::Form>(QString::fromLatin1(c.window));
  ASSERT_NE(window, nullptr);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, testenv::kHangMs));
  auto* box = qobject_cast<QLineEdit*>(window->Control(QString::fromLatin1(c.box)));
  auto* command = qobject_cast<QAbstractButton*>(window->Control(QString::fromLatin1(c.command)));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(command, nullptr);
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(c.text));
  ASSERT_EQ(box->text(), QString::fromLatin1(c.text));

  dialogs.AnswerMessageBox(platform::kAnswerOk);
  // The press takes the focus from the box, whose message takes the
  // release: the button sees the press alone.
  QTest::mousePress(command, Qt::LeftButton);
  if (c.asLeft) {
    EXPECT_FALSE(command->isDown());
  }
  QTest::mouseRelease(command, Qt::LeftButton);
  const auto shown = dialogs.CallsOf(platform::DialogKind::MessageBox);
  ASSERT_EQ(shown.size(), 1u) << "the command ran";
  // The box's refusal names it as every entry message names its box; the
  // window's own check says it in its own words.
  const QString message = c.message.isEmpty() ? platform::NotANumberMessage() : c.message;
  EXPECT_FALSE(platform::ui::DeclaredPlace(box).isEmpty());
  EXPECT_EQ(shown[0].prompt.toStdString(),
            (c.asLeft ? platform::PlacedMessage(platform::ui::DeclaredPlace(box), message) : message).toStdString());
  EXPECT_EQ(shown[0].title, "Entry Error");
  EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
  EXPECT_TRUE(box->hasFocus());
  EXPECT_FALSE(command->isDown());
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedEntryCommands,
    ::testing::Values(
        Refused{"AdjustClaimantsIncome", "Form5", "NewClaimNet", "12x", "ChangeClaimant"},
        Refused{"AdjustOtherIncome", "Form5", "NewOtherNet", "abc", "ChangeOther"},
        Refused{"ChangeAlimonyAward", "Form3", "NewAward", "1,2OO", "ChangeAward"},
        Refused{"UseSuggestedAward", "Form3", "NewAward", "abc", "UseSuggested"},
        Refused{"PresentValueDuration", "Form3", "PresentValueDuration", "ten", "PresentValueButton",
                alimony::EntryMessage(alimony::PresentValueBox::Duration)},
        Refused{"PresentValueTaxRate", "Form3", "PresentValueTax", ".2O", "PresentValueButton",
                alimony::EntryMessage(alimony::PresentValueBox::TaxRate)},
        Refused{"PresentValueDiscountRate", "Form3", "PresentValueDiscount", "abc", "PresentValueButton",
                alimony::EntryMessage(alimony::PresentValueBox::Discount)},
        Refused{"PensionAmount", "Form7", "PensionAmount", "abc", "RunDBReport"},
        Refused{"PensionDiscountRate", "Form7", "DiscountRate", "abc", "RunDBReport",
                calculators::kPensionDiscountRateMessage},
        Refused{"PensionTaxRate", "Form7", "TaxRate", ".2O", "RunDBReport", calculators::kPensionTaxRateMessage},
        Refused{"WithdrawalBalance", "Form72t", "IRAAmount", "abc", "Run72TReport"},
        Refused{"WithdrawalFederalRate", "Form72t", "InterestRate", "abc", "Run72TReport",
                calculators::kReasonableRateMessage},
        Refused{"WithdrawalAccountRate", "Form72t", "IraInterestRate", "5x", "Run72TReport",
                calculators::kExpectedGainMessage},
        Refused{"ChildSupportBonus", "FormBonusCS", "Text2", "abc", "ButtonPlus1", tools::kBonusEntryError, false},
        Refused{"NegativeAlimonyBonus", "FormBonusAlm", "Text2", "-500", "ButtonPlus1", tools::kBonusEntryError,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
