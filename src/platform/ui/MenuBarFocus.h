#pragma once

class QCoreApplication;

namespace platform::ui {

// The control a window's menu bar takes the keyboard from (Alt, F10, or a
// menu opened with the mouse and closed by Escape) is not left by that: a
// box keeps its text, its selection and its caret, and runs nothing it runs
// when left (AmountLimitGuard::EntersOrLeaves). In the bar, Tab and the
// arrows move along its titles; where the keyboard goes from the bar
// decides what it was:
// - back to that control (Escape, Alt or F10 again, a command chosen that
//   leaves the focus there): no leaving; the control comes back as it was,
//   its selection too. A click into it gives it back so too, and the click
//   then places the caret as it does in a box that has the keyboard;
// - a click in the window on what takes no focus (a button the keyboard
//   reaches only by Tab, a caption, the window's ground): the keyboard goes
//   back to that control first, and the click then acts as a click straight
//   from it (a button's command runs with the keyboard in the box), the bar
//   drawn without the keyboard;
// - to another control of the window (a click into another box or on a
//   button that takes the focus, a command that moves the focus): the
//   control is left first, exactly as that click would leave it from the
//   control itself: the same handlers, messages and refusals (a refusal
//   takes the focus back into the box, and the click then finds the focus
//   elsewhere);
// - to another window (a command chosen by the keyboard that opens one, or
//   another window clicked): the control is again the one its window gives
//   the focus to when it is active once more, as after a command chosen with
//   the mouse.
// Installed on `application` (a QApplication) with the desktop's keys, once
// (UseDesktopKeys, MenuKeys.h).
void FollowMenuBarFocus(QCoreApplication* application);

}  // namespace platform::ui
