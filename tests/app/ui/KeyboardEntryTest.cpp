// Keys as the preparer presses them, through the windows:
// - DollarTypedFirstAsTheWindowOpens: the box a window's opening gives the
//   focus (Business A, as the business window first opens after File > Open)
//   shows its figure selected, and a figure typed first, "$1,500" with
//   the Shift that the "$" needs, "-500", "(500)" or "1500", replaces it: the
//   box, the message as it is left ("(500)" is no number to the amount rule),
//   the windows' totals and the case saved are those of the same keys typed
//   after a click into the box.
// - AltChordTypesNothing: a key pressed with Alt types nothing into a box
//   (the Express screen's text and amount boxes, an income box, the
//   affidavit's), and leaving the box says nothing; AltGr keeps typing.
// - MenuBarByKeyboard: Alt pressed and released, or F10, moves the keyboard
//   into the window's menu bar; arrows and Enter choose a command there
//   (File > Save, Entry Time Period > Monthly, Exit) and Escape gives the
//   keyboard back to the box, the window left open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/ScriptedDialogs.h"
#include "support/Hang.h"
#include "support/TestEnvironment.h"

namespace {

using namespace casecommands;

// `text` typed as on a keyboard: a character that needs Shift ("$", "(",
// ")") comes with a press of Shift before it, as the keyboard sends it.
void TypeKeys(QWidget* box, const char* text) {
  for (const char* c = text; *c; ++c) {
    const bool shifted = std::strchr("~!@#$%^&*()_+{}|:\"<>?", *c) || std::isupper(static_cast<unsigned char>(*c));
    QTest::keyClick(box, *c, shifted ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

// `key` pressed where the keys go: the open menu, else the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* to = QApplication::activePopupWidget();
  if (!to) to = QApplication::focusWidget();
  ASSERT_TRUE(to) << "no window has the keyboard";
  QTest::keyClick(to, key, modifiers);
}

// ---- DollarTypedFirstAsTheWindowOpens -----------------------------------------

// Business A of the claimant's business window, opened for the first time
// after File > Open of a case that holds $31,001.50 a year there.
struct FirstRow {
  std::string name;
  const char* typed;  // the first keys typed, then Tab
  const char* kept;   // the box after Tab
};
void PrintTo(const FirstRow& row, std::ostream* out) { *out << row.name; }

// What the keys left: the box, the message as it was left, the totals it
// goes into, the case saved.
struct Left {
  std::string box;
  std::string messages;
  std::vector<std::string> totals;
  QByteArray saved;
};

// The case Y with $31,001.50 a year in Business A, saved; its path.
QString SavedWithBusinessA() {
  const QString path = CaseFileProgram::Scratch(QStringLiteral("BusinessA.PVX"));
  if (QFile::exists(path)) return path;
  Started maker;
  maker.Type(kY);
  InIncomeWindow(maker, true, [](income::IncomeWindow& w) {
    InBusinessWindow(w, [](business::BusinessWindow& b) {
      TypeFigure(b.AWages[0], "31001.50");
      Exit(b);
    });
    Exit(w);
  });
  maker.Save(path);
  return path;
}

// The saved case opened and the row's keys typed into Business A as the
// business window first opens (`asOpened`: the box its opening gave the
// focus) or after a click into the box, then Tab. What they left.
Left TypedInto(const FirstRow& row, bool asOpened) {
  Left left;
  Started s;
  s.Open(SavedWithBusinessA());
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    InBusinessWindow(w, [&](business::BusinessWindow& b) {
      QLineEdit* box = b.AWages[0];
      InFront(b);
      if (asOpened) {
        ASSERT_EQ(QApplication::focusWidget(), box);
        // Shown selected, as after a command: what typing replaces.
        EXPECT_EQ(box->selectedText(), "31,001.50");
      } else {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      }
      const std::size_t before = s.dialogs.Calls().size();
      TypeKeys(box, row.typed);
      QTest::keyClick(box, Qt::Key_Tab);
      left.box = box->text().toStdString();
      left.messages = MessagesSince(s, before).join(u'\n').toStdString();
      // A text the box refuses is held, selected, until corrected.
      if (!left.messages.empty()) TypeFigure(box, "500");
      left.totals.push_back(b.TotalWages[0]->text().toStdString());
      Exit(b);
    });
    left.totals.push_back(w.Box("Self")->text().toStdString());
    left.totals.push_back(w.Box("Total")->text().toStdString());
    Exit(w);
  });
  left.totals.push_back(s.Express().ClaimGrossInc->text().toStdString());
  left.saved = SavedBytes(s, QStringLiteral("typed.PVX"));
  return left;
}

class DollarTypedFirstAsTheWindowOpens : public ::testing::TestWithParam<FirstRow> {};

TEST_P(DollarTypedFirstAsTheWindowOpens, ReplacesTheFigure) {
  const FirstRow& row = GetParam();
  const Left afterClick = TypedInto(row, false);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(afterClick.box, row.kept);
  const Left asOpened = TypedInto(row, true);
  EXPECT_EQ(asOpened.box, row.kept);
  EXPECT_EQ(asOpened.messages, afterClick.messages);
  EXPECT_EQ(asOpened.totals, afterClick.totals);
  EXPECT_EQ(asOpened.saved.toStdString(), afterClick.saved.toStdString());
}

std::vector<FirstRow> FirstRows() {
  // $31,001.50 a year in the box; the keys typed replace it. "(500)" is no
  // number to the amount rule: refused as the box is left, then corrected.
  return {
      {"Dollar", "$1,500", "$ 1,500.00"},
      {"Minus", "-500", "-$ 500.00"},
      {"Parenthesis", "(500)", "$ (500)"},
      {"Digit", "1500", "$ 1,500.00"},
  };
}
std::string FirstRowName(const ::testing::TestParamInfo<FirstRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(FirstKeys, DollarTypedFirstAsTheWindowOpens, ::testing::ValuesIn(FirstRows()), FirstRowName);

// ---- AltChordTypesNothing -----------------------------------------------------

// A box of the Express screen, the claimant's income window or the long
// form of the affidavit, as the preparer reaches it; `act` works in it.
enum class Box { CaseName, ClaimDayCare, QualifiedTips, AffidavitOccupation, AffidavitAmount };

void InBox(Started& s, Box where, const std::function<void(QLineEdit*)>& act) {
  const auto clickedInto = [&](QLineEdit* box) {
    InFront(*box->window());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    act(box);
  };
  switch (where) {
    case Box::CaseName:
      return clickedInto(s.Express().ClaimantName);
    case Box::ClaimDayCare:
      return clickedInto(s.Express().ClaimDayCare);
    case Box::QualifiedTips:
      return InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
        clickedInto(w.Box("Tips", 0));
        Exit(w);
      });
    case Box::AffidavitOccupation:
    case Box::AffidavitAmount: {
      affidavit::ui::AffidavitPage& first = OpenAffidavit(s, true, true);
      return clickedInto(qobject_cast<QLineEdit*>(
          where == Box::AffidavitOccupation ? first.Element(QStringLiteral("S1T"), 2) : first.Element(QStringLiteral("S1"), 20)));
    }
  }
}

