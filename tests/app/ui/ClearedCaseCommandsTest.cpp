// After Clear Data, every command and every file saved gives what a fresh
// start with only the new case typed gives. One program opens X in shared
// possession (the claimant 175 nights, the other party 190), runs child
// support and alimony on it, makes the claimant the Respondent on the
// worksheet, brings X into the worksheet and calculates it, types the
// worksheet's caption, parties, blocks and service ticks and chooses its
// deviation and "prepared for" options, and fills the long affidavit from X;
// then Clear Data and Y typed. Another program starts and types Y. For each
// command of the table both run it: the messages, the text of every window,
// the case file saved (byte for byte, but for the four hidden boxes that
// Clear Data empties where a new program keeps their design texts) and the
// printed worksheet are the same. The affidavit is a document of its own,
// which Clear Data keeps: it is left out, but for the items the estimate
// writes from the case.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "affidavit/screens/PageTables.h"
#include "app/ui/CaseCommands.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "worksheet/WorksheetBoxes.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;
using worksheet::Box;

// X in shared possession, the claimant 175 nights a year with each child.
CaseEntries XShared() {
  CaseEntries x = kX;
  x.name = "XShared";
  x.custody = &express::Form1::SharedOption;
  x.claimNights = "175";
  return x;
}

// The worksheet's own entries of X, typed as a preparer types them.
void TypeWorksheetEntries(Started& s) {
  worksheet::ui::Form9& sheet = s.Sheet();
  const std::pair<Box, const char*> texts[] = {
      {Box::WSCourt, "Fourth"},          {Box::WSCounty, "Harlow"},       {Box::WSCase, "2026-DR-0417"},
      {Box::WSDiv, "Family"},            {Box::WSPet, "Ann X"},           {Box::WSRes, "Bob X"},
      {Box::WSDate, "12/01/2026"},       {Box::WSOName, "Carl Counsel"},  {Box::WSOAddress, "1 Bay St"},
      {Box::WSOCity, "Harlow"},          {Box::WSOPhone, "555-0101"},     {Box::WSOEmail, "carl@law.test"},
      {Box::WSNAme, "Dora Filer"},       {Box::WSAddress, "2 Oak Ave"},   {Box::WSCity, "Harlow"},
      {Box::WSPhone, "555-0102"},        {Box::WSEmail, "dora@law.test"}, {Box::WSBar, "123456"},
      {Box::WSFilingparty, "Petitioner"}, {Box::WSNonName, "Eve Helper"}, {Box::WSNonbusiness, "Helpers"},
      {Box::WSNonStreet, "3 Elm Rd"},    {Box::WSNonCity, "Harlow"},      {Box::WSNonState, "DV"},
      {Box::WSNonZip, "30001"},          {Box::WSNonPhone, "555-0103"}};
  for (const auto& [box, text] : texts) {
    s.Frame().Sheet->ensureWidgetVisible(sheet.BoxControl(box));
    Enter(sheet.BoxControl(box), QLatin1String(text));
  }
  for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{
           sheet.WSMailed, sheet.WSHand, sheet.WSEmailed, sheet.WSDev, sheet.WSOpRes}) {
    s.Frame().Sheet->ensureWidgetVisible(choice);
    Click(choice);
  }
}

// X opened and worked through as a preparer works a case, then Clear Data.
void WorkXThenClear(Started& s) {
  s.Open(SavedCase(XShared()));
  ASSERT_EQ(s.Express().ClaimDays->text(), "175.0");
  ASSERT_EQ(s.Express().PayerDays->text(), "190.0");
  ChooseAlimony(s, Alimony::TaxableToPayee);
  RunBoth(s);
  s.dialogs.AnswerMessageBox(platform::kAnswerYes);  // "... Change The Claimant To Be The Respondent ...?"
  Click(s.Express().MParentOption);
  ASSERT_TRUE(s.Express().MParentOption->isChecked());

  QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
  QTest::mouseClick(s.Frame().GetDataFromCommand, Qt::LeftButton);
  QTest::mouseClick(s.Frame().CalculateWSCommand, Qt::LeftButton);
  worksheet::ui::Form9& sheet = s.Sheet();
  ASSERT_EQ(sheet.BoxControl(Box::WSMotherDays)->text(), "175");  // the claimant, Respondent, in column B
  ASSERT_EQ(sheet.BoxControl(Box::WSFatherDays)->text(), "190");
  ASSERT_FALSE(sheet.BoxControl(Box::WS2t)->text().isEmpty());  // calculated
  TypeWorksheetEntries(s);
  QTest::mouseClick(s.Frame().Return, Qt::LeftButton);

  QTest::mouseClick(s.Express().RunAffadavit, Qt::LeftButton);
  s.dialogs.AnswerMessageBox(platform::kAnswerYes);  // clear the affidavit before the transfer
  QTest::mouseClick(s.Frame().Command2, Qt::LeftButton);
  ASSERT_NE(s.Page(PageId::Form12).Text(QStringLiteral("S1"), 32), "$");  // X's wages
  QTest::mouseClick(s.Frame().Command4, Qt::LeftButton);

  s.dialogs.AnswerMessageBox(platform::kAnswerYes);  // "Clear All Data?"
  QTest::mouseClick(s.Express().ClearData, Qt::LeftButton);
  ASSERT_EQ(s.Express().ClaimantName->text(), "");
  ASSERT_NE(s.Page(PageId::Form12).Text(QStringLiteral("S1"), 32), "$");  // the affidavit stays
  ASSERT_EQ(s.dialogs.PendingAnswers(), 0u);
}

class ClearedCaseCommands : public ::testing::TestWithParam<Command> {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }

  // The command after a fresh start with only Y typed, or after X was worked
  // through and cleared.
  Seen After(bool xFirst) {
    const Command& c = GetParam();
    Started s;
    if (xFirst) WorkXThenClear(s);
    if (HasFatalFailure()) return {};
    s.Type(c.amount ? YWithAmount() : kY);
    ChooseAlimony(s, c.alimony);
    const std::size_t before = s.dialogs.Calls().size();
    c.run(s);
    return Look(s, before, c.longForm);
  }
};

TEST_P(ClearedCaseCommands, GiveWhatAFreshStartWithOnlyTheNewCaseGives) {
  Seen fresh = After(false);
  Seen cleared = After(true);
  ASSERT_FALSE(HasFatalFailure());
  LeaveOutWhatClearDataKeeps(cleared, fresh);
  ExpectAsFresh(cleared, fresh);
}

// Every command of the table but the affidavit's transfer to the Express
// form, which moves the affidavit kept from the case before onto the screen.
std::vector<Command> CommandsAfterClearData() {
  std::vector<Command> commands = CaseCommands();
  std::erase_if(commands, [](const Command& c) { return c.name == std::string("AffidavitTransferDataToExpressForm"); });
  return commands;
}

INSTANTIATE_TEST_SUITE_P(Commands, ClearedCaseCommands, ::testing::ValuesIn(CommandsAfterClearData()), CommandName);

}  // namespace
