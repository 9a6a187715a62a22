#include "platform/ui/HeldKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QtGlobal>

namespace platform::ui {

namespace {

// A key event as the keyboard gives it: its key, where it lies on the
// keyboard and when.
struct KeyStroke {
  int key = 0;
  quint32 scanCode = 0;
  quint64 time = 0;

  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

KeyStroke StrokeOf(const QKeyEvent& key) { return {key.key(), key.nativeScanCode(), key.timestamp()}; }

// Made by the keyboard, not by a program: it has a scan code and a time.
bool FromTheKeyboard(const KeyStroke& stroke) { return stroke.scanCode != 0 && stroke.time != 0; }

// Marks the unmarked repeats of a held key (HeldKeys.h). A release is seen
// at every receiver it passes (the window, the control with the focus, its
// parents); the last one from the keyboard is the one a repeat's press
// follows at the same time.
class HeldKeyRepeats : public QObject {
 public:
  explicit HeldKeyRepeats(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      const KeyStroke stroke = StrokeOf(*static_cast<const QKeyEvent*>(event));
      if (FromTheKeyboard(stroke)) lastRelease_ = stroke;
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& press = *static_cast<const QKeyEvent*>(event);
    const KeyStroke stroke = StrokeOf(press);
    if (press.isAutoRepeat() || !FromTheKeyboard(stroke) || stroke != lastRelease_) return false;
    QKeyEvent repeat(QEvent::KeyPress, press.key(), press.modifiers(), press.nativeScanCode(),
                     press.nativeVirtualKey(), press.nativeModifiers(), press.text(), true,
                     static_cast<quint16>(press.count()), press.device());
    repeat.setTimestamp(press.timestamp());
    QCoreApplication::sendEvent(watched, &repeat);
    event->setAccepted(repeat.isAccepted());
    return true;
  }

 private:
  KeyStroke lastRelease_;
};

}  // namespace

void MarkHeldKeyRepeats(QCoreApplication& application) { new HeldKeyRepeats(application); }

}  // namespace platform::ui
