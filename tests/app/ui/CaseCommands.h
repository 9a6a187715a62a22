#pragma once

// What the tables of commands on a case share: two cases far apart typed in
// as a preparer types them, a program started as a person starts it, every
// command that can run on a case before any run of it, and what a person
// sees and keeps after one (the messages, the text of every window, the case
// and affidavit files saved, the text of the printed forms).
//
// X: the other party custodial of three minors, all three declared by the
// other party for the child tax credit, day care, a monthly alimony transfer
// of $2,000. Y: the claimant custodial of two minors, both declared by the
// claimant, no alimony.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "affidavit/screens/PageTables.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "alimony/ui/Form3.h"
#include "business/BusinessPeriod.h"
#include "business/ui/BusinessWindow.h"
#include "app/ui/StartProgram.h"
#include "app/ui/frmSplash.h"
#include "casefile/CaseFields.h"
#include "casefile/CasePositions.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/ExpressFixture.h"
#include "express/ui/Form1.h"
#include "express/ui/Form16.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SequentialFile.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/TabControl.h"
#include "prefs/Preferences.h"
#include "results/TextCanvas.h"
#include "results/ui/Form5.h"
#include "results/ui/PictureBox.h"
#include "shell/ui/FormVS.h"
#include "shell/ui/PreviewControl.h"
#include "support/TestEnvironment.h"
#include "support/Hang.h"
#include "support/ui/ModalDriver.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace casecommands {

