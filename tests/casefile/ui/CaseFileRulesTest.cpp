// Each amount box's rule, declared once (CasePositions: HoldsAmount, SignOf),
// holds for the box, every command that reads its window and the case file:
// a figure a box takes is saved and opened back equal, an entry it refuses
// stops every command that reads it, and a file holding one opens with it
// named.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <map>

#include "app/ui/StartupLayout.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/CaseFileCommands.h"
#include "casefile/CasePositions.h"
#include "casefile/CaseRecord.h"
#include "casefile/ui/CaseFileMenus.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ExpressAmountBoxes.h"
#include "express/ui/Form1.h"
#include "income/ui/AmountBox.h"
#include "income/ui/IncomeWindow.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/ui/TabControl.h"
#include "platform/AmountLimit.h"
#include "platform/SequentialFile.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "prefs/Preferences.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/OpenWorksheet.h"

namespace {

using casefile::Position;
using express::Form1;
using income::IncomeWindow;
using platform::AmountSign;
using platform::DialogKind;
using ButtonPlusPtr = platform::ui::ButtonPlus*;

struct CaseFileRulesTest : CaseFileProgramFixture {
  QLineEdit* BoxOf(const Position& p) {
    auto* window = program.Load<platform::ui::Form>(QLatin1String(p.window));
    return window ? qobject_cast<QLineEdit*>(window->Control(express::ControlLabel(QLatin1String(p.control), p.index)))
                  : nullptr;
  }
  static bool IsWindow(const Position& p, std::initializer_list<const char*> windows) {
    for (const char* w : windows)
      if (QLatin1String(p.window) == QLatin1String(w)) return true;
    return false;
  }
  // The amount boxes of the windows, from the case file's declarations.
  static std::vector<const Position*> AmountBoxes(std::initializer_list<const char*> windows) {
    std::vector<const Position*> boxes;
    for (const Position& p : casefile::CasePositions())
      if (casefile::HoldsAmount(p) && IsWindow(p, windows)) boxes.push_back(&p);
    return boxes;
  }

  // Every box of the windows shown as a joint filers' case shows it: the new
  // spouses' columns, the itemized amount and the self-employed adjustments.
  void ShowEveryBox() {
    Form1& e = Express();
    e.ClaimFiling[3]->click();
    e.PayerFiling[3]->click();
    for (const char* name : {"Form13", "Form14"}) {
      IncomeWindow& w = Income(name);
      for (QWidget* c : w.NewSpouseControls()) c->setVisible(true);
      w.ItemizedDeduction->setChecked(true);
      w.ItemizedDeduction_Click();
      // Business income shows the self-employed adjustments.
      w.Box("Self")->setText(QStringLiteral("$ 1,000.00"));
      w.AssignPopUpVars();
      w.Box("SelfRetirementDeduct")->setVisible(true);
      w.Box("SelfHealthDeduct")->setVisible(true);
    }
    for (const char* name : {"Form26", "Form27"}) Business(name).SetNewSpouseColumnVisible(true);
  }

  // The file at `path` holds `bytes`; else the positions that differ.
  static void ExpectSameRecord(const QString& path, const QByteArray& bytes) {
    const QByteArray got = testenv::fileBytes(path);
    if (got == bytes) return;
    const QList<QByteArray> a = got.split(','), b = bytes.split(',');
    QStringList differ;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
      if (a.value(i) != b.value(i))
        differ << QStringLiteral("%1: %2 / %3").arg(i + 1).arg(QString::fromLatin1(a.value(i)), QString::fromLatin1(b.value(i)));
    ADD_FAILURE() << "saved again, the record differs at " << differ.join("; ").toStdString();
  }

  qsizetype Messages() const { return qsizetype(dialogs.CallsOf(DialogKind::MessageBox).size()); }
  platform::DialogCall LastMessage() const { return dialogs.CallsOf(DialogKind::MessageBox).back(); }