struct ChordRow {
  std::string name;
  Box box;
  const char* typed;                // typed after the click
  char key;                         // pressed with `modifiers`
  Qt::KeyboardModifiers modifiers;
  const char* shown;                // the box after it
};
void PrintTo(const ChordRow& row, std::ostream* out) { *out << row.name; }

class AltChordTypesNothing : public ::testing::TestWithParam<ChordRow> {};

// The row's key leaves the box as typed; Tab leaves it without a message;
// the case name is the one File > Save proposes.
TEST_P(AltChordTypesNothing, LeavesTheBoxAsTyped) {
  const ChordRow& row = GetParam();
  Started s;
  InBox(s, row.box, [&](QLineEdit* box) {
    TypeKeys(box, row.typed);
    const std::size_t before = s.dialogs.Calls().size();
    QTest::keyClick(box, row.key, row.modifiers);
    EXPECT_EQ(box->text().toStdString(), row.shown);
    QTest::keyClick(box, Qt::Key_Tab);
    const QStringList messages = MessagesSince(s, before);
    EXPECT_EQ(messages.join(u'\n').toStdString(), "");
    EXPECT_EQ(box->text().toStdString(), row.shown);
    if (!messages.isEmpty()) Enter(box, QStringLiteral("0"));  // the entry refused, corrected
  });
  if (row.box == Box::CaseName) {
    s.dialogs.AnswerSaveDialog(CaseFileProgram::Scratch(QStringLiteral("named.PVX")));
    s.Express().MenuItem("Save")->trigger();
    const auto saves = s.dialogs.CallsOf(platform::DialogKind::SaveFile);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].file.fileName.toStdString(), row.shown);
  }
}

std::vector<ChordRow> ChordRows() {
  const Qt::KeyboardModifiers alt = Qt::AltModifier;
  return {
      {"CaseNameAltF", Box::CaseName, "Case W", 'f', alt, "Case W"},
      {"CaseNameAltShiftF", Box::CaseName, "Case W", 'F', alt | Qt::ShiftModifier, "Case W"},
      {"DayCareAltP", Box::ClaimDayCare, "0", 'p', alt, "0"},
      {"DayCareAltDigit", Box::ClaimDayCare, "0", '5', alt, "0"},
      {"QualifiedTipsAltE", Box::QualifiedTips, "", 'e', alt, "$ .00"},
      {"AffidavitOccupationAltF", Box::AffidavitOccupation, "Nurse", 'f', alt, "Nurse"},
      {"AffidavitAmountAltE", Box::AffidavitAmount, "100", 'e', alt, "$100"},
      // AltGr types its characters: a modifier of its own on X11, Ctrl+Alt elsewhere.
      {"CaseNameAltGr", Box::CaseName, "Case W", '@', Qt::GroupSwitchModifier, "Case W@"},
      {"CaseNameCtrlAlt", Box::CaseName, "Case W", '@', alt | Qt::ControlModifier, "Case W@"},
  };
}
std::string ChordRowName(const ::testing::TestParamInfo<ChordRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Boxes, AltChordTypesNothing, ::testing::ValuesIn(ChordRows()), ChordRowName);