using affidavit::PageId;

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Types into a box as a person does: the old text typed over, then Tab to
// the next box.
inline void Enter(QLineEdit* box, const QString& text) {
  ExpressFixture::Retype(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

// The entries of one case as a preparer types them.
struct CaseEntries {
  const char* name;
  const char* children;        // born of the marriage and minors
  QRadioButton* express::Form1::*custody;
  int claimFiling;             // 0 head of household, 1 single, 2 married separately, 3 jointly
  int payerFiling;
  const char* claimUnder17;
  const char* payerUnder17;
  const char* claimDayCare;
  const char* claimNumCare;
  const char* otherDayCare;
  const char* otherNumCare;
  const char* claimStateTax;   // a rate, or an amount when claimAmount
  bool claimAmount;
  const char* payerStateTax;
  bool payerAmount;
  const char* transfer;        // monthly alimony from the other party to the claimant
  // Yearly income: wages and tips (or overtime) of each party.
  const char* claimWages;
  const char* claimTips;
  const char* claimOT;
  const char* payerWages;
  const char* payerTips;
  const char* payerOT;
  // In shared possession: the claimant's nights a year with each minor
  // child, typed in the parenting-time window its button opens.
  const char* claimNights = "";
  // A claimant who files jointly: the new spouse's yearly wages.
  const char* claimSpouseWages = "";
};

// X and Y, far apart.
inline const CaseEntries kX{"X", "3", &express::Form1::NonCustodialOption, 1, 0, "0", "3", "$0", "0", "$600", "2",
                     "3000", true, ".02", false, "$2,000", "30000", "", "4000", "95000", "5000", ""};
inline const CaseEntries kY{"Y", "2", &express::Form1::CustodialOption, 0, 1, "2", "0", "$0", "0", "$0", "0",
                     ".00", false, ".00", false, "", "38000", "6000", "", "70000", "", "8000"};
// Y with the claimant's state tax entered as a yearly amount of $3,000.
inline CaseEntries YWithAmount() {
  CaseEntries y = kY;
  y.name = "YAmount";
  y.claimStateTax = "3000";
  y.claimAmount = true;
  return y;
}

// A program as a person starts it, the Express screen shown.
struct Started : CaseFileProgram {
  Started() {
    Start();
    Express().show();
  }
  // Started with the calculation order stored as `maintMode` ("CSFirst":
  // child support is calculated before alimony), through the splash
  // window's "Enter Case Data", which applies it.
  explicit Started(const char* maintMode) {
    prefs::MaintMode.write(QLatin1String(maintMode));
    app::StartProgram(program);
    QTest::mouseClick(program.Find<app::frmSplash>("frmSplash")->Command3, Qt::LeftButton);
    DeleteClosed();
  }
  worksheet::ui::MDIForm1& Frame() { return *program.Find<worksheet::ui::MDIForm1>("MDIForm1"); }
  affidavit::ui::AffidavitPage& Page(PageId id) { return *affidavit::ui::Page(program, id); }

  // File > Open of the Express screen.
  void Open(const QString& path) {
    dialogs.AnswerOpenDialog(path);
    Express().MenuItem("Open")->trigger();
  }
  // File > Save of the Express screen, to a new file.
  void Save(const QString& path) {
    dialogs.AnswerSaveDialog(path);
    Express().MenuItem("Save")->trigger();
  }

  void Type(const CaseEntries& c) {
    express::Form1& w = Express();
    Enter(w.NumChild, c.children);
    Enter(w.MinChild, c.children);
    Click(w.*c.custody);
    Click(w.ClaimFiling[size_t(c.claimFiling)]);
    Click(w.PayerFiling[size_t(c.payerFiling)]);
    Enter(w.ClaimDepend17, c.claimUnder17);
    Enter(w.PayerDepend17, c.payerUnder17);
    Enter(w.ClaimDayCare, c.claimDayCare);
    Enter(w.ClaimNumCare, c.claimNumCare);
    Enter(w.OtherDayCare, c.otherDayCare);
    Enter(w.OtherNumCare, c.otherNumCare);
    for (QLineEdit* cost : {w.ClaimHealthCare, w.OtherHealthCare, w.ClaimSpecial, w.OtherSpecial}) Enter(cost, "$0");
    for (auto [combo, box, text, amount] : {std::tuple{w.ClaimStateTaxCombo, w.ClaimStateTax, c.claimStateTax, c.claimAmount},
                                            std::tuple{w.PayerStateTaxCombo, w.PayerStateTax, c.payerStateTax, c.payerAmount}}) {
      if (amount) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);  // "As Amount"
      }
      Enter(box, text);
    }
    Enter(w.CurrentMaintTransfer, c.transfer);
    Enter(w.ClaimantName, QStringLiteral("Case %1").arg(QLatin1String(c.name)));
    Enter(w.ClaimAge, "45");
    Enter(w.YrsMarriage, "15");
    Enter(w.EdSkillScore, "5");
    Click(w.CharOption[0]);
    if (*c.claimNights) {
      const auto modal = testenv::WhenModal<express::Form16>([&c](express::Form16& time) {
        for (int child = 0; child < QByteArray(c.children).toInt(); ++child)
          Enter(time.ClaimDays[std::size_t(child)], QLatin1String(c.claimNights));
        time.close();
      });
      QTest::mouseClick(w.SharedCalc, Qt::LeftButton);
    }
    TypeIncome("Form13", {{"Earned", -1, c.claimWages},
                          {"Tips", 0, c.claimTips},
                          {"OT", 0, c.claimOT},
                          {"Earned1", -1, c.claimSpouseWages}});
    TypeIncome("Form14", c.payerWages, c.payerTips, c.payerOT);
  }
  void TypeIncome(const char* name, const char* wages, const char* tips, const char* overtime) {
    TypeIncome(name, {{"Earned", -1, wages}, {"Tips", 0, tips}, {"OT", 0, overtime}});
  }
  // Yearly figures typed into boxes of an income window (by suffix and
  // column), a blank text passed over, and the window closed.
  struct IncomeEntry {
    const char* suffix;
    int index;
    const char* text;
  };
  void TypeIncome(const char* name, std::initializer_list<IncomeEntry> entries) {
    income::IncomeWindow& window = Income(name);
    window.show();
    if (window.IncomeEntryPeriod() != income::IncomePeriod::Yearly) {
      ASSERT_TRUE(window.Yearly_Click());
    }
    for (const IncomeEntry& e : entries) {
      if (!*e.text) continue;
      QLineEdit* box = window.Box(e.suffix, e.index);
      incometest::ShowTabOf(window, box);
      incometest::Type(box, e.text);
    }
    ASSERT_TRUE(window.Form_Unload());  // the preparer closes the window
  }
};

