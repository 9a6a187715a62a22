// A click on the selected option of a group leaves it selected and runs
// nothing; a click on another option selects it in place of the one
// selected. Every group of options (the options of one container) of every
// window the program loads by name, with the mouse and with Space. A modal
// message that takes the release of a press or of Space leaves the next
// click or Space acting as it should.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/StartupLayout.h"
#include "platform/Fonts.h"
#include "platform/ui/Box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtDialogs.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"
#include "worksheet/ui/OpenWorksheet.h"

namespace {

// Where the user clicks an option: on its round mark.
QPoint Mark(QRadioButton* option) {
  QStyleOptionButton style;
  style.initFrom(option);
  return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
}

// Which options of the window are selected.
std::map<QRadioButton*, bool> Selection(const QList<QRadioButton*>& options) {
  std::map<QRadioButton*, bool> on;
  for (QRadioButton* o : options) on[o] = o->isChecked();
  return on;
}

QString Describe(const QRadioButton* option) {
  return option->window()->objectName() + "." + option->objectName() + " (\"" + option->text() + "\")";
}

struct OptionClickTest : ::testing::Test, ProgramFixture {
  OptionClickTest() {
    platform::RegisterTahomaIfMissing();
    app::FitStartupWindows(program);
  }
  std::size_t Dialogs() const { return dialogs.Calls().size(); }

  // The user clicks the selected option, or presses Space on it: it stays
  // selected, no option of the window changes, nothing runs.
  void ExpectNothingChanges(QRadioButton* option, const QList<QRadioButton*>& all, bool space) {
    SCOPED_TRACE((Describe(option) + (space ? " Space" : " click")).toStdString());
    const auto before = Selection(all);
    const std::size_t asked = Dialogs();
    QSignalSpy pressed(option, &QAbstractButton::pressed), clicked(option, &QAbstractButton::clicked),
        toggled(option, &QAbstractButton::toggled);
    if (space) {
      option->setFocus(Qt::TabFocusReason);
      QTest::keyClick(option, Qt::Key_Space);
    } else {
      QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, Mark(option));
    }
    EXPECT_TRUE(option->isChecked());
    EXPECT_TRUE(Selection(all) == before) << "another option changed";
    EXPECT_EQ(pressed.count() + clicked.count() + toggled.count(), 0);
    EXPECT_EQ(Dialogs(), asked);
  }
};

TEST_F(OptionClickTest, EveryGroupOfEveryWindowKeepsItsSelectionOnAClickOfTheSelectedOption) {
  int groupsTried = 0;
  for (const QString& name : program.Windows().Names()) {
    auto* window = qobject_cast<platform::ui::Form*>(program.Load(name));
    if (!window) continue;
    const QList<QRadioButton*> all = window->findChildren<QRadioButton*>();
    if (all.isEmpty()) continue;
    SCOPED_TRACE(name.toStdString());
    window->window()->show();
    window->show();
    // The groups in the order the window builds them.
    std::vector<std::vector<QRadioButton*>> groups;
    std::map<QWidget*, std::size_t> groupOf;
    for (QRadioButton* o : all) {
      const auto [at, added] = groupOf.try_emplace(o->parentWidget(), groups.size());
      if (added) groups.emplace_back();
      groups[at->second].push_back(o);
    }
    for (const std::vector<QRadioButton*>& group : groups) {
      ++groupsTried;
      for (QRadioButton* option : group) {
        if (!option->isEnabled()) continue;
        if (!option->isChecked()) {
          // Another option: the selection moves to it, unless the program
          // answers the choice with a message and undoes it.
          const std::size_t asked = Dialogs();
          QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, Mark(option));
          if (!option->isChecked()) {
            EXPECT_GT(Dialogs(), asked) << Describe(option).toStdString() << " not selected by a click";
            continue;
          }
          for (QRadioButton* other : group)
            EXPECT_TRUE(other == option || !other->isChecked())
                << Describe(other).toStdString() << " still selected beside " << Describe(option).toStdString();
        }
        ExpectNothingChanges(option, all, false);
        ExpectNothingChanges(option, all, true);
      }
    }
  }
  EXPECT_GT(groupsTried, 0);
}

// A window's pair of options, an amount box beside them and a command of
// its bar that asks a question first, as the program shows them.
struct OptionsBeside {
  QRadioButton* first;   // selected by the test second
  QRadioButton* second;  // selected by the test first
  QLineEdit* box;
  platform::ui::ButtonPlus* asks;  // answered No: nothing done
};

struct ModalCase {
  const char* name;
  OptionsBeside (*show)(shell::Program&);
};

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.name; }

OptionsBeside LongFormDeclarant(shell::Program& program) {
  affidavit::ui::RunAffidavit(program, true);
  affidavit::ui::AffidavitPage& page = *affidavit::ui::Page(program, affidavit::PageId::Form12);
  return {qobject_cast<QRadioButton*>(page.Element("FAClaim")), qobject_cast<QRadioButton*>(page.Element("FAOther")),
          qobject_cast<QLineEdit*>(page.Element("S1", 32)),
          program.Find<worksheet::ui::MDIForm1>("MDIForm1")->ClearFinDec};
}

