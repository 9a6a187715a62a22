#pragma once

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace platform::ui {

// The keys of the desktop, in every window and dialog the program shows:
// - a key pressed with Alt never types into a box (a line edit, text edit,
//   spin box or combo box: a window's of the program and the toolkit's
//   dialogs' alike), whatever comes with it (Ctrl, Shift, Meta): Alt is the
//   menus' key. AltGr keeps typing its characters (on X11 it comes as a
//   modifier of its own; on Wayland as the AltGr key, its characters
//   without Alt);
// - Alt pressed and released alone, or F10, moves the keyboard into the
//   window's menu bar, its first title highlighted as a title with its menu
//   down is drawn: the arrows move between the titles and down into a menu,
//   Enter chooses, Escape goes back and gives the keyboard back to the
//   control that had it (so does Alt or F10 again). F10 in an open menu does
//   what Alt does there: the menu closes, the keyboard back in the control.
//   The menu captions carry no access letters;
// - Enter or the keypad's Enter on a focused command button presses it as
//   Space does: drawn down on the key's press, clicked on its release. A
//   window that presses a default button on Enter (the program's message
//   box) and the toolkit's dialogs keep their own Enter;
// - Enter and F10 take a key's first press, never its repeats (the
//   held-key rule, HeldKeys.h);
// - Tab or Shift+Tab into a group of options lands on its chosen option,
//   and from an option leaves its group; an arrow on an option moves within
//   its group only (OptionTab.h).
// The focus a box loses to the menu bar is no leaving of the box
// (AmountLimitGuard::EntersOrLeaves), as a menu opened with the mouse.

// Whether `event` is a key pressed with Alt (and not AltGr) that would type
// a character.
bool IsAltChord(const QKeyEvent& event);

// Takes the keys above (Alt chords in boxes, F10 in an open menu, Enter on a
// command button) for the whole application: one filter of the
// application's events, installed by the first call with the menu bars'
// follower of the keyboard (FollowMenuBarFocus), the options' Tab
// (TabToChosenOptions), their arrows (ArrowsWithinOptionGroups) and, last so
// that it sees every key first, the mark of a held key's repeats
// (MarkHeldKeyRepeats); a later call does nothing.
// Every window (Form) and the dialogs as shown (QtDialogs) call it.
void UseDesktopKeys();

// A new menu bar for `window` that draws the title holding the keyboard
// highlighted, as a title with its menu down is drawn, in the bar's own
// colours (the toolkit's style highlights a title only with its menu down).
QMenuBar* MenuBarShowingTheKeyboard(QWidget& window);

// F10 anywhere in `window` gives the keyboard to `bar`, the window's menu
// bar, as Alt pressed and released alone does (the toolkit's own Alt
// navigation of a menu bar).
void ReachMenusByKeyboard(QWidget& window, QMenuBar& bar);

}  // namespace platform::ui