using incometest::InBusinessWindow;

// The window in front, where the keys go: the window system activates a
// window as it opens, and the one under a window that closes (here, as the
// offscreen platform may do neither, the test does).
inline void InFront(QWidget& window) {
  QTest::qWait(50);  // the activations the windows opened before asked for come first
  if (window.isActiveWindow()) return;
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
}

// The party's income window, opened by its button on the Express screen;
// `act` works in it and leaves it.
inline void InIncomeWindow(Started& s, bool claimant, const std::function<void(income::IncomeWindow&)>& act) {
  bool acted = false;
  const auto modal = testenv::WhenModal<income::IncomeWindow>([&](income::IncomeWindow& w) {
    act(w);
    acted = true;
  });
  QTest::mouseClick(claimant ? s.Express().EnterClaimIncome : s.Express().EnterPayerIncome, Qt::LeftButton);
  EXPECT_TRUE(acted);
  EXPECT_FALSE(s.Income(claimant ? "Form13" : "Form14").isVisible()) << "the income window was not left";
}

// "Entry Time Period" > `period`, and "Exit", of an income or business window.
inline void Choose(income::IncomeWindow& w, income::IncomePeriod period) {
  w.PeriodItems[std::size_t(period)]->trigger();
}
inline void Choose(business::BusinessWindow& b, business::BusinessPeriod period) {
  const std::array<QAction*, 4> items = {b.Yearly, b.Monthly, b.SemiWeekly, b.Weekly};
  items[std::size_t(period)]->trigger();
}
inline void Exit(income::IncomeWindow& w) { w.ExitOut->trigger(); }
inline void Exit(business::BusinessWindow& b) { b.ExitOut->trigger(); }

// A figure typed into an income or business box as a person types it: a
// click into the box, the keys, Tab.
inline void TypeFigure(QLineEdit* box, const char* text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  Enter(box, QLatin1String(text));
}

// The figure of a box that places the caret where a click falls (the
// worksheet's, the affidavit's) cleared as a person clears it: a click into
// the box, End, then Backspace up to the "$" and the blank after it.
inline void ClickAndClearFigure(QLineEdit* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::keyClick(box, Qt::Key_End);
  for (qsizetype n = box->text().size(); n > 0 && !QStringLiteral("$ ").contains(box->text().back()); --n)
    QTest::keyClick(box, Qt::Key_Backspace);
}

// A menu item chosen with the mouse: its title clicked in `bar`, then the item.
inline void ChooseWithTheMouse(QMenuBar* bar, QAction* item) {
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    if (!menu || !menu->actions().contains(item)) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the menu did not drop down";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testenv::kHangMs));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return;
  }
  FAIL() << "no menu of the bar holds " << item->objectName().toStdString();
}

// A menu item chosen with the keys, the bar holding the keyboard: Right to
// its title, Down into its menu, Down to the item, Enter.
inline void ChooseWithTheKeys(QMenuBar* bar, QAction* item) {
  ASSERT_TRUE(bar->hasFocus()) << "the bar does not have the keyboard";
  for (int n = 0; n < bar->actions().size() && !(bar->activeAction() && bar->activeAction()->menu() &&
                                                  bar->activeAction()->menu()->actions().contains(item));
       ++n)
    QTest::keyClick(bar, Qt::Key_Right);
  QMenu* menu = bar->activeAction() ? bar->activeAction()->menu() : nullptr;
  ASSERT_TRUE(menu && menu->actions().contains(item)) << "no title of the bar holds the item";
  QTest::keyClick(bar, Qt::Key_Down);
  ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the menu did not drop down";
  for (int n = 0; n < menu->actions().size() && menu->activeAction() != item; ++n)
    QTest::keyClick(menu, Qt::Key_Down);
  ASSERT_EQ(menu->activeAction(), item);
  QTest::keyClick(menu, Qt::Key_Return);
}

