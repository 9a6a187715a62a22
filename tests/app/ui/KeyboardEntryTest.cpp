// Keys as the preparer presses them, through the windows:
// - DollarTypedFirstAsTheWindowOpens: the box a window's opening gives the
//   focus (Business A, as the business window first opens after File > Open)
//   shows its figure selected, and a figure typed first, "$1,500" with
//   the Shift that the "$" needs, "-500", "(500)" or "1500", replaces it: the
//   box, the message as it is left ("(500)" is no number to the amount rule),
//   the windows' totals and the case saved are those of the same keys typed
//   after a click into the box.
// - AltChordTypesNothing: a key pressed with Alt, whatever comes with it,
//   types nothing into a box (the Express screen's text and amount boxes, an
//   income box, the affidavit's), and leaving the box says nothing; AltGr
//   keeps typing. AltChordTypesNothingInDialogs: so in the file dialog a
//   person sees (File > Save's file name).
// - MenuBarByKeyboard: Alt pressed and released, or F10, moves the keyboard
//   into the window's menu bar; arrows and Enter choose a command there
//   (File > Save, Entry Time Period > Monthly, Exit) and Escape gives the
//   keyboard back to the box, the window left open.
// - MenuBarShowsTheKeyboard: the title that has the keyboard is drawn
//   highlighted, as with its menu down, in every window's bar at every size.
// - BarUnderARefusal: a box left from the bar with an entry it refuses: its
//   message shows over a bar with no title highlighted.
// - F10InAnOpenMenu: F10 in an open menu closes it as Alt does.
// - EnterPressesTheFocusedButton: Enter and the keypad's Enter press a
//   focused command button as Space does (down on the press, clicked on the
//   release), the splash window's first button focused as it waits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIODevice>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "app/ui/StartProgram.h"
#include "app/ui/StartupLayout.h"
#include "app/ui/frmSplash.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/Box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtDialogs.h"
#include "prefs/Preferences.h"
#include "shell/ScreenFactors.h"
#include "shell/ui/Form20.h"
#include "support/Hang.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/Pictures.h"
#include "support/ui/ProgramFixture.h"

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
  bool altGrKey = false;            // pressed while the AltGr key is held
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
    if (row.altGrKey) QTest::sendKeyEvent(QTest::Press, box, Qt::Key_AltGr, QString(), Qt::NoModifier);
    QTest::keyClick(box, row.key, row.modifiers);
    if (row.altGrKey) QTest::sendKeyEvent(QTest::Release, box, Qt::Key_AltGr, QString(), Qt::NoModifier);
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
      // Whatever comes with Alt (Ctrl, Shift, Meta), on a US layout too.
      {"CaseNameCtrlAlt", Box::CaseName, "Case W", '@', alt | Qt::ControlModifier, "Case W"},
      {"CaseNameCtrlAltPeriod", Box::CaseName, "Case W", '.', alt | Qt::ControlModifier, "Case W"},
      {"DayCareCtrlAltMinus", Box::ClaimDayCare, "0", '-', alt | Qt::ControlModifier, "0"},
      {"AffidavitOccupationMetaAltF", Box::AffidavitOccupation, "Nurse", 'f', alt | Qt::MetaModifier, "Nurse"},
      // AltGr types its characters: on X11 a modifier of its own; on Wayland
      // the AltGr key, its characters coming without Alt.
      {"CaseNameAltGr", Box::CaseName, "Case W", '@', Qt::GroupSwitchModifier, "Case W@"},
      {"CaseNameAltGrKey", Box::CaseName, "Case W", '@', Qt::NoModifier, "Case W@", true},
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

// ---- EnterPressesTheFocusedButton -------------------------------------------------

// A command button with the keyboard: the splash window's "Enter Case Data"
// (focused as its buttons show), the Express screen's claimant income
// button, the income window's "Enter Business and REIT Income" and the
// button colour picker's reset (a plain push button).
enum class Button { SplashEnterCaseData, ExpressIncome, IncomeBusiness, ColourPickerReset };

struct ButtonRow {
  std::string name;
  Button button;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const ButtonRow& row, std::ostream* out) { *out << row.name; }

