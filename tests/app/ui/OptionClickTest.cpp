// A click on the selected option of a group leaves it selected and runs
// nothing; a click on another option selects it in place of the one
// selected. Every group of options (the options of one container) of every
// window the program loads by name, with the mouse and with Space.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

#include <map>
#include <vector>

#include "app/ui/StartupLayout.h"
#include "platform/Fonts.h"
#include "platform/ui/Form.h"
#include "support/ui/ProgramFixture.h"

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

}  // namespace
