#pragma once

class QCoreApplication;

namespace platform::ui {

// How Tab reaches the options of the program's windows (every option a
// window adds, Form::add; a group is the options of one container):
// - Tab or Shift+Tab into a group lands on its chosen option, on the first
//   in Tab order where none is chosen (or the chosen one cannot take the
//   focus: hidden or disabled), so Space there changes nothing;
// - Tab or Shift+Tab from an option leaves its group, to the control after
//   the group or before it;
// - the arrows move among the options as the toolkit moves them (in a group
//   the toolkit keeps exclusive, to the next option, selecting it; in one a
//   window keeps itself, to the next control, selecting nothing).
// The toolkit's own rule (an exclusive group takes Tab only at the option
// that last had the focus) follows the focus, not the choice, and holds
// nothing for a group a window keeps itself: a choice made by code, a file
// or the mouse elsewhere, or a group not yet entered, would have Tab land on
// another option, where Space changes the choice.
// One filter of the application's Tab keys, installed once with the
// desktop's other keys (UseDesktopKeys).
void TabToChosenOptions(QCoreApplication* application);

}  // namespace platform::ui
