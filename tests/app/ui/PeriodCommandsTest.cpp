// Every command that switches the period of the income and business windows
// or reads them (the affidavit's Get Data of either form, Transfer and
// Estimate Taxes, the worksheet's Get Data, File > Save, Print Income Popups,
// the child support and alimony runs) stops on a box the case uses that holds
// an entry it refuses, with one "Entry Error" naming the window, the box and
// its column, brings that box before the user in its window, and moves
// nothing: the case's boxes, the windows' periods, the affidavit and
// worksheet boxes and the file on disk stay as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "casefile/CasePositions.h"
#include "casefile/CaseRecord.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/AmountLimit.h"
#include "platform/ui/ButtonPlus.h"
#include "support/ui/ModalDriver.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using platform::DialogKind;

struct PeriodCommandsTest : CaseFileProgramFixture {
  static const casefile::Position& At(const char* window, const char* control, int index) {
    for (const casefile::Position& p : casefile::CasePositions())
      if (QLatin1String(p.window) == QLatin1String(window) && QLatin1String(p.control) == QLatin1String(control) &&
          p.index == index)
        return p;
    ADD_FAILURE() << window << "." << control << " is no position";
    return casefile::CasePositions().front();
  }

  // What the commands must not move.
  struct State {
    QByteArray record;  // every box of the case, as a save writes it
    QStringList sheets;  // the worksheet's and the affidavit pages' boxes
    std::vector<int> periods;
    bool operator==(const State&) const = default;
  };
  State Now() {
    State s;
    s.record = casefile::CaseFileBytes(Fields());
    for (const char* name : {"Form9", "Form12", "Form122", "Form121", "Form123"})
      for (const QLineEdit* box : program.Load<platform::ui::Form>(QLatin1String(name))->findChildren<QLineEdit*>())
        s.sheets << box->objectName() + QStringLiteral("=") + box->text();
    for (const char* name : {"Form13", "Form14"}) s.periods.push_back(int(Income(name).IncomeEntryPeriod()));
    for (const char* name : {"Form26", "Form27"}) s.periods.push_back(int(Business(name).EntryPeriod()));
    return s;
  }
};

