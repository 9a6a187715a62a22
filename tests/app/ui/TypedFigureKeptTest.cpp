// A figure changes only by what the preparer types:
// - KeysThatChangeNoText: a key that leaves a box's text as it was (End,
//   Home, Left, Shift, Ctrl+C, Enter) pressed in an income or business box
//   that shows its window's conversion of a yearly figure into another
//   period changes no figure: the figure held, the child support run and the
//   case saved are those of the case with no key pressed.
// - ShareBoxKeys: the same of the Express screen's locked time-sharing
//   boxes, which show the nights typed in the parenting-time window.
// - TypedAfterCommand: after a command rewrote the text of the box that
//   holds the focus (a period switch, Impute Income), a figure typed into it,
//   with a click into the box first or without, replaces the figure: the box,
//   the window's total, the run and the case saved are those of the same
//   figure typed yearly. So does a figure typed without a click into the box
//   a window gives the focus as it first opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ui/CaseCommands.h"
#include "business/BusinessPeriod.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Fonts.h"
#include "platform/ui/Form.h"
#include "tools/ui/Form23.h"
#include "support/Hang.h"

namespace {

using namespace casecommands;
using business::BusinessPeriod;
using income::IncomePeriod;

// A suite whose programs have the fonts the program registers as it starts.
template <class Suite>
class WithProgramFonts : public Suite {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
};

// K: two minors with the claimant, head of household with both under 17 (or
// filing jointly, for a new spouse's box); the other party single with
// wages of $62,000 a year; every cost $0, no alimony. The row's figure is
// typed into its box.
CaseEntries CaseK(bool jointly) {
  return CaseEntries{"K", "2", &express::Form1::CustodialOption, jointly ? 3 : 0, 1, "2", "0", "$0", "0", "$0",
                     "0", ".00", false, ".00", false, "", "", "", "", "62000", "", ""};
}

// A key as the preparer presses it.
struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key kKeys[] = {{"End", Qt::Key_End},   {"Home", Qt::Key_Home},
                     {"Left", Qt::Key_Left}, {"Shift", Qt::Key_Shift},
                     {"CtrlC", Qt::Key_C, Qt::ControlModifier}, {"Enter", Qt::Key_Return}};

void Press(QLineEdit* box, const Key& key) { QTest::keyClick(box, key.key, key.modifiers); }

// Where a figure stands: a box of the claimant's income window or of its
// business window, and the variable that holds it.
struct Place {
  bool business;
  const char* suffix;  // the income box's, or for the business window "AWages"
  int index;           // the income box's element of a control array (-1: none); the business
                       // window's column (0 the party, 1 the new spouse)
  bool jointly;        // the case's claimant files jointly with a new spouse
  double (*held)(const casevars::CaseVars&);
};
const Place kWages{false, "Earned", -1, false, [](const casevars::CaseVars& v) { return v.Income.Claim.YrEarned; }};
const Place kTips{false, "Tips", 0, false, [](const casevars::CaseVars& v) { return v.Income.Claim.YrTips; }};
const Place kSpouseWages{false, "Earned1", -1, true,
                         [](const casevars::CaseVars& v) { return v.Income.Claim.YrEarned1; }};
const Place kDues{false, "Dues", -1, false, [](const casevars::CaseVars& v) { return v.Income.Claim.YrDues; }};
const Place kBusinessA{true, "AWages", 0, false, [](const casevars::CaseVars& v) { return v.Business.Claim.YrAWages; }};
const Place kSpouseBusinessA{true, "AWages", 1, true,
                             [](const casevars::CaseVars& v) { return v.Business.Claim.YrAWages1; }};

QLineEdit* BoxOf(income::IncomeWindow& w, const Place& place) { return w.Box(place.suffix, place.index); }
QLineEdit* BoxOf(business::BusinessWindow& b, const Place& place) { return b.AWages[std::size_t(place.index)]; }

// In the claimant's income window (and for a business place, in its business
// window): `period` chosen from the window's menu, `act` on the place's box,
// the window or windows left by Exit.
void InPlace(Started& s, const Place& place, int period, const std::function<void(QLineEdit*)>& act) {
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    if (place.business) {
      InBusinessWindow(w, [&](business::BusinessWindow& b) {
        Choose(b, BusinessPeriod(period));
        act(BoxOf(b, place));
        Exit(b);
      });
    } else {
      incometest::ShowTabOf(w, BoxOf(w, place));
      Choose(w, IncomePeriod(period));
      act(BoxOf(w, place));
    }
    Exit(w);
  });
}

