// After File > Open, every command gives what a fresh start with only that
// case opened gives. Two cases far apart are typed in and saved (X and Y of
// CaseCommands.h). For each command that can run on an opened case before
// any run of it, one program starts, opens Y and runs the command; another
// opens X, runs child support and alimony on it (alimony taxable to the
// payee), opens Y over it and runs the same command. The messages shown, the
// text of every window both programs hold, the case and affidavit files saved
// and the text of the printed forms are the same.
#include <gtest/gtest.h>

#include <QTest>

#include <cstddef>

#include "affidavit/screens/PageTables.h"
#include "app/ui/CaseCommands.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "platform/AmountLimit.h"
#include "platform/Fonts.h"
#include "platform/ui/ControlCaption.h"
#include "results/ui/Form5.h"

namespace {

using namespace casecommands;

class OpenedCaseCommands : public ::testing::TestWithParam<Command> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // The command after a fresh start with only the case opened, or after X
  // was opened and run.
  Seen After(bool xFirst) {
    const Command& c = GetParam();
    const QString x = SavedCase(kX), y = SavedCase(c.amount ? YWithAmount() : kY);
    Started s;
    if (xFirst) {
      s.Open(x);
      Click(s.Express().OptionTaxedToPayee);
      RunBoth(s);
      // What the runs of X leave behind, which no command on Y may read.
      EXPECT_GT(s.program.Case.Express.MoAlimonyTransfer, 0);
      EXPECT_EQ(s.program.Case.Express.Payer.Under17Children, 3);
    }
    s.Open(y);
    EXPECT_EQ(s.Express().ClaimantName->text(), QLatin1String(c.amount ? "Case YAmount" : "Case Y"));
    ChooseAlimony(s, c.alimony);
    const std::size_t before = s.dialogs.Calls().size();
    c.run(s);
    return Look(s, before, c.longForm);
  }
};

TEST_P(OpenedCaseCommands, GiveWhatAFreshStartWithOnlyThatCaseGives) {
  const Seen fresh = After(false);
  if (GetParam().item18) {
    EXPECT_EQ(fresh.item18.toStdString(), GetParam().item18);
  }
  ExpectAsFresh(After(true), fresh);
}

INSTANTIATE_TEST_SUITE_P(Commands, OpenedCaseCommands, ::testing::ValuesIn(CaseCommands()), CommandName);

// Within one case too, the estimate takes the transfer on the screen: Y run
// with no alimony, then $2,000 a month typed as its transfer and the estimate
// run without a new run gives the claimant's item 18 of Y with that transfer,
// -$ 18 (as a preparer worked it out apart from the program), not the -$ 251
// of the transfer the run counted.
TEST(OpenedCaseEstimate, TakesTheTransferTypedSinceTheLastRun) {
  platform::RegisterTahomaIfMissing();
  const QString y = SavedCase(kY);
  Started s;
  s.Open(y);
  Click(s.Express().OptionTaxedToPayee);
  QTest::mouseClick(s.Express().ChildSupportButton, Qt::LeftButton);
  auto* support = s.program.Find<results::ui::Form5>("Form5");
  ASSERT_TRUE(support && support->isVisible());
  QTest::mouseClick(support->ReturnToDataCommand, Qt::LeftButton);
  Enter(s.Express().CurrentMaintTransfer, "$2,000");
  Estimate(true, true)(s);
  EXPECT_EQ(s.Page(PageId::Form12).Text(QStringLiteral("S1"), 18).toStdString(), "-$ 18");
}

// A case opened with a transfer its box refuses: the estimate stops on the
// box as Save does, with the message naming it, and writes no item.
TEST(OpenedCaseEstimate, StopsOnATransferTheBoxRefuses) {
  platform::RegisterTahomaIfMissing();
  const QString refused =
      CaseFileProgram::HandEdited(SavedCase(kY), {{98, QStringLiteral("2,0O0")}}, QStringLiteral("Refused.PVX"));
  Started s;
  s.Open(refused);  // the open names the box; answered OK
  Click(s.Express().OptionTaxedToPayee);
  const std::size_t before = s.dialogs.Calls().size();
  Estimate(true, true)(s);
  const auto& calls = s.dialogs.Calls();
  ASSERT_GT(calls.size(), before);
  EXPECT_EQ(calls.back().title, "Entry Error");
  EXPECT_EQ(calls.back().prompt,
            platform::PlacedMessage(platform::ui::DeclaredPlace(s.Express().CurrentMaintTransfer),
                                    platform::NotANumberMessage()));
  EXPECT_EQ(s.Express().CurrentMaintTransfer->text(), "2,0O0");
  EXPECT_EQ(s.Page(PageId::Form12).Text(QStringLiteral("S1"), 18), "$");
}

}  // namespace
