// An arrow on an option moves among the options of its own group (the
// options of one container) and never into another group.
// - ArrowStaysInItsGroup: a row per window the program loads by name that
//   holds options: from each option of each group, each arrow. Where the
//   group has an option that way that Tab may land on, the arrow reaches the
//   one the rule names: in a group the toolkit keeps exclusive the nearest in
//   its direction, selected where the option left was selected; in a group
//   its window keeps itself the next (Down, Right) or previous (Up, Left) in
//   Tab order, selecting nothing. At the group's end the focus stays and
//   nothing changes; no arrow goes into another group.
// - ImputedMedianKept: Impute Income's median chosen by the arrows, then
//   Right and Down (alone, with Ctrl, Alt or Shift): the median figure, the
//   sex and worker options and the wages imputed are those of the median
//   chosen.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QRect>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/CaseCommands.h"
#include "app/ui/StartupLayout.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/OptionClick.h"
#include "support/Hang.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "tools/ui/Form23.h"

namespace {

using platform::ui::OptionClick;

constexpr Qt::Key kArrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

const char* ArrowName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Left: return "Left";
    default: return "Right";
  }
}

std::string Describe(const QWidget* w) {
  if (!w) return "(none)";
  const auto* option = qobject_cast<const QRadioButton*>(w);
  return (w->window()->objectName() + "." + w->objectName() + (option ? " (\"" + option->text() + "\")" : QString()))
      .toStdString();
}

// The window that added `w`: the frame holds the worksheet and the affidavit
// pages, each with options of its own.
const QWidget* AddedBy(const QWidget* w) {
  while (w && !qobject_cast<const platform::ui::Form*>(w)) w = w->parentWidget();
  return w;
}

// The options a window added, by group, each group in the order the window
// builds it.
std::vector<std::vector<QRadioButton*>> Groups(const platform::ui::Form& window) {
  std::vector<std::vector<QRadioButton*>> groups;
  std::map<const QWidget*, std::size_t> groupOf;
  for (QRadioButton* o : window.findChildren<QRadioButton*>()) {
    if (!OptionClick::IsAttached(o) || AddedBy(o->parentWidget()) != &window) continue;
    const auto [at, added] = groupOf.try_emplace(o->parentWidget(), groups.size());
    if (added) groups.emplace_back();
    groups[at->second].push_back(o);
  }
  return groups;
}

std::map<QRadioButton*, bool> Selection(const std::vector<std::vector<QRadioButton*>>& groups) {
  std::map<QRadioButton*, bool> on;
  for (const auto& group : groups)
    for (QRadioButton* o : group) on[o] = o->isChecked();
  return on;
}

// The first option whose choice differs between two selections, or "".
std::string ChangedChoice(const std::map<QRadioButton*, bool>& before, const std::map<QRadioButton*, bool>& after) {
  for (const auto& [o, on] : before)
    if (after.at(o) != on) return Describe(o);
  return {};
}

// `option` given the keyboard, its window active as the keys find it.
bool Focus(QRadioButton* option) {
  QWidget* window = option->window();
  if (!window->isActiveWindow()) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, testenv::kHangMs)) return false;
  }
  option->setFocus(Qt::OtherFocusReason);
  return QApplication::focusWidget() == option;
}

// Whether a control drawn over `option` hides it: another control at its
// middle, on the window or on the sheet a scroll area moves.
bool Covered(const QRadioButton& option) {
  QWidget* sheet = option.window();
  for (QWidget* w = option.parentWidget(); w && w != option.window(); w = w->parentWidget()) {
    if (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())) {
      sheet = w;
      break;
    }
  }
  const QWidget* at = sheet->childAt(option.mapTo(sheet, option.rect().center()));
  return at != &option && !option.isAncestorOf(at);
}

// The options of `group` besides `from` that Tab may land on, so an arrow may
// reach: shown, enabled, not covered.
std::vector<QRadioButton*> Reachable(const QRadioButton& from, const std::vector<QRadioButton*>& group) {
  std::vector<QRadioButton*> reachable;
  for (QRadioButton* o : group)
    if (o != &from && o->isEnabled() && o->isVisibleTo(from.window()) && !Covered(*o)) reachable.push_back(o);
  return reachable;
}

// How near `to` lies to `from` in the direction of `arrow`, in a group the
// toolkit keeps exclusive; none where it does not lie that way. Those beside
// `from` across the direction come first, by their distance along it, then
// the others by their distance.
std::optional<std::pair<long long, long long>> Nearness(const QRadioButton& from, const QRadioButton& to,
                                                        Qt::Key arrow) {
  const QRect a = from.geometry(), b = to.geometry();
  const long long along = arrow == Qt::Key_Up     ? a.center().y() - b.center().y()
                          : arrow == Qt::Key_Down ? b.center().y() - a.center().y()
                          : arrow == Qt::Key_Left ? a.center().x() - b.center().x()
                                                  : b.center().x() - a.center().x();
  if (along <= 0) return std::nullopt;
  const bool vertical = arrow == Qt::Key_Up || arrow == Qt::Key_Down;
  const long long across =
      vertical ? std::abs(b.center().x() - a.center().x()) : std::abs(b.center().y() - a.center().y());
  const bool beside =
      vertical ? a.left() < b.right() && b.left() < a.right() : a.top() < b.bottom() && b.top() < a.bottom();
  if (beside) return std::pair(along, across);
  return std::pair(std::numeric_limits<long long>::max(), along * along + across * across);
}

