#pragma once

// Keys sent to a window as the X window system sends them: spontaneous key
// events with the key's code on the keyboard and a time, each press after
// its shortcut override, and a held key as X repeats it, most of its repeats
// unmarked. The program's own filters (the held-key rule,
// platform/ui/HeldKeys.h) see them as they see a person's keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <QtTest/qtestspontaneevent.h>

#include <cstddef>
#include <vector>

namespace testenv {

// A key as the window system gives it: its key, its code on the keyboard
// (the keycode and keysym of a US keyboard) and the text it types.
struct Keyboard {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;
  quint32 keysym;
  QString text;
};

inline Keyboard KeyboardOf(Qt::Key key) {
  // The digits: keycodes 10 ("1") to 18 ("9"), then 19 ("0").
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const int digit = key - Qt::Key_0;
    return {key, Qt::NoModifier, quint32(digit == 0 ? 19 : 9 + digit), quint32(0x30 + digit),
            QString(QChar(u'0' + digit))};
  }
  switch (key) {
    case Qt::Key_Tab: return {key, Qt::NoModifier, 23, 0xff09, QStringLiteral("\t")};
    case Qt::Key_Shift: return {key, Qt::ShiftModifier, 50, 0xffe1, QString()};
    case Qt::Key_Period: return {key, Qt::NoModifier, 60, 0x2e, QStringLiteral(".")};
    case Qt::Key_Return: return {key, Qt::NoModifier, 36, 0xff0d, QStringLiteral("\r")};
    case Qt::Key_Enter: return {key, Qt::KeypadModifier, 104, 0xff8d, QStringLiteral("\r")};
    case Qt::Key_Space: return {key, Qt::NoModifier, 65, 0x20, QStringLiteral(" ")};
    case Qt::Key_Down: return {key, Qt::NoModifier, 116, 0xff54, QString()};
    case Qt::Key_End: return {key, Qt::NoModifier, 115, 0xff57, QString()};
    case Qt::Key_Home: return {key, Qt::NoModifier, 110, 0xff50, QString()};
    case Qt::Key_Backspace: return {key, Qt::NoModifier, 22, 0xff08, QStringLiteral("\b")};
    default: ADD_FAILURE() << "no keyboard code for key " << key; return {key, Qt::NoModifier, 0, 0, QString()};
  }
}

// The window system's clock: each call a time later than any before, in
// this test or another of the process.
inline quint64 Later(quint64 by = 10'000) {
  static quint64 clock = 1'000'000;
  return clock += by;
}

// One key event sent to `window` as the window system sends it: spontaneous,
// at its time, a press preceded by its shortcut override.
inline void SendAsTheWindowSystem(QWidget& window, QEvent::Type type, const Keyboard& k, quint64 time,
                                  bool marked) {
  QWindow* handle = window.windowHandle();
  ASSERT_TRUE(handle) << "no window to send the key to";
  if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(handle, static_cast<ulong>(time), k.key, k.modifiers,
                                                                k.text, marked))
    return;
  QKeyEvent event(type, k.key, k.modifiers, k.scanCode, k.keysym, 0, k.text, marked);
  event.setTimestamp(time);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(handle, &event);
}

// A key pressed and let go at once, on its own.
inline void PressOnce(QWidget& window, Qt::Key key) {
  const Keyboard k = KeyboardOf(key);
  const quint64 at = Later();
  SendAsTheWindowSystem(window, QEvent::KeyPress, k, at, false);
  SendAsTheWindowSystem(window, QEvent::KeyRelease, k, at + 90, false);
}

// A key held down as X sends it: its press, then from half a second on a
// release and a press for each of `repeats` repeats, the two at one time,
// 33 ms apart, then the release of the key let go. The toolkit marks a
// repeat only when it finds the repeat's press waiting as it handles the
// release: here the third and fourth are marked, the others come plain, as
// most do.
class HeldKey {
 public:
  explicit HeldKey(Qt::Key key, int repeats = 6) : key_(KeyboardOf(key)) {
    const quint64 start = Later();
    strokes_.push_back({QEvent::KeyPress, start, false});
    for (int i = 0; i < repeats; ++i) {
      const quint64 at = start + 500 + 33 * static_cast<quint64>(i);
      const bool marked = i == 2 || i == 3;
      strokes_.push_back({QEvent::KeyRelease, at, marked});
      strokes_.push_back({QEvent::KeyPress, at, marked});
    }
    strokes_.push_back({QEvent::KeyRelease, start + 500 + 33 * static_cast<quint64>(repeats) + 12, false});
    Later(600 + 33 * static_cast<quint64>(repeats));  // the next key comes after the hold
  }

  // Sends what is left of the hold to `window` while it is shown (the
  // window in front, which the keys go to). A stroke may run a command that
  // shows a question; a modal act then sends the rest to the question.
  void SendWhileShown(QWidget& window) {
    while (next_ < strokes_.size() && window.isVisible()) {
      const Stroke stroke = strokes_[next_++];
      SendAsTheWindowSystem(window, stroke.type, key_, stroke.time, stroke.marked);
    }
  }
  // The rest of the hold is not sent.
  void Drop() { next_ = strokes_.size(); }

 private:
  struct Stroke {
    QEvent::Type type;
    quint64 time;
    bool marked;
  };
  Keyboard key_;
  std::vector<Stroke> strokes_;
  std::size_t next_ = 0;
};

}  // namespace testenv