// The case typed in a program of its own and saved; its path.
inline QString SavedCase(const CaseEntries& c) {
  const QString path = CaseFileProgram::Scratch(QLatin1String(c.name) + QLatin1String(".PVX"));
  if (QFile::exists(path)) return path;
  Started maker;
  maker.Type(c);
  maker.Save(path);
  EXPECT_TRUE(QFile::exists(path)) << maker.dialogs.Calls().back().prompt.toStdString();
  return path;
}

// A run from the Express screen, left by its window's "Return To Express
// Form": child support (Form5) and alimony (Form3); `look` sees the result
// window before it is left.
template <class ResultWindow>
void RunFromExpress(Started& s, platform::ui::ButtonPlus* express::Form1::*button, const char* window,
                    const std::function<void(ResultWindow&)>& look = {}) {
  QTest::mouseClick(s.Express().*button, Qt::LeftButton);
  auto* result = s.program.Find<ResultWindow>(window);
  ASSERT_TRUE(result && result->isVisible()) << s.dialogs.Calls().back().prompt.toStdString();
  if (look) look(*result);
  QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);
  ASSERT_TRUE(s.Express().isVisible());
}
inline void RunChildSupport(Started& s) {
  RunFromExpress<results::ui::Form5>(s, &express::Form1::ChildSupportButton, "Form5");
}
inline void RunAlimony(Started& s) { RunFromExpress<alimony::ui::Form3>(s, &express::Form1::AlimonyButton, "Form3"); }
inline void RunBoth(Started& s) {
  RunChildSupport(s);
  if (!::testing::Test::HasFatalFailure()) RunAlimony(s);
}

// What a child support run shows and keeps: its messages, every control of
// the Express screen and of the result window, the lines of the result's
// pictures, and the case file saved after it (which holds every box of the
// income, business and parenting-time windows; their other controls show
// how far a program has opened them, not the case).
struct RunSeen {
  QStringList messages;
  std::map<QString, QString> screen;
  QByteArray caseFile;
};

// What a person sees and keeps after a command.
struct Seen {
  QStringList messages;                 // every message and dialog the command showed
  std::map<QString, QString> screen;    // every control's text or state, by window and name
  QByteArray caseFile, affidavitFile;   // File > Save of the Express screen and of the affidavit
  QStringList affidavitPrinted;         // the text of the affidavit previewed, page by page
  QStringList worksheetPrinted;         // the text of the worksheet previewed, page by page
  QString item18, item19;               // items 18 and 19 of the affidavit's first page
};

// The windows a case spans and the side windows a command may open.
inline const char* const kWindows[] = {"Form1", "Form13", "Form14", "Form26", "Form27", "Form16", "Form9", "Form12",
                                "Form122", "Form121", "Form123", "FormOnight", "Form23", "FormFin", "Form7",
                                "Form72t"};

inline std::map<QString, QString> Screen(Started& s, const QStringList& windows) {
  std::map<QString, QString> shown;
  for (const QString& name : windows) {
    QWidget* window = s.program.Find(name);
    if (!window) continue;
    std::map<QString, int> named;  // controls of one name, told apart by their order
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (c->objectName().isEmpty()) continue;
      const QString key = name + QLatin1Char('.') + c->objectName();
      QString state = c->isVisibleTo(window) ? QString() : QStringLiteral("(hidden) ");
      if (auto* box = qobject_cast<QLineEdit*>(c)) state += box->text();
      else if (auto* label = qobject_cast<QLabel*>(c)) state += label->text();
      else if (auto* combo = qobject_cast<QComboBox*>(c)) state += combo->currentText();
      else if (auto* button = qobject_cast<QAbstractButton*>(c); button && button->isCheckable())
        state += QString::number(button->isChecked());
      else continue;
      const int n = named[key]++;
      shown[n == 0 ? key : key + QLatin1Char('#') + QString::number(n)] = state;
    }
  }
  return shown;
}

