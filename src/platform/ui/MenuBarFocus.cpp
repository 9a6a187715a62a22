#include "platform/ui/MenuBarFocus.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {

// Follows, for the whole application, the control a menu bar takes the
// keyboard from: the toolkit's menu bar sends it a focus-out (reason
// MenuBarFocusReason) as it takes the keyboard and, when it gives the
// keyboard back (Escape, Alt again, a command chosen), a focus-in of the
// same reason; when the keyboard goes elsewhere from the bar, the control
// hears nothing more. This filter tells it then.
class MenuBarFocusFilter : public QObject {
 public:
  explicit MenuBarFocusFilter(QApplication& app) : QObject(&app) {
    app.installEventFilter(this);
    connect(&app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (held_ && now == held_) GiveBack();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* bar = qobject_cast<QMenuBar*>(watched);
      return bar && ChoseCommand(*bar, *static_cast<QKeyEvent*>(event));
    }
    if (!watched->isWidgetType()) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      ClickedFromTheBar(*static_cast<QWidget*>(watched));
      return false;  // the click goes on as ever
    }
    if (event->type() == QEvent::FocusIn && held_ && watched == held_.data() &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
      // A click into the control held gives it the keyboard back: it was
      // never left, and the click then places the caret as in a box that
      // has the keyboard.
      QFocusEvent back(QEvent::FocusIn, Qt::MenuBarFocusReason);
      QCoreApplication::sendEvent(watched, &back);
      return true;
    }
    if (event->type() != QEvent::FocusOut) return false;
    auto* control = static_cast<QWidget*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (auto* bar = qobject_cast<QMenuBar*>(control)) {
      BarLeft(*bar, reason);
    } else if (reason == Qt::MenuBarFocusReason && qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
      Hold(*control);
    }
    return false;  // every control handles its focus-out as ever
  }

 private:
  // Enter or Space on a title of the bar that has no menu chooses its
  // command. The bar first gives the keyboard back (as Escape does), so the
  // command runs as one chosen with the mouse runs: with the keyboard where
  // it was, the control held not left. (The toolkit's bar would run it first
  // and give the keyboard back after, to no control when the command opened
  // a window.)
  static bool ChoseCommand(QMenuBar& bar, const QKeyEvent& key) {
    const int k = key.key();
    if ((k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !bar.hasFocus())
      return false;
    QAction* command = bar.activeAction();
    if (!command || command->menu() || !command->isEnabled()) return false;
    GiveKeyboardBack(bar);
    command->activate(QAction::Trigger);
    return true;
  }

  // A click in the window of a bar that has the keyboard, on what takes no
  // focus from it (a button that takes the keyboard only by Tab, a label,
  // the window's ground): the keyboard goes back to the control held first,
  // so that the click acts as a click straight from the control, which
  // keeps the keyboard. (A click on what takes the focus has moved it
  // before the press arrives: BarLeft.)
  void ClickedFromTheBar(QWidget& clicked) {
    if (!held_) return;
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar || &clicked == bar || bar->isAncestorOf(&clicked) || clicked.window() != bar->window() ||
        held_->window() != bar->window())
      return;
    GiveKeyboardBack(*bar);
  }

  // The bar gives the keyboard back to the control it took it from, as
  // Escape in the bar does (its focus-in: GiveBack).
  static void GiveKeyboardBack(QMenuBar& bar) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &escape);
  }

  // The control the bar takes the keyboard from, before its own focus-out
  // (a line edit clears its selection there).
  void Hold(QWidget& control) {
    held_ = &control;
    selection_ = {};
    if (const auto* box = qobject_cast<QLineEdit*>(&control)) {
      selection_.caret = box->cursorPosition();
      if (box->hasSelectedText()) {
        selection_.start = box->selectionStart();
        selection_.length = box->selectionLength();
      }
    }
  }

  // The bar loses the keyboard; the focus has already gone where it goes.
  void BarLeft(QMenuBar& bar, Qt::FocusReason reason) {
    // A menu dropping down keeps the bar the keyboard's.
    if (!held_ || reason == Qt::PopupFocusReason) return;
    QWidget* held = held_;
    if (held->window() != bar.window()) return;
    QWidget* now = QApplication::focusWidget();
    if (now == held) return;  // given back: GiveBack, as its focus-in is handled
    if (reason == Qt::ActiveWindowFocusReason) {
      // Another window has the keyboard (a command chosen opened it): the
      // control is the one its window gives the focus to when it is active
      // again, as after a command chosen with the mouse.
      held->setFocus(Qt::MenuBarFocusReason);
      GiveBack();
      return;
    }
    // Another control of the window has the focus: the control held is
    // left now, as that click or key would have left it. The bar, which
    // lets its title go only after this, is drawn without the keyboard
    // first, so a message the leaving shows has no title highlighted under
    // it.
    held_ = nullptr;
    bar.update();
    QFocusEvent left(QEvent::FocusOut, reason == Qt::MenuBarFocusReason ? Qt::OtherFocusReason : reason);
    QCoreApplication::sendEvent(held, &left);
  }

  // The control held has the keyboard back, or will have when its window is
  // active again: as it was, its selection too.
  void GiveBack() {
    QWidget* held = held_;
    held_ = nullptr;
    auto* box = qobject_cast<QLineEdit*>(held);
    if (!box) return;
    if (selection_.start < 0) {
      box->setCursorPosition(selection_.caret);
    } else if (selection_.caret == selection_.start) {
      box->setSelection(selection_.start + selection_.length, -selection_.length);
    } else {
      box->setSelection(selection_.start, selection_.length);
    }
  }

  struct Selection {
    int start = -1;  // none
    int length = 0;
    int caret = 0;
  };
  QPointer<QWidget> held_;
  Selection selection_;
};

}  // namespace

void FollowMenuBarFocus(QCoreApplication* application) {
  if (auto* app = qobject_cast<QApplication*>(application)) new MenuBarFocusFilter(*app);
}

}  // namespace platform::ui