// The row's key pressed and released on `button`, which has the focus, as
// the window system gives the window a key (to the window, which hands it to
// the control with the focus): the press draws it down and runs nothing; the
// release runs its command (`ran`). `beforeRelease` arms what the release
// opens.
void PressAndRelease(QAbstractButton* focused, const ButtonRow& row, const std::function<bool()>& ran,
                     const std::function<void()>& beforeRelease = {}) {
  const QPointer<QAbstractButton> button = focused;  // a window closed by its command may go
  ASSERT_EQ(QApplication::focusWidget(), button) << "the button has not the keyboard";
  QWindow* window = button->window()->windowHandle();
  ASSERT_TRUE(window);
  QTest::keyPress(window, row.key, row.modifiers);
  EXPECT_TRUE(button->isDown()) << "the button is not drawn down while the key is down";
  EXPECT_FALSE(ran()) << "the command ran before the key came up";
  if (beforeRelease) beforeRelease();
  QTest::keyRelease(window, row.key, row.modifiers);
  EXPECT_TRUE(ran()) << "the command did not run";
  EXPECT_FALSE(button && button->isDown());
}

// The row's key on `button`, given the keyboard as Tab gives it, whose
// command opens the modal window W, which `leave` leaves. (Armed once the
// key is down: the button's own window may be modal.)
template <class W>
void PressOpening(QAbstractButton* button, const ButtonRow& row, const std::function<void(W&)>& leave) {
  InFront(*button->window());
  button->setFocus(Qt::TabFocusReason);
  bool opened = false;
  std::optional<testenv::ModalAct<W>> modal;
  PressAndRelease(button, row, [&] { return opened; }, [&] {
    modal.emplace([&](W& w) {
      opened = true;
      leave(w);
    });
  });
}

class EnterPressesTheFocusedButton : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(EnterPressesTheFocusedButton, AsSpaceDoes) {
  const ButtonRow& row = GetParam();
  switch (row.button) {
    case Button::SplashEnterCaseData: {
      // Started as a person starts it: the splash waits with its first button focused.
      CaseFileProgram s;
      app::StartProgram(s.program);
      auto* splash = s.program.Find<app::frmSplash>("frmSplash");
      ASSERT_TRUE(splash && splash->isVisible());
      InFront(*splash);
      PressAndRelease(splash->Command3, row, [&] { return s.Express().isVisible(); });
      CaseFileProgram::DeleteClosed();
      EXPECT_FALSE(s.program.IsFormLoaded("frmSplash"));
      return;
    }
    case Button::ExpressIncome: {
      Started s;
      PressOpening<income::IncomeWindow>(s.Express().EnterClaimIncome, row, [](income::IncomeWindow& w) { Exit(w); });
      return;
    }
    case Button::IncomeBusiness: {
      Started s;
      InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
        incometest::ShowTabOf(w, w.Business);
        PressOpening<business::BusinessWindow>(w.Business, row, [](business::BusinessWindow& b) { Exit(b); });
        Exit(w);
      });
      return;
    }
    case Button::ColourPickerReset: {
      // The solid style chosen with the mouse, then the reset to the themed one.
      Started s;
      const auto modal = testenv::WhenModal<shell::Form20>([&](shell::Form20& picker) {
        InFront(picker);
        Click(picker.Option3);
        ASSERT_TRUE(picker.Option3->isChecked());
        picker.SetDefault->setFocus(Qt::TabFocusReason);
        PressAndRelease(picker.SetDefault, row, [&] { return picker.Option1->isChecked(); });
        picker.close();
      });
      s.Express().MenuItem("Color")->trigger();
      return;
    }
  }
}

std::vector<ButtonRow> ButtonRows() {
  std::vector<ButtonRow> rows;
  for (auto [button, buttonName] :
       {std::pair{Button::SplashEnterCaseData, "SplashEnterCaseData"}, std::pair{Button::ExpressIncome, "ExpressIncome"},
        std::pair{Button::IncomeBusiness, "IncomeBusiness"}, std::pair{Button::ColourPickerReset, "ColourPickerReset"}})
    for (auto [key, modifiers, keyName] :
         {std::tuple{Qt::Key_Space, Qt::KeyboardModifiers(), "Space"}, std::tuple{Qt::Key_Return, Qt::KeyboardModifiers(), "Enter"},
          std::tuple{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier), "KeypadEnter"}})
      rows.push_back({std::string(buttonName) + keyName, button, key, modifiers});
  return rows;
}
std::string ButtonRowName(const ::testing::TestParamInfo<ButtonRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Buttons, EnterPressesTheFocusedButton, ::testing::ValuesIn(ButtonRows()), ButtonRowName);

