/*
 * Tells whether a left press on a control taking click focus finds its window's focus held by
 * another control.
 */
#include "platform/ui/RefusedPress.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform::ui {

bool PressFocusRefused(const QWidget& target, const QMouseEvent& press) {
  const QWidget* focus = target.window()->focusWidget();
  return press.button() == Qt::LeftButton && (target.focusPolicy() & Qt::ClickFocus) && focus && focus != &target;
}

}  // namespace platform::ui
