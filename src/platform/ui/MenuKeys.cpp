#include "platform/ui/MenuKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

#include "platform/ui/HeldKeys.h"
#include "platform/ui/MenuBarFocus.h"
#include "platform/ui/OptionTab.h"

namespace platform::ui {

namespace {

constexpr const char* kDesktopKeysName = "DesktopKeys";

// F10 alone, as the user presses it, not its repeat (HeldKeys.h).
bool IsF10(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key.isAutoRepeat();
}

// Enter or the keypad's Enter alone, as the user presses or releases it,
// not its repeat (HeldKeys.h).
bool IsEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key.isAutoRepeat();
}

// A control that takes typed characters, or a list dropped down from one (a
// box's completions, a combo box's list), which hands it the keys it does
// not take itself.
bool IsBox(const QObject* watched) {
  if (const auto* list = qobject_cast<const QAbstractItemView*>(watched))
    return list->window()->windowType() == Qt::Popup;
  return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QTextEdit*>(watched) ||
         qobject_cast<const QPlainTextEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched) ||
         qobject_cast<const QComboBox*>(watched);
}

// The command button an Enter pressed in `watched` presses as Space does: a
// focused push button that takes no Enter of its own (an automatic default
// button of a dialog does), in a window that leaves Enter to it: not a
// dialog, nor a window with a default button (the message box), both of
// which press that button on Enter themselves.
QPushButton* ButtonEnterPresses(QObject* watched) {
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!button || !button->hasFocus() || button->autoDefault() || button->isDefault()) return nullptr;
  QWidget* window = button->window();
  if (qobject_cast<QDialog*>(window)) return nullptr;
  const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
  if (std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDefault(); })) return nullptr;
  return button;
}

// The application's filter of the keys the desktop gives every window and
// dialog alike (MenuKeys.h).
class DesktopKeys : public QObject {
 public:
  explicit DesktopKeys(QObject* application) : QObject(application) { setObjectName(kDesktopKeysName); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return pressed(watched, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease) return released(watched, *static_cast<QKeyEvent*>(event));
    return false;
  }

 private:
  bool pressed(QObject* watched, const QKeyEvent& key) {
    // Alt is the menus' key: its chords type nothing.
    if (IsAltChord(key)) return IsBox(watched);
    // An open menu takes the keys: F10 there is Alt there.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && IsF10(key)) {
      QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
      QCoreApplication::sendEvent(menu, &alt);
      return true;
    }
    if (QPushButton* button = IsEnter(key) ? ButtonEnterPresses(watched) : nullptr) {
      if (!AsSpace(*button, key)) return false;
      pressedByEnter_ = button;
      return true;
    }
    return false;
  }

  // The key comes to the window first, then to the control with the focus:
  // only the button's own release counts. It clicks, and runs the button's
  // command, only if the press drew it down and it is still down (a loss of
  // the focus lets it up).
  bool released(QObject* watched, const QKeyEvent& key) {
    if (!IsEnter(key) || !pressedByEnter_ || pressedByEnter_.data() != watched) return false;
    QPushButton& button = *pressedByEnter_;
    pressedByEnter_ = nullptr;
    return button.isDown() && AsSpace(button, key);
  }

  // `key` given to `button` as Space: whether the button took it.
  static bool AsSpace(QPushButton& button, const QKeyEvent& key) {
    QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&button, &space);
    return space.isAccepted();
  }

  QPointer<QPushButton> pressedByEnter_;  // the button the last Enter drew down
};

// Draws the title that has the keyboard (the bar has the focus: Alt or F10
// gave it) as the style draws a title with its menu down.
class KeyboardMenuBar : public QMenuBar {
 public:
  using QMenuBar::QMenuBar;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && (option->state & QStyle::State_Selected)) option->state |= QStyle::State_Sunken;
  }
};

// Takes F10 in a window to its menu bar as Alt alone goes there. The menu
// bar's own keyboard mode (the toolkit's Alt navigation) does the rest: it
// watches the window for an Alt pressed alone and takes the keyboard when it
// is released, until Escape, a click or Alt again; arrows and Enter work
// the menus from there.
class MenuBarKeys : public QObject {
 public:
  MenuBarKeys(QWidget& window, QMenuBar& bar) : QObject(&bar), window_(&window), bar_(&bar) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress || !IsF10(*static_cast<const QKeyEvent*>(event)))
      return false;
    TapAlt();
    return true;
  }

 private:
  // F10 does what Alt pressed and released alone does: the bar takes the
  // keyboard (or gives it back when it has it).
  void TapAlt() {
    if (!bar_ || !bar_->isVisible() || bar_->actions().isEmpty()) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window_, &press);
    if (!bar_) return;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_, &release);
  }

  QPointer<QWidget> window_;
  QPointer<QMenuBar> bar_;
};

}  // namespace

bool IsAltChord(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  // AltGr, where the system reports it as a modifier of its own.
  if (!(m & Qt::AltModifier) || (m & Qt::GroupSwitchModifier)) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

void UseDesktopKeys() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application ||
      application->findChild<QObject*>(QLatin1String(kDesktopKeysName), Qt::FindDirectChildrenOnly))
    return;
  application->installEventFilter(new DesktopKeys(application));
  // Installed after the keys' filter, so it sees a bar's keys first.
  FollowMenuBarFocus(application);
  // Tab into a group of options lands on the chosen one.
  TabToChosenOptions(application);
  // An arrow on an option moves within its group.
  ArrowsWithinOptionGroups(application);
  // Installed last, so it sees every key first: the other filters know a
  // held key's repeats by their mark.
  MarkHeldKeyRepeats(*application);
}

QMenuBar* MenuBarShowingTheKeyboard(QWidget& window) { return new KeyboardMenuBar(&window); }

void ReachMenusByKeyboard(QWidget& window, QMenuBar& bar) { new MenuBarKeys(window, bar); }

}  // namespace platform::ui