// ---- MenuBarShowsTheKeyboard ------------------------------------------------------

// How many pixels of `picture` within `rect` are of `colour`.
int PixelsOf(const QImage& picture, const QRect& rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (picture.pixelColor(x, y) == colour) ++count;
  return count;
}

QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct BarScreen {
  shell::ScreenInfo screen;
  const char* scheme;  // the windows' colour scheme: the program's grey one ("TV") or the desktop's ("Sys")
};
void PrintTo(const BarScreen& row, std::ostream* out) { *out << int(row.screen.widthPx) << "x" << int(row.screen.heightPx) << row.scheme; }

class MenuBarShowsTheKeyboard : public ::testing::TestWithParam<BarScreen> {};

// In every window with a menu bar, Alt and F10 move the keyboard into the
// bar, whose first title is then drawn highlighted as it is with its menu
// down; Escape gives the keyboard back and the bar is drawn as before.
TEST_P(MenuBarShowsTheKeyboard, TheTitleWithTheKeyboardIsHighlighted) {
  const BarScreen& param = GetParam();
  CaseFileProgram s;
  s.program.PinScreen(param.screen);
  prefs::ScreenDefault.write(param.scheme);
  app::FitStartupWindows(s.program);
  const std::string size = std::to_string(int(param.screen.widthPx)) + "x" + std::to_string(int(param.screen.heightPx));
  std::vector<QWidget*> tried;
  for (const QString& name : s.program.Windows().Names()) {
    QWidget* loaded = s.program.Load(name);
    if (!loaded) continue;
    auto* window = qobject_cast<platform::ui::Form*>(loaded->window());
    if (!window || std::find(tried.begin(), tried.end(), window) != tried.end()) continue;
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) continue;
    // A frame's bar shows the menus of the window shown in it.
    loaded->show();
    window->show();
    if (bar->actions().isEmpty() || !bar->isVisible()) continue;
    tried.push_back(window);
    SCOPED_TRACE(window->objectName().toStdString());
    InFront(*window);
    const QImage before = Picture(bar);
    for (MenuKey key : {MenuKey::Alt, MenuKey::F10}) {
      SCOPED_TRACE(key == MenuKey::Alt ? "Alt" : "F10");
      QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : window;
      QTest::keyClick(keys, key == MenuKey::Alt ? Qt::Key_Alt : Qt::Key_F10);
      ASSERT_EQ(QApplication::focusWidget(), bar);
      QAction* title = bar->activeAction();
      ASSERT_TRUE(title);
      const QRect rect = bar->actionGeometry(title);
      const QImage keyboard = Picture(bar);
      const QColor highlight = bar->palette().color(QPalette::Highlight);
      EXPECT_EQ(PixelsOf(before, rect, highlight), 0);
      EXPECT_GT(PixelsOf(keyboard, rect, highlight), rect.width() * rect.height() / 2)
          << "the title with the keyboard is not highlighted";
      if (key == MenuKey::Alt && (window->objectName() == "Form1" || window->objectName() == "Form13"))
        testenv::SavePicture(window->grab(QRect(0, 0, window->width(), bar->height() * 4)).toImage(),
                             QStringLiteral("menu-bar-keyboard-%1-%2%3.png")
                                 .arg(window->objectName(), QString::fromStdString(size), QLatin1String(param.scheme)));
      if (title->menu()) {
        Press(Qt::Key_Down);  // its menu drops down
        ASSERT_TRUE(title->menu()->isVisible());
        const QImage down = Picture(bar);
        EXPECT_TRUE(keyboard.copy(rect) == down.copy(rect)) << "drawn otherwise than with its menu down";
        Press(Qt::Key_Escape);  // back in the bar
        EXPECT_FALSE(title->menu()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), bar);
        EXPECT_TRUE(Picture(bar) == keyboard);
      }
      Press(Qt::Key_Escape);
      EXPECT_EQ(bar->activeAction(), nullptr);
      EXPECT_TRUE(Picture(bar) == before) << "the bar is not drawn as before";
    }
  }
  EXPECT_GE(tried.size(), 18u);  // the Express screen, the income, business, result, calculator, tool windows, the frame
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuBarShowsTheKeyboard,
                         ::testing::Values(BarScreen{{800, 600, 15, 15}, "TV"}, BarScreen{{1024, 768, 15, 15}, "TV"},
                                           BarScreen{{1920, 1080, 15, 15}, "TV"}, BarScreen{{1024, 768, 15, 15}, "Sys"}),
                         [](const ::testing::TestParamInfo<BarScreen>& info) {
                           return std::to_string(int(info.param.screen.widthPx)) + "x" +
                                  std::to_string(int(info.param.screen.heightPx)) + info.param.scheme;
                         });

