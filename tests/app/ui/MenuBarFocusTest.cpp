// A box the menu bar took the keyboard from, through the windows:
// - BoxLeftThroughTheMenuBar: a figure typed into a box that does work as
//   it is left (the Express screen, the income window yearly and monthly,
//   the new spouse's column, the business window, the worksheet, both forms
//   of the affidavit, the pension calculator), the keyboard moved into the
//   menu bar (Alt, F10, or a menu clicked and closed by Escape), then a click
//   into another box or on a button: the boxes, the totals, the messages, the
//   focus and the selection are those of a click straight from the box, for
//   a figure the box takes and one it refuses.
// - ComesBackAsItWas: Escape, Alt or F10 again gives the keyboard back to the
//   box as it was: not left, its text and selection as they stood, and the
//   next key typed replaces what was selected.
// - ImputeChosenByKeyboard: Impute Income chosen from the bar by the
//   keyboard leaves the keyboard where the mouse leaves it, in the box with
//   its figure selected.
// - BusinessButtonOverARefusedEntry: "Enter Business and REIT Income" run
//   over a refused entry of its income window refuses the entry and opens
//   nothing.
// - BarGivesBackWhatItTook: from the bar, a click on a button that takes no
//   focus (the worksheet frame's) or back into the same box leaves the
//   keyboard, the box, its caret and the digit typed next where the same
//   click straight from the box leaves them, the bar without the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "business/ui/BusinessWindow.h"
#include "calculators/ui/Form7.h"
#include "express/ui/Form1.h"
#include "income/IncomePeriod.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/Form.h"
#include "support/Hang.h"
#include "support/ui/ModalDriver.h"
#include "tools/ui/Form23.h"
#include "worksheet/WorksheetBoxes.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;

enum class Window { Express, IncomeYearly, IncomeMonthly, NewSpouse, Business, Worksheet, LongForm, ShortForm, Pension };
enum class Way { Alt, F10, MenuClickedThenEscape };
enum class Then { ClickBox, ClickButton };

// Where the figure is typed in a window, and what the window offers next to it.
struct Spot {
  QLineEdit* box = nullptr;       // typed into
  QLineEdit* next = nullptr;      // another box of the window
  QWidget* button = nullptr;      // a button whose command reads the window
  platform::ui::Form* barOwner = nullptr;  // the window whose menu bar it is
};

// Modal windows a click opened, each noted by name and closed, so that the
// test goes on whatever the click did.
class ClosesWhatOpens {
 public:
  explicit ClosesWhatOpens(QWidget* under) : under_(under) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == under_) return;
      opened_ << modal->objectName();
      modal->close();
    });
    poll_.start(5);
  }
  QStringList Opened() const { return opened_; }

 private:
  QPointer<QWidget> under_;
  QTimer poll_;
  QStringList opened_;
};

// What a person sees once the click is done.
struct Seen {
  std::map<QString, QString> boxes;  // every box of the window, by name (and order among equal names)
  std::string messages;
  std::string focus;                 // the control with the keyboard
  std::string selected;              // the text selected there
  std::string opened;                // windows the click opened
};

std::map<QString, QString> BoxesOf(const QWidget& window) {
  std::map<QString, QString> boxes;
  std::map<QString, int> named;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    const QString name = box->objectName();
    const int n = named[name]++;
    boxes[n == 0 ? name : name + QLatin1Char('#') + QString::number(n)] = box->text();
  }
  return boxes;
}

Seen Look(const Started& s, std::size_t before, const QWidget& window) {
  Seen seen;
  seen.boxes = BoxesOf(window);
  seen.messages = MessagesSince(s, before).join(u'\n').toStdString();
  QWidget* focus = QApplication::focusWidget();
  seen.focus = focus ? focus->objectName().toStdString() : std::string("none");
  if (auto* box = qobject_cast<QLineEdit*>(focus)) seen.selected = box->selectedText().toStdString();
  return seen;
}