// The lines of every picture of a result window, by window and name
// ("Form5.Picture5"), added to what `screen` shows.
inline void AddPictures(const QWidget& window, std::map<QString, QString>& screen) {
  for (const auto* picture : window.findChildren<results::ui::PictureBox*>())
    screen[window.objectName() + QLatin1Char('.') + picture->objectName()] = picture->Canvas()->Lines().join(u'|');
}

// Every message and dialog shown since the `before`th.
inline QStringList MessagesSince(const Started& s, std::size_t before) {
  QStringList messages;
  const auto& calls = s.dialogs.Calls();
  for (std::size_t i = before; i < calls.size(); ++i)
    messages << platform::DialogKindName(calls[i].kind) + QLatin1String(": ") + calls[i].title +
                    QLatin1String(": ") + calls[i].prompt;
  return messages;
}

// The case saved by File > Save to `name` in the scratch folder (a file of
// that name from before removed first), as its bytes.
inline QByteArray SavedBytes(Started& s, const QString& name) {
  const QString file = s.Scratch(name);
  QFile::remove(file);
  s.Save(file);
  const QByteArray bytes = testenv::fileBytes(file);
  EXPECT_FALSE(bytes.isEmpty()) << "not saved";
  return bytes;
}

// The child support run from the Express screen, seen, then left by its
// window's "Return To Express Form" and the case saved (as "run.PVX").
inline RunSeen RunChildSupportAndLook(Started& s) {
  RunSeen seen;
  const std::size_t before = s.dialogs.Calls().size();
  RunFromExpress<results::ui::Form5>(s, &express::Form1::ChildSupportButton, "Form5",
                                     [&](results::ui::Form5& result) {
                                       seen.screen = Screen(s, {"Form1", "Form5"});
                                       AddPictures(result, seen.screen);
                                     });
  seen.messages = MessagesSince(s, before);
  seen.caseFile = SavedBytes(s, QStringLiteral("run.PVX"));
  return seen;
}

// Every control of `expected` shows in `seen` what it shows there (`where`
// names the program that showed `expected`).
inline void ExpectSameScreen(const std::map<QString, QString>& seen, const std::map<QString, QString>& expected,
                             const char* where) {
  for (const auto& [control, state] : expected) {
    const auto at = seen.find(control);
    EXPECT_TRUE(at != seen.end() && at->second == state)
        << control.toStdString() << " shows \"" << (at == seen.end() ? QString() : at->second).toStdString()
        << "\", " << where << " \"" << state.toStdString() << "\"";
  }
}

// A run that shows and keeps what `expected` did.
inline void ExpectSameRun(const RunSeen& seen, const RunSeen& expected) {
  EXPECT_EQ(seen.messages.join(u'\n').toStdString(), expected.messages.join(u'\n').toStdString());
  ExpectSameScreen(seen.screen, expected.screen, "where the run expected shows");
  EXPECT_EQ(seen.caseFile.toStdString(), expected.caseFile.toStdString());
}

// The text of the document in the preview, page by page; the preview left.
inline QStringList Previewed(Started& s, QAction* command) {
  command->trigger();
  auto* vs = s.program.Find<shell::FormVS>("FormVS");
  if (!vs || !vs->isVisible()) return {QStringLiteral("no preview")};
  QStringList pages;
  for (const platform::Page& page : vs->VS->Document().pages) {
    QStringList runs;
    for (const platform::TextRun* run : page.textRuns()) runs << run->text;
    pages << runs.join(u'|');
  }
  vs->Exit_Click();
  return pages;
}