// The case K with `figure` typed yearly into the place's box.
void TypeCase(Started& s, const Place& place, const char* figure) {
  s.Type(CaseK(place.jointly));
  InPlace(s, place, 0, [figure](QLineEdit* box) { TypeFigure(box, figure); });
}

// ---- KeysThatChangeNoText --------------------------------------------------

struct KeyRow {
  std::string name;
  Place place;
  const char* figure;  // typed yearly
  int period;          // the window's own period enumeration
  const char* shown;   // the figure's text in that period
};
void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

class KeysThatChangeNoText : public WithProgramFonts<::testing::TestWithParam<KeyRow>> {};

// The row's box shown in its period and clicked into, each key pressed in
// turn, the windows left: the figure is the one typed, to the cent, and
// the run and the case saved are those with no key pressed.
TEST_P(KeysThatChangeNoText, ChangeNoFigure) {
  const KeyRow& row = GetParam();
  Started s;
  TypeCase(s, row.place, row.figure);
  ASSERT_FALSE(HasFatalFailure());
  const double typed = QByteArray(row.figure).toDouble();
  ASSERT_EQ(row.place.held(s.program.Case), typed);
  InPlace(s, row.place, row.period, [&](QLineEdit* box) {
    EXPECT_EQ(box->text().toStdString(), row.shown);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  });
  const RunSeen noKey = RunChildSupportAndLook(s);
  for (const Key& key : kKeys) {
    SCOPED_TRACE(key.name);
    InPlace(s, row.place, row.period, [&](QLineEdit* box) {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      Press(box, key);
    });
    EXPECT_EQ(row.place.held(s.program.Case), typed);
    ExpectSameRun(RunChildSupportAndLook(s), noKey);
  }
}

std::vector<KeyRow> KeyRows() {
  // Periods: Yearly 0, Monthly 1, SemiWeekly 2, Weekly 3, Hourly 4.
  return {
      {"WagesMonthly", kWages, "31001.50", 1, "$ 2,583.46"},        // 31,001.50 / 12 = 2,583.458...
      {"WagesWeekly", kWages, "31001.50", 3, "$ 594.55"},           // x 7 / 365 = 594.550...
      {"WagesHourly", kWages, "31001.50", 4, "$ 14.86"},            // / 40 = 14.863...
      {"WagesMonthly31000", kWages, "31000", 1, "$ 2,583.33"},
      {"NewSpouseWagesMonthly", kSpouseWages, "20000.50", 1, "$ 1,666.71"},
      {"AllowableDeductionMonthly", kDues, "1000.50", 1, "$ 83.38"},  // 83.375
      {"BusinessAMonthly", kBusinessA, "15000.50", 1, "$ 1,250.04"},  // 1,250.041...
      {"NewSpouseBusinessAMonthly", kSpouseBusinessA, "15000.50", 1, "$ 1,250.04"},
  };
}
std::string KeyRowName(const ::testing::TestParamInfo<KeyRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Boxes, KeysThatChangeNoText, ::testing::ValuesIn(KeyRows()), KeyRowName);

// ---- ShareBoxKeys ------------------------------------------------------------

// S: two minors in shared possession, 100.5 nights a year with the claimant
// for each (typed in the parenting-time window); otherwise as K.
class ShareBoxKeys : public WithProgramFonts<::testing::Test> {};