  // Whether an entry message names the box: its window's title and a
  // caption ("<window>, <caption>: <message>").
  static bool NamesBox(const QString& prompt, QLineEdit* box) {
    return prompt.startsWith(box->window()->windowTitle() + QStringLiteral(", ")) && prompt.contains(QStringLiteral(": "));
  }
};

// The Express screen's costs, health and state-tax boxes take no negative
// figure: typed and left with Tab, it is refused at once (the text kept and
// selected, the focus back), and the Save command, which does not leave the
// box, saves nothing from it but names it.
TEST_F(CaseFileRulesTest, TheExpressScreensCostBoxesRefuseANegativeAndNothingIsSavedFromIt) {
  Form1& e = Express();
  incometest::ShowActiveWindow(e);
  int tested = 0;
  for (const express::ExpressAmountBox& b : express::kExpressAmountBoxes) {
    if (b.sign != AmountSign::NotNegative) continue;
    ++tested;
    SCOPED_TRACE(b.name);
    auto* box = qobject_cast<QLineEdit*>(e.Control(QLatin1String(b.name)));
    ASSERT_NE(box, nullptr);
    const QString keys = QLatin1String(b.name).endsWith(QLatin1String("StateTax")) ? QStringLiteral("-.05")
                                                                                    : QStringLiteral("-50");
    const qsizetype before = Messages();
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(Messages(), before + 1);
    EXPECT_EQ(LastMessage().title, "Entry Error");
    EXPECT_TRUE(NamesBox(LastMessage().prompt, box)) << LastMessage().prompt.toStdString();
    EXPECT_TRUE(LastMessage().prompt.endsWith(platform::NegativeAmountMessage()));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), keys);

    // File > Save, the box still holding it: the Entry Error naming it, no
    // file dialog, the box focused with its text selected.
    box->deselect();
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    e.MenuItem("Save")->trigger();
    ASSERT_EQ(Messages(), before + 2);
    EXPECT_EQ(LastMessage().title, "Entry Error");
    EXPECT_TRUE(NamesBox(LastMessage().prompt, box)) << LastMessage().prompt.toStdString();
    EXPECT_TRUE(LastMessage().prompt.endsWith(platform::NegativeAmountMessage()));
    EXPECT_TRUE(dialogs.CallsOf(DialogKind::SaveFile).empty());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), keys);
    EXPECT_EQ(box->text(), keys);

    QTest::keyClicks(box, QStringLiteral("50"));  // corrected, the box is left
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Messages(), before + 2);
  }
  EXPECT_EQ(tested, 8);
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// The amount boxes AnEntryABoxRefuses walks in one test: a window's, or one
// column of a business window's (0 the party's, 1 the new spouse's); and how
// many cases (a box and an entry it refuses) they hold at the least.
struct RefusingBoxes {
  const char* name;  // the test's name
  const char* window;
  int column;  // -1: every box of the window
  int cases;

  bool Holds(const Position& p) const { return column < 0 || p.index == column; }
};
constexpr RefusingBoxes kRefusingBoxes[] = {
    {"ExpressScreen", "Form1", -1, 15},
    {"ClaimantsIncome", "Form13", -1, 70},
    {"OtherPartysIncome", "Form14", -1, 70},
    {"ClaimantsBusiness", "Form26", 0, 30},
    {"ClaimantsNewSpousesBusiness", "Form26", 1, 30},
    {"OtherPartysBusiness", "Form27", 0, 30},
    {"OtherPartysNewSpousesBusiness", "Form27", 1, 30},
};
// Every amount box of the Express screen, the income windows and the
// business windows, over 250 cases, is walked.
static_assert([] {
  int cases = 0;
  for (const RefusingBoxes& b : kRefusingBoxes) cases += b.cases;
  return cases > 250;
}());

struct AnEntryABoxRefuses : CaseFileRulesTest, ::testing::WithParamInterface<RefusingBoxes> {};