// What the program shows and keeps after the command; `resultWindows`: the
// result windows of a run the command made, seen too.
inline Seen Look(Started& s, std::size_t callsBefore, bool longForm, const QStringList& resultWindows = {}) {
  Seen seen;
  seen.messages = MessagesSince(s, callsBefore);
  QStringList windows;
  for (const char* name : kWindows) windows << QLatin1String(name);
  seen.screen = Screen(s, windows + resultWindows);
  seen.item18 = s.Page(longForm ? PageId::Form12 : PageId::Form121).Text(QStringLiteral("S1"), 18);
  seen.item19 = s.Page(longForm ? PageId::Form12 : PageId::Form121).Text(QStringLiteral("S1"), 19);

  seen.caseFile = SavedBytes(s, QStringLiteral("seen.PVX"));
  const QString affidavitFile = s.Scratch(QStringLiteral("seen.FIN"));
  QFile::remove(affidavitFile);
  s.dialogs.AnswerSaveDialog(affidavitFile);
  s.Page(longForm ? PageId::Form12 : PageId::Form121).MenuItem("SaveFinDec")->trigger();
  seen.affidavitFile = testenv::fileBytes(affidavitFile);
  EXPECT_FALSE(seen.affidavitFile.isEmpty()) << "not saved";

  seen.affidavitPrinted = Previewed(s, s.Page(longForm ? PageId::Form12 : PageId::Form121)
                                   .MenuItem(longForm ? "PreviewFinDec" : "ShortFinDec"));
  seen.worksheetPrinted = Previewed(s, s.program.Load<worksheet::ui::Form9>("Form9")->MenuItem("PreviewPrintWS"));
  EXPECT_FALSE(seen.affidavitPrinted.contains(QStringLiteral("no preview")) ||
               seen.worksheetPrinted.contains(QStringLiteral("no preview")));
  return seen;
}

// The alimony option a command is run with, chosen before it: a click on
// the option already chosen does nothing, so its note is not compared.
enum class Alimony { TaxableToPayee, TaxableToPayer };

// One command run on the opened case.
struct Command {
  const char* name;
  bool amount;    // the case with the claimant's state tax as an amount
  bool longForm;  // the affidavit form whose files and printout are compared
  Alimony alimony;
  std::function<void(Started&)> run;
  // Item 18 after a fresh start, as a preparer worked it out apart from the program.
  const char* item18 = nullptr;
};
inline void PrintTo(const Command& c, std::ostream* out) { *out << c.name; }

// A form of the affidavit opened from the Express screen ("Run A Financial
// Affidavit (long form)" or "(short form)") and its declarant chosen; its
// first page.
inline affidavit::ui::AffidavitPage& OpenAffidavit(Started& s, bool longForm, bool claimant) {
  QTest::mouseClick(longForm ? s.Express().RunAffadavit : s.Express().ButtonPlus1, Qt::LeftButton);
  affidavit::ui::AffidavitPage& first = s.Page(longForm ? PageId::Form12 : PageId::Form121);
  Click(first.Element(claimant ? "FAClaim" : "FAOther"));
  return first;
}
// The form opened, then "Get Data From Express Form", the affidavit cleared
// first (Yes); its first page.
inline affidavit::ui::AffidavitPage& GetDataFromExpress(Started& s, bool longForm, bool claimant) {
  affidavit::ui::AffidavitPage& first = OpenAffidavit(s, longForm, claimant);
  s.dialogs.AnswerMessageBox(platform::kAnswerYes);
  QTest::mouseClick(s.Frame().Command2, Qt::LeftButton);
  return first;
}

// A form of the affidavit from the Express screen, its declarant, "Estimate Taxes".
inline std::function<void(Started&)> Estimate(bool longForm, bool claimant) {
  return [=](Started& s) {
    OpenAffidavit(s, longForm, claimant);
    QTest::mouseClick(s.Frame().EstimateTaxes, Qt::LeftButton);
  };
}
inline std::function<void(Started&)> AffidavitBar(platform::ui::ButtonPlus* worksheet::ui::MDIForm1::*button) {
  return [=](Started& s) {
    QTest::mouseClick(s.Express().RunAffadavit, Qt::LeftButton);
    QTest::mouseClick(s.Frame().*button, Qt::LeftButton);
  };
}
inline std::function<void(Started&)> WorksheetBar(platform::ui::ButtonPlus* worksheet::ui::MDIForm1::*button) {
  return [=](Started& s) {
    QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
    QTest::mouseClick(s.Frame().*button, Qt::LeftButton);
  };
}
inline std::function<void(Started&)> ExpressMenu(const char* item) {
  return [=](Started& s) { s.Express().MenuItem(QLatin1String(item))->trigger(); };
}


