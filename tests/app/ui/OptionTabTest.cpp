// Tab into a group of options (the options of one container) lands on the
// chosen option, on the first where none is chosen; Tab from an option
// leaves its group. Each group of the Express screen, a choice made with the
// mouse or the fresh case's, then the same case opened in a new program:
// Tab from the control before the group, Space, Tab, Shift+Tab back into
// it, Space, Shift+Tab; the focus goes from the control before the group to
// its chosen option, to the control after it and back, and the case is what
// it was. The worksheet's pair, which the
// window keeps itself, the same, its arrows moving the focus as ever.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "app/ui/CaseCommands.h"
#include "express/ui/Form1.h"
#include "platform/Dialogs.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/OpenWorksheet.h"

namespace {

using namespace casecommands;

// `key` where the keys go: to the control with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus) << "no control has the keyboard";
  QTest::keyClick(focus, key, modifiers);
}

QString Named(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }

std::map<QRadioButton*, bool> Selection(const QWidget& window) {
  std::map<QRadioButton*, bool> on;
  for (QRadioButton* o : window.findChildren<QRadioButton*>()) on[o] = o->isChecked();
  return on;
}

// Tab from `from` into the group, Space, out to `after`, Shift+Tab back,
// Space, Shift+Tab out to `from`: the focus lands on `chosen` both ways, and
// no option of the window changes. (Where none is chosen, Space on the
// first option would choose it, as a click would: no Space there.)
void TabThroughTheGroup(QWidget* from, QRadioButton* chosen, QWidget* after) {
  const auto before = Selection(*from->window());
  const bool space = chosen->isChecked();
  from->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), from);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Named(QApplication::focusWidget()), Named(chosen)) << "Tab into the group";
  if (space) Press(Qt::Key_Space);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Named(QApplication::focusWidget()), Named(after)) << "Tab out of the group";
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Named(QApplication::focusWidget()), Named(chosen)) << "Shift+Tab into the group";
  if (space) Press(Qt::Key_Space);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Named(QApplication::focusWidget()), Named(from)) << "Shift+Tab out of the group";
  EXPECT_TRUE(Selection(*from->window()) == before) << "an option changed";
}

// ---- The Express screen ----------------------------------------------------------

struct GroupRow {
  std::string name;
  std::function<void(Started&)> choose;  // a choice made with the mouse; none: the fresh case's
  std::function<QWidget*(express::Form1&)> from;
  std::function<QRadioButton*(express::Form1&)> chosen;
  std::function<QWidget*(express::Form1&)> after;
  bool inTheFile = true;  // the case file keeps the choice
};
void PrintTo(const GroupRow& row, std::ostream* out) { *out << row.name; }

class TabIntoAnOptionGroupLandsOnTheChosen : public ::testing::TestWithParam<GroupRow> {};

// The walk through the group in `s`: the case saved before it and after it
// the same, and nothing asked.
void WalkInProgram(Started& s, const GroupRow& row) {
  express::Form1& e = s.Express();
  InFront(e);
  QRadioButton* chosen = row.chosen(e);
  ASSERT_EQ(chosen->isChecked(), row.name.find("None") == std::string::npos);
  const QByteArray saved = SavedBytes(s, QStringLiteral("before.PVX"));
  const std::size_t asked = s.dialogs.Calls().size();
  TabThroughTheGroup(row.from(e), chosen, row.after(e));
  EXPECT_EQ(s.dialogs.Calls().size(), asked) << "a key asked something";
  EXPECT_EQ(SavedBytes(s, QStringLiteral("after.PVX")), saved) << "the case changed";
}

// The choice made with the mouse, and then the same case opened in a new
// program, where no option of the group has had the focus.
TEST_P(TabIntoAnOptionGroupLandsOnTheChosen, AndSpaceThereChangesNothing) {
  const GroupRow& row = GetParam();
  QString file;
  {
    Started s;
    if (row.choose) row.choose(s);
    SCOPED_TRACE("chosen with the mouse");
    WalkInProgram(s, row);
    file = s.Scratch(QStringLiteral("after.PVX"));
  }
  if (!row.inTheFile) return;
  Started s;
  s.Open(file);
  SCOPED_TRACE("the case opened");
  WalkInProgram(s, row);
}