// What a person sees after the way through the bar is what the straight
// click showed.
void ExpectSeenAsStraight(const Seen& through, const Seen& straight) {
  EXPECT_EQ(through.messages, straight.messages);
  EXPECT_EQ(through.focus, straight.focus);
  EXPECT_EQ(through.selected, straight.selected);
  EXPECT_EQ(through.opened, straight.opened);
  ExpectSameScreen(through.boxes, straight.boxes, "after the same click straight from the box");
}

// The key or clicks that move the keyboard into the window's menu bar, from
// the box that has it.
void IntoTheBar(platform::ui::Form& owner, Way way) {
  QWidget* box = QApplication::focusWidget();
  ASSERT_TRUE(box);
  QMenuBar* bar = owner.MenuBar();
  switch (way) {
    case Way::Alt:
      QTest::keyClick(box, Qt::Key_Alt);
      break;
    case Way::F10:
      QTest::keyClick(box, Qt::Key_F10);
      break;
    case Way::MenuClickedThenEscape: {
      QAction* first = bar->actions().front();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(first).center());
      QWidget* menu = QApplication::activePopupWidget();
      ASSERT_TRUE(menu) << "no menu dropped down";
      // The menu shown as the window system shows it (an activation the
      // offscreen platform gives a menu is taken while it is up).
      ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testenv::kHangMs));
      QTest::keyClick(menu, Qt::Key_Escape);
      break;
    }
  }
  ASSERT_EQ(QApplication::focusWidget(), bar) << "the menu bar does not have the keyboard";
}

struct LeftRow {
  std::string name;
  Window window;
  const char* typed;
  Then then;
};
void PrintTo(const LeftRow& row, std::ostream* out) { *out << row.name; }

// The row's window opened in a new program, `act` working on its spot.
void InWindow(Started& s, Window window, const std::function<void(const Spot&)>& act) {
  const auto inIncome = [&](bool spouse, income::IncomePeriod period) {
    if (spouse) Click(s.Express().ClaimFiling[3]);  // files jointly: the new spouse's column is the case's
    InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
      InFront(w);
      const char* wages = spouse ? "Earned1" : "Earned";
      const int column = spouse ? 1 : 0;
      TypeFigure(w.Box(wages), "38000");
      TypeFigure(w.Box("Tips", column), "6000");
      Choose(w, period);
      act({w.Box(wages), w.Box("Tips", column), w.Business, &w});
      Exit(w);
    });
  };
  switch (window) {
    case Window::Express: {
      express::Form1& e = s.Express();
      InFront(e);
      return act({e.ClaimDayCare, e.OtherDayCare, e.EnterClaimIncome, &e});
    }
    case Window::IncomeYearly:
      return inIncome(false, income::IncomePeriod::Yearly);
    case Window::IncomeMonthly:
      return inIncome(false, income::IncomePeriod::Monthly);
    case Window::NewSpouse:
      return inIncome(true, income::IncomePeriod::Yearly);
    case Window::Business:
      return InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
        InBusinessWindow(w, [&](business::BusinessWindow& b) {
          InFront(b);
          act({b.AWages[0], b.BWages[0], nullptr, &b});
          Exit(b);
        });
        Exit(w);
      });
    case Window::Worksheet: {
      QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
      auto& sheet = *s.program.Load<worksheet::ui::Form9>("Form9");
      InFront(s.Frame());
      return act({sheet.BoxControl(worksheet::Box::WS1f), sheet.BoxControl(worksheet::Box::WS1m),
                  s.Frame().CalculateWSCommand, &s.Frame()});
    }
    case Window::LongForm:
    case Window::ShortForm: {
      affidavit::ui::AffidavitPage& first = OpenAffidavit(s, window == Window::LongForm, true);
      InFront(s.Frame());
      return act({qobject_cast<QLineEdit*>(first.Element(QStringLiteral("S1"), 20)),
                   qobject_cast<QLineEdit*>(first.Element(QStringLiteral("S1"), 21)), s.Frame().EstimateTaxes,
                   &s.Frame()});
    }
    case Window::Pension: {
      s.Express().MenuItem("DB")->trigger();
      auto& pension = *s.program.Find<calculators::ui::Form7>("Form7");
      InFront(pension);
      return act({pension.PensionAmount, pension.DiscountRate, pension.RunDBReport, &pension});
    }
  }
}

