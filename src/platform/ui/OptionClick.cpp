#include "platform/ui/OptionClick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include "platform/ui/RefusedPress.h"

namespace platform::ui {

namespace {

bool IsPressKey(const QKeyEvent* key) { return key->key() == Qt::Key_Space || key->key() == Qt::Key_Select; }

}  // namespace

void OptionClick::Attach(QRadioButton* option) {
  if (!option || IsAttached(option)) return;
  new OptionClick(option);
}

bool OptionClick::IsAttached(const QRadioButton* option) {
  return option->findChild<OptionClick*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

OptionClick::OptionClick(QRadioButton* option) : QObject(option), option_(option) {
  option->installEventFilter(this);
}

void OptionClick::Forget() { mouseTaken_ = keyTaken_ = false; }

bool OptionClick::eventFilter(QObject* watched, QEvent* event) {
  if (watched != option_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton) break;
      // A new press: a press taken before it has had its release, or its
      // release went elsewhere (a modal message took it).
      mouseTaken_ = false;
      // A box refused the focus this press was to give the option: the
      // option is not pressed, so it is drawn as it stands.
      if (PressFocusRefused(*option_, *press)) return true;
      // The focus has come with the press already; the option takes the
      // press and its release and stays as it is.
      if (option_->isChecked()) {
        mouseTaken_ = true;
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (mouseTaken_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        mouseTaken_ = false;
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!IsPressKey(key)) break;
      if (key->isAutoRepeat() && keyTaken_) return true;
      keyTaken_ = option_->isChecked();
      if (keyTaken_) return true;
      break;
    }
    case QEvent::KeyRelease:
      if (keyTaken_ && IsPressKey(static_cast<QKeyEvent*>(event))) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) keyTaken_ = false;
        return true;
      }
      break;
    case QEvent::FocusOut:
    case QEvent::Hide:
      // The release of a taken press cannot come to the option any more (the
      // focus went elsewhere, a modal window opened over it, it was hidden).
      Forget();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform::ui
