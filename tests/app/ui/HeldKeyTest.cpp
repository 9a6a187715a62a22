// A held key answers none of the program's questions. Each question is
// reached through its command in a program with the message box a person
// sees (the replace question of File > Save over a saved case, Clear Data's,
// Quit's, the affidavit's Clear Form and the worksheet's Clear Sheet); there
// a held Enter or Space sends its repeats to the button with the focus
// ("Yes"), then the release that ends the hold: the question stays up and
// nothing is replaced, cleared or quit. A key then pressed while the
// question is up answers it.
// HeldKeyAnswersNoQuestion sends the repeats marked, to the control with the
// focus; HeldKeyAsTheWindowSystemSendsIt sends them to the window in front
// as X sends them, most unmarked, the key held from the command that asks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <optional>
#include <ostream>
#include <string>

#include "affidavit/screens/PageTables.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/CaseCommands.h"
#include "app/ui/StartupLayout.h"
#include "express/ui/Form1.h"
#include "platform/ui/Box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/QtDialogs.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "support/ui/WindowSystemKeys.h"
#include "worksheet/WorksheetBoxes.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using testenv::HeldKey;
using testenv::PressOnce;

enum class Question { ReplaceOnSave, ClearData, Quit };

struct HeldRow {
  std::string name;
  Question question;
  Qt::Key key;
};
void PrintTo(const HeldRow& row, std::ostream* out) { *out << row.name; }
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// The case saved before as "Case Held", which File > Save replaces: its
// file, written in the save dialog's folder as the dialog proposes the
// name, and removed with the test.
class SavedBefore {
 public:
  SavedBefore() = default;
  SavedBefore(const SavedBefore&) = delete;
  SavedBefore& operator=(const SavedBefore&) = delete;
  ~SavedBefore() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }

  // Writes the file where the dialog `d` saves; the dialog's file name box.
  QLineEdit* WriteFor(QFileDialog& d) {
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_TRUE(name);
    if (!name) return nullptr;
    EXPECT_EQ(name->text(), "Case Held");
    path_ = QDir(d.directory().absolutePath()).filePath(QStringLiteral("Case Held.PVX"));
    EXPECT_TRUE(testenv::writeFile(path_, kBytes));
    return name;
  }
  bool Replaced() const { return testenv::fileBytes(path_) != kBytes; }

 private:
  static inline const QByteArray kBytes = "a case saved before\r\n";
  QString path_;
};

// A key held down as the desktop sends it to the control with the focus:
// repeated presses, each with its release, all marked as the key's repeats,
// then the release of the key let go.
void HoldAndLetGo(QWidget& focus, Qt::Key key) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
  for (int i = 0; i < 3; ++i) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QCoreApplication::sendEvent(&focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
    QCoreApplication::sendEvent(&focus, &release);
  }
  QKeyEvent letGo(QEvent::KeyRelease, key, Qt::NoModifier, text, false);
  QCoreApplication::sendEvent(&focus, &letGo);
  QCoreApplication::processEvents();
}

class HeldKeyAnswersNoQuestion : public ::testing::TestWithParam<HeldRow>,
                                 public BasicProgramFixture<platform::ui::QtDialogs> {};

TEST_P(HeldKeyAnswersNoQuestion, TheQuestionWaitsForAKeyPressedWhileItIsUp) {
  const HeldRow& row = GetParam();
  app::FitStartupWindows(program);
  auto& e = *program.Find<express::Form1>("Form1");
  e.show();
  casecommands::InFront(e);
  QTest::mouseClick(e.ClaimantName, Qt::LeftButton, {}, e.ClaimantName->rect().center());
  e.ClaimantName->selectAll();
  QTest::keyClicks(e.ClaimantName, QStringLiteral("Case Held"));

  SavedBefore saved;
  // Whether the command has done what a Yes lets it do.
  const auto done = [&] {
    switch (row.question) {
      case Question::ReplaceOnSave: return saved.Replaced();
      case Question::ClearData: return e.ClaimantName->text() != "Case Held";
      case Question::Quit: return program.Ended();
    }
    return false;
  };
  bool asked = false;
  const auto answer = [&](platform::ui::Box& box) {
    asked = true;
    ASSERT_EQ(box.Command1.text(), "Yes");
    ASSERT_EQ(box.focusWidget(), &box.Command1);
    HoldAndLetGo(*box.focusWidget(), row.key);
    EXPECT_TRUE(box.isVisible()) << "the held key answered the question";
    EXPECT_FALSE(done()) << "done on a held key";
    QTest::keyClick(box.focusWidget(), row.key);  // pressed while the question is up
  };

  std::optional<testenv::ModalAct<platform::ui::Box>> replace;
  switch (row.question) {
    case Question::ReplaceOnSave: {
      const auto dialog = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
        QLineEdit* name = saved.WriteFor(d);
        ASSERT_TRUE(name);
        replace.emplace(answer);
        QTest::keyClick(name, Qt::Key_Return);
      });
      e.MenuItem("Save")->trigger();
      break;
    }
    case Question::ClearData: {
      const auto question = testenv::WhenModal<platform::ui::Box>(answer);
      QTest::mouseClick(e.ClearData, Qt::LeftButton);
      break;
    }
    case Question::Quit: {
      const auto question = testenv::WhenModal<platform::ui::Box>(answer);
      e.MenuItem("Quit")->trigger();
      break;
    }
  }
  replace.reset();
  EXPECT_TRUE(asked) << "no question";
  EXPECT_TRUE(done()) << "the key pressed while the question was up did not answer it";
}