// Every amount box of the Express screen, the income windows and the
// business windows, holding each kind of entry it refuses (as a file or an
// unfinished entry leaves it), stops each command that reads its window with
// a message naming the box; the text stays, and nothing is run, printed or
// saved. A window's boxes, or a business window's column, a case of the
// table.
TEST_P(AnEntryABoxRefuses, StopsEveryCommandThatReadsItsWindow) {
  ShowEveryBox();
  Form1& e = Express();
  worksheet::ui::Form9& sheet = Sheet();
  const QString childSupport = e.ChildSupport->text();
  int cases = 0;
  for (const Position* p : AmountBoxes({GetParam().window})) {
    if (!GetParam().Holds(*p)) continue;
    QLineEdit* box = BoxOf(*p);
    ASSERT_NE(box, nullptr) << p->control;
    const bool express = IsWindow(*p, {"Form1"});
    // (The Express screen shows one of its two transfers, as the calculation
    // order says: the other is read by no run and saved as it stands,
    // CaseFileCommands.SaveStopsFirstOnAnEntryABoxRefuses; the income and
    // business windows read the boxes they show.)
    if (express && !box->isVisibleTo(&e)) continue;
    if (auto* w = qobject_cast<IncomeWindow*>(box->window())) {
      ASSERT_TRUE(box->isVisibleTo(w->SSTab1->Page(w->SSTab1->PageOf(box)))) << p->control;  // on its tab
    } else if (!express) {
      ASSERT_TRUE(box->isVisibleTo(box->window())) << p->control;
    }
    const bool income = IsWindow(*p, {"Form13", "Form14"});
    std::vector<const char*> texts = {"$ 42,17O.00"};
    if (casefile::SignOf(*p) == AmountSign::NotNegative) texts.push_back("-$ 50.00");
    for (const char* text : texts) {
      SCOPED_TRACE(QStringLiteral("%1.%2(%3) %4").arg(p->window, p->control).arg(p->index).arg(text).toStdString());
      ++cases;
      Fields().SetText(casefile::ControlOf(*p), QString::fromLatin1(text));
      auto stops = [&](const char* command, const std::function<void()>& run, bool named = true) {
        SCOPED_TRACE(command);
        const qsizetype before = Messages();
        dialogs.AnswerMessageBox(platform::kAnswerOk);
        run();
        ASSERT_GT(Messages(), before) << "nothing said";
        EXPECT_EQ(LastMessage().title, "Entry Error");
        if (named) {
          EXPECT_TRUE(NamesBox(LastMessage().prompt, box)) << LastMessage().prompt.toStdString();
        }
        EXPECT_EQ(box->text().toStdString(), text);
      };
      // Each command then brings the box before the user: an income or
      // business window opens, modal, as its button opens it; each is closed
      // here as soon as it is up.
      auto closingItsWindow = [](const std::function<void()>& command) {
        return [command] {
          QTimer closer;
          QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
          });
          closer.start(1);
          command();
        };
      };
      stops("child support", closingItsWindow([&] { e.ChildSupportButton->click(); }));
      stops("alimony", closingItsWindow([&] { e.AlimonyButton->click(); }));
      stops("save", closingItsWindow([&] { e.MenuItem("Save")->trigger(); }));
      stops("worksheet save", closingItsWindow([&] { sheet.SaveWorksheet->trigger(); }));
      if (!express) stops("income popups", closingItsWindow([&] { e.PrintPopup->trigger(); }));
      // The windows' own commands once a box (their refusal of each kind of
      // entry: RefusedEntriesTest).
      const bool once = text == texts.front();
      if (income && once) {
        // The window's own commands, the window shown: its showing, a
        // period item and its close box each bring the box forward.
        IncomeWindow& w = *qobject_cast<IncomeWindow*>(box->window());
        const income::IncomePeriod period = w.IncomeEntryPeriod();
        stops("income window shown", [&] { w.show(); }, false);
        stops("income period", [&] { w.PeriodItems[size_t(period == income::IncomePeriod::Hourly ? 0 : 4)]->trigger(); }, false);
        stops("income close box", [&] { w.close(); }, false);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.IncomeEntryPeriod(), period);
        EXPECT_EQ(QApplication::focusWidget() == box || !QApplication::focusWidget(), true);
        w.hide();
      } else if (!express && once) {
        auto& w = *qobject_cast<business::BusinessWindow*>(box->window());
        w.show();
        stops("business period", [&] { w.Monthly->trigger(); }, false);
        stops("business close box", [&] { w.close(); }, false);
        EXPECT_TRUE(w.isVisible());
        w.hide();
      }
      Fields().SetText(casefile::ControlOf(*p), QString());
    }
  }
  EXPECT_GE(cases, GetParam().cases);
  // Nothing ran, printed or saved.
  EXPECT_EQ(e.ChildSupport->text(), childSupport);
  for (const char* result : {"Form5", "Form3"})
    if (QWidget* w = program.Find<QWidget>(QLatin1String(result))) {
      EXPECT_FALSE(w->isVisible()) << result;
    }
  EXPECT_TRUE(dialogs.CallsOf(DialogKind::SaveFile).empty());
  EXPECT_TRUE(dialogs.CallsOf(DialogKind::Print).empty());
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().mid(0, 5).join("; ").toStdString();
}


