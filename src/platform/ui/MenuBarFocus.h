#pragma once

class QCoreApplication;

namespace platform::ui {

// The control a window's menu bar takes the keyboard from (Alt, F10, or a
// menu opened with the mouse and closed by Escape) is not left by that: a
// box keeps its text, its selection and its caret, and runs nothing it runs
// when left (AmountLimitGuard::EntersOrLeaves). Where the keyboard goes from
// the bar decides what it was:
// - back to that control (Escape, Alt or F10 again, a command chosen that
//   leaves the focus there, a click into it): no leaving; the control comes
//   back as it was, its selection too;
// - to another control of the window (a click into another box or on a
//   button, Tab, a command that moves the focus): the control is left first,
//   exactly as that click or key would leave it from the control itself:
//   the same handlers, messages and refusals (a refusal takes the focus back
//   into the box, and the click then finds the focus elsewhere);
// - to another window (a command chosen by the keyboard that opens one, or
//   another window clicked): the control is again the one its window gives
//   the focus to when it is active once more, as after a command chosen with
//   the mouse.
// Installed on `application` (a QApplication) with the desktop's keys, once
// (UseDesktopKeys, MenuKeys.h).
void FollowMenuBarFocus(QCoreApplication* application);

}  // namespace platform::ui
