// FigureTypedAtOnceAfterTabReplacesIt: an amount box entered by the
// keyboard (Tab, Shift+Tab, or Enter where it moves down a column) shows its
// figure selected, so that a figure typed at once replaces it, as it does
// after a click into the box: in the income window (yearly and monthly), the
// business window, the worksheet and the affidavit pages. The box, the
// window's totals (the worksheet's and the affidavit's after their
// Calculate) and, for the income and business windows, the child support
// run and the case saved are those of the same figure typed after a click
// (in the worksheet and the affidavit, whose click places the caret, the
// old figure typed over as a person does: End, then Backspace up to the "$").
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "business/ui/BusinessWindow.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;

enum class Window { Income, Business, Worksheet, AffidavitLong, AffidavitShort };
enum class Way { Tab, ShiftTab, Enter };

struct Row {
  std::string name;
  Window window;
  Way way;
  const char* from;    // the control the key leaves, clicked into first
  const char* box;     // the control the key enters
  int period;          // the income window's entry period (0 yearly, 1 monthly)
  const char* before;  // typed into the box first, after a click ("" : the case's own figure)
  const char* shown;   // the box as it is entered
  const char* typed;   // typed at once, then Tab
  const char* kept;    // the box after Tab
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// What the keys left: the box, every control of its window, the child
// support run and the case saved (income and business rows; for a sheet,
// the messages of its Calculate).
struct Left {
  std::string box;
  std::map<QString, QString> window;
  RunSeen run;
};

QLineEdit* Named(const platform::ui::Form& window, const char* name) {
  return qobject_cast<QLineEdit*>(window.Control(QLatin1String(name)));
}

// Into the row's box by the row's key from the box before it (`keyboard`),
// or by a click; the row's figure typed at once (after a click into a
// worksheet or affidavit box, over the old one: End, Backspace up to the
// "$"), then Tab.
void TypeInto(const Row& row, platform::ui::Form& window, bool keyboard, Left& left) {
  QLineEdit* box = Named(window, row.box);
  ASSERT_TRUE(box) << row.box;
  InFront(window);
  if (*row.before) TypeFigure(box, row.before);
  if (keyboard) {
    QLineEdit* from = Named(window, row.from);
    ASSERT_TRUE(from) << row.from;
    QTest::mouseClick(from, Qt::LeftButton, {}, from->rect().center());
    switch (row.way) {
      case Way::Tab: QTest::keyClick(from, Qt::Key_Tab); break;
      case Way::ShiftTab: QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier); break;
      case Way::Enter: QTest::keyClick(from, Qt::Key_Return); break;
    }
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, box) << "the key went to " << (focus ? focus->objectName().toStdString() : std::string("none"));
    EXPECT_EQ(box->text().toStdString(), row.shown);
  } else {
    const bool placesCaret = row.window != Window::Income && row.window != Window::Business;
    if (placesCaret) ClickAndClearFigure(box);
    else QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  }
  QTest::keyClicks(box, QLatin1String(row.typed));
  QTest::keyClick(box, Qt::Key_Tab);
  left.box = box->text().toStdString();
}

// In a sheet the frame holds (the worksheet, an affidavit page): the row's
// box scrolled into view and typed into, then the sheet's Calculate; what
// that left and said.
void TypeIntoSheet(Started& s, const Row& row, platform::ui::Form& sheet, platform::ui::ButtonPlus* calculate,
                   bool keyboard, Left& left) {
  s.Frame().Sheet->ensureWidgetVisible(Named(sheet, row.box));
  TypeInto(row, sheet, keyboard, left);
  const std::size_t before = s.dialogs.Calls().size();
  QTest::mouseClick(calculate, Qt::LeftButton);
  left.window = Screen(s, {sheet.objectName()});
  left.run.messages = MessagesSince(s, before);
}

// The case Y typed, the row's figure typed by the row's way or by a click,
// and what it left.
Left Typed(const Row& row, bool keyboard) {
  Left left;
  Started s;
  s.Type(kY);
  const bool claimant = true;
  switch (row.window) {
    case Window::Income:
      InIncomeWindow(s, claimant, [&](income::IncomeWindow& w) {
        incometest::ShowTabOf(w, Named(w, row.box));
        if (row.period != 0) Choose(w, income::IncomePeriod(row.period));
        TypeInto(row, w, keyboard, left);
        left.window = Screen(s, {w.objectName()});
        Exit(w);
      });
      left.run = RunChildSupportAndLook(s);
      break;
    case Window::Business:
      InIncomeWindow(s, claimant, [&](income::IncomeWindow& w) {
        InBusinessWindow(w, [&](business::BusinessWindow& b) {
          TypeInto(row, b, keyboard, left);
          left.window = Screen(s, {b.objectName()});
          Exit(b);
        });
        Exit(w);
      });
      left.run = RunChildSupportAndLook(s);
      break;
    case Window::Worksheet:
      QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
      QTest::mouseClick(s.Frame().GetDataFromCommand, Qt::LeftButton);
      TypeIntoSheet(s, row, *s.program.Find<worksheet::ui::Form9>("Form9"), s.Frame().CalculateWSCommand,
                    keyboard, left);
      break;
    case Window::AffidavitLong:
    case Window::AffidavitShort:
      TypeIntoSheet(s, row, GetDataFromExpress(s, row.window == Window::AffidavitLong, claimant),
                    s.Frame().CalculateFD, keyboard, left);
      break;
  }
  return left;
}

