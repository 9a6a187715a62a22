#include "platform/ui/MenuKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {

// Eats a box's key presses made with Alt.
class AltChordFilter : public QObject {
 public:
  explicit AltChordFilter(QObject* box) : QObject(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress && IsAltChord(*static_cast<QKeyEvent*>(event));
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
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        key->isAutoRepeat())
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
  // Ctrl+Alt is AltGr where the system reports it so.
  if (!(m & Qt::AltModifier) || (m & Qt::ControlModifier)) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

void KeepAltChordsFromTyping(QWidget& box) { box.installEventFilter(new AltChordFilter(&box)); }

void ReachMenusByKeyboard(QWidget& window, QMenuBar& bar) { new MenuBarKeys(window, bar); }

}  // namespace platform::ui