// The row's figure typed into its box after a click, then (`way`) the
// keyboard moved into the menu bar, then a click on the row's target.
Seen ClickedAway(const LeftRow& row, std::optional<Way> way) {
  Seen seen;
  Started s;
  InWindow(s, row.window, [&](const Spot& spot) {
    ASSERT_TRUE(spot.box && spot.next && (spot.button || row.then == Then::ClickBox));
    QTest::mouseClick(spot.box, Qt::LeftButton, {}, spot.box->rect().center());
    const std::size_t before = s.dialogs.Calls().size();
    QTest::keyClicks(spot.box, QLatin1String(row.typed));
    if (way) IntoTheBar(*spot.barOwner, *way);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    {
      ClosesWhatOpens closer(QApplication::activeModalWidget());
      QWidget* target = row.then == Then::ClickBox ? static_cast<QWidget*>(spot.next) : spot.button;
      QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
      QTest::qWait(20);  // a window the click opened comes up and is closed
      seen = Look(s, before, *spot.box->window());
      seen.opened = closer.Opened().join(u',').toStdString();
    }
    // An entry refused stays in its box, selected, until corrected.
    if (spot.box->hasFocus() && !seen.messages.empty()) Enter(spot.box, QStringLiteral("500"));
  });
  return seen;
}

class BoxLeftThroughTheMenuBar : public ::testing::TestWithParam<LeftRow> {};

TEST_P(BoxLeftThroughTheMenuBar, IsLeftAsByAClickFromTheBox) {
  const LeftRow& row = GetParam();
  const Seen straight = ClickedAway(row, std::nullopt);
  ASSERT_FALSE(HasFatalFailure());
  // The refused figure is said; leaving a box for another with a figure
  // taken says nothing.
  if (std::string(row.typed) == "12x") {
    EXPECT_NE(straight.messages.find("Entry Error"), std::string::npos) << straight.messages;
  } else if (row.then == Then::ClickBox) {
    EXPECT_EQ(straight.messages, "");
  }
  for (auto [way, wayName] : {std::pair{Way::Alt, "Alt"}, std::pair{Way::F10, "F10"},
                              std::pair{Way::MenuClickedThenEscape, "a menu clicked and closed by Escape"}}) {
    SCOPED_TRACE(wayName);
    const Seen through = ClickedAway(row, way);
    ASSERT_FALSE(HasFatalFailure());
    ExpectSeenAsStraight(through, straight);
  }
}

std::vector<LeftRow> LeftRows() {
  std::vector<LeftRow> rows;
  const std::pair<Window, const char*> windows[] = {
      {Window::Express, "Express"},       {Window::IncomeYearly, "IncomeYearly"},
      {Window::IncomeMonthly, "IncomeMonthly"}, {Window::NewSpouse, "NewSpouse"},
      {Window::Business, "Business"},     {Window::Worksheet, "Worksheet"},
      {Window::LongForm, "LongForm"},     {Window::ShortForm, "ShortForm"},
      {Window::Pension, "PensionCalculator"}};
  const std::pair<const char*, const char*> figures[] = {{"40000", "Taken"}, {"12x", "Refused"}};
  for (auto [window, windowName] : windows)
    for (auto [typed, figureName] : figures) {
      rows.push_back({std::string(windowName) + figureName + "ThenBox", window, typed, Then::ClickBox});
      // A button, where the window has one that reads it.
      if (window != Window::Business)
        rows.push_back({std::string(windowName) + figureName + "ThenButton", window, typed, Then::ClickButton});
    }
  return rows;
}
std::string LeftRowName(const ::testing::TestParamInfo<LeftRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Windows, BoxLeftThroughTheMenuBar, ::testing::ValuesIn(LeftRows()), LeftRowName);

// ---- ComesBackAsItWas ---------------------------------------------------------

enum class Back { Escape, Alt, F10 };