// ---- BarUnderARefusal ---------------------------------------------------------------

// What the screen shows of `window`'s menu bar: the window's last drawing
// (its backing store), not a drawing made afresh.
QImage BarAsShown(platform::ui::Form& window) {
  QMenuBar* bar = window.MenuBar();
  const QPoint at = bar->mapTo(&window, QPoint());
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), bar->width(), bar->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Runs `act` as a message box of the program shows, before it handles any
// event: what the screen shows under it is then what was drawn, or was to be
// drawn, before the message.
class AsAMessageShows : public QObject {
 public:
  explicit AsAMessageShows(std::function<void(platform::ui::Box&)> act) : act_(std::move(act)) {
    qApp->installEventFilter(this);
  }
  ~AsAMessageShows() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<platform::ui::Box*>(watched)) act_(*box);
    return false;
  }

 private:
  std::function<void(platform::ui::Box&)> act_;
};

class BarUnderARefusal : public ::testing::Test, public BasicProgramFixture<platform::ui::QtDialogs> {};

// "12x" typed into the Express screen's day care, Alt, a click into the next
// box: the refusal's message comes up at once, and the bar under it is drawn
// as it stands, no title showing the keyboard, which is the message's.
TEST_F(BarUnderARefusal, ShowsNoTitleWithTheKeyboard) {
  app::FitStartupWindows(program);
  auto& e = *program.Find<express::Form1>("Form1");
  e.show();
  InFront(e);
  QMenuBar* bar = e.MenuBar();
  const QRect title = bar->actionGeometry(bar->actions().front());
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  QTest::mouseClick(e.ClaimDayCare, Qt::LeftButton, {}, e.ClaimDayCare->rect().center());
  QTest::keyClicks(e.ClaimDayCare, QStringLiteral("12x"));
  IntoMenuBar(e, MenuKey::Alt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return PixelsOf(BarAsShown(e), title, highlight) > 0; }, testenv::kHangMs));
  QString message;
  int highlighted = -1;
  {
    AsAMessageShows underIt([&](platform::ui::Box&) {
      QCoreApplication::sendPostedEvents();  // what was to be drawn is drawn
      highlighted = PixelsOf(BarAsShown(e), title, highlight);
    });
    const auto modal = testenv::WhenModal<platform::ui::Box>([&](platform::ui::Box& box) {
      message = box.windowTitle();
      QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::mouseClick(e.OtherDayCare, Qt::LeftButton, {}, e.OtherDayCare->rect().center());
  }
  EXPECT_EQ(message, "Entry Error");
  EXPECT_EQ(highlighted, 0) << "the bar under the message shows a title with the keyboard";
  EXPECT_EQ(e.focusWidget(), e.ClaimDayCare);
  EXPECT_EQ(e.ClaimDayCare->text(), "12x");
}

// ---- F10InAnOpenMenu ----------------------------------------------------------------

// A menu dropped down from a box: by Alt or F10 and Down, or by a click on
// its title. F10 closes it as Alt does, the keyboard back in the box.
enum class DroppedBy { AltDown, F10Down, Click };
struct OpenMenuRow {
  std::string name;
  bool income;  // in the income window's wages, else the Express screen's case name
  DroppedBy dropped;
};
void PrintTo(const OpenMenuRow& row, std::ostream* out) { *out << row.name; }

class F10InAnOpenMenu : public ::testing::TestWithParam<OpenMenuRow> {};

TEST_P(F10InAnOpenMenu, ClosesItAsAltDoes) {
  const OpenMenuRow& row = GetParam();
  Started s;
  const auto inBox = [&](platform::ui::Form& window, QLineEdit* box) {
    InFront(window);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    const QString text = box->text();
    QMenuBar* bar = window.MenuBar();
    QMenu* menu = bar->actions().front()->menu();
    ASSERT_TRUE(menu);
    if (row.dropped == DroppedBy::Click) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
    } else {
      IntoMenuBar(window, row.dropped == DroppedBy::AltDown ? MenuKey::Alt : MenuKey::F10);
      Press(Qt::Key_Down);
    }
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    Press(Qt::Key_F10);
    EXPECT_FALSE(menu->isVisible()) << "the menu stayed open";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard is not back in the box";
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(box->text(), text);
  };
  if (row.income) {
    InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
      inBox(w, w.Box("Earned"));
      Exit(w);
    });
  } else {
    inBox(s.Express(), s.Express().ClaimantName);
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, F10InAnOpenMenu,
                         ::testing::Values(OpenMenuRow{"ExpressAltDown", false, DroppedBy::AltDown},
                                           OpenMenuRow{"ExpressF10Down", false, DroppedBy::F10Down},
                                           OpenMenuRow{"ExpressClick", false, DroppedBy::Click},
                                           OpenMenuRow{"IncomeF10Down", true, DroppedBy::F10Down}),
                         [](const ::testing::TestParamInfo<OpenMenuRow>& info) { return info.param.name; });

