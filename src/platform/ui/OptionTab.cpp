#include "platform/ui/OptionTab.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/OptionClick.h"

namespace platform::ui {

namespace {

// Tab or Shift+Tab as the toolkit moves the focus by it (not with Ctrl or
// Alt, which belong to tab pages and the window system).
bool IsTab(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Whether a control drawn over `control` hides it whole: a sibling of it,
// or of a container it lies in, stacked above it, shown and filling its
// background (a frame laid over another in the same place).
bool Covered(const QWidget& control, const QWidget& window) {
  QRect area = control.rect();
  for (const QWidget* w = &control; w != &window && w->parentWidget(); w = w->parentWidget()) {
    area.translate(w->pos());  // into the parent's coordinates
    bool above = false;
    for (const QObject* sibling : w->parentWidget()->children()) {
      if (sibling == w) {
        above = true;
        continue;
      }
      const auto* over = qobject_cast<const QWidget*>(sibling);
      if (above && over && !over->isWindow() && !over->isHidden() &&
          (over->autoFillBackground() || over->testAttribute(Qt::WA_OpaquePaintEvent)) &&
          over->geometry().contains(area))
        return true;
    }
  }
  return false;
}

// Whether Tab may give `option` the focus at all: shown, not covered,
// enabled, taking the focus (the toolkit takes only the Tab stop away from
// an option of an exclusive group, never its click).
bool CanTakeFocus(const QRadioButton& option, const QWidget& window) {
  return option.isEnabled() && option.isVisibleTo(&window) && (option.focusPolicy() & Qt::ClickFocus) &&
         !Covered(option, window);
}

// The one option of each group Tab may land on: the option with the focus
// in its own group (so that Tab leaves the group), else the chosen one,
// else the first in Tab order.
std::vector<QRadioButton*> TabStops(QWidget& window, QWidget* focus) {
  std::map<const QWidget*, QRadioButton*> stop;  // by container
  const QWidget* focusGroup = nullptr;
  if (auto* focused = qobject_cast<QRadioButton*>(focus); focused && OptionClick::IsAttached(focused)) {
    focusGroup = focused->parentWidget();
    stop[focusGroup] = focused;
  }
  // The window's options in Tab order.
  int left = 100000;  // a chain that never closes ends too
  for (QWidget* w = window.nextInFocusChain(); w && w != &window && --left > 0; w = w->nextInFocusChain()) {
    auto* option = qobject_cast<QRadioButton*>(w);
    if (!option || !OptionClick::IsAttached(option) || option->parentWidget() == focusGroup ||
        !CanTakeFocus(*option, window))
      continue;
    QRadioButton*& at = stop[option->parentWidget()];
    if (!at || (option->isChecked() && !at->isChecked())) at = option;
  }
  std::vector<QRadioButton*> stops;
  for (const auto& [group, option] : stop) stops.push_back(option);
  return stops;
}

// A filter of the application's events, for as long as the application.
class ApplicationFilter : public QObject {
 public:
  explicit ApplicationFilter(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }
};

// Takes the Tab keys of the program's windows: for the one key, only the
// Tab stop of each group of options takes Tab, and the toolkit moves the
// focus as ever among the controls that do; then every option takes Tab as
// it did.
class OptionTabFilter : public ApplicationFilter {
 public:
  using ApplicationFilter::ApplicationFilter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event == forwarded_ || event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        !IsTab(*static_cast<QKeyEvent*>(event)))
      return false;
    auto* control = static_cast<QWidget*>(watched);
    QWidget& window = *control->window();
    const QList<QRadioButton*> all = window.findChildren<QRadioButton*>();
    std::vector<std::pair<QPointer<QRadioButton>, Qt::FocusPolicy>> kept;
    for (QRadioButton* option : all)
      if (OptionClick::IsAttached(option)) kept.emplace_back(option, option->focusPolicy());
    if (kept.empty()) return false;

    const std::vector<QRadioButton*> stops = TabStops(window, QApplication::focusWidget());
    for (const auto& [option, policy] : kept) {
      const bool stop = std::find(stops.begin(), stops.end(), option.data()) != stops.end();
      option->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
    // The key goes where it was going, as the toolkit delivers it.
    std::unique_ptr<QEvent> key(event->clone());
    QEvent* outer = forwarded_;
    forwarded_ = key.get();
    QCoreApplication::sendEvent(control, key.get());
    forwarded_ = outer;
    for (const auto& [option, policy] : kept)
      if (option) option->setFocusPolicy(policy);
    event->accept();
    return true;
  }

 private:
  QEvent* forwarded_ = nullptr;  // the key on its way, which this filter lets pass
};

// An arrow key, whatever comes with it: the toolkit moves an option's focus
// by every one.
bool IsArrow(const QKeyEvent& key) {
  const int k = key.key();
  return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
}

// The options of `option`'s group besides it that an arrow may reach: those
// Tab may land on.
std::vector<QRadioButton*> GroupAround(const QRadioButton& option) {
  std::vector<QRadioButton*> group;
  const QWidget& window = *option.window();
  for (QObject* child : option.parentWidget()->children()) {
    auto* other = qobject_cast<QRadioButton*>(child);
    if (other && other != &option && OptionClick::IsAttached(other) && CanTakeFocus(*other, window))
      group.push_back(other);
  }
  return group;
}

// In a group the toolkit keeps exclusive, the option nearest `from` in the
// arrow's direction, chosen as the toolkit chooses among the options it
// counts into the group: first those that overlap `from` across the
// direction, by their distance along it, then the others by their distance.
QRadioButton* NearestInDirection(const QRadioButton& from, int key, const std::vector<QRadioButton*>& group) {
  const QRect target = from.geometry();  // all in one container
  const QPoint goal = target.center();
  const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
  QRadioButton* best = nullptr;
  std::int64_t bestScore = -1;
  for (QRadioButton* option : group) {
    if (!option->autoExclusive()) continue;
    const QRect area = option->geometry();
    const QPoint p = area.center();
    const std::int64_t dx = std::abs(p.x() - goal.x()), dy = std::abs(p.y() - goal.y());
    std::int64_t score;
    if (vertical && area.x() < target.right() && target.x() < area.right())
      score = (dy << 16) + dx;
    else if (!vertical && area.y() < target.bottom() && target.y() < area.bottom())
      score = (dx << 16) + dy;
    else
      score = (std::int64_t(1) << 30) + dx * dx + dy * dy;
    if (best && score > bestScore) continue;
    const bool ahead = key == Qt::Key_Up     ? p.y() < goal.y()
                       : key == Qt::Key_Down ? p.y() > goal.y()
                       : key == Qt::Key_Left ? p.x() < goal.x()
                                             : p.x() > goal.x();
    if (ahead) {
      best = option;
      bestScore = score;
    }
  }
  return best;
}

// In a group a window keeps itself, the next option of the group in Tab
// order (`forward`) or the one before, not going round past the window's
// first or last control.
QRadioButton* NextInTabOrder(const QRadioButton& from, bool forward, const std::vector<QRadioButton*>& group) {
  const QWidget* window = from.window();
  int left = 100000;  // a chain that never closes ends too
  for (QWidget* w = forward ? from.nextInFocusChain() : from.previousInFocusChain();
       w && w != window && w != &from && --left > 0; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (std::find(group.begin(), group.end(), w) != group.end()) return static_cast<QRadioButton*>(w);
  }
  return nullptr;
}

// Takes the arrows on the program's options: the focus moves within the
// option's group only, or stays where it is at the group's end.
class OptionArrowFilter : public ApplicationFilter {
 public:
  using ApplicationFilter::ApplicationFilter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsArrow(*static_cast<QKeyEvent*>(event))) return false;
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option || !OptionClick::IsAttached(option) || !option->parentWidget()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    const std::vector<QRadioButton*> group = GroupAround(*option);
    const bool exclusive = option->autoExclusive();
    QRadioButton* next = exclusive ? NearestInDirection(*option, key, group) : NextInTabOrder(*option, forward, group);
    event->accept();
    if (!next) return true;
    // The focus first, then the choice as a click makes it (its handlers
    // run), so that the focus ends where the click leaves it, as with the
    // mouse: the financial calculator's mode puts it in the mode's first box.
    const bool select = exclusive && option->isChecked() && next->isCheckable();
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (select) next->click();
    return true;
  }
};

}  // namespace

void TabToChosenOptions(QCoreApplication* application) {
  if (application) new OptionTabFilter(*application);
}

void ArrowsWithinOptionGroups(QCoreApplication* application) {
  if (application) new OptionArrowFilter(*application);
}

}  // namespace platform::ui
