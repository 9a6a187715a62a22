#include "platform/ui/OptionTab.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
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

// Takes the Tab keys of the program's windows: for the one key, only the
// Tab stop of each group of options takes Tab, and the toolkit moves the
// focus as ever among the controls that do; then every option takes Tab as
// it did, so the arrows, which move the focus by Tab order in a group a
// window keeps itself, reach every option as before.
class OptionTabFilter : public QObject {
 public:
  explicit OptionTabFilter(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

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

}  // namespace

void TabToChosenOptions(QCoreApplication* application) {
  if (application) new OptionTabFilter(*application);
}

}  // namespace platform::ui