// ---- AltChordTypesNothingInDialogs --------------------------------------------------

// The Express screen's File > Save in the file dialog a person sees: the
// case name proposed in its name box, a key pressed there, Enter. The file
// saved is named as the box shows the name.
struct DialogChordRow {
  std::string name;
  char key;
  Qt::KeyboardModifiers modifiers;
  const char* saved;  // the name of the file saved
  // The key pressed while the box's completion list is down (a case saved
  // before, "Case AK 2", matches the name retyped), then Escape.
  bool completing = false;
};
void PrintTo(const DialogChordRow& row, std::ostream* out) { *out << row.name; }

class AltChordTypesNothingInDialogs : public ::testing::TestWithParam<DialogChordRow>,
                                      public BasicProgramFixture<platform::ui::QtDialogs> {};

TEST_P(AltChordTypesNothingInDialogs, TheFileNameKeepsWhatWasTyped) {
  const DialogChordRow& row = GetParam();
  app::FitStartupWindows(program);
  auto& e = *program.Find<express::Form1>("Form1");
  e.show();
  InFront(e);
  QTest::mouseClick(e.ClaimantName, Qt::LeftButton, {}, e.ClaimantName->rect().center());
  e.ClaimantName->selectAll();
  TypeKeys(e.ClaimantName, "Case AK");
  QString folder;
  const auto modal = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    InFront(d);
    EXPECT_EQ(name->text(), "Case AK");
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QTest::keyClick(name, Qt::Key_End);
    folder = d.directory().absolutePath();
    const QString earlier = QDir(folder).filePath(QStringLiteral("Case AK 2.PVX"));
    if (row.completing) {
      QFile file(earlier);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.close();
      ASSERT_TRUE(QTest::qWaitFor([&] {
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, 'K', Qt::ShiftModifier);
        return name->completer() && name->completer()->popup()->isVisible();
      }, testenv::kHangMs)) << "no completion list";
    }
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : name, row.key, row.modifiers);
    if (row.completing) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(name->text() + QStringLiteral(".PVX"), QLatin1String(row.saved));
    QFile::remove(earlier);
    QFile::remove(QDir(folder).filePath(QLatin1String(row.saved)));
    QTest::keyClick(name, Qt::Key_Return);
  });
  e.MenuItem("Save")->trigger();
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QLatin1String(row.saved)))) << "not saved as " << row.saved;
}

INSTANTIATE_TEST_SUITE_P(
    SaveDialog, AltChordTypesNothingInDialogs,
    ::testing::Values(DialogChordRow{"AltX", 'x', Qt::AltModifier, "Case AK.PVX"},
                      DialogChordRow{"AltShiftX", 'X', Qt::AltModifier | Qt::ShiftModifier, "Case AK.PVX"},
                      DialogChordRow{"CtrlAltPeriod", '.', Qt::AltModifier | Qt::ControlModifier, "Case AK.PVX"},
                      DialogChordRow{"AltXInTheCompletionList", 'x', Qt::AltModifier, "Case AK.PVX", true},
                      DialogChordRow{"AltGr", '@', Qt::GroupSwitchModifier, "Case AK@.PVX"}),
    [](const ::testing::TestParamInfo<DialogChordRow>& info) { return info.param.name; });

}  // namespace