struct BackRow {
  std::string name;
  Way way;
  Back back;
};
void PrintTo(const BackRow& row, std::ostream* out) { *out << row.name; }

class ComesBackAsItWas : public ::testing::TestWithParam<BackRow> {};

void GoBack(Back back) {
  QWidget* bar = QApplication::focusWidget();
  ASSERT_TRUE(bar);
  QTest::keyClick(bar, back == Back::Escape ? Qt::Key_Escape : back == Back::Alt ? Qt::Key_Alt : Qt::Key_F10);
}

// The business window as it first opens, its Business A figure selected,
// and the income window's wages with a figure typed and part of it selected
// by Shift+Left: the way into the bar and back leaves each as it was.
TEST_P(ComesBackAsItWas, TheBoxKeepsItsTextAndSelection) {
  const BackRow& row = GetParam();
  Started s;
  s.Type(kY);
  ASSERT_FALSE(HasFatalFailure());
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    InFront(w);
    QLineEdit* wages = w.Box("Earned");
    QTest::mouseClick(wages, Qt::LeftButton, {}, wages->rect().center());
    QTest::keyClicks(wages, "40000");
    QTest::keyClick(wages, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(wages, Qt::Key_Left, Qt::ShiftModifier);
    const std::size_t before = s.dialogs.Calls().size();
    IntoTheBar(w, row.way);
    GoBack(row.back);
    EXPECT_EQ(QApplication::focusWidget(), wages);
    EXPECT_EQ(wages->text().toStdString(), "$ 40000");  // not left: not formatted
    EXPECT_EQ(wages->selectedText().toStdString(), "00");
    EXPECT_EQ(wages->cursorPosition(), 5);
    EXPECT_EQ(w.Box("Total")->text().toStdString(), "$ 44,000.00");  // 38,000 and 6,000: nothing left yet
    QTest::keyClick(wages, '5');
    EXPECT_EQ(wages->text().toStdString(), "$ 4005");
    EXPECT_EQ(MessagesSince(s, before).join(u'\n').toStdString(), "");
    QTest::keyClick(wages, Qt::Key_Tab);
    EXPECT_EQ(w.Box("Total")->text().toStdString(), "$ 10,005.00");

    InBusinessWindow(w, [&](business::BusinessWindow& b) {
      InFront(b);
      QLineEdit* a = b.AWages[0];
      ASSERT_EQ(QApplication::focusWidget(), a);
      ASSERT_EQ(a->selectedText().toStdString(), ".00");
      IntoTheBar(b, row.way);
      GoBack(row.back);
      EXPECT_EQ(QApplication::focusWidget(), a);
      EXPECT_EQ(a->selectedText().toStdString(), ".00");
      QTest::keyClicks(a, "1500");
      EXPECT_EQ(a->text().toStdString(), "$ 1500");
      QTest::keyClick(a, Qt::Key_Tab);
      EXPECT_EQ(b.TotalWages[0]->text().toStdString(), "$ 1,500.00");
      Exit(b);
    });
    Exit(w);
  });
}

std::vector<BackRow> BackRows() {
  std::vector<BackRow> rows;
  for (auto [way, wayName] : {std::pair{Way::Alt, "Alt"}, std::pair{Way::F10, "F10"},
                              std::pair{Way::MenuClickedThenEscape, "MenuEscape"}})
    for (auto [back, backName] : {std::pair{Back::Escape, "Escape"}, std::pair{Back::Alt, "Alt"},
                                  std::pair{Back::F10, "F10"}})
      rows.push_back({std::string(wayName) + "Then" + backName, way, back});
  return rows;
}
std::string BackRowName(const ::testing::TestParamInfo<BackRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ways, ComesBackAsItWas, ::testing::ValuesIn(BackRows()), BackRowName);

// ---- ImputeChosenByKeyboard ---------------------------------------------------

// Impute Income, the median chosen and its window closed: by the keyboard
// (F10 or Alt, Right to "Impute Income", Enter) or by a click on the title;
// then 100 typed at once and Tab.
struct ImputeSeen {
  std::string focus, selected, box, total;
};