class FigureTypedAtOnceAfterTabReplacesIt : public ::testing::TestWithParam<Row> {};

TEST_P(FigureTypedAtOnceAfterTabReplacesIt, AsAfterAClick) {
  const Row& row = GetParam();
  const Left afterClick = Typed(row, false);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(afterClick.box, row.kept);
  const Left byKeyboard = Typed(row, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(byKeyboard.box, row.kept);
  ExpectSameScreen(byKeyboard.window, afterClick.window, "after a click");
  ExpectSameRun(byKeyboard.run, afterClick.run);
}

std::vector<Row> Rows() {
  using W = Window;
  return {
      // Case Y: the claimant's wages $38,000 and qualified tips $6,000 a year, no
      // overtime. The wages made $31,000 first: the testers' case.
      {"IncomeShiftTabWages", W::Income, Way::ShiftTab, "ClaimTips(0)", "ClaimEarned", 0, "31000", "$ 31,000.00",
       "32000", "$ 32,000.00"},
      {"IncomeTabTips", W::Income, Way::Tab, "ClaimEarned", "ClaimTips(0)", 0, "", "$ 6,000.00", "5", "$ 5.00"},
      {"IncomeEnterTips", W::Income, Way::Enter, "ClaimEarned", "ClaimTips(0)", 0, "", "$ 6,000.00", "5", "$ 5.00"},
      {"IncomeEnterEmptyOvertime", W::Income, Way::Enter, "ClaimTips(0)", "ClaimOT(0)", 0, "", "$ .00", "5",
       "$ 5.00"},
      // Monthly: $38,000 a year shows $3,166.67 a month; $3,000 typed is $36,000 a year.
      {"IncomeMonthlyShiftTabWages", W::Income, Way::ShiftTab, "ClaimTips(0)", "ClaimEarned", 1, "", "$ 3,166.67",
       "3000", "$ 3,000.00"},
      // Business: the window's tab order runs along a business's row (Business A, its
      // non-qualified income, ..., its tips, then Business B); Enter runs down the column.
      {"BusinessTabB", W::Business, Way::Tab, "ClaimATips(0)", "BWages(0)", 0, "2000", "$ 2,000.00", "5", "$ 5.00"},
      {"BusinessShiftTabA", W::Business, Way::ShiftTab, "ANot(0)", "AWages(0)", 0, "2000", "$ 2,000.00", "5",
       "$ 5.00"},
      {"BusinessEnterB", W::Business, Way::Enter, "AWages(0)", "BWages(0)", 0, "2000", "$ 2,000.00", "5", "$ 5.00"},
      {"BusinessTabEmptyB", W::Business, Way::Tab, "ClaimATips(0)", "BWages(0)", 0, "", "$ .00", "5", "$ 5.00"},
      // The worksheet after Get Data From Express Form: line 1 B, the other party's
      // net income, "$ 5,455"; the shared lines (14) left "$".
      {"WorksheetTab", W::Worksheet, Way::Tab, "WS1f", "WS1m", 0, "", "$ 5,455", "3000", "$ 3000"},
      {"WorksheetShiftTab", W::Worksheet, Way::ShiftTab, "WS5at", "WS1m", 0, "", "$ 5,455", "3000", "$ 3000"},
      {"WorksheetTabEmpty", W::Worksheet, Way::Tab, "WS7cm", "WS14at", 0, "", "$", "3000", "$3000"},
      // The affidavit's first page (the claimant's) after Get Data From Express Form:
      // its first amount "$ .00", or "$2,000" typed first; S1(28) "$". Shift+Tab
      // from line 9a goes to 8b, past line 8's total.
      {"AffidavitLongTab", W::AffidavitLong, Way::Tab, "S1(37)", "S1(0)", 0, "", "$ .00", "3000", "$ 3000"},
      {"AffidavitLongShiftTab", W::AffidavitLong, Way::ShiftTab, "S1(28)", "S1(0)", 0, "$2,000", "$2,000", "3000",
       "$3000"},
      {"AffidavitLongShiftTabEmpty", W::AffidavitLong, Way::ShiftTab, "S1(29)", "S1(28)", 0, "", "$", "3000",
       "$3000"},
      {"AffidavitShortTab", W::AffidavitShort, Way::Tab, "S1(37)", "S1(0)", 0, "$2,000", "$2,000", "3000", "$3000"},
  };
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Boxes, FigureTypedAtOnceAfterTabReplacesIt, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