// Hand figures: 100.5 / 365 = .2753... shown ".275", the other party's
// 264.5 nights ".725". A key in any of the four locked boxes leaves the
// nights at 100.5 and 264.5.
TEST_F(ShareBoxKeys, ChangeNoNights) {
  CaseEntries c = CaseK(false);
  c.name = "S";
  c.custody = &express::Form1::SharedOption;
  c.claimNights = "100.5";
  c.claimWages = "31001.50";
  Started s;
  s.Type(c);
  express::Form1& e = s.Express();
  const std::map<QLineEdit*, const char*> shown = {
      {e.ClaimDays, "100.5"}, {e.PayerDays, "264.5"}, {e.PercentOfTimeValue, ".275"}, {e.PayerPerCent, ".725"}};
  for (const auto& [box, text] : shown) ASSERT_EQ(box->text().toStdString(), text) << box->objectName().toStdString();
  const RunSeen noKey = RunChildSupportAndLook(s);
  EXPECT_TRUE(noKey.screen.at(QStringLiteral("Form5.Picture7")).contains(QStringLiteral("Claimant's Nights  = 100.5|")));
  for (QLineEdit* box : {e.PercentOfTimeValue, e.PayerPerCent, e.ClaimDays, e.PayerDays})
    for (const Key& key : kKeys) {
      SCOPED_TRACE(box->objectName().toStdString() + " " + key.name);
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      Press(box, key);
      for (const auto& [b, text] : shown) EXPECT_EQ(b->text().toStdString(), text) << b->objectName().toStdString();
      EXPECT_EQ(s.program.Case.Express.Claim.YrOvernights, 100.5f);
      EXPECT_EQ(s.program.Case.Express.Payer.YrOvernights, 264.5f);
    }
  SCOPED_TRACE("after every key");
  ExpectSameRun(RunChildSupportAndLook(s), noKey);
}

// ---- TypedAfterCommand ---------------------------------------------------------

// `item` of the window's "Entry Time Period" menu chosen with the mouse: a
// click on the menu's title, then on the item in the menu that drops down
// (the box with the focus loses it to the menu and gets it back).
void ChooseWithMouse(platform::ui::Form& window, QMenu* menu, QAction* item) {
  QMenuBar* bar = window.MenuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testenv::kHangMs));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, testenv::kHangMs));
}

// `text` typed where the focus is, which must be `box`, then Tab.
void TypeWhereTheFocusIs(QLineEdit* box, const char* text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_EQ(focus, box) << "the focus is in " << (focus ? focus->objectName().toStdString() : std::string("none"));
  QTest::keyClicks(focus, QLatin1String(text));
  QTest::keyClick(focus, Qt::Key_Tab);
}

// A command that rewrites the box holding the focus, run on the box.
enum class Rewrite { PeriodSwitch, ImputeMedian };

struct TypedRow {
  std::string name;
  Place place;
  const char* before;     // typed yearly before the command ("" none)
  bool focusFirst;        // a click into the box before the command
  Rewrite command;
  int period;             // the period the switch goes to
  const char* shown;      // the box's text after the command
  bool clickAfter;        // a click into the box after the command, before typing
  const char* typed;      // typed after the command
  const char* kept;       // the box after Tab
  const char* yearly;     // the figure typed yearly: the case it must be
};
void PrintTo(const TypedRow& row, std::ostream* out) { *out << row.name; }

class TypedAfterCommand : public WithProgramFonts<::testing::TestWithParam<TypedRow>> {};

TEST_P(TypedAfterCommand, ReplacesTheFigure) {
  const TypedRow& row = GetParam();
  RunSeen typedYearly;
  {
    Started s;
    TypeCase(s, row.place, row.yearly);
    typedYearly = RunChildSupportAndLook(s);
  }
  Started s;
  s.Type(CaseK(row.place.jointly));
  if (*row.before) InPlace(s, row.place, 0, [&row](QLineEdit* box) { TypeFigure(box, row.before); });
  // The preparer works in a window once it is in front, where the keys go.
  const auto inFront = [](QLineEdit* box) { InFront(*box->window()); };
  const auto typeAfterCommand = [&](QLineEdit* box, const std::function<void()>& command) {
    inFront(box);
    if (row.focusFirst) QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    command();
    inFront(box);
    EXPECT_EQ(box->text().toStdString(), row.shown);
    if (row.clickAfter) QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    TypeWhereTheFocusIs(box, row.typed);
    EXPECT_EQ(box->text().toStdString(), row.kept);
  };
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    if (row.place.business) {
      InBusinessWindow(w, [&](business::BusinessWindow& b) {
        // The window opens with the focus in Business A.
        const std::array<QAction*, 4> items = {b.Yearly, b.Monthly, b.SemiWeekly, b.Weekly};
        typeAfterCommand(BoxOf(b, row.place), [&] { ChooseWithMouse(b, b.Time, items[std::size_t(row.period)]); });
        EXPECT_EQ(b.TotalWages[std::size_t(row.place.index)]->text().toStdString(), row.kept);
        Exit(b);
      });
    } else if (row.command == Rewrite::PeriodSwitch) {
      incometest::ShowTabOf(w, BoxOf(w, row.place));
      typeAfterCommand(BoxOf(w, row.place),
                       [&] { ChooseWithMouse(w, w.Time, w.PeriodItems[std::size_t(row.period)]); });
      EXPECT_EQ(w.Box("Total")->text().toStdString(), row.kept);
    } else {
      typeAfterCommand(BoxOf(w, row.place), [&] {
        const auto modal = testenv::WhenModal<tools::ui::Form23>([](tools::ui::Form23& impute) {
          QTest::mouseClick(impute.MedianImpute, Qt::LeftButton, {}, QPoint(6, impute.MedianImpute->height() / 2));
          impute.close();
        });
        w.Impute->trigger();
      });
      EXPECT_EQ(w.Box("Total")->text().toStdString(), row.kept);
    }
    Exit(w);
  });
  EXPECT_EQ(row.place.held(s.program.Case), QByteArray(row.yearly).toDouble());
  ExpectSameRun(RunChildSupportAndLook(s), typedYearly);
}