INSTANTIATE_TEST_SUITE_P(
    Questions, HeldKeyAnswersNoQuestion,
    ::testing::Values(HeldRow{"ReplaceOnSaveEnter", Question::ReplaceOnSave, Qt::Key_Return},
                      HeldRow{"ReplaceOnSaveKeypadEnter", Question::ReplaceOnSave, Qt::Key_Enter},
                      HeldRow{"ReplaceOnSaveSpace", Question::ReplaceOnSave, Qt::Key_Space},
                      HeldRow{"ClearDataEnter", Question::ClearData, Qt::Key_Return},
                      HeldRow{"ClearDataSpace", Question::ClearData, Qt::Key_Space},
                      HeldRow{"QuitEnter", Question::Quit, Qt::Key_Return},
                      HeldRow{"QuitSpace", Question::Quit, Qt::Key_Space}),
    RowName<HeldRow>);

// ---- HeldKeyAsTheWindowSystemSendsIt -----------------------------------------------

// Where the key is held: a question's command run by the held key, or a
// button that asks nothing, whose clicks are counted.
enum class Held { ReplaceOnSave, ClearData, ClearForm, ClearSheet, Quit, NoQuestion };

struct WindowSystemRow {
  std::string name;
  Held held;
  Qt::Key key;
};
void PrintTo(const WindowSystemRow& row, std::ostream* out) { *out << row.name; }

class HeldKeyAsTheWindowSystemSendsIt : public ::testing::TestWithParam<WindowSystemRow>,
                                        public BasicProgramFixture<platform::ui::QtDialogs> {
 protected:
  HeldKeyAsTheWindowSystemSendsIt() {
    app::FitStartupWindows(program);
    express().show();
    casecommands::InFront(express());
  }
  express::Form1& express() { return *program.Find<express::Form1>("Form1"); }
  worksheet::ui::MDIForm1& frame() { return *program.Find<worksheet::ui::MDIForm1>("MDIForm1"); }

  // `text` typed into `box` after a click, as a person types it; what the
  // box shows then.
  static QString TypeInto(QWidget* widget, const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(widget);
    EXPECT_TRUE(box);
    if (!box) return {};
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    box->selectAll();
    QTest::keyClicks(box, text);
    return box->text();
  }

  // `button` given the keyboard as Tab gives it, in its window in front.
  static void Focus(QPushButton* button) {
    casecommands::InFront(*button->window());
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button);
  }
};