ImputeSeen AfterImpute(bool byKeyboard, Way way) {
  ImputeSeen seen;
  Started s;
  s.Type(kY);
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    InFront(w);
    QLineEdit* wages = w.Box("Earned");
    QTest::mouseClick(wages, Qt::LeftButton, {}, wages->rect().center());
    const auto modal = testenv::WhenModal<tools::ui::Form23>([](tools::ui::Form23& impute) {
      QTest::mouseClick(impute.MedianImpute, Qt::LeftButton, {}, QPoint(6, impute.MedianImpute->height() / 2));
      impute.close();
    });
    QMenuBar* bar = w.MenuBar();
    if (byKeyboard) {
      IntoTheBar(w, way);
      QTest::keyClick(bar, Qt::Key_Right);
      ASSERT_EQ(bar->activeAction(), w.Impute);
      QTest::keyClick(bar, Qt::Key_Return);
    } else {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.Impute).center());
    }
    InFront(w);
    QWidget* focus = QApplication::focusWidget();
    seen.focus = focus ? focus->objectName().toStdString() : std::string("none");
    seen.selected = wages->selectedText().toStdString();
    if (focus) {
      QTest::keyClicks(focus, "100");
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    seen.box = wages->text().toStdString();
    seen.total = w.Box("Total")->text().toStdString();
    Exit(w);
  });
  return seen;
}

TEST(ImputeChosenByKeyboard, LeavesTheKeyboardWhereTheMouseLeavesIt) {
  const ImputeSeen byMouse = AfterImpute(false, Way::Alt);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(byMouse.box, "$ 100.00");
  for (Way way : {Way::Alt, Way::F10}) {
    const ImputeSeen byKeyboard = AfterImpute(true, way);
    EXPECT_EQ(byKeyboard.focus, byMouse.focus);
    EXPECT_EQ(byKeyboard.selected, byMouse.selected);
    EXPECT_EQ(byKeyboard.box, byMouse.box);
    EXPECT_EQ(byKeyboard.total, byMouse.total);
  }
}

// ---- BusinessButtonOverARefusedEntry ------------------------------------------

// "30x00" in the wages, then the Business button pressed where no leaving
// of the box refused it first (its press as a shortcut or an accessibility
// tool gives it, moving no focus): the command refuses the entry as leaving
// the box does and opens nothing.
TEST(BusinessButtonOverARefusedEntry, RefusesTheEntryAndOpensNothing) {
  Started s;
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    InFront(w);
    QLineEdit* wages = w.Box("Earned");
    QTest::mouseClick(wages, Qt::LeftButton, {}, wages->rect().center());
    QTest::keyClicks(wages, "30x00");
    const std::size_t before = s.dialogs.Calls().size();
    QStringList opened;
    {
      ClosesWhatOpens closer(&w);
      w.Business->click();
      QTest::qWait(20);
      opened = closer.Opened();
    }
    EXPECT_EQ(opened.join(u',').toStdString(), "");
    const QStringList messages = MessagesSince(s, before);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("not a number"))) << messages[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), wages);
    Enter(wages, QStringLiteral("30000"));
    Exit(w);
  });
}

// ---- BarGivesBackWhatItTook ---------------------------------------------------

enum class Target { ClearSheet, GetData, ReturnToExpress, CalculateWorksheet, Label, SameBox };

struct GiveBackRow {
  std::string name;
  Window window;
  Target target;
};
void PrintTo(const GiveBackRow& row, std::ostream* out) { *out << row.name; }

// What Look sees after the click, the boxes after a digit typed where the
// keyboard is, and whether the bar kept the keyboard.
struct BackSeen : Seen {
  bool barHasKeyboard = false;
};

// A caption of `window` that a click reaches, which takes no focus.
QWidget* LabelOf(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisible() && !label->text().trimmed().isEmpty() &&
        window.childAt(label->mapTo(&window, label->rect().center())) == label)
      return label;
  return nullptr;
}