// Every command that can run on a case before any run of it: the estimate for
// either declarant, form, alimony option and kind of state tax, both
// affidavit transfers, the worksheet's Get Data and Calculate, the side
// calculators.
inline std::vector<Command> CaseCommands() {
  using worksheet::ui::MDIForm1;
  return {
      Command{"EstimateLongClaimantPayee", false, true, Alimony::TaxableToPayee, Estimate(true, true), "-$ 251"},
      Command{"EstimateLongOtherPartyPayee", false, true, Alimony::TaxableToPayee, Estimate(true, false), "$ 548"},
      Command{"EstimateLongClaimantPayeeStateTaxAmount", true, true, Alimony::TaxableToPayee, Estimate(true, true),
              "-$ 1"},
      Command{"EstimateLongOtherPartyPayer", false, true, Alimony::TaxableToPayer, Estimate(true, false)},
      Command{"EstimateShortClaimantPayer", false, false, Alimony::TaxableToPayer, Estimate(false, true)},
      Command{"EstimateShortOtherPartyPayeeStateTaxAmount", true, false, Alimony::TaxableToPayee,
              Estimate(false, false)},
      Command{"EstimateShortClaimantPayerStateTaxAmount", true, false, Alimony::TaxableToPayer, Estimate(false, true)},
      Command{"AffidavitGetDataFromExpressForm", false, true, Alimony::TaxableToPayee, AffidavitBar(&MDIForm1::Command2)},
      Command{"AffidavitTransferDataToExpressForm", false, true, Alimony::TaxableToPayee,
              AffidavitBar(&MDIForm1::Command3)},
      Command{"WorksheetGetDataFromExpressForm", false, true, Alimony::TaxableToPayee,
              WorksheetBar(&MDIForm1::GetDataFromCommand)},
      Command{"WorksheetCalculate", false, true, Alimony::TaxableToPayee, WorksheetBar(&MDIForm1::CalculateWSCommand)},
      Command{"OvernightCountEstimator", false, true, Alimony::TaxableToPayee, ExpressMenu("OnightsE")},
      Command{"FinancialCalculator", false, true, Alimony::TaxableToPayee, ExpressMenu("FinCalc")},
      Command{"DefinedBenefitPlanCalculator", false, true, Alimony::TaxableToPayee, ExpressMenu("DB")},
      Command{"WithdrawalCalculator", false, true, Alimony::TaxableToPayee, ExpressMenu("IRA")}};
}
inline std::string CommandName(const ::testing::TestParamInfo<Command>& info) { return info.param.name; }

// The alimony option chosen before a command, as the preparer clicks it.
inline void ChooseAlimony(Started& s, Alimony alimony) {
  Click(alimony == Alimony::TaxableToPayee ? s.Express().OptionTaxedToPayee : s.Express().OptionTaxedToPayer);
}

// What a program saw after a command is what a fresh start saw.
inline void ExpectAsFresh(const Seen& seen, const Seen& fresh) {
  EXPECT_EQ(seen.item18.toStdString(), fresh.item18.toStdString());
  EXPECT_EQ(seen.item19.toStdString(), fresh.item19.toStdString());
  EXPECT_EQ(seen.messages.join(u'\n').toStdString(), fresh.messages.join(u'\n').toStdString());
  ExpectSameScreen(seen.screen, fresh.screen, "after a fresh start");
  EXPECT_EQ(seen.caseFile.toStdString(), fresh.caseFile.toStdString());
  EXPECT_EQ(seen.affidavitFile.toStdString(), fresh.affidavitFile.toStdString());
  for (const auto& [form, printed, freshPrinted] :
       {std::tuple{"affidavit", &seen.affidavitPrinted, &fresh.affidavitPrinted},
        std::tuple{"worksheet", &seen.worksheetPrinted, &fresh.worksheetPrinted}}) {
    EXPECT_EQ(printed->size(), freshPrinted->size()) << form;
    for (qsizetype i = 0; i < std::min(printed->size(), freshPrinted->size()); ++i)
      EXPECT_EQ((*printed)[i].toStdString(), (*freshPrinted)[i].toStdString()) << form << " page " << i + 1;
  }
}