// A click on an option that asks first, answered `answer`.
std::function<void(Started&)> ClickAnswered(QRadioButton* express::Form1::*option, int16_t answer) {
  return [option, answer](Started& s) {
    s.dialogs.AnswerMessageBox(answer);
    Click(s.Express().*option);
  };
}
std::function<void(Started&)> ClickOn(std::function<QRadioButton*(express::Form1&)> option) {
  return [option](Started& s) { Click(option(s.Express())); };
}
template <class T>
std::function<T*(express::Form1&)> Member(T* express::Form1::*member) {
  return [member](express::Form1& e) { return e.*member; };
}
std::function<QRadioButton*(express::Form1&)> ClaimFiling(std::size_t i) {
  return [i](express::Form1& e) { return e.ClaimFiling[i]; };
}
std::function<QRadioButton*(express::Form1&)> PayerFiling(std::size_t i) {
  return [i](express::Form1& e) { return e.PayerFiling[i]; };
}
std::function<QRadioButton*(express::Form1&)> Caregiver(std::size_t i) {
  return [i](express::Form1& e) { return e.CharOption[i]; };
}
// Two children in split possession, the first with the other party.
void TwoSplit(Started& s) {
  express::Form1& e = s.Express();
  Enter(e.NumChild, "2");
  Enter(e.MinChild, "2");
  Click(e.SplitOption);
  Click(e.OtherChild[0]);
}

INSTANTIATE_TEST_SUITE_P(
    ExpressScreen, TabIntoAnOptionGroupLandsOnTheChosen,
    ::testing::Values(
        GroupRow{"ClaimantIsRespondent", ClickAnswered(&express::Form1::MParentOption, platform::kAnswerYes),
                 Member(&express::Form1::MinChild), Member(&express::Form1::MParentOption),
                 Member(&express::Form1::ClaimantName)},
        GroupRow{"NonCustodialClaimant", ClickOn(Member(&express::Form1::NonCustodialOption)),
                 Member(&express::Form1::EdSkillScore), Member(&express::Form1::NonCustodialOption),
                 Member(&express::Form1::ClaimGrossInc)},
        GroupRow{"SplitPossession", TwoSplit, Member(&express::Form1::EdSkillScore),
                 Member(&express::Form1::SplitOption),
                 [](express::Form1& e) -> QWidget* { return e.OtherChild[0]; }},
        GroupRow{"SplitChildWithTheOtherParty", TwoSplit, Member(&express::Form1::SplitOption),
                 [](express::Form1& e) { return e.OtherChild[0]; },
                 [](express::Form1& e) -> QWidget* { return e.ClaimChild[1]; }},
        GroupRow{"ClaimantFilesJointly", ClickOn(ClaimFiling(3)), Member(&express::Form1::ClaimDepend17),
                 ClaimFiling(3), Member(&express::Form1::ClaimStateTax)},
        GroupRow{"OtherPartySingle", nullptr, Member(&express::Form1::PayerDepend17), PayerFiling(1),
                 Member(&express::Form1::PayerStateTax)},
        GroupRow{"CaregiverNoneChosen", nullptr, Member(&express::Form1::OtherSpecial), Caregiver(0),
                 Member(&express::Form1::OptionTaxedToPayer)},
        GroupRow{"CaregiverTheOtherParent", ClickOn(Caregiver(2)), Member(&express::Form1::OtherSpecial),
                 Caregiver(2), Member(&express::Form1::OptionTaxedToPayer)},
        GroupRow{"AlimonyTaxableToPayee", ClickAnswered(&express::Form1::OptionTaxedToPayee, platform::kAnswerOk),
                 [](express::Form1& e) -> QWidget* { return e.CharOption[0]; },
                 Member(&express::Form1::OptionTaxedToPayee), Member(&express::Form1::CurrentMaintTransfer), false}),
    [](const ::testing::TestParamInfo<GroupRow>& info) { return info.param.name; });

// ---- The worksheet ---------------------------------------------------------------

// The deviation pair and the "prepared for" pair, which may hold none
// selected: "NOT requested" and "Respondent" chosen with the mouse. Up from
// an option of such a pair moves the focus to the option before it, as the
// toolkit moves it there, selecting nothing.
TEST(TabIntoAnOptionGroupLandsOnTheChosen, TheWorksheetsPairsTheWindowKeeps) {
  Started s;
  worksheet::ui::OpenWorksheet(s.program);
  worksheet::ui::Form9& sheet = s.Sheet();
  InFront(*sheet.window());
  Click(sheet.WSNoDev);
  Click(sheet.WSOpRes);
  ASSERT_TRUE(sheet.WSNoDev->isChecked() && sheet.WSOpRes->isChecked());
  ASSERT_FALSE(sheet.WSDev->isChecked() || sheet.WSOpPet->isChecked());
  TabThroughTheGroup(sheet.Control(QStringLiteral("Text25")), sheet.WSNoDev, sheet.WSOpRes);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Up);
  EXPECT_EQ(Named(QApplication::focusWidget()), Named(sheet.WSDev)) << "the arrow";
  EXPECT_FALSE(sheet.WSDev->isChecked());
  EXPECT_TRUE(sheet.WSNoDev->isChecked());
}

}  // namespace
