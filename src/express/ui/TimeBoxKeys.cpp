#include "express/ui/TimeBoxKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace express {

std::optional<QString> TimeBoxKeys::Track(QLineEdit* box, const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // A key pressed here, or the first repeat here of a key held since
      // another box: the text before it.
      if (!static_cast<const QKeyEvent*>(event)->isAutoRepeat() || pressedIn_ != box) {
        pressedIn_ = box;
        textBefore_ = box->text();
      }
      return std::nullopt;
    case QEvent::KeyRelease: {
      // Every release, a repeat's too, however it is marked: the last one
      // cannot be told from the others until the press that follows it.
      if (pressedIn_ != box) return std::nullopt;
      const QString before = textBefore_;
      textBefore_ = box->text();
      return before;
    }
    case QEvent::FocusOut:
      if (pressedIn_ == box) pressedIn_ = nullptr;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace express