OptionsBeside WorksheetDeviation(shell::Program& program) {
  worksheet::ui::OpenWorksheet(program);
  auto& sheet = *program.Find<worksheet::ui::Form9>("Form9");
  return {sheet.WSDev, sheet.WSNoDev, sheet.BoxControl(worksheet::Box::WS1f),
          program.Find<worksheet::ui::MDIForm1>("MDIForm1")->Clear};
}

// The program with the message boxes a person sees: each shown modally and
// answered with a click on its button.
class OptionAfterModalMessage : public ::testing::TestWithParam<ModalCase>,
                                public BasicProgramFixture<platform::ui::QtDialogs> {
 protected:
  OptionAfterModalMessage() {
    platform::RegisterTahomaIfMissing();
    app::FitStartupWindows(program);
    options = GetParam().show(program);
    for (QWidget* w : {static_cast<QWidget*>(options.first), static_cast<QWidget*>(options.second),
                       static_cast<QWidget*>(options.box), static_cast<QWidget*>(options.asks)})
      EXPECT_TRUE(w && w->isVisible());
    Activate();
  }

  // The window active, as the window manager makes it again once a message
  // over it closes.
  void Activate() {
    options.box->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(options.box->window(), testenv::kHangMs));
  }

  // The next modal message box of the caller's scope: its prompt kept, then a
  // click on its button of that caption.
  testenv::ModalAct<platform::ui::Box> AnswerNextMessage(const QString& button,
                                                         const std::function<void(platform::ui::Box&)>& before = {}) {
    return testenv::WhenModal<platform::ui::Box>([prompts = prompts, button, before](platform::ui::Box& box) {
      *prompts << box.Text1.toPlainText();
      if (before) before(box);
      for (platform::ui::ButtonPlus* b : {&box.Command1, &box.Command2})
        if (b->isVisible() && b->text() == button) QTest::mouseClick(b, Qt::LeftButton);
    });
  }
  void Type(const char* keys) {
    QTest::mouseClick(options.box, Qt::LeftButton);
    options.box->selectAll();
    QTest::keyClicks(options.box, QLatin1String(keys));
  }
  void Click(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, Mark(option)); }
  void ExpectSelected(QRadioButton* on, QRadioButton* off) {
    EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
    EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    EXPECT_FALSE(on->isDown() || off->isDown()) << "an option is drawn pressed";
  }

  OptionsBeside options{};
  // The prompts of the messages answered (shared with the answering, which a
  // failed test may leave waiting for a message that never came).
  std::shared_ptr<QStringList> prompts = std::make_shared<QStringList>();
};

// A press on an option takes the focus from a box holding an entry it
// refuses: its "Entry Error" takes the press's release. The option stands
// as it stood, not drawn pressed, and once the entry is corrected each
// click selects the option clicked.
TEST_P(OptionAfterModalMessage, AClickAfterAnEntryErrorSelectsTheOptionClicked) {
  Click(options.second);
  ExpectSelected(options.second, options.first);
  for (QRadioButton* pressed : {options.second, options.first}) {
    SCOPED_TRACE(pressed->objectName().toStdString());
    Type("1,0O0");
    const auto answer = AnswerNextMessage(QStringLiteral("OK"));
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, Mark(pressed));  // released over the message
    Activate();
    ASSERT_EQ(prompts->size(), 1);
    EXPECT_TRUE(prompts->takeFirst().contains(platform::NotANumberMessage()));
    EXPECT_EQ(options.box->window()->focusWidget(), options.box);
    ExpectSelected(options.second, options.first);
    Type("1,000");
    Click(options.first);
    ExpectSelected(options.first, options.second);
    Click(options.second);
    ExpectSelected(options.second, options.first);
  }
  EXPECT_TRUE(prompts->isEmpty()) << prompts->join(" / ").toStdString();
}

// Space goes down on the selected option; a question a command of the bar
// asks takes its release. Another option selected, Space on this one
// selects it.
TEST_P(OptionAfterModalMessage, SpaceAfterAQuestionSelectsTheOptionFocused) {
  Click(options.second);
  QTest::keyPress(options.second, Qt::Key_Space);
  const auto answer = AnswerNextMessage(QStringLiteral("No"), [](platform::ui::Box& box) {
    QTest::keyRelease(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Space);
  });
  QTest::mouseClick(options.asks, Qt::LeftButton);
  Activate();
  ASSERT_EQ(prompts->size(), 1) << "no question was asked";
  ExpectSelected(options.second, options.first);
  Click(options.first);
  ExpectSelected(options.first, options.second);
  // Down from the option selected to the other (Tab leaves the pair), then
  // Space.
  QTest::keyClick(options.first, Qt::Key_Down);
  ASSERT_TRUE(options.second->hasFocus());
  QTest::keyClick(options.second, Qt::Key_Space);
  ExpectSelected(options.second, options.first);
}

INSTANTIATE_TEST_SUITE_P(Windows, OptionAfterModalMessage,
                         ::testing::Values(ModalCase{"LongFormDeclarant", LongFormDeclarant},
                                           ModalCase{"WorksheetDeviation", WorksheetDeviation}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