// The options the rule names for `arrow` on `from`: in a group the toolkit
// keeps exclusive, the nearest in the arrow's direction (all of them where
// two are as near); in one its window keeps itself, the next option of the
// group in Tab order (Right, Down) or the one before (Up, Left). None at the
// group's end.
std::vector<QRadioButton*> Named(const QRadioButton& from, Qt::Key arrow, const std::vector<QRadioButton*>& group) {
  const std::vector<QRadioButton*> reachable = Reachable(from, group);
  std::vector<QRadioButton*> named;
  if (from.autoExclusive()) {
    std::optional<std::pair<long long, long long>> best;
    for (QRadioButton* o : reachable) {
      const auto near = o->autoExclusive() ? Nearness(from, *o, arrow) : std::nullopt;
      if (!near || (best && *near > *best)) continue;
      if (!best || *near < *best) named.clear();
      best = near;
      named.push_back(o);
    }
    return named;
  }
  // The window's controls in Tab order, from its first.
  std::vector<QWidget*> order;
  QWidget* window = from.window();
  for (QWidget* w = window->nextInFocusChain(); w && w != window && order.size() < 100000; w = w->nextInFocusChain())
    order.push_back(w);
  const bool forward = arrow == Qt::Key_Down || arrow == Qt::Key_Right;
  if (!forward) std::reverse(order.begin(), order.end());
  const auto at = std::find(order.begin(), order.end(), &from);
  const auto next = std::find_first_of(at, order.end(), reachable.begin(), reachable.end());
  if (at != order.end() && next != order.end()) named.push_back(static_cast<QRadioButton*>(*next));
  return named;
}

// ---- Every window ------------------------------------------------------------------

struct WindowRow {
  const char* name;
  int groups;  // at least this many groups walked
  // Shows the window's options as a person brings them forward, before each
  // group is walked.
  void (*ready)(platform::ui::Form&) = nullptr;
};
void PrintTo(const WindowRow& row, std::ostream* out) { *out << row.name; }

// The income window's tax credits tab, its earned income credit ticked.
void IncomeCredits(platform::ui::Form& form) {
  auto& w = static_cast<income::IncomeWindow&>(form);
  incometest::ShowTabOf(w, w.EICCheck);
  if (!w.EICCheck->isChecked()) casecommands::Click(w.EICCheck);
}
// The median chosen, which brings its options forward.
void ImputeMedian(platform::ui::Form& form) {
  casecommands::Click(static_cast<tools::ui::Form23&>(form).MedianImpute);
}

// Every window the program loads by name that holds options.
const WindowRow kWindows[] = {
    {"Form1", 11},  {"Form13", 2, IncomeCredits}, {"Form14", 2, IncomeCredits}, {"Form18", 1},
    {"Form20", 2},  {"Form23", 3, ImputeMedian},  {"Form7", 4},                 {"Form72t", 1},
    {"FormFin", 1}, {"FormOnight", 3},            {"Form9", 2},                 {"Form12", 3},
    {"Form121", 3}, {"Form122", 3},               {"Form123", 3},
};

struct Walk : ::testing::Test, ProgramFixture {
  Walk() {
    platform::RegisterTahomaIfMissing();
    app::FitStartupWindows(program);
  }
  // The window loaded by `name` with its options, shown, or none.
  platform::ui::Form* Shown(const QString& name) {
    auto* window = qobject_cast<platform::ui::Form*>(program.Load(name));
    if (!window || Groups(*window).empty()) return nullptr;
    window->window()->show();
    window->show();
    return window;
  }
};

