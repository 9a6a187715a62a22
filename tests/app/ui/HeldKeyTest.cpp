// A held key answers none of the program's questions. Each question is
// reached through its command in a program with the message box a person
// sees (the replace question of File > Save over a saved case, Clear Data's,
// Quit's); there a held Enter or Space sends its repeats to the button with
// the focus ("Yes"), then the release that ends the hold: the question stays
// up and nothing is replaced, cleared or quit. A key then pressed while the
// question is up answers it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIODevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <optional>
#include <ostream>
#include <string>

#include "app/ui/CaseCommands.h"
#include "app/ui/StartupLayout.h"
#include "express/ui/Form1.h"
#include "platform/ui/Box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/QtDialogs.h"
#include "support/TestEnvironment.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"

namespace {

enum class Question { ReplaceOnSave, ClearData, Quit };

struct HeldRow {
  std::string name;
  Question question;
  Qt::Key key;
};
void PrintTo(const HeldRow& row, std::ostream* out) { *out << row.name; }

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

  QString saved;  // the saved case the Save replaces
  const QByteArray old = "a case saved before\r\n";
  // Whether the command has done what a Yes lets it do.
  const auto done = [&] {
    switch (row.question) {
      case Question::ReplaceOnSave: return testenv::fileBytes(saved) != old;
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
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "Case Held");
        saved = QDir(d.directory().absolutePath()).filePath(QStringLiteral("Case Held.PVX"));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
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
  if (!saved.isEmpty()) QFile::remove(saved);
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
    [](const ::testing::TestParamInfo<HeldRow>& info) { return info.param.name; });

}  // namespace