TEST_F(PeriodCommandsTest, ARefusedEntryInAnIncomeOrBusinessWindowStopsEveryCommandThatSwitchesItsPeriod) {
  // Both parties file jointly, so the case uses the new spouses' columns too.
  express::Form1& e = Express();
  incometest::ShowActiveWindow(e);
  incometest::Type(e.ClaimantName, "Period");
  QTest::mouseClick(e.ClaimFiling[3], Qt::LeftButton);
  QTest::mouseClick(e.PayerFiling[3], Qt::LeftButton);
  const QString base = Scratch("Base.PVX");
  dialogs.AnswerSaveDialog(base);
  e.MenuItem("Save")->trigger();
  ASSERT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
  const std::map<int, QString> figures = {{At("Form13", "ClaimEarned", -1).position, "$ 36,000.00"},
                                          {At("Form14", "PayerEarned", -1).position, "$ 60,000.00"},
                                          {At("Form13", "ClaimEarned1", -1).position, "$ 24,000.00"},
                                          {At("Form26", "BWages", 0).position, "$ 6,000.00"},
                                          {At("Form13", "ClaimSelf", -1).position, "$ 6,000.00"}};

  worksheet::ui::MDIForm1& frame = *program.Load<worksheet::ui::MDIForm1>("MDIForm1");
  const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
  const auto onExpress = [&](QAbstractButton* opens, QAbstractButton* command) {
    e.show();
    click(opens);
    click(command);
  };
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"affidavit long form, Get Data", [&] { onExpress(e.RunAffadavit, frame.Command2); }},
      {"affidavit short form, Get Data", [&] { onExpress(e.ButtonPlus1, frame.Command2); }},
      {"affidavit, Transfer Data To Express Form", [&] { onExpress(e.RunAffadavit, frame.Command3); }},
      {"affidavit, Estimate Taxes", [&] { onExpress(e.RunAffadavit, frame.EstimateTaxes); }},
      {"worksheet, Get Data", [&] { onExpress(e.RunWaWs, frame.GetDataFromCommand); }},
      {"File > Save", [&] { e.show(); e.MenuItem("Save")->trigger(); }},
      {"Print Income Popups", [&] { e.show(); e.PrintPopup->trigger(); }},
      {"child support", [&] { e.show(); click(e.ChildSupportButton); }},
      {"alimony", [&] { e.show(); click(e.AlimonyButton); }},
  };
  const struct {
    const char* window;
    const char* control;
    int index;
    const char* row;  // words of the box's caption
    bool newSpouse;
  } boxes[] = {
      {"Form13", "ClaimEarned", -1, "Earned Wages and Salaries", false},
      {"Form13", "ClaimEarned1", -1, "Earned Wages and Salaries", true},
      {"Form14", "PayerDues", -1, "Mandatory Union and/or Professional Dues", false},
      {"Form14", "PayerPriorMaintPaid3", -1, "Alimony Paid to Prior Spouses (Ordered After 2018)", true},
      {"Form26", "AWages", 0, "Business A", false},
      {"Form26", "CW2", 1, "Business C", true},
      {"Form27", "BNot", 0, "Business B", false},
      {"Form27", "AWages", 1, "Business A", true},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(QStringLiteral("%1.%2(%3)").arg(b.window, b.control).arg(b.index).toStdString());
    std::map<int, QString> edits = figures;
    edits[At(b.window, b.control, b.index).position] = QStringLiteral("$ 12,0O0.00");
    const QString path = HandEdited(base, edits, QStringLiteral("Refused.PVX"));
    e.show();
    dialogs.AnswerOpenDialog(path);
    dialogs.AnswerMessageBox(platform::kAnswerOk);  // "Case Opened", naming the box
    e.MenuItem("Open")->trigger();
    ASSERT_EQ(dialogs.CallsOf(DialogKind::MessageBox).back().title, "Case Opened");
    const QString title = program.Find<QWidget>(QLatin1String(b.window))->windowTitle();
    const State before = Now();
    const QByteArray file = testenv::fileBytes(path);

    // After the message, the window holding the box comes forward (the
    // business window over its income window), the box focused and selected.
    auto* box = qobject_cast<QLineEdit*>(program.Find<platform::ui::Form>(QLatin1String(b.window))
                                             ->Control(b.index < 0 ? QLatin1String(b.control)
                                                                   : QStringLiteral("%1(%2)").arg(b.control).arg(b.index)));
    ASSERT_NE(box, nullptr);
    for (const auto& [name, run] : commands) {
      SCOPED_TRACE(name);
      const std::size_t messages = dialogs.CallsOf(DialogKind::MessageBox).size();
      dialogs.AnswerMessageBox(platform::kAnswerOk);
      bool brought = false;
      const auto check = [&] {
        brought = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window(), testenv::kHangMs));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->window()->focusWidget(), box);
        // An amount box selects its figure after the "$ ".
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !box->selectedText().isEmpty() && box->text().endsWith(box->selectedText()); }, testenv::kHangMs));
      };
      testenv::WhileModal(box->window(), check, run);
      EXPECT_TRUE(brought);
      const auto shown = dialogs.CallsOf(DialogKind::MessageBox);
      ASSERT_EQ(shown.size(), messages + 1) << "no message, or more than the box's: " << shown.back().prompt.toStdString();
      EXPECT_EQ(shown.back().title, "Entry Error");
      const QString& prompt = shown.back().prompt;
      EXPECT_TRUE(prompt.startsWith(title + QStringLiteral(", ")) && prompt.contains(QLatin1String(b.row)) &&
                  prompt.contains(QStringLiteral("New Spouse")) == b.newSpouse &&
                  prompt.endsWith(platform::NotANumberMessage()))
          << prompt.toStdString();
      EXPECT_EQ(dialogs.PendingAnswers(), 0u);
      EXPECT_TRUE(Now() == before) << "something moved";
      EXPECT_EQ(testenv::fileBytes(path), file);
    }
  }
  EXPECT_TRUE(dialogs.CallsOf(DialogKind::SaveFile).size() == 1 && dialogs.CallsOf(DialogKind::Print).empty());
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().mid(0, 5).join("; ").toStdString();
}

}  // namespace