class ArrowStaysInItsGroup : public Walk, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(ArrowStaysInItsGroup, FromEveryOption) {
  const WindowRow& row = GetParam();
  platform::ui::Form* window = Shown(QString::fromLatin1(row.name));
  ASSERT_TRUE(window) << row.name << " holds no options";
  const auto groups = Groups(*window);
  int walked = 0;
  for (const std::vector<QRadioButton*>& group : groups) {
    bool any = false;
    if (row.ready) row.ready(*window);
    for (QRadioButton* option : group) {
      for (Qt::Key arrow : kArrows) {
        if (!option->isEnabled() || !option->isVisibleTo(window->window()) || !Focus(option)) continue;
        any = true;
        SCOPED_TRACE(Describe(option) + " " + ArrowName(arrow));
        const auto before = Selection(groups);
        const bool exclusive = option->autoExclusive(), wasOn = option->isChecked();
        const std::vector<QRadioButton*> named = Named(*option, arrow, group);
        const std::size_t asked = dialogs.Calls().size();
        QTest::keyClick(option, arrow);
        QWidget* focus = QApplication::focusWidget();
        auto* landed = qobject_cast<QRadioButton*>(focus);
        const auto after = Selection(groups);
        if (landed && after.count(landed)) {
          EXPECT_EQ(landed->parentWidget(), option->parentWidget())
              << "the arrow went on to " << Describe(landed) << " in another group";
        }
        if (named.empty()) {
          EXPECT_EQ(focus, option) << "at the group's end the focus went to " << Describe(focus);
          EXPECT_EQ(ChangedChoice(before, after), "") << "changed at the group's end";
          continue;
        }
        // Where the option left was selected in a group the toolkit keeps
        // exclusive, the option reached is selected, by its click, whose
        // handlers may move the focus on (the financial calculator's mode, to
        // its first box) as the mouse's click does; elsewhere nothing changes.
        QRadioButton* reached = landed;
        if (!exclusive || !wasOn) {
          EXPECT_EQ(ChangedChoice(before, after), "") << "changed by an arrow that selects nothing";
        } else if (dialogs.Calls().size() == asked) {
          for (QRadioButton* o : group)
            if (o->isChecked()) reached = o;
          if (reached == option) {
            ADD_FAILURE() << "the arrow from the selected option left it selected, not " << Describe(named.front());
            continue;
          }
        }
        EXPECT_TRUE(std::find(named.begin(), named.end(), reached) != named.end())
            << "the arrow went to " << Describe(reached) << ", not to " << Describe(named.front());
      }
    }
    walked += any;
  }
  EXPECT_GE(walked, row.groups);
}

INSTANTIATE_TEST_SUITE_P(Windows, ArrowStaysInItsGroup, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

// Every window with options is a row of the table.
TEST_F(Walk, EveryWindowWithOptionsIsARowOfArrowStaysInItsGroup) {
  for (const QString& name : program.Windows().Names()) {
    auto* window = qobject_cast<platform::ui::Form*>(program.Load(name));
    if (!window || Groups(*window).empty()) continue;
    EXPECT_TRUE(std::any_of(std::begin(kWindows), std::end(kWindows),
                            [&name](const WindowRow& row) { return name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0; }))
        << name.toStdString() << " holds options and is no row";
  }
}

// ---- Impute Income's median --------------------------------------------------------

// The claimant's Impute Income, the median chosen by the arrows from "Do Not
// Impute" (Down twice), then Right, Down and Down with `modifiers` on it and
// the window closed: the median figures before and after the keys, and the
// wages the window imputed.
struct Chord {
  const char* name;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const Chord& chord, std::ostream* out) { *out << chord.name; }

class ImputedMedianKept : public ::testing::TestWithParam<Chord> {};

TEST_P(ImputedMedianKept, AfterRightAndDown) {
  using namespace casecommands;
  const Qt::KeyboardModifiers modifiers = GetParam().modifiers;
  Started s;
  QString yearly;  // the median figure chosen
  InIncomeWindow(s, true, [&](income::IncomeWindow& w) {
    InFront(w);
    const auto modal = testenv::WhenModal<tools::ui::Form23>([&](tools::ui::Form23& impute) {
      InFront(impute);
      Click(impute.DoNotImpute);  // already chosen: the keyboard there
      ASSERT_TRUE(impute.DoNotImpute->hasFocus());
      QTest::keyClick(impute.DoNotImpute, Qt::Key_Down);
      ASSERT_TRUE(impute.WageImpute->hasFocus() && impute.WageImpute->isChecked());
      QTest::keyClick(impute.WageImpute, Qt::Key_Down);
      ASSERT_TRUE(impute.MedianImpute->hasFocus() && impute.MedianImpute->isChecked());
      const std::string monthly = impute.GrossMedian->text().toStdString();
      yearly = impute.GrossMedianYr->text();
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
      EXPECT_EQ(Describe(QApplication::focusWidget()), Describe(impute.MedianImpute));
      EXPECT_TRUE(impute.MedianImpute->isChecked());
      EXPECT_TRUE(impute.Option1->isChecked()) << "Male";
      EXPECT_TRUE(impute.CPSAll->isChecked()) << "All Workers";
      EXPECT_EQ(impute.GrossMedian->text().toStdString(), monthly) << "the median figure changed";
      EXPECT_EQ(impute.GrossMedianYr->text().toStdString(), yearly.toStdString());
      impute.close();
    });
    QTest::mouseClick(w.MenuBar(), Qt::LeftButton, {}, w.MenuBar()->actionGeometry(w.Impute).center());
    InFront(w);
    Exit(w);
  });
  ASSERT_TRUE(yearly.startsWith('$')) << yearly.toStdString();
  EXPECT_EQ(s.program.Case.Income.Claim.YrEarned, yearly.mid(1).remove(',').toDouble()) << "the wages imputed";
}

INSTANTIATE_TEST_SUITE_P(ArrowStaysInItsGroup, ImputedMedianKept,
                         ::testing::Values(Chord{"Alone", Qt::NoModifier}, Chord{"Ctrl", Qt::ControlModifier},
                                           Chord{"Alt", Qt::AltModifier}, Chord{"Shift", Qt::ShiftModifier}),
                         [](const ::testing::TestParamInfo<Chord>& info) { return std::string(info.param.name); });

}  // namespace