std::vector<TypedRow> TypedRows() {
  using R = Rewrite;
  return {
      // Wages of $31,001.50 a year shown monthly ("$ 2,583.46"): 100 a month typed over them, $1,200 a year.
      {"WagesMonthlyClickAfter", kWages, "31001.50", true, R::PeriodSwitch, 1, "$ 2,583.46", true, "100",
       "$ 100.00", "1200"},
      {"WagesMonthlyNoClick", kWages, "31001.50", true, R::PeriodSwitch, 1, "$ 2,583.46", false, "100",
       "$ 100.00", "1200"},
      // Qualified tips, none yet: "$ .00" in monthly entry.
      {"TipsMonthlyClickAfter", kTips, "", true, R::PeriodSwitch, 1, "$ .00", true, "100", "$ 100.00", "1200"},
      // Business A: the window opens with the focus in it.
      {"BusinessAMonthlyClickAfter", kBusinessA, "", false, R::PeriodSwitch, 1, "$ .00", true, "1000",
       "$ 1,000.00", "12000"},
      {"BusinessAMonthlyNoClick", kBusinessA, "31001.50", true, R::PeriodSwitch, 1, "$ 2,583.46", false, "100",
       "$ 100.00", "1200"},
      // Wages of $30,000 a year, the median imputed ($25,090 a year), then 100 typed: $100 a year.
      {"ImputeMedianClickAfter", kWages, "30000", true, R::ImputeMedian, 0, "$ 25,090.00", true, "100",
       "$ 100.00", "100"},
      {"ImputeMedianNoClick", kWages, "30000", true, R::ImputeMedian, 0, "$ 25,090.00", false, "100",
       "$ 100.00", "100"},
  };
}
std::string TypedRowName(const ::testing::TestParamInfo<TypedRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Commands, TypedAfterCommand, ::testing::ValuesIn(TypedRows()), TypedRowName);

// A case opened from its file: the business window, opened for the first
// time, gives the focus to Business A, which shows the figure the file holds
// ($31,001.50 a year); 100 typed without a click replaces it.
TEST_F(TypedAfterCommand, TypedAsTheWindowFirstOpens) {
  const QString saved = CaseFileProgram::Scratch(QStringLiteral("Opening.PVX"));
  RunSeen typedYearly;
  {
    Started s;
    TypeCase(s, kBusinessA, "31001.50");
    QFile::remove(saved);
    s.Save(saved);
  }
  {
    Started s;
    TypeCase(s, kBusinessA, "100");
    typedYearly = RunChildSupportAndLook(s);
  }
  Started s;
  s.Open(saved);
  InIncomeWindow(s, true, [](income::IncomeWindow& w) {
    InBusinessWindow(w, [](business::BusinessWindow& b) {
      QLineEdit* box = b.AWages[0];
      EXPECT_TRUE(QTest::qWaitForWindowActive(&b, testenv::kHangMs));
      EXPECT_EQ(box->text(), "$ 31,001.50");
      TypeWhereTheFocusIs(box, "100");
      EXPECT_EQ(box->text(), "$ 100.00");
      Exit(b);
    });
    Exit(w);
  });
  EXPECT_EQ(kBusinessA.held(s.program.Case), 100.0);
  ExpectSameRun(RunChildSupportAndLook(s), typedYearly);
}

}  // namespace