INSTANTIATE_TEST_SUITE_P(Windows, AnEntryABoxRefuses, ::testing::ValuesIn(kRefusingBoxes),
                         [](const ::testing::TestParamInfo<RefusingBoxes>& info) { return std::string(info.param.name); });

// Every amount box of the Express screen, the income windows, the business
// windows and the worksheet's entries takes its largest figure (in either
// sign where it takes a negative) and figures to the cent; saved from the
// Express screen's File menu and opened from the worksheet's, each comes back
// equal, and saved again over the first file (the replace question answered)
// the case gives the same bytes.
TEST_F(CaseFileRulesTest, EveryFigureABoxTakesIsSavedAndOpenedBackEqual) {
  ShowEveryBox();
  for (const char* name : {"Form13", "Form14"}) ASSERT_TRUE(Income(name).Yearly_Click());
  for (const char* name : {"Form26", "Form27"}) ASSERT_TRUE(Business(name).Yearly_Click());
  std::map<const Position*, double> figures;
  int n = 0;
  for (const Position* p : AmountBoxes({"Form1", "Form13", "Form14", "Form26", "Form27", "Form9"})) {
    QLineEdit* box = BoxOf(*p);
    ASSERT_NE(box, nullptr) << p->control;
    const bool negative = casefile::SignOf(*p) == AmountSign::MayBeNegative && n % 2 == 0;
    const double figure = (n % 3 == 0 ? platform::kLargestAmount : 1234567.89 + n) * (negative ? -1 : 1);
    ++n;
    box->setFocus(Qt::TabFocusReason);
    incometest::Type(box, QString::number(figure, 'f', 2).toLatin1().constData());
    figures[p] = figure;
  }
  auto read = [&](const Position* p) { return platform::ReadAmount(BoxOf(*p)->text(), casefile::SignOf(*p)); };
  for (const auto& [p, figure] : figures) {
    ASSERT_TRUE(read(p).isAmount()) << p->control << " " << BoxOf(*p)->text().toStdString();
    EXPECT_DOUBLE_EQ(read(p).value, figure) << p->control;
  }

  const QString path = Scratch("Largest.PVX");
  dialogs.AnswerSaveDialog(path);
  Express().MenuItem("Save")->trigger();
  ASSERT_TRUE(QFile::exists(path)) << dialogs.Failures().join("; ").toStdString();
  const QByteArray first = testenv::fileBytes(path);

  dialogs.AnswerMessageBox(platform::kAnswerYes);
  ASSERT_TRUE(casefile::ui::ClearData(program));
  for (const auto& [p, figure] : figures)
    if (!IsWindow(*p, {"Form9"})) {  // Clear Data keeps the worksheet's entries
      EXPECT_FALSE(read(p).isAmount() && read(p).value == figure) << p->control;
    }

  worksheet::ui::OpenWorksheet(program);
  dialogs.AnswerOpenDialog(path);
  Sheet().OpenWorksheet->trigger();
  for (const auto& [p, figure] : figures) {
    ASSERT_TRUE(read(p).isAmount()) << p->control << " " << BoxOf(*p)->text().toStdString();
    EXPECT_DOUBLE_EQ(read(p).value, figure) << p->control;
  }

  dialogs.AnswerSaveDialog(path);
  dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace the first file
  Sheet().SaveWorksheet->trigger();
  const auto boxes = dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(boxes.back().prompt.startsWith("Largest.PVX already exists."));
  const auto again = platform::readSequentialFile(path, casefile::kPositionCount);
  ASSERT_TRUE(again.ok());
  for (const auto& [p, figure] : figures) {
    const platform::AmountReading saved = platform::ReadAmount(again.value().at(p->position).text(), casefile::SignOf(*p));
    ASSERT_TRUE(saved.isAmount()) << p->control;
    EXPECT_DOUBLE_EQ(saved.value, figure) << p->control;
  }
  EXPECT_NE(first, QByteArray());
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// A case file holding figures its boxes refuse (a negative where a box takes
// none, a text that is not a number), as an older program or a hand edit
// left it, is not lost: it opens with each figure in its box and one message
// naming them all; every run stops on such a box and Save saves nothing from
// it; another file still opens over it, and its boxes, the Express screen's
// gross income included, show that case.
TEST_F(CaseFileRulesTest, AFileHoldingEntriesItsBoxesRefuseOpensWithThemNamed) {
  Form1& e = Express();
  incometest::Type(e.ClaimantName, "Older");
  const QString good = Scratch("Good.PVX");
  dialogs.AnswerSaveDialog(good);
  e.MenuItem("Save")->trigger();
  // Opened, the case takes its parenting-time figures; saved so, the file is
  // the case as an opening leaves it.
  dialogs.AnswerOpenDialog(good);
  e.MenuItem("Open")->trigger();
  dialogs.AnswerSaveDialog(good);
  dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace
  e.MenuItem("Save")->trigger();
  const auto saved = platform::readSequentialFile(good, casefile::kPositionCount);
  ASSERT_TRUE(saved.ok());
  const QString path =
      HandEdited(good, {{31, "-50"}, {45, "$ 42,17O.00"}, {104, "-$ 20.00"}, {24, "$ 3,514.17"}}, "Older.PVX");

  const qsizetype first = Messages();
  dialogs.AnswerOpenDialog(path);
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  e.MenuItem("Open")->trigger();
  ASSERT_EQ(Messages(), first + 1);
  EXPECT_EQ(LastMessage().title, "Case Opened");
  const QString told = LastMessage().prompt;
  EXPECT_TRUE(told.contains("Case Data Express Entry, Claimant's Monthly Day Care: " + platform::NegativeAmountMessage()))
      << told.toStdString();
  EXPECT_TRUE(told.contains("Claimant's Income, Gross Income, \"Earned Wages and Salaries Subject to FICA and Fed Tax "
                            "(Box 1 of Form W-2, Etc)\": " + platform::NotANumberMessage()))
      << told.toStdString();
  EXPECT_TRUE(told.contains("Worksheet, 5a. 100% of Monthly Child Care Costs, TOTAL: " +
                            platform::NegativeAmountMessage()));
  EXPECT_EQ(e.ClaimDayCare->text(), "-50");
  EXPECT_EQ(Income("Form13").Box("Earned")->text(), "$ 42,17O.00");
  EXPECT_EQ(e.ClaimGrossInc->text(), "$ 0");  // the refused entry counts as nothing: no other income

  // A run stops on the Express screen's box first, focused and selected.
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  e.ChildSupportButton->click();
  EXPECT_EQ(LastMessage().prompt,
            "Case Data Express Entry, Claimant's Monthly Day Care: " + platform::NegativeAmountMessage());
  EXPECT_EQ(e.ClaimDayCare->selectedText(), "-50");
  EXPECT_FALSE(program.Find<QWidget>("Form5") && program.Find<QWidget>("Form5")->isVisible());

  // Another file opens over it, the gross income its own.
  const qsizetype before = Messages();
  dialogs.AnswerOpenDialog(good);
  e.MenuItem("Open")->trigger();
  EXPECT_EQ(Messages(), before);
  EXPECT_EQ(e.ClaimDayCare->text(), saved.value().at(31).text());
  EXPECT_EQ(Income("Form13").Box("Earned")->text(), saved.value().at(45).text());
  EXPECT_EQ(e.ClaimGrossInc->text(), saved.value().at(24).text());
  dialogs.AnswerSaveDialog(Scratch("Good again.PVX"));
  e.MenuItem("Save")->trigger();
  ExpectSameRecord(Scratch("Good again.PVX"), testenv::fileBytes(good));
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// A box the case does not use, a new spouse's of a party who does not file
// jointly, holding an entry it refuses as a hand edit leaves it: File > Open
// names it apart, by its column too, as kept; it stops nothing, File > Save
// writes the file back byte for byte, and the case runs with its own figures,
// however the windows were last laid out (for joint filing or not) and
// whatever case was on the screen before.
TEST_F(CaseFileRulesTest, ABoxTheCaseDoesNotUseKeepsItsEntryAndStopsNothing) {
  Form1& e = Express();
  incometest::ShowActiveWindow(e);
  // The party's income window opened with its Express screen button, as the
  // filing status lays it out, with its business window; `wages` typed.
  const auto enterIncome = [&](ButtonPlusPtr button, const char* wages) {
    const auto modal = testenv::WhenModal<IncomeWindow>([wages](IncomeWindow& w) {
      const auto modal = testenv::WhenModal<business::BusinessWindow>([](business::BusinessWindow& b) { b.close(); });
      QTest::mouseClick(w.Business, Qt::LeftButton);
      QLineEdit* earned = w.Box("Earned");
      QTest::mouseClick(earned, Qt::LeftButton);
      QTest::keyClicks(earned, QLatin1String(wages));
      QTest::keyClick(earned, Qt::Key_Tab);
      w.close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
  };
  // A custodial case of two children; the claimant files as head of household.
  express::ExpressFields& f = e.Fields();
  for (const auto& [name, text] : {std::pair{"NumChild", "2"}, {"MinChild", "2"}, {"ClaimDepend17", "1"},
                                   {"PayerDepend17", "1"}, {"ClaimDayCare", "$0"}, {"OtherDayCare", "$0"},
                                   {"ClaimNumCare", "0"}, {"OtherNumCare", "0"}, {"ClaimStateTax", ".00"},
                                   {"PayerStateTax", ".00"}, {"ClaimSpecial", "$0"}, {"OtherSpecial", "$0"},
                                   {"ClaimHealthCare", "$0"}, {"OtherHealthCare", "$0"}, {"ClaimantName", "Unused"}})
    f.SetText(QLatin1String(name), QLatin1String(text));
  for (const char* option : {"CustodialOption", "CharOption1"}) f.SetValue(QLatin1String(option), express::kOn);
  QTest::mouseClick(e.ClaimFiling[0], Qt::LeftButton);
  QTest::mouseClick(e.PayerFiling[1], Qt::LeftButton);
  enterIncome(e.EnterClaimIncome, "30000");
  enterIncome(e.EnterPayerIncome, "72000");
  const QString base = Scratch("Base.PVX");
  dialogs.AnswerSaveDialog(base);
  e.MenuItem("Save")->trigger();
  dialogs.AnswerOpenDialog(base);  // the case as an opening leaves it
  e.MenuItem("Open")->trigger();
  dialogs.AnswerSaveDialog(base);
  dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace
  e.MenuItem("Save")->trigger();
  QTest::mouseClick(e.ChildSupportButton, Qt::LeftButton);
  const QString childSupport = e.ChildSupport->text();
  ASSERT_FALSE(childSupport.isEmpty());
  ASSERT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();

  const struct {
    int position;
    const char* text;
    QString named;
  } entries[] = {
      {186, "abc",
       "Claimant's Income, Gross Income, \"Earned Wages and Salaries Subject to FICA and Fed Tax (Box 1 of Form W-2, "
       "Etc)\" (New Spouse): " +
           platform::NotANumberMessage()},
      {186, "-$ 500.00",
       "Claimant's Income, Gross Income, \"Earned Wages and Salaries Subject to FICA and Fed Tax (Box 1 of Form W-2, "
       "Etc)\" (New Spouse): " +
           platform::NegativeAmountMessage()},
      {294, "abc",
       "Claimant's Business Income, Business A, \"Net Income Subject to SE And Qualified For Deduction\" (New Spouse): " +
           platform::NotANumberMessage()},
  };
  for (const bool jointLayout : {true, false}) {
    for (const auto& entry : entries) {
      SCOPED_TRACE(QStringLiteral("%1 at %2, windows last laid out for %3")
                       .arg(QLatin1String(entry.text))
                       .arg(entry.position)
                       .arg(jointLayout ? "joint filing" : "filing alone")
                       .toStdString());
      ASSERT_EQ(casefile::CasePositions()[entry.position - 1].position, entry.position);
      // The case on the screen before: the claimant's windows last shown as
      // its filing status then laid them out, other wages.
      e.show();
      dialogs.AnswerOpenDialog(base);
      e.MenuItem("Open")->trigger();
      QTest::mouseClick(e.ClaimFiling[jointLayout ? 3 : 0], Qt::LeftButton);
      enterIncome(e.EnterClaimIncome, "90000");

      const QString path = HandEdited(base, {{entry.position, QLatin1String(entry.text)}}, "Hand edited.PVX");

      const qsizetype before = Messages();
      dialogs.AnswerOpenDialog(path);
      dialogs.AnswerMessageBox(platform::kAnswerOk);
      e.MenuItem("Open")->trigger();
      ASSERT_EQ(Messages(), before + 1);
      const QString told = LastMessage().prompt;
      EXPECT_EQ(LastMessage().title, "Case Opened");
      EXPECT_TRUE(told.contains("does not use this box") && told.contains(entry.named) &&
                  !told.contains("No calculation runs"))
          << told.toStdString();

      const QString again = Scratch("Saved again.PVX");
      QFile::remove(again);
      dialogs.AnswerSaveDialog(again);
      e.MenuItem("Save")->trigger();
      EXPECT_EQ(Messages(), before + 1) << LastMessage().prompt.toStdString();
      ExpectSameRecord(again, testenv::fileBytes(path));

      QTest::mouseClick(e.ChildSupportButton, Qt::LeftButton);
      EXPECT_EQ(Messages(), before + 1) << LastMessage().prompt.toStdString();
      EXPECT_EQ(e.ChildSupport->text(), childSupport);
      EXPECT_EQ(BoxOf(casefile::CasePositions()[entry.position - 1])->text(), entry.text);
    }
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// Opening a case replaces the case on the screen whatever its custody: each
// kind of custody opened over each other kind through File > Open asks
// nothing and leaves every box as its file holds it (saved again, the same
// bytes).
TEST_F(CaseFileRulesTest, EachCustodyOpensOverEachOtherEqualToItsFile) {
  Form1& e = Express();
  const struct {
    const char* name;
    const char* born;
    const char* minors;
    QRadioButton* Form1::*option;
  } kinds[] = {
      {"NoMinors", "1", "0", &Form1::NoMinorOption},     {"Custodial", "1", "1", &Form1::CustodialOption},
      {"NonCustodial", "2", "1", &Form1::NonCustodialOption}, {"Shared", "1", "1", &Form1::SharedOption},
      {"Split", "2", "2", &Form1::SplitOption},
  };
  std::vector<QString> files;
  for (const auto& k : kinds) {
    dialogs.AnswerMessageBox(platform::kAnswerYes);
    ASSERT_TRUE(casefile::ui::ClearData(program));
    incometest::Type(e.ClaimantName, k.name);
    incometest::Type(e.NumChild, k.born);
    incometest::Type(e.MinChild, k.minors);
    if ((e.*k.option)->isEnabled()) (e.*k.option)->click();
    if (k.option == &Form1::SplitOption) {
      e.ClaimChild[0]->click();  // one child with each parent
      e.OtherChild[1]->click();
    }
    ASSERT_TRUE((e.*k.option)->isChecked()) << k.name;
    files.push_back(Scratch(QStringLiteral("%1.PVX").arg(QLatin1String(k.name))));
    dialogs.AnswerSaveDialog(files.back());
    e.MenuItem("Save")->trigger();
    ASSERT_TRUE(QFile::exists(files.back()));
    // Opened, the case takes its parenting-time figures; saved so, the file
    // is the case as an opening leaves it.
    dialogs.AnswerOpenDialog(files.back());
    e.MenuItem("Open")->trigger();
    dialogs.AnswerSaveDialog(files.back());
    dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace
    e.MenuItem("Save")->trigger();
  }
  ASSERT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
  for (size_t from = 0; from < files.size(); ++from) {
    for (size_t to = 0; to < files.size(); ++to) {
      SCOPED_TRACE(std::string(kinds[from].name) + " then " + kinds[to].name);
      dialogs.AnswerOpenDialog(files[from]);
      e.MenuItem("Open")->trigger();
      const qsizetype before = Messages();
      dialogs.AnswerOpenDialog(files[to]);
      e.MenuItem("Open")->trigger();
      EXPECT_EQ(Messages(), before) << LastMessage().prompt.toStdString();
      EXPECT_TRUE((e.*kinds[to].option)->isChecked());
      EXPECT_EQ(e.MinChild->text().toStdString(), kinds[to].minors);
      const QString again = Scratch("Again.PVX");
      QFile::remove(again);
      dialogs.AnswerSaveDialog(again);
      e.MenuItem("Save")->trigger();
      ExpectSameRecord(again, testenv::fileBytes(files[to]));
    }
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

}  // namespace
