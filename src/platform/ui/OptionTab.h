#pragma once

class QCoreApplication;

namespace platform::ui {

// How Tab and the arrows reach the options of the program's windows (every
// option a window adds, Form::add; a group is the options of one container):
// - Tab or Shift+Tab into a group lands on its chosen option, on the first
//   in Tab order where none is chosen (or the chosen one cannot take the
//   focus: hidden or disabled), so Space there changes nothing;
// - Tab or Shift+Tab from an option leaves its group, to the control after
//   the group or before it;
// - an arrow moves among the options of the option's own group only, passing
//   by those Tab may not land on (hidden, disabled, covered by a frame laid
//   over them), and at the group's end does nothing: in a group the toolkit
//   keeps exclusive, to the nearest option in the arrow's direction (first
//   those beside it across the direction), selecting it as a click does when
//   the option left was selected; in one a window keeps itself, to the next
//   option of the group in Tab order (Right, Down) or the one before (Up,
//   Left), selecting nothing.
// The toolkit's own rule (an exclusive group takes Tab only at the option
// that last had the focus) follows the focus, not the choice, and holds
// nothing for a group a window keeps itself: a choice made by code, a file
// or the mouse elsewhere, or a group not yet entered, would have Tab land on
// another option, where Space changes the choice. Its arrows count into an
// exclusive group the exclusive options of every container within the
// group's container (a window's own options reach into a frame of options
// beside them), and in a group a window keeps itself move to the next
// control of the window, out of the group.
// Each is one filter of the application's keys, installed once with the
// desktop's other keys (UseDesktopKeys).
void TabToChosenOptions(QCoreApplication* application);

void ArrowsWithinOptionGroups(QCoreApplication* application);

}  // namespace platform::ui