// ---- MenuBarByKeyboard ----------------------------------------------------------

enum class MenuKey { Alt, F10 };
enum class MenuCommand { Save, Monthly, Exit, Escape, BusinessExit };

struct MenuRow {
  std::string name;
  MenuKey key;
  MenuCommand command;
};
void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.name; }

// The key that moves the keyboard into the menu bar, pressed where the
// focus is: the bar then has it, its first title highlighted.
void IntoMenuBar(platform::ui::Form& window, MenuKey key) {
  QWidget* box = QApplication::focusWidget();
  ASSERT_TRUE(box);
  if (key == MenuKey::Alt) {
    QTest::keyClick(box, Qt::Key_Alt);
  } else {
    QTest::keyClick(box, Qt::Key_F10);
  }
  QMenuBar* bar = window.MenuBar();
  ASSERT_EQ(QApplication::focusWidget(), bar);
  ASSERT_TRUE(bar->activeAction());
  EXPECT_EQ(bar->activeAction(), bar->actions().front());
}

class MenuBarByKeyboard : public ::testing::TestWithParam<MenuRow> {};

TEST_P(MenuBarByKeyboard, ChoosesTheCommand) {
  const MenuRow& row = GetParam();
  Started s;
  s.Type(kY);
  ASSERT_FALSE(HasFatalFailure());
  if (row.command == MenuCommand::Save) {
    // File > Save: the case file saved, as the menu item saves it.
    express::Form1& e = s.Express();
    InFront(e);
    QTest::mouseClick(e.ClaimantName, Qt::LeftButton, {}, e.ClaimantName->rect().center());
    const QString path = CaseFileProgram::Scratch(QStringLiteral("keys.PVX"));
    QFile::remove(path);
    s.dialogs.AnswerSaveDialog(path);
    IntoMenuBar(e, row.key);
    Press(Qt::Key_Down);  // File drops down, its first item highlighted
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), e.ClaimantName);
    EXPECT_EQ(e.ClaimantName->text(), "Case Y");
    EXPECT_EQ(testenv::fileBytes(path).toStdString(), SavedBytes(s, QStringLiteral("item.PVX")).toStdString());
    return;
  }
  if (row.command == MenuCommand::BusinessExit) {
    InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
      InBusinessWindow(w, [&](business::BusinessWindow& b) {
        InFront(b);
        IntoMenuBar(b, row.key);
        Press(Qt::Key_Right);  // past Entry Time Period
        Press(Qt::Key_Return);
        EXPECT_FALSE(b.isVisible()) << "the business window was not left";
      });
      Exit(w);
    });
    return;
  }
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    QLineEdit* wages = w.Box("Earned");
    InFront(w);
    QTest::mouseClick(wages, Qt::LeftButton, {}, wages->rect().center());
    IntoMenuBar(w, row.key);
    switch (row.command) {
      case MenuCommand::Monthly:
        Press(Qt::Key_Down);  // Entry Time Period drops down, Yearly highlighted
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_EQ(w.IncomeEntryPeriod(), income::IncomePeriod::Monthly);
        EXPECT_EQ(wages->text(), "$ 3,166.67");  // 38,000 / 12
        EXPECT_EQ(QApplication::focusWidget(), wages);
        break;
      case MenuCommand::Exit:
        Press(Qt::Key_Right);  // Impute Income
        Press(Qt::Key_Right);  // Exit
        Press(Qt::Key_Return);
        EXPECT_FALSE(w.isVisible()) << "the income window was not left";
        return;
      case MenuCommand::Escape:
        Press(Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), wages);
        EXPECT_EQ(wages->text(), "$ 38,000.00");
        break;
      default:
        break;
    }
    Exit(w);
  });
  EXPECT_EQ(s.program.Case.Income.Claim.YrEarned, 38000.0);
}

std::vector<MenuRow> MenuRows() {
  std::vector<MenuRow> rows;
  for (auto [key, keyName] : {std::pair{MenuKey::Alt, "Alt"}, std::pair{MenuKey::F10, "F10"}})
    for (auto [command, commandName] :
         {std::pair{MenuCommand::Save, "FileSave"}, std::pair{MenuCommand::Monthly, "EntryTimePeriodMonthly"},
          std::pair{MenuCommand::Exit, "IncomeExit"}, std::pair{MenuCommand::Escape, "Escape"},
          std::pair{MenuCommand::BusinessExit, "BusinessExit"}})
      rows.push_back({std::string(keyName) + commandName, key, command});
  return rows;
}
std::string MenuRowName(const ::testing::TestParamInfo<MenuRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Keys, MenuBarByKeyboard, ::testing::ValuesIn(MenuRows()), MenuRowName);

}  // namespace