TEST_P(HeldKeyAsTheWindowSystemSendsIt, AnswersOnlyAKeyPressedWhileTheQuestionIsUp) {
  const WindowSystemRow& row = GetParam();
  HeldKey hold(row.key);
  SavedBefore saved;
  QPointer<QLineEdit> cleared;  // a box the command empties
  QString typed;                // what was typed into it

  // Whether the command has done what a Yes lets it do.
  const auto done = [&] {
    switch (row.held) {
      case Held::ReplaceOnSave: return saved.Replaced();
      case Held::ClearData:
      case Held::ClearForm:
      case Held::ClearSheet: return !cleared || cleared->text() != typed;
      case Held::Quit: return program.Ended();
      case Held::NoQuestion: return false;
    }
    return false;
  };
  bool asked = false;
  // The question, shown while the key is held: the rest of the hold goes
  // to it, then a key pressed while it is up answers it.
  const auto answer = [&](platform::ui::Box& box) {
    asked = true;
    ASSERT_EQ(box.Command1.text(), "Yes");
    casecommands::InFront(box);
    hold.SendWhileShown(box);
    hold.Drop();  // a question answered by the hold takes no more of it
    EXPECT_TRUE(box.isVisible()) << "the held key answered the question";
    EXPECT_FALSE(done()) << "done on a held key";
    if (box.isVisible()) PressOnce(box, row.key);
  };

  std::optional<testenv::ModalAct<platform::ui::Box>> question;
  switch (row.held) {
    case Held::ReplaceOnSave: {
      // Enter held in the save dialog's file name box, the case saved before.
      TypeInto(express().ClaimantName, QStringLiteral("Case Held"));
      const auto dialog = testenv::WhenModal<QFileDialog>([&](QFileDialog& d) {
        QLineEdit* name = saved.WriteFor(d);
        ASSERT_TRUE(name);
        casecommands::InFront(d);
        ASSERT_EQ(QApplication::focusWidget(), name);
        question.emplace(answer);
        hold.SendWhileShown(d);
      });
      express().MenuItem("Save")->trigger();
      break;
    }
    case Held::ClearData: {
      cleared = express().ClaimantName;
      typed = TypeInto(cleared, QStringLiteral("Case Held"));
      Focus(express().ClearData);
      question.emplace(answer);
      hold.SendWhileShown(express());
      break;
    }
    case Held::ClearForm: {
      QTest::mouseClick(express().RunAffadavit, Qt::LeftButton);
      affidavit::ui::AffidavitPage& page = *affidavit::ui::Page(program, affidavit::PageId::Form12);
      cleared = qobject_cast<QLineEdit*>(page.Element(QStringLiteral("S1"), 32));
      typed = TypeInto(cleared, QStringLiteral("500"));
      Focus(frame().ClearFinDec);
      question.emplace(answer);
      hold.SendWhileShown(frame());
      break;
    }
    case Held::ClearSheet: {
      QTest::mouseClick(express().RunWaWs, Qt::LeftButton);
      auto& sheet = *program.Find<worksheet::ui::Form9>("Form9");
      cleared = sheet.BoxControl(worksheet::Box::WS1f);
      typed = TypeInto(cleared, QStringLiteral("500"));
      Focus(frame().Clear);
      question.emplace(answer);
      hold.SendWhileShown(frame());
      break;
    }
    case Held::Quit: {
      // File opened by a click on its title, Quit Program reached by Down.
      QMenuBar& bar = *express().MenuBar();
      QAction* quit = express().MenuItem("Quit");
      QAction* file = bar.actions().value(0);
      ASSERT_TRUE(file && file->menu());
      QMenu& menu = *file->menu();
      QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(file).center());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testenv::kHangMs));
      for (int i = 0; i < 5 && menu.activeAction() != quit; ++i) PressOnce(menu, Qt::Key_Down);
      ASSERT_EQ(menu.activeAction(), quit);
      question.emplace(answer);
      hold.SendWhileShown(menu);
      break;
    }
    case Held::NoQuestion: {
      QTest::mouseClick(express().RunAffadavit, Qt::LeftButton);
      int clicks = 0;
      const QObject counter;  // the count ends with the test
      QObject::connect(frame().CalculateFD, &QPushButton::clicked, &counter, [&clicks] { ++clicks; });
      Focus(frame().CalculateFD);
      hold.SendWhileShown(frame());
      EXPECT_EQ(clicks, 1) << "a held key clicks a focused button once";
      return;
    }
  }
  question.reset();
  EXPECT_TRUE(asked) << "no question";
  EXPECT_TRUE(done()) << "the key pressed while the question was up did not answer it";
}

INSTANTIATE_TEST_SUITE_P(
    Questions, HeldKeyAsTheWindowSystemSendsIt,
    ::testing::Values(WindowSystemRow{"ReplaceOnSaveEnter", Held::ReplaceOnSave, Qt::Key_Return},
                      WindowSystemRow{"ReplaceOnSaveKeypadEnter", Held::ReplaceOnSave, Qt::Key_Enter},
                      WindowSystemRow{"ClearDataEnter", Held::ClearData, Qt::Key_Return},
                      WindowSystemRow{"ClearDataSpace", Held::ClearData, Qt::Key_Space},
                      WindowSystemRow{"AffidavitClearFormEnter", Held::ClearForm, Qt::Key_Return},
                      WindowSystemRow{"WorksheetClearSheetKeypadEnter", Held::ClearSheet, Qt::Key_Enter},
                      WindowSystemRow{"QuitEnter", Held::Quit, Qt::Key_Return},
                      WindowSystemRow{"ButtonWithNoQuestionSpace", Held::NoQuestion, Qt::Key_Space},
                      WindowSystemRow{"ButtonWithNoQuestionEnter", Held::NoQuestion, Qt::Key_Return}),
    RowName<WindowSystemRow>);

}  // namespace