// What a program saw, without the affidavit: a document of its own, whose
// pages, file and printout two programs that reached one case by different
// paths hold differently (the items the estimate writes from the case stay
// compared).
inline void LeaveOutTheAffidavit(Seen& seen) {
  seen.affidavitFile.clear();
  seen.affidavitPrinted.clear();
  std::erase_if(seen.screen, [](const auto& control) {
    for (const char* page : {"Form12.", "Form122.", "Form121.", "Form123."})
      if (control.first.startsWith(QLatin1String(page))) return true;
    return false;
  });
}

// The hidden boxes Clear Data empties and a new program shows with their
// design texts, by their positions in the case file: both parties'
// dependents boxes and unlimited itemized amounts.
inline constexpr int kHiddenDesignBoxes[] = {25, 28, 226, 227};

// Such a box as the screen comparison names it ("Form1.ClaimDependents").
inline QString ScreenName(int position) {
  const casefile::Position& p = casefile::CasePositions()[std::size_t(position - 1)];
  return casefile::ControlLabel({QLatin1String(p.window), QLatin1String(p.control), p.index});
}

// The case file with the hidden design boxes' texts taken from `fresh`, so
// that every other position is compared byte for byte.
inline QByteArray WithHiddenBoxesOf(const QByteArray& file, const QByteArray& fresh) {
  const QString freshPath = CaseFileProgram::Scratch(QStringLiteral("fresh.PVX"));
  const QString filePath = CaseFileProgram::Scratch(QStringLiteral("cleared.PVX"));
  EXPECT_TRUE(testenv::writeFile(freshPath, fresh) && testenv::writeFile(filePath, file));
  const auto freshValues = platform::readSequentialFile(freshPath, casefile::kPositionCount);
  if (!freshValues.ok() || freshValues.value().count() != casefile::kPositionCount) {
    ADD_FAILURE() << "the fresh start's case file cannot be read";
    return file;
  }
  std::map<int, QString> edits;
  for (int position : kHiddenDesignBoxes) edits[position] = freshValues.value().at(position).text();
  return testenv::fileBytes(CaseFileProgram::HandEdited(filePath, edits, QStringLiteral("masked.PVX")));
}

// What a fresh start and Clear Data may leave differently, taken out of what
// both programs saw: the hidden design boxes (the cleared program's taken
// from the fresh start's, on the screen and in the case file); the
// affidavit, which Clear Data keeps; the business windows' totals, which
// Clear Data keeps until the windows total again; and whether the split
// frame's rows count as shown: a new program keeps them under the disabled
// time-sharing frame, which stands in the same place, and the custodial
// layout that Clear Data runs hides them.
inline void LeaveOutWhatClearDataKeeps(Seen& cleared, Seen& fresh) {
  cleared.caseFile = WithHiddenBoxesOf(cleared.caseFile, fresh.caseFile);
  for (int position : kHiddenDesignBoxes) {
    const auto at = fresh.screen.find(ScreenName(position));
    if (at != fresh.screen.end()) cleared.screen[at->first] = at->second;
  }
  for (Seen* seen : {&fresh, &cleared}) {
    LeaveOutTheAffidavit(*seen);
    std::erase_if(seen->screen, [](const auto& control) {
      for (const char* kept : {"Form26.Total", "Form27.Total", "Form1.ChildLabel(", "Form1.ClaimChild(",
                               "Form1.OtherChild("})
        if (control.first.startsWith(QLatin1String(kept))) return true;
      return false;
    });
  }
}

}  // namespace casecommands
