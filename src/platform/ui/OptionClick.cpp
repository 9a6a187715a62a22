#include "platform/ui/OptionClick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

namespace platform::ui {

namespace {

bool IsPressKey(const QKeyEvent* key) { return key->key() == Qt::Key_Space || key->key() == Qt::Key_Select; }

}  // namespace

void OptionClick::Attach(QRadioButton* option) {
  if (!option || option->findChild<OptionClick*>(QString(), Qt::FindDirectChildrenOnly)) return;
  new OptionClick(option);
}

OptionClick::OptionClick(QRadioButton* option) : QObject(option), option_(option) {
  option->installEventFilter(this);
}

bool OptionClick::eventFilter(QObject* watched, QEvent* event) {
  if (watched != option_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The focus has come with the press already; the option takes the
      // press and its release and stays as it is.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && option_->isChecked()) {
        mouseTaken_ = true;
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (mouseTaken_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        mouseTaken_ = false;
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (IsPressKey(static_cast<QKeyEvent*>(event)) && (keyTaken_ || option_->isChecked())) {
        keyTaken_ = true;
        return true;
      }
      break;
    case QEvent::KeyRelease:
      if (keyTaken_ && IsPressKey(static_cast<QKeyEvent*>(event))) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) keyTaken_ = false;
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform::ui
