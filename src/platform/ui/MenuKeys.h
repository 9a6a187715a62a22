#pragma once

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace platform::ui {

// The keyboard's way to a window's menus, as on the desktop:
// - a key pressed with Alt never types into a box: Alt is the menus' key.
//   AltGr keeps typing its characters (it comes as a modifier of its own,
//   or on some systems as Ctrl+Alt);
// - Alt pressed and released alone, or F10, moves the keyboard into the
//   window's menu bar, its first title highlighted: the arrows move between
//   the titles and down into a menu, Enter chooses, Escape goes back and
//   gives the keyboard back to the control that had it (so does Alt or F10
//   again). The menu captions carry no access letters.
// The focus a box loses to the menu bar is no leaving of the box
// (AmountLimitGuard::EntersOrLeaves), as a menu opened with the mouse.

// Whether `event` is a key pressed with Alt (and not AltGr) that would type
// a character.
bool IsAltChord(const QKeyEvent& event);

// Keeps every key pressed with Alt from typing into `box` (a line edit, text
// edit or combo box): the key changes nothing there.
void KeepAltChordsFromTyping(QWidget& box);

// F10 anywhere in `window` gives the keyboard to `bar`, the window's menu
// bar, as Alt pressed and released alone does (the toolkit's own Alt
// navigation of a menu bar).
void ReachMenusByKeyboard(QWidget& window, QMenuBar& bar);

}  // namespace platform::ui