// 40000 typed into the row's box after a click, the keyboard moved into the
// bar (`way`) or not, a click on the row's target, then 5 typed where the
// keyboard is.
BackSeen ClickedFromTheBar(const GiveBackRow& row, std::optional<Way> way) {
  BackSeen seen;
  Started s;
  InWindow(s, row.window, [&](const Spot& spot) {
    ASSERT_TRUE(spot.box);
    QTest::mouseClick(spot.box, Qt::LeftButton, {}, spot.box->rect().center());
    QTest::keyClicks(spot.box, "40000");
    const std::size_t before = s.dialogs.Calls().size();
    if (way) IntoTheBar(*spot.barOwner, *way);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    worksheet::ui::MDIForm1& frame = s.Frame();
    QWidget* target = nullptr;
    switch (row.target) {
      case Target::ClearSheet:
        s.dialogs.AnswerMessageBox(platform::kAnswerYes);
        target = frame.Clear;
        break;
      case Target::GetData: target = frame.GetDataFromCommand; break;
      case Target::ReturnToExpress: target = frame.Return; break;
      case Target::CalculateWorksheet: target = frame.CalculateWSCommand; break;
      case Target::Label: target = LabelOf(*spot.box->window()); break;
      case Target::SameBox: target = spot.box; break;
    }
    ASSERT_TRUE(target);
    std::string opened;
    {
      ClosesWhatOpens closer(QApplication::activeModalWidget());
      // On the box, a little left of its middle: among the digits.
      const QPoint at = row.target == Target::SameBox ? QPoint(spot.box->width() / 2 - 4, spot.box->height() / 2)
                                                      : target->rect().center();
      QTest::mouseClick(target, Qt::LeftButton, {}, at);
      QTest::qWait(20);
      opened = closer.Opened().join(u',').toStdString();
    }
    static_cast<Seen&>(seen) = Look(s, before, *spot.box->window());
    seen.opened = opened;
    seen.barHasKeyboard = spot.barOwner->MenuBar()->hasFocus();
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, '5');
    seen.boxes = BoxesOf(*spot.box->window());
  });
  return seen;
}

class BarGivesBackWhatItTook : public ::testing::TestWithParam<GiveBackRow> {};

TEST_P(BarGivesBackWhatItTook, AsAClickStraightFromTheBox) {
  const GiveBackRow& row = GetParam();
  const BackSeen straight = ClickedFromTheBar(row, std::nullopt);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(straight.barHasKeyboard);
  for (auto [way, wayName] : {std::pair{Way::Alt, "Alt"}, std::pair{Way::F10, "F10"}}) {
    SCOPED_TRACE(wayName);
    const BackSeen through = ClickedFromTheBar(row, way);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(through.barHasKeyboard) << "the bar kept the keyboard";
    ExpectSeenAsStraight(through, straight);
  }
}

std::vector<GiveBackRow> GiveBackRows() {
  std::vector<GiveBackRow> rows = {{"WorksheetClearSheet", Window::Worksheet, Target::ClearSheet},
                                   {"WorksheetGetData", Window::Worksheet, Target::GetData},
                                   {"WorksheetReturnToExpress", Window::Worksheet, Target::ReturnToExpress},
                                   {"WorksheetCalculate", Window::Worksheet, Target::CalculateWorksheet}};
  const std::pair<Window, const char*> windows[] = {
      {Window::Express, "Express"},   {Window::IncomeYearly, "IncomeYearly"},
      {Window::NewSpouse, "NewSpouse"}, {Window::Business, "Business"},
      {Window::Worksheet, "Worksheet"}, {Window::LongForm, "LongForm"},
      {Window::ShortForm, "ShortForm"}, {Window::Pension, "PensionCalculator"}};
  for (auto [window, name] : windows) {
    rows.push_back({std::string(name) + "SameBox", window, Target::SameBox});
    rows.push_back({std::string(name) + "Caption", window, Target::Label});
  }
  return rows;
}
std::string GiveBackRowName(const ::testing::TestParamInfo<GiveBackRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Clicks, BarGivesBackWhatItTook, ::testing::ValuesIn(GiveBackRows()), GiveBackRowName);

}  // namespace
